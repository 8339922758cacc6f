// The analysis run: reads a results file line by line, classifies every line by its record type
// and status area, counts the lines and turns every rejection code and every line that cannot be
// classified into a result entry.
//
// The run knows nothing of windows. Whoever shows it (the window, the batch command, a test)
// implements `Vista`: a typed record of the run's progress, information messages, every entry as
// it is created, and a pump point where pending events may run. The run pumps on a time budget,
// not after every line, and hands over its current state just before each pump, so what the user
// sees at a pump is what a per-line update would have shown.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "estimacion.h"
#include "motivo_incompleto.h"
#include "por_codigo.h"
#include "progreso.h"
#include "rechazo.h"
#include "resultado.h"
#include "revision.h"
#include "texto.h"
#include "tiempo.h"
#include "vista.h"

// ": " and the reason a file could not be opened, in Spanish (UTF-8), from the platform's error
// number; "" for 0, when there is no reason to give.
std::string MotivoSinAbrir(int nError);
// "No se pudo abrir el archivo X: reason" (UTF-8), the name `cArchivo` as `NombreVisible` shows it.
std::string MensajeSinAbrir(std::string_view cArchivo, int nError);

// What stands for the standard input wherever the name of the file read is shown (UTF-8).
inline constexpr std::string_view kEntradaEstandar = "(entrada estándar)";

class TStreamBase;
class TStreamFile;
struct ResultadosAbiertos;

class TAnalizador {
 public:
  explicit TAnalizador(Vista& vista) : vista_(vista) {}

  // Set to stop the run after the line in progress, or wherever it waits or searches before the
  // first line; cleared when a run starts.
  std::atomic<bool> lCancelar{false};
  // The run reads the standard input instead of the file it is given (the batch command's "-").
  bool lEntradaEstandar = false;
  std::vector<std::shared_ptr<const TResultado>> aTodos;
  std::int64_t nLinea = 0;
  std::int64_t nErroneas = 0;
  bool lValidador = true;

  // Entries kept in `aTodos` per class; the view receives every entry regardless. A negative
  // number keeps them all. The window can show only the first 1500 entries of a class, so it
  // keeps no more and a file with millions of rejections cannot exhaust memory.
  std::int64_t nGuardaPorClase = -1;
  // Which entries the run keeps at all (every one when not set): asked once per entry, before the
  // limit per class, so that a search over a whole file keeps the first matches of each class.
  // It is given the entry's line too, which the entry carries only once kept.
  std::function<bool(const TResultado&, std::string_view cLinea)> alGuardar;
  // An empty file (or an input that ends before its first byte) is refused like one that cannot
  // be opened: the user is told (`MotivoRechazo`), and the last run's entries and counters stay.
  // The window refuses it always, a check everywhere; the batch command's analysis reads an empty
  // file as a file of no lines.
  bool lRechazaVacio = false;

  // The run checks a movement file before it is sent instead of analysing results: each entry is
  // a finding (class 1) of what a line already shows.
  bool lRevisar = false;

  // A deflated ZIP member is inflated on a second thread while this one analyses its lines, so an
  // archive costs about what the slower of the two costs; false inflates on this thread alone
  // (the results are the same either way).
  bool lSegundoHilo = true;

  // The day the rules take as today; the local date when not set.
  std::optional<Date> dFechaProceso;

  // Time between two pumps of the view, in milliseconds.
  int nBombeoMs = 30;
  // The clock the run reads for its pumps and its times.
  Reloj* oReloj = &RelojDelSistema();

  const std::string& cCurpEnUso() const { return estado_.cCurpEnUso; }
  // Why the last file given was refused before any of it was read, like a file that cannot be
  // opened (another archiver's or compressor's output, UTF-16 text, an empty file where that is
  // refused), or "": the message its view was told (UTF-8).
  const std::string& MotivoRechazo() const { return cRechazo_; }

  void AnalizarArchivo2(const std::string& cArchivo);
  // Numbers the entry with the line in progress, keeps it (with a copy of `cLinea`) while its
  // class has room, counts it and hands it to the view.
  void AgregaGrid(const TResultado& entrada, std::string_view cLinea);
  void ReportaNoValida(std::string_view cLinea, std::string_view cTitulo);
  void ReportaRechazo(int nCodigo, std::string_view cLinea);

  // Classifies one line as the run does (exposed for tests).
  void Clasifica(std::string_view cLinea);
  // Starts the counters of a run (exposed for tests).
  void IniciaContadores();

  const TResumen& Resumen() const { return progreso_.resumen; }
  // The rejection entries of the whole run by record type and code, kept or not.
  const TConteoCodigos& PorCodigo() const { return porCodigo_; }
  const TProgreso& Progreso() const { return progreso_; }

 private:
  // The steps of a run: the file opened (false, the view told why, when it is not read), its
  // lines read, and its end.
  bool Abre(TStreamFile& archivo, const std::string& cArchivo, const std::string& cNombre);
  void LeeLineas(TStreamBase& lectura);
  void Termina(const ResultadosAbiertos& abiertos, const TStreamFile& archivo);
  void Refresca();
  // The times and the share read, as they stand, measured against `nTotal` bytes.
  void Cronometra(std::int64_t nTotal);
  // Checks one line of a movement file and hands on its findings.
  void Revisa(std::string_view cLinea);
  void ReportaCodigos(std::string_view cLinea);
  // Something keeps the file from being read whole: the user is told and the run ends incomplete.
  void Falla(const FallaLectura& falla);

  Vista& vista_;
  EstadoRechazo estado_;
  // The entry handed out next: the last one written over when nobody else kept it, so a run whose
  // entries are only written out (the batch command's) makes no new entry per line.
  TResultado& NuevaEntrada();
  void Entrega(std::string_view cLinea);

  TProgreso progreso_;
  TConteoCodigos porCodigo_;
  std::unique_ptr<TRevisor> revisor_;  // the check's state over the file, during a check
  Rechazo rechazo_;  // the working values of the last explanation, written over for the next
  std::shared_ptr<TResultado> entrada_;
  std::int64_t nGuardadas_[3] = {0, 0, 0};
  std::int64_t nPosicion_ = 0;  // stream position before the last line taken
  std::int64_t nInicioMs_ = 0;  // the clock's milliseconds at the start
  FallaLectura falla_;          // the first fault of the run, `kNinguno` while there is none
  std::string cRechazo_;
};
