// A file in the temporary folder that is removed with the object, for tests of every subsystem.
// Its name is UTF-8, as the program takes names.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

class ArchivoTemporal {
 public:
  explicit ArchivoTemporal(const std::string& contenido, const std::string& nombre = "resultados.txt") {
    static int n = 0;
    dir_ = std::filesystem::temp_directory_path() / ("analizador-" + std::to_string(::getpid()) + "-" + std::to_string(++n));
    std::filesystem::create_directories(dir_);
    // Names are UTF-8 here as in the program, also on Windows, where the library's narrow
    // strings follow the ANSI code page.
    const auto archivo = dir_ / std::filesystem::path(std::u8string(nombre.begin(), nombre.end()));
    const std::u8string utf8 = archivo.u8string();
    path_.assign(utf8.begin(), utf8.end());
    std::ofstream(archivo, std::ios::binary) << contenido;
  }
  ~ArchivoTemporal() { std::filesystem::remove_all(dir_); }
  const std::string& Path() const { return path_; }
  const std::filesystem::path& Dir() const { return dir_; }

 private:
  std::filesystem::path dir_;
  std::string path_;
};
