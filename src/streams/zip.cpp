#include "zip.h"

namespace {

constexpr std::string_view kLocalSignature{"PK\x03\x04", 4};
constexpr std::string_view kCentralSignature{"PK\x01\x02", 4};
constexpr std::uint64_t kZip64Block = 0x0001;

// Length of the variable part after the fixed part `fixed`, from the 2-byte lengths at
// `lengths` (count of them), or nothing when the fixed part is not complete or not signed.
std::optional<std::int64_t> VariablePart(const TStreamBase& stream, std::string_view signature,
                                         std::int64_t fixed, std::size_t lengths, std::size_t count) {
  if (stream.Len() < fixed) return std::nullopt;
  const std::string_view head(stream.Data(), static_cast<std::size_t>(fixed));
  if (head.substr(0, 4) != signature) return std::nullopt;
  std::int64_t v = 0;
  for (std::size_t i = 0; i < count; ++i) v += static_cast<std::int64_t>(ZipNumber(head, lengths + 2 * i, 2));
  return v;
}

bool Complete(const TStreamBase& stream, std::string_view signature, std::int64_t fixed, std::size_t lengths,
              std::size_t count) {
  const auto v = VariablePart(stream, signature, fixed, lengths, count);
  return v && stream.Len() >= fixed + *v;
}

std::string Time(std::uint64_t t) {
  return ZeroPadded(static_cast<double>(t / 2048), 2) + ":" + ZeroPadded(static_cast<double>((t / 32) % 64), 2) +
         ":" + ZeroPadded(static_cast<double>((t % 32) * 2), 2);
}

Date DateOf(std::uint64_t d) {
  return DateFromDigits(ZeroPadded(static_cast<double>(d / 512 + 1980), 4) +
                        ZeroPadded(static_cast<double>((d / 32) % 16), 2) + ZeroPadded(static_cast<double>(d % 32), 2));
}

// The fields that local and central headers share, from the fixed part; `at` is the offset of
// the version needed to extract, after which both headers hold the same run of fields.
void DecodeCommon(std::string_view fixed, std::size_t at, ZipHeader& h) {
  h.VERSIONHI = static_cast<unsigned char>(fixed[at]);
  h.VERSIONLO = static_cast<unsigned char>(fixed[at + 1]);
  const std::uint64_t flags = ZipNumber(fixed, at + 2, 2);
  h.ENCRYPTED = (flags & 1) != 0;
  h.DESCRIPTOR = (flags & 8) != 0;
  h.PATCHED = (flags & 32) != 0;
  h.METHOD = static_cast<int>(ZipNumber(fixed, at + 4, 2));
  h.TIME = Time(ZipNumber(fixed, at + 6, 2));
  h.DATE = DateOf(ZipNumber(fixed, at + 8, 2));
  h.CRC32 = static_cast<std::int64_t>(ZipNumber(fixed, at + 10, 4));
  h.COMPRESSEDSIZE = static_cast<std::int64_t>(ZipNumber(fixed, at + 14, 4));
  h.SIZE = static_cast<std::int64_t>(ZipNumber(fixed, at + 18, 4));
}

std::string ReadName(TStreamBase& stream, std::int64_t n) {
  std::string name = stream.Read(n);
  if (!name.empty() && (name[0] == '/' || name[0] == '\\')) name.erase(0, 1);
  return name;
}

}  // namespace

std::uint64_t ZipNumber(std::string_view bytes, std::size_t offset, std::size_t width) {
  std::uint64_t n = 0;
  for (std::size_t i = width; i-- > 0;) n = n * 256 + static_cast<unsigned char>(bytes[offset + i]);
  return n;
}

bool ZIP_ISHEADER(const TStreamBase& stream) { return Complete(stream, kLocalSignature, kZipLocalFixed, 26, 2); }

bool ZIP_ISCENTRALHEADER(const TStreamBase& stream) {
  return Complete(stream, kCentralSignature, kZipCentralFixed, 28, 3);
}

std::optional<ZipHeader> ZIP_GETHEADER(TStreamBase& stream) {
  if (!ZIP_ISHEADER(stream)) return std::nullopt;
  const std::string fixed = stream.Read(kZipLocalFixed);
  ZipHeader h;
  DecodeCommon(fixed, 4, h);
  h.FILENAME = ReadName(stream, static_cast<std::int64_t>(ZipNumber(fixed, 26, 2)));
  h.EXTRA = stream.Read(static_cast<std::int64_t>(ZipNumber(fixed, 28, 2)));
  return h;
}

std::optional<ZipHeader> ZIP_GETCENTRALHEADER(TStreamBase& stream) {
  if (!ZIP_ISCENTRALHEADER(stream)) return std::nullopt;
  const std::string fixed = stream.Read(kZipCentralFixed);
  ZipHeader h;
  DecodeCommon(fixed, 6, h);
  h.FILENAME = ReadName(stream, static_cast<std::int64_t>(ZipNumber(fixed, 28, 2)));
  h.EXTRA = stream.Read(static_cast<std::int64_t>(ZipNumber(fixed, 30, 2)));
  h.COMMENT = stream.Read(static_cast<std::int64_t>(ZipNumber(fixed, 32, 2)));
  h.OFFSETHEADER = static_cast<std::int64_t>(ZipNumber(fixed, 42, 4));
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
      // The block holds, in this order, only the sizes whose header fields overflowed.
      std::size_t field = data;
      for (std::int64_t* size : {&header.SIZE, &header.COMPRESSEDSIZE}) {
        if (*size != kZip32Overflow) continue;
        if (field + 8 > data + length) break;
        *size = static_cast<std::int64_t>(ZipNumber(extra, field, 8) & 0x7FFFFFFFFFFFFFFF);
        field += 8;
      }
      return true;
    }
    at = data + length;
  }
  return false;
}
