// A file in the temporary folder that is removed with the object, for tests of every subsystem.
// Its name is UTF-8, as the program takes names.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "ruta_utf8.h"

class ArchivoTemporal {
 public:
  explicit ArchivoTemporal(const std::string& contenido,
                           const std::string& nombre = "resultados.txt") {
    static int n = 0;
    dir_ = std::filesystem::temp_directory_path() /
           ("analizador-" + std::to_string(::getpid()) + "-" + std::to_string(++n));
    // The name may hold folders of its own ("Nómina 2024/resultados.txt").
    const auto archivo = dir_ / RutaUtf8(nombre);
    std::filesystem::create_directories(archivo.parent_path());
    path_ = Utf8(archivo);
    std::ofstream(archivo, std::ios::binary) << contenido;
  }
  ~ArchivoTemporal() { std::filesystem::remove_all(dir_); }
  const std::string& Path() const { return path_; }
  const std::filesystem::path& Dir() const { return dir_; }

 private:
  std::filesystem::path dir_;
  std::string path_;
};

// The whole content of a file, as bytes.
inline std::string LeeArchivo(const std::filesystem::path& ruta) {
  std::ifstream f(ruta, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}
