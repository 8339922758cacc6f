/*
 * Sorts a finished run into one class from its counts alone; the tests go in order and the first
 * that holds decides.
 */
#include "clase_archivo.h"

std::int64_t LineasFormadas(const TResumen& r) {
  return r.nLineas - r.nNoValidas;
}

ClaseArchivo ClaseDe(const TResumen& r) {
  if (r.nLineas == 0) return ClaseArchivo::kVacio;
  if (r.lRevision) return ClaseArchivo::kMovimientos;
  if (r.nReconocidas > 0 && r.nConEstado == 0) return ClaseArchivo::kMovimientos;
  // Doubling avoids a rounded half: 3 well-formed lines of 7 give 6 and are foreign, 4 give 8 and
  // are not.
  if (LineasFormadas(r) * 2 < r.nLineas) return ClaseArchivo::kAjeno;
  return ClaseArchivo::kResultados;
}
