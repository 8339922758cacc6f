/*
 * Checks how local and central ZIP headers are recognised and decoded from a stream, using header
 * bytes built in memory. A typical case packs fields into bytes, opens a stream over them, asks
 * whether a header stands there, takes it, and compares both the decoded fields and what is left
 * in the stream. Headers that are cut short must yield nothing, and where the stream is inspected
 * afterwards it must be untouched. ZipApplyZip64 is a separate step, run on a header already
 * taken, that swaps overflowed 32-bit fields for their 64-bit values.
 */
#include "zip.h"

#include <gtest/gtest.h>

#include "streams/fuente_trozos.h"
#include "streams/zip_prueba.h"

namespace {

using zip_prueba::Le;
using zip_prueba::Local;
using zip_prueba::LocalHeader;

// Differs from the helper of the same name in zip_prueba: it takes an entry comment and fixes the
// remaining fields, so the tests can expect constants such as CRC 0xCAFEBABE and sizes 100 and
// 200. The 9 written as flags is 1 | 8, encrypted plus data descriptor.
std::string CentralHeader(const std::string& name, const std::string& extra,
                          const std::string& comment, std::uint32_t offset) {
  return std::string("PK\x01\x02", 4) + Le(0x031E, 2) + Le(0x0A14, 2) + Le(9, 2) + Le(8, 2) +
         Le(0, 2) + Le(0, 2) + Le(0xCAFEBABE, 4) + Le(100, 4) + Le(200, 4) + Le(name.size(), 2) +
         Le(extra.size(), 2) + Le(comment.size(), 2) + Le(0, 2) + Le(0, 2) + Le(0, 4) +
         Le(offset, 4) + name + extra + comment;
}

TEST(ZipHeader, TheTestDemandsTheWholeHeaderAndNothingMore) {
  const std::string header = LocalHeader(Local{.name = "a.txt", .extra = "xyz"});
  // Guards the cut positions used below: 30 fixed bytes, 5 of name and 3 of extra make 38, so the
  // "one byte short" case holds 37.
  ASSERT_EQ(header.size(), 30u + 5 + 3);
  struct Case {
    const char* name;
    std::string bytes;
    bool complete;
  } cases[] = {
      {"exactly the header", header, true},
      {"header followed by data", header + "DATA", true},
      {"one byte short", header.substr(0, header.size() - 1), false},
      {"fixed part only", header.substr(0, 30), false},
      {"fewer bytes than the fixed part", header.substr(0, 29), false},
      {"three bytes", "PK\x03", false},
      {"central signature", std::string("PK\x01\x02", 4) + header.substr(4), false},
      {"empty", "", false},
  };
  for (const auto& c : cases) {
    TStreamBase s(c.bytes);
    // The check runs on the same stream that ZIP_GETHEADER reads next, so it must leave the header
    // in place.
    EXPECT_EQ(ZIP_ISHEADER(s), c.complete) << c.name;
    const auto h = ZIP_GETHEADER(s);
    EXPECT_EQ(h.has_value(), c.complete) << c.name;
    // Nothing is consumed without a header; with one, exactly the header.
    const std::size_t consumed = c.complete ? header.size() : 0;
    EXPECT_EQ(Buffered(s), c.bytes.substr(consumed)) << c.name;
    EXPECT_EQ(s.nPosition, static_cast<std::int64_t>(consumed)) << c.name;
  }
}

TEST(ZipHeader, LocalFieldsAreDecodedLittleEndian) {
  // Time 21135 is 10 << 11 | 20 << 5 | 15, with seconds stored halved, hence 10:20:30. Date 22735
  // is 44 << 9 | 6 << 5 | 15, with years counted from 1980, hence 15 June 2024. The size has its
  // top bit set, so sign extension from 32 bits would show as a mismatch.
  const Local l{.name = "/dir/file.txt",
                .method = 8,
                .flags = 1 | 8 | 32 | 0x800,
                .crc = 0xFEDCBA98,
                .compressed = 0x01020304,
                .size = 0xA0B0C0D0,
                .extra = "EX",
                .time = 21135,
                .date = 22735,
                .version = 0x0314};
  TStreamBase s(LocalHeader(l) + "rest");
  const auto h = ZIP_GETHEADER(s);
  ASSERT_TRUE(h);
  EXPECT_EQ(h->FILENAME, "dir/file.txt");
  EXPECT_EQ(h->EXTRA, "EX");
  EXPECT_EQ(h->METHOD, 8);
  EXPECT_EQ(h->TIME, "10:20:30");
  EXPECT_EQ(h->DATE, DayNumber(2024, 6, 15));
  EXPECT_EQ(h->CRC32, 0xFEDCBA98);
  EXPECT_EQ(h->COMPRESSEDSIZE, 0x01020304);
  EXPECT_EQ(h->SIZE, 0xA0B0C0D0);
  EXPECT_TRUE(h->ENCRYPTED);
  EXPECT_TRUE(h->DESCRIPTOR);
  EXPECT_TRUE(h->PATCHED);
  EXPECT_TRUE(h->UTF8);
  // 0x0314 is stored as the bytes 14 03, and VERSIONHI is the first of them, the low byte of the
  // number.
  EXPECT_EQ(h->VERSIONHI, 0x14);
  EXPECT_EQ(h->VERSIONLO, 0x03);
  EXPECT_EQ(Buffered(s), "rest");  // the stream stands at the member's data

  // Sets bits next to the four decoded ones and none of the four, so a mask off by one position
  // would turn a flag on.
  TStreamBase plain(
      LocalHeader(Local{.name = "x", .method = 0, .flags = 2 | 4 | 16 | 0x400 | 0x1000}));
  const auto p = ZIP_GETHEADER(plain);
  ASSERT_TRUE(p);
  EXPECT_FALSE(p->ENCRYPTED || p->DESCRIPTOR || p->PATCHED || p->UTF8);
}

// Names and extra fields of any legal length, over a source whose pieces and buffer are far
// smaller: the header is read in pieces as the source brings them.
TEST(ZipHeader, FieldsLongerThanTheBufferAreReadInPieces) {
  struct Case {
    const char* name;
    std::size_t nameLength, extraLength;
    std::int64_t nMax;
    std::vector<std::int64_t> chunks;
  } cases[] = {
      {"both at their longest", 65535, 65535, 10000, {}},
      {"just over the buffer", 9000, 1001, 10000, {}},
      {"tiny pieces", 3000, 2000, 64, {1, 7, 30, 2, 5}},
      {"length field 65535 with a short name", 3, 65535, 10000, {4000}},
  };
  for (const auto& c : cases) {
    // The differing last letter exposes a name that loses its end or is joined wrongly from its
    // pieces.
    const std::string name = std::string(c.nameLength - 1, 'n') + "x";
    const std::string extra(c.extraLength, 'e');
    ChunkStream s(LocalHeader(Local{.name = name, .extra = extra}) + "DATA", c.chunks);
    s.nMax = c.nMax;
    s.New();
    const auto h = ZIP_GETHEADER(s);
    ASSERT_TRUE(h) << c.name;
    EXPECT_EQ(h->FILENAME, name) << c.name;
    EXPECT_EQ(h->EXTRA, extra) << c.name;
    // In the longest case this is 30 + 65535 + 65535 = 131100, far past what 16 bits can count.
    EXPECT_EQ(s.nPosition, static_cast<std::int64_t>(30 + name.size() + extra.size())) << c.name;
    // With tiny pieces the buffer may hold fewer than four bytes once the header is taken, so more
    // must be requested before comparing.
    FillAtLeast(s, 4);
    EXPECT_EQ(Buffered(s).substr(0, 4), "DATA") << c.name;
  }

  // The source ends inside the extra field: no header.
  const std::string header = LocalHeader(Local{.name = "r.txt", .extra = std::string(20000, 'e')});
  ChunkStream cut(header.substr(0, header.size() - 1), {});
  cut.New();
  EXPECT_FALSE(ZIP_GETHEADER(cut));
}

// A leading backslash counts as a slash too, but later separators stay as stored. A name of just
// "/" becomes empty and still gives a header.
TEST(ZipHeader, NamesLoseOneLeadingSlash) {
  struct Case {
    std::string stored, name;
  } cases[] = {
      {"/dir/file.txt", "dir/file.txt"},
      {"//x", "/x"},
      {"\\x\\y", "x\\y"},
      {"dir/", "dir/"},
      {"/", ""},
      {"plain.txt", "plain.txt"},
  };
  for (const auto& c : cases) {
    TStreamBase s(LocalHeader(Local{.name = c.stored}));
    const auto h = ZIP_GETHEADER(s);
    ASSERT_TRUE(h) << c.stored;
    EXPECT_EQ(h->FILENAME, c.name) << c.stored;
  }
}

// Dates are validated and times are not: an impossible day or month gives kEmptyDate, while all
// bits set in the time print as 31:63:62.
TEST(ZipHeader, TimesAndDates) {
  struct Case {
    int time, date;
    std::string text;
    Date expected;
  } cases[] = {
      {0, 0, "00:00:00", kEmptyDate},  // 1980, month 0, day 0
      {(23 << 11) | (59 << 5) | 29, (20 << 9) | (2 << 5) | 29, "23:59:58", DayNumber(2000, 2, 29)},
      {0, (21 << 9) | (2 << 5) | 29, "00:00:00", kEmptyDate},  // 29 February 2001
      {0, (44 << 9) | (13 << 5) | 1, "00:00:00", kEmptyDate},  // month 13
      {0, (44 << 9) | (2 << 5) | 30, "00:00:00", kEmptyDate},  // 30 February
      {(31 << 11) | (63 << 5) | 31, (127 << 9) | (12 << 5) | 31, "31:63:62",
       DayNumber(2107, 12, 31)},
  };
  for (const auto& c : cases) {
    TStreamBase s(LocalHeader(Local{.name = "f", .time = c.time, .date = c.date}));
    const auto h = ZIP_GETHEADER(s);
    ASSERT_TRUE(h);
    EXPECT_EQ(h->TIME, c.text) << c.time;
    EXPECT_EQ(h->DATE, c.expected) << c.date;
  }
}

TEST(ZipHeader, CentralHeaderNeedsItsCommentBuffered) {
  const std::string header = CentralHeader("/d/r.txt", "XY", "comment", 0x11223344);
  // The whole header is 46 + 8 + 2 + 7 = 63 bytes, so the cuts leave the comment one byte short,
  // the fixed part alone, and the fixed part one byte short.
  for (std::size_t cut : {header.size() - 1, std::size_t{46}, std::size_t{45}}) {
    TStreamBase s(header.substr(0, cut));
    EXPECT_FALSE(ZIP_ISCENTRALHEADER(s)) << cut;
    EXPECT_FALSE(ZIP_GETCENTRALHEADER(s)) << cut;
    EXPECT_EQ(s.Len(), static_cast<std::int64_t>(cut));
  }
  TStreamBase s(header + "PK");
  EXPECT_FALSE(ZIP_ISHEADER(s));
  const auto h = ZIP_GETCENTRALHEADER(s);
  ASSERT_TRUE(h);
  EXPECT_EQ(h->FILENAME, "d/r.txt");
  EXPECT_EQ(h->EXTRA, "XY");
  EXPECT_EQ(h->COMMENT, "comment");
  EXPECT_EQ(h->OFFSETHEADER, 0x11223344);
  EXPECT_EQ(h->VERSIONHI, 0x14);
  EXPECT_EQ(h->VERSIONLO, 0x0A);
  EXPECT_TRUE(h->ENCRYPTED);
  EXPECT_TRUE(h->DESCRIPTOR);
  EXPECT_EQ(h->METHOD, 8);
  EXPECT_EQ(h->CRC32, 0xCAFEBABE);
  EXPECT_EQ(h->COMPRESSEDSIZE, 100);
  EXPECT_EQ(h->SIZE, 200);
  EXPECT_EQ(Buffered(s), "PK");

  TStreamBase local(LocalHeader(Local{.name = "a"}));
  EXPECT_FALSE(ZIP_ISCENTRALHEADER(local));

  // A central header of a member beyond 4 GB keeps the local header's offset in its Zip64 block.
  std::string far = CentralHeader("f", Le(1, 2) + Le(8, 2) + Le(0x123456789ULL, 8), "", 0xFFFFFFFF);
  TStreamBase z(far);
  auto z64 = ZIP_GETCENTRALHEADER(z);
  ASSERT_TRUE(z64);
  // The block holds a single 8-byte value. Sizes 100 and 200 did not overflow and take nothing
  // from it, so that value must go to the offset.
  EXPECT_TRUE(ZipApplyZip64(*z64));
  EXPECT_EQ(z64->OFFSETHEADER, 0x123456789LL);
  EXPECT_EQ(z64->SIZE, 200);
}

// Values are taken from the block in order, size before compressed size, and only for fields
// holding 0xFFFFFFFF. A block that ends early fills what it can, while one whose stated length
// runs past the extra field changes nothing.
TEST(ZipHeader, Zip64SizesReplaceOverflowedFields) {
  const std::uint64_t big = 0x123456789ULL;
  // An unrelated block of 4 + 5 = 9 bytes, which the search has to step over by its length to
  // reach the one with id 1.
  const std::string otherBlock = Le(0x5455, 2) + Le(5, 2) + "12345";
  struct Case {
    const char* name;
    std::uint64_t size, compressed;
    std::string extra;
    bool found;
    std::int64_t expectedSize, expectedCompressed;
  } cases[] = {
      {"both sizes", 0xFFFFFFFF, 0xFFFFFFFF, Le(1, 2) + Le(16, 2) + Le(big, 8) + Le(77, 8), true,
       static_cast<std::int64_t>(big), 77},
      {"after another block", 0xFFFFFFFF, 0xFFFFFFFF,
       otherBlock + Le(1, 2) + Le(16, 2) + Le(5, 8) + Le(6, 8), true, 5, 6},
      {"only the compressed size overflowed", 10, 0xFFFFFFFF, Le(1, 2) + Le(8, 2) + Le(big, 8),
       true, 10, static_cast<std::int64_t>(big)},
      {"sizes that did not overflow stay", 10, 20, Le(1, 2) + Le(16, 2) + Le(1, 8) + Le(2, 8), true,
       10, 20},
      {"block shorter than its fields", 0xFFFFFFFF, 0xFFFFFFFF, Le(1, 2) + Le(8, 2) + Le(3, 8),
       true, 3, 0xFFFFFFFF},
      {"block overrunning the extra field", 0xFFFFFFFF, 0xFFFFFFFF, Le(1, 2) + Le(16, 2) + Le(3, 8),
       false, 0xFFFFFFFF, 0xFFFFFFFF},
      {"no block", 0xFFFFFFFF, 0xFFFFFFFF, otherBlock, false, 0xFFFFFFFF, 0xFFFFFFFF},
      {"truncated block header", 0xFFFFFFFF, 0xFFFFFFFF, "\x01", false, 0xFFFFFFFF, 0xFFFFFFFF},
  };
  for (const auto& c : cases) {
    TStreamBase s(LocalHeader(
        Local{.name = "f", .compressed = c.compressed, .size = c.size, .extra = c.extra}));
    auto h = ZIP_GETHEADER(s);
    ASSERT_TRUE(h) << c.name;
    // True means that a well-formed block was found, not that a field changed: sizes 10 and 20
    // stay as they are and the result is still true.
    EXPECT_EQ(ZipApplyZip64(*h), c.found) << c.name;
    EXPECT_EQ(h->SIZE, c.expectedSize) << c.name;
    EXPECT_EQ(h->COMPRESSEDSIZE, c.expectedCompressed) << c.name;
  }
}

}  // namespace
