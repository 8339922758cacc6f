// The formats a file's first bytes name, beside the signatures the archivers' own files show in
// the batch command's tests: the variants no fixture holds, and texts that must stay texts.
#include "formato.h"

#include <gtest/gtest.h>

#include <string>

#include "linea_resultados.h"

namespace {

// A tar header is a block of 512 bytes with the name at 0 and the magic at 257. Each replace puts
// in as many bytes as it takes out, so the block keeps its length and the rest stays NUL.
std::string TarCon(std::string_view magia) {
  std::string bloque(512, '\0');
  bloque.replace(0, 14, "resultados.txt");
  bloque.replace(257, magia.size(), magia);
  return bloque;
}

std::string Utf16(std::string_view texto, bool bigEndian) {
  std::string out;
  // Right only for ASCII, where the other byte of each pair is 0: '0' gives 30 00, or 00 30 when
  // big-endian. The braces matter, since std::string('\0', c) would mean zero copies of c.
  for (const char c : texto) out += bigEndian ? std::string{'\0', c} : std::string{c, '\0'};
  return out;
}

TEST(Formato, SignaturesAtTheStart) {
  const std::string linea = Linea("02", "01000000000") + "\r\n";
  // Lengths are given where a signature holds NULs, which would otherwise end the string. Some
  // literals are split so that an escape does not swallow the next characters: "\xFD" would take
  // in the 7, and "\0" the two zeros. The tar cut at 260 bytes keeps only "ust" of its magic, so
  // it stays a text.
  struct Case {
    const char* name;
    std::string inicio;
    Formato formato;
  } cases[] = {
      {"a results line", linea + linea, Formato::kTexto},
      {"an empty file", "", Formato::kTexto},
      {"NUL bytes alone", std::string(512, '\0'), Formato::kTexto},
      {"a line of text that begins like bzip2", "BZh9 es un texto cualquiera\r\n", Formato::kTexto},
      {"gzip", std::string("\x1F\x8B\x08\x00", 4) + "resto", Formato::kGzip},
      {"bzip2, one block", "BZh91AY&SY...", Formato::kBzip2},
      {"bzip2, empty", std::string("BZh9\x17\x72\x45\x38\x50\x90\0\0\0\0", 14), Formato::kBzip2},
      {"xz",
       std::string("\xFD"
                   "7zXZ\0\0\x04",
                   8),
       Formato::kXz},
      {"zstd", std::string("\x28\xB5\x2F\xFD\x04", 5), Formato::kZstd},
      {"7z", std::string("7z\xBC\xAF\x27\x1C\0\x04", 8), Formato::k7z},
      {"tar, POSIX",
       TarCon(std::string("ustar\0"
                          "00",
                          8)),
       Formato::kTar},
      {"tar, GNU", TarCon(std::string("ustar  \0", 8)), Formato::kTar},
      {"tar cut before its magic", TarCon(std::string("ustar\0", 6)).substr(0, 260),
       Formato::kTexto},
      {"UTF-16 with its mark, little-endian", "\xFF\xFE" + Utf16("02GOMA", false), Formato::kUtf16},
      {"UTF-16 with its mark, big-endian", "\xFE\xFF" + Utf16("02GOMA", true), Formato::kUtf16},
      {"UTF-16 without a mark, little-endian", Utf16(linea, false), Formato::kUtf16},
      {"UTF-16 without a mark, big-endian", Utf16(linea, true), Formato::kUtf16},
      {"one UTF-16 character is too little to tell", Utf16("0", false), Formato::kTexto},
      {"a NUL inside a text", std::string("02GOMA\0", 7) + linea, Formato::kTexto},
  };
  for (const auto& c : cases) EXPECT_EQ(FormatoDe(c.inicio), c.formato) << c.name;
}

}  // namespace
