// The batch command's progress line on a terminal: percentage, bytes read, speed and remaining
// time, redrawn in place on standard error at most ten times a second, and left as the run's last
// state when it ends.
//
// It stands between the run and the view that writes the output (`Salida`): it draws from the
// run's progress record and passes everything on. The percentage, the times and the speed are the
// record's, as the run worked them out (`Estimacion`), the window's figures too; the clock it
// takes only spaces the drawings.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "tiempo.h"
#include "vista.h"

// The line for the progress record `p`, its bytes read shown against `nTotal`. While reading it
// says the time left; once the run has ended, how ("terminado", "cancelado" or "incompleto") and
// the time it took. A total not known (0 while reading, as for a member streamed through a pipe;
// below 0 at the end) shows no percentage and no time left, only the bytes read.
std::string LineaProgreso(const TProgreso& p, std::int64_t nTotal);

class ProgresoTerminal : public Vista {
 public:
  // Writes a piece of the line to the terminal at once (standard error, unbuffered).
  using Escritor = std::function<void(std::string_view)>;

  ProgresoTerminal(Vista& interior, Escritor escribe, Reloj& reloj = RelojDelSistema())
      : interior_(interior), escribe_(std::move(escribe)), reloj_(reloj) {}

  void Progreso(const TProgreso& progreso) override;
  void Informa(std::string_view cMensaje) override { interior_.Informa(cMensaje); }
  void Reinicia() override { interior_.Reinicia(); }
  void Abierto() override { interior_.Abierto(); }
  void Agrega(const std::shared_ptr<const TResultado>& entrada) override {
    interior_.Agrega(entrada);
  }
  void Bombea() override { interior_.Bombea(); }
  void Final(const TProgreso& progreso) override;

  // The shortest time between two drawings, in milliseconds.
  static constexpr std::int64_t kIntervaloMs = 100;

 private:
  void Dibuja(const std::string& linea, bool lFinal);

  Vista& interior_;
  Escritor escribe_;
  Reloj& reloj_;
  bool lLeyendo_ = false;           // the run has started reading: a line was drawn
  std::int64_t nTotalLectura_ = 0;  // the total the reading went towards
  std::int64_t nUltimoMs_ = 0;      // the clock at the last drawing
  std::size_t nAncho_ = 0;  // the width of the line on screen, to blank what a shorter one leaves
};
