// The detail records: one perception or deduction of the employee record before them, "03" after
// a registration and "05" after a modification. One list for the key and the amount, and one per
// record type for the detail's place in the sequence of records, which reads the CURP in use.
#include "lista.h"

namespace {

constexpr std::string_view kNoNumerico = "El importe contiene caracteres que no son números."_w;

// Eight digits, filled with zeros on the left, the last two the cents, without a decimal point.
std::string Importe(const Regla&, std::string_view v, Rechazo&, EstadoRechazo&) {
  if (IsBlank(v))
    return std::string(
        "Debe especificar el importe rellenando de ceros a la izquierda, con dos dígitos para los centavos, SIN anotar el punto decimal."_w);
  std::string out;
  if (TextLength(v) != TextLength(TrimBoth(v)))
    out = ANEXATEXTO(
        std::move(out),
        "Debe rellenar el importe de ceros a la izquierda, y usando los dos últimos dígitos para los centavos."_w);
  if (OccursIn(".", v))
    out = ANEXATEXTO(std::move(out), "No debe anotar el punto decimal en el importe.");
  const std::string w = ReplaceAll(v, ".", "");
  if (!ESNUMERICO(TrimBoth(w)) || IsBlank(w)) out = ANEXATEXTO(std::move(out), kNoNumerico);
  return out;
}

std::string ImporteNoPositivo(const Regla&, std::string_view v, Rechazo&, EstadoRechazo&) {
  if (SameText(LeftText(v, 1), "-") && ESNUMERICO(SubText(v, 2, 7)))
    return std::string("El importe no puede ser un número negativo."_w);
  if (!ESNUMERICO(v)) return std::string(kNoNumerico);
  return std::string("El importe no puede ser CERO.");
}

// Before sending: what of the amount's fault the line shows, a negative or non-numeric amount; an
// amount of zero is the validator's to find.
std::string ImporteNoNumerico(const Regla& regla, std::string_view v, std::string_view, Date,
                              Senal&) {
  if (ESNUMERICO(v)) return {};
  Rechazo r;
  EstadoRechazo estado;
  return ImporteNoPositivo(regla, v, r, estado);
}

// The detail's CURP (v) against the CURP in use, quoted as they stand.
std::string CurpCambia(const Regla& regla, std::string_view v, Rechazo&, EstadoRechazo& estado) {
  std::string out(regla.cFrase);
  out.append(v).append(regla.cOtraFrase).append(estado.cCurpEnUso).append(regla.cCierre);
  return out;
}

// Out of sequence: the detail follows no employee record of its kind, and ends the CURP in use.
std::string FueraDeSecuencia(const Regla& regla, std::string_view, Rechazo&,
                             EstadoRechazo& estado) {
  std::string out(regla.cFrase);
  estado.cCurpEnUso.clear();
  return out;
}

// The perception or deduction key of the frame (registro.h).
constexpr int kDesdeClave = registro::kClave.nDesde;
constexpr int kLargoClave = registro::kClave.nLargo;
constexpr std::string_view kClave = "La clave de percepción ó deducción '"_w;
constexpr std::string_view kImporte = "El importe de percepción ó deducción '"_w;

// clang-format off
// code, from, {width, trimmed?, title, explanation rule}
constexpr Entrada kDetalle[] = {
    {3, kDesdeClave, {kLargoClave, Raw, Cita(kClave, "' no es válida."_w), Numerico("la clave de percepción ó deducción"_w)}, Predice()},
    {4, 25, {8, Raw, Cita(kImporte, "' no es válido."_w), {.explica = Importe}}, Predice()},
    {44, 25, {8, Raw, Cita(kImporte, "' es menor o igual a cero."_w), {.explica = ImporteNoPositivo}}, ParteComo(ImporteNoNumerico)},
    {109, kDesdeClave, {kLargoClave, Raw, Cita(kClave, "' se duplica."_w),
                        Frase("La clave de percepción ó deducción está duplicada para el empleado."_w)}, PorSecuencia()},
    {219, kDesdeClave, {kLargoClave, Raw, Cita(kClave, "' no es válida."_w),
                        CatalogoONoNumerico("Esa clave de percepción ó deducción no está registrada en el catálogo."_w,
                                            "La clave de percepción ó deducción contiene caracteres que no son números."_w)}, ParteComo(PiezaNoNumerico)},
};

constexpr Entrada kDetalleAlta[] = {
    {2, kDesdeCurp, {kLargoCurp, Raw, Fijo("Cambió la clave CURP del detalle de alta."_w),
                     {.explica = CurpCambia,
                      .cFrase = "La clave CURP '",
                      .cOtraFrase = "' del registro de detalle de alta '03' cambia respecto a la clave CURP '",
                      .cCierre = "' del último registro de alta '02'."_w}}, PorSecuencia()},
    {47, 0, {0, Raw, Fijo("Registro fuera de secuencia."),
             {.explica = FueraDeSecuencia,
              .cFrase = "El registro de detalle de alta '03' no está siguiendo un registro de alta '02'."_w}}, PorSecuencia()},
};

constexpr Entrada kDetalleModificacion[] = {
    {2, kDesdeCurp, {kLargoCurp, Raw, Fijo("Cambió la clave CURP del detalle de modificación."_w),
                     {.explica = CurpCambia,
                      .cFrase = "La clave CURP '",
                      .cOtraFrase = "' del registro de detalle de modificación '05' cambia respecto a la clave CURP '"_w,
                      .cCierre = "' del último registro de modificación '04'."_w}}, PorSecuencia()},
    {47, 0, {0, Raw, Fijo("Registro fuera de secuencia."),
             {.explica = FueraDeSecuencia,
              .cFrase = "El registro de detalle de modificación '05' no está siguiendo un registro de modificación '04'."_w}}, PorSecuencia()},
};
// clang-format on

}  // namespace

std::span<const Entrada> EntradasDetalle() {
  return kDetalle;
}

std::span<const Entrada> EntradasDetalleAlta() {
  return kDetalleAlta;
}

std::span<const Entrada> EntradasDetalleModificacion() {
  return kDetalleModificacion;
}
