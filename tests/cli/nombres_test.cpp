// File names handed to the batch command: what opens, and the clear refusal of what cannot be a
// results file, the same on every platform; Cyrillic and CJK names, a file's and a member's,
// written whole in every output.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "cli/ejecuta.h"
#include "ruta_utf8.h"
#include "streams/zip_prueba.h"

namespace {

namespace fs = std::filesystem;

std::string Lee(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// A copy of the basic fixture in a folder whose name and own name carry accents and blanks.
class NombresTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const std::string unico = std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                              "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name();
    raiz_ = fs::temp_directory_path() / ("analizador-nombres-" + unico);
    carpeta_ = raiz_ / fs::path(u8"Nómina 2024");
    fs::create_directories(carpeta_ / "carpeta.txt");
    archivo_ = carpeta_ / fs::path(u8"resultados año.txt");
    fs::copy_file(fs::path(FIXTURES_DIR) / "basico.txt", archivo_);
  }
  void TearDown() override { fs::remove_all(raiz_); }

  fs::path raiz_, carpeta_, archivo_;
};

TEST_F(NombresTest, AccentsAndBlanksInTheNameOpen) {
  const Salida s = Ejecuta("--json --fecha-proceso 20240615 " + Cita(Utf8(archivo_)));
  EXPECT_EQ(s.status, 0) << s.out;
  EXPECT_EQ(s.out, Lee(fs::path(FIXTURES_DIR) / "basico.jsonl"));
}

TEST_F(NombresTest, WhatCannotBeOpenedIsNamedAsGiven) {
  const std::string base = Utf8(carpeta_);
  const std::string archivo = Utf8(archivo_);
  // Windows refuses as a name what POSIX takes for a name that does not exist.
#ifdef _WIN32
  const std::string noExiste = "el nombre no es válido";
  const std::string noEsCarpeta = noExiste;
#else
  const std::string noExiste = "no existe";
  const std::string noEsCarpeta = "una parte de la ruta no es una carpeta";
#endif
  struct Case {
    const char* what;
    std::string name;
    std::string reason;
  } cases[] = {
      {"a missing file with accents", base + "/falta ñ.txt", "no existe"},
      {"a folder named like a file", base + "/carpeta.txt", "es una carpeta"},
      {"a folder with a trailing slash", base + "/", "es una carpeta"},
      {"a trailing backslash", archivo + "\\", noExiste},
      {"a trailing slash", archivo + "/", noEsCarpeta},
      {"a wildcard that matches the file", base + "/*.txt", noExiste},
      {"a question mark that matches the file", base + "/resultados a?o.txt", noExiste},
  };
  for (const auto& c : cases) {
    const Salida s = Ejecuta("--json " + Cita(c.name));
    EXPECT_EQ(s.status, 1) << c.what;
    EXPECT_EQ(s.out, "No se pudo abrir el archivo " + c.name + ": " + c.reason + "\n") << c.what;
  }
}

// A file named in Cyrillic in a folder named in CJK, and an archive whose member is named so:
// the file opens, and the readable report, the JSON, the messages on standard error and the HTML
// report write both names whole.
TEST_F(NombresTest, CyrillicAndCjkNamesThroughEveryOutput) {
  using namespace zip_prueba;
  const fs::path carpeta = raiz_ / fs::path(u8"結果");
  fs::create_directories(carpeta);
  const fs::path archivo = carpeta / fs::path(u8"отчёт.txt");
  fs::copy_file(fs::path(FIXTURES_DIR) / "basico.txt", archivo);
  const std::string texto = Lee(archivo);
  const auto zip = [&](const std::string& archivoZip, const std::string& miembro,
                       const std::string& contenido) {
    std::ofstream(carpeta / RutaUtf8(archivoZip), std::ios::binary)
        << Member(miembro, contenido, 0, 0x800);
    return Utf8(carpeta / RutaUtf8(archivoZip));
  };
  const std::string comprimido = zip("結果.zip", "отчёт 結果.txt", texto);
  const std::string utf16 = zip("utf16.zip", "結果.txt", std::string("\xFF\xFE\x30\x00", 4));
  const std::string nombre = Utf8(archivo);
  const std::string fecha = "--fecha-proceso 20240615 ";

  const Salida json = Ejecuta("--json " + fecha + Cita(nombre));
  EXPECT_EQ(json.status, 0) << json.out;
  EXPECT_EQ(json.out, Lee(fs::path(FIXTURES_DIR) / "basico.jsonl"));
  const Salida falta = Ejecuta("--json " + Cita(nombre + ".falta"));
  EXPECT_EQ(falta.out, "No se pudo abrir el archivo " + nombre + ".falta: no existe\n");

  const Salida jsonZip = Ejecuta("--json " + fecha + Cita(comprimido));
  EXPECT_EQ(jsonZip.status, 0) << jsonZip.out;
  EXPECT_NE(jsonZip.out.find("\"miembro\":\"отчёт 結果.txt\""), std::string::npos) << jsonZip.out;
  const Salida textoZip = Ejecuta(fecha + Cita(comprimido));
  EXPECT_NE(textoZip.out.find("\nMiembro comprimido: отчёт 結果.txt\n"), std::string::npos)
      << textoZip.out;
  // A message that names the member: in the JSON summary, and on standard error after CSV rows.
  const std::string aviso =
      "El primer archivo del ZIP (結果.txt) está guardado como texto UTF-16; guárdelo como texto "
      "Windows-1252 (ANSI) y comprímalo de nuevo.";
  const Salida jsonUtf16 = Ejecuta("--json " + Cita(utf16));
  EXPECT_EQ(jsonUtf16.status, 3);
  EXPECT_NE(jsonUtf16.out.find("\"avisos\":[\"" + aviso + "\"]"), std::string::npos)
      << jsonUtf16.out;
  const Salida csvUtf16 = Ejecuta("--csv " + Cita(utf16));
  EXPECT_NE(csvUtf16.out.find("Aviso: " + aviso + "\n"), std::string::npos) << csvUtf16.out;

  const Salida informe =
      Ejecuta("--informe " + fecha + "--compara " + Cita(nombre) + " " + Cita(comprimido));
  EXPECT_EQ(informe.status, 0) << informe.out;
  for (const std::string& parte : {"<title>Informe de resultados: " + comprimido + "</title>",
                                   "Archivo: <b>" + comprimido + "</b>",
                                   std::string("archivo dentro del ZIP: <b>отчёт 結果.txt</b>"),
                                   "Archivo anterior: <b>" + nombre + "</b>"})
    EXPECT_NE(informe.out.find(parte), std::string::npos) << parte;
}

}  // namespace
