// Classification and rejection explanations over arbitrary lines.
//
// The first two bytes pick a code from -3 to 999; the rest is split at LF into lines of any
// length and record type, each classified by the run (which sets the CURP in use) and explained
// with the chosen code, so that the explanation of a line sees the lines before it.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string_view>

#include "analizador.h"

namespace {

class SinVista : public Vista {
 public:
  void Informa(std::string_view) override {}
  void Agrega(const std::shared_ptr<const TResultado>& e) override {
    if (e->nClase != 1 && e->nClase != 2) std::abort();
    if (e->cTipo.size() > 2 || e->cCurp.size() > 18) std::abort();
    // A field lies within the 700 characters of a line; a not-valid line has none; the run keeps
    // no entry here, so none carries its line.
    if (e->nLargo < 0 || (e->nLargo > 0 && (e->nDesde < 1 || e->nDesde + e->nLargo - 1 > 700)))
      std::abort();
    if (e->nClase == 2 && e->nLargo != 0) std::abort();
    if (!e->cLinea.empty()) std::abort();
  }
  void Final(const TProgreso&) override {}
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  if (size < 2) return 0;
  const int code = (bytes[0] << 8 | bytes[1]) % 1003 - 3;
  std::string_view data(reinterpret_cast<const char*>(bytes) + 2, size - 2);

  SinVista vista;
  TAnalizador analizador(vista);
  analizador.nGuardaPorClase = 0;
  analizador.dFechaProceso = DayNumber(2024, 6, 15);
  analizador.IniciaContadores();
  while (!data.empty()) {
    const std::size_t end = data.find('\n');
    const std::string_view line = data.substr(0, end);
    ++analizador.nLinea;
    analizador.Clasifica(line);
    analizador.ReportaRechazo(code, line);
    if (analizador.cCurpEnUso().size() > 18) std::abort();
    data.remove_prefix(end == std::string_view::npos ? data.size() : end + 1);
  }
  return 0;
}
