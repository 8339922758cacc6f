// What whoever shows a run implements: the window, the batch command, a test. The run hands it a
// typed record of its progress, information messages, every entry as it is created, and a pump
// point where pending events may run.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "progreso.h"
#include "resultado.h"

class Vista {
 public:
  virtual ~Vista() = default;
  // The run's state: at the start, once the file is open, at every pump and at the end.
  virtual void Progreso(const TProgreso&) {}
  // An information message, in UTF-8 (a name in it as `NombreVisible` shows it, so the text is
  // always valid UTF-8); returns when the user has closed it.
  virtual void Informa(std::string_view cMensaje) = 0;
  // The display is reset for a new run (grid rows and detail box emptied).
  virtual void Reinicia() {}
  // The file is open: the last run's entries are dropped and the analysis page comes forward.
  virtual void Abierto() {}
  // Every entry, as soon as it is created.
  virtual void Agrega(const std::shared_ptr<const TResultado>& entrada) = 0;
  // A record the service judged: a line read as accepted or as rejected (`lRechazada`), after the
  // entries of its codes. A line accepted although it carries codes is one (accepted), besides
  // being listed as not valid; other not-valid lines and not analysed ones are no such record.
  virtual void Registro(std::int64_t /*nLinea*/, std::string_view /*cLinea*/, bool /*lRechazada*/) {
  }
  // Lets pending events run (the "Detener" button among them).
  virtual void Bombea() {}
  // The run has ended (completed, cancelled or incomplete); `progreso` is its last state.
  virtual void Final(const TProgreso& progreso) = 0;
};
