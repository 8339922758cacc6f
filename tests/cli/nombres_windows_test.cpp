// Windows spellings of a file name handed to the batch command: backslashes, drive letters, a
// path from the root of the current drive, devices.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "cli/ejecuta.h"
#include "ruta_utf8.h"

namespace {

namespace fs = std::filesystem;

std::string Backslashes(std::string name) {
  std::replace(name.begin(), name.end(), '/', '\\');
  return name;
}

TEST(NombresWindows, SpellingsOfTheSameFileOpen) {
  const fs::path fixture = fs::path(FIXTURES_DIR) / "basico.txt";
  const std::string absoluta = Utf8(fs::absolute(fixture));  // with its drive letter
  ASSERT_EQ(absoluta.substr(1, 2), ":\\") << absoluta;
  const std::string desdeLaRaiz = absoluta.substr(2);        // \dir\...: root of the current drive
  const std::string relativa = Utf8(fs::relative(fixture));  // ..\..\tests\fixtures\basico.txt
  struct Case {
    const char* what;
    std::string name;
  } cases[] = {
      {"drive letter and backslashes", absoluta},
      {"drive letter and slashes",
       absoluta.substr(0, 2) + Utf8(fs::path(desdeLaRaiz).generic_u8string())},
      {"lower-case drive letter",
       std::string(1, static_cast<char>(absoluta[0] | 0x20)) + absoluta.substr(1)},
      {"from the root with backslashes", desdeLaRaiz},
      {"from the root with slashes", Utf8(fs::path(desdeLaRaiz).generic_u8string())},
      {"relative with backslashes", Backslashes(relativa)},
      {"doubled backslashes", absoluta.substr(0, 3) + "\\" + absoluta.substr(3)},
  };
  const Salida esperada = Ejecuta("--json --fecha-proceso 20240615 " + Cita(Utf8(fixture)));
  ASSERT_EQ(esperada.status, 0) << esperada.out;
  for (const auto& c : cases) {
    const Salida s = Ejecuta("--json --fecha-proceso 20240615 " + Cita(c.name));
    EXPECT_EQ(s.status, 0) << c.what << ": " << c.name << "\n" << s.out;
    EXPECT_EQ(s.out, esperada.out) << c.what;
  }
}

TEST(NombresWindows, DevicesAndBrokenNamesAreNotResultsFiles) {
  const std::string absoluta = Utf8(fs::absolute(fs::path(FIXTURES_DIR) / "basico.txt"));
  struct Case {
    const char* what;
    std::string name;
  } cases[] = {
      {"the null device", "NUL"},
      {"the console", "CON"},
      {"a drive alone", absoluta.substr(0, 2)},
      {"the root of a drive", absoluta.substr(0, 3)},
      {"a trailing backslash after a drive letter", absoluta + "\\"},
      {"a folder with backslashes", Backslashes(FIXTURES_DIR)},
      {"a wildcard in a folder name", Backslashes(std::string(FIXTURES_DIR) + "/fixt*/basico.txt")},
  };
  for (const auto& c : cases) {
    const Salida s = Ejecuta("--json " + Cita(c.name));
    EXPECT_EQ(s.status, 1) << c.what;
    // The reason depends on how the system refuses each; it is one of ours, never the system's.
    EXPECT_EQ(s.out.rfind("No se pudo abrir el archivo " + c.name + ": ", 0), 0u)
        << c.what << s.out;
    EXPECT_EQ(s.out.find("error del sistema"), std::string::npos) << c.what << s.out;
  }
}

}  // namespace
