// The central directory at the end of an archive file: the last word on each member's sizes and
// CRC-32, read when a member's local header leaves them to a data descriptor. Only a file can be
// read from its end; an archive that comes through a pipe has to do without.
#pragma once

#include <atomic>
#include <cstdint>
#include <optional>

#include "stream_file.h"
#include "zip.h"

// The central header of the member whose local header begins at byte `nInicio` of the archive
// that `archivo` has open, with its Zip64 values applied, read through the same handle by a stream
// of its own (`TStreamFileAt`), so that `archivo` goes on reading where it was. Nothing when the
// end record, the directory or such a member cannot be found (an archive cut short, one with
// other data before it, one that cannot be read again from any offset), or as soon as `cancelar`
// turns true.
std::optional<ZipHeader> BuscaEnDirectorio(TStreamFile& archivo, std::int64_t nInicio,
                                           const std::atomic<bool>* cancelar = nullptr);
