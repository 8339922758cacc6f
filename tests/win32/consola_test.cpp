// analizador-cli.exe in a console window: what it writes there, on its standard output and on its
// standard error, reaches the console as UTF-16, so that a Cyrillic or CJK name shows whole even
// in a console whose code page (here Windows-1252) holds neither. A console needs a display under
// Wine, as the window tests do.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstdint>
#include <cstdio>
#include <string>

#include "utf16.h"

namespace {

std::wstring W(const std::string& utf8) {
  return utf16::FromUtf8(utf8).value();
}

class Consola : public ::testing::Test {
 protected:
  void SetUp() override {
    FreeConsole();
    ASSERT_TRUE(AllocConsole());
    SECURITY_ATTRIBUTES heredable{sizeof heredable, nullptr, TRUE};
    pantalla_ =
        CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                    &heredable, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(pantalla_, INVALID_HANDLE_VALUE);
    DWORD modo = 0;
    ASSERT_TRUE(GetConsoleMode(pantalla_, &modo));
    ASSERT_TRUE(SetConsoleOutputCP(1252));
    // Room for whole reports, with nothing scrolled off.
    SetConsoleScreenBufferSize(pantalla_, COORD{200, 500});
  }
  void TearDown() override {
    if (pantalla_ != INVALID_HANDLE_VALUE) CloseHandle(pantalla_);
    FreeConsole();
  }

  // Runs the batch command with `args`, its output and error on the console, and gives what it
  // wrote there: the console's characters from where the cursor was, without the blanks after.
  std::string Ejecuta(const std::wstring& args) {
    CONSOLE_SCREEN_BUFFER_INFO antes{};
    GetConsoleScreenBufferInfo(pantalla_, &antes);
    STARTUPINFOW inicio{};
    inicio.cb = sizeof inicio;
    inicio.dwFlags = STARTF_USESTDHANDLES;
    inicio.hStdInput = nullptr;
    inicio.hStdOutput = pantalla_;
    inicio.hStdError = pantalla_;
    std::wstring linea = L"\"" + W(CLI_PATH) + L"\" " + args;
    PROCESS_INFORMATION proceso{};
    if (!CreateProcessW(nullptr, linea.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &inicio,
                        &proceso))
      return "CreateProcessW";
    WaitForSingleObject(proceso.hProcess, INFINITE);
    CloseHandle(proceso.hThread);
    CloseHandle(proceso.hProcess);
    const DWORD celdas = static_cast<DWORD>(antes.dwSize.X) * 40;
    std::wstring texto(celdas, L' ');
    DWORD leidas = 0;
    ReadConsoleOutputCharacterW(pantalla_, texto.data(), celdas, antes.dwCursorPosition, &leidas);
    texto.resize(leidas);
    texto.erase(texto.find_last_not_of(L' ') + 1);
    return utf16::ToUtf8(texto);
  }

  HANDLE pantalla_ = INVALID_HANDLE_VALUE;
};

TEST_F(Consola, NamesShowWholeWhateverTheCodePage) {
  wchar_t temporal[MAX_PATH] = {};
  GetTempPathW(MAX_PATH, temporal);
  const std::string carpeta = utf16::ToUtf8(temporal);
  const std::string falta = carpeta + "отчёт 結果.txt";
  EXPECT_EQ(Ejecuta(L"\"" + W(falta) + L"\""),
            "No se pudo abrir el archivo " + falta + ": no existe");

  // A stored member named in Cyrillic and CJK, on the standard output.
  const std::string texto = "corta\r\n";
  std::string zip("PK\x03\x04\x14\x00\x00\x08\x00\x00", 10);  // version 20, UTF-8 name, stored
  zip += std::string(4, '\0');                                // time and date
  const std::string miembro = "отчёт 結果.txt";
  auto le = [&zip](std::uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i, v >>= 8) zip += static_cast<char>(v & 0xFF);
  };
  std::uint32_t crc = 0xFFFFFFFFu;
  for (const char c : texto) {
    crc ^= static_cast<unsigned char>(c);
    for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
  }
  le(~crc, 4);
  le(static_cast<std::uint32_t>(texto.size()), 4);
  le(static_cast<std::uint32_t>(texto.size()), 4);
  le(static_cast<std::uint32_t>(miembro.size()), 2);
  le(0, 2);
  zip += miembro + texto;
  const std::wstring ruta = std::wstring(temporal) + L"consola.zip";
  std::FILE* f = _wfopen(ruta.c_str(), L"wb");
  ASSERT_NE(f, nullptr);
  std::fwrite(zip.data(), 1, zip.size(), f);
  std::fclose(f);
  const std::string salida = Ejecuta(L"--fecha-proceso 20240615 \"" + ruta + L"\"");
  EXPECT_NE(salida.find("Miembro comprimido: отчёт 結果.txt"), std::string::npos) << salida;
  DeleteFileW(ruta.c_str());
}

}  // namespace
