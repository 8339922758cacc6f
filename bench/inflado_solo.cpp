// The floor of reading an archive: zlib inflating the first member of a ZIP file alone, read in
// blocks of 256 KB as the batch command reads, into a 64 KB buffer that is thrown away. Prints the
// bytes inflated.
//
//   inflado-solo ARCHIVO.zip
#include <zlib.h>

#include <cstdint>
#include <cstdio>
#include <vector>

namespace {

unsigned Le16(const unsigned char* p) {
  return p[0] | (p[1] << 8);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "uso: %s ARCHIVO.zip\n", argv[0]);
    return 2;
  }
  std::FILE* f = std::fopen(argv[1], "rb");
  if (f == nullptr) {
    std::perror(argv[1]);
    return 1;
  }
  unsigned char header[30];
  if (std::fread(header, 1, 30, f) != 30 || header[0] != 'P' || header[1] != 'K' ||
      header[2] != 3 || header[3] != 4 || Le16(header + 8) != 8) {
    std::fprintf(stderr, "%s: no empieza con un miembro comprimido con deflate\n", argv[1]);
    return 1;
  }
  // The member's data follow its name and its extra field.
  if (std::fseek(f, Le16(header + 26) + Le16(header + 28), SEEK_CUR) != 0) return 1;

  std::vector<unsigned char> in(256 * 1024);
  std::vector<unsigned char> out(64 * 1024);
  z_stream z{};
  if (inflateInit2(&z, -15) != Z_OK) return 1;
  std::uint64_t total = 0;
  int r = Z_OK;
  while (r != Z_STREAM_END) {
    if (z.avail_in == 0) {
      z.avail_in = static_cast<uInt>(std::fread(in.data(), 1, in.size(), f));
      z.next_in = in.data();
      if (z.avail_in == 0) break;
    }
    z.next_out = out.data();
    z.avail_out = static_cast<uInt>(out.size());
    r = inflate(&z, Z_NO_FLUSH);
    if (r != Z_OK && r != Z_STREAM_END) break;
    total += out.size() - z.avail_out;
  }
  inflateEnd(&z);
  std::fclose(f);
  std::printf("%llu\n", static_cast<unsigned long long>(total));
  return r == Z_STREAM_END ? 0 : 1;
}
