// What the first bytes of a file say it is, when it is not a results file to read by lines nor a
// ZIP archive: the output of another archiver or compressor, or text saved as UTF-16. Such a file
// read as lines gives thousands of lines of the wrong length; it is refused instead, with a message
// that names its format and what to do. A UTF-8 byte order mark is told apart too: it is only
// skipped.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

enum class Formato {
  kTexto,  // a results file, or anything else without a signature of its own
  kGzip,
  kBzip2,
  kXz,
  kZstd,
  k7z,
  kTar,
  kUtf16,
};

// Bytes looked at from the start: a tar header's magic lies at offset 257.
inline constexpr std::int64_t kInicioFormato = 512;

// The format of a file that begins with `inicio` (up to `kInicioFormato` bytes, fewer when the
// file is shorter).
Formato FormatoDe(std::string_view inicio);

// Why a plain file of format `f` (not `kTexto`) is not analysed (Windows-1252).
std::string MotivoFormato(Formato f);

// The format's name as the user knows it ("gzip", "7z", "UTF-16").
std::string_view NombreFormato(Formato f);

// The UTF-8 byte order mark, which an editor may have put before the first line.
inline constexpr std::string_view kMarcaUtf8{"\xEF\xBB\xBF", 3};
