#include "estimacion.h"

#include <algorithm>
#include <limits>

namespace {

constexpr std::int64_t kMaximo = std::numeric_limits<std::int64_t>::max();

// a + b for a, b >= 0, INT64_MAX when the sum does not fit.
std::int64_t Suma(std::int64_t a, std::int64_t b) {
  return a > kMaximo - b ? kMaximo : a + b;
}

// Seconds, rounded up, of a time given as floor(t) milliseconds and whether t was whole.
std::int64_t SegundosHaciaArriba(std::int64_t nMilisegundos, bool lExacto) {
  return nMilisegundos / 1000 + (lExacto && nMilisegundos % 1000 == 0 ? 0 : 1);
}

}  // namespace

std::int64_t Proporcion(std::int64_t a, std::int64_t b, std::int64_t c, bool* exacta) {
  // a × b / c = (a / c) × b + (a % c) × b / c. The second part goes by the schoolbook product over
  // b's bits, its remainder kept below c < 2^63, so that doubling it or adding a % c never leaves
  // 64 unsigned bits; its quotient stays below b.
  const auto divisor = static_cast<std::uint64_t>(c);
  const auto resto_a = static_cast<std::uint64_t>(a % c);
  std::uint64_t cociente = 0;
  std::uint64_t resto = 0;
  for (int bit = 62; bit >= 0; --bit) {
    cociente *= 2;
    resto *= 2;
    if (resto >= divisor) {
      resto -= divisor;
      ++cociente;
    }
    if ((b >> bit) & 1) {
      resto += resto_a;
      if (resto >= divisor) {
        resto -= divisor;
        ++cociente;
      }
    }
  }
  if (exacta != nullptr) *exacta = resto == 0;
  const std::int64_t entero = a / c;
  if (entero != 0 && b > kMaximo / entero) return kMaximo;
  return Suma(entero * b, static_cast<std::int64_t>(cociente));
}

std::optional<int> Avance::Porcentaje() const {
  if (nMaximo <= 0) return std::nullopt;
  return static_cast<int>(Proporcion(nValor, 100, nMaximo));
}

Avance AvanceDe(std::int64_t nLeidos, std::int64_t nTotal, bool lTerminado) {
  if (lTerminado) return nTotal > 0 ? Avance{nTotal, nTotal} : Avance{1, 1};
  if (nTotal <= 0) return {};
  return {std::clamp<std::int64_t>(nLeidos, 0, nTotal - 1), nTotal};
}

Estimacion Estima(const Momento& m) {
  Estimacion e;
  e.nInicio = m.nInicio;
  e.nMilisegundos = std::max<std::int64_t>(m.nMilisegundos, 0);
  e.nTranscurrido = Suma(e.nMilisegundos, 500) / 1000;
  e.lVelocidad = m.nLeidos > 0 && e.nMilisegundos >= kMilisegundosMedibles;
  e.avance = AvanceDe(m.nLeidos, m.nTotal, m.lFinal && m.lTerminado);
  if (m.lFinal) {
    if (m.lTerminado) {
      e.nFaltante = 0;
      e.nFinal = Suma(e.nInicio, e.nTranscurrido);
    }
  } else if (m.nTotal > 0 && e.lVelocidad) {
    // What is left takes, at the speed so far, elapsed × left / read.
    bool lExacto = false;
    const std::int64_t nQueda = std::max<std::int64_t>(m.nTotal - m.nLeidos, 0);
    const std::int64_t nMs = Proporcion(e.nMilisegundos, nQueda, m.nLeidos, &lExacto);
    e.nFaltante = nMs == kMaximo ? kMaximo : SegundosHaciaArriba(nMs, lExacto);
    e.nFinal = Suma(Suma(e.nInicio, e.nTranscurrido), *e.nFaltante);
  }
  return e;
}
