// The step between opening a results file and reading its lines: a plain file is read as it is;
// a ZIP archive has its first file member read through an inflating stream.
//
// A file is an archive when it begins with a local header (or with the marker of a split archive
// followed by one), or with the end record of an archive that holds nothing. A member that is
// itself an archive, another compressor's output or UTF-16 text is refused, not read as lines.
// Whatever keeps an archive from being read whole is said once, as it is found: damage in its
// headers or its data, a member that cannot be read, an archive without a file. The file may be a
// pipe; what only a file that can be read again allows (its central directory, a search for a data
// descriptor) is then done without, and a member whose end cannot be told without it is refused
// with the reason.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "motivo_incompleto.h"
#include "stream_base.h"
#include "stream_file.h"
#include "stream_unzip.h"

struct ResultadosAbiertos {
  TStreamBase* lectura = nullptr;  // the stream to read lines from
  std::unique_ptr<TStreamBase>
      comprimido;                   // the stream made for reading: the member's, or an empty one
  TStreamUnZip* miembro = nullptr;  // the member's stream, when one is read
  std::int64_t nTotal = 0;          // byte total for the progress display
  std::string cMiembro;             // the member's name (UTF-8), or ""
  bool lComprimido = false;
  bool lLeer = true;  // false when nothing of the archive can be read
  // Something the user should know that keeps nothing from being read (Windows-1252), or "": a
  // UTF-8 byte order mark passed over before the first line.
  std::string cAviso;

  // The byte total once reading has stopped after `nLeidos` bytes, `lAgotado` when the file was
  // read to its end: the true size when the data were read to their end, whatever any header
  // said; else the total known at opening, raised to the bytes read. A plain file that ended
  // short of its size at opening was cut while it was read: its total stays that size.
  std::int64_t TotalFinal(std::int64_t nLeidos, bool lAgotado) const;
  // A plain file of known size (not a pipe) read to its end after `nLeidos` bytes, fewer than it
  // had when it was opened: another program cut it while it was read.
  bool Acortado(std::int64_t nLeidos, bool lAgotado) const;
};

// Why a file is refused before anything of it is read as lines: its first bytes (which this fills
// `archivo` with) name another archiver, a compressor or UTF-16 text. "" for anything else, ZIP
// archives included. Windows-1252.
std::string RechazoDeFormato(TStreamBase& archivo);

// `archivo` is open, not yet filled; `nTotal` is the file's size. What is read of the archive out
// of turn (its central directory, a search for a data descriptor) is read through `archivo`'s own
// handle: the file is never opened again by its name, which might lead to another file by then.
// `falla` is told what keeps the file from being read whole. Once `cancelar` reads true, the
// step gives up without a word at whatever stage it is: headers, folders, searches. A deflated
// member is inflated on a second thread unless `lSegundoHilo` is false (see `TStreamUnZip`).
ResultadosAbiertos AbreResultados(TStreamFile& archivo, std::int64_t nTotal,
                                  const std::function<void(const FallaLectura&)>& falla,
                                  const std::atomic<bool>* cancelar = nullptr,
                                  bool lSegundoHilo = true);
