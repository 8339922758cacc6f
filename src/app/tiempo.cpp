/*
 * Reads the system's clocks behind the `Reloj` interface and formats seconds as hours, minutes and
 * seconds.
 */
#include "tiempo.h"

#include <chrono>

#include "texto.h"

namespace {

class RelojSistema final : public Reloj {
 public:
  std::int64_t Milisegundos() override {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
  }
  std::int64_t HoraDelDia() override { return Remainder(Truncate(SecondsOfDay()), 86400); }
};

}  // namespace

Reloj& RelojDelSistema() {
  // Built on the first call and shared by every caller, who gets a reference and must not delete
  // it.
  static RelojSistema reloj;
  return reloj;
}

std::string XHORA(std::int64_t nSegundos, bool lDia) {
  // With `lDia`, 90000 seconds (25 hours) become 3600 and read "01:00:00"; without it they read
  // "25:00:00".
  if (lDia) nSegundos = Remainder(nSegundos, 86400);
  const std::int64_t seconds = Remainder(nSegundos, 60);
  const std::int64_t minutes = Remainder(nSegundos / 60, 60);
  const std::int64_t hours = nSegundos / 60 / 60;
  return ZeroPadded(static_cast<double>(hours), hours > 99 ? 3 : 2) + ":" +
         ZeroPadded(static_cast<double>(minutes), 2) + ":" +
         ZeroPadded(static_cast<double>(seconds), 2);
}
