// The primitives that read the platform.
#include "plataforma.h"
#include "texto.h"

Date Today() {
  const auto now = plataforma::Now();
  return DayNumber(now.year, now.month, now.day);
}

double SecondsOfDay() {
  const auto now = plataforma::Now();
  // The clock is read once, so all the fields belong to one instant; 01:02:03.500 gives 3723.5.
  return now.hour * 3600 + now.minute * 60 + now.second + now.millisecond / 1000.0;
}

bool FileExists(std::string_view name) {
  return plataforma::MatchesFile(std::string(name));
}
