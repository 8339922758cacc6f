// The catalogue: which code lists answer for which record types, in the order the dispatcher
// consults them. The check before sending walks the same table.
#include "lista.h"

namespace {

using enum TipoRegistro;

// clang-format off
// record types, entries, what consulting the list does first
constexpr ListaDeTipos kListas[] = {
    {kCualquierTipo,                                 EntradasComun},
    // Whatever the code, a rejected identification record ends the CURP in use; it carries none.
    {Bit(kIdentificacion),                           EntradasIdentificacion, AlConsultar::kTerminaCurp},
    {Bit(kDetalleAlta) | Bit(kDetalleModificacion),  EntradasDetalle},
    {Bit(kDetalleAlta),                              EntradasDetalleAlta},
    {Bit(kDetalleModificacion),                      EntradasDetalleModificacion},
    {Bit(kAlta) | Bit(kModificacion) | Bit(kBaja),   EntradasEmpleado},
    {Bit(kAlta) | Bit(kModificacion),                EntradasCamposEmpleado},
    {Bit(kAlta),                                     EntradasAlta},
    {Bit(kModificacion),                             EntradasModificacion},
    {Bit(kBaja),                                     EntradasBaja},
};
// clang-format on

}  // namespace

std::span<const ListaDeTipos> ListasPorTipo() {
  return kListas;
}
