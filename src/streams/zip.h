// ZIP header records: the local file header that stands before each member's data and the file
// header of the central directory, read from the front of a stream.
//
// The test functions look only at the bytes already buffered and consume nothing; the reading
// functions consume one whole header (fixed part, name, extra field and, for a central header,
// comment) and leave the stream at the first byte after it. Short or foreign data makes the test
// false and the reading function return nothing without consuming anything. Values inside a
// complete header are taken as they are: every integer of the format is unsigned little-endian
// and no field is checked for plausibility.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "texto.h"
#include "stream_base.h"

struct ZipHeader {
  std::string FILENAME;       // as stored, without one leading "/" or "\"; "dir/" is a directory
  std::string EXTRA;          // raw extra field
  int METHOD = 0;             // 0 stored, 8 deflated
  std::string TIME;           // "HH:MM:SS"
  Date DATE = kEmptyDate;     // empty for an impossible date
  std::int64_t SIZE = 0;      // uncompressed size
  std::int64_t COMPRESSEDSIZE = 0;
  bool ENCRYPTED = false;     // flag bit 0
  bool DESCRIPTOR = false;    // flag bit 3: sizes and CRC follow the data in a data descriptor
  bool PATCHED = false;       // flag bit 5
  int VERSIONHI = 0;          // first byte of the version needed to extract
  int VERSIONLO = 0;          // second byte
  std::int64_t CRC32 = 0;
  std::string COMMENT;        // central header only
  std::int64_t OFFSETHEADER = 0;  // central header only: offset of the member's local header
};

inline constexpr std::int64_t kZipLocalFixed = 30;
inline constexpr std::int64_t kZipCentralFixed = 46;
inline constexpr std::int64_t kZip32Overflow = 0xFFFFFFFF;  // a size kept in the Zip64 extra field

bool ZIP_ISHEADER(const TStreamBase& stream);
std::optional<ZipHeader> ZIP_GETHEADER(TStreamBase& stream);
bool ZIP_ISCENTRALHEADER(const TStreamBase& stream);
std::optional<ZipHeader> ZIP_GETCENTRALHEADER(TStreamBase& stream);

// An unsigned little-endian integer of `width` bytes (at most 8) at `offset` of `bytes`; the
// caller makes sure they are there.
std::uint64_t ZipNumber(std::string_view bytes, std::size_t offset, std::size_t width);

// Takes the sizes that a Zip64 extended information block of the extra field holds in place of
// `SIZE` and `COMPRESSEDSIZE` when they read 0xFFFFFFFF. Returns whether the extra field has
// such a block at all (which also means that a data descriptor carries 8-byte sizes). A block
// that overruns the extra field is ignored.
bool ZipApplyZip64(ZipHeader& header);
