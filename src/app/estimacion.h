// How far a run has got and when it will end, by one rule for every display: the share read as a
// whole percentage, the time elapsed, the time left and the estimated end. The run works them out
// from its clock and its bytes whenever it hands its progress over (`TProgreso` carries them), and
// the window's labels and meter and the batch command's progress line only show them, so no two
// displays can disagree.
//
// Everything is worked out in integers, exactly for any 64-bit figures: the percentage is
// floor(100 × value / maximum) of the share a meter fills; the time left is what the speed so far
// needs for the bytes still to read, rounded up to the whole second, so that a run that is still
// reading never says it has no time left before it has read its total.
#pragma once

#include <cstdint>
#include <optional>

// floor(a × b / c) for a, b >= 0 and c > 0, exact whatever the size of the product; a quotient
// beyond 64 bits gives INT64_MAX. `exacta`, when given, tells whether the division left nothing.
std::int64_t Proporcion(std::int64_t a, std::int64_t b, std::int64_t c, bool* exacta = nullptr);

// Below a twentieth of a second a speed, and a time left drawn from it, say little.
inline constexpr std::int64_t kMilisegundosMedibles = 50;

// The share of a reading that a meter fills and whose percentage it writes: `nValor` of `nMaximo`.
struct Avance {
  std::int64_t nValor = 0;
  std::int64_t nMaximo = 0;  // 0: no total to measure against, no percentage
  // floor(100 × nValor / nMaximo); nothing without a total.
  std::optional<int> Porcentaje() const;
  bool operator==(const Avance&) const = default;
};

// `nLeidos` bytes read of `nTotal` (0 or less: not known): full only once the run has ended having
// read everything (`lTerminado`), and then even for a total of 0, shown as one byte of one; never
// full before, so that a file that grew while it was read stays one byte short of its total.
Avance AvanceDe(std::int64_t nLeidos, std::int64_t nTotal, bool lTerminado);

// The run at one moment, as its clock and its bytes tell it.
struct Momento {
  std::int64_t nInicio = 0;        // the hour of the day at the start, in seconds
  std::int64_t nMilisegundos = 0;  // since the start
  std::int64_t nLeidos = 0;        // bytes read
  std::int64_t nTotal = 0;         // the total they go towards; 0 or less: not known
  bool lFinal = false;             // the run has ended ...
  bool lTerminado = false;         // ... having read everything
};

// What every display shows of a run's progress.
struct Estimacion {
  std::int64_t nInicio = 0;        // the hour of the day at the start, in seconds
  std::int64_t nMilisegundos = 0;  // elapsed since the start
  std::int64_t nTranscurrido = 0;  // elapsed, in whole seconds (to the nearest)
  // Bytes were read and enough time has passed (`kMilisegundosMedibles`) for a speed.
  bool lVelocidad = false;
  // While reading towards a known total, once there is a speed: the seconds left and the
  // estimated end (seconds from the midnight before the start, so past 86399 on the next day).
  // A run that ended having read everything has none left and ends when it did; any other end
  // has neither.
  std::optional<std::int64_t> nFaltante;
  std::optional<std::int64_t> nFinal;
  Avance avance;  // the share read
};

Estimacion Estima(const Momento& m);
