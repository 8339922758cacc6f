// Hand-built ZIP bytes for tests that need what no archiver writes: cut, corrupt or odd archives.
#pragma once

#include <zlib.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

namespace zip_prueba {

inline std::string Le(std::uint64_t v, int width) {
  std::string out;
  for (int i = 0; i < width; ++i, v >>= 8) out += static_cast<char>(v & 0xFF);
  return out;
}

inline std::uint32_t Crc(std::string_view data) {
  return static_cast<std::uint32_t>(
      crc32(0, reinterpret_cast<const Bytef*>(data.data()), static_cast<uInt>(data.size())));
}

// Raw deflate data (no zlib or gzip wrapper).
inline std::string Deflate(std::string_view data, int level = 6) {
  z_stream z{};
  deflateInit2(&z, level, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY);
  std::string out(deflateBound(&z, static_cast<uLong>(data.size())), '\0');
  z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
  z.avail_in = static_cast<uInt>(data.size());
  z.next_out = reinterpret_cast<Bytef*>(out.data());
  z.avail_out = static_cast<uInt>(out.size());
  deflate(&z, Z_FINISH);
  out.resize(z.total_out);
  deflateEnd(&z);
  return out;
}

// Raw deflate data of `first` and then `second`, flushed to a byte boundary in between: the
// first `flush` bytes inflate to `first` exactly, whatever comes after them.
struct DeflatedInTwo {
  std::string data;
  std::size_t flush = 0;
};
inline DeflatedInTwo DeflateInTwo(std::string_view first, std::string_view second) {
  z_stream z{};
  deflateInit2(&z, 6, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY);
  DeflatedInTwo out;
  out.data.assign(deflateBound(&z, static_cast<uLong>(first.size() + second.size())) + 64, '\0');
  z.next_out = reinterpret_cast<Bytef*>(out.data.data());
  z.avail_out = static_cast<uInt>(out.data.size());
  for (const auto& [part, flush] : {std::pair{first, Z_SYNC_FLUSH}, std::pair{second, Z_FINISH}}) {
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(part.data()));
    z.avail_in = static_cast<uInt>(part.size());
    deflate(&z, flush);
    if (flush == Z_SYNC_FLUSH) out.flush = z.total_out;
  }
  out.data.resize(z.total_out);
  deflateEnd(&z);
  return out;
}

struct Local {
  std::string name{};
  int method = 8;
  int flags = 0;
  std::uint32_t crc = 0;
  std::uint64_t compressed = 0;
  std::uint64_t size = 0;
  std::string extra{};
  int time = 0;
  int date = 0;
  int version = 20;
};

inline std::string LocalHeader(const Local& h) {
  return std::string("PK\x03\x04", 4) + Le(static_cast<std::uint64_t>(h.version), 2) +
         Le(static_cast<std::uint64_t>(h.flags), 2) + Le(static_cast<std::uint64_t>(h.method), 2) +
         Le(static_cast<std::uint64_t>(h.time), 2) + Le(static_cast<std::uint64_t>(h.date), 2) +
         Le(h.crc, 4) + Le(h.compressed, 4) + Le(h.size, 4) + Le(h.name.size(), 2) +
         Le(h.extra.size(), 2) + h.name + h.extra;
}

inline std::string DataDescriptor(std::uint32_t crc, std::uint64_t compressed, std::uint64_t size) {
  return std::string("PK\x07\x08", 4) + Le(crc, 4) + Le(compressed, 4) + Le(size, 4);
}

// A member as a tool with sizes in its local header writes it; `flags` 0x800 marks its name UTF-8.
inline std::string Member(const std::string& name, std::string_view text, int method = 8,
                          int flags = 0) {
  const std::string data = method == 0 ? std::string(text) : Deflate(text);
  const Local h{.name = name,
                .method = method,
                .flags = flags,
                .crc = Crc(text),
                .compressed = data.size(),
                .size = text.size()};
  return LocalHeader(h) + data;
}

// A member written by a tool that cannot seek back: sizes and CRC in a data descriptor after the
// data.
inline std::string StreamedMember(const std::string& name, std::string_view text, int method = 8) {
  const std::string data = method == 0 ? std::string(text) : Deflate(text);
  const Local h{.name = name, .method = method, .flags = 8};
  return LocalHeader(h) + data + DataDescriptor(Crc(text), data.size(), text.size());
}

inline std::string Directory(const std::string& name) {
  return LocalHeader(Local{.name = name, .method = 0});
}

inline std::string CentralDirectoryStart() {
  return std::string("PK\x01\x02", 4) + std::string(42, '\0');
}

// The central header of a member whose local header `h` stands at `offset` (sizes, CRC and flags
// as `h` has them).
inline std::string CentralHeader(const Local& h, std::uint64_t offset,
                                 const std::string& extra = "") {
  return std::string("PK\x01\x02", 4) + Le(0x031E, 2) +
         Le(static_cast<std::uint64_t>(h.version), 2) + Le(static_cast<std::uint64_t>(h.flags), 2) +
         Le(static_cast<std::uint64_t>(h.method), 2) + Le(0, 4) + Le(h.crc, 4) +
         Le(h.compressed, 4) + Le(h.size, 4) + Le(h.name.size(), 2) + Le(extra.size(), 2) +
         Le(0, 2) + Le(0, 2) + Le(0, 2) + Le(0, 4) + Le(offset, 4) + h.name + extra;
}

// The end record: `entries` central headers of `size` bytes that begin at `offset`.
inline std::string EndRecord(std::uint64_t entries, std::uint64_t size, std::uint64_t offset,
                             const std::string& comment = "") {
  return std::string("PK\x05\x06", 4) + Le(0, 2) + Le(0, 2) + Le(entries, 2) + Le(entries, 2) +
         Le(size, 4) + Le(offset, 4) + Le(comment.size(), 2) + comment;
}

// A Zip64 end record at `at` with the directory's figures, its locator, and an end record whose
// fields all overflowed.
inline std::string Zip64End(std::uint64_t at, std::uint64_t entries, std::uint64_t size,
                            std::uint64_t offset) {
  return std::string("PK\x06\x06", 4) + Le(44, 8) + Le(45, 2) + Le(45, 2) + Le(0, 4) + Le(0, 4) +
         Le(entries, 8) + Le(entries, 8) + Le(size, 8) + Le(offset, 8) +
         std::string("PK\x06\x07", 4) + Le(0, 4) + Le(at, 8) + Le(1, 4) +
         EndRecord(0xFFFF, 0xFFFFFFFF, 0xFFFFFFFF);
}

// A stored member whose sizes stand only in a descriptor without its signature (which no search
// finds) and in the central directory.
inline std::string StoredSizesInTheDirectoryOnly(const std::string& text) {
  const Local streamed{.name = "r.txt", .method = 0, .flags = 8};
  const Local full{.name = "r.txt",
                   .method = 0,
                   .flags = 8,
                   .crc = Crc(text),
                   .compressed = text.size(),
                   .size = text.size()};
  const std::string member =
      LocalHeader(streamed) + text + Le(Crc(text), 4) + Le(text.size(), 4) + Le(text.size(), 4);
  const std::string central = CentralHeader(full, 0);
  return member + central + EndRecord(1, central.size(), member.size());
}

// A deflated member written by a tool that cannot seek back (its sizes and CRC in a descriptor
// after the data), then a central directory that has them too, and the end record.
inline std::string StreamedWithDirectory(const std::string& text) {
  const std::string data = Deflate(text);
  const Local full{.name = "r.txt",
                   .flags = 8,
                   .crc = Crc(text),
                   .compressed = data.size(),
                   .size = text.size()};
  const std::string member = StreamedMember("r.txt", text);
  const std::string central = CentralHeader(full, 0);
  return member + central + EndRecord(1, central.size(), member.size());
}

// A deflated member whose descriptor has 8-byte sizes although its local header has no Zip64
// block, as jar writes members beyond 4 GB.
inline std::string EightByteDescriptor(const std::string& text) {
  const std::string data = Deflate(text);
  return LocalHeader(Local{.name = "r.txt", .flags = 8}) + data + std::string("PK\x07\x08", 4) +
         Le(Crc(text), 4) + Le(data.size(), 8) + Le(text.size(), 8) + CentralDirectoryStart();
}

}  // namespace zip_prueba
