// Names on POSIX, where a name is any bytes and "-" is the standard input: bytes that are not
// UTF-8, a file's or a member's, reach every output escaped (never decoded: C0 BC is an overlong
// "<"), so that standard output and error stay valid UTF-8; the standard input is named
// "(entrada estándar)".
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include "archivo_temporal.h"
#include "cli/ejecuta.h"
#include "streams/zip_prueba.h"
#include "utf8.h"

namespace {

bool Utf8Valido(std::string_view texto) {
  for (std::size_t i = 0, n = 0; i < texto.size(); i += n)
    if ((n = utf8::SequenceLength(texto.substr(i))) == 0) return false;
  return true;
}

void Escribe(const std::string& ruta, const std::string& contenido) {
  std::FILE* f = std::fopen(ruta.c_str(), "wb");
  ASSERT_NE(f, nullptr) << ruta;
  std::fwrite(contenido.data(), 1, contenido.size(), f);
  std::fclose(f);
}

std::string Fixture(const std::string& name) {
  return LeeArchivo(std::string(FIXTURES_DIR) + "/" + name);
}

// The bytes C0 BC in a file's name and in the name of its archive's member, marked UTF-8.
TEST(NombresPosix, BytesThatAreNotUtf8AreEscapedInEveryOutput) {
  using namespace zip_prueba;
  const ArchivoTemporal carpeta("", "x");
  const std::string dir = Utf8(carpeta.Dir());
  const std::string plano = dir + "/a\xC0\xBC\xFF.txt";
  const std::string zip = dir + "/z\xC0\xBC.zip";
  const std::string texto = Fixture("basico.txt");
  const auto miembro = [](const std::string& nombre, const std::string& contenido) {
    return Member(nombre, contenido, 0, 0x800);
  };
  Escribe(plano, texto);
  Escribe(zip, miembro("m\xC0\xBC.txt", texto));
  const std::string utf16 = dir + "/u.zip";
  Escribe(utf16, miembro("m\xC0\xBC.txt", std::string("\xFF\xFE\x30\x00", 4)));
  const std::string fecha = "--fecha-proceso 20240615 ";

  const Salida json = Ejecuta("--json " + fecha + Cita(plano));
  EXPECT_EQ(json.status, 0);
  EXPECT_EQ(json.out, Fixture("basico.jsonl"));
  const Salida falta = Ejecuta("--json " + Cita(plano + ".falta"));
  EXPECT_EQ(falta.out,
            "No se pudo abrir el archivo " + dir + "/a\\xc0\\xbc\\xff.txt.falta: no existe\n");

  const Salida textoZip = Ejecuta(fecha + Cita(zip));
  EXPECT_NE(textoZip.out.find("\nMiembro comprimido: m\\xc0\\xbc.txt\n"), std::string::npos);
  const Salida jsonZip = Ejecuta("--json " + fecha + Cita(zip));
  const std::string resumen = jsonZip.out.substr(jsonZip.out.rfind("{\"resumen\""));
  EXPECT_EQ(nlohmann::json::parse(resumen)["resumen"]["miembro"], "m\\xc0\\xbc.txt");

  const std::string aviso = "El primer archivo del ZIP (m\\xc0\\xbc.txt) está guardado como texto";
  const Salida csv = Ejecuta("--csv " + Cita(utf16));
  EXPECT_NE(csv.out.find("Aviso: " + aviso), std::string::npos) << csv.out;
  const Salida jsonUtf16 = Ejecuta("--json " + Cita(utf16));
  const std::string avisos = jsonUtf16.out.substr(jsonUtf16.out.rfind("{\"resumen\""));
  EXPECT_EQ(
      nlohmann::json::parse(avisos)["resumen"]["avisos"][0].get<std::string>().rfind(aviso, 0), 0u);

  const Salida informe =
      Ejecuta("--informe " + fecha + "--compara " + Cita(plano) + " " + Cita(zip));
  EXPECT_EQ(informe.status, 0);
  EXPECT_NE(informe.out.find("Archivo: <b>" + dir + "/z\\xc0\\xbc.zip</b>"), std::string::npos);
  EXPECT_NE(informe.out.find("Archivo anterior: <b>" + dir + "/a\\xc0\\xbc\\xff.txt</b>"),
            std::string::npos);
  EXPECT_NE(informe.out.find("archivo dentro del ZIP: <b>m\\xc0\\xbc.txt</b>"), std::string::npos);

  const Salida sobra = Ejecuta(Cita(plano) + " " + Cita("b\xC0\xBC"));
  EXPECT_EQ(sobra.status, 2);
  EXPECT_EQ(sobra.out.rfind("Argumento no esperado: b\\xc0\\xbc\n", 0), 0u) << sobra.out;

  for (const Salida* s : {&json, &falta, &textoZip, &jsonZip, &csv, &jsonUtf16, &informe, &sobra}) {
    EXPECT_TRUE(Utf8Valido(s->out)) << s->out;
    // C0 BC read as the "<" it would spell, as the names were once shown.
    for (const char* leido : {"/a<", "/z<", "m<.txt", "b<"})
      EXPECT_EQ(s->out.find(leido), std::string::npos) << leido;
  }
}

// "-" is named "(entrada estándar)" in the report, for the file analysed and for the earlier file
// of a comparison alike.
TEST(NombresPosix, TheStandardInputIsNamedSo) {
  const ArchivoTemporal f(Fixture("basico.txt"));
  const std::string cli = std::string(CLI_PATH) + " --informe --fecha-proceso 20240615 ";
  const Salida solo = EjecutaShell(cli + "- < " + Cita(f.Path()));
  EXPECT_EQ(solo.status, 0);
  EXPECT_NE(solo.out.find("<title>Informe de resultados: (entrada estándar)</title>"),
            std::string::npos);
  EXPECT_NE(solo.out.find("Archivo: <b>(entrada estándar)</b></p>"), std::string::npos);
  const Salida compara =
      EjecutaShell(cli + "--compara - " + Cita(f.Path()) + " < " + Cita(f.Path()));
  EXPECT_EQ(compara.status, 0);
  EXPECT_NE(compara.out.find("Archivo anterior: <b>(entrada estándar)</b>"), std::string::npos);
  EXPECT_NE(compara.out.find("Archivo: <b>" + f.Path() + "</b>"), std::string::npos);
}

}  // namespace
