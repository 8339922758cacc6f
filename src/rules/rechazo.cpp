#include "rechazo.h"

#include "cp1252.h"
#include "lista.h"

namespace {

using enum TipoRegistro;

// Which lists answer for which record types, in the order they are consulted.
constexpr ListaDeTipos kListas[] = {
    {kCualquierTipo, ListaComun, EntradasComun},
    {Bit(kIdentificacion), ListaIdentificacion, EntradasIdentificacion},
    {Bit(kDetalleAlta) | Bit(kDetalleModificacion), ListaDetalle, EntradasDetalle},
    {Bit(kDetalleAlta), ListaDetalleAlta, EntradasDetalleAlta},
    {Bit(kDetalleModificacion), ListaDetalleModificacion, EntradasDetalleModificacion},
    {Bit(kAlta) | Bit(kModificacion) | Bit(kBaja), ListaEmpleado, EntradasEmpleado},
    {Bit(kAlta) | Bit(kModificacion), ListaCamposEmpleado, EntradasCamposEmpleado},
    {Bit(kAlta), ListaAlta, EntradasAlta},
    {Bit(kModificacion), ListaModificacion, EntradasModificacion},
    {Bit(kBaja), ListaBaja, EntradasBaja},
};

}  // namespace

std::span<const ListaDeTipos> ListasPorTipo() {
  return kListas;
}

Rechazo ExplicaRechazo(int nCodigo, std::string_view cLinea, EstadoRechazo& estado) {
  Rechazo r;
  ExplicaRechazo(r, nCodigo, cLinea, estado);
  return r;
}

void ExplicaRechazo(Rechazo& r, int nCodigo, std::string_view cLinea, EstadoRechazo& estado) {
  r.nCodigo = nCodigo;
  r.cLinea = cLinea;
  r.cTitulo.clear();
  r.cExplicacion.clear();
  r.nDesde = r.nLargo = 0;  // a code no list knows points at no field
  r.nCitaDesde = -1;
  r.nCitaLargo = 0;
  r.cTipo.assign(registro::Tipo(cLinea));
  r.cCurp.assign(registro::Curp(cLinea));
  const unsigned tipo = BitDeTipo(r.cTipo);
  // An entry always sets the title, so the default one is written only when no list has one.
  bool lConocido = false;
  for (const ListaDeTipos& lista : kListas) {
    if (lista.tipos == kCualquierTipo || (lista.tipos & tipo) != 0)
      lConocido = lista.consulta(r, estado) || lConocido;
  }
  if (!lConocido) r.cTitulo.assign("Error código "_w).append(ZeroPadded(nCodigo, 3));
}
