// Where a member's sizes and CRC-32 come from when its local header leaves them out: the data
// descriptor after the data, and the central directory at the end of the file.
#include "descriptor_zip.h"

#include <gtest/gtest.h>

#include <atomic>
#include <fstream>
#include <iterator>
#include <memory>

#include "archivo_temporal.h"
#include "directorio_zip.h"
#include "streams/fuente_trozos.h"
#include "streams/zip_prueba.h"

namespace {

using namespace zip_prueba;

// Opened in binary mode so that the bytes and their offsets stay exact. A file that cannot be
// opened gives an empty string, which then shows as a failed lookup in the test.
std::string Fixture(const std::string& name) {
  std::ifstream in(std::string(FIXTURES_DIR) + "/" + name, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// The archive at `path`, open as the run opens it.
std::unique_ptr<TStreamFile> Abre(const std::string& path) {
  // The tests mostly use the result as a temporary, `*Abre(path)`, which lives only until the end
  // of that statement. What a search returns is looked at afterwards, so it has to hold its own
  // values and not refer to the stream.
  auto archivo = std::make_unique<TStreamFile>();
  archivo->nMax = 10000;
  archivo->New(path);
  return archivo;
}

constexpr std::uint32_t kCrcBasico = 0x4C621027;  // CRC-32 of fixtures/basico.txt
// Uncompressed size of the same file, so a change to basico.txt affects both constants and the
// archives that hold it.
constexpr std::int64_t kTamanoBasico = 5626;

TEST(Descriptor, EveryLayoutConfirmsWhatTheDataGave) {
  const Descriptor leido{0xCAFEBABE, 0x1234, 0x56789};
  const std::string firma("PK\x07\x08", 4);
  const std::string crc = Le(leido.nCrc, 4);
  const std::string siguiente("PK\x01\x02", 4);
  // The four layouts take 16 or 24 bytes with the signature and 12 or 20 without it. Bytes after
  // the descriptor must not disturb the match, nor may their absence. Each failing row changes a
  // single figure by one, or leaves 15 of the 16 bytes.
  struct Case {
    const char* name;
    std::string bytes;
    bool confirma;
  } cases[] = {
      {"signature, 4-byte sizes", firma + crc + Le(0x1234, 4) + Le(0x56789, 4) + siguiente, true},
      {"signature, 8-byte sizes", firma + crc + Le(0x1234, 8) + Le(0x56789, 8) + siguiente, true},
      {"no signature, 4-byte sizes", crc + Le(0x1234, 4) + Le(0x56789, 4) + siguiente, true},
      {"no signature, 8-byte sizes", crc + Le(0x1234, 8) + Le(0x56789, 8), true},
      {"exactly the descriptor, nothing after it", firma + crc + Le(0x1234, 4) + Le(0x56789, 4),
       true},
      {"another CRC", firma + Le(0xCAFEBABF, 4) + Le(0x1234, 4) + Le(0x56789, 4) + siguiente,
       false},
      {"another compressed size", firma + crc + Le(0x1235, 4) + Le(0x56789, 4) + siguiente, false},
      {"another size", firma + crc + Le(0x1234, 8) + Le(0x56788, 8) + siguiente, false},
      {"cut one byte short", (firma + crc + Le(0x1234, 4) + Le(0x56789, 4)).substr(0, 15), false},
      {"nothing", "", false},
  };
  for (const auto& c : cases) EXPECT_EQ(DescriptorConfirma(c.bytes, leido), c.confirma) << c.name;

  // Beyond 4 GB, 4-byte sizes hold the figures modulo 2^32; 8-byte ones hold them whole.
  const Descriptor grande{1, 0x1'0000'0010, 0x1'2345'6789};
  // Modulo 2^32, 0x1'0000'0010 becomes 0x10 and 0x1'2345'6789 becomes 0x23456789.
  EXPECT_TRUE(DescriptorConfirma(firma + Le(1, 4) + Le(0x10, 4) + Le(0x23456789, 4), grande));
  EXPECT_TRUE(
      DescriptorConfirma(firma + Le(1, 4) + Le(0x1'0000'0010, 8) + Le(0x1'2345'6789, 8), grande));
  // Cut figures are not accepted in 8-byte fields. Nor do these bytes pass as 4-byte sizes: the
  // second would be the upper half of the first field, 0 instead of 0x23456789.
  EXPECT_FALSE(DescriptorConfirma(firma + Le(1, 4) + Le(0x10, 8) + Le(0x23456789, 8), grande));
}

// A search from the start of the data for a descriptor whose width the local header does not
// tell: what follows the descriptor does.
TEST(Descriptor, SearchTakesTheWidthThatTheNextRecordConfirms) {
  const std::string text = VariedText(200);
  const std::string data = Deflate(text);
  const Local h{.name = "r.txt", .flags = 8};
  const std::string header = LocalHeader(h);
  const std::string firma("PK\x07\x08", 4);
  const std::string d4 = firma + Le(Crc(text), 4) + Le(data.size(), 4) + Le(text.size(), 4);
  const std::string d8 = firma + Le(Crc(text), 4) + Le(data.size(), 8) + Le(text.size(), 8);
  // `lZip64` is only a hint, and the first and fourth rows go against it. Read with 4-byte sizes,
  // d8 would give the right compressed size and then its upper half, 0, as the size, with no
  // record 16 bytes on. Read with 8-byte sizes, it ends after 24 bytes, exactly where the next
  // record or the end of the file is.
  struct Case {
    const char* name;
    std::string after;  // what follows the data
    bool lZip64;
  } cases[] = {
      {"8-byte sizes, no Zip64 block, next member after", d8 + Member("b.txt", "x"), false},
      {"8-byte sizes, no Zip64 block, central directory after", d8 + CentralDirectoryStart(),
       false},
      {"8-byte sizes at the end of the file", d8, false},
      {"4-byte sizes, Zip64 block", d4 + CentralDirectoryStart(), true},
      {"4-byte sizes", d4 + Member("b.txt", "x"), false},
  };
  for (const auto& c : cases) {
    ArchivoTemporal f(header + data + c.after, "a.zip");
    const auto d =
        BuscaDescriptor(*Abre(f.Path()), static_cast<std::int64_t>(header.size()), c.lZip64);
    ASSERT_TRUE(d) << c.name;
    EXPECT_EQ(d->nCrc, Crc(text)) << c.name;
    EXPECT_EQ(d->nComprimido, static_cast<std::int64_t>(data.size())) << c.name;
    EXPECT_EQ(d->nTamano, static_cast<std::int64_t>(text.size())) << c.name;
  }

  // The descriptor is in the file, but a search told to stop returns nothing instead of a partial
  // answer.
  ArchivoTemporal f(header + data + d4, "a.zip");
  const std::atomic<bool> cancelar{true};
  EXPECT_FALSE(
      BuscaDescriptor(*Abre(f.Path()), static_cast<std::int64_t>(header.size()), false, &cancelar));
}

TEST(Directorio, FindsTheMemberOfRealArchives) {
  struct Case {
    const char* fixture;
    std::int64_t offset;  // of the member's local header
  } cases[] = {
      {"zip/python_flujo.zip", 52},   {"zip/python_flujo_guardado.zip", 52},
      {"zip/infozip_flujo.zip", 80},  {"zip/bsdtar.zip", 144},
      {"zip/infozip_entrada.zip", 0}, {"zip/infozip_partido.zip", 4},
  };
  for (const auto& c : cases) {
    ArchivoTemporal f(Fixture(c.fixture), "a.zip");
    const auto h = BuscaEnDirectorio(*Abre(f.Path()), c.offset);
    ASSERT_TRUE(h) << c.fixture;
    EXPECT_EQ(h->OFFSETHEADER, c.offset) << c.fixture;
    EXPECT_EQ(h->SIZE, kTamanoBasico) << c.fixture;
    EXPECT_EQ(h->CRC32, kCrcBasico) << c.fixture;
    // One byte further on there is no member, so the search has to match the offset exactly and
    // not settle for the nearest or the first entry.
    EXPECT_FALSE(BuscaEnDirectorio(*Abre(f.Path()), c.offset + 1)) << c.fixture;
  }
}

TEST(Directorio, ZipEndRecordsCommentsAndArchivesWithoutADirectory) {
  const std::string text = VariedText(100);
  const std::string data = Deflate(text);
  // The local header written from `streamed` leaves out the CRC and sizes, while the central
  // header written from `full` has them. Finding them in `h` therefore proves that they came from
  // the directory.
  const Local streamed{.name = "r.txt", .flags = 8};
  const Local full{.name = "r.txt",
                   .flags = 8,
                   .crc = Crc(text),
                   .compressed = data.size(),
                   .size = text.size()};
  const std::string member =
      LocalHeader(streamed) + data + DataDescriptor(Crc(text), data.size(), text.size());
  const std::string central = CentralHeader(full, 0);
  // The directory begins right after the only member, and the end record must state this offset
  // for the directory to be found.
  const std::uint64_t at = member.size();
  const std::string sinDirectorio = member + CentralDirectoryStart();
  // The directory is reached through the end record, so a sound directory without one is not
  // found, nor is one whose stated offset is off by one. The false end record in the comment is
  // only 5 bytes long, and a search from the end of the file meets it first, so it must go on to
  // the real one. An end record takes 22 bytes, and the last row keeps 21 of them.
  struct Case {
    const char* name;
    std::string bytes;
    bool found;
  } cases[] = {
      {"end record", member + central + EndRecord(1, central.size(), at), true},
      {"end record with a comment holding a false end record",
       member + central + EndRecord(1, central.size(), at, std::string("PK\x05\x06", 4) + "x"),
       true},
      {"Zip64 end record", member + central + Zip64End(at + central.size(), 1, central.size(), at),
       true},
      {"a directory that points elsewhere", member + central + EndRecord(1, central.size(), at + 1),
       false},
      {"no end record", member + central, false},
      {"no directory at all", sinDirectorio, false},
      {"end record cut",
       (member + central + EndRecord(1, central.size(), at)).substr(0, at + central.size() + 21),
       false},
  };
  for (const auto& c : cases) {
    ArchivoTemporal f(c.bytes, "a.zip");
    const auto h = BuscaEnDirectorio(*Abre(f.Path()), 0);
    EXPECT_EQ(h.has_value(), c.found) << c.name;
    if (h) {
      EXPECT_EQ(h->SIZE, static_cast<std::int64_t>(text.size())) << c.name;
      EXPECT_EQ(h->COMPRESSEDSIZE, static_cast<std::int64_t>(data.size())) << c.name;
    }
  }

  // The same bytes as the first row, which is found when nothing asks for a stop.
  ArchivoTemporal f(member + central + EndRecord(1, central.size(), at), "a.zip");
  const std::atomic<bool> cancelar{true};
  EXPECT_FALSE(BuscaEnDirectorio(*Abre(f.Path()), 0, &cancelar));
}

// The searches read through the handle of the stream that reads the archive, and leave it where
// it was: its next fills go on with the bytes after those it had, whatever it had buffered.
TEST(Directorio, SearchesLeaveTheOpenStreamWhereItWas) {
  const std::string bytes = StreamedWithDirectory(VariedText(100));
  ArchivoTemporal f(bytes, "a.zip");
  // With nMax at 100, these cover a stream not yet read, one with most of a fill still unused, one
  // past the fixed 30 bytes of the local header, and one that has gone through many fills.
  for (const std::int64_t before : {0, 1, 30, 1000}) {
    TStreamFile archivo;
    archivo.nMax = 100;
    archivo.New(f.Path());
    std::string read = Take(archivo, before);
    ASSERT_TRUE(BuscaEnDirectorio(archivo, 0)) << before;
    const std::int64_t datos = 30 + 5;  // after the local header of "r.txt"
    ASSERT_TRUE(BuscaDescriptor(archivo, datos, false)) << before;
    while (archivo.IsActive()) read += Take(archivo);
    // Had a search left the file position elsewhere, the next fill would skip or repeat bytes and
    // the pieces would not add up to the archive.
    EXPECT_EQ(read, bytes) << before;
  }
}

}  // namespace
