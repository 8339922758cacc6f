#include "rechazo.h"

#include "cp1252.h"

namespace {

// Record types as bits: bit n for type "0n", n from 1 to 6; none for any other text.
constexpr unsigned Tipo(int n) { return 1u << n; }
constexpr unsigned kCualquierTipo = 0;

unsigned BitDeTipo(std::string_view cTipo) {
  if (cTipo.size() != 2 || cTipo[0] != '0' || cTipo[1] < '1' || cTipo[1] > '6') return 0;
  return Tipo(cTipo[1] - '0');
}

// Which lists answer for which record types, in the order they are consulted.
struct Consulta {
  unsigned tipos;  // kCualquierTipo: every line
  ListaCodigos lista;
};

const Consulta kConsultas[] = {
    {kCualquierTipo, ListaComun},
    {Tipo(1), ListaIdentificacion},
    {Tipo(3) | Tipo(5), ListaDetalle},
    {Tipo(3), ListaDetalleAlta},
    {Tipo(5), ListaDetalleModificacion},
    {Tipo(2) | Tipo(4) | Tipo(6), ListaEmpleado},
    {Tipo(2) | Tipo(4), ListaCamposEmpleado},
    {Tipo(2), ListaAlta},
    {Tipo(4), ListaModificacion},
    {Tipo(6), ListaBaja},
};

}  // namespace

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
  for (const Consulta& consulta : kConsultas) {
    if (consulta.tipos == kCualquierTipo || (consulta.tipos & tipo) != 0)
      lConocido = consulta.lista(r, estado) || lConocido;
  }
  if (!lConocido) r.cTitulo.assign("Error código "_w).append(ZeroPadded(nCodigo, 3));
}
