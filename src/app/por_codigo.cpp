#include "por_codigo.h"

#include <algorithm>
#include <cstdio>

#include "detalle.h"
#include "resultado.h"

void TConteoCodigos::Limpia() {
  indice_.clear();
  filas_.clear();
}

void TConteoCodigos::Cuenta(const TResultado& e) {
  if (e.nClase != kClaseRechazo) return;
  // A finding counts under each of its codes.
  if (e.aCodigos.size() > 1) {
    for (const int n : e.aCodigos) Cuenta(e.cTipo, n, e);
  } else {
    Cuenta(e.cTipo, e.nCodigo, e);
  }
}

void TConteoCodigos::Cuenta(const std::string& cTipo, int nCodigo, const TResultado& e) {
  const auto [it, nueva] = indice_.try_emplace({cTipo, nCodigo}, filas_.size());
  if (nueva) filas_.push_back({cTipo, nCodigo, 0, e.nLinea, e.cTitulo, TituloDeCodigo(e)});
  ++filas_[it->second].nEntradas;
}

std::vector<TFilaCodigo> TConteoCodigos::Filas() const {
  std::vector<TFilaCodigo> filas = filas_;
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
