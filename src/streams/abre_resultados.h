// The step between opening a results file and reading its lines: a plain file is read as it is;
// a ZIP archive has its first file member read through an inflating stream.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "stream_base.h"
#include "stream_file.h"

struct ResultadosAbiertos {
  TStreamBase* lectura = nullptr;            // the stream to read lines from
  std::unique_ptr<TStreamBase> comprimido;   // the stream made for reading: the member's, or an empty one
  std::int64_t nTotal = 0;                   // byte total for the progress display
  std::string cMiembro;                      // the member's name (Windows-1252 bytes), or ""
  bool lComprimido = false;
  bool lLeer = true;                         // false when nothing of the archive can be read
};

// `archivo` is open, not yet filled; `nTotal` is the file's size. `informa` shows an
// information message to the user.
ResultadosAbiertos AbreResultados(const std::string& cArchivo, TStreamFile& archivo, std::int64_t nTotal,
                                  const std::function<void(std::string_view)>& informa);
