// A file the window writes (an export), made safely: the bytes go to a file beside the chosen one,
// which takes the chosen name only when everything was written. A cancelled or failed write
// leaves no half file behind and leaves a file of that name, if there was one, as it was.
#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

class ArchivoDeSalida {
 public:
  // `cNombre`: UTF-8.
  explicit ArchivoDeSalida(const std::string& cNombre);
  ~ArchivoDeSalida();
  ArchivoDeSalida(const ArchivoDeSalida&) = delete;
  ArchivoDeSalida& operator=(const ArchivoDeSalida&) = delete;

  bool Abierto() const { return lAbierto_; }
  // The name it takes when whole (UTF-8), as given.
  const std::string& Nombre() const { return cNombre_; }
  bool Escribe(std::string_view bloque);
  // Writes what is pending and gives the file its name; false when that failed.
  bool Cierra();
  // Drops what was written.
  void Descarta();
  // Why the last write failed, in Spanish.
  const std::string& Falla() const { return cFalla_; }

 private:
  void Anota(int nError);

  std::string cNombre_;
  std::filesystem::path destino_;
  std::filesystem::path temporal_;
  std::ofstream salida_;
  bool lAbierto_ = false;
  bool lTerminado_ = false;
  std::string cFalla_;
};
