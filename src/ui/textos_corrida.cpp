/*
 * Builds the Spanish sentences that tell how a run went, from the state, the counts and the
 * failure held in its `TProgreso`. `MensajeFinal` is the way in for the closing message: it hands
 * a check to `FinalRevision` and words an analysis itself, and both share `TerminadoConErrores`
 * for a reading that stopped short. Text that comes from the core passes through `Utf8` before it
 * is joined to the literals here.
 */
#include "textos_corrida.h"

#include <algorithm>

#include "clase_archivo.h"
#include "cp1252.h"
#include "detalle.h"

std::string Utf8(std::string_view cp1252Texto) {
  return cp1252::ToUtf8(cp1252Texto);
}

std::string Numero(std::int64_t n) {
  return Utf8(Agrupado(n));
}

void MuestraMedidor(TControl medidor, const TProgreso& p) {
  medidor.FijaMedidor(p.avance.nValor, p.avance.nMaximo);
}

std::string Motivo(const TProgreso& p) {
  // The failure may have no phrase of its own; the general one keeps the callers' sentences whole,
  // since they put this text after a colon.
  const std::string motivo = p.resumen.falla.EnFrase();
  return motivo.empty() ? "no se pudo leer todo el archivo" : motivo;
}

std::string TerminadoConErrores(const TProgreso& p) {
  const std::int64_t lineas = p.resumen.nLineas;
  std::string texto = "Análisis terminado con errores: " + Motivo(p) + ". ";
  // With no line read there is no last line to name, so the sentence about what follows it is left
  // out.
  if (lineas == 0) return texto + "No se pudo analizar ninguna línea.";
  return texto + "Se analizaron " + Numero(lineas) + (lineas == 1 ? " línea" : " líneas") +
         "; lo que sigue a la línea " + Numero(lineas) + " no se pudo leer.";
}

std::string AvisoParcial(const TProgreso& p, const TModo& modo) {
  const std::string linea = Numero(p.resumen.nLineas);
  // A finished run leaves the switch and gets the empty text below.
  switch (p.resumen.eEstado) {
    case EstadoFinal::kCancelado:
      return std::string(modo.cDetenido) + " en la línea " + linea + ": " + modo.cResultados +
             " son parciales.";
    case EstadoFinal::kIncompleto:
      return std::string("El archivo no se leyó completo: ") + modo.cResultados +
             " llegan hasta la línea " + linea + ".";
    case EstadoFinal::kTerminado:
      break;
  }
  return {};
}

namespace {

// What a check found, as the end of a sentence.
std::string Hallado(const TResumen& r) {
  // Findings and the lines that hold them are counted apart, as one line can have several: 3
  // findings in 1 line give "3 faltas en 1 línea."
  if (r.nHallazgos == 0) return "no se encontró ninguna falta en sus líneas.";
  return "se encontraron " + Numero(r.nHallazgos) + (r.nHallazgos == 1 ? " falta" : " faltas") +
         " en " + Numero(r.nConHallazgos) + (r.nConHallazgos == 1 ? " línea." : " líneas.");
}

std::string FinalRevision(const TProgreso& p, bool lSinResultados) {
  const TResumen& r = p.resumen;
  std::string mensaje;
  // The opening sentences pile up in `mensaje` before the state is looked at, so they also precede
  // the message of a cancelled or incomplete check.
  if (lSinResultados)
    mensaje = "El archivo no trae resultados del validador; se revisó como archivo por enviar.\n\n";
  if (!r.cAviso.empty()) mensaje += Utf8(r.cAviso) + "\n\n";
  switch (r.eEstado) {
    case EstadoFinal::kCancelado:
      return mensaje + "¡¡¡ Revisión cancelada !!!";
    case EstadoFinal::kIncompleto:
      return mensaje + TerminadoConErrores(p);
    case EstadoFinal::kTerminado:
      break;
  }
  return mensaje + "Revisión terminada: " + Hallado(r);
}

}  // namespace

std::string MensajeFinal(const TProgreso& p, const TModo& modo, bool lSinResultados) {
  if (modo.lRevision) return FinalRevision(p, lSinResultados);
  const TResumen& r = p.resumen;
  switch (r.eEstado) {
    case EstadoFinal::kCancelado:
      return "¡¡¡ Análisis cancelado !!!";
    case EstadoFinal::kIncompleto:
      return TerminadoConErrores(p);
    case EstadoFinal::kTerminado:
      break;
  }
  // The class is asked for only once the run has finished. This message goes before the run's own
  // notice, so `cAviso` is not shown for a file of this class.
  if (ClaseDe(r) == ClaseArchivo::kAjeno)
    return "Análisis terminado. El archivo no parece un archivo de resultados: solo " +
           Numero(LineasFormadas(r)) + " de sus " + Numero(r.nLineas) +
           " líneas tienen la forma de una línea de resultados (700 caracteres, un tipo de "
           "registro de 01 a 06 y el área de estado).";
  if (!r.cAviso.empty()) return "Análisis terminado.\n\n" + Utf8(r.cAviso);
  return "Análisis terminado.";
}
