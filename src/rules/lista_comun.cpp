// The codes every record type can carry: malformed code slots, the record type and the length.
#include <string>

#include "rules/cp1252.h"
#include "rules/rechazo.h"

namespace {

std::string SlotNoValido(const Rechazo& r, int desde) {
  return std::string("El código de error '"_w) + std::string(SubText(r.cLinea, desde, 3)) +
         std::string("' podría no haber sido producido por el validador."_w);
}

std::string TipoIncorrecto(const Rechazo& r, int) {
  if (IsOneOf(r.cTipo, {"01", "02", "03", "04", "05", "06"})) return {};
  return std::string("El tipo de registro debe ser numérico entre 01 y 06, en vez de '"_w) + r.cTipo + "'.";
}

std::string Ninguna(const Rechazo&, int) { return {}; }

struct Entrada {
  int nCodigo;
  std::string_view cTitulo;
  std::string (*explicacion)(const Rechazo&, int desde);
  int nDesde;  // the positions the explanation reads
};

// code, title, explanation, positions read
const Entrada kComun[] = {
    {-1, "El primer código de error no es válido."_w, SlotNoValido, 692},
    {-2, "El segundo código de error no es válido."_w, SlotNoValido, 695},
    {-3, "El tercer código de error no es válido."_w, SlotNoValido, 698},
    {1, "El tipo de registro no es correcto."_w, TipoIncorrecto, 1},
    {48, "El registro tiene una longitud diferente de 700 caracteres."_w, Ninguna, 0},
};

}  // namespace

bool ListaComun(Rechazo& r, EstadoRechazo&) {
  for (const Entrada& e : kComun) {
    if (e.nCodigo != r.nCodigo) continue;
    r.cTitulo = e.cTitulo;
    r.cExplicacion = e.explicacion(r, e.nDesde);
    return true;
  }
  return false;
}
