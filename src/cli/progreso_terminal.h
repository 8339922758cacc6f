// The batch command's progress line on a terminal: percentage, bytes read, speed and remaining
// time, redrawn in place on standard error at most ten times a second, and left as the run's last
// state when it ends.
//
// It stands between the run and the view that writes the output (`Salida`): it draws from the
// run's progress record and passes everything on. The times are its own, from a steady clock
// read at every progress record, so that a run of a fraction of a second still shows a speed.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "vista.h"

// The line for `nLeidos` of `nTotal` bytes after `nSegundos`. While reading it says the time
// left; at the end, with how the run ended (`eFinal`), that state ("terminado", "cancelado" or
// "incompleto") and the time it took.
// A total not known (0 while reading, as for a member streamed through a pipe; below 0 at the
// end) shows no percentage and no time left, only the bytes read.
std::string LineaProgreso(std::int64_t nLeidos, std::int64_t nTotal, double nSegundos,
                          std::optional<EstadoFinal> eFinal = std::nullopt);

class ProgresoTerminal : public Vista {
 public:
  using Reloj = std::chrono::steady_clock;
  using LeeReloj = Reloj::time_point (*)();
  // Writes a piece of the line to the terminal at once (standard error, unbuffered).
  using Escritor = std::function<void(std::string_view)>;

  ProgresoTerminal(Vista& interior, Escritor escribe, LeeReloj ahora = &Reloj::now)
      : interior_(interior), escribe_(std::move(escribe)), ahora_(ahora) {}

  void Progreso(const TProgreso& progreso) override;
  void Informa(std::string_view cMensaje) override { interior_.Informa(cMensaje); }
  void Reinicia() override { interior_.Reinicia(); }
  void Abierto() override { interior_.Abierto(); }
  void Agrega(const std::shared_ptr<const TResultado>& entrada) override {
    interior_.Agrega(entrada);
  }
  void Bombea() override { interior_.Bombea(); }
  void Final(const TProgreso& progreso) override;

  // The shortest time between two drawings.
  static constexpr std::chrono::milliseconds kIntervalo{100};

 private:
  void Dibuja(const std::string& linea, bool lFinal);
  double Segundos(Reloj::time_point t) const;

  Vista& interior_;
  Escritor escribe_;
  LeeReloj ahora_;
  bool lLeyendo_ = false;           // the run has started reading: `inicio_` is set
  std::int64_t nTotalLectura_ = 0;  // the total the reading went towards
  Reloj::time_point inicio_{};
  Reloj::time_point ultimo_{};
  std::size_t nAncho_ = 0;  // the width of the line on screen, to blank what a shorter one leaves
};
