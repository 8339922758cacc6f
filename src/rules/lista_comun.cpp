// The codes every record type can carry: malformed code slots, the record type and the length.
#include "lista.h"

namespace {

std::string ExplicaTipo(const Regla& regla, std::string_view v, Rechazo& r, EstadoRechazo& estado) {
  if (TipoDe(v) != TipoRegistro::kNinguno) return {};
  return ExplicaEntre(regla, v, r, estado);
}

constexpr std::string_view kSlotAntes = "El código de error '"_w;
constexpr std::string_view kSlotDespues = "' podría no haber sido producido por el validador."_w;

// The malformed code slot `n` (1 to 3) of the status area, code -n: the slot as it stands.
constexpr Entrada SlotMalformado(int n, std::string_view cTitulo) {
  const CampoRegistro& slot = registro::kCodigo[n - 1];
  return {-n,
          slot.nDesde,
          {slot.nLargo, Raw, Fijo(cTitulo), Entre(kSlotAntes, kSlotDespues)},
          NoPredice()};
}

// clang-format off
// code, from, {width, trimmed?, title, explanation rule}
constexpr Entrada kComun[] = {
    SlotMalformado(1, "El primer código de error no es válido."_w),
    SlotMalformado(2, "El segundo código de error no es válido."_w),
    SlotMalformado(3, "El tercer código de error no es válido."_w),
    {1, registro::kTipo.nDesde, {registro::kTipo.nLargo, Raw, Fijo("El tipo de registro no es correcto."_w),
                                 {.explica = ExplicaTipo,
                                  .cFrase = "El tipo de registro debe ser numérico entre 01 y 06, en vez de '"_w,
                                  .cOtraFrase = "'."}}, Predice()},
    {48, 0, {0, Raw, Fijo("El registro tiene una longitud diferente de 700 caracteres."_w), Ninguna()}, NoPredice()},
};
// clang-format on

}  // namespace

std::span<const Entrada> EntradasComun() {
  return kComun;
}
