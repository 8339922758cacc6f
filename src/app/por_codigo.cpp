#include "por_codigo.h"

#include <algorithm>

#include "analizador.h"
#include "detalle.h"

void TConteoCodigos::Limpia() {
  indice_.clear();
  filas_.clear();
}

void TConteoCodigos::Cuenta(const TResultado& e) {
  if (e.nClase != kClaseRechazo) return;
  const auto [it, nueva] = indice_.try_emplace({e.cTipo, e.nCodigo}, filas_.size());
  if (nueva) filas_.push_back({e.cTipo, e.nCodigo, 0, e.nLinea, e.cTitulo, TituloDeCodigo(e)});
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
