// analizador-cli: the analysis of a results file for scripts and servers.
//
//   analizador-cli [--json] [--fecha-proceso AAAAMMDD] ARCHIVO
//
// Prints every result entry as it is created and then the counters, as a readable report or as
// JSON Lines, in UTF-8. Ctrl-C stops the run after the line in progress, like "Detener", also
// while it waits for a pipe. The exit status tells how the run ended (see ordenes.h).
#include <cstdio>
#include <string>

#include "analizador.h"
#include "consola.h"
#include "ordenes.h"
#include "salida.h"

namespace {

TAnalizador* gAnalizador = nullptr;

extern "C" void AlInterrumpir(int) {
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
  if (lectura.eQue == LecturaOrdenes::Que::kAyuda) {
    const int error = EscribeTodo(1, lectura.cTexto);
    return error == 0 ? kSalidaBien : ErrorDeEscritura(error);
  }

  const Ordenes& o = lectura.ordenes;
  Salida salida(1, o.lJson ? Salida::Formato::kJson : Salida::Formato::kTexto);
  TAnalizador analizador(salida);
  analizador.nGuardaPorClase = 0;  // entries are written out as they come, never kept
  analizador.dFechaProceso = o.dFechaProceso;
  analizador.lEntradaEstandar = o.cArchivo == "-";
  // The window pumps to stay responsive; here a pump only costs time.
  analizador.nBombeoMs = 1000;
  // Nobody reads the rest: the run stops at the first write that fails.
  salida.alFallar = [&analizador] { analizador.lCancelar = true; };

  gAnalizador = &analizador;
  Consola::AlInterrumpir(AlInterrumpir);
  analizador.AnalizarArchivo2(o.cArchivo);
  Consola::AlInterrumpir(nullptr);
  gAnalizador = nullptr;

  if (salida.Error() != 0) return ErrorDeEscritura(salida.Error());
  const TResumen& resumen = analizador.Resumen();
  if (!resumen.lAbierto) {
    std::fprintf(stderr, "No se pudo abrir el archivo %s\n", o.cArchivo.c_str());
    return kSalidaSinAbrir;
  }
  salida.Resumen(resumen);
  if (!salida.Cierra()) return ErrorDeEscritura(salida.Error());
  return resumen.eEstado == EstadoFinal::kIncompleto ? kSalidaIncompleto : kSalidaBien;
}
