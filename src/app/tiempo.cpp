#include "tiempo.h"

#include "texto.h"

TReloj::TReloj(Lectura lectura) : lectura_(lectura) {}

std::int64_t TReloj::XSECONDS(bool lReset) {
  const std::int64_t now = Truncate(lectura_());
  if (lReset) {
    nDia_ = 0;
  } else if (nUltima_ > now) {
    nDia_ += 86400;
  }
  nUltima_ = now;
  return now + nDia_;
}

std::int64_t XSECONDS(bool lReset) {
  static TReloj reloj(SecondsOfDay);
  return reloj.XSECONDS(lReset);
}

std::string XHORA(std::int64_t nSegundos, bool lDia) {
  if (lDia) nSegundos = Remainder(nSegundos, 86400);
  const std::int64_t seconds = Remainder(nSegundos, 60);
  const std::int64_t minutes = Remainder(nSegundos / 60, 60);
  const std::int64_t hours = nSegundos / 60 / 60;
  return ZeroPadded(static_cast<double>(hours), hours > 99 ? 3 : 2) + ":" +
         ZeroPadded(static_cast<double>(minutes), 2) + ":" +
         ZeroPadded(static_cast<double>(seconds), 2);
}
