#include "medidor.h"

#include <climits>

TMedidor::TMedidor(QWidget* padre) : QProgressBar(padre) {
  setRange(0, 100);
  setValue(0);
  setTextVisible(true);
  setFormat(QStringLiteral("%p%"));
}

void TMedidor::Fija(std::int64_t nValor, std::int64_t nMaximo) {
  maximo_ = nMaximo < 0 ? 0 : nMaximo;
  valor_ = nValor < 0 ? 0 : (nValor > maximo_ ? maximo_ : nValor);
  if (maximo_ == 0) {
    // Qt shows an empty range as a busy indicator; this meter shows 0%.
    setRange(0, 1);
    setValue(0);
    return;
  }
  int desplazamiento = 0;
  while ((maximo_ >> desplazamiento) > INT_MAX) ++desplazamiento;
  const int maximo = static_cast<int>(maximo_ >> desplazamiento);
  setRange(0, maximo);
  setValue(static_cast<int>(valor_ >> desplazamiento));
}

int TMedidor::Porcentaje() const {
  // The bar's own scaled values: what it draws and writes.
  return maximum() > 0 ? static_cast<int>(static_cast<qint64>(value()) * 100 / maximum()) : 0;
}
