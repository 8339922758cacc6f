// The clock a run and its displays read, and the hours:minutes:seconds formatter.
#pragma once

#include <cstdint>
#include <string>

// A clock of two readings: steady milliseconds for what lasts (the time between two pumps, the
// time a run has taken), which no change of the system's time of day moves and no midnight
// resets, and the local hour of the day for what the user reads as an hour. The run and the
// progress line take one; tests give one they move by hand.
class Reloj {
 public:
  virtual ~Reloj() = default;
  // Milliseconds since a fixed moment of no meaning of its own: only differences count.
  virtual std::int64_t Milisegundos() = 0;
  // Whole seconds since the local midnight, 0 to 86399.
  virtual std::int64_t HoraDelDia() = 0;
};

// The system's clock.
Reloj& RelojDelSistema();

// "HH:MM:SS" (three digits of hours from 100 on); with `lDia` the value is first reduced to a time
// of day.
std::string XHORA(std::int64_t nSegundos, bool lDia = false);
