// Elapsed seconds that survive midnight, and the hours:minutes:seconds formatter.
#pragma once

#include <cstdint>
#include <string>

// Whole seconds of the local clock counted from the midnight before the last reset; each reading
// that finds the time of day smaller than the previous one adds a day.
class TReloj {
 public:
  using Lectura = double (*)();  // seconds of the day with fraction
  explicit TReloj(Lectura lectura);
  std::int64_t XSECONDS(bool lReset = false);

 private:
  Lectura lectura_;
  std::int64_t nDia_ = 0;
  std::int64_t nUltima_ = 0;
};

// The program's clock, read from the local time of day.
std::int64_t XSECONDS(bool lReset = false);

// "HH:MM:SS" (three digits of hours from 100 on); with `lDia` the value is first reduced to a time
// of day.
std::string XHORA(std::int64_t nSegundos, bool lDia = false);
