// The registration record (type "02"): its employment fields and the rejections of the
// registration as a whole.
#include "campos.h"

namespace {

// "La fecha inicial es '...' y la fecha final es '...', en formato AAAAMMDD.": v and the other
// field.
std::string DosFechas(const Regla& regla, std::string_view v, Rechazo& r, EstadoRechazo&) {
  // The rule supplies the wording and the place of the second date. For code 63, with "20240301"
  // at 509 and "20240215" at 517, the result is "La fecha inicial es '20240301' y la fecha final
  // es '20240215', en formato AAAAMMDD."
  std::string out(regla.cFrase);
  // v holds just the entry's own field, so the other date is cut from the whole line kept in the
  // rejection. Neither date is parsed or compared here: blanks or letters are quoted as they
  // stand.
  out.append(v)
      .append(regla.cOtraFrase)
      .append(SubText(r.cLinea, regla.nOtroDesde, regla.nOtroLargo));
  // The apostrophes around both values belong to the three phrases, since nothing here adds them;
  // a rule that uses this function must open and close each quote itself.
  out.append(regla.cCierre);
  return out;
}

// Shared by codes 39 and 40. Their entries have position 0 and width 0, so there is no value to
// quote and the sentence has to make sense without one.
constexpr std::string_view kFueraDeUso =
    "Este campo quedó fuera de uso. Posiblemente existe basura en el filler para llenar los 700 caracteres."_w;

// clang-format off
// code, from, {width, trimmed?, title, explanation rule}
constexpr Entrada kAlta[] = {
    {28, 509, kFechaInicialContrato, Parte(PiezaFechaHastaProceso)},
    {29, 517, kFechaFinalContrato, Parte(PiezaFechaHastaProceso)},
    {{30, 215}, 525, kCategoria, Predice()},
    {{31, 216}, 540, kClaveNivel, Predice()},
    {{32, 217}, 544, kRangoEmpleado, Predice()},
    {{33, 218}, 545, kCentroTrabajo, Predice()},
    {34, 554, kClaveServidor, Predice()},
    {35, 564, kSindicalizado, Predice()},
    {38, 570, CampoSindicato(564), Parte(PiezaSindicatoFaltante)},
    {39, 0, {0, Raw, Fijo("El procentaje de ahorro voluntario del S.C.I. no es válido."_w), Frase(kFueraDeUso)}, NoPredice()},
    {40, 0, {0, Raw, Fijo("La cuota de ahorro voluntario del S.C.I. no es válida."_w), Frase(kFueraDeUso)}, NoPredice()},
    {63, 509, {8, Raw, Fijo("La fecha inicial de contratación es posterior a la fecha inicial."_w),
               {.explica = DosFechas,
                .cFrase = "La fecha inicial es '",
                .cOtraFrase = "' y la fecha final es '",
                .cCierre = "', en formato AAAAMMDD.",
                .nOtroDesde = 517,
                .nOtroLargo = 8}}, NoPredice()},
    {201, kDesdeCurp, {kLargoCurp, Raw, Fijo("Movimiento de ALTA duplicado para el mismo CURP."_w),
                       Entre("Existe más de un registro de ALTA (02) para el CURP "_w, "")}, PorSecuencia()},
    {208, kDesdeCurp, {kLargoCurp, Raw, Cita("La clave CURP '"_w, "' ya está registrada."_w),
                       Frase("Esa clave CURP ya se encuentra registrada como empleado activo."_w)}, NoPredice()},
    {231, 207, {8, Raw, Cita("La fecha de ingreso '"_w, "' no corresponde a la quincena actual."_w),
                FraseAnexa(ERRORFECHA, "la fecha de ingreso"_w,
                           "La fecha de ingreso no puede ser de más de diez días previos la fecha en que se procesa."_w)}, ParteComo(PiezaVerifica)},
    {233, 34, {8, Raw, Cita("La clave de TOLVANEC '"_w, "' es mayor a 1,000,000."_w),
               FraseAnexa(ERRORNUMERICO, "la clave de TOLVANEC"_w,
                          "La clave de TOLVANEC (aún) no puede ser superior a 1,000,000."_w)}, ParteComo(PiezaVerificaSiNoVacio)},
    {234, 34, {8, Raw, Cita("La clave de TOLVANEC '"_w, "' no puede contener caracteres."_w),
               Frase("Al dar de alta, no puede registrarse ninguna clave de TOLVANEC (debe reportarse como espacios en blanco)."_w)}, NoPredice()},
    {235, 207, {8, Raw, Cita("La fecha de ingreso '"_w, "' no puede estar vacía."_w),
                FraseAnexa(ERRORFECHA, "la fecha de ingreso"_w, "Debe especificarse una fecha de ingreso."_w)}, ParteComo(PiezaVerifica)},
    {236, 507, {2, Raw, Cita("El régimen laboral '"_w, "' no es válido."_w),
                Rango("el régimen laboral"_w, 1, 4, "El régimen laboral no es válido (institución de pensionados)."_w)}, PrediceComo()},
    {700, kDesdeCurp, kCurpRenapo, NoPredice()},
};
// clang-format on

}  // namespace

// Consulted for type "02" alone, after the lists shared with other employee records, which hold
// codes such as 36 and 37. The same number can mean another field in a modification: 28 is the
// initial contract date here and the category there. The span views a static array, so it stays
// valid for the whole run.
std::span<const Entrada> EntradasAlta() {
  return kAlta;
}
