#include "stream_unzip.h"

#include <gtest/gtest.h>

#include "streams/fuente_trozos.h"
#include "streams/zip_prueba.h"

namespace {

using zip_prueba::Crc;
using zip_prueba::Deflate;
using V = std::vector<std::string>;

// What reading a member through an unzip stream gives.
struct Reading {
  V lines;
  std::int64_t position = 0;
  bool damaged = false;
  int reports = 0;
};

Reading Read(const std::string& source, const MiembroZip& miembro, std::vector<std::int64_t> chunks = {},
             std::int64_t nMax = 10000) {
  ChunkStream compressed(source, std::move(chunks));
  compressed.nMax = 10000;
  compressed.New();
  TStreamUnZip unzip;
  unzip.nMax = nMax;
  Reading r;
  unzip.alDanarse = [&r] { ++r.reports; };
  unzip.New(&compressed, miembro);
  if (nMax > 3000) {
    unzip.nLineLenght = 3000;
    r.lines = Lines(unzip);
  } else {  // too small for the lines: the bytes as they come, split afterwards
    std::string bytes;
    while (unzip.IsActive()) bytes += unzip.Read();
    r.lines = Split(bytes);
  }
  r.position = unzip.nPosition;
  r.damaged = unzip.lDanado;
  return r;
}

MiembroZip Deflated(const std::string& text, const std::string& data) {
  return MiembroZip{8, static_cast<std::int64_t>(data.size()), Crc(text)};
}

TEST(StreamUnZip, ReadsAMemberLikeAPlainFile) {
  const std::string text = VariedText(3000);
  const std::string data = Deflate(text);
  ASSERT_GT(data.size(), 3u * 16384);  // several input blocks
  struct Case {
    const char* name;
    std::vector<std::int64_t> chunks;
    std::int64_t nMax;
    MiembroZip miembro;
  } cases[] = {
      {"sizes and CRC known", {}, 10000, Deflated(text, data)},
      {"nothing known", {}, 10000, MiembroZip{}},
      {"source in small pieces", {1, 1, 1, 5, 7, 100, 3, 1}, 10000, Deflated(text, data)},
      {"buffer smaller than a line", {}, 50, Deflated(text, data)},
      {"buffer of one byte", {}, 1, Deflated(text, data)},
  };
  for (const auto& c : cases) {
    const Reading r = Read(data, c.miembro, c.chunks, c.nMax);
    EXPECT_EQ(r.lines, Split(text)) << c.name;
    EXPECT_EQ(r.position, static_cast<std::int64_t>(text.size())) << c.name;
    EXPECT_FALSE(r.damaged) << c.name;
    EXPECT_EQ(r.reports, 0) << c.name;
  }
}

TEST(StreamUnZip, PendingOutputWaitsForRoomAndPositionsCountInflatedBytes) {
  const std::string text = VariedText(200);
  const std::string data = Deflate(text);
  ChunkStream compressed(data, {});
  compressed.New();
  TStreamUnZip unzip;
  unzip.nMax = 100;
  unzip.New(&compressed, Deflated(text, data));
  unzip.Fill();
  EXPECT_EQ(unzip.Len(), 100);  // only the free room is filled
  EXPECT_EQ(unzip.Read(), text.substr(0, 100));
  unzip.Fill();
  EXPECT_EQ(unzip.Read(40), text.substr(100, 40));
  EXPECT_EQ(unzip.nPosition, 140);
  EXPECT_LE(compressed.nPosition, static_cast<std::int64_t>(data.size()));
  EXPECT_GT(compressed.nPosition, 0);
  std::string rest;
  while (unzip.IsActive()) rest += unzip.Read();
  EXPECT_EQ(rest, text.substr(140));
  EXPECT_FALSE(compressed.IsActive());  // the source is closed with the member
}

TEST(StreamUnZip, EndsWithTheMemberWhateverFollowsIt) {
  const std::string text = VariedText(50);
  const std::string data = Deflate(text);
  const std::string after = "PK\x07\x08 and the next member's bytes, which must never become lines\r\n";
  for (const MiembroZip& m : {MiembroZip{}, Deflated(text, data)}) {
    const Reading r = Read(data + after, m);
    EXPECT_EQ(r.lines, Split(text));
    EXPECT_FALSE(r.damaged);
  }
  const Reading stored = Read(text + after, MiembroZip{0, static_cast<std::int64_t>(text.size()), Crc(text)});
  EXPECT_EQ(stored.lines, Split(text));
  EXPECT_FALSE(stored.damaged);
}

TEST(StreamUnZip, OutputOwedAfterTheLastInputByte) {
  // Very compressible data whose output block fills up just as zlib has taken in the last input
  // byte: the rest of the output comes from zlib's own state, without any more input.
  for (const int length : {49151, 65535}) {
    const std::string text = std::string(static_cast<std::size_t>(length), 'A') + "\r\n";
    const std::string data = Deflate(text, 9);
    ASSERT_LT(data.size(), 16384u);
    const Reading r = Read(data, Deflated(text, data));
    EXPECT_EQ(r.position, static_cast<std::int64_t>(text.size())) << length;
    EXPECT_FALSE(r.damaged) << length;
  }
}

TEST(StreamUnZip, EmptyMembersAndNoSource) {
  const std::string data = Deflate("");
  for (const MiembroZip& m : {MiembroZip{8, static_cast<std::int64_t>(data.size()), 0}, MiembroZip{0, 0, 0}}) {
    const Reading r = Read(m.nMetodo == 0 ? "" : data, m);
    EXPECT_TRUE(r.lines.empty());
    EXPECT_EQ(r.position, 0);
    EXPECT_FALSE(r.damaged);
  }

  TStreamUnZip none;
  none.New(nullptr);
  EXPECT_FALSE(none.IsActive());
  EXPECT_FALSE(none.HasBuffer());
}

TEST(StreamUnZip, DataThatCannotBeReadToItsEnd) {
  const std::string text = VariedText(2000);
  const std::string data = Deflate(text);
  std::string corrupt = data;
  for (std::size_t i = data.size() / 2; i < data.size() / 2 + 64; ++i) corrupt[i] = '\xFF';
  const auto size = static_cast<std::int64_t>(text.size());
  struct Case {
    const char* name;
    std::string source;
    MiembroZip miembro;
    bool allLines;  // every line arrives although the end is not sound
  } cases[] = {
      {"corrupt deflate data", corrupt, Deflated(text, data), false},
      {"corrupt deflate data, nothing known", corrupt, MiembroZip{}, false},
      {"deflate data cut short", data.substr(0, data.size() / 2), MiembroZip{}, false},
      {"source ends before the compressed size", data.substr(0, data.size() / 2), Deflated(text, data), false},
      {"compressed size ends inside the deflate data", data,
       MiembroZip{8, static_cast<std::int64_t>(data.size() / 2), {}}, false},
      {"only the end marker missing", data.substr(0, data.size() - 1), MiembroZip{}, true},
      {"wrong CRC", data, MiembroZip{8, static_cast<std::int64_t>(data.size()), Crc(text) ^ 1}, true},
      {"stored data cut short", text.substr(0, text.size() / 2), MiembroZip{0, size, Crc(text)}, false},
      {"stored data with a wrong CRC", text, MiembroZip{0, size, Crc(text) + 1}, true},
  };
  const V all = Split(text);
  for (const auto& c : cases) {
    const Reading r = Read(c.source, c.miembro);
    EXPECT_TRUE(r.damaged) << c.name;
    EXPECT_EQ(r.reports, 1) << c.name;
    if (c.allLines) {
      EXPECT_EQ(r.lines, all) << c.name;
    } else {
      EXPECT_LT(r.position, size) << c.name;
      EXPECT_GT(r.lines.size(), 10u) << c.name;  // the lines before the fault arrive
      // Every complete line but the last (which may be a fragment) is the file's own.
      if (std::string(c.name).find("corrupt") == std::string::npos) {
        for (std::size_t i = 0; i + 1 < r.lines.size() && i < all.size(); ++i) ASSERT_EQ(r.lines[i], all[i]) << c.name;
      }
    }
  }
}

TEST(StreamUnZip, HostileBytesEndTheStreamWithoutHarm) {
  std::mt19937 random(11);
  for (int round = 0; round < 200; ++round) {
    std::string junk(static_cast<std::size_t>(random() % 3000), '\0');
    for (char& c : junk) c = static_cast<char>(random());
    const std::int64_t claimed = round % 3 == 0 ? -1 : static_cast<std::int64_t>(random() % 5000);
    MiembroZip m{round % 4 == 0 ? 0 : 8, claimed < 0 ? std::nullopt : std::optional<std::int64_t>(claimed),
                 static_cast<std::uint32_t>(random())};
    const Reading r = Read(junk, m, {static_cast<std::int64_t>(random() % 50 + 1)}, 700);
    if (m.nMetodo == 0) {
      EXPECT_LE(r.position, static_cast<std::int64_t>(junk.size()));
    }
    EXPECT_LE(r.reports, 1);
  }
}

TEST(StreamUnZip, InflaterFunctions) {
  EXPECT_EQ(TSTREAMUNZIP_BYTESTOIN(nullptr), -1);
  EXPECT_EQ(TSTREAMUNZIP_TAKEIN(nullptr, "x"), -1);
  EXPECT_EQ(TSTREAMUNZIP_INFLATE(nullptr), -1);
  char out[100];
  EXPECT_EQ(TSTREAMUNZIP_TAKEOUT(out, 10, nullptr), -1);
  EXPECT_FALSE(TSTREAMUNZIP_ISPENDINGBUFFER(nullptr));
  TSTREAMUNZIP_INFLATEEND(nullptr);

  const std::string text = "0123456789ABCDEF";
  const std::string data = Deflate(text);
  ZState* h = TSTREAMUNZIP_INFLATEINIT();
  ASSERT_NE(h, nullptr);
  EXPECT_EQ(TSTREAMUNZIP_BYTESTOIN(h), kZBlock);
  EXPECT_EQ(TSTREAMUNZIP_INFLATE(h), 0);  // nothing to inflate yet
  EXPECT_EQ(TSTREAMUNZIP_TAKEIN(h, ""), 0);
  EXPECT_EQ(TSTREAMUNZIP_TAKEIN(h, data.substr(0, 3)), 3);
  EXPECT_EQ(TSTREAMUNZIP_TAKEIN(h, data.substr(3)), static_cast<std::int64_t>(data.size()) - 3);
  EXPECT_TRUE(TSTREAMUNZIP_ISPENDINGBUFFER(h));
  EXPECT_EQ(TSTREAMUNZIP_INFLATE(h), 16);
  EXPECT_TRUE(TSTREAMUNZIP_ISFINISHED(h));
  EXPECT_EQ(TSTREAMUNZIP_TAKEIN(h, "more"), 0);  // finished, output still pending
  EXPECT_EQ(TSTREAMUNZIP_TAKEOUT(out, 10, h), 10);
  EXPECT_EQ(std::string(out, 10), "0123456789");
  EXPECT_EQ(TSTREAMUNZIP_TAKEOUT(out, 100, h), 6);
  EXPECT_EQ(std::string(out, 6), "ABCDEF");
  EXPECT_FALSE(TSTREAMUNZIP_ISPENDINGBUFFER(h));
  EXPECT_EQ(TSTREAMUNZIP_TAKEIN(h, "more"), -1);  // finished and nothing pending
  TSTREAMUNZIP_INFLATEEND(h);

  // The input block takes no more than its room.
  h = TSTREAMUNZIP_INFLATEINIT();
  const std::string big(20000, 'x');
  EXPECT_EQ(TSTREAMUNZIP_TAKEIN(h, big), kZBlock);
  EXPECT_EQ(TSTREAMUNZIP_TAKEIN(h, big), 0);
  EXPECT_EQ(TSTREAMUNZIP_BYTESTOIN(h), 0);
  EXPECT_EQ(TSTREAMUNZIP_INFLATE(h), -1);  // "xxx..." is no deflate data
  TSTREAMUNZIP_INFLATEEND(h);
}

}  // namespace
