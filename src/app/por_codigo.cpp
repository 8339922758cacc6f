/*
 * Tallies rejection entries by record type and code, one row per pair, in the order the pairs are
 * first met. A new pair appends a row, and the table or map that found it keeps the row's
 * position. Rows in `filas_` therefore never move while counting goes on, and sorting is done on a
 * copy.
 */
#include "por_codigo.h"

#include <algorithm>
#include <cstdio>

#include "detalle.h"
#include "resultado.h"

void TConteoCodigos::Limpia() {
  // Rows and both lookups go together, since a position left behind would point into an emptied
  // list.
  for (std::vector<std::uint32_t>& tabla : porTipo_) tabla.clear();
  indice_.clear();
  filas_.clear();
}

void TConteoCodigos::Cuenta(const TResultado& e) {
  if (e.nClase != kClaseRechazo) return;
  // A finding counts under each of its codes.
  if (e.aCodigos.size() > 1) {
    // A finding with two codes adds two, so the rows' total can exceed the number of entries.
    for (const int n : e.aCodigos) Cuenta(e.cTipo, n, e);
  } else {
    Cuenta(e.cTipo, e.nCodigo, e);
  }
}

void TConteoCodigos::Cuenta(const std::string& cTipo, int nCodigo, const TResultado& e) {
  ++filas_[Fila(cTipo, nCodigo, e)].nEntradas;
}

std::size_t TConteoCodigos::Fila(const std::string& cTipo, int nCodigo, const TResultado& e) {
  const auto digito = [](char c) { return c >= '0' && c <= '9'; };
  if (cTipo.size() != 2 || !digito(cTipo[0]) || !digito(cTipo[1]) || nCodigo < kMenorCodigo ||
      nCodigo > kMayorCodigo) {
    // The size before the append is the position the new row is about to take.
    const auto [it, nueva] = indice_.try_emplace({cTipo, nCodigo}, filas_.size());
    if (nueva) NuevaFila(cTipo, nCodigo, e);
    return it->second;
  }
  std::vector<std::uint32_t>& tabla =
      porTipo_[static_cast<std::size_t>((cTipo[0] - '0') * 10 + (cTipo[1] - '0'))];
  if (tabla.empty()) tabla.resize(kMayorCodigo - kMenorCodigo + 1, 0);
  std::uint32_t& celda = tabla[static_cast<std::size_t>(nCodigo - kMenorCodigo)];
  // Zero means not met yet, hence the plus one: code 47 of type "02" uses cell 50 of table 2, and
  // row 0 is stored there as 1.
  if (celda == 0) celda = static_cast<std::uint32_t>(NuevaFila(cTipo, nCodigo, e) + 1);
  return celda - 1;
}

std::size_t TConteoCodigos::NuevaFila(const std::string& cTipo, int nCodigo, const TResultado& e) {
  filas_.push_back({cTipo, nCodigo, 0, e.nLinea, e.cTitulo, TituloDeCodigo(e)});
  return filas_.size() - 1;
}

std::vector<TFilaCodigo> TConteoCodigos::Filas() const {
  std::vector<TFilaCodigo> filas = filas_;
  // No two rows share type and code, so ties always resolve the same way.
  std::sort(filas.begin(), filas.end(), [](const TFilaCodigo& a, const TFilaCodigo& b) {
    if (a.nEntradas != b.nEntradas) return a.nEntradas > b.nEntradas;
    if (a.cTipo != b.cTipo) return a.cTipo < b.cTipo;
    return a.nCodigo < b.nCodigo;
  });
  return filas;
}

std::int64_t TotalEntradas(const std::vector<TFilaCodigo>& filas) {
  std::int64_t total = 0;
  for (const TFilaCodigo& f : filas) total += f.nEntradas;
  return total;
}

std::string PorCiento(std::int64_t nParte, std::int64_t nTotal) {
  if (nTotal <= 0) return "–";
  char texto[32];
  std::snprintf(texto, sizeof texto, "%.1f %%",
                100.0 * static_cast<double>(nParte) / static_cast<double>(nTotal));
  return texto;
}
