/*
 * Checks how streams cut buffered bytes into lines and how they count, remove and skip bytes,
 * first over memory and scripted chunks, then over a temporary file. A source is opened with New,
 * Fill brings bytes into a buffer bounded by nMax, IsLine tells whether a complete line is there
 * and GetLine takes it out, until IsActive turns false. nPosition counts the consumed bytes,
 * terminators included. Small chunks and buffers make terminators and skips straddle fills, which
 * must not change the result.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "stream_base.h"
#include "stream_file.h"
#include "streams/fuente_trozos.h"

namespace {

// A maxLine of 0 sets no limit on the line length.
std::vector<std::string> LinesOf(const std::string& data, std::vector<std::int64_t> chunks,
                                 std::int64_t maxLine = 0, std::int64_t nMax = 10000) {
  ChunkStream s(data, std::move(chunks));
  s.nMax = nMax;
  s.New();
  s.nLineLength = maxLine;
  return Lines(s);
}

using V = std::vector<std::string>;

// CR LF is one terminator, while LF, CR and NUL each end a line alone, so LF CR ends two. In the
// split case the first fill stops at "ab\r": the LF that follows must not become an empty line.
// Texts holding a NUL are built with an explicit length, since a plain literal would stop at it.
TEST(Stream, LineEndings) {
  struct Case {
    const char* name;
    std::string data;
    std::vector<std::int64_t> chunks;
    V lines;
  } cases[] = {
      {"crlf", "a\r\nb\r\n", {}, {"a", "b"}},
      {"crlf split across fills", "ab\r\ncd\r\n", {3, 100}, {"ab", "cd"}},
      {"lf only", "a\nb\n", {}, {"a", "b"}},
      {"lone cr", "a\rb", {}, {"a", "b"}},
      {"nul ends a line", std::string("a\0b\n", 4), {}, {"a", "b"}},
      {"lf cr gives an empty line", "a\n\rb", {}, {"a", "", "b"}},
      {"nul lf gives an empty line", std::string("a\0\nb", 4), {}, {"a", "", "b"}},
      {"empty lines", "\n\n", {}, {"", ""}},
      {"last line without terminator", "a\nlast", {}, {"a", "last"}},
      {"empty file", "", {}, {}},
      {"byte by byte", "ab\r\ncd\ne", {1, 1, 1, 1, 1, 1, 1, 1, 1}, {"ab", "cd", "e"}},
  };
  for (const auto& c : cases) EXPECT_EQ(LinesOf(c.data, c.chunks), c.lines) << c.name;
}

TEST(Stream, LongLinesAreCutAtTheMaximum) {
  // The 3500 bytes give a line of 3000 and one of the 500 left over; the cut itself consumes no
  // byte.
  const auto lines =
      LinesOf(std::string(3500, 'x') + "\n" + std::string(3000, 'y') + "\nz", {}, 3000);
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0].size(), 3000u);
  EXPECT_EQ(lines[1].size(), 500u);
  EXPECT_EQ(lines[2], std::string(3000, 'y'));  // exactly the maximum plus its terminator: one line
  EXPECT_EQ(lines[3], "z");
}

TEST(Stream, PositionCountsConsumedBytesAcrossFills) {
  ChunkStream s("ab\r\ncd\r\nef", {3, 2, 2, 2, 2});
  // Four bytes hold just one line with its CR LF.
  s.nMax = 4;
  s.New();
  std::vector<std::int64_t> positions;
  while (s.IsActive()) {
    s.Fill();
    if (s.IsLine()) {
      // Read before GetLine, the position is the offset of the line's first byte.
      positions.push_back(s.nPosition);
      s.GetLine();
    }
  }
  EXPECT_EQ(positions, (std::vector<std::int64_t>{0, 4, 8}));
  EXPECT_EQ(s.nPosition, 10);
}

TEST(Stream, WordWrapCutsAfterTheLastBlank) {
  // Within the first six bytes, "abc de", the last blank follows "abc", so "def" moves whole to
  // the next line.
  ChunkStream s("abc def ghij\n", {});
  s.New();
  s.nLineLength = 6;
  s.lWordWrap = true;
  EXPECT_EQ(Lines(s), (V{"abc", "def", "ghij"}));

  // With no blank to cut after, the line is cut at the maximum itself.
  ChunkStream noBlank("abcdefgh\n", {});
  noBlank.New();
  noBlank.nLineLength = 3;
  noBlank.lWordWrap = true;
  EXPECT_EQ(Lines(noBlank), (V{"abc", "def", "gh"}));

  // A blank at the maximum is dropped and a terminator right after it ends the same line, also
  // when that terminator arrives with a later fill.
  for (std::int64_t first : {4, 5, 100}) {
    // The first fill ends after the blank (4), after the terminator (5), or holds everything
    // (100).
    ChunkStream split("abc \ndef\n", {first, 100});
    split.New();
    split.nLineLength = 3;
    split.lWordWrap = true;
    EXPECT_EQ(Lines(split), (V{"abc", "def"})) << first;
  }
}

// The result less one is the number of bytes before the cut, and 0 means more input is needed to
// decide. The third argument tells whether more may come: when false, "abc" is complete and gives
// 4.
TEST(Stream, CutLineAtDecidesCompleteness) {
  EXPECT_EQ(STREAM_CUTLINEATB("abc", 3, true, 0, false), 0);
  EXPECT_EQ(STREAM_CUTLINEATB("abc", 3, false, 0, false), 4);
  EXPECT_EQ(STREAM_CUTLINEATB("ab\ncd", 5, true, 0, false), 3);
  EXPECT_EQ(STREAM_CUTLINEATB("abcd", 4, true, 3, false), 4);
  EXPECT_EQ(STREAM_CUTLINEATB("abc", 3, true, 3, false), 0);  // needs one byte beyond the maximum
  EXPECT_EQ(STREAM_CUTLINEATB("abc\n", 4, true, 3, false), 4);
  EXPECT_EQ(STREAM_CUTLINEATB("ab cd", 5, true, 4, true), 4);
  EXPECT_EQ(STREAM_CUTLINEATB("abc d", 5, true, 3, true), 5);
}

// Bytes taken from the front count in the position; a count beyond what is buffered takes what
// there is; on a closed stream every operation is harmless.
TEST(Stream, ByteOperationsClamp) {
  TStreamBase s("hello world");
  EXPECT_EQ(Buffered(s), "hello world");
  s.Remove(3);
  EXPECT_EQ(Buffered(s), "lo world");
  EXPECT_EQ(s.nPosition, 3);
  // A negative count changes nothing; the position does not go back.
  s.Remove(-1);
  EXPECT_EQ(s.nPosition, 3);
  s.Remove(99);
  EXPECT_EQ(s.Len(), 0);
  EXPECT_EQ(s.nPosition, 11);
  EXPECT_FALSE(s.IsActive());
  s.Close();
  s.Remove(1);
  s.Skip(5);
  s.Fill();
  EXPECT_EQ(s.Len(), 0);
  EXPECT_FALSE(s.IsLine());
  EXPECT_EQ(s.GetLine(), "");
}

TEST(Stream, SkipOverASourceStopsWhenDry) {
  ChunkStream s("0123456789", {4, 4, 4});
  s.nMax = 4;
  s.New();
  // Six bytes exceed the four-byte buffer, so the skip spans fills and stops inside the second
  // chunk.
  s.Skip(6);
  EXPECT_EQ(s.nPosition, 6);
  EXPECT_EQ(Take(s, 2), "67");
  s.Skip(100);
  EXPECT_EQ(s.nPosition, 10);
  EXPECT_FALSE(s.IsActive());
}

class StreamFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    path_ = (std::filesystem::temp_directory_path() /
             ("analizador-sf-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed())))
                .string();
  }
  void TearDown() override { std::filesystem::remove(path_); }
  // The temporary ofstream closes at the end of the statement, so the data is on file before a
  // stream opens it; binary mode keeps CR LF as given.
  void Write(const std::string& data) { std::ofstream(path_, std::ios::binary) << data; }
  std::string path_;
};

TEST_F(StreamFileTest, ReadsLinesAndSkipsBySeeking) {
  std::string data;
  for (int i = 0; i < 1000; ++i) data += std::string(699, static_cast<char>('a' + i % 26)) + "\r\n";
  Write(data);
  TStreamFile f;
  f.nMax = 10000;
  f.New(path_);
  ASSERT_TRUE(f.IsActive());
  EXPECT_EQ(f.FileSize(), static_cast<std::int64_t>(data.size()));
  f.nLineLength = 3000;
  const auto lines = Lines(f);
  ASSERT_EQ(lines.size(), 1000u);
  EXPECT_EQ(lines[999], std::string(699, static_cast<char>('a' + 999 % 26)));
  EXPECT_EQ(f.nPosition, static_cast<std::int64_t>(data.size()));

  TStreamFile g;
  g.nMax = 10;
  g.New(path_);
  g.Fill();
  // Bytes already buffered by the Fill count towards the skip. Each line takes 701 bytes, so
  // offset 2108 is five bytes into the fourth line, the one of 'd'.
  g.Skip(701 * 3 + 5);
  EXPECT_EQ(g.nPosition, 701 * 3 + 5);
  EXPECT_EQ(Take(g, 3), std::string(3, 'd'));
  g.Skip(1 << 30);  // beyond the end: stops there
  EXPECT_EQ(g.nPosition, static_cast<std::int64_t>(data.size()));
}

TEST_F(StreamFileTest, EmptyFileMissingFileAndFolder) {
  Write("");
  TStreamFile f;
  f.New(path_);
  // An empty file opens as active; only the first fill finds its end.
  EXPECT_TRUE(f.IsActive());
  f.Fill();
  EXPECT_FALSE(f.IsActive());
  EXPECT_FALSE(f.IsLine());

  TStreamFile missing;
  missing.New(path_ + ".falta");
  EXPECT_EQ(missing.nHdl, -1);
  EXPECT_FALSE(missing.IsActive());

  TStreamFile folder;
  folder.New(std::filesystem::temp_directory_path().string());
  EXPECT_FALSE(folder.IsActive());
}

}  // namespace
