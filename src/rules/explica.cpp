#include "explica.h"

#include "cp1252.h"
#include "lista.h"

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
  for (const ListaDeTipos& lista : ListasPorTipo()) {
    if (!lista.Responde(tipo)) continue;
    if (lista.alConsultar == AlConsultar::kTerminaCurp) {
      r.cCurp.clear();
      estado.cCurpEnUso.clear();
    }
    lConocido = Consulta(lista.entradas(), r, estado) || lConocido;
  }
  if (!lConocido) r.cTitulo.assign("Error código "_w).append(ZeroPadded(nCodigo, 3));
}
