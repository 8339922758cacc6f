// The run over ZIP archives: what the window is shown.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "analizador.h"
#include "app/vista_prueba.h"
#include "cp1252.h"
#include "linea_resultados.h"
#include "streams/zip_prueba.h"

namespace {

using namespace zip_prueba;

std::string Fixture(const std::string& name) {
  std::ifstream in(std::string(FIXTURES_DIR) + "/" + name, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

struct Corrida {
  VistaPrueba vista;
  TResumen resumen;
};

void Analiza(const std::string& bytes, Corrida& c) {
  ArchivoTemporal f(bytes, "resultados.zip");
  TAnalizador a(c.vista);
  a.dFechaProceso = DateFromDigits("20240615");
  a.AnalizarArchivo2(f.Path());
  c.resumen = a.Resumen();
}

std::vector<std::string> Titulos(const VistaPrueba& v) {
  std::vector<std::string> out;
  for (const auto& e : v.entradas) out.push_back(std::to_string(e->nLinea) + " " + e->cTitulo);
  return out;
}

TEST(RunZip, ShowsTheMemberAndItsSizeAndFindsWhatThePlainFileHolds) {
  Corrida plain;
  Analiza(Fixture("basico.txt"), plain);
  Corrida zip;
  Analiza(Fixture("zip/infozip_flujo.zip"), zip);
  EXPECT_EQ(zip.vista.final.resumen.cMiembro, "carpeta/sub/resultados.txt");
  EXPECT_EQ(zip.vista.final.resumen.nBytesTotal, 5626);
  EXPECT_EQ(zip.vista.final.Fin(), EstadoFinal::kTerminado);
  EXPECT_TRUE(zip.vista.mensajes.empty());
  EXPECT_EQ(Titulos(zip.vista), Titulos(plain.vista));
  EXPECT_EQ(zip.resumen.nBytesLeidos, 5626);
  EXPECT_EQ(zip.resumen.nLineas, plain.resumen.nLineas);
  EXPECT_EQ(plain.vista.final.resumen.cMiembro, "");
}

TEST(RunZip, DamageFoundInTheHeadersAndInTheDataIsReportedOnce) {
  const std::string text = Fixture("basico.txt");
  const std::string data = Deflate(text);
  // Sizes in a descriptor that is missing, and the data cut after the first lines.
  const std::string bytes =
      LocalHeader(Local{.name = "r.txt", .flags = 8}) + data.substr(0, data.size() * 2 / 3);
  Corrida c;
  Analiza(bytes, c);
  EXPECT_EQ(c.vista.mensajes,
            std::vector<std::string>{"¡¡¡ El archivo ZIP parece estar dañado !!!"});
  EXPECT_GT(c.resumen.nLineas, 0);
  EXPECT_LT(c.resumen.nBytesLeidos, static_cast<std::int64_t>(text.size()));
  // No size was given, and the data broke off: the total is what they gave.
  EXPECT_EQ(c.resumen.nBytesTotal, c.resumen.nBytesLeidos);
  EXPECT_EQ(c.vista.final.resumen.nBytesTotal, c.resumen.nBytesLeidos);
  EXPECT_EQ(c.vista.final.Fin(), EstadoFinal::kIncompleto);
  EXPECT_EQ(c.resumen.eEstado, EstadoFinal::kIncompleto);
  EXPECT_EQ(c.resumen.falla.eMotivo, MotivoIncompleto::kDanado);
  EXPECT_EQ(c.resumen.falla.Texto(), "¡¡¡ El archivo ZIP parece estar dañado !!!");
}

// How a run ends: read to its end, stopped by the user, or kept from the end by what the file
// holds (which outranks a stop).
TEST(RunZip, FinalStates) {
  const std::string text = Fixture("basico.txt");
  const std::string data = Deflate(text);
  std::string corrupt =
      LocalHeader(Local{
          .name = "r.txt", .crc = Crc(text) ^ 1, .compressed = data.size(), .size = text.size()}) +
      data;
  const std::string kDanado{"¡¡¡ El archivo ZIP parece estar dañado !!!"};
  struct Case {
    const char* name;
    std::string bytes;
    bool stopAtOnce;  // the view asks to stop at its first pump after a line
    EstadoFinal estado;
    MotivoIncompleto motivo;
    std::string texto;  // what the run informed
  } cases[] = {
      {"plain file", text, false, EstadoFinal::kTerminado, MotivoIncompleto::kNinguno, ""},
      {"sound archive", Member("r.txt", text), false, EstadoFinal::kTerminado,
       MotivoIncompleto::kNinguno, ""},
      {"plain file, stopped", text, true, EstadoFinal::kCancelado, MotivoIncompleto::kNinguno, ""},
      {"wrong CRC", corrupt, false, EstadoFinal::kIncompleto, MotivoIncompleto::kDanado, kDanado},
      {"wrong CRC, stopped", corrupt, true, EstadoFinal::kIncompleto, MotivoIncompleto::kDanado,
       kDanado},
      {"encrypted member",
       LocalHeader(Local{.name = "r.txt", .flags = 1, .compressed = 9, .size = 700}) + "123456789",
       false, EstadoFinal::kIncompleto, MotivoIncompleto::kCifrado,
       "El archivo comprimido está cifrado (protegido con contraseña) y no se puede analizar."},
      {"empty archive", EndRecord(0, 0, 0), false, EstadoFinal::kIncompleto,
       MotivoIncompleto::kSinArchivo, "El archivo ZIP no contiene ningún archivo."},
  };
  for (const auto& c : cases) {
    ArchivoTemporal f(c.bytes, "resultados.zip");
    struct VistaQueDetiene : VistaPrueba {
      TAnalizador* a = nullptr;
      bool detener = false;
      void Bombea() override {
        VistaPrueba::Bombea();
        if (detener && a->nLinea > 0) a->lCancelar = true;
      }
    } vista;
    TAnalizador a(vista);
    vista.a = &a;
    vista.detener = c.stopAtOnce;
    a.nBombeoMs = 0;
    a.AnalizarArchivo2(f.Path());
    EXPECT_EQ(a.Resumen().eEstado, c.estado) << c.name;
    EXPECT_EQ(a.Resumen().falla.eMotivo, c.motivo) << c.name;
    EXPECT_EQ(a.Resumen().falla.Texto(), c.texto) << c.name;
  }
}

// Ctrl-C or "Detener" while the archive is opened, before the first line: the run stops there.
TEST(RunZip, AStopDuringTheOpeningIsKept) {
  const std::string text = Fixture("basico.txt");
  // A search of the whole file for the size would follow the header.
  const std::string bytes = StreamedMember("r.txt", text) + CentralDirectoryStart();
  struct VistaQueDetieneAlAbrir : VistaPrueba {
    TAnalizador* a = nullptr;
    void Progreso(const TProgreso& p) override {
      VistaPrueba::Progreso(p);
      // The file is open, the archive not yet read.
      if (p.fase == TProgreso::Fase::kInicio && !p.cArchivo.empty()) a->lCancelar = true;
    }
  } vista;
  ArchivoTemporal f(bytes, "resultados.zip");
  TAnalizador a(vista);
  vista.a = &a;
  a.AnalizarArchivo2(f.Path());
  EXPECT_EQ(a.Resumen().eEstado, EstadoFinal::kCancelado);
  EXPECT_EQ(a.Resumen().nLineas, 0);
  EXPECT_EQ(a.Resumen().nBytesLeidos, 0);
  EXPECT_TRUE(vista.mensajes.empty());
  EXPECT_EQ(vista.final.Fin(), EstadoFinal::kCancelado);

  // The next run starts afresh.
  VistaPrueba otra;
  TAnalizador b(otra);
  b.lCancelar = true;
  b.AnalizarArchivo2(f.Path());
  EXPECT_EQ(b.Resumen().eEstado, EstadoFinal::kTerminado);
  EXPECT_EQ(b.Resumen().nBytesLeidos, static_cast<std::int64_t>(text.size()));
}

// Everything a run shows, as text, to compare two runs.
std::string Muestra(const VistaPrueba& v, const TResumen& r) {
  std::string out;
  for (const auto& e : v.entradas)
    out += std::to_string(e->nLinea) + " " + std::to_string(e->nCodigo) + " " + e->cTitulo + " " +
           e->cExplicacion + " " + std::to_string(e->nDesde) + "/" + std::to_string(e->nLargo) +
           "\n";
  for (const auto& m : v.mensajes) out += "aviso: " + m + "\n";
  const auto n = [](std::int64_t x) { return std::to_string(x) + " "; };
  out += n(r.nLineas) + n(r.nValidas) + n(r.nRechazadas) + n(r.nNoAnalizadas) + n(r.nNoValidas) +
         n(r.nEmpleados) + n(r.nCodigos) + n(r.nReconocidas) + n(r.nBytesTotal) +
         n(r.nBytesLeidos) + n(static_cast<int>(r.eEstado)) + r.falla.Texto() + " | " + r.cAviso +
         " | " + r.cMiembro + " | " + (r.lAbierto ? "abierto" : "cerrado");
  return out;
}

std::string AnalizaCon(const std::string& ruta, bool lSegundoHilo) {
  VistaPrueba vista;
  TAnalizador a(vista);
  a.dFechaProceso = DateFromDigits("20240615");
  a.lSegundoHilo = lSegundoHilo;
  a.AnalizarArchivo2(ruta);
  EXPECT_EQ(vista.finales, a.Resumen().lAbierto ? 1 : 0) << ruta;
  return Muestra(vista, a.Resumen());
}

// Every archive of the fixtures, and members large enough to go many times round the inflating
// thread's ring, sound and damaged in every way: inflated on a second thread, the run shows the
// same entries, messages, counters, byte totals and end as inflating on its own thread.
TEST(RunZip, TheInflatingThreadChangesNothingThatTheRunShows) {
  std::string text;
  for (int i = 0; i < 1500; ++i) text += Fixture("basico.txt");  // 8 MB of varied lines, 30 rounds
  const std::string data = Deflate(text);
  std::string corrupt = data;
  for (std::size_t i = data.size() * 2 / 3; i < data.size() * 2 / 3 + 64; ++i) corrupt[i] = '\xFF';
  const Local sizes{
      .name = "r.txt", .crc = Crc(text), .compressed = data.size(), .size = text.size()};
  Local wrongCrc = sizes;
  wrongCrc.crc ^= 1;
  Local small = sizes;
  small.size = text.size() / 2;
  struct Case {
    std::string name;
    std::string bytes;
  };
  std::vector<Case> cases = {
      {"large member", LocalHeader(sizes) + data},
      {"large member with a descriptor", StreamedMember("r.txt", text)},
      {"large member, corrupt data", LocalHeader(sizes) + corrupt},
      {"large member cut short", LocalHeader(sizes) + data.substr(0, data.size() / 2)},
      {"large member, wrong CRC", LocalHeader(wrongCrc) + data},
      {"large member, half its size stated", LocalHeader(small) + data},
  };
  for (const auto& f : std::filesystem::directory_iterator(std::string(FIXTURES_DIR) + "/zip"))
    cases.push_back({f.path().filename().string(), Fixture("zip/" + f.path().filename().string())});
  for (const auto& c : cases) {
    ArchivoTemporal f(c.bytes, "resultados.zip");
    const std::string alone = AnalizaCon(f.Path(), false);
    const std::string thread = AnalizaCon(f.Path(), true);
    EXPECT_TRUE(thread == alone) << c.name << ":\n"
                                 << thread.substr(thread.rfind('\n') + 1) << "\nagainst\n"
                                 << alone.substr(alone.rfind('\n') + 1);
  }
  EXPECT_GT(cases.size(), 30u);
}

// A run stopped in the middle of a large member, while the second thread has inflated ahead of
// it: its bytes read are those of the lines it analysed, not what was inflated ahead.
TEST(RunZip, AStopInTheMiddleOfAMemberCountsOnlyTheLinesRead) {
  const std::string linea = Linea("03", "01000000000") + "\r\n";
  std::string text;
  for (int i = 0; i < 20000; ++i) text += linea;  // 14 MB
  ArchivoTemporal f(Member("r.txt", text), "resultados.zip");
  struct VistaQueDetiene : VistaPrueba {
    TAnalizador* a = nullptr;
    void Bombea() override {
      VistaPrueba::Bombea();
      if (a->nLinea >= 2000) a->lCancelar = true;
    }
  } vista;
  TAnalizador a(vista);
  vista.a = &a;
  a.nBombeoMs = 0;
  a.AnalizarArchivo2(f.Path());
  const TResumen& r = a.Resumen();
  EXPECT_EQ(r.eEstado, EstadoFinal::kCancelado);
  EXPECT_GE(r.nLineas, 2000);
  EXPECT_LT(r.nLineas, 20000);
  EXPECT_EQ(r.nBytesLeidos, r.nLineas * static_cast<std::int64_t>(linea.size()));
  EXPECT_EQ(r.nBytesTotal, static_cast<std::int64_t>(text.size()));
  EXPECT_TRUE(vista.mensajes.empty());
}

TEST(RunZip, AnEncryptedMemberIsNamedAndNotRead) {
  Corrida c;
  Analiza(
      LocalHeader(Local{.name = "r.txt", .flags = 1, .compressed = 9, .size = 700}) + "123456789",
      c);
  ASSERT_EQ(c.vista.mensajes.size(), 1u);
  EXPECT_NE(c.vista.mensajes[0].find("cifrado"), std::string::npos);
  EXPECT_EQ(c.vista.final.resumen.cMiembro, "r.txt");
  EXPECT_EQ(c.resumen.nLineas, 0);
  EXPECT_EQ(c.resumen.nBytesLeidos, 0);
  EXPECT_TRUE(c.vista.entradas.empty());
}

}  // namespace
