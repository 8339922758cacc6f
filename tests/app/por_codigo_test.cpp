// The rejections counted by record type and code, alone and over a whole run.
#include "por_codigo.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>

#include "analizador.h"
#include "app/vista_prueba.h"

namespace {

TResultado Rechazo(std::int64_t linea, std::string tipo, int codigo, std::string titulo) {
  TResultado e;
  e.nLinea = linea;
  e.nCodigo = codigo;
  e.nClase = kClaseRechazo;
  e.cTipo = std::move(tipo);
  e.cTitulo = std::move(titulo);
  return e;
}

struct Fila {
  std::string tipo;
  int codigo;
  std::int64_t entradas, primera;
  std::string titulo;
  bool operator==(const Fila&) const = default;
};

std::vector<Fila> Filas(const TConteoCodigos& conteo) {
  std::vector<Fila> filas;
  for (const TFilaCodigo& f : conteo.Filas())
    filas.push_back({f.cTipo, f.nCodigo, f.nEntradas, f.nPrimeraLinea, f.cTitulo});
  return filas;
}

TEST(PorCodigo, MostEntriesFirstThenTypeThenCode) {
  TConteoCodigos conteo;
  const TResultado entradas[] = {
      Rechazo(2, "04", 13, "fecha '1'"), Rechazo(3, "02", 13, "fecha '2'"),
      Rechazo(4, "02", 5, "apellido"),   Rechazo(5, "02", 13, "fecha '3'"),
      Rechazo(6, "04", 13, "fecha '4'"), Rechazo(7, "02", -1, "slot"),
      Rechazo(8, "06", 5, "baja"),       Rechazo(9, "02", 5, "apellido 2"),
      Rechazo(9, "01", 5, "clave"),
  };
  for (const TResultado& e : entradas) conteo.Cuenta(e);
  TResultado noValida = Rechazo(10, "02", 0, "corta");
  noValida.nClase = kClaseNoValida;
  conteo.Cuenta(noValida);
  const std::vector<Fila> esperadas = {
      {"02", 5, 2, 4, "apellido"}, {"02", 13, 2, 3, "fecha '2'"}, {"04", 13, 2, 2, "fecha '1'"},
      {"01", 5, 1, 9, "clave"},    {"02", -1, 1, 7, "slot"},      {"06", 5, 1, 8, "baja"},
  };
  EXPECT_EQ(Filas(conteo), esperadas);
  conteo.Limpia();
  EXPECT_TRUE(conteo.Vacio());
  EXPECT_TRUE(conteo.Filas().empty());
}

// Keys at the edges of the table that finds the usual ones and beyond them, where a map finds
// them: each keeps a row of its own, however its rows are found.
TEST(PorCodigo, EveryKeyHasItsOwnRowWhereverItIsFound) {
  const std::pair<std::string, int> claves[] = {
      {"00", -3}, {"00", -4}, {"00", 999}, {"00", 1000}, {"99", -3},      {"99", 999},
      {"09", 0},  {"90", 0},  {"9", 0},    {"", 0},      {"0A", 0},       {"A0", 0},
      {"02", 1},  {"03", 1},  {"002", 1},  {"02", 2},    {"02", INT_MIN}, {"02", INT_MAX},
  };
  TConteoCodigos conteo;
  std::vector<Fila> esperadas;
  std::int64_t linea = 0;
  for (const auto& [tipo, codigo] : claves) {
    ++linea;
    conteo.Cuenta(Rechazo(linea, tipo, codigo, tipo + "/" + std::to_string(codigo)));
    esperadas.push_back({tipo, codigo, 2, linea, tipo + "/" + std::to_string(codigo)});
  }
  for (const auto& [tipo, codigo] : claves) conteo.Cuenta(Rechazo(++linea, tipo, codigo, "otra"));
  std::sort(esperadas.begin(), esperadas.end(), [](const Fila& a, const Fila& b) {
    return a.tipo != b.tipo ? a.tipo < b.tipo : a.codigo < b.codigo;
  });
  EXPECT_EQ(Filas(conteo), esperadas);
  // Cleared, the table of a record type finds none of the rows it found before.
  conteo.Limpia();
  conteo.Cuenta(Rechazo(1, "00", 999, "nueva"));
  EXPECT_EQ(Filas(conteo), (std::vector<Fila>{{"00", 999, 1, 1, "nueva"}}));
}

// The table covers the whole file, not only the entries the run keeps, and a new run starts it
// again.
TEST(PorCodigo, CountsEveryRejectionOfTheRun) {
  std::string data;
  for (int i = 0; i < 40; ++i) data += Linea("02", "02013005000") + "\n" + "corta\n";
  data += Linea("06", "02ABC000000") + "\n";
  ArchivoTemporal f(data);
  VistaPrueba vista;
  TAnalizador a(vista);
  a.nGuardaPorClase = 3;
  a.AnalizarArchivo2(f.Path());
  const std::vector<Fila> esperadas = {
      {"02", 5, 40, 1,
       "El apellido paterno 'XXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXX' no es v\xE1lido."},
      {"02", 13, 40, 1, "La fecha de ingreso 'XXXXXXXX' no es v\xE1lida."},
      {"06", -1, 1, 81,
       "El primer c\xF3"
       "digo de error no es v\xE1lido."},
  };
  EXPECT_EQ(Filas(a.PorCodigo()), esperadas);

  ArchivoTemporal otro(Linea("03", "02004000000") + "\n");
  a.AnalizarArchivo2(otro.Path());
  ASSERT_EQ(a.PorCodigo().Filas().size(), 1u);
  EXPECT_EQ(a.PorCodigo().Filas()[0].cTipo, "03");
  EXPECT_EQ(a.PorCodigo().Filas()[0].nEntradas, 1);
}

}  // namespace
