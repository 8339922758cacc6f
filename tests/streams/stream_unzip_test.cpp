#include "stream_unzip.h"

#include <gtest/gtest.h>

#include <chrono>

#include "inflate_thread.h"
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
  bool dataEnded = false;
  int reports = 0;
  std::int64_t reportedAt = -1;  // bytes the fills had delivered before the one that found damage

  bool operator==(const Reading&) const = default;
};

// Every test of the stream runs on both paths: inflating in the fills, and on a second thread.
class StreamUnZipPath : public testing::TestWithParam<bool> {
 protected:
  bool SecondThread() const { return GetParam(); }
};

INSTANTIATE_TEST_SUITE_P(, StreamUnZipPath, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& p) {
                           return p.param ? "SecondThread" : "CallersThread";
                         });

Reading Read(bool secondThread, const std::string& source, const MiembroZip& miembro,
             std::vector<std::int64_t> chunks = {}, std::int64_t nMax = 10000) {
  ChunkStream compressed(source, std::move(chunks));
  compressed.nMax = 10000;
  compressed.New();
  TStreamUnZip unzip;
  unzip.nMax = nMax;
  unzip.lSegundoHilo = secondThread;
  Reading r;
  unzip.onDamaged = [&r, &unzip] {
    ++r.reports;
    r.reportedAt = unzip.nPosition + unzip.Len();
  };
  unzip.New(&compressed, miembro);
  if (nMax > 3000) {
    unzip.nLineLength = 3000;
    r.lines = Lines(unzip);
  } else {  // too small for the lines: the bytes as they come, split afterwards
    std::string bytes;
    while (unzip.IsActive()) bytes += Take(unzip);
    r.lines = Split(bytes);
  }
  r.position = unzip.nPosition;
  r.damaged = unzip.lDamaged;
  r.dataEnded = unzip.lDataEnded;
  return r;
}

MiembroZip Deflated(const std::string& text, const std::string& data) {
  return MiembroZip{8, static_cast<std::int64_t>(data.size()), Crc(text)};
}

TEST_P(StreamUnZipPath, ReadsAMemberLikeAPlainFile) {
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
    const Reading r = Read(SecondThread(), data, c.miembro, c.chunks, c.nMax);
    EXPECT_EQ(r.lines, Split(text)) << c.name;
    EXPECT_EQ(r.position, static_cast<std::int64_t>(text.size())) << c.name;
    EXPECT_FALSE(r.damaged) << c.name;
    EXPECT_EQ(r.reports, 0) << c.name;
  }
}

TEST_P(StreamUnZipPath, PendingOutputWaitsForRoomAndPositionsCountInflatedBytes) {
  const std::string text = VariedText(200);
  const std::string data = Deflate(text);
  ChunkStream compressed(data, {});
  compressed.New();
  TStreamUnZip unzip;
  unzip.nMax = 100;
  unzip.lSegundoHilo = SecondThread();
  unzip.New(&compressed, Deflated(text, data));
  unzip.Fill();
  EXPECT_EQ(unzip.Len(), 100);  // only the free room is filled
  EXPECT_EQ(Take(unzip), text.substr(0, 100));
  unzip.Fill();
  EXPECT_EQ(Take(unzip, 40), text.substr(100, 40));
  EXPECT_EQ(unzip.nPosition, 140);
  EXPECT_LE(compressed.nPosition, static_cast<std::int64_t>(data.size()));
  EXPECT_GT(compressed.nPosition, 0);
  std::string rest;
  while (unzip.IsActive()) rest += Take(unzip);
  EXPECT_EQ(rest, text.substr(140));
  EXPECT_FALSE(compressed.IsActive());  // the source is closed with the member
}

TEST_P(StreamUnZipPath, EndsWithTheMemberWhateverFollowsIt) {
  const std::string text = VariedText(50);
  const std::string data = Deflate(text);
  const std::string after =
      "PK\x07\x08 and the next member's bytes, which must never become lines\r\n";
  for (const MiembroZip& m : {MiembroZip{}, Deflated(text, data)}) {
    const Reading r = Read(SecondThread(), data + after, m);
    EXPECT_EQ(r.lines, Split(text));
    EXPECT_FALSE(r.damaged);
  }
  const Reading stored = Read(SecondThread(), text + after,
                              MiembroZip{0, static_cast<std::int64_t>(text.size()), Crc(text)});
  EXPECT_EQ(stored.lines, Split(text));
  EXPECT_FALSE(stored.damaged);
}

TEST_P(StreamUnZipPath, OutputOwedAfterTheLastInputByte) {
  // Very compressible data whose output block fills up just as zlib has taken in the last input
  // byte: the rest of the output comes from zlib's own state, without any more input.
  for (const int length : {49151, 65535}) {
    const std::string text = std::string(static_cast<std::size_t>(length), 'A') + "\r\n";
    const std::string data = Deflate(text, 9);
    ASSERT_LT(data.size(), 16384u);
    const Reading r = Read(SecondThread(), data, Deflated(text, data));
    EXPECT_EQ(r.position, static_cast<std::int64_t>(text.size())) << length;
    EXPECT_FALSE(r.damaged) << length;
  }
}

TEST_P(StreamUnZipPath, EmptyMembersAndNoSource) {
  const std::string data = Deflate("");
  for (const MiembroZip& m :
       {MiembroZip{8, static_cast<std::int64_t>(data.size()), 0}, MiembroZip{0, 0, 0}}) {
    const Reading r = Read(SecondThread(), m.nMetodo == 0 ? "" : data, m);
    EXPECT_TRUE(r.lines.empty());
    EXPECT_EQ(r.position, 0);
    EXPECT_FALSE(r.damaged);
  }

  TStreamUnZip none;
  none.New(nullptr);
  EXPECT_FALSE(none.IsActive());
  EXPECT_FALSE(none.HasBuffer());
}

TEST_P(StreamUnZipPath, DataThatCannotBeReadToItsEnd) {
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
      {"source ends before the compressed size", data.substr(0, data.size() / 2),
       Deflated(text, data), false},
      {"compressed size ends inside the deflate data", data,
       MiembroZip{8, static_cast<std::int64_t>(data.size() / 2), {}}, false},
      {"only the end marker missing", data.substr(0, data.size() - 1), MiembroZip{}, true},
      {"wrong CRC", data, MiembroZip{8, static_cast<std::int64_t>(data.size()), Crc(text) ^ 1},
       true},
      {"stored data cut short", text.substr(0, text.size() / 2), MiembroZip{0, size, Crc(text)},
       false},
      {"stored data with a wrong CRC", text, MiembroZip{0, size, Crc(text) + 1}, true},
  };
  const V all = Split(text);
  for (const auto& c : cases) {
    const Reading r = Read(SecondThread(), c.source, c.miembro);
    EXPECT_TRUE(r.damaged) << c.name;
    EXPECT_EQ(r.reports, 1) << c.name;
    if (c.allLines) {
      EXPECT_EQ(r.lines, all) << c.name;
    } else {
      EXPECT_LT(r.position, size) << c.name;
      EXPECT_GT(r.lines.size(), 10u) << c.name;  // the lines before the fault arrive
      // Every complete line but the last (which may be a fragment) is the file's own.
      if (std::string(c.name).find("corrupt") == std::string::npos) {
        for (std::size_t i = 0; i + 1 < r.lines.size() && i < all.size(); ++i)
          ASSERT_EQ(r.lines[i], all[i]) << c.name;
      }
    }
  }
}

// A member with a data descriptor: the bytes after the data must hold what the data gave, in one
// of the descriptor's layouts, whether they come in one piece or byte by byte.
TEST_P(StreamUnZipPath, TheDescriptorAfterTheDataIsCompared) {
  using zip_prueba::Le;
  const std::string text = VariedText(300);
  const std::string data = Deflate(text);
  const std::string firma("PK\x07\x08", 4);
  const std::string crc = Le(Crc(text), 4);
  const std::string next = std::string("PK\x01\x02", 4) + std::string(60, 'c');
  const auto d4 = [&](std::uint64_t compressed, std::uint64_t size) {
    return Le(compressed, 4) + Le(size, 4);
  };
  const auto d8 = [&](std::uint64_t compressed, std::uint64_t size) {
    return Le(compressed, 8) + Le(size, 8);
  };
  const std::uint64_t c = data.size();
  const std::uint64_t u = text.size();
  struct Case {
    const char* name;
    int method;
    std::string after;
    bool damaged;
  } cases[] = {
      {"signature and 4-byte sizes", 8, firma + crc + d4(c, u) + next, false},
      {"signature and 8-byte sizes", 8, firma + crc + d8(c, u) + next, false},
      {"no signature, 4-byte sizes", 8, crc + d4(c, u) + next, false},
      {"no signature, 8-byte sizes", 8, crc + d8(c, u), false},
      {"stored member", 0, firma + Le(Crc(text), 4) + d4(u, u) + next, false},
      {"CRC of other data", 8, firma + Le(Crc(text) ^ 4, 4) + d4(c, u) + next, true},
      {"size of other data", 8, firma + crc + d4(c, u + 1) + next, true},
      {"compressed size of other data", 8, firma + crc + d8(c - 1, u) + next, true},
      {"no descriptor, the next record at once", 8, next, true},
      {"the archive ends after the data", 8, "", true},
      {"the archive ends inside the descriptor", 8, firma + crc + d4(c, u).substr(0, 7), true},
  };
  const V all = Split(text);
  for (const auto& k : cases) {
    const std::string source = (k.method == 0 ? text : data) + k.after;
    MiembroZip m{k.method, std::nullopt, std::nullopt, std::nullopt, true};
    if (k.method == 0) m.nComprimido = static_cast<std::int64_t>(text.size());
    for (const auto& chunks : {std::vector<std::int64_t>{}, std::vector<std::int64_t>(20000, 1)}) {
      const Reading r = Read(SecondThread(), source, m, chunks);
      EXPECT_EQ(r.lines, all) << k.name;
      EXPECT_EQ(r.damaged, k.damaged)
          << k.name << ", pieces of " << (chunks.empty() ? "any size" : "one byte");
      EXPECT_EQ(r.reports, k.damaged ? 1 : 0) << k.name;
      EXPECT_TRUE(r.dataEnded) << k.name;
    }
  }
}

// Sizes that the archive states are compared with those of the data once they have ended; no byte
// beyond a stated uncompressed size is delivered, and data that go on past it are damage at once.
TEST_P(StreamUnZipPath, StatedSizesThatTheDataContradictAreDamage) {
  const std::string text = VariedText(300);
  const std::string data = Deflate(text);
  const auto size = static_cast<std::int64_t>(text.size());
  const auto compressed = static_cast<std::int64_t>(data.size());
  const std::string next = "PK\x03\x04 the next member";
  struct Case {
    const char* name;
    MiembroZip miembro;
    bool damaged;
    std::int64_t delivered;  // uncompressed bytes handed out
  } cases[] = {
      {"all as stated", MiembroZip{8, compressed, Crc(text), size}, false, size},
      {"size 0", MiembroZip{8, compressed, Crc(text), 0}, true, 0},
      {"size 2^63-1", MiembroZip{8, compressed, Crc(text), INT64_MAX}, true, size},
      {"size one byte short", MiembroZip{8, std::nullopt, std::nullopt, size - 1}, true, size - 1},
      {"size a tenth of the data", MiembroZip{8, compressed, Crc(text), size / 10}, true,
       size / 10},
      {"compressed size beyond the deflate data", MiembroZip{8, compressed + 5, Crc(text), size},
       true, size},
      {"stored size other than the compressed one", MiembroZip{0, size, Crc(text), size + 1}, true,
       size},
      {"stored size short of the compressed one", MiembroZip{0, size, Crc(text), size - 700}, true,
       size - 700},
  };
  for (const auto& c : cases) {
    const Reading r =
        Read(SecondThread(), (c.miembro.nMetodo == 0 ? text : data) + next, c.miembro);
    const auto delivered = static_cast<std::size_t>(c.delivered);
    EXPECT_EQ(r.lines, delivered == 0 ? V{} : Split(text.substr(0, delivered))) << c.name;
    EXPECT_EQ(r.damaged, c.damaged) << c.name;
    EXPECT_EQ(r.reports, c.damaged ? 1 : 0) << c.name;
    // Data stopped at a stated size never reach their end.
    EXPECT_EQ(r.dataEnded, c.delivered == size) << c.name;
  }
  // Data that break off never reach their end.
  const Reading cut = Read(SecondThread(), data.substr(0, data.size() / 2),
                           MiembroZip{8, std::nullopt, std::nullopt, size});
  EXPECT_TRUE(cut.damaged);
  EXPECT_FALSE(cut.dataEnded);
}

TEST_P(StreamUnZipPath, HostileBytesEndTheStreamWithoutHarm) {
  std::mt19937 random(11);
  for (int round = 0; round < 200; ++round) {
    std::string junk(static_cast<std::size_t>(random() % 3000), '\0');
    for (char& c : junk) c = static_cast<char>(random());
    const std::int64_t claimed = round % 3 == 0 ? -1 : static_cast<std::int64_t>(random() % 5000);
    MiembroZip m{round % 4 == 0 ? 0 : 8,
                 claimed < 0 ? std::nullopt : std::optional<std::int64_t>(claimed),
                 static_cast<std::uint32_t>(random())};
    const Reading r =
        Read(SecondThread(), junk, m, {static_cast<std::int64_t>(random() % 50 + 1)}, 700);
    if (m.nMetodo == 0) {
      EXPECT_LE(r.position, static_cast<std::int64_t>(junk.size()));
    }
    EXPECT_LE(r.reports, 1);
  }
}

// The phase a member's reading goes through, as it stands after each fill of a small buffer.
TEST_P(StreamUnZipPath, PhasesFollowTheMember) {
  using P = TStreamUnZip::Phase;
  const std::string text = VariedText(300);
  const std::string data = Deflate(text);
  // A whole block of deflate data, then a block of the reserved type: inflate gives the first
  // block's bytes and the fault in one call, and the bytes are handed out after it.
  const std::string block = VariedText(60);
  const zip_prueba::DeflatedInTwo two = zip_prueba::DeflateInTwo(block, "");
  const std::string corrupt = two.data.substr(0, two.flush) + "\x07";
  const auto size = static_cast<std::int64_t>(text.size());
  const std::string descriptor = zip_prueba::DataDescriptor(Crc(text), data.size(), text.size());
  const std::string storedDescriptor =
      zip_prueba::DataDescriptor(Crc(text), text.size(), text.size());
  struct Case {
    const char* name;
    std::string source;
    MiembroZip miembro;
    std::vector<P> phases;
  } cases[] = {
      {"deflated", data, Deflated(text, data), {P::kInflating, P::kEnded}},
      {"deflated, descriptor after the data",
       data + descriptor,
       MiembroZip{8, {}, {}, {}, true},
       {P::kInflating, P::kDescriptor, P::kEnded}},
      {"stored", text, MiembroZip{0, size, Crc(text), size}, {P::kCopying, P::kEnded}},
      {"stored, descriptor after the data",
       text + storedDescriptor,
       MiembroZip{0, size, {}, {}, true},
       {P::kCopying, P::kDescriptor, P::kEnded}},
      {"a block of the reserved type",
       corrupt,
       MiembroZip{},
       {P::kInflating, P::kDraining, P::kEnded}},
  };
  for (const auto& c : cases) {
    ChunkStream compressed(c.source, {});
    compressed.New();
    TStreamUnZip unzip;
    unzip.nMax = 100;
    unzip.lSegundoHilo = SecondThread();
    unzip.New(&compressed, c.miembro);
    std::vector<P> seen{unzip.CurrentPhase()};
    while (unzip.IsActive()) {
      Take(unzip);
      if (unzip.CurrentPhase() != seen.back()) seen.push_back(unzip.CurrentPhase());
    }
    // A second thread goes through the phases of deflated data itself.
    const bool thread = SecondThread() && c.miembro.nMetodo != 0;
    const std::vector<P> expected = thread ? std::vector<P>{P::kSecondThread, P::kEnded} : c.phases;
    EXPECT_EQ(seen, expected) << c.name;
    EXPECT_FALSE(compressed.IsActive()) << c.name;  // the source is let go with the member
  }

  TStreamUnZip none;
  none.lSegundoHilo = SecondThread();
  none.New(nullptr);
  EXPECT_EQ(none.CurrentPhase(), P::kEnded);
}

// Members large enough to go several times round the ring, read in fills of several sizes from
// sources that give in pieces of several sizes: the second thread gives every byte, every fault,
// the end of the data and the fill that found the fault exactly as the fills' own inflating.
TEST(StreamUnZipSecondThread, GivesWhatTheCallersThreadGives) {
  const std::string text = VariedText(15000);  // about 1.2 MB, four rounds of the ring
  const std::string data = Deflate(text);
  ASSERT_GT(text.size(), 4u * InflateThread::kBlocks * InflateThread::kBlock);
  std::string corrupt = data;
  for (std::size_t i = data.size() * 3 / 4; i < data.size() * 3 / 4 + 64; ++i) corrupt[i] = '\xFF';
  const auto size = static_cast<std::int64_t>(text.size());
  const auto compressed = static_cast<std::int64_t>(data.size());
  const std::string descriptor = zip_prueba::DataDescriptor(Crc(text), data.size(), text.size());
  const MiembroZip streamed{8, {}, {}, {}, true};
  struct Case {
    const char* name;
    std::string source;
    MiembroZip miembro;
  } cases[] = {
      {"sound, sizes known", data, Deflated(text, data)},
      {"sound, nothing known", data, MiembroZip{}},
      {"descriptor after the data", data + descriptor + "PK\x01\x02 next", streamed},
      {"descriptor of other data",
       data + zip_prueba::DataDescriptor(Crc(text) ^ 1, data.size(), text.size()), streamed},
      {"no descriptor", data, streamed},
      {"corrupt deflate data", corrupt, Deflated(text, data)},
      {"cut short", data.substr(0, data.size() / 2), MiembroZip{}},
      {"wrong CRC", data, MiembroZip{8, compressed, Crc(text) ^ 1, size}},
      {"size a third of the data", data, MiembroZip{8, compressed, Crc(text), size / 3}},
      {"size one byte past the data", data, MiembroZip{8, compressed, Crc(text), size + 1}},
      {"compressed size inside the data", data, MiembroZip{8, compressed / 2, {}, {}}},
  };
  struct Reader {
    std::vector<std::int64_t> chunks;
    std::int64_t nMax;
  } readers[] = {
      {{}, 10000}, {{}, 3001}, {std::vector<std::int64_t>(3000, 7), 10000}, {{}, 1 << 20}};
  for (const auto& c : cases) {
    for (const auto& k : readers) {
      const Reading alone = Read(false, c.source, c.miembro, k.chunks, k.nMax);
      const Reading thread = Read(true, c.source, c.miembro, k.chunks, k.nMax);
      EXPECT_TRUE(thread == alone)
          << c.name << ", fills of " << k.nMax << ": " << thread.lines.size() << " lines against "
          << alone.lines.size() << ", damage found after " << thread.reportedAt << " against "
          << alone.reportedAt;
      EXPECT_GT(alone.lines.size(), 1000u) << c.name;
    }
  }
}

// Lines whose ends fall on the edges of the ring's blocks: one that runs from one block into the
// next, a CR that is a block's last byte with its LF the next one's first, a terminator that is a
// block's last byte.
TEST(StreamUnZipSecondThread, LinesAcrossTheBlocksOfTheRing) {
  const std::int64_t block = InflateThread::kBlock;
  for (const std::int64_t shift : {-350, -2, -1, 0, 1}) {
    std::string text;
    // Lines of 700 bytes and CR LF; the first is longer or shorter to move the later ends.
    for (std::int64_t at = 0; static_cast<std::int64_t>(text.size()) < 3 * block;) {
      const std::int64_t length = at == 0 ? 700 + (block % 702) + shift : 700;
      text +=
          std::string(static_cast<std::size_t>(length), static_cast<char>('A' + at % 26)) + "\r\n";
      ++at;
    }
    const std::string data = Deflate(text);
    for (const std::int64_t nMax : {702, 703, 10000}) {
      const Reading r = Read(true, data, Deflated(text, data), {}, nMax);
      EXPECT_EQ(r.lines, Split(text)) << "shift " << shift << ", fills of " << nMax;
      EXPECT_EQ(r.position, static_cast<std::int64_t>(text.size())) << shift;
      EXPECT_FALSE(r.damaged) << shift;
    }
  }
}

// A stream closed in the middle of a member stops its second thread, whether it is inflating,
// waiting for room in a full ring or waiting for input, and does not wait for it to finish.
TEST(StreamUnZipSecondThread, ClosingMidMemberStopsTheSecondThread) {
  const std::string text = VariedText(40000);
  const std::string data = Deflate(text);
  for (const int lines : {0, 1, 50, 5000}) {
    ChunkStream compressed(data + "PK\x07\x08", {});
    compressed.New();
    auto unzip = std::make_unique<TStreamUnZip>();
    unzip->nLineLength = 3000;
    unzip->lSegundoHilo = true;
    unzip->New(&compressed, MiembroZip{8, {}, {}, {}, true});
    for (int i = 0; i < lines && unzip->IsActive(); ++i) {
      while (!unzip->IsLine()) unzip->Fill();
      unzip->GetLine();
    }
    const auto start = std::chrono::steady_clock::now();
    unzip.reset();
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1)) << lines;
    EXPECT_FALSE(compressed.IsActive()) << lines;  // the source is let go with the stream
  }
}

}  // namespace
