// The batch command's comparison of two results files end to end: a small pair in every format,
// a ZIP against the same file in plain text, and the command lines it refuses.
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "archivo_temporal.h"
#include "cli/ejecuta.h"
#include "linea_resultados.h"

namespace {

constexpr const char* kA = "AAAA800101HDFRRR01";
constexpr const char* kB = "BBBB800101HDFRRR02";
constexpr const char* kC = "CCCC800101HDFRRR03";

std::string Archivo(const std::vector<std::string>& lineas) {
  std::string texto;
  for (const std::string& l : lineas) texto += l + "\r\n";
  return texto;
}

// A keeps code 3 and loses 999, its detail record keeps code 1, B is not sent again and C is
// rejected for the first time.
struct Par {
  ArchivoTemporal anterior{Archivo({Linea("02", "02003999000", kA), Linea("02", "02999000000", kB),
                                    Linea("03", "02001000000", kA)}),
                           "anterior.txt"};
  ArchivoTemporal actual{Archivo({Linea("02", "02003000000", kA), Linea("03", "02001000000", kA),
                                  Linea("02", "02013000000", kC)}),
                         "actual.txt"};
  std::string Ordenes(const std::string& formato) const {
    return formato + " --fecha-proceso 20240615 --compara " + Cita(anterior.Path()) + " " +
           Cita(actual.Path());
  }
};

TEST(CliCompara, JsonOfASmallPairIsExact) {
  const Par par;
  const Salida s = Ejecuta(par.Ordenes("--json"));
  EXPECT_EQ(s.status, 0);
  EXPECT_EQ(
      s.out,
      R"({"tipo":"02","curp":"AAAA800101HDFRRR01","clave":"","codigo":3,"situacion":"persiste","titulo":"El R.F.C. 'XXXXXXXXXXXXX' no es válido.","linea_anterior":1,"linea_actual":1}
{"tipo":"03","curp":"AAAA800101HDFRRR01","clave":"XXXX","codigo":1,"situacion":"persiste","titulo":"El tipo de registro no es correcto.","linea_anterior":3,"linea_actual":2}
{"tipo":"02","curp":"CCCC800101HDFRRR03","clave":"","codigo":13,"situacion":"nuevo","titulo":"La fecha de ingreso 'XXXXXXXX' no es válida.","linea_anterior":null,"linea_actual":3}
{"tipo":"02","curp":"AAAA800101HDFRRR01","clave":"","codigo":999,"situacion":"corregido","titulo":"Error código 999","linea_anterior":1,"linea_actual":1}
{"tipo":"02","curp":"BBBB800101HDFRRR02","clave":"","codigo":999,"situacion":"no_reenviado","titulo":"Error código 999","linea_anterior":2,"linea_actual":null}
{"resumen":{"corregido":1,"persiste":2,"nuevo":1,"no_reenviado":1,"por_codigo":[{"tipo":"02","codigo":999,"antes":2,"ahora":0,"corregido":1,"persiste":0,"nuevo":0,"no_reenviado":1,"titulo":"Error código 999"},{"tipo":"02","codigo":3,"antes":1,"ahora":1,"corregido":0,"persiste":1,"nuevo":0,"no_reenviado":0,"titulo":"El R.F.C. '…' no es válido."},{"tipo":"02","codigo":13,"antes":0,"ahora":1,"corregido":0,"persiste":0,"nuevo":1,"no_reenviado":0,"titulo":"La fecha de ingreso '…' no es válida."},{"tipo":"03","codigo":1,"antes":1,"ahora":1,"corregido":0,"persiste":1,"nuevo":0,"no_reenviado":0,"titulo":"El tipo de registro no es correcto."}],"estado":"terminado","avisos":[],"anterior":{"lineas":3,"rechazadas":3,"estado":"terminado","miembro":null},"actual":{"lineas":3,"rechazadas":3,"estado":"terminado","miembro":null}}}
)");
}

TEST(CliCompara, CsvAndReadableReportOfTheSamePair) {
  const Par par;
  const Salida csv = Ejecuta(par.Ordenes("--csv"));
  EXPECT_EQ(csv.status, 0);
  EXPECT_EQ(csv.out,
            "\xEF\xBB\xBFTipo,CURP,Clave,Código,Situación,Título,Línea anterior,Línea actual\r\n"
            "02,AAAA800101HDFRRR01,,3,persiste,El R.F.C. 'XXXXXXXXXXXXX' no es válido.,1,1\r\n"
            "03,AAAA800101HDFRRR01,XXXX,1,persiste,El tipo de registro no es correcto.,3,2\r\n"
            "02,CCCC800101HDFRRR03,,13,nuevo,La fecha de ingreso 'XXXXXXXX' no es válida.,,3\r\n"
            "02,AAAA800101HDFRRR01,,999,corregido,Error código 999,1,1\r\n"
            "02,BBBB800101HDFRRR02,,999,no_reenviado,Error código 999,2,\r\n");
  const Salida texto = Ejecuta(par.Ordenes(""));
  EXPECT_EQ(texto.status, 0);
  EXPECT_NE(texto.out.find("Comparación terminada.\n"
                           "Corregidos:         1\n"
                           "Persisten:          2\n"
                           "Nuevos:             1\n"
                           "No reenviados:      1\n"),
            std::string::npos)
      << texto.out;
  EXPECT_NE(texto.out.find("        1        1           0        0  02       003  El R.F.C. '…' "
                           "no es válido.\n"),
            std::string::npos)
      << texto.out;
}

// The example file against the ZIP that holds it: every rejection persists, on the same line.
// --situacion writes only the rows of the situations named, in the order the comparison found
// them, with the whole comparison's counts and a statement of what was kept.
TEST(CliCompara, SituationsNarrowTheRows) {
  const Par par;
  // The pair's rows as (CURP's first letter, code, situation).
  struct Caso {
    const char* situaciones;
    std::vector<std::string> filas;
  } casos[] = {
      {"corregido", {"A 999 corregido"}},
      {"no_reenviado", {"B 999 no_reenviado"}},
      {"corregido,no_reenviado", {"A 999 corregido", "B 999 no_reenviado"}},
      {"persiste", {"A 3 persiste", "A 1 persiste"}},
      {"nuevo,nuevo", {"C 13 nuevo"}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.situaciones);
    const Salida s = Ejecuta(par.Ordenes("--json --situacion " + std::string(c.situaciones)));
    ASSERT_EQ(s.status, 0) << s.out;
    std::istringstream in(s.out);
    std::vector<std::string> filas;
    nlohmann::json resumen;
    for (std::string linea; std::getline(in, linea);) {
      const nlohmann::json j = nlohmann::json::parse(linea);
      if (j.contains("resumen")) {
        resumen = j["resumen"];
        continue;
      }
      filas.push_back(j["curp"].get<std::string>().substr(0, 1) + " " +
                      std::to_string(j["codigo"].get<int>()) + " " +
                      j["situacion"].get<std::string>());
    }
    EXPECT_EQ(filas, c.filas);
    EXPECT_EQ(resumen["corregido"], 1);
    EXPECT_EQ(resumen["persiste"], 2);
    EXPECT_EQ(resumen["listado"]["filas"], c.filas.size());
    EXPECT_EQ(resumen["listado"]["de"], 5);

    const Salida csv = Ejecuta(par.Ordenes("--csv --situacion " + std::string(c.situaciones)));
    EXPECT_EQ(std::count(csv.out.begin(), csv.out.end(), '\n'), c.filas.size() + 2)
        << csv.out;  // the header, the rows and the statement on standard error
    EXPECT_NE(csv.out.find("Listadas: " + std::to_string(c.filas.size()) + " de 5 filas ("),
              std::string::npos);
  }
  for (const char* mal : {"--situacion corregidos", "--situacion corregido,fijo"}) {
    const Salida s = Ejecuta(par.Ordenes(std::string("--json ") + mal));
    EXPECT_EQ(s.status, 2) << mal;
  }
  const Salida sin = Ejecuta("--situacion nuevo " + Cita(par.actual.Path()));
  EXPECT_EQ(sin.status, 2);
  EXPECT_EQ(sin.out.substr(0, sin.out.find('\n')),
            "--situacion elige filas de una comparación: va con --compara y sin --informe.");
}

TEST(CliCompara, AZipAgainstTheSameFileInPlainText) {
  const std::string ejemplos = std::string(FIXTURES_DIR) + "/../../examples/resultados_ejemplo";
  const Salida s = Ejecuta("--json --fecha-proceso 20240615 --compara " + Cita(ejemplos + ".txt") +
                           " " + Cita(ejemplos + ".zip"));
  ASSERT_EQ(s.status, 0) << s.out;
  std::istringstream lineas(s.out);
  nlohmann::json resumen;
  int objetos = 0;
  for (std::string linea; std::getline(lineas, linea);) {
    const nlohmann::json j = nlohmann::json::parse(linea);
    if (j.contains("resumen")) {
      resumen = j["resumen"];
      continue;
    }
    ++objetos;
    EXPECT_EQ(j["situacion"], "persiste") << linea;
    EXPECT_EQ(j["linea_anterior"], j["linea_actual"]) << linea;
  }
  EXPECT_GT(objetos, 10);
  EXPECT_EQ(resumen["persiste"], objetos);
  EXPECT_EQ(resumen["corregido"], 0);
  EXPECT_EQ(resumen["nuevo"], 0);
  EXPECT_EQ(resumen["no_reenviado"], 0);
  EXPECT_TRUE(resumen["anterior"]["miembro"].is_null());
  EXPECT_EQ(resumen["actual"]["miembro"], "resultados_ejemplo.txt");
}

TEST(CliCompara, CommandLinesItRefuses) {
  const Par par;
  const std::string falta = par.anterior.Dir().string() + "/no-existe.txt";
  struct Caso {
    std::string ordenes;
    int status;
    std::string dice;
  } casos[] = {
      {"--compara", 2, "Falta el archivo ANTERIOR de --compara."},
      {"--compara " + Cita(par.anterior.Path()), 2, "Falta el ARCHIVO que analizar."},
      {"--compara - -", 2, "Solo uno de los dos archivos de --compara puede ser la entrada"},
      {"--json --csv --compara a b", 2, "--json y --csv no se pueden usar juntas"},
      {"--compara " + Cita(falta) + " " + Cita(par.actual.Path()), 1,
       "No se pudo abrir el archivo " + falta + ": no existe"},
      {"--compara " + Cita(par.anterior.Path()) + " " + Cita(falta), 1,
       "No se pudo abrir el archivo " + falta + ": no existe"},
  };
  for (const Caso& caso : casos) {
    const Salida s = Ejecuta(caso.ordenes);
    EXPECT_EQ(s.status, caso.status) << caso.ordenes;
    EXPECT_NE(s.out.find(caso.dice), std::string::npos) << caso.ordenes << "\n" << s.out;
  }
}

// A comparison that makes no sense is refused as the window refuses it, in the same words, and
// nothing of it is written: a file with itself, and a movement file (never through the validator)
// on either side. A movement file's rejected records would otherwise all read "no_reenviado".
TEST(CliCompara, RefusesWhatMakesNoSense) {
  const Par par;
  const ArchivoTemporal movimientos(
      Archivo({Linea("02", "           ", kA), Linea("02", "           ", kB)}), "envio.txt");
  const std::string sinResultados =
      " no trae resultados del validador: la comparación es entre archivos de resultados.\n";
  struct Caso {
    const char* que;
    std::string anterior;
    std::string actual;
    std::string dice;
  } casos[] = {
      {"the same file", par.anterior.Path(), par.anterior.Path(),
       "El archivo anterior y el actual son el mismo archivo: elija los resultados de un envío "
       "anterior.\n"},
      {"a movement file as the earlier file", movimientos.Path(), par.actual.Path(),
       "El archivo " + movimientos.Path() + sinResultados},
      {"a movement file as the later file", par.anterior.Path(), movimientos.Path(),
       "El archivo " + movimientos.Path() + sinResultados},
  };
  for (const Caso& caso : casos) {
    for (const char* formato : {"--json", "--csv", ""}) {
      const Salida s = Ejecuta(std::string(formato) + " --compara " + Cita(caso.anterior) + " " +
                               Cita(caso.actual));
      EXPECT_EQ(s.status, 1) << caso.que << " " << formato;
      EXPECT_EQ(s.out, caso.dice) << caso.que << " " << formato;
    }
  }
}

// A message of a run is named by the file it speaks of, whichever of the two it is, in every
// output: the UTF-8 mark an editor left at the start of one file.
TEST(CliCompara, EachNoticeNamesItsOwnFile) {
  const Par par;
  const std::string marca = "\xEF\xBB\xBF";
  const ArchivoTemporal anteriorConMarca(marca + LeeArchivo(par.anterior.Path()),
                                         "anterior-utf8.txt");
  const ArchivoTemporal actualConMarca(marca + LeeArchivo(par.actual.Path()), "actual-utf8.txt");
  struct Caso {
    const char* que;
    std::string anterior, actual;
    const char* nombra;  // the file the notice must name
    const char* noNombra;
  } casos[] = {
      {"the later file carries the mark", par.anterior.Path(), actualConMarca.Path(),
       "Archivo actual", "Archivo anterior"},
      {"the earlier file carries the mark", anteriorConMarca.Path(), par.actual.Path(),
       "Archivo anterior", "Archivo actual"},
  };
  const std::string marcaDicha = ": El archivo se guardó como texto UTF-8";
  for (const Caso& c : casos) {
    for (const char* formato : {"", "--csv", "--informe"}) {
      const Salida s =
          Ejecuta(std::string(formato) + " --compara " + Cita(c.anterior) + " " + Cita(c.actual));
      EXPECT_NE(s.out.find(std::string("Aviso: ") + c.nombra + marcaDicha), std::string::npos)
          << c.que << " " << formato << "\n"
          << s.out;
      EXPECT_EQ(s.out.find(c.noNombra + marcaDicha), std::string::npos) << c.que << " " << formato;
    }
    const Salida json = Ejecuta("--json --compara " + Cita(c.anterior) + " " + Cita(c.actual));
    const auto resumen = nlohmann::json::parse(json.out.substr(json.out.rfind("{\"resumen\"")));
    ASSERT_EQ(resumen["resumen"]["avisos"].size(), 1u) << c.que;
    EXPECT_EQ(
        resumen["resumen"]["avisos"][0].get<std::string>().rfind(std::string(c.nombra) + ": ", 0),
        0u)
        << c.que;
  }
}

// A file of the comparison that could not be read whole leaves the report's comparison partial:
// the page says so, names the file and how far it was read, and the status says it too.
TEST(CliCompara, AReportOfADamagedFileSaysWhichAndHowFar) {
  std::string zip = LeeArchivo(FIXTURES_DIR "/zip/infozip_guardado.zip");
  zip.resize(30 + 14 + 3000);  // header, name and the first lines of the stored data
  const ArchivoTemporal danado(zip, "dañado.zip");
  const std::string sano = FIXTURES_DIR "/basico.txt";
  struct Caso {
    const char* que;
    std::string anterior, actual;
    const char* dice;
  } casos[] = {
      {"the earlier file damaged", danado.Path(), sano,
       "<p class=\"estado\">Comparación incompleta: los resultados son parciales. El archivo "
       "anterior no se pudo leer completo: se leyó hasta la línea 6 (3,000 de 5,626 bytes).</p>"},
      {"the later file damaged", sano, danado.Path(),
       "<p class=\"estado\">Comparación incompleta: los resultados son parciales. El archivo "
       "actual no se pudo leer completo: se leyó hasta la línea 6 (3,000 de 5,626 bytes).</p>"},
  };
  for (const Caso& c : casos) {
    const Salida s = Ejecuta("--informe --fecha-proceso 20240615 --compara " + Cita(c.anterior) +
                             " " + Cita(c.actual));
    EXPECT_EQ(s.status, 3) << c.que;
    EXPECT_NE(s.out.find(c.dice), std::string::npos) << c.que << "\n" << s.out;
    EXPECT_EQ(s.out.find("Comparación incompleta"), s.out.rfind("Comparación incompleta")) << c.que;
  }
  // Both read whole: nothing of the kind.
  const Par par;
  const Salida s = Ejecuta(par.Ordenes("--informe"));
  EXPECT_EQ(s.status, 0);
  EXPECT_EQ(s.out.find("class=\"estado\""), std::string::npos);
}

}  // namespace
