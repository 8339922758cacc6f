#include "medidor.h"

TMedidor::TMedidor(QWidget* padre) : QProgressBar(padre) {
  // A range that is never empty: Qt shows an empty one as a busy indicator.
  setRange(0, kPartesMedidor);
  setValue(0);
  setTextVisible(true);
  setFormat(QStringLiteral("0%"));
}

void TMedidor::Fija(const EstadoMedidor& m) {
  if (m.nPorcentaje != estado_.nPorcentaje)
    setFormat(QString::number(m.nPorcentaje) + QLatin1Char('%'));
  estado_ = m;
  setValue(m.nLleno);
}
