// The identification record (type "01"): service, operation, origin and destination of the file
// and its transmission date. The record carries no CURP: whatever the code, a rejection of it ends
// the CURP in use (its row in listas.cpp).
#include "lista.h"

namespace {

constexpr int kDesdeFecha = 25;  // the transmission date
constexpr int kLargoFecha = 8;
constexpr std::string_view kTituloDestino =
    "Clave de entidad destino incorrecta. Debe ser '0000001'."_w;
constexpr std::string_view kTituloFecha = "Fecha de transmisión incorrecta."_w;

std::string ClaveInstitucion(const Regla&, std::string_view v, Rechazo&, EstadoRechazo&) {
  std::string out("En el registro de identificación, la clave de institución pública '"_w);
  out.append(v).append("' (posiciones 9 a 15) no es válida."_w);
  if (!ESNUMERICO(v)) out.append(" La clave deben ser puros números."_w);
  return out;
}

std::string FechaTransmision(const Regla&, std::string_view v, Rechazo&, EstadoRechazo&) {
  std::string out("En el registro de identificación, fecha de transmisión '"_w);
  out.append(v).append("' (posiciones 25 a 32) no es válida."_w);
  if (YearOf(DateFromDigits(v)) == 0) {
    out.append(" Debe especificar una fecha, en formato AAAAMMDD.");
    if (!IsBlank(v)) out.append(" ").append(FechaNoValida(v));
  } else {
    out.append(" La fecha en el archivo no puede ser posterior a la fecha en que se procesa.");
  }
  return out;
}

// A wrong destination key is reported as such; a right one means the fault is the date, and the
// entry points at the date.
std::string DestinoOFecha(const Regla& regla, std::string_view v, Rechazo& r,
                          EstadoRechazo& estado) {
  if (!SameText(v, "0000001")) return ExplicaEntre(regla, v, r, estado);
  r.cTitulo = kTituloFecha;
  r.nCitaDesde = -1;
  r.nDesde = kDesdeFecha;
  r.nLargo = kLargoFecha;
  return FechaTransmision(regla, SubText(r.cLinea, kDesdeFecha, kLargoFecha), r, estado);
}

// Before sending: a key that is not all digits.
std::string ClaveNoNumerica(const Regla&, std::string_view v, std::string_view, Date, Senal&) {
  if (ESNUMERICO(v)) return {};
  return std::string("La clave deben ser puros números."_w);
}

// Before sending: a date that has no year, with the reason when something stands there.
std::string FechaSinAno(const Regla&, std::string_view v, std::string_view, Date, Senal&) {
  if (YearOf(DateFromDigits(v)) != 0) return {};
  std::string out("Debe especificar una fecha, en formato AAAAMMDD.");
  if (!IsBlank(v)) out.append(" ").append(FechaNoValida(v));
  return out;
}

// Before sending: a wrong destination key; with the right one, the date's fault, which the date's
// own code names first.
std::string DestinoOFechaSinAno(const Regla& regla, std::string_view v, std::string_view cLinea,
                                Date dProceso, Senal& senal) {
  if (!SameText(v, "0000001")) {
    std::string out(regla.cFrase);
    return out.append(v).append(regla.cOtraFrase);
  }
  senal = {kDesdeFecha, kLargoFecha, true};
  return FechaSinAno(regla, SubText(cLinea, kDesdeFecha, kLargoFecha), cLinea, dProceso, senal);
}

constexpr Regla EnVezDe(std::string_view cAntes) {
  return Entre(cAntes, "'.");
}

constexpr std::string_view kDestinoAntes =
    "En el registro de identificación, las posiciones 18 a 24 deben ser '0000001' (la entidad destino es KIRDUNA), en vez de '"_w;

// clang-format off
// code, from, {width, trimmed?, title, explanation rule}
constexpr Entrada kIdentificacion[] = {
    {2, 3, {2, Raw, Fijo("Identificador de servicio incorrecto. Debe ser '01'."_w),
            EnVezDe("En el registro de identificación, las posiciones 3 y 4 deben ser '01', en vez de '"_w)}, NoPredice()},
    {3, 5, {2, Raw, Fijo("Identificador de operación incorrecto. Debe ser '01'."_w),
            EnVezDe("En el registro de identificación, las posiciones 5 y 6 deben ser '01' (envío de institución pública hacia TOLVANEC), en vez de '"_w)}, NoPredice()},
    {4, 7, {2, Raw, Fijo("Entidad origen incorrecta. Debe ser '17'."_w),
            EnVezDe("En el registro de identificación, las posiciones 7 y 8 deben ser '17' (el origen del archivo es una la institución pública), en vez de '"_w)}, NoPredice()},
    {{5, 202}, 9, {7, Raw, Fijo("Clave de entidad origen incorrecta."_w), {.explica = ClaveInstitucion}}, Parte(ClaveNoNumerica)},
    {6, 16, {2, Raw, Fijo("Entidad destino incorrecta. Debe ser '03'."_w),
             EnVezDe("En el registro de identificación, las posiciones 16 y 17 deben ser '03' (el destino del archivo es KIRDUNA), en vez de '"_w)}, NoPredice()},
    {7, 18, {7, Raw, Fijo(kTituloDestino), {.explica = DestinoOFecha, .cFrase = kDestinoAntes, .cOtraFrase = "'."}}, Parte(DestinoOFechaSinAno)},
    {8, kDesdeFecha, {kLargoFecha, Raw, Fijo(kTituloFecha), {.explica = FechaTransmision}}, Parte(FechaSinAno)},
    {203, 18, {7, Raw, Fijo(kTituloDestino), EnVezDe(kDestinoAntes)}, NoPredice()},
};
// clang-format on

}  // namespace

std::span<const Entrada> EntradasIdentificacion() {
  return kIdentificacion;
}
