/*
 * Turns one result entry into the text a person reads: grid cells, a detail block, or a title
 * stripped of the value it quotes. Numbers go through `Agrupado` and codes through `CodigosDe`, so
 * the cells and the detail text show them alike. Nothing is kept between calls.
 */
#include "detalle.h"

#include <algorithm>

#include "cp1252.h"
#include "texto.h"
#include "vocabulario.h"

std::string Agrupado(std::int64_t n) {
  return std::string(TrimLeft(GroupedNumber(n, "###,###,###,###,###,###,###")));
}

std::string CodigosDe(const TResultado& e) {
  // With one code or none the entry's own `nCodigo` decides the text; the list counts only from
  // two codes on.
  if (e.aCodigos.size() <= 1) return TextoCodigo(e.nCodigo);
  std::string out;
  for (const int n : e.aCodigos) {
    if (!out.empty()) out += ", ";
    out += ZeroPadded(n, 3);
  }
  return out;
}

std::string TextoDetalle(const TResultado& e) {
  std::string texto = std::string("Línea "_w) + Agrupado(e.nLinea) + "     Tipo: " + e.cTipo +
                      "     CURP: " + e.cCurp + "\r\n";
  if (e.aCodigos.size() > 1)
    texto += std::string("Códigos "_w) + CodigosDe(e) + ": ";
  else if (e.nCodigo > 0)
    texto += std::string("Código "_w) + ZeroPadded(e.nCodigo, 3) + ": ";
  texto += e.cTitulo;
  if (!IsBlank(e.cExplicacion)) texto += "\r\n\r\n" + e.cExplicacion;
  return texto;
}

std::array<std::string, 5> CeldasResultado(const TResultado& e) {
  return {Agrupado(e.nLinea), e.cTipo, e.cCurp, CodigosDe(e), e.cTitulo};
}

std::string TituloDeCodigo(std::string_view cTitulo, int nCitaDesde, int nCitaLargo) {
  if (nCitaDesde < 0 || static_cast<std::size_t>(nCitaDesde) > cTitulo.size())
    return std::string(cTitulo);
  const auto desde = static_cast<std::size_t>(nCitaDesde);
  std::string titulo(cTitulo.substr(0, desde));
  titulo.append("…"_w);
  // The clamp keeps `substr` from throwing when the quote runs past the end. Position 11, width 3
  // in "El R.F.C. 'ABC' no es válido." gives "El R.F.C. '…' no es válido."
  titulo.append(
      cTitulo.substr(std::min(cTitulo.size(), desde + static_cast<std::size_t>(nCitaLargo))));
  return titulo;
}

std::string TituloDeCodigo(const TResultado& e) {
  return TituloDeCodigo(e.cTitulo, e.nCitaDesde, e.nCitaLargo);
}
