/*
 * The fallback of `TipoValido` for texts `TipoDe` does not know.
 */
#include "registro.h"

bool TipoValidoComoNumero(std::string_view cTipo) {
  // "1" reads back as "01", so it fails.
  if (CompareText(ZeroPadded(TextToNumber(cTipo), 2), cTipo) != Order::kEqual) return false;
  return CompareText(cTipo, "01") != Order::kLess && CompareText(cTipo, "06") != Order::kGreater;
}
