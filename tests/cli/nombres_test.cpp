// File names handed to the batch command: what opens, and the clear refusal of what cannot be a
// results file, the same on every platform.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "cli/ejecuta.h"
#include "ruta_utf8.h"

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

}  // namespace
