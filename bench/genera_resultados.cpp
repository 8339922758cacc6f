// Writes a synthetic results file for benchmarks: mostly accepted lines, some rejected with one to
// three codes (8% unless told), 3% not analysed, 1% of the wrong length. With `iguales` instead of
// the percentage, every line is the same accepted line, a file that deflate shrinks about 200
// times (each 258-byte match at the line's distance costs ten bits).
//
//   genera-resultados ARCHIVO [MEGABYTES [PORCENTAJE_RECHAZADAS | iguales]]
//
// Or a movement file of sound lines, as an office sends it before the validator has seen it: an
// identification record, then registrations of distinct CURPs, each with two perceptions.
//
//   genera-resultados --movimientos-sanos ARCHIVO [MEGABYTES]
//
// Or a results file of LINEAS rejected lines, each a record of its own (distinct CURPs and keys,
// an RFC of its own) rejected for three codes: the comparison's tables at scale.
//
//   genera-resultados --rechazos-distintos ARCHIVO LINEAS
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

namespace {

// A 700-byte line of blanks with the record type and the fields (1-based position, text) on it.
std::string Linea(const char* tipo, const std::vector<std::pair<int, std::string>>& campos) {
  std::string linea(700, ' ');
  linea.replace(0, 2, tipo);
  for (const auto& [desde, texto] : campos)
    linea.replace(static_cast<std::size_t>(desde - 1), texto.size(), texto);
  return linea;
}

int MovimientosSanos(const char* archivo, long long bytes) {
  std::FILE* out = std::fopen(archivo, "wb");
  if (out == nullptr) {
    std::perror(archivo);
    return 1;
  }
  const std::string id = Linea(
      "01",
      {{3, "0101"}, {7, "17"}, {9, "0000123"}, {16, "03"}, {18, "0000001"}, {25, "20240614"}});
  long long written = static_cast<long long>(std::fwrite(id.data(), 1, id.size(), out));
  written += static_cast<long long>(std::fwrite("\r\n", 1, 2, out));
  char curp[19];
  for (long long n = 0; written < bytes; ++n) {
    std::snprintf(curp, sizeof curp, "GOMA%06lldMDFRRN09", n % 1000000);
    const std::string alta =
        Linea("02", {{3, curp},          {21, "GOMA800101AB1"}, {42, "GOMEZ"},
                     {92, "MARTINEZ"},   {142, "ANA MARIA"},    {192, "19800101"},
                     {200, "09"},        {202, "MEX"},          {205, "M"},
                     {206, "0"},         {207, "20240601"},     {215, "CALLE UNO"},
                     {280, "12"},        {355, "CENTRO"},       {420, "00015"},
                     {425, "06000"},     {430, "DF"},           {432, "MEX"},
                     {435, "55"},        {438, "5555555555"},   {467, "ANA@CORREO.MX"},
                     {507, "01"},        {509, "20240101"},     {517, "20240610"},
                     {525, "CAT1"},      {540, "0001"},         {544, "1"},
                     {545, "000000001"}, {554, "0000000001"},   {564, "00"}});
    for (const std::string& linea : {alta, Linea("03", {{3, curp}, {21, "0001"}, {25, "00150000"}}),
                                     Linea("03", {{3, curp}, {21, "0002"}, {25, "00150000"}})}) {
      written += static_cast<long long>(std::fwrite(linea.data(), 1, linea.size(), out));
      written += static_cast<long long>(std::fwrite("\r\n", 1, 2, out));
    }
  }
  return std::fclose(out) == 0 ? 0 : 1;
}

int RechazosDistintos(const char* archivo, long long lineas) {
  std::FILE* out = std::fopen(archivo, "wb");
  if (out == nullptr) {
    std::perror(archivo);
    return 1;
  }
  static const char* const kTipos[] = {"02", "03", "05"};
  static const char* const kRechazos[] = {"02003012045", "02003028214", "02012045048"};
  char curp[40];
  char rfc[40];
  char clave[40];
  for (long long n = 0; n < lineas; ++n) {
    std::snprintf(curp, sizeof curp, "GOMA%08lldHDFR%02lld", n / 3, n % 97);
    std::snprintf(rfc, sizeof rfc, "GOMA%09lld", n);
    std::snprintf(clave, sizeof clave, "%04lld", n % 10000);
    std::string linea =
        Linea(kTipos[n % 3], {{3, std::string(curp, 18)},
                              {21, n % 3 == 0 ? std::string(rfc, 13) : std::string(clave, 4)}});
    std::replace(linea.begin() + 40, linea.begin() + 689, ' ', '0');
    linea.replace(689, 11, kRechazos[n % 3]);
    linea += "\r\n";
    if (std::fwrite(linea.data(), 1, linea.size(), out) != linea.size()) break;
  }
  return std::fclose(out) == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc >= 4 && std::strcmp(argv[1], "--rechazos-distintos") == 0)
    return RechazosDistintos(argv[2], std::atoll(argv[3]));
  if (argc >= 3 && std::strcmp(argv[1], "--movimientos-sanos") == 0)
    return MovimientosSanos(argv[2], (argc > 3 ? std::atoll(argv[3]) : 200) * 1000 * 1000);
  if (argc < 2) {
    std::fprintf(stderr, "uso: %s ARCHIVO [MEGABYTES [PORCENTAJE_RECHAZADAS | iguales]]\n",
                 argv[0]);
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
  static const char* const kRechazos[] = {"02003000000", "02012045000", "02999001048",
                                          "02028214003", "02ABC000000"};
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
