#include "streams/abre_resultados.h"

ResultadosAbiertos AbreResultados(const std::string& /*cArchivo*/, TStreamFile& archivo, std::int64_t nTotal,
                                  const std::function<void(std::string_view)>& /*informa*/) {
  ResultadosAbiertos abiertos;
  archivo.Fill();
  abiertos.lectura = &archivo;
  abiertos.nTotal = nTotal;
  return abiertos;
}
