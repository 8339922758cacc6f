// The options that narrow what the batch command writes (--clase, --tipo, --codigo, --buscar):
// which entries of a hand-made file each keeps, in every format, with the summary's counters
// untouched and a statement of what was kept; and what they refuse.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "archivo_temporal.h"
#include "cli/ejecuta.h"
#include "cp1252.h"
#include "linea_resultados.h"

namespace {

using Entradas = std::vector<std::pair<int, int>>;  // line, code

// Six lines: rejections of several types and codes, an accepted line, a line of the wrong length
// and a CURP with an Ñ (Windows-1252, as the files come).
std::string Archivo() {
  const std::string lineas[] = {
      Linea("02", "02003000000", "AAAA800101HDFRRR01"),
      Linea("03", "02003028000", "BBBB800101HDFRRR02"),
      Linea("02", "01000000000", "CCCC800101HDFRRR03"),
      "Z",
      Linea("05", "02012000000", cp1252::FromUtf8("MUÑO800101HDFRRR04")),
      Linea("04", "02045000000", "DDDD800101HDFRRR05"),
  };
  std::string texto;
  for (const std::string& l : lineas) texto += l + "\r\n";
  return texto;
}

struct Leido {
  Entradas entradas;
  nlohmann::json resumen;
};

Leido LeeJson(const std::string& salida) {
  Leido l;
  std::istringstream in(salida);
  for (std::string linea; std::getline(in, linea);) {
    const nlohmann::json j = nlohmann::json::parse(linea);
    if (j.contains("resumen"))
      l.resumen = j["resumen"];
    else
      l.entradas.emplace_back(j["linea"].get<int>(), j["codigo"].get<int>());
  }
  return l;
}

TEST(Listado, EachNarrowingKeepsItsEntriesInEveryFormat) {
  const ArchivoTemporal archivo(Archivo());
  const Entradas todas = {{1, 3}, {2, 3}, {2, 28}, {4, 0}, {5, 12}, {6, 45}};
  struct Caso {
    const char* nombre;
    std::string opciones;
    Entradas esperadas;
  } casos[] = {
      {"rejections", "--clase rechazados", {{1, 3}, {2, 3}, {2, 28}, {5, 12}, {6, 45}}},
      {"not-valid lines", "--clase no-validas", {{4, 0}}},
      {"one record type", "--tipo 03", {{2, 3}, {2, 28}}},
      {"one code, any type", "--codigo 3", {{1, 3}, {2, 3}}},
      {"one code written with zeros", "--codigo 003", {{1, 3}, {2, 3}}},
      {"two codes", "--codigo 3 --codigo 45", {{1, 3}, {2, 3}, {6, 45}}},
      {"a type and a code", "--tipo 03 --codigo 28", {{2, 28}}},
      {"a code and the not-valid class: none", "--clase no-validas --codigo 3", {}},
      {"a CURP without its accent", "--buscar muno", {{5, 12}}},
      {"a CURP with it", "--buscar " + Cita("MUÑO"), {{5, 12}}},
      {"a title without accents or case", "--buscar PERCEPCION", {{2, 3}, {6, 45}}},
      {"a code as listed", "--buscar 028", {{2, 28}}},
      {"a line number", "--buscar 6", {{6, 45}}},
      {"a search and a type", "--buscar percepcion --tipo 04", {{6, 45}}},
  };
  const Leido entero = LeeJson(Ejecuta("--json " + Cita(archivo.Path())).out);
  ASSERT_EQ(entero.entradas, todas);
  EXPECT_FALSE(entero.resumen.contains("listado"));
  // Every class narrows nothing: the output is the same.
  EXPECT_EQ(Ejecuta("--json --clase todos " + Cita(archivo.Path())).out,
            Ejecuta("--json " + Cita(archivo.Path())).out);
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    const Salida json = Ejecuta("--json " + c.opciones + " " + Cita(archivo.Path()));
    ASSERT_EQ(json.status, 0) << json.out;
    Leido l = LeeJson(json.out);
    EXPECT_EQ(l.entradas, c.esperadas);
    // The whole file's counters and table by code, and what was kept of how many.
    const nlohmann::json listado = l.resumen["listado"];
    EXPECT_EQ(listado["entradas"], c.esperadas.size());
    EXPECT_EQ(listado["de"], todas.size());
    l.resumen.erase("listado");
    EXPECT_EQ(l.resumen, entero.resumen);

    const Salida csv = Ejecuta("--csv " + c.opciones + " " + Cita(archivo.Path()));
    std::istringstream filas(csv.out);
    Entradas deCsv;
    std::string fila;
    std::getline(filas, fila);  // the header
    // Line and code; a not-valid line's code cell reads as none. The statement of what was kept
    // goes to standard error, after the rows.
    while (std::getline(filas, fila) && fila.rfind("Listadas:", 0) != 0)
      deCsv.emplace_back(std::stoi(fila), std::atoi(fila.c_str() + fila.find(',') + 1));
    EXPECT_EQ(deCsv, c.esperadas);

    const Salida texto = Ejecuta(c.opciones + " " + Cita(archivo.Path()));
    EXPECT_NE(texto.out.find("Listadas:           " + std::to_string(c.esperadas.size()) +
                             " de 6 entradas ("),
              std::string::npos)
        << texto.out;
  }
}

TEST(Listado, TheSummarySaysWhatNarrowedIt) {
  const ArchivoTemporal archivo(Archivo());
  const Salida s = Ejecuta("--clase rechazados --tipo 03 --codigo 3 --codigo 28 --buscar " +
                           Cita("Percepción") + " " + Cita(archivo.Path()));
  EXPECT_NE(s.out.find("Listadas:           1 de 6 entradas (clase rechazados, tipo 03, códigos "
                       "003 o 028, con «Percepción»)\n"),
            std::string::npos)
      << s.out;
  const Leido l =
      LeeJson(Ejecuta("--json --clase rechazados --tipo 03 --codigo 3 --codigo 28 --buscar zz " +
                      Cita(archivo.Path()))
                  .out);
  EXPECT_EQ(l.resumen["listado"],
            nlohmann::json::parse(R"({"entradas":0,"de":6,"clase":"rechazados","tipo":"03",)"
                                  R"("codigos":[3,28],"buscar":"zz"})"));
}

TEST(Listado, WrongValuesAreUsageErrors) {
  struct Caso {
    std::string opciones;  // the whole command line
    std::string mensaje;   // its first line
  } casos[] = {
      {"--clase rechazadas x",
       "--clase admite rechazados, no-validas o todos: \"rechazadas\" no es "
       "ninguna."},
      {"--tipo 2 x",
       "--tipo lleva el tipo de registro, dos caracteres (por ejemplo 02): \"2\" no "
       "lo es."},
      {"--codigo 0 x", "--codigo lleva un código de rechazo de 1 a 999: \"0\" no lo es."},
      {"--codigo 1000 x", "--codigo lleva un código de rechazo de 1 a 999: \"1000\" no lo es."},
      {"--codigo -3 x", "--codigo lleva un código de rechazo de 1 a 999: \"-3\" no lo es."},
      {"--buscar " + Cita("  ") + " x", "--buscar lleva un texto que buscar, no solo espacios."},
      {"--buscar= y x", "Falta el TEXTO de --buscar. \"--buscar=\" no trae ninguno."},
      {"x --codigo", "Falta el código N de --codigo (de 1 a 999)."},
      {"--clase todos --clase rechazados x", "--clase se da una sola vez."},
      {"--compara a --codigo 3 x",
       "--clase, --tipo, --codigo y --buscar no se pueden usar con "
       "--compara ni con --informe."},
      {"--informe --buscar y x",
       "--clase, --tipo, --codigo y --buscar no se pueden usar con "
       "--compara ni con --informe."},
  };
  for (const Caso& c : casos) {
    const Salida s = Ejecuta(c.opciones);
    EXPECT_EQ(s.status, 2) << c.opciones;
    EXPECT_EQ(s.out.substr(0, s.out.find('\n')), c.mensaje) << c.opciones;
  }
}

}  // namespace
