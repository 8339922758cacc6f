/*
 * Checks that FileExists accepts a name or wildcard pattern only when it matches a file. The
 * fixture builds one file and one folder in a temporary directory, and the table joins each name
 * to that path before asking.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "ruta_utf8.h"
#include "texto.h"

namespace {

namespace fs = std::filesystem;

class FileExistsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() /
           ("analizador-fe-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
    // A folder with a file's extension: "*.txt" matches it and nothing else here, so the answer
    // must be false.
    fs::create_directories(dir_ / "carpeta.txt");
    std::ofstream(dir_ / fs::path(u8"Nómina 2024.rech")) << "x";
  }
  void TearDown() override { fs::remove_all(dir_); }
  std::string Path(const std::string& leaf) const { return Utf8(dir_ / RutaUtf8(leaf)); }
  fs::path dir_;
};

TEST_F(FileExistsTest, MatchesFilesNeverFolders) {
  struct Case {
    std::string name;
    bool exists;
  } cases[] = {
      {"Nómina 2024.rech", true},
      {"carpeta.txt", false},
      {"*.rech", true},
      {"*.txt", false},
      {"N*mina 2024.rech", true},
      {"falta.txt", false},
      {"Nómina 2024.rech\\", false},
      {"?ómina 2024.rech", true},
  };
  for (const auto& c : cases) EXPECT_EQ(FileExists(Path(c.name)), c.exists) << c.name;
  EXPECT_FALSE(FileExists(""));
  // The folder itself exists, yet the answer is false.
  EXPECT_FALSE(FileExists(dir_.string()));
}

}  // namespace
