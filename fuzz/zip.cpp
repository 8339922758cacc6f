// The archive step and the inflating stream over arbitrary bytes.
//
// Each input is written to a file and analysed by the run, as a user's pick would be, once
// inflating on a second thread and once on the run's thread alone, which must give the same
// entries, counters, messages and end; and then analysed again as it comes through a pipe, where
// nothing can be read twice and the data descriptors are checked as the data stream by, on either
// path as the input's last byte says. Every size field of an archive is untrusted: whatever the
// bytes, every run must end, read no byte outside its buffers and say at most one thing about the
// archive.
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "analizador.h"
#include "cp1252.h"
#include "tuberia.h"

namespace {

class VistaFuzz : public Vista {
 public:
  TAnalizador* analizador = nullptr;
  std::vector<std::string> mensajes;
  std::string entradas;  // line and code of every entry
  void Informa(std::string_view m) override { mensajes.emplace_back(m); }
  void Agrega(const std::shared_ptr<const TResultado>& e) override {
    entradas += std::to_string(e->nLinea) + ":" + std::to_string(e->nCodigo) + " ";
  }
  // An archive may inflate to gigabytes of lines; a bounded prefix shows what the bytes do.
  void Bombea() override {
    if (analizador->nLinea > 20000) analizador->lCancelar = true;
  }
  void Final(const TProgreso&) override {}
};

std::string Ruta() {
  return "/tmp/fuzz-zip-" + std::to_string(getpid()) + ".zip";
}

// What a run showed, to compare two runs over the same file.
struct Corrida {
  std::string entradas;
  std::vector<std::string> mensajes;
  TResumen resumen;
  bool lCancelada = false;
};

bool MismoResultado(const Corrida& a, const Corrida& b) {
  const TResumen& x = a.resumen;
  const TResumen& y = b.resumen;
  return a.entradas == b.entradas && a.mensajes == b.mensajes && x.nLineas == y.nLineas &&
         x.nValidas == y.nValidas && x.nRechazadas == y.nRechazadas &&
         x.nNoAnalizadas == y.nNoAnalizadas && x.nNoValidas == y.nNoValidas &&
         x.nEmpleados == y.nEmpleados && x.nCodigos == y.nCodigos &&
         x.nReconocidas == y.nReconocidas && x.nBytesTotal == y.nBytesTotal &&
         x.nBytesLeidos == y.nBytesLeidos && x.eEstado == y.eEstado && x.falla == y.falla &&
         x.cAviso == y.cAviso && x.cMiembro == y.cMiembro;
}

Corrida Analiza(const std::string& ruta, bool lSegundoHilo) {
  VistaFuzz vista;
  TAnalizador analizador(vista);
  vista.analizador = &analizador;
  analizador.lSegundoHilo = lSegundoHilo;
  analizador.nGuardaPorClase = 0;
  // Pumps every millisecond at most: often enough to stop soon after the bound, rarely enough
  // that refreshing the counters does not outweigh the archive step.
  analizador.nBombeoMs = 1;
  analizador.dFechaProceso = DayNumber(2024, 6, 15);
  analizador.AnalizarArchivo2(ruta);
  Corrida corrida{vista.entradas, vista.mensajes, analizador.Resumen(),
                  analizador.Resumen().eEstado == EstadoFinal::kCancelado};
  // A file in another format (gzip, UTF-16 text...) is refused before it is read, saying why once.
  if (!analizador.Resumen().lAbierto) {
    if (analizador.MotivoRechazo().empty() || vista.mensajes.size() != 1) std::abort();
    return corrida;
  }
  // The notice of a skipped UTF-8 mark is information, not a fault; it comes once at most (the
  // summary keeps it in Windows-1252, the view was told it in UTF-8).
  const std::string marca = cp1252::ToUtf8(analizador.Resumen().cAviso);
  const auto avisos =
      marca.empty() ? 0 : std::count(vista.mensajes.begin(), vista.mensajes.end(), marca);
  if (avisos > 1) std::abort();
  const auto fallas = static_cast<std::ptrdiff_t>(vista.mensajes.size()) - avisos;
  if (fallas > 1) std::abort();  // the damage notice or why a member cannot be read, once
  // Something said means an incomplete run, and an incomplete run has said why.
  if ((fallas > 0) != (analizador.Resumen().eEstado == EstadoFinal::kIncompleto)) std::abort();
  return corrida;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  static const std::string ruta = Ruta();
  std::FILE* f = std::fopen(ruta.c_str(), "wb");
  if (f == nullptr) std::abort();
  if (size > 0 && std::fwrite(bytes, 1, size, f) != size) std::abort();
  std::fclose(f);
  const Corrida enHilo = Analiza(ruta, true);
  const Corrida sinHilo = Analiza(ruta, false);
  // A run stopped at its bound stops where a pump found it, which the timing decides.
  if (!enHilo.lCancelada && !sinHilo.lCancelada && !MismoResultado(enHilo, sinHilo)) std::abort();

  const Tuberia tuberia(std::string(reinterpret_cast<const char*>(bytes), size));
  Analiza(tuberia.Path(), size == 0 || bytes[size - 1] % 2 == 0);
  return 0;
}
