// The archive step over a pipe: whatever a file gives, a pipe gives too, and damage is told alike;
// only a stored member whose length nothing before its data says is refused, with the reason. And
// over a file whose name is given to another file while it is read.
#include <gtest/gtest.h>

#include <filesystem>

#include "archivo_temporal.h"
#include "streams/apertura.h"
#include "streams/zip_prueba.h"
#include "tuberia.h"

namespace {

using namespace zip_prueba;
using prueba::Apertura;

Apertura PorArchivo(const std::string& bytes) {
  ArchivoTemporal f(bytes, "archivo.zip");
  return prueba::AbreRuta(f.Path());
}

Apertura PorTuberia(const std::string& bytes) {
  Tuberia t(bytes);
  return prueba::AbreRuta(t.Path());
}

std::string Flipped(std::string bytes, std::size_t at) {
  bytes[at] = static_cast<char>(bytes[at] ^ 0x10);
  return bytes;
}

TEST(AbreResultadosTuberia, APipeGivesWhatTheFileGives) {
  const std::string text = VariedText(800);
  const std::string data = Deflate(text);
  const std::string streamed = StreamedMember("r.txt", text) + CentralDirectoryStart();
  const std::size_t dataStart = 30 + 5;
  const std::string storedWithSizes = LocalHeader(Local{.name = "r.txt",
                                                        .method = 0,
                                                        .flags = 8,
                                                        .compressed = text.size(),
                                                        .size = text.size()}) +
                                      text + DataDescriptor(Crc(text), text.size(), text.size()) +
                                      CentralDirectoryStart();
  Local sizeZero{.name = "r.txt", .crc = Crc(text), .compressed = data.size(), .size = 0};
  struct Case {
    const char* name;
    std::string bytes;
    bool damaged;
  } cases[] = {
      {"plain text", text, false},
      {"sizes in the local header", Member("r.txt", text) + Member("b.txt", "x"), false},
      {"folders, then a descriptor after deflated data",
       Directory("d/") + LocalHeader(Local{.name = "e/", .method = 0, .flags = 8}) +
           DataDescriptor(0, 0, 0) + streamed,
       false},
      {"stored with a descriptor and its sizes in the local header", storedWithSizes, false},
      {"8-byte descriptor sizes without a Zip64 block", EightByteDescriptor(text), false},
      {"split marker", "PK\x07\x08" + streamed, false},
      {"longest local header",
       LocalHeader(
           Local{.name = std::string(65535, 'n'), .flags = 8, .extra = std::string(65535, 'e')}) +
           data + DataDescriptor(Crc(text), data.size(), text.size()),
       false},
      {"byte changed early in the data", Flipped(streamed, dataStart + 40), true},
      {"byte changed in the middle of the data", Flipped(streamed, dataStart + data.size() / 2),
       true},
      {"byte changed in the last data byte", Flipped(streamed, dataStart + data.size() - 1), true},
      {"byte changed in the descriptor's CRC", Flipped(streamed, dataStart + data.size() + 5),
       true},
      {"byte changed in the descriptor's size", Flipped(streamed, dataStart + data.size() + 13),
       true},
      {"no descriptor",
       LocalHeader(Local{.name = "r.txt", .flags = 8}) + data + CentralDirectoryStart(), true},
      {"data cut short", streamed.substr(0, dataStart + data.size() / 3), true},
      {"size 0 in the local header", LocalHeader(sizeZero) + data, true},
      {"empty archive", EndRecord(0, 0, 0), true},
      {"folders only", Directory("d/") + CentralDirectoryStart(), true},
  };
  for (const auto& c : cases) {
    const Apertura archivo = PorArchivo(c.bytes);
    const Apertura tuberia = PorTuberia(c.bytes);
    EXPECT_EQ(tuberia.mensajes, archivo.mensajes) << c.name;
    EXPECT_EQ(archivo.mensajes.empty(), !c.damaged) << c.name;
    EXPECT_EQ(tuberia.miembro, archivo.miembro) << c.name;
    // Damaged data may break off elsewhere: a file can bound them by the sizes a search after
    // them finds, a pipe cannot.
    if (c.damaged) continue;
    EXPECT_EQ(tuberia.lines, archivo.lines) << c.name;
    EXPECT_EQ(tuberia.leidos, archivo.leidos) << c.name;
    EXPECT_EQ(tuberia.totalFinal, archivo.totalFinal) << c.name;
  }
}

TEST(AbreResultadosTuberia, StoredDataOfUnknownLengthAreRefusedWithTheReason) {
  const std::string text = VariedText(100);
  // Python's zipfile writing to a stream: a stored member with no size before its data.
  const std::string bytes = StreamedMember("r.txt", text, 0) + CentralDirectoryStart();
  const Apertura tuberia = PorTuberia(bytes);
  EXPECT_EQ(tuberia.mensajes, std::vector<std::string>{prueba::kSinLargo});
  EXPECT_FALSE(tuberia.leer);
  EXPECT_EQ(tuberia.leidos, 0);
  EXPECT_EQ(tuberia.miembro, "r.txt");
  // From a file, the search after the data finds where it ends.
  const Apertura archivo = PorArchivo(bytes);
  EXPECT_EQ(archivo.mensajes, std::vector<std::string>{});
  EXPECT_EQ(archivo.lines, Split(text));
}

// What the step reads out of turn (the central directory, a search for the descriptor) it reads
// through the handle the run opened: another file put at the archive's name once the run has opened
// it, as a program that writes a new version renames it onto the old one, is never read.
TEST(AbreResultadosArchivo, AnotherFilePutAtTheNameIsNeverRead) {
  const std::string text = VariedText(300);
  struct Case {
    const char* name;
    std::string bytes;
  } cases[] = {
      {"stored, its length only in the central directory", StoredSizesInTheDirectoryOnly(text)},
      {"stored, its length only in the descriptor",
       StreamedMember("r.txt", text, 0) + CentralDirectoryStart()},
      {"deflated, its size in the central directory", StreamedWithDirectory(text)},
  };
  const std::string otro = VariedText(40);
  const std::string otroMiembro = Member("otro.txt", otro, 0);
  const std::string otroCentral = CentralHeader(Local{.name = "otro.txt",
                                                      .method = 0,
                                                      .crc = Crc(otro),
                                                      .compressed = otro.size(),
                                                      .size = otro.size()},
                                                0);
  const struct {
    const char* name;
    std::string bytes;
  } replacements[] = {
      {"a text file", otro},
      {"another archive",
       otroMiembro + otroCentral + EndRecord(1, otroCentral.size(), otroMiembro.size())},
  };
  for (const auto& c : cases) {
    for (const auto& r : replacements) {
      SCOPED_TRACE(std::string(c.name) + ", replaced by " + r.name);
      ArchivoTemporal f(c.bytes, "archivo.zip");
      ArchivoTemporal nuevo(r.bytes, "nuevo.zip");
      TStreamFile archivo;
      archivo.nMax = 10000;
      archivo.New(f.Path());
      std::filesystem::rename(nuevo.Path(), f.Path());
      ASSERT_EQ(LeeArchivo(f.Path()), r.bytes);
      const Apertura a = prueba::Lee(archivo);
      EXPECT_EQ(a.mensajes, std::vector<std::string>{});
      EXPECT_EQ(a.miembro, "r.txt");
      EXPECT_EQ(a.lines, Split(text));
      EXPECT_EQ(a.total, static_cast<std::int64_t>(text.size()));
      EXPECT_EQ(a.totalFinal, static_cast<std::int64_t>(text.size()));
    }
  }
}

}  // namespace
