// The codes every record type can carry: malformed code slots, the record type and the length.
#include "lista.h"

namespace {

std::string ExplicaTipo(const Regla& regla, std::string_view v, Rechazo& r, EstadoRechazo& estado) {
  if (IsOneOf(v, {"01", "02", "03", "04", "05", "06"})) return {};
  return ExplicaEntre(regla, v, r, estado);
}

constexpr std::string_view kSlotAntes = "El código de error '"_w;
constexpr std::string_view kSlotDespues = "' podría no haber sido producido por el validador."_w;

// clang-format off
// code, from, {width, trimmed?, title, explanation rule}
constexpr Entrada kComun[] = {
    {-1, 692, {3, Raw, Fijo("El primer código de error no es válido."_w), Entre(kSlotAntes, kSlotDespues)}, NoPredice()},
    {-2, 695, {3, Raw, Fijo("El segundo código de error no es válido."_w), Entre(kSlotAntes, kSlotDespues)}, NoPredice()},
    {-3, 698, {3, Raw, Fijo("El tercer código de error no es válido."_w), Entre(kSlotAntes, kSlotDespues)}, NoPredice()},
    {1, 1, {2, Raw, Fijo("El tipo de registro no es correcto."_w),
            {.explica = ExplicaTipo,
             .cFrase = "El tipo de registro debe ser numérico entre 01 y 06, en vez de '"_w,
             .cOtraFrase = "'."}}, Predice()},
    {48, 0, {0, Raw, Fijo("El registro tiene una longitud diferente de 700 caracteres."_w), Ninguna()}, NoPredice()},
};
// clang-format on

}  // namespace

bool ListaComun(Rechazo& r, EstadoRechazo& estado) {
  return Consulta(kComun, r, estado);
}

std::span<const Entrada> EntradasComun() {
  return kComun;
}
