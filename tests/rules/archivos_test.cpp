/*
 * Runs FileExists against a real scratch folder that holds one file and one subfolder, built
 * before each test and removed after it. The expectations show that names may carry wildcards,
 * that a folder does not count as a match, and that names are handed over as UTF-8 bytes.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "rules/texto.h"

namespace {

namespace fs = std::filesystem;

class FileExistsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("analizador-fe-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
    // The folder's name ends in .txt so that "carpeta.txt" and "*.txt" both have something to
    // match and must still give false.
    fs::create_directories(dir_ / "carpeta.txt");
    std::ofstream(dir_ / fs::path(u8"Nómina 2024.rech")) << "x";
  }
  void TearDown() override { fs::remove_all(dir_); }
  // The UTF-8 name that the program hands over, also on Windows (where the library's narrow
  // strings follow the ANSI code page).
  std::string Path(const std::string& leaf) const {
    const std::u8string name = (dir_ / fs::path(std::u8string(leaf.begin(), leaf.end()))).u8string();
    return std::string(name.begin(), name.end());
  }
  fs::path dir_;
};

TEST_F(FileExistsTest, MatchesFilesNeverFolders) {
  struct Case {
    std::string name;
    bool exists;
  } cases[] = {
      {"Nómina 2024.rech", true}, {"carpeta.txt", false}, {"*.rech", true},   {"*.txt", false},
      {"N*mina 2024.rech", true}, {"falta.txt", false}, {"Nómina 2024.rech\\", false},
      {"?ómina 2024.rech", true},
  };
  for (const auto& c : cases) EXPECT_EQ(FileExists(Path(c.name)), c.exists) << c.name;
  EXPECT_FALSE(FileExists(""));
  EXPECT_FALSE(FileExists(dir_.string()));
}

}  // namespace
