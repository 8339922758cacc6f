// analizador-cli: the analysis of a results file for scripts and servers.
//
//   analizador-cli [--revisar] [--json | --csv] [--fecha-proceso AAAAMMDD] ARCHIVO
//   analizador-cli --compara ANTERIOR [--json | --csv] [--fecha-proceso AAAAMMDD] ARCHIVO
//   analizador-cli --informe [--compara ANTERIOR] [--fecha-proceso AAAAMMDD] ARCHIVO
//   analizador-cli --version
//
// Prints every result entry (with --revisar, every finding of the check of a movement file before
// it is sent) as it is created and then the counters and the rejections by code,
// as a readable report or as JSON Lines, or the entries alone as CSV, in UTF-8. Ctrl-C stops the
// run after the line in progress, like "Detener", also while it waits for a pipe; a second Ctrl-C
// gives up output that nobody reads. While the output
// goes to a file or a pipe, a terminal on standard error shows the progress. The exit status tells
// how the run ended (see ordenes.h). With --compara it reads the earlier file, then ARCHIVO, and
// writes each rejection's situation and the counts instead (salida_compara.h); with --informe it
// writes one HTML page that says how the file went (informe.h).
#include <atomic>
#include <cstdio>
#include <string>

#include "analizador.h"
#include "casos.h"
#include "compara.h"
#include "consola.h"
#include "cp1252.h"
#include "informe.h"
#include "ordenes.h"
#include "progreso_terminal.h"
#include "salida.h"
#include "salida_compara.h"
#include "visible.h"

namespace {

// The cancel flag of the run in progress.
std::atomic<bool>* gCancelar = nullptr;
// Ctrl-C presses during the run: the first stops it, the second gives up what is left to write.
std::atomic<int> gCtrlC{0};

extern "C" void AlInterrumpir(int) {
  gCtrlC.fetch_add(1, std::memory_order_relaxed);
  if (gCancelar != nullptr) gCancelar->store(true, std::memory_order_relaxed);
}

int ErrorDeEscritura(int error) {
  EscribeTodo(2, MensajeErrorEscritura(error) + "\n");
  return kSalidaEscritura;
}

// Ctrl-C is handled until the summary is written: a press while the output waits for its reader
// counts as much as one during the run.
struct Interrupciones {
  explicit Interrupciones(std::atomic<bool>& cancelar) {
    gCancelar = &cancelar;
    Consola::AlInterrumpir(AlInterrumpir);
  }
  ~Interrupciones() {
    Consola::AlInterrumpir(nullptr);
    gCancelar = nullptr;
  }
};

// A file the use case refused: it says why, and nothing else is written.
int Rechazado(const TFinCaso& fin) {
  EscribeTodo(2, Visible(fin.cMensaje) + "\n");
  return kSalidaRechazado;
}

// The earlier file against ARCHIVO.
int Compara(const Ordenes& o, Salida& salida, Salida::Formato formato, bool progreso) {
  SalidaComparacion comparacion(salida, formato);
  comparacion.aSituaciones = o.aSituaciones;
  ProgresoTerminal medidor(comparacion, [](std::string_view texto) { EscribeTodo(2, texto); });
  TComparaArchivos archivos(progreso ? static_cast<Vista&>(medidor) : comparacion,
                            [&comparacion](const TComparado& c) { comparacion.Comparado(c); });
  archivos.dFechaProceso = o.dFechaProceso;
  salida.alFallar = [&archivos] { archivos.Cancelar() = true; };
  salida.pCtrlC = &gCtrlC;
  const Interrupciones interrupciones(archivos.Cancelar());
  const TFinCaso fin = Comparar(archivos, *o.cAnterior, o.cArchivo);
  if (salida.Error() != 0) return ErrorDeEscritura(salida.Error());
  if (fin.Rechazado()) return Rechazado(fin);
  comparacion.Resumen(archivos.Comparacion().Resumen(), archivos.ResumenAnterior(),
                      archivos.ResumenActual());
  if (!salida.Cierra()) return ErrorDeEscritura(salida.Error());
  const bool incompleto = archivos.ResumenAnterior().eEstado == EstadoFinal::kIncompleto ||
                          (archivos.ResumenActual().lAbierto &&
                           archivos.ResumenActual().eEstado == EstadoFinal::kIncompleto);
  return incompleto ? kSalidaIncompleto : kSalidaBien;
}

// The report's view: the runs' messages go to standard error at the end, as with CSV.
class VistaInforme : public Vista {
 public:
  std::vector<std::string> avisos;
  void Informa(std::string_view cMensaje) override { avisos.emplace_back(cMensaje); }
  void Agrega(const std::shared_ptr<const TResultado>&) override {}
  void Final(const TProgreso&) override {}
};

// The HTML report of ARCHIVO, compared with the earlier file when one is given.
int Informe(const Ordenes& o, bool progreso) {
  VistaInforme vista;
  ProgresoTerminal medidor(vista, [](std::string_view texto) { EscribeTodo(2, texto); });
  Vista& muestra = progreso ? static_cast<Vista&>(medidor) : vista;
  TComparaArchivos archivos(muestra, nullptr);
  TAnalizador analizador(muestra);
  TAnalizador& corrida = o.cAnterior ? archivos.Analizador() : analizador;
  corrida.dFechaProceso = archivos.dFechaProceso = o.dFechaProceso;
  TDatosInforme datos;
  // Ctrl-C stops the run; once the page is made, a press only ends a write that nobody reads, as
  // for the other outputs: the page is finished when the reader reads again.
  const Interrupciones interrupciones(corrida.lCancelar);
  const TFinCaso fin = o.cAnterior ? InformeComparado(archivos, *o.cAnterior, o.cArchivo, datos)
                                   : Informe(analizador, o.cArchivo, datos);
  std::string errores;
  for (const std::string& aviso : vista.avisos) errores += "Aviso: " + Visible(aviso) + "\n";
  if (fin.negativa == Negativa::kDetenida) {
    EscribeTodo(2, errores + Visible(fin.cMensaje) + "\n");
    return kSalidaIncompleto;
  }
  if (fin.Rechazado()) return Rechazado(fin);
  EscribeTodo(2, errores);
  if (const int error = EscribeTodo(1, InformeHtml(datos), &gCtrlC);
      error != 0 && error != kEscrituraAbandonada)
    return ErrorDeEscritura(error);
  const bool incompleto =
      datos.resumen.eEstado == EstadoFinal::kIncompleto ||
      (o.cAnterior && archivos.ResumenAnterior().eEstado == EstadoFinal::kIncompleto);
  return incompleto ? kSalidaIncompleto : kSalidaBien;
}

}  // namespace

int main(int argc, char** argv) {
  Consola consola(argc, argv);
  const LecturaOrdenes lectura = LeeOrdenes(consola.Argc(), consola.Argv());
  if (lectura.eQue == LecturaOrdenes::Que::kError) {
    EscribeTodo(2, lectura.cTexto);
    return kSalidaUso;
  }
  // A closed output would otherwise be found only at the first block written.
  if (const int error = Consola::ErrorSalida(); error != 0) return ErrorDeEscritura(error);
  if (lectura.eQue == LecturaOrdenes::Que::kAyuda ||
      lectura.eQue == LecturaOrdenes::Que::kVersion) {
    const int error = EscribeTodo(1, lectura.cTexto);
    return error == 0 ? kSalidaBien : ErrorDeEscritura(error);
  }

  const Ordenes& o = lectura.ordenes;
  const Salida::Formato formato = o.lJson  ? Salida::Formato::kJson
                                  : o.lCsv ? Salida::Formato::kCsv
                                           : Salida::Formato::kTexto;
  Salida salida(1, formato);
  salida.lRevision = o.lRevisar;
  salida.criterio = o.criterio;
  salida.cBuscado = o.cBuscar;
  // The progress line shares no terminal with the output: a report on the screen shows itself.
  const bool progreso = EsTerminal(stderr) && !EsTerminal(stdout);
  if (o.lInforme) return Informe(o, progreso);
  if (o.cAnterior) return Compara(o, salida, formato, progreso);
  ProgresoTerminal medidor(salida, [](std::string_view texto) { EscribeTodo(2, texto); });
  TAnalizador analizador(progreso ? static_cast<Vista&>(medidor) : salida);
  analizador.nGuardaPorClase = 0;  // entries are written out as they come, never kept
  analizador.dFechaProceso = o.dFechaProceso;
  // The window pumps to stay responsive; here a pump only costs time, unless it draws the
  // progress line (twice as often as it is drawn, so that a drawing is never late by much).
  analizador.nBombeoMs = progreso ? 50 : 1000;
  // Nobody reads the rest: the run stops at the first write that fails.
  salida.alFallar = [&analizador] { analizador.lCancelar = true; };
  salida.pCtrlC = &gCtrlC;

  const Interrupciones interrupciones(analizador.lCancelar);
  const TFinCaso fin =
      o.lRevisar ? Revisar(analizador, o.cArchivo) : Analizar(analizador, o.cArchivo);

  if (salida.Error() != 0) return ErrorDeEscritura(salida.Error());
  if (fin.Rechazado()) return Rechazado(fin);
  const TResumen& resumen = analizador.Resumen();
  salida.Resumen(resumen, analizador.PorCodigo().Filas());
  if (!salida.Cierra()) return ErrorDeEscritura(salida.Error());
  if (resumen.eEstado == EstadoFinal::kIncompleto) return kSalidaIncompleto;
  if (!o.lRevisar) return kSalidaBien;
  // A script checks a file before it sends it: 0 only says that the whole file was read and
  // nothing was found, so a check stopped with Ctrl-C before any finding is not read whole.
  if (resumen.nHallazgos > 0) return kSalidaHallazgos;
  return resumen.eEstado == EstadoFinal::kCancelado ? kSalidaIncompleto : kSalidaBien;
}
