// analizador-cli: the analysis of a results file for scripts and servers.
//
//   analizador-cli [--revisar] [--json | --csv] [--fecha-proceso AAAAMMDD] ARCHIVO
//   analizador-cli --version
//
// Prints every result entry (with --revisar, every finding of the check of a movement file before
// it is sent) as it is created and then the counters and the rejections by code,
// as a readable report or as JSON Lines, or the entries alone as CSV, in UTF-8. Ctrl-C stops the
// run after the line in progress, like "Detener", also while it waits for a pipe; a second Ctrl-C
// gives up output that nobody reads. While the output
// goes to a file or a pipe, a terminal on standard error shows the progress. The exit status tells
// how the run ended (see ordenes.h).
#include <atomic>
#include <cstdio>
#include <string>

#include "analizador.h"
#include "consola.h"
#include "cp1252.h"
#include "ordenes.h"
#include "progreso_terminal.h"
#include "salida.h"
#include "visible.h"

namespace {

TAnalizador* gAnalizador = nullptr;
// Ctrl-C presses during the run: the first stops it, the second gives up what is left to write.
std::atomic<int> gCtrlC{0};

extern "C" void AlInterrumpir(int) {
  gCtrlC.fetch_add(1, std::memory_order_relaxed);
  if (gAnalizador != nullptr) gAnalizador->lCancelar.store(true, std::memory_order_relaxed);
}

int ErrorDeEscritura(int error) {
  std::fprintf(stderr, "%s\n", MensajeErrorEscritura(error).c_str());
  return kSalidaEscritura;
}

}  // namespace

int main(int argc, char** argv) {
  Consola consola(argc, argv);
  const LecturaOrdenes lectura = LeeOrdenes(consola.Argc(), consola.Argv());
  if (lectura.eQue == LecturaOrdenes::Que::kError) {
    std::fputs(lectura.cTexto.c_str(), stderr);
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
  Salida salida(1, o.lJson  ? Salida::Formato::kJson
                   : o.lCsv ? Salida::Formato::kCsv
                            : Salida::Formato::kTexto);
  salida.lRevision = o.lRevisar;
  // The progress line shares no terminal with the output: a report on the screen shows itself.
  const bool progreso = EsTerminal(stderr) && !EsTerminal(stdout);
  ProgresoTerminal medidor(salida, [](std::string_view texto) { EscribeTodo(2, texto); });
  TAnalizador analizador(progreso ? static_cast<Vista&>(medidor) : salida);
  analizador.nGuardaPorClase = 0;  // entries are written out as they come, never kept
  analizador.dFechaProceso = o.dFechaProceso;
  analizador.lRevisar = o.lRevisar;
  analizador.lEntradaEstandar = o.cArchivo == "-";
  // The window pumps to stay responsive; here a pump only costs time, unless it draws the
  // progress line (twice as often as it is drawn, so that a drawing is never late by much).
  analizador.nBombeoMs = progreso ? 50 : 1000;
  // Nobody reads the rest: the run stops at the first write that fails.
  salida.alFallar = [&analizador] { analizador.lCancelar = true; };
  salida.pCtrlC = &gCtrlC;

  // Ctrl-C is handled until the summary is written: a press while the output waits for its
  // reader counts as much as one during the run.
  struct Interrupciones {
    explicit Interrupciones(TAnalizador& a) {
      gAnalizador = &a;
      Consola::AlInterrumpir(AlInterrumpir);
    }
    ~Interrupciones() {
      Consola::AlInterrumpir(nullptr);
      gAnalizador = nullptr;
    }
  } interrupciones(analizador);
  analizador.AnalizarArchivo2(o.cArchivo);

  if (salida.Error() != 0) return ErrorDeEscritura(salida.Error());
  const TResumen& resumen = analizador.Resumen();
  if (!resumen.lAbierto) {
    if (!analizador.MotivoRechazo().empty())
      std::fprintf(stderr, "%s\n", Visible(cp1252::ToUtf8(analizador.MotivoRechazo())).c_str());
    else
      std::fprintf(stderr, "No se pudo abrir el archivo %s%s\n", Visible(o.cArchivo).c_str(),
                   MotivoSinAbrir(resumen.nErrorApertura).c_str());
    return kSalidaSinAbrir;
  }
  salida.Resumen(resumen, analizador.PorCodigo().Filas());
  if (!salida.Cierra()) return ErrorDeEscritura(salida.Error());
  if (resumen.eEstado == EstadoFinal::kIncompleto) return kSalidaIncompleto;
  if (!o.lRevisar) return kSalidaBien;
  // A script checks a file before it sends it: 0 only says that the whole file was read and
  // nothing was found, so a check stopped with Ctrl-C before any finding is not read whole.
  if (resumen.nHallazgos > 0) return kSalidaHallazgos;
  return resumen.eEstado == EstadoFinal::kCancelado ? kSalidaIncompleto : kSalidaBien;
}
