// The progress meter: draws what the window layer hands it (reglas_controles.h), its fill in parts
// of `kPartesMedidor` and its whole percentage followed by "%".
//
// Byte totals pass 2^31 (a results file of several gigabytes), beyond the int range of Qt's bar:
// the bar never sees them, only the parts filled, and the meter keeps the 64-bit value and
// maximum it was handed.
#pragma once

#include <QProgressBar>
#include <cstdint>

#include "reglas_controles.h"

class TMedidor : public QProgressBar {
 public:
  explicit TMedidor(QWidget* padre = nullptr);

  void Fija(const EstadoMedidor& m);
  std::int64_t Valor() const { return estado_.nValor; }
  std::int64_t Maximo() const { return estado_.nMaximo; }
  // The whole percentage the meter shows.
  int Porcentaje() const { return estado_.nPorcentaje; }

 private:
  EstadoMedidor estado_;
};
