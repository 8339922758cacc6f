#include "abrevia.h"

#include <vector>

namespace {

// The length in bytes of the UTF-8 character that begins at `i`.
std::size_t LargoCaracter(const std::string& s, std::size_t i) {
  std::size_t n = 1;
  while (i + n < s.size() && (static_cast<unsigned char>(s[i + n]) & 0xC0) == 0x80) ++n;
  return n;
}

}  // namespace

std::string AbreviaEnMedio(const std::string& cTexto, int nAncho,
                           const std::function<int(const std::string&)>& mide) {
  if (mide(cTexto) <= nAncho) return cTexto;
  static const std::string kPuntos = "…";
  // Character boundaries, so that no cut splits a character.
  std::vector<std::size_t> cortes;
  for (std::size_t i = 0; i < cTexto.size(); i += LargoCaracter(cTexto, i)) cortes.push_back(i);
  cortes.push_back(cTexto.size());
  const std::size_t n = cortes.size() - 1;  // characters
  // The end kept whole: from the last separator (the file's name), or less when even that does not
  // fit; then as much of the beginning as fits before it.
  const auto separador = cTexto.find_last_of("/\\");
  std::size_t desdeFinal = 0;  // first character of the end kept
  if (separador != std::string::npos)
    while (desdeFinal < n && cortes[desdeFinal] < separador) ++desdeFinal;
  auto prueba = [&](std::size_t inicio, std::size_t fin) {
    return cTexto.substr(0, cortes[inicio]) + kPuntos + cTexto.substr(cortes[fin]);
  };
  while (desdeFinal < n && mide(prueba(0, desdeFinal)) > nAncho) ++desdeFinal;
  std::size_t inicio = 0;
  while (inicio + 1 < desdeFinal && mide(prueba(inicio + 1, desdeFinal)) <= nAncho) ++inicio;
  return prueba(inicio, desdeFinal);
}
