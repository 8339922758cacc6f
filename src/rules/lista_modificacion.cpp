// The modification record (type "04"): its employment fields, in an order of their own, and the
// rejections of the modification as a whole.
#include "campos.h"

namespace {

// clang-format off
// code, from, {width, trimmed?, title, explanation rule}
constexpr Entrada kModificacion[] = {
    {{28, 215}, 509, kCategoria},
    {{29, 216}, 524, kClaveNivel},
    {{30, 217}, 528, kRangoEmpleado},
    {{31, 218}, 529, kCentroTrabajo},
    {32, 538, kClaveServidor},
    {33, 548, kSindicalizado},
    {34, 550, kFechaInicialContrato},
    {35, 558, kFechaFinalContrato},
    {38, 570, CampoSindicato(548)},
    {201, kCurp, {18, Raw, Fijo("Movimiento de MODIFICACIÓN duplicado para el mismo CURP."_w),
                  Entre("Existe más de un registro de MODIFICACIÓN (04) para el CURP "_w, "")}},
    {222, kCurp, kCurpNoRegistrada},
    {223, 34, {8, Raw, Cita("La clave de TOLVANEC '"_w, "' no es válida."_w),
               SiNoFalla(ERRORNUMERICO, "la clave de TOLVANEC"_w,
                         "Se encuentra registrada otra clave de TOLVANEC para ese CURP."_w)}},
    {701, kCurp, kCurpRenapo},
    {702, kCurp, {18, Raw, Cita("La clave CURP '"_w, "' es incorrecta."_w),
                  SiNoFalla(VerificaCurp, {}, kDatosDistintosRenapo)}},
};
// clang-format on

}  // namespace

bool ListaModificacion(Rechazo& r, EstadoRechazo& estado) {
  return Consulta(kModificacion, r, estado);
}
