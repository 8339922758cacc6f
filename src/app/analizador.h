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
#include "rechazo.h"
#include "revision.h"
#include "texto.h"
#include "tiempo.h"

// One result entry, never changed while anyone but the run holds it.
struct TResultado {
  std::int64_t nLinea = 0;
  int nCodigo = 0;  // rejection code 1..999, -1..-3 for a malformed slot, 0 for a not-valid line
  int nClase = 0;   // 1 rejection, 2 not-valid line
  std::string cTitulo;
  std::string cExplicacion;
  std::string cTipo;
  std::string cCurp;
  // The field the code points at (1-based first position and width, as the explanation quotes
  // them); a width of 0 when the code reads no field and on a not-valid line.
  int nDesde = 0;
  int nLargo = 0;
  // The whole line, carried by the entries the run keeps (`nGuardaPorClase`) and empty on the
  // others, so that entries handed on and dropped never copy their line.
  std::string cLinea;
  // A finding of the check before sending: every code that names its fault, sorted (`nCodigo` is
  // the first, 0 when none does). Empty on the entries of an analysis.
  std::vector<int> aCodigos;
  // Where the title quotes the line's value (first byte and length in `cTitulo`), or -1 when it
  // quotes none.
  int nCitaDesde = -1;
  int nCitaLargo = 0;

  bool TieneCampo() const { return nLargo > 0; }
};

inline constexpr int kClaseRechazo = 1;
inline constexpr int kClaseNoValida = 2;

// How a run ended: read to the end of its file; stopped by the user; or kept from reading the
// whole file by something found in it (a damaged archive, a member that cannot be read, an archive
// without a file, a read error), which `TResumen::falla` names. Incomplete outranks cancelled.
enum class EstadoFinal { kTerminado, kCancelado, kIncompleto };

// ": " and the reason a file could not be opened, in Spanish (UTF-8), from the platform's error
// number; "" for 0, when there is no reason to give.
std::string MotivoSinAbrir(int nError);
// "No se pudo abrir el archivo X: reason" (UTF-8), the name `cArchivo` as `NombreVisible` shows it.
std::string MensajeSinAbrir(std::string_view cArchivo, int nError);

// What stands for the standard input wherever the name of the file read is shown (UTF-8).
inline constexpr std::string_view kEntradaEstandar = "(entrada estándar)";

// Counters and figures of the last run.
struct TResumen {
  std::int64_t nLineas = 0;
  std::int64_t nValidas = 0;
  std::int64_t nRechazadas = 0;
  std::int64_t nNoAnalizadas = 0;
  std::int64_t nNoValidas = 0;
  std::int64_t nEmpleados = 0;
  std::int64_t nCodigos = 0;      // rejection entries (one per code of a rejected line)
  std::int64_t nReconocidas = 0;  // lines whose record type is one of "01" to "06"
  // Lines of 700 bytes and a known record type whose status area starts "01" or "02": none in a
  // file that was never through the validator.
  std::int64_t nConEstado = 0;
  // The check before sending: the lines with at least one finding, and the findings.
  bool lRevision = false;
  std::int64_t nConHallazgos = 0;
  std::int64_t nHallazgos = 0;
  // The size of what was read: the true size once the data were read to their end, else the size
  // known at the start, never less than the bytes read.
  std::int64_t nBytesTotal = 0;
  std::int64_t nBytesLeidos = 0;
  bool lAbierto = false;   // false when the file could not be opened
  int nErrorApertura = 0;  // why not: the platform's error number (`plataforma::ErrorText`), or 0
  EstadoFinal eEstado = EstadoFinal::kTerminado;  // how the run ended, once it has
  FallaLectura falla;  // the first thing that made the run incomplete, or `kNinguno`
  // An information message that does not make the run incomplete (Windows-1252), or "": a UTF-8
  // byte order mark passed over; what a check found its file to be.
  std::string cAviso;
  // The ZIP member read, as its name was stored (UTF-8; shown through `NombreVisible`), or "" for
  // a plain file.
  std::string cMiembro;
};

// The run's state as whoever shows it needs it. The run hands it over at every pump and once more
// when the run ends; the window maps it to its labels, the batch command reads its counters. The
// times and the share read (`Estimacion`) are worked out by the run, for every display alike.
struct TProgreso : Estimacion {
  enum class Fase {
    kInicio,   // counters reset; the file is not open (yet)
    kLeyendo,  // the file is open and being read
    kFinal,    // the run has ended, as `resumen.eEstado` says
  };
  Fase fase = Fase::kInicio;
  TResumen resumen;  // counters; during the run `nBytesLeidos` counts up to the last line taken
  // The name opened, as it was given (UTF-8; on POSIX any bytes, shown through `NombreVisible`),
  // `kEntradaEstandar` for the standard input; "" until the file is open.
  std::string cArchivo;

  // How the run ended, once it has; nothing while it starts or reads.
  std::optional<EstadoFinal> Fin() const {
    return fase == Fase::kFinal ? std::optional(resumen.eEstado) : std::nullopt;
  }
};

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
  // entries of its codes. Not-valid and not analysed lines are no such record.
  virtual void Registro(std::int64_t /*nLinea*/, std::string_view /*cLinea*/, bool /*lRechazada*/) {
  }
  // Lets pending events run (the "Detener" button among them).
  virtual void Bombea() {}
  // The run has ended (completed, cancelled or incomplete); `progreso` is its last state.
  virtual void Final(const TProgreso& progreso) = 0;
};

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
