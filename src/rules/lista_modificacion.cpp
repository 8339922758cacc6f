// The modification record (type "04"): its employment fields, in an order of their own, and the
// rejections of the modification as a whole.
#include "campos.h"

namespace {

// clang-format off
// code, from, {width, trimmed?, title, explanation rule}
constexpr Entrada kModificacion[] = {
    {{28, 215}, 509, kCategoria, Predice()},
    {{29, 216}, 524, kClaveNivel, Predice()},
    {{30, 217}, 528, kRangoEmpleado, Predice()},
    {{31, 218}, 529, kCentroTrabajo, Predice()},
    {32, 538, kClaveServidor, Predice()},
    {33, 548, kSindicalizado, Predice()},
    {34, 550, kFechaInicialContrato, Parte(PiezaFechaHastaProceso)},
    {35, 558, kFechaFinalContrato, Parte(PiezaFechaHastaProceso)},
    {38, 570, CampoSindicato(548), Parte(PiezaSindicatoFaltante)},
    {201, kDesdeCurp, {kLargoCurp, Raw, Fijo("Movimiento de MODIFICACIÓN duplicado para el mismo CURP."_w),
                       Entre("Existe más de un registro de MODIFICACIÓN (04) para el CURP "_w, "")}, PorSecuencia()},
    {222, kDesdeCurp, kCurpNoRegistrada, NoPredice()},
    {223, 34, {8, Raw, Cita("La clave de TOLVANEC '"_w, "' no es válida."_w),
               SiNoFalla(ERRORNUMERICO, "la clave de TOLVANEC"_w,
                         "Se encuentra registrada otra clave de TOLVANEC para ese CURP."_w)}, ParteComo(PiezaVerifica)},
    {701, kDesdeCurp, kCurpRenapo, NoPredice()},
    {702, kDesdeCurp, {kLargoCurp, Raw, Cita("La clave CURP '"_w, "' es incorrecta."_w),
                       SiNoFalla(VerificaCurp, {}, kDatosDistintosRenapo)}, ParteComo(PiezaVerifica)},
};
// clang-format on

}  // namespace

std::span<const Entrada> EntradasModificacion() {
  return kModificacion;
}
