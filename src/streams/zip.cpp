#include "zip.h"

#include <algorithm>
#include <array>

namespace {

constexpr std::uint64_t kZip64Block = 0x0001;

// Where a header record keeps what the local and the central header share: `common` is the
// offset of the version needed to extract, after which both hold the same run of fields, and
// `lengths` the offset of the `count` 2-byte lengths of the variable fields that follow the fixed
// part (name, extra field and, in a central header, comment).
struct Layout {
  std::string_view signature;
  std::int64_t fixed;
  std::size_t common;
  std::size_t lengths;
  std::size_t count;
};

constexpr Layout kLocal{kZipLocalSignature, kZipLocalFixed, 4, 26, 2};
constexpr Layout kCentral{kZipCentralSignature, kZipCentralFixed, 6, 28, 3};

// A header as read: its fixed part and its variable fields.
struct Record {
  std::string fixed;
  std::array<std::string, 3> fields;
};

std::int64_t VariablePart(std::string_view fixed, const Layout& layout) {
  std::int64_t v = 0;
  for (std::size_t i = 0; i < layout.count; ++i)
    v += static_cast<std::int64_t>(ZipNumber(fixed, layout.lengths + 2 * i, 2));
  return v;
}

bool FixedPartBuffered(const TStreamBase& stream, const Layout& layout) {
  return stream.Len() >= layout.fixed && ZipBeginsWith(stream, layout.signature);
}

bool Complete(const TStreamBase& stream, const Layout& layout) {
  if (!FixedPartBuffered(stream, layout)) return false;
  const std::string_view fixed(stream.Data(), static_cast<std::size_t>(layout.fixed));
  return stream.Len() >= layout.fixed + VariablePart(fixed, layout);
}

// Appends the next `n` bytes of the stream to `out`, filling as they are taken; false when the
// source ends or gives nothing before they are all there.
bool Take(TStreamBase& stream, std::int64_t n, std::string& out) {
  out.reserve(static_cast<std::size_t>(n));
  while (n > 0) {
    if (stream.Len() == 0) {
      if (!stream.IsConnected()) return false;
      stream.Fill();
      if (stream.Len() == 0) return false;
    }
    const std::int64_t k = std::min(n, stream.Len());
    out.append(stream.Data(), static_cast<std::size_t>(k));
    stream.Remove(k);
    n -= k;
  }
  return true;
}

std::optional<Record> ReadRecord(TStreamBase& stream, const Layout& layout) {
  FillAtLeast(stream, layout.fixed);
  if (!FixedPartBuffered(stream, layout)) return std::nullopt;
  // A header known to be cut is left as it is.
  if (!Complete(stream, layout) && !stream.IsConnected()) return std::nullopt;
  Record r;
  if (!Take(stream, layout.fixed, r.fixed)) return std::nullopt;
  for (std::size_t i = 0; i < layout.count; ++i) {
    const auto n = static_cast<std::int64_t>(ZipNumber(r.fixed, layout.lengths + 2 * i, 2));
    if (!Take(stream, n, r.fields[i])) return std::nullopt;
  }
  return r;
}

std::string Time(std::uint64_t t) {
  return ZeroPadded(static_cast<double>(t / 2048), 2) + ":" +
         ZeroPadded(static_cast<double>((t / 32) % 64), 2) + ":" +
         ZeroPadded(static_cast<double>((t % 32) * 2), 2);
}

Date DateOf(std::uint64_t d) {
  return DateFromDigits(ZeroPadded(static_cast<double>(d / 512 + 1980), 4) +
                        ZeroPadded(static_cast<double>((d / 32) % 16), 2) +
                        ZeroPadded(static_cast<double>(d % 32), 2));
}

// The fields that local and central headers share.
ZipHeader Decode(Record& r, const Layout& layout) {
  const std::string_view fixed = r.fixed;
  const std::size_t at = layout.common;
  ZipHeader h;
  h.VERSIONHI = static_cast<unsigned char>(fixed[at]);
  h.VERSIONLO = static_cast<unsigned char>(fixed[at + 1]);
  const std::uint64_t flags = ZipNumber(fixed, at + 2, 2);
  h.ENCRYPTED = (flags & 1) != 0;
  h.DESCRIPTOR = (flags & 8) != 0;
  h.PATCHED = (flags & 32) != 0;
  h.UTF8 = (flags & 0x800) != 0;
  h.METHOD = static_cast<int>(ZipNumber(fixed, at + 4, 2));
  h.TIME = Time(ZipNumber(fixed, at + 6, 2));
  h.DATE = DateOf(ZipNumber(fixed, at + 8, 2));
  h.CRC32 = static_cast<std::int64_t>(ZipNumber(fixed, at + 10, 4));
  h.COMPRESSEDSIZE = static_cast<std::int64_t>(ZipNumber(fixed, at + 14, 4));
  h.SIZE = static_cast<std::int64_t>(ZipNumber(fixed, at + 18, 4));
  h.FILENAME = std::move(r.fields[0]);
  if (!h.FILENAME.empty() && (h.FILENAME[0] == '/' || h.FILENAME[0] == '\\'))
    h.FILENAME.erase(0, 1);
  h.EXTRA = std::move(r.fields[1]);
  return h;
}

}  // namespace

std::uint64_t ZipNumber(std::string_view bytes, std::size_t offset, std::size_t width) {
  std::uint64_t n = 0;
  for (std::size_t i = width; i-- > 0;) n = n * 256 + static_cast<unsigned char>(bytes[offset + i]);
  return n;
}

bool ZipBeginsWith(const TStreamBase& stream, std::string_view signature) {
  return stream.Len() >= static_cast<std::int64_t>(signature.size()) &&
         std::string_view(stream.Data(), signature.size()) == signature;
}

bool ZIP_ISHEADER(const TStreamBase& stream) {
  return Complete(stream, kLocal);
}

bool ZIP_ISCENTRALHEADER(const TStreamBase& stream) {
  return Complete(stream, kCentral);
}

std::optional<ZipHeader> ZIP_GETHEADER(TStreamBase& stream) {
  auto r = ReadRecord(stream, kLocal);
  if (!r) return std::nullopt;
  return Decode(*r, kLocal);
}

std::optional<ZipHeader> ZIP_GETCENTRALHEADER(TStreamBase& stream) {
  auto r = ReadRecord(stream, kCentral);
  if (!r) return std::nullopt;
  ZipHeader h = Decode(*r, kCentral);
  h.COMMENT = std::move(r->fields[2]);
  h.OFFSETHEADER = static_cast<std::int64_t>(ZipNumber(r->fixed, 42, 4));
  h.VERSIONMADEBY = static_cast<int>(ZipNumber(r->fixed, 4, 2));
  h.EXTERNALATTRIBUTES = static_cast<std::int64_t>(ZipNumber(r->fixed, 38, 4));
  return h;
}

bool ZipApplyZip64(ZipHeader& header) {
  const std::string_view extra = header.EXTRA;
  for (std::size_t at = 0; at + 4 <= extra.size();) {
    const std::uint64_t id = ZipNumber(extra, at, 2);
    const std::size_t length = static_cast<std::size_t>(ZipNumber(extra, at + 2, 2));
    const std::size_t data = at + 4;
    if (data + length > extra.size()) return false;
    if (id == kZip64Block) {
      // The block holds, in this order, only the values whose header fields overflowed.
      std::size_t field = data;
      for (std::int64_t* value : {&header.SIZE, &header.COMPRESSEDSIZE, &header.OFFSETHEADER}) {
        if (*value != kZip32Overflow) continue;
        if (field + 8 > data + length) break;
        *value = static_cast<std::int64_t>(ZipNumber(extra, field, 8) & 0x7FFFFFFFFFFFFFFF);
        field += 8;
      }
      return true;
    }
    at = data + length;
  }
  return false;
}

std::string_view ZipMethodName(int method) {
  switch (method) {
    case 0:
      return "stored";
    case 1:
      return "shrink";
    case 6:
      return "implode";
    case 8:
      return "deflate";
    case 9:
      return "deflate64";
    case 12:
      return "bzip2";
    case 14:
      return "LZMA";
    case 93:
      return "zstd";
    case 95:
      return "xz";
    case 98:
      return "PPMd";
    case 99:
      return "AES";
    default:
      return {};
  }
}
