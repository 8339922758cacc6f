/*
 * Writes an export under a temporary name and renames it at the end. The constructor opens the
 * temporary file, Escribe adds blocks to it, and Cierra flushes, closes and renames, in that
 * order. A step that fails leaves its text through Anota, and the destructor removes what Cierra
 * did not finish.
 */
#include "archivo_salida.h"

#include <cerrno>
#include <system_error>

namespace {

// From char8_t text the path is read as UTF-8 on every platform; from a plain string, Windows
// would use its own code page.
std::filesystem::path Ruta(const std::string& utf8) {
  return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}

}  // namespace

ArchivoDeSalida::ArchivoDeSalida(const std::string& cNombre)
    : cNombre_(cNombre), destino_(Ruta(cNombre)) {
  temporal_ = destino_;
  temporal_ += ".parcial";
  // Cleared so that an older error is not reported; if it stays 0, Anota gives the general text
  // without a number.
  errno = 0;
  salida_.open(temporal_, std::ios::binary | std::ios::trunc);
  lAbierto_ = salida_.is_open();
  if (!lAbierto_) Anota(errno);
}

ArchivoDeSalida::~ArchivoDeSalida() {
  if (lAbierto_ && !lTerminado_) Descarta();
}

void ArchivoDeSalida::Anota(int nError) {
  switch (nError) {
    case ENOSPC:
      cFalla_ = "el disco está lleno";
      break;
    case EACCES:
    case EPERM:
      cFalla_ = "no tiene permiso para escribir ahí";
      break;
    case EROFS:
      cFalla_ = "el disco es de solo lectura";
      break;
    default:
      cFalla_ = "error de escritura";
      if (nError != 0) cFalla_.append(" ").append(std::to_string(nError));
  }
}

bool ArchivoDeSalida::Escribe(std::string_view bloque) {
  if (!lAbierto_) return false;
  errno = 0;
  salida_.write(bloque.data(), static_cast<std::streamsize>(bloque.size()));
  if (salida_) return true;
  Anota(errno);
  return false;
}

bool ArchivoDeSalida::Cierra() {
  if (!lAbierto_ || lTerminado_) return false;
  errno = 0;
  salida_.flush();
  const bool escrito = static_cast<bool>(salida_);
  if (!escrito) Anota(errno);
  salida_.close();
  // Closing can fail even after a good flush; when the flush failed, its text is kept.
  if (!escrito || salida_.fail()) {
    if (escrito) Anota(errno);
    return false;
  }
  std::error_code error;
  std::filesystem::rename(temporal_, destino_, error);
  if (error) {
    // Where a rename does not replace an existing file, the old one goes first.
    std::error_code quitado;
    std::filesystem::remove(destino_, quitado);
    error.clear();
    std::filesystem::rename(temporal_, destino_, error);
  }
  if (error) {
    Anota(error.value());
    return false;
  }
  lTerminado_ = true;
  return true;
}

void ArchivoDeSalida::Descarta() {
  if (salida_.is_open()) salida_.close();
  std::error_code error;
  std::filesystem::remove(temporal_, error);
  lTerminado_ = true;
}
