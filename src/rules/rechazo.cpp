#include "rechazo.h"

#include "cp1252.h"
#include "lista.h"

namespace {

constexpr unsigned Tipo(int n) {
  return 1u << n;
}

// Which lists answer for which record types, in the order they are consulted.
constexpr ListaDeTipos kListas[] = {
    {kCualquierTipo, ListaComun, EntradasComun},
    {Tipo(1), ListaIdentificacion, EntradasIdentificacion},
    {Tipo(3) | Tipo(5), ListaDetalle, EntradasDetalle},
    {Tipo(3), ListaDetalleAlta, EntradasDetalleAlta},
    {Tipo(5), ListaDetalleModificacion, EntradasDetalleModificacion},
    {Tipo(2) | Tipo(4) | Tipo(6), ListaEmpleado, EntradasEmpleado},
    {Tipo(2) | Tipo(4), ListaCamposEmpleado, EntradasCamposEmpleado},
    {Tipo(2), ListaAlta, EntradasAlta},
    {Tipo(4), ListaModificacion, EntradasModificacion},
    {Tipo(6), ListaBaja, EntradasBaja},
};

}  // namespace

unsigned BitDeTipo(std::string_view cTipo) {
  if (cTipo.size() != 2 || cTipo[0] != '0' || cTipo[1] < '1' || cTipo[1] > '6') return 0;
  return Tipo(cTipo[1] - '0');
}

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
  r.cTipo.assign(LeftText(cLinea, 2));
  r.cCurp.assign(SubText(cLinea, 3, 18));
  const unsigned tipo = BitDeTipo(r.cTipo);
  // An entry always sets the title, so the default one is written only when no list has one.
  bool lConocido = false;
  for (const ListaDeTipos& lista : kListas) {
    if (lista.tipos == kCualquierTipo || (lista.tipos & tipo) != 0)
      lConocido = lista.consulta(r, estado) || lConocido;
  }
  if (!lConocido) r.cTitulo.assign("Error código "_w).append(ZeroPadded(nCodigo, 3));
}
