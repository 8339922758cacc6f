/*
 * Builds ZIP archives in memory, opens each one as the run would and checks which member is
 * chosen, what text comes out, which totals are given and what is said when something is wrong.
 * Abre writes the bytes to a temporary file and hands its path to prueba::AbreRuta, whose Apertura
 * gathers the results of both the opening and the reading. Tables of hand-built headers, data and
 * descriptors are then checked row by row, from sound archives to unreadable and damaged ones,
 * followed by a cancelled opening and random changes. kText is the content shared by the tests,
 * and kOther a second member that must stay unread.
 */
#include "abre_resultados.h"

#include <gtest/gtest.h>

#include "archivo_temporal.h"
#include "streams/apertura.h"
#include "streams/fuente_trozos.h"
#include "streams/zip_prueba.h"

namespace {

using namespace zip_prueba;
using V = std::vector<std::string>;

using prueba::Apertura;
using prueba::kDanado;
using prueba::kSinArchivos;

// AbreRuta has copied everything into the Apertura by the time it returns, so nothing in the
// result depends on `f`, which goes away at the end of this call.
Apertura Abre(const std::string& bytes, const std::atomic<bool>* cancelar = nullptr) {
  ArchivoTemporal f(bytes, "archivo.zip");
  return prueba::AbreRuta(f.Path(), cancelar);
}

// Signed, because the totals and positions it is compared with are std::int64_t.
std::int64_t Size(const std::string& s) {
  return static_cast<std::int64_t>(s.size());
}

// Its length matters: one test inserts at position 700, which throws on a shorter string, and
// others take up to 20000 bytes with substr, which would quietly give less. The split descriptor
// test needs at least 10003 bytes to get past its boundary.
const std::string kText = VariedText(1500);
const std::string kOther = "otro miembro\r\nque no se lee\r\n";

TEST(AbreResultados, ArchivesReadLikeTheirFirstFileMember) {
  // The 16 bytes inserted have the shape of a descriptor with 4-byte sizes, but 'zzzz' stands
  // where the CRC and each size would be. They claim 0x7A7A7A7A bytes while only 700 precede them,
  // so a search content with the signature would end the member there and lose the rest.
  std::string withSignature = kText;
  withSignature.insert(
      700, std::string("PK\x07\x08", 4) + std::string(12, 'z'));  // not a real descriptor
  // Flag 8 puts the sizes after the data, so even a directory without data brings a descriptor,
  // which has to be stepped over to reach the next header.
  const std::string emptyDirectory =
      LocalHeader(Local{.name = "d/", .method = 0, .flags = 8}) + DataDescriptor(0, 0, 0);
  const std::string data = Deflate(kText);
  // 65534 + 1 = 65535 bytes, the most that the 16-bit name length of a local header can state. The
  // different last letter gives away a name that lost its final byte.
  const std::string longest = std::string(65534, 'n') + "x";
  // Sizes in the local header although a descriptor follows, as bsdtar writes stored members.
  const std::string storedWithSizes =
      LocalHeader(Local{.name = "r.txt",
                        .method = 0,
                        .flags = 8,
                        .compressed = kText.size(),
                        .size = kText.size()}) +
      kText + DataDescriptor(Crc(kText), kText.size(), kText.size()) + CentralDirectoryStart();
  // `text` counts only when `comprimido` is true; a plain file is compared with its own bytes.
  // Deflate("") still takes 2 bytes, hence the compressed size of 2 in the rows where a directory
  // has data.
  struct Case {
    const char* name;
    std::string bytes;
    bool comprimido;
    std::string miembro;
    std::string text;  // what a member holds
  } cases[] = {
      {"plain file", kText, false, "", kText},
      {"empty file", "", false, "", ""},
      {"sizes in the local header", Member("r.txt", kText) + Member("b.txt", kOther), true, "r.txt",
       kText},
      {"stored member", Member("r.txt", kText, 0) + Member("b.txt", kOther, 0), true, "r.txt",
       kText},
      {"directories first, several members",
       Directory("d/") + Directory("d/e/") + Member("d/e/a.txt", kText) + Member("b.txt", kOther) +
           CentralDirectoryStart(),
       true, "d/e/a.txt", kText},
      {"leading slash", Member("/dir/r.txt", kText), true, "dir/r.txt", kText},
      {"descriptor after deflated data",
       StreamedMember("r.txt", kText) + StreamedMember("b.txt", kOther), true, "r.txt", kText},
      {"descriptor after stored data",
       StreamedMember("r.txt", kText, 0) + StreamedMember("b.txt", kOther, 0), true, "r.txt",
       kText},
      {"descriptor signature inside stored data", StreamedMember("r.txt", withSignature, 0), true,
       "r.txt", withSignature},
      {"directory with an empty descriptor", emptyDirectory + StreamedMember("d/r.txt", kText),
       true, "d/r.txt", kText},
      {"directory with data and a descriptor",
       LocalHeader(Local{.name = "d/", .flags = 8}) + Deflate("") + DataDescriptor(0, 2, 0) +
           Member("d/r.txt", kText),
       true, "d/r.txt", kText},
      {"directory with data of known size",
       LocalHeader(Local{.name = "d/", .compressed = 2}) + Deflate("") + Member("d/r.txt", kText),
       true, "d/r.txt", kText},
      {"empty member", Member("vacio.txt", "") + Member("b.txt", kOther), true, "vacio.txt", ""},
      {"split marker", "PK\x07\x08" + Member("r.txt", kText), true, "r.txt", kText},
      {"split marker of a single piece", "PK00" + Member("r.txt", kText), true, "r.txt", kText},
      {"name and extra field of 65,535 bytes each",
       LocalHeader(Local{.name = longest,
                         .crc = Crc(kText),
                         .compressed = data.size(),
                         .size = kText.size(),
                         .extra = std::string(65535, 'e')}) +
           data,
       true, longest, kText},
      {"stored with a descriptor and its sizes in the local header", storedWithSizes, true, "r.txt",
       kText},
      {"stored with its sizes in the central directory only", StoredSizesInTheDirectoryOnly(kText),
       true, "r.txt", kText},
      {"8-byte descriptor sizes without a Zip64 block", EightByteDescriptor(kText), true, "r.txt",
       kText},
  };
  for (const auto& c : cases) {
    const Apertura r = Abre(c.bytes);
    EXPECT_EQ(r.comprimido, c.comprimido) << c.name;
    EXPECT_EQ(r.miembro, c.miembro) << c.name;
    EXPECT_TRUE(r.leer) << c.name;
    EXPECT_EQ(r.total, c.comprimido ? Size(c.text) : Size(c.bytes)) << c.name;
    // The total given at opening is already the true size, even where the local header leaves it
    // out, so reading to the end must not change it.
    EXPECT_EQ(r.totalFinal, r.total) << c.name;
    EXPECT_EQ(r.lines, Split(c.comprimido ? c.text : c.bytes)) << c.name;
    EXPECT_EQ(r.leidos, c.comprimido ? Size(c.text) : Size(c.bytes)) << c.name;
    EXPECT_EQ(r.mensajes, V{}) << c.name;
  }
}

// A member's name is held as UTF-8: a name marked UTF-8, or one that can only be UTF-8, as it is
// stored (bytes that break it included, which every face shows escaped); any other read as
// Windows-1252, as it always was, and converted once.
TEST(AbreResultados, MemberNamesAreHeldAsUtf8) {
  const auto marcado = [](const std::string& nombre) { return Member(nombre, kText, 8, 0x800); };
  // C0 BC would be an overlong form of '<' (0x3C), which UTF-8 forbids. With the mark, flag 0x800,
  // the bytes are held as they are; without it they rule out UTF-8, so each is read as
  // Windows-1252 and they become À and ¼. In the same way F1 gives ñ and 80 gives €.
  struct Case {
    const char* name;
    std::string bytes;
    std::string miembro;
  } cases[] = {
      {"marked UTF-8, a character beyond Windows-1252", marcado("d/año ✓.txt"), "d/año ✓.txt"},
      {"marked UTF-8, Cyrillic", marcado("отчёт.txt"), "отчёт.txt"},
      {"not marked, can only be UTF-8", Member("año.txt", kText), "año.txt"},
      {"not marked, CJK that can only be UTF-8", Member("結果.txt", kText), "結果.txt"},
      {"Windows-1252 bytes", Member("a\xF1o \x80.txt", kText), "año €.txt"},
      {"marked UTF-8 but overlong: kept, never decoded", marcado("a\xC0\xBC.txt"), "a\xC0\xBC.txt"},
      {"not marked and overlong: Windows-1252 as always", Member("a\xC0\xBC.txt", kText),
       "aÀ¼.txt"},
  };
  for (const auto& c : cases) {
    const Apertura r = Abre(c.bytes);
    EXPECT_TRUE(r.comprimido) << c.name;
    EXPECT_EQ(r.miembro, c.miembro) << c.name;
    EXPECT_EQ(r.lines, Split(kText)) << c.name;
  }
}

TEST(AbreResultados, DescriptorSplitAcrossTwoFills) {
  // The search reads the data 10000 bytes at a time: the descriptor straddles the first boundary.
  for (const std::size_t length : {9990u, 9996u, 9997u, 9998u, 9999u, 10000u, 10003u}) {
    // The descriptor begins `length` bytes into the data. At 9996 its 4-byte signature ends right
    // at the boundary, from 9997 to 9999 the signature itself is cut after 3, 2 or 1 bytes, at
    // 10000 it opens the second fill, and at 10003 the boundary falls in the last bytes of the
    // text.
    std::string data = kText.substr(0, length);
    const Apertura r = Abre(StreamedMember("r.txt", data, 0) + CentralDirectoryStart());
    EXPECT_EQ(r.total, Size(data)) << length;
    EXPECT_EQ(r.lines, Split(data)) << length;
    EXPECT_EQ(r.mensajes, V{}) << length;
  }
}

TEST(AbreResultados, MembersThatCannotBeReadSayWhy) {
  const std::string encrypted =
      LocalHeader(Local{.name = "r.txt", .flags = 1, .size = 5}) + "xxxxx";
  const std::string bzip2 = LocalHeader(Local{.name = "r.txt", .method = 12, .size = 5}) + "xxxxx";
  const std::string zstd = LocalHeader(Local{.name = "r.txt", .method = 93, .size = 5}) + "xxxxx";
  const std::string unnamed =
      LocalHeader(Local{.name = "r.txt", .method = 77, .size = 5}) + "xxxxx";
  // `comprimido` tells whether a file member was reached, so its name is expected although its
  // data cannot be read. A local header takes 30 bytes plus the name: 30 + 4 loses the last letter
  // of "r.txt", 40 ends inside the 14 letters of "resultados.txt", and 20000 falls inside the
  // extra field of 30000.
  struct Case {
    const char* name;
    std::string bytes;
    bool comprimido;
    std::string_view mensaje;
  } cases[] = {
      {"encrypted", encrypted, true,
       "El archivo comprimido está cifrado (protegido con contraseña) y no se puede analizar."},
      {"another compression method", bzip2, true,
       "El archivo comprimido usa el método de compresión 12 (bzip2), que esta herramienta no lee. "
       "Solo se "
       "pueden analizar archivos guardados sin comprimir o comprimidos con Deflate."},
      {"another method, named too", zstd, true,
       "El archivo comprimido usa el método de compresión 93 (zstd), que esta herramienta no lee. "
       "Solo se "
       "pueden analizar archivos guardados sin comprimir o comprimidos con Deflate."},
      {"a method without a name: its number alone", unnamed, true,
       "El archivo comprimido usa el método de compresión 77, que esta herramienta no lee. Solo se "
       "pueden "
       "analizar archivos guardados sin comprimir o comprimidos con Deflate."},
      {"local header cut one byte short", Member("r.txt", "").substr(0, 30 + 4), false, kDanado},
      {"local header cut at 40 bytes",
       LocalHeader(Local{.name = "resultados.txt", .extra = std::string(20, 'e')}).substr(0, 40),
       false, kDanado},
      {"extra field cut short",
       LocalHeader(Local{.name = "r.txt", .extra = std::string(30000, 'e')}).substr(0, 20000),
       false, kDanado},
      {"empty archive", EndRecord(0, 0, 0), false, kSinArchivos},
      {"folders and the central directory",
       Directory("d/") + Directory("d/e/") + CentralDirectoryStart(), false, kSinArchivos},
      {"folders and the end record", Directory("d/") + EndRecord(1, 0, 30), false, kSinArchivos},
      {"directory before the central directory", Directory("d/") + CentralDirectoryStart(), false,
       kSinArchivos},
      {"directory followed by unknown bytes", Directory("d/") + "\x03" + Member("r.txt", kText),
       false, kDanado},
      {"directory and nothing else", Directory("d/"), false, kDanado},
      {"stored data of unknown length",
       LocalHeader(Local{.name = "r.txt", .method = 0, .flags = 8}) + kText, true, kDanado},
  };
  // Folders alone make an archive without files only when a central directory or end record
  // follows them; when the file just ends or goes on with unknown bytes, the answer is kDanado.
  for (const auto& c : cases) {
    const Apertura r = Abre(c.bytes);
    EXPECT_EQ(r.comprimido, c.comprimido) << c.name;
    EXPECT_FALSE(r.leer) << c.name;
    EXPECT_EQ(r.miembro, c.comprimido ? "r.txt" : "") << c.name;
    EXPECT_EQ(r.mensajes, V{std::string(c.mensaje)}) << c.name;
    EXPECT_EQ(r.leidos, 0) << c.name;
  }
}

TEST(AbreResultados, DamagedDataKeepsTheLinesReadAndSaysSoOnce) {
  const std::string data = Deflate(kText);
  std::string corrupt = data;
  // Only 32 bytes, three quarters of the way in, are overwritten, so the text before them can
  // still be decoded and the row can ask for 100 lines.
  for (std::size_t i = data.size() * 3 / 4; i < data.size() * 3 / 4 + 32; ++i) corrupt[i] = '\x55';
  const Local sound{
      .name = "r.txt", .crc = Crc(kText), .compressed = data.size(), .size = kText.size()};
  Local wrongCrc = sound;
  wrongCrc.crc ^= 0x80000000;
  const Local streamed{.name = "r.txt", .flags = 8};
  Local sizeZero = sound;
  sizeZero.size = 0;
  Local sizeHuge = sound;
  // 0xFFFFFFFF in the 32-bit field sends the reader to the Zip64 block built below: identifier 1,
  // length 8, then the size 2^63-1, the largest std::int64_t. The block leaves out the compressed
  // size because the header still states it.
  sizeHuge.size = 0xFFFFFFFF;
  sizeHuge.extra = Le(1, 2) + Le(8, 2) + Le(0x7FFFFFFFFFFFFFFF, 8);
  // In the streamed rows a `total` of 0 means that no descriptor fitted the data, so the size was
  // unknown at opening. A descriptor wrong only in its CRC still gives the size.
  struct Case {
    const char* name;
    std::string bytes;
    bool allLines;
    std::int64_t total;
    std::size_t someLines = 100;  // at least this many lines when not all are read
  } cases[] = {
      // Nothing past the size stated is read.
      {"size 0 in the local header", LocalHeader(sizeZero) + data, false, 0, 0},
      {"size 2^63-1 in the Zip64 block", LocalHeader(sizeHuge) + data, true, INT64_MAX},
      {"corrupt deflate data", LocalHeader(sound) + corrupt, false, Size(kText)},
      {"deflate data cut short", LocalHeader(sound) + data.substr(0, data.size() / 2), false,
       Size(kText)},
      {"wrong CRC in the local header", LocalHeader(wrongCrc) + data, true, Size(kText)},
      {"wrong CRC in the descriptor",
       LocalHeader(streamed) + data + DataDescriptor(Crc(kText) + 1, data.size(), kText.size()),
       true, Size(kText)},
      {"no descriptor", LocalHeader(streamed) + data, true, 0},
      {"descriptor of another member",
       LocalHeader(streamed) + data + DataDescriptor(Crc(kOther), 30, 29), true, 0},
      {"descriptor cut short",
       LocalHeader(streamed) + data + DataDescriptor(Crc(kText), data.size(), 0).substr(0, 15),
       true, 0},
      {"no descriptor and the data cut short",
       LocalHeader(streamed) + data.substr(0, data.size() / 2), false, 0},
  };
  const V all = Split(kText);
  for (const auto& c : cases) {
    const Apertura r = Abre(c.bytes);
    // Unlike the broken headers of the previous test, damage in the data or in their figures does
    // not stop the opening.
    EXPECT_TRUE(r.comprimido && r.leer) << c.name;
    EXPECT_EQ(r.total, c.total) << c.name;
    EXPECT_EQ(r.mensajes, V{kDanado}) << c.name;
    if (c.allLines) {
      EXPECT_EQ(r.lines, all) << c.name;
      // The data were read to their end: the total is their true size, whatever was said.
      EXPECT_EQ(r.totalFinal, Size(kText)) << c.name;
    } else {
      // Never less than what was read, never more than was said.
      EXPECT_GE(r.totalFinal, r.leidos) << c.name;
      // When c.total is 0 the maximum is r.leidos, and with the check above totalFinal must equal
      // what was read.
      EXPECT_LE(r.totalFinal, std::max(c.total, r.leidos)) << c.name;
      EXPECT_GE(r.lines.size(), c.someLines) << c.name;
      // A text cut inside its last line still splits into as many lines as the whole, so an equal
      // count is allowed here and the bytes are compared strictly below.
      EXPECT_LT(r.lines.size(), all.size() + 1) << c.name;
      EXPECT_LT(r.leidos, Size(kText)) << c.name;
      if (r.lines.size() > 50) {
        EXPECT_EQ(r.lines[50], all[50]) << c.name;
      }
    }
  }
}

// A stop asked for before or while the archive is opened ends the step without a word.
TEST(AbreResultados, CancelledOpeningSaysNothingAndReadsNothing) {
  const std::atomic<bool> cancelar{true};
  // The first two archives read well in ArchivesReadLikeTheirFirstFileMember, and the last two
  // give kDanado in MembersThatCannotBeReadSayWhy. With the stop set, the same bytes must give
  // neither text nor message.
  for (const std::string& bytes :
       {StoredSizesInTheDirectoryOnly(kText), EightByteDescriptor(kText),
        Member("r.txt", "").substr(0, 40),
        LocalHeader(Local{.name = "r.txt", .method = 0, .flags = 8}) + kText,
        LocalHeader(Local{.name = "resultados.txt", .extra = std::string(20, 'e')})
            .substr(0, 40)}) {
    const Apertura r = Abre(bytes, &cancelar);
    EXPECT_EQ(r.mensajes, V{});
    EXPECT_FALSE(r.leer);
    EXPECT_EQ(r.leidos, 0);
  }
}

// Archives with bytes changed at random: whatever the headers, descriptors and data then claim,
// the opening and the reading end, read no more than deflate data can hold, and say at most one
// thing.
TEST(AbreResultados, HostileArchivesEndWithoutHarm) {
  const std::string samples[] = {
      Directory("d/") + StreamedMember("d/r.txt", kText.substr(0, 20000)) + CentralDirectoryStart(),
      Member("r.txt", kText.substr(0, 20000), 0) + Member("b.txt", kOther),
      LocalHeader(Local{.name = "d/", .flags = 8}) + DataDescriptor(0, 0, 0) +
          StreamedMember("r.txt", kText.substr(0, 15000), 0),
  };
  // The seed is fixed, so the round printed by a failure gets the same changes on the next run.
  // Adding or removing a call to random() alters the rounds after it.
  std::mt19937 random(5);
  for (int round = 0; round < 300; ++round) {
    std::string bytes = samples[round % 3];
    // Mostly the headers and descriptors, sometimes anywhere.
    for (int k = 0; k < 1 + round % 4; ++k) {
      const std::size_t at = round % 5 == 0 ? random() % bytes.size() : random() % 120;
      bytes[at] = static_cast<char>(random());
    }
    // The remainder is below the current size, so this shortens the archive, possibly to nothing.
    // It comes after the changes because they index into the full length.
    if (round % 7 == 0) bytes.resize(random() % bytes.size());
    const Apertura r = Abre(bytes);
    EXPECT_LE(r.mensajes.size(), 1u) << round;
    // A Deflate match can give 258 bytes for 2 bits, which makes 1032 bytes for each byte of
    // input. The 1 keeps the bound above zero for an empty file.
    EXPECT_LE(r.leidos, 1032 * Size(bytes) + 1) << round;
  }
}

}  // namespace
