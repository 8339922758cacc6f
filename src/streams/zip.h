// ZIP header records: the local file header that stands before each member's data and the file
// header of the central directory, read from the front of a stream.
//
// The test functions look only at the bytes already buffered and consume nothing. The reading
// functions consume one whole header (fixed part, name, extra field and, for a central header,
// comment) and leave the stream at the first byte after it. Names, extra fields and comments may
// have any legal length (up to 65,535 bytes each), whatever the stream's buffer: what does not fit
// is read in pieces as the source brings it. A stream that does not begin with the record's fixed
// part gives nothing and loses nothing; a header that the source ends inside (or that an
// interrupted read leaves short, the source still connected) gives nothing too, after consuming
// what there was. Values inside a complete header are taken as they are: every integer of the
// format is unsigned little-endian and no field is checked for plausibility.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "stream_base.h"
#include "texto.h"

struct ZipHeader {
  std::string FILENAME;    // as stored, without one leading "/" or "\"; "dir/" is a directory
  std::string EXTRA;       // raw extra field
  int METHOD = 0;          // 0 stored, 8 deflated
  std::string TIME;        // "HH:MM:SS"
  Date DATE = kEmptyDate;  // empty for an impossible date
  std::int64_t SIZE = 0;   // uncompressed size
  std::int64_t COMPRESSEDSIZE = 0;
  bool ENCRYPTED = false;   // flag bit 0
  bool DESCRIPTOR = false;  // flag bit 3: sizes and CRC follow the data in a data descriptor
  bool PATCHED = false;     // flag bit 5
  bool UTF8 = false;        // flag bit 11: the name and the comment are UTF-8
  int VERSIONHI = 0;        // first byte of the version needed to extract
  int VERSIONLO = 0;        // second byte
  std::int64_t CRC32 = 0;
  std::string COMMENT;                  // central header only
  std::int64_t OFFSETHEADER = 0;        // central header only: offset of the member's local header
  int VERSIONMADEBY = 0;                // central header only: its high byte is the writer's system
  std::int64_t EXTERNALATTRIBUTES = 0;  // central header only: the system's file attributes
};

inline constexpr std::int64_t kZipLocalFixed = 30;
inline constexpr std::int64_t kZipCentralFixed = 46;
inline constexpr std::int64_t kZip32Overflow = 0xFFFFFFFF;  // a value kept in the Zip64 extra field

// The four bytes that open each record of an archive.
inline constexpr std::string_view kZipLocalSignature{"PK\x03\x04", 4};
inline constexpr std::string_view kZipCentralSignature{"PK\x01\x02", 4};
inline constexpr std::string_view kZipEndSignature{"PK\x05\x06", 4};
inline constexpr std::string_view kZipDescriptorSignature{"PK\x07\x08", 4};

bool ZIP_ISHEADER(const TStreamBase& stream);
std::optional<ZipHeader> ZIP_GETHEADER(TStreamBase& stream);
bool ZIP_ISCENTRALHEADER(const TStreamBase& stream);
std::optional<ZipHeader> ZIP_GETCENTRALHEADER(TStreamBase& stream);

// The common name of a compression method ("bzip2" for 12), or "" for a number without one.
std::string_view ZipMethodName(int method);

// The buffered bytes begin with `signature`.
bool ZipBeginsWith(const TStreamBase& stream, std::string_view signature);

// An unsigned little-endian integer of `width` bytes (at most 8) at `offset` of `bytes`; the
// caller makes sure they are there.
std::uint64_t ZipNumber(std::string_view bytes, std::size_t offset, std::size_t width);

// Takes the values that a Zip64 extended information block of the extra field holds in place of
// `SIZE`, `COMPRESSEDSIZE` and (in a central header) `OFFSETHEADER` when they read 0xFFFFFFFF.
// Returns whether the extra field has such a block at all (which also means that a data
// descriptor carries 8-byte sizes). A block that overruns the extra field is ignored.
bool ZipApplyZip64(ZipHeader& header);
