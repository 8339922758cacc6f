/*
 * Shows a run's progress as one terminal line rewritten in place, while every report also goes on
 * to the inner view. Reports made while reading redraw the line, the first at once and later ones
 * no sooner than `kIntervaloMs` after the last drawing. The end closes the line with a line break,
 * and only if one was drawn.
 */
#include "progreso_terminal.h"

#include <algorithm>
#include <cstdio>

#include "salida.h"
#include "vocabulario.h"

namespace {

// The unit that suits the file's size: kB, MB or GB (powers of ten).
struct Unidad {
  double nBytes;
  const char* cNombre;
};

Unidad UnidadPara(std::int64_t nTotal) {
  if (nTotal >= 1'000'000'000) return {1e9, "GB"};
  if (nTotal >= 1'000'000) return {1e6, "MB"};
  return {1e3, "kB"};
}

std::string Decimal(double n) {
  char texto[32];
  std::snprintf(texto, sizeof texto, "%.1f", n);
  return texto;
}

}  // namespace

std::string LineaProgreso(const TProgreso& p, std::int64_t nTotal) {
  const std::int64_t nLeidos = p.resumen.nBytesLeidos;
  const std::optional<EstadoFinal> eFinal = p.Fin();
  // A total of 0 counts as unknown until the run ends; an empty file then shows "0.0 de 0.0 kB".
  const bool lDesconocido = nTotal < 0 || (nTotal == 0 && !eFinal);
  // The larger figure picks the unit for both sizes and the speed: with total -1 and 2,500,000
  // bytes read, "2.5 MB".
  const Unidad u = UnidadPara(std::max(nTotal, nLeidos));
  std::string linea;
  if (lDesconocido) {
    linea = " -- %  " + Decimal(static_cast<double>(nLeidos) / u.nBytes) + " " + u.cNombre +
            " leídos, total desconocido";
  } else {
    const std::optional<int> por = p.avance.Porcentaje();
    const std::string cien = por ? std::to_string(*por) : "--";
    linea = std::string(3 - cien.size(), ' ') + cien + " %  " +
            Decimal(static_cast<double>(nLeidos) / u.nBytes) + " de " +
            Decimal(static_cast<double>(nTotal) / u.nBytes) + " " + u.cNombre;
  }
  // `lVelocidad` guards the division: 3,000,000 bytes in 1500 ms give 2,000,000 bytes per second,
  // "2.0 MB/s".
  const double velocidad =
      p.lVelocidad ? static_cast<double>(nLeidos) * 1000.0 / static_cast<double>(p.nMilisegundos)
                   : 0;
  linea += "  " + (p.lVelocidad ? Decimal(velocidad / u.nBytes) : std::string("--")) + " " +
           u.cNombre + "/s";
  if (eFinal) {
    linea += "  " + std::string(Nombre(*eFinal).cClave) + " en " + XHORA(p.nTranscurrido);
  } else if (!lDesconocido) {
    linea += "  faltan " + (p.nFaltante ? XHORA(*p.nFaltante) : std::string("--:--:--"));
  }
  return linea;
}

void ProgresoTerminal::Progreso(const TProgreso& p) {
  interior_.Progreso(p);
  if (p.fase != TProgreso::Fase::kLeyendo) return;  // the end is drawn by `Final`
  nTotalLectura_ = p.resumen.nBytesTotal;
  const std::int64_t ahora = reloj_.Milisegundos();
  if (lLeyendo_ && ahora - nUltimoMs_ < kIntervaloMs) return;
  lLeyendo_ = true;
  nUltimoMs_ = ahora;
  Dibuja(LineaProgreso(p, p.resumen.nBytesTotal), false);
}

void ProgresoTerminal::Final(const TProgreso& p) {
  if (lLeyendo_) {
    // A run that could not read everything is shown against the total it read towards: a total
    // it did not know stays unknown, not the bytes read.
    const bool incompleto = p.resumen.eEstado == EstadoFinal::kIncompleto;
    // -1 selects the unknown-total form in `LineaProgreso`.
    const std::int64_t total = !incompleto          ? p.resumen.nBytesTotal
                               : nTotalLectura_ > 0 ? nTotalLectura_
                                                    : -1;
    Dibuja(LineaProgreso(p, total), true);
    lLeyendo_ = false;
  }
  interior_.Final(p);
}

void ProgresoTerminal::Dibuja(const std::string& linea, bool lFinal) {
  std::string texto = "\r" + linea;
  // Spaces wipe the tail of a longer previous line: 52 bytes after 60 get 8.
  if (linea.size() < nAncho_) texto.append(nAncho_ - linea.size(), ' ');
  // After the line break the next drawing starts on an empty row, with nothing to wipe.
  nAncho_ = lFinal ? 0 : linea.size();
  if (lFinal) texto += '\n';
  escribe_(texto);
}
