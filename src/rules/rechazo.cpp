#include "rechazo.h"

#include <initializer_list>

#include "cp1252.h"

namespace {

// Which lists answer for which record types, in the order they are consulted. An empty set of
// types means every line.
struct Consulta {
  std::initializer_list<std::string_view> tipos;
  ListaCodigos lista;
};

const Consulta kConsultas[] = {
    {{}, ListaComun},
    {{"01"}, ListaIdentificacion},
    {{"03", "05"}, ListaDetalle},
    {{"03"}, ListaDetalleAlta},
    {{"05"}, ListaDetalleModificacion},
    {{"02", "04", "06"}, ListaEmpleado},
    {{"02", "04"}, ListaCamposEmpleado},
    {{"02"}, ListaAlta},
    {{"04"}, ListaModificacion},
    {{"06"}, ListaBaja},
};

}  // namespace

Rechazo ExplicaRechazo(int nCodigo, std::string_view cLinea, EstadoRechazo& estado) {
  Rechazo r;
  r.nCodigo = nCodigo;
  r.cLinea = cLinea;
  r.cTipo = LeftText(cLinea, 2);
  r.cCurp = SubText(cLinea, 3, 18);
  // An entry always sets the title, so the default one is written only when no list has one.
  bool lConocido = false;
  for (const Consulta& consulta : kConsultas) {
    if (consulta.tipos.size() == 0 || IsOneOf(r.cTipo, consulta.tipos))
      lConocido = consulta.lista(r, estado) || lConocido;
  }
  if (!lConocido) r.cTitulo = std::string("Error código "_w) + ZeroPadded(nCodigo, 3);
  return r;
}
