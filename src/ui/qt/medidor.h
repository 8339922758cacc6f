// The progress meter: fills (value - 0) / maximum of its width and writes that share as a whole
// percentage followed by "%"; an empty range shows 0%.
//
// Byte totals pass 2^31 (a results file of several gigabytes), beyond the int range of Qt's bar.
// The meter keeps the 64-bit value and maximum and hands the bar both scaled down by the same
// power of two, so the share it shows stays exact to one part in 2^30.
#pragma once

#include <QProgressBar>
#include <cstdint>

class TMedidor : public QProgressBar {
 public:
  explicit TMedidor(QWidget* padre = nullptr);

  // Value and maximum; the value is held within 0 .. maximum.
  void Fija(std::int64_t nValor, std::int64_t nMaximo);
  std::int64_t Valor() const { return valor_; }
  std::int64_t Maximo() const { return maximo_; }
  // The whole percentage the meter shows.
  int Porcentaje() const;

 private:
  std::int64_t valor_ = 0;
  std::int64_t maximo_ = 100;
};
