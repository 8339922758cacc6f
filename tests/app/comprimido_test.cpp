// The run over ZIP archives: what the window is shown.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "analizador.h"
#include "app/vista_prueba.h"
#include "cp1252.h"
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
  EXPECT_EQ(zip.vista.final.fase, TProgreso::Fase::kTerminado);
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
  const std::string bytes = LocalHeader(Local{.name = "r.txt", .flags = 8}) + data.substr(0, data.size() * 2 / 3);
  Corrida c;
  Analiza(bytes, c);
  EXPECT_EQ(c.vista.mensajes, std::vector<std::string>{std::string("¡¡¡ El archivo ZIP parece estar dañado !!!"_w)});
  EXPECT_GT(c.resumen.nLineas, 0);
  EXPECT_LT(c.resumen.nBytesLeidos, static_cast<std::int64_t>(text.size()));
  EXPECT_EQ(c.vista.final.resumen.nBytesTotal, 0);
  EXPECT_EQ(c.vista.final.fase, TProgreso::Fase::kTerminado);
}

TEST(RunZip, AnEncryptedMemberIsNamedAndNotRead) {
  Corrida c;
  Analiza(LocalHeader(Local{.name = "r.txt", .flags = 1, .compressed = 9, .size = 700}) + "123456789", c);
  ASSERT_EQ(c.vista.mensajes.size(), 1u);
  EXPECT_NE(c.vista.mensajes[0].find("cifrado"), std::string::npos);
  EXPECT_EQ(c.vista.final.resumen.cMiembro, "r.txt");
  EXPECT_EQ(c.resumen.nLineas, 0);
  EXPECT_EQ(c.resumen.nBytesLeidos, 0);
  EXPECT_TRUE(c.vista.entradas.empty());
}

}  // namespace
