// The Windows platform calls against a real folder tree: names as UTF-8 with the spellings a
// Windows user types, wildcards, folders, devices, long paths and sharing with other programs.
#include <gtest/gtest.h>
#include <windows.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "plataforma.h"
#include "ruta_utf8.h"
#include "texto.h"
#include "utf16.h"

namespace {

namespace fs = std::filesystem;
using namespace std::literals;

class PlataformaWindowsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    raiz_ = fs::temp_directory_path() /
            ("analizador-pw-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
             "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    carpeta_ = raiz_ / fs::path(u8"Nómina 2024");
    fs::create_directories(carpeta_ / "carpeta.rech");
    archivo_ = carpeta_ / fs::path(u8"resultados año.txt");
    std::ofstream(archivo_, std::ios::binary) << "abc\n";
  }
  void TearDown() override { fs::remove_all(raiz_); }

  // The folder's name with backslashes, as Windows writes it.
  std::string Carpeta() const { return Utf8(carpeta_.lexically_normal().make_preferred()); }

  fs::path raiz_, carpeta_, archivo_;
};

TEST_F(PlataformaWindowsTest, FileExistsOnWindowsNames) {
  const std::string c = Carpeta();
  fs::path largo = carpeta_;
  while (Utf8(largo).size() < 300) largo /= "una carpeta con un nombre bastante largo";
  fs::create_directories(largo);
  std::ofstream(largo / "resultados.txt") << "x";
  struct Case {
    std::string name;
    bool exists;
  } cases[] = {
      {c + "\\resultados año.txt", true},
      {c + "/resultados año.txt", true},
      {c + "\\RESULTADOS AÑO.TXT", true},  // names are compared without case
      {c + "\\*.txt", true},
      {c + "\\resultados a?o.txt", true},  // ñ is one character
      {c + "\\*", true},
      {c + "\\*.rech", false},  // matches only a folder
      {c + "\\carpeta.rech", false},
      {c, false},
      {c + "\\", false},
      {c + "\\resultados año.txt\\", false},
      {c + "\\resultados año.txt/", false},
      {c + "\\falta.txt", false},
      {c + "\\*.acep", false},
      {Utf8(raiz_ / "N*mina 2024" / "resultados año.txt"), false},  // wildcards in a folder name
      {c + "\\resultados a\xF1o.txt", false},                       // not UTF-8 (CP1252 ñ)
      {c + std::string("\\resultados año.txt\0.exe"sv), false},     // a NUL inside the name
      {Utf8(largo / "resultados.txt"), true},                       // past 260 characters
      {Utf8(largo / "*.txt"), true},
      {"", false},
  };
  for (const auto& k : cases) EXPECT_EQ(FileExists(k.name), k.exists) << k.name;

  // The C runtime under the library's remove_all stops at 260 characters; the API goes further.
  const auto Largo = [](const fs::path& p) {
    return LR"(\\?\)" + fs::absolute(p).make_preferred().wstring();
  };
  EXPECT_TRUE(DeleteFileW(Largo(largo / "resultados.txt").c_str()));
  for (fs::path p = largo; p != carpeta_; p = p.parent_path())
    EXPECT_TRUE(RemoveDirectoryW(Largo(p).c_str()));
}

TEST_F(PlataformaWindowsTest, RelativeNamesUseTheCurrentFolder) {
  const fs::path antes = fs::current_path();
  fs::current_path(carpeta_);
  const bool plain = FileExists("resultados año.txt");
  const bool pattern = FileExists(".\\*.txt");
  const bool folder = FileExists("carpeta.rech");
  const plataforma::Handle h = plataforma::OpenRead("..\\Nómina 2024\\resultados año.txt");
  fs::current_path(antes);
  EXPECT_TRUE(plain);
  EXPECT_TRUE(pattern);
  EXPECT_FALSE(folder);
  EXPECT_GT(h, 1);
  plataforma::Close(h);
}

TEST_F(PlataformaWindowsTest, OpensFilesReadOnlyAndNothingElse) {
  const std::string c = Carpeta();
  for (const std::string& name :
       {c + "\\resultados año.txt", Utf8(archivo_), c + "/resultados año.txt"}) {
    const plataforma::Handle h = plataforma::OpenRead(name);
    ASSERT_GT(h, 1) << name;
    char buffer[16];
    EXPECT_EQ(plataforma::SeekEnd(h), 4) << name;
    EXPECT_EQ(plataforma::SeekTo(h, 1), 1);
    EXPECT_EQ(plataforma::Read(h, buffer, sizeof buffer), 3);
    EXPECT_EQ(std::string(buffer, 3), "bc\n");
    EXPECT_EQ(plataforma::Offset(h), 4);
    EXPECT_EQ(plataforma::Read(h, buffer, sizeof buffer), 0);  // the end
    EXPECT_EQ(plataforma::SeekTo(h, -1), -1);
    plataforma::Close(h);
  }
  for (const std::string& name : {c, c + "\\", c + "\\carpeta.rech", c + "\\resultados año.txt\\",
                                  c + "\\*.txt", c + "\\falta.txt", c + "\\resultados a\xF1o.txt",
                                  std::string("NUL"), std::string("CON"), std::string("")}) {
    EXPECT_EQ(plataforma::OpenRead(name), -1) << name;
  }
}

// A refused open leaves its reason for `LastError`, in Spanish: a folder and a device say what
// they are rather than "access denied".
TEST_F(PlataformaWindowsTest, ARefusedOpenSaysWhy) {
  const std::string c = Carpeta();
  struct Case {
    std::string name;
    const char* text;
  } cases[] = {
      {c + "\\falta.txt", "no existe"},
      {c + "\\falta\\resultados.txt", "no existe la carpeta que lo contiene"},
      {c + "\\carpeta.rech", "es una carpeta"},
      {c + "\\", "es una carpeta"},
      {"NUL", "no es un archivo en disco"},
      {"", "el nombre no es válido"},
      {c + "\\*.txt", "el nombre no es válido"},
  };
  for (const auto& k : cases) {
    SetLastError(0);
    EXPECT_EQ(plataforma::OpenRead(k.name), -1) << k.name;
    EXPECT_EQ(plataforma::ErrorText(plataforma::LastError()), k.text) << k.name;
  }
}

TEST(PlataformaWindows, SystemErrorsHaveSpanishTexts) {
  struct Case {
    DWORD error;
    const char* text;
  } cases[] = {
      {ERROR_FILE_NOT_FOUND, "no existe"},
      {ERROR_ACCESS_DENIED, "sin permiso"},
      {ERROR_SHARING_VIOLATION, "otro programa lo tiene abierto y no deja leerlo"},
      {ERROR_DISK_FULL, "no queda espacio en el disco"},
      {ERROR_HANDLE_DISK_FULL, "no queda espacio en el disco"},
      {ERROR_DIRECTORY, "es una carpeta"},
      {ERROR_FILENAME_EXCED_RANGE, "el nombre es demasiado largo"},
      {987654, "error del sistema número 987654"},
  };
  for (const auto& k : cases)
    EXPECT_EQ(plataforma::ErrorText(static_cast<int>(k.error)), k.text) << k.error;
}

TEST_F(PlataformaWindowsTest, HandlesStayAboveOneAndApart) {
  const std::string name = Utf8(archivo_);
  plataforma::Handle handles[20];
  for (auto& h : handles) {
    h = plataforma::OpenRead(name);
    ASSERT_GT(h, 1);
  }
  for (std::size_t i = 0; i < 20; ++i) {
    for (std::size_t j = i + 1; j < 20; ++j) EXPECT_NE(handles[i], handles[j]);
    EXPECT_EQ(plataforma::SeekTo(handles[i], static_cast<std::int64_t>(i % 4)),
              static_cast<std::int64_t>(i % 4));
  }
  // Every handle keeps its own offset.
  for (std::size_t i = 0; i < 20; ++i)
    EXPECT_EQ(plataforma::Offset(handles[i]), static_cast<std::int64_t>(i % 4));
  for (const auto h : handles) plataforma::Close(h);
}

// A results file may still be open in the program that writes it; reading it must neither fail
// nor lock that program out.
TEST_F(PlataformaWindowsTest, SharesTheFileWithWriters) {
  const std::wstring wide = *utf16::FromUtf8(Utf8(archivo_));
  const auto AbreParaEscribir = [&](DWORD compartir) {
    return CreateFileW(wide.c_str(), GENERIC_WRITE, compartir, nullptr, OPEN_EXISTING,
                       FILE_ATTRIBUTE_NORMAL, nullptr);
  };

  const HANDLE escritor = AbreParaEscribir(FILE_SHARE_READ | FILE_SHARE_WRITE);
  ASSERT_NE(escritor, INVALID_HANDLE_VALUE);
  const plataforma::Handle h = plataforma::OpenRead(Utf8(archivo_));
  EXPECT_GT(h, 1) << "a writer holds the file";
  const HANDLE otro = AbreParaEscribir(FILE_SHARE_READ | FILE_SHARE_WRITE);
  EXPECT_NE(otro, INVALID_HANDLE_VALUE) << "the file is open for reading";
  DWORD escritos = 0;
  SetFilePointer(otro, 0, nullptr, FILE_END);
  ASSERT_TRUE(WriteFile(otro, "de\n", 3, &escritos, nullptr));
  EXPECT_EQ(plataforma::SeekEnd(h), 7);  // what the writer adds is seen
  CloseHandle(otro);
  CloseHandle(escritor);
  plataforma::Close(h);

  // A program that denies others all access keeps the file to itself.
  const HANDLE exclusivo = AbreParaEscribir(0);
  ASSERT_NE(exclusivo, INVALID_HANDLE_VALUE);
  EXPECT_EQ(plataforma::OpenRead(Utf8(archivo_)), -1);
  CloseHandle(exclusivo);
}

TEST(PlataformaWindows, ClockIsTheLocalOne) {
  SYSTEMTIME antes{};
  GetLocalTime(&antes);
  const plataforma::LocalTime now = plataforma::Now();
  SYSTEMTIME despues{};
  GetLocalTime(&despues);
  const auto Segundo = [](const SYSTEMTIME& t) {
    return t.wHour * 3600 + t.wMinute * 60 + t.wSecond;
  };
  EXPECT_TRUE(now.year == antes.wYear || now.year == despues.wYear);
  EXPECT_TRUE(now.month == antes.wMonth || now.month == despues.wMonth);
  EXPECT_TRUE(now.day == antes.wDay || now.day == despues.wDay);
  const int segundo = now.hour * 3600 + now.minute * 60 + now.second;
  EXPECT_TRUE(segundo == Segundo(antes) || segundo == Segundo(despues)) << segundo;
  EXPECT_GE(now.millisecond, 0);
  EXPECT_LE(now.millisecond, 999);
}

// Ctrl-C reaches a Windows program on a thread of its own, which cannot wake a read that waits on
// a pipe: the read watches the flag instead, and ends within a few milliseconds of its rising.
TEST(PlataformaWindows, AWaitOnAPipeEndsWhenCancelled) {
  HANDLE lectura = nullptr;
  HANDLE escritura = nullptr;
  ASSERT_TRUE(CreatePipe(&lectura, &escritura, nullptr, 0));
  const HANDLE entrada = GetStdHandle(STD_INPUT_HANDLE);
  SetStdHandle(STD_INPUT_HANDLE, lectura);  // handle 1 is the standard input
  char buffer[100];
  std::atomic<bool> cancelar{false};
  DWORD escritos = 0;
  ASSERT_TRUE(WriteFile(escritura, "abc", 3, &escritos, nullptr));
  EXPECT_EQ(plataforma::Read(1, buffer, sizeof buffer, &cancelar), 3);
  const auto antes = std::chrono::steady_clock::now();
  std::thread alza([&cancelar] {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    cancelar = true;
  });
  EXPECT_EQ(plataforma::Read(1, buffer, sizeof buffer, &cancelar), plataforma::kInterrupted);
  const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                      std::chrono::steady_clock::now() - antes)
                      .count();
  alza.join();
  EXPECT_GE(ms, 45);
  EXPECT_LT(ms, 150);
  // The writer gone, the pipe reads as ended.
  CloseHandle(escritura);
  EXPECT_EQ(plataforma::Read(1, buffer, sizeof buffer), 0);
  SetStdHandle(STD_INPUT_HANDLE, entrada);
  CloseHandle(lectura);
}

}  // namespace
