#include "analizador.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "app/vista_prueba.h"
#include "cp1252.h"
#include "detalle.h"
#include "tiempo.h"

namespace {

struct Clasificacion {
  const char* name;
  std::string line;
  std::int64_t validas, rechazadas, noAnalizadas, noValidas;
  std::vector<int> codigos;  // entries stored, by code (0 for a not-valid line)
  std::string_view titulo;   // title of the first entry, when there is one
};

// Each row: the line, the counters it moves, the codes of its entries and the first entry's title.
const std::vector<Clasificacion>& Clasificaciones() {
  static constexpr std::string_view kTamano = "Tamaño distinto a 700 bytes."_w;
  static constexpr std::string_view kTipo = "El tipo de registro no es válido."_w;
  static constexpr std::string_view kConCodigos =
      "La línea es válida, pero contiene códigos de rechazo."_w;
  static constexpr std::string_view kNoValida = "No contiene un código de estado."_w;
  static const std::vector<Clasificacion> casos = {
      {"699 characters", Linea("02", "01000000000").substr(1), 0, 0, 0, 1, {0}, kTamano},
      {"701 characters", Linea("02", "01000000000") + " ", 0, 0, 0, 1, {0}, kTamano},
      {"empty line", "", 0, 0, 0, 1, {0}, kTamano},
      {"type 00", Linea("00", "01000000000"), 0, 0, 0, 1, {0}, kTipo},
      {"type 07", Linea("07", "01000000000"), 0, 0, 0, 1, {0}, kTipo},
      {"type blank 1", Linea(" 1", "01000000000"), 0, 0, 0, 1, {0}, kTipo},
      {"type 1 blank", Linea("1 ", "01000000000"), 0, 0, 0, 1, {0}, kTipo},
      {"type A1", Linea("A1", "01000000000"), 0, 0, 0, 1, {0}, kTipo},
      {"not analysed", Linea("03", "           "), 0, 0, 1, 0, {}, ""},
      {"accepted", Linea("01", "01000000000"), 1, 0, 0, 0, {}, ""},
      {"accepted with a code", Linea("04", "01000000001"), 0, 0, 0, 1, {0}, kConCodigos},
      {"accepted with blanks", Linea("04", "01         "), 0, 0, 0, 1, {0}, kConCodigos},
      {"rejected without codes is valid", Linea("05", "02000000000"), 1, 0, 0, 0, {}, ""},
      {"one code", Linea("02", "02012000000"), 0, 1, 0, 0, {12}, ""},
      {"blank slot", Linea("02", "02012 12000"), 0, 1, 0, 0, {12, -2}, ""},
      {"letters in a slot", Linea("02", "02ABC000000"), 0, 1, 0, 0, {-1}, ""},
      {"sign in a slot", Linea("02", "02-01000000"), 0, 1, 0, 0, {-1}, ""},
      {"same code twice", Linea("06", "02005005000"), 0, 1, 0, 0, {5, 5}, ""},
      {"three codes", Linea("06", "02001002003"), 0, 1, 0, 0, {1, 2, 3}, ""},
      {"status 03", Linea("05", "03000000000"), 0, 0, 0, 1, {0}, kNoValida},
      {"digit and blank", Linea("05", "1 000000000"), 0, 0, 0, 1, {0}, kNoValida},
  };
  return casos;
}

TEST(Clasifica, EveryRowOfTheTable) {
  const std::vector<Clasificacion>& cases = Clasificaciones();
  for (const auto& c : cases) {
    VistaPrueba vista;
    TAnalizador a(vista);
    a.IniciaContadores();
    a.nLinea = 1;
    a.Clasifica(c.line);
    const TResumen& r = a.Resumen();
    EXPECT_EQ(r.nValidas, c.validas) << c.name;
    EXPECT_EQ(r.nRechazadas, c.rechazadas) << c.name;
    EXPECT_EQ(r.nNoAnalizadas, c.noAnalizadas) << c.name;
    EXPECT_EQ(r.nNoValidas, c.noValidas) << c.name;
    std::vector<int> codigos;
    for (const auto& e : vista.entradas) codigos.push_back(e->nCodigo);
    EXPECT_EQ(codigos, c.codigos) << c.name;
    if (!c.titulo.empty()) {
      ASSERT_FALSE(vista.entradas.empty()) << c.name;
      EXPECT_EQ(vista.entradas[0]->cTitulo, c.titulo) << c.name;
    }
  }
}

TEST(Clasifica, EmployeesSetTheCurpInUseWhateverTheirLength) {
  VistaPrueba vista;
  TAnalizador a(vista);
  a.IniciaContadores();
  a.Clasifica("02SHORTCURP");
  EXPECT_EQ(a.cCurpEnUso(), "SHORTCURP");
  EXPECT_EQ(a.Resumen().nEmpleados, 1);
  a.Clasifica(Linea("06", "01000000000", "BBBB800101HDFRRR01"));
  EXPECT_EQ(a.cCurpEnUso(), "BBBB800101HDFRRR01");
  a.Clasifica(Linea("03", "01000000000", "CCCC800101HDFRRR01"));
  EXPECT_EQ(a.cCurpEnUso(), "BBBB800101HDFRRR01");
  EXPECT_EQ(a.Resumen().nEmpleados, 2);
}

TEST(Clasifica, NotValidEntriesCarryTypeAndCurp) {
  VistaPrueba vista;
  TAnalizador a(vista);
  a.IniciaContadores();
  a.nLinea = 7;
  a.Clasifica("9");
  ASSERT_EQ(vista.entradas.size(), 1u);
  const TResultado& e = *vista.entradas[0];
  EXPECT_EQ(e.nLinea, 7);
  EXPECT_EQ(e.nClase, 2);
  EXPECT_EQ(e.cTipo, "9");
  EXPECT_EQ(e.cCurp, "");
  EXPECT_EQ(e.cExplicacion, "");
}

TEST(Run, CountsShowsAndEndsAFile) {
  std::string data;
  data += Linea("01", "01000000000") + "\r\n";
  data += Linea("02", "02012ABC000") + "\r\n";
  data += Linea("03", "           ") + "\n";
  data += "\r\n";                      // an empty line
  data += Linea("02", "02000000000");  // no terminator at the end
  ArchivoTemporal f(data);
  VistaPrueba vista;
  TAnalizador a(vista);
  a.AnalizarArchivo2(f.Path());
  const TResumen& r = a.Resumen();
  EXPECT_EQ(r.nLineas, 5);
  EXPECT_EQ(r.nValidas, 2);
  EXPECT_EQ(r.nRechazadas, 1);
  EXPECT_EQ(r.nNoAnalizadas, 1);
  EXPECT_EQ(r.nNoValidas, 1);
  EXPECT_EQ(r.nEmpleados, 2);
  EXPECT_EQ(r.nCodigos, 2);      // code 012 and the malformed second slot
  EXPECT_EQ(r.nReconocidas, 4);  // all but the empty line
  EXPECT_EQ(r.nBytesTotal, static_cast<std::int64_t>(data.size()));
  EXPECT_EQ(r.nBytesLeidos, static_cast<std::int64_t>(data.size()));
  EXPECT_EQ(r.eEstado, EstadoFinal::kTerminado);
  EXPECT_EQ(a.aTodos.size(), 3u);
  // The view's last state is the run's: the counters, the real end time and nothing remaining.
  EXPECT_EQ(vista.finales, 1);
  EXPECT_EQ(vista.final.Fin(), EstadoFinal::kTerminado);
  EXPECT_EQ(vista.progreso.resumen.nLineas, 5);
  EXPECT_EQ(vista.progreso.resumen.nNoValidas, 1);
  EXPECT_EQ(vista.progreso.resumen.nBytesTotal, 2807);
  EXPECT_EQ(vista.final.cArchivo, f.Path());
  EXPECT_EQ(vista.final.nFaltante, 0);
  EXPECT_EQ(vista.final.nFinal, vista.final.nInicio + vista.final.nTranscurrido);
  EXPECT_TRUE(vista.mensajes.empty());
  EXPECT_GE(vista.bombeos, 1);
}

TEST(Run, EmptyFileCompletesAtOnce) {
  ArchivoTemporal f("");
  VistaPrueba vista;
  TAnalizador a(vista);
  a.AnalizarArchivo2(f.Path());
  EXPECT_EQ(a.Resumen().nLineas, 0);
  EXPECT_EQ(vista.final.resumen.nBytesTotal, 0);
  EXPECT_EQ(vista.final.Fin(), EstadoFinal::kTerminado);
}

TEST(Run, AFileThatCannotBeOpenedKeepsThePreviousEntries) {
  ArchivoTemporal f(Linea("02", "02012000000") + "\n");
  VistaPrueba vista;
  TAnalizador a(vista);
  a.AnalizarArchivo2(f.Path());
  ASSERT_EQ(a.aTodos.size(), 1u);
  a.AnalizarArchivo2(f.Path() + ".falta");
  EXPECT_EQ(a.aTodos.size(), 1u);
  EXPECT_FALSE(a.Resumen().lAbierto);
  ASSERT_EQ(vista.mensajes.size(), 1u);
  EXPECT_EQ(vista.mensajes[0], "No se pudo abrir el archivo " + f.Path() + ".falta: no existe");
  // The display keeps the last run's state: nothing was reset and no end was announced.
  EXPECT_EQ(vista.progreso.Fin(), EstadoFinal::kTerminado);
  EXPECT_EQ(vista.progreso.resumen.nLineas, 1);
  EXPECT_EQ(vista.finales, 1);
}

// A view that presses "Detener" at its first pump once `lineas` lines have been read.
class VistaQueDetiene : public VistaPrueba {
 public:
  TAnalizador* analizador = nullptr;
  std::int64_t lineas = 1;
  std::int64_t lineasAlDetener = -1;
  void Bombea() override {
    VistaPrueba::Bombea();
    if (analizador->nLinea < lineas) return;
    if (lineasAlDetener < 0) lineasAlDetener = analizador->nLinea;
    analizador->lCancelar = true;
  }
};

// The view pumps once the file is open, before the first line is read, so that it can show the
// reading phase at once; a stop there reads nothing.
TEST(Run, TheViewPumpsBeforeTheFirstLine) {
  std::string data;
  for (int i = 0; i < 20; ++i) data += Linea("02", "02012000000") + "\n";
  ArchivoTemporal f(data);
  struct VistaPrimerBombeo : VistaPrueba {
    TProgreso primero;
    void Bombea() override {
      if (bombeos++ == 0) primero = progreso;
    }
  } vista;
  TAnalizador a(vista);
  a.AnalizarArchivo2(f.Path());
  EXPECT_EQ(vista.primero.fase, TProgreso::Fase::kLeyendo);
  EXPECT_EQ(vista.primero.resumen.nLineas, 0);
  EXPECT_EQ(vista.primero.resumen.nBytesTotal, static_cast<std::int64_t>(data.size()));
  EXPECT_EQ(vista.primero.cArchivo, f.Path());

  VistaQueDetiene detiene;
  TAnalizador b(detiene);
  detiene.analizador = &b;
  detiene.lineas = 0;
  b.AnalizarArchivo2(f.Path());
  EXPECT_EQ(detiene.bombeos, 2);  // the one before reading and the one at the end
  EXPECT_EQ(b.Resumen().eEstado, EstadoFinal::kCancelado);
  EXPECT_EQ(b.Resumen().nLineas, 0);
  EXPECT_EQ(b.Resumen().nBytesLeidos, 0);
  EXPECT_TRUE(b.aTodos.empty());
}

TEST(Run, CancelKeepsWhatWasStored) {
  std::string data;
  for (int i = 0; i < 2000; ++i) data += Linea("02", "02012000000") + "\n";
  ArchivoTemporal f(data);
  VistaQueDetiene vista;
  TAnalizador a(vista);
  vista.analizador = &a;
  a.nBombeoMs = 0;  // pump after every pass
  a.AnalizarArchivo2(f.Path());
  EXPECT_EQ(a.Resumen().eEstado, EstadoFinal::kCancelado);
  // The line in progress at the press is finished; no other line is read.
  EXPECT_EQ(a.Resumen().nLineas, vista.lineasAlDetener);
  EXPECT_EQ(a.Resumen().nLineas, 1);
  EXPECT_EQ(a.aTodos.size(), 1u);
  EXPECT_EQ(vista.final.Fin(), EstadoFinal::kCancelado);
  EXPECT_EQ(vista.final.resumen.nBytesLeidos, 701);
  EXPECT_FALSE(vista.final.nFaltante.has_value());
  EXPECT_FALSE(vista.final.nFinal.has_value());
}

// A view that changes the file's size at its first pump after a line, as another program might
// while it is read: `nuevoTamano` bytes, cut or grown with more accepted lines.
class VistaQueCambiaElTamano : public VistaPrueba {
 public:
  std::string path;
  std::uintmax_t nuevoTamano = 0;
  bool cambiado = false;
  void Bombea() override {
    if (cambiado || progreso.resumen.nLineas == 0) return;
    const std::uintmax_t antes = std::filesystem::file_size(path);
    if (nuevoTamano < antes) {
      std::filesystem::resize_file(path, nuevoTamano);
    } else {
      std::ofstream mas(path, std::ios::binary | std::ios::app);
      for (std::uintmax_t n = antes; n < nuevoTamano; n += 701)
        mas << Linea("02", "01000000000") << "\n";
    }
    cambiado = true;
  }
};

// A file cut while it is read ends incomplete, its size at opening kept as the total and the
// message naming what was read of it; a file that grows is read to its new end, as it is then.
TEST(Run, AFileWhoseSizeChangesWhileReadSaysWhatHappened) {
  std::string data;
  for (int i = 0; i < 4000; ++i)
    data += Linea("02", "01000000000") + "\n";  // beyond the read-ahead
  const std::int64_t tamano = static_cast<std::int64_t>(data.size());
  struct Case {
    const char* name;
    std::uintmax_t nuevoTamano;
    EstadoFinal estado;
    std::int64_t lineas;  // -1: fewer than the file had, and more than were read before the cut
    std::int64_t total;
    std::string mensaje;
  } cases[] = {
      {"cut to three lines", 701 * 3, EstadoFinal::kIncompleto, -1, tamano,
       "El archivo se acortó mientras se leía: se leyeron "},
      {"grown by a thousand lines", 701 * 5000, EstadoFinal::kTerminado, 5000, 701 * 5000, ""},
  };
  for (const auto& c : cases) {
    ArchivoTemporal f(data);
    VistaQueCambiaElTamano vista;
    vista.path = f.Path();
    vista.nuevoTamano = c.nuevoTamano;
    TAnalizador a(vista);
    a.nBombeoMs = 0;
    a.AnalizarArchivo2(f.Path());
    const TResumen& r = a.Resumen();
    EXPECT_EQ(r.eEstado, c.estado) << c.name;
    EXPECT_EQ(vista.final.Fin(), c.estado) << c.name;
    EXPECT_EQ(r.nBytesTotal, c.total) << c.name;
    EXPECT_EQ(vista.final.resumen.nBytesTotal, c.total) << c.name;
    if (c.lineas >= 0) {
      EXPECT_EQ(r.nLineas, c.lineas) << c.name;
    } else {
      // What was read before the cut is analysed; the run does not read past the new end.
      EXPECT_GT(r.nLineas, 3) << c.name;
      EXPECT_LT(r.nLineas, 4000) << c.name;
    }
    // Only the line cut by the new end can be short.
    EXPECT_LE(r.nNoValidas, 1) << c.name;
    EXPECT_EQ(r.nValidas + r.nNoValidas, r.nLineas) << c.name;
    if (c.mensaje.empty()) {
      EXPECT_TRUE(vista.mensajes.empty()) << c.name;
      EXPECT_EQ(r.falla.eMotivo, MotivoIncompleto::kNinguno) << c.name;
    } else {
      const std::string esperado =
          c.mensaje + Agrupado(r.nBytesLeidos) + " de " + Agrupado(tamano) + " bytes.";
      EXPECT_EQ(vista.mensajes, std::vector<std::string>{esperado}) << c.name;
      EXPECT_EQ(r.falla.eMotivo, MotivoIncompleto::kAcortado) << c.name;
      EXPECT_EQ(r.falla.Texto(), esperado) << c.name;
      EXPECT_EQ(r.eEstado, EstadoFinal::kIncompleto) << c.name;
      EXPECT_LT(r.nBytesLeidos, tamano) << c.name;
    }
  }
}

TEST(Run, KeepsOnlyTheFirstEntriesOfEachClassWhenAsked) {
  std::string data;
  for (int i = 0; i < 30; ++i) data += Linea("02", "02012000000") + "\n" + "corta\n";
  ArchivoTemporal f(data);
  VistaPrueba vista;
  TAnalizador a(vista);
  a.nGuardaPorClase = 10;
  a.AnalizarArchivo2(f.Path());
  EXPECT_EQ(vista.entradas.size(), 60u);
  ASSERT_EQ(a.aTodos.size(), 20u);
  int rechazos = 0;
  for (const auto& e : a.aTodos) rechazos += e->nClase == 1;
  EXPECT_EQ(rechazos, 10);
}

// Every entry points at its field; the entries the run keeps carry their whole line, the others
// (all of them in the batch command, which keeps none) carry none.
TEST(Run, EntriesCarryTheirFieldAndTheKeptOnesTheirLine) {
  const std::string primera = Linea("02", "02013000000");
  const std::string tercera = Linea("02", "02013064000");
  ArchivoTemporal f(primera + "\n" + "corta\n" + tercera + "\n");
  struct Esperada {
    std::int64_t linea;
    int codigo, desde, largo;
    std::string cLinea;
  };
  struct Case {
    std::int64_t guarda;
    std::vector<Esperada> entradas;
  } cases[] = {
      {2,
       {{1, 13, 207, 8, primera},
        {2, 0, 0, 0, "corta"},
        {3, 13, 207, 8, tercera},
        {3, 64, 0, 0, ""}}},
      {0, {{1, 13, 207, 8, ""}, {2, 0, 0, 0, ""}, {3, 13, 207, 8, ""}, {3, 64, 0, 0, ""}}},
      {-1,
       {{1, 13, 207, 8, primera},
        {2, 0, 0, 0, "corta"},
        {3, 13, 207, 8, tercera},
        {3, 64, 0, 0, tercera}}},
  };
  for (const auto& c : cases) {
    VistaPrueba vista;
    TAnalizador a(vista);
    a.nGuardaPorClase = c.guarda;
    a.AnalizarArchivo2(f.Path());
    ASSERT_EQ(vista.entradas.size(), c.entradas.size()) << c.guarda;
    for (std::size_t i = 0; i < c.entradas.size(); ++i) {
      const TResultado& e = *vista.entradas[i];
      const Esperada& x = c.entradas[i];
      EXPECT_EQ(e.nLinea, x.linea) << c.guarda << " " << i;
      EXPECT_EQ(e.nCodigo, x.codigo) << c.guarda << " " << i;
      EXPECT_EQ(e.nDesde, x.desde) << c.guarda << " " << i;
      EXPECT_EQ(e.nLargo, x.largo) << c.guarda << " " << i;
      EXPECT_EQ(e.TieneCampo(), x.largo > 0) << c.guarda << " " << i;
      EXPECT_EQ(e.cLinea, x.cLinea) << c.guarda << " " << i;
    }
    for (const auto& kept : a.aTodos) EXPECT_FALSE(kept->cLinea.empty()) << c.guarda;
  }
}

TEST(Tiempo, XHoraFormats) {
  struct Case {
    std::int64_t s;
    bool dia;
    std::string text;
  } cases[] = {
      {0, false, "00:00:00"},      {86399, true, "23:59:59"},     {86400, true, "00:00:00"},
      {359999, false, "99:59:59"}, {360000, false, "100:00:00"},  {90000, false, "25:00:00"},
      {90000, true, "01:00:00"},   {3600000, false, "***:00:00"},
  };
  for (const auto& c : cases) EXPECT_EQ(XHORA(c.s, c.dia), c.text) << c.s;
}

TEST(Detalle, TextAndCells) {
  TResultado e{1234, 7, 1, "T\xEDtulo", "Expl.", "02", "CURP18CARACTERES01", 0, 0, "", {}};
  EXPECT_EQ(TextoDetalle(e),
            "L\xEDnea 1,234     Tipo: 02     CURP: CURP18CARACTERES01\r\nC\xF3"
            "digo 007: T\xEDtulo\r\n\r\nExpl.");
  const auto cells = CeldasResultado(e);
  EXPECT_EQ(cells[0], "1,234");
  EXPECT_EQ(cells[3], "007");
  TResultado slot{3, -2, 1, "T", " \r\n\t", "02", "", 0, 0, "", {}};
  EXPECT_EQ(TextoDetalle(slot), "L\xEDnea 3     Tipo: 02     CURP: \r\nT");
  EXPECT_EQ(CeldasResultado(slot)[3], "no v\xE1lido");
}

// Line numbers, counters and byte counts keep every digit and separator up to 64-bit values.
TEST(Detalle, BigNumbersWhole) {
  struct Caso {
    std::int64_t n;
    const char* texto;
  };
  const Caso casos[] = {{0, "0"},
                        {999, "999"},
                        {1'000'000, "1,000,000"},
                        {1'234'567, "1,234,567"},
                        {2'070'874'700, "2,070,874,700"},
                        {INT64_MAX, "9,223,372,036,854,775,807"}};
  for (const Caso& c : casos) EXPECT_EQ(Agrupado(c.n), c.texto);
  TResultado e{1'200'000, 7, 1, "T", "", "02", "C", 0, 0, "", {}};
  EXPECT_EQ(CeldasResultado(e)[0], "1,200,000");
  EXPECT_TRUE(TextoDetalle(e).starts_with("L\xEDnea 1,200,000     Tipo"));
}

}  // namespace
