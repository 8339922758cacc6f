#include "progreso_terminal.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "salida.h"
#include "tiempo.h"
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

std::string LineaProgreso(std::int64_t nLeidos, std::int64_t nTotal, double nSegundos,
                          std::optional<EstadoFinal> eFinal) {
  const bool lDesconocido = nTotal < 0 || (nTotal == 0 && !eFinal);
  const Unidad u = UnidadPara(std::max(nTotal, nLeidos));
  std::string linea;
  if (lDesconocido) {
    linea = " -- %  " + Decimal(static_cast<double>(nLeidos) / u.nBytes) + " " + u.cNombre +
            " leídos, total desconocido";
  } else {
    if (nTotal > 0) {
      const auto por =
          static_cast<int>(100.0 * static_cast<double>(nLeidos) / static_cast<double>(nTotal));
      const std::string cien = std::to_string(por < 0 ? 0 : por > 100 ? 100 : por);
      linea = std::string(3 - cien.size(), ' ') + cien + " %";
    } else {
      // Nothing to read is all of it read, but only a run that got to the end says so.
      linea = (eFinal == EstadoFinal::kTerminado ? "100 %" : " -- %");
    }
    linea += "  " + Decimal(static_cast<double>(nLeidos) / u.nBytes) + " de " +
             Decimal(static_cast<double>(nTotal) / u.nBytes) + " " + u.cNombre;
  }
  // Below a twentieth of a second the speed says little.
  const bool lVelocidad = nSegundos >= 0.05 && nLeidos > 0;
  const double velocidad = lVelocidad ? static_cast<double>(nLeidos) / nSegundos : 0;
  linea += "  " + (lVelocidad ? Decimal(velocidad / u.nBytes) : std::string("--")) + " " +
           u.cNombre + "/s";
  if (eFinal) {
    linea += "  " + std::string(Nombre(*eFinal).cClave) + " en " + XHORA(std::llround(nSegundos));
  } else if (lDesconocido) {
    // Nothing to tell the time left from.
  } else if (lVelocidad) {
    const double faltan = static_cast<double>(nTotal > nLeidos ? nTotal - nLeidos : 0) / velocidad;
    linea += "  faltan " + XHORA(static_cast<std::int64_t>(std::ceil(faltan)));
  } else {
    linea += "  faltan --:--:--";
  }
  return linea;
}

void ProgresoTerminal::Progreso(const TProgreso& p) {
  interior_.Progreso(p);
  if (p.fase != TProgreso::Fase::kLeyendo) return;  // the end is drawn by `Final`
  nTotalLectura_ = p.resumen.nBytesTotal;
  const Reloj::time_point ahora = ahora_();
  if (!lLeyendo_) {
    lLeyendo_ = true;
    inicio_ = ahora;
  } else if (ahora - ultimo_ < kIntervalo) {
    return;
  }
  ultimo_ = ahora;
  Dibuja(LineaProgreso(p.resumen.nBytesLeidos, p.resumen.nBytesTotal, Segundos(ahora)), false);
}

void ProgresoTerminal::Final(const TProgreso& p) {
  if (lLeyendo_) {
    // A run that could not read everything is measured against the total it read towards: a
    // total it did not know stays unknown, not the bytes read.
    const bool incompleto = p.resumen.eEstado == EstadoFinal::kIncompleto;
    const std::int64_t total = !incompleto          ? p.resumen.nBytesTotal
                               : nTotalLectura_ > 0 ? nTotalLectura_
                                                    : -1;
    Dibuja(LineaProgreso(p.resumen.nBytesLeidos, total, Segundos(ahora_()), p.resumen.eEstado),
           true);
    lLeyendo_ = false;
  }
  interior_.Final(p);
}

void ProgresoTerminal::Dibuja(const std::string& linea, bool lFinal) {
  std::string texto = "\r" + linea;
  if (linea.size() < nAncho_) texto.append(nAncho_ - linea.size(), ' ');
  nAncho_ = lFinal ? 0 : linea.size();
  if (lFinal) texto += '\n';
  escribe_(texto);
}

double ProgresoTerminal::Segundos(Reloj::time_point t) const {
  return std::chrono::duration<double>(t - inicio_).count();
}
