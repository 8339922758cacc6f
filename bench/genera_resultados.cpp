// Writes a synthetic results file for benchmarks: mostly accepted lines, some rejected with one to
// three codes (8% unless told), 3% not analysed, 1% of the wrong length. With `iguales` instead of
// the percentage, every line is the same accepted line, a file that deflate shrinks about 200
// times (each 258-byte match at the line's distance costs ten bits).
//
//   genera-resultados ARCHIVO [MEGABYTES [PORCENTAJE_RECHAZADAS | iguales]]
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "uso: %s ARCHIVO [MEGABYTES [PORCENTAJE_RECHAZADAS | iguales]]\n", argv[0]);
    return 2;
  }
  const long long bytes = (argc > 2 ? std::atoll(argv[2]) : 200) * 1000 * 1000;
  const bool iguales = argc > 3 && std::strcmp(argv[3], "iguales") == 0;
  const unsigned rechazadas = argc > 3 && !iguales ? static_cast<unsigned>(std::atoi(argv[3])) : 8;
  if (rechazadas > 96) {
    std::fprintf(stderr, "el porcentaje de rechazadas no puede pasar de 96\n");
    return 2;
  }
  std::FILE* out = std::fopen(argv[1], "wb");
  if (out == nullptr) {
    std::perror(argv[1]);
    return 1;
  }
  static const char* const kTipos[] = {"02", "03", "03", "03", "04", "05", "05", "06"};
  static const char* const kRechazos[] = {"02003000000", "02012045000", "02999001048", "02028214003", "02ABC000000"};
  unsigned seed = 12345;
  auto next = [&seed] { return seed = seed * 1103515245u + 12345u, (seed >> 16) & 0x7FFF; };
  std::string line;
  long long written = 0;
  for (long long n = 0; written < bytes; ++n) {
    if (iguales) {
      if (n == 0) line = "03GOMA800101HDFRRR00" + std::string(669, '0') + "01000000000\r\n";
      written += static_cast<long long>(std::fwrite(line.data(), 1, line.size(), out));
      continue;
    }
    line = n == 0 ? "01" : kTipos[next() % 8];
    line += "GOMA800101HDFRRR";
    line += static_cast<char>('0' + n % 10);
    line += static_cast<char>('0' + (n / 10) % 10);
    line.resize(689, n % 7 == 0 ? ' ' : '0');
    const unsigned r = next() % 100;
    if (r < 96 - rechazadas) {
      line += "01000000000";
    } else if (r < 96) {
      line += kRechazos[next() % 5];
    } else if (r < 99) {
      line += "           ";
    } else {
      line += "0100000000";  // one byte short
    }
    line += "\r\n";
    written += static_cast<long long>(std::fwrite(line.data(), 1, line.size(), out));
  }
  return std::fclose(out) == 0 ? 0 : 1;
}
