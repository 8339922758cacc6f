// File names in tests as the program takes them: UTF-8 bytes, also on Windows, where the
// library's narrow strings follow the ANSI code page instead.
#pragma once

#include <filesystem>
#include <string>

inline std::string Utf8(const std::filesystem::path& ruta) {
  const std::u8string texto = ruta.u8string();
  return std::string(texto.begin(), texto.end());
}

inline std::filesystem::path RutaUtf8(const std::string& utf8) {
  return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}
