// The comparison of two results files and its report, over arbitrary pairs of files.
//
// The first two bytes name the line after which the runs are stopped (0: never; the lines of both
// files count one after the other, as the comparison pumps after each); the rest is split
// at its first NUL byte into the earlier file and the later one, written to two files and compared
// as the batch command compares them. What is handed on must agree with the counts, every earlier
// rejection must be handed on once when both files were read, and the report's page must be whole.
#include "compara.h"

#include <unistd.h>

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "casos.h"
#include "informe.h"

namespace {

// Stops the runs at the pump after the chosen line.
class Vigia : public Vista {
 public:
  std::atomic<bool>* cancelar = nullptr;
  std::int64_t nParar = 0;

  void Bombea() override {
    if (nParar > 0 && ++nBombeos_ == nParar) *cancelar = true;
  }
  void Informa(std::string_view) override {}
  void Agrega(const std::shared_ptr<const TResultado>&) override {}
  void Final(const TProgreso&) override {}

 private:
  std::int64_t nBombeos_ = 0;
};

// Two files in a folder of this process's own, written again for each input.
struct Archivos {
  std::string carpeta, anterior, actual;
  Archivos() {
    char plantilla[] = "/tmp/fuzz-compara-XXXXXX";
    if (mkdtemp(plantilla) == nullptr) std::abort();
    carpeta = plantilla;
    anterior = carpeta + "/anterior.txt";
    actual = carpeta + "/actual.txt";
  }
  ~Archivos() {
    std::remove(anterior.c_str());
    std::remove(actual.c_str());
    rmdir(carpeta.c_str());
  }
};

void Escribe(const std::string& ruta, std::string_view datos) {
  std::FILE* f = std::fopen(ruta.c_str(), "wb");
  if (f == nullptr) std::abort();
  if (!datos.empty() && std::fwrite(datos.data(), 1, datos.size(), f) != datos.size()) std::abort();
  std::fclose(f);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  static Archivos archivos;
  if (size < 2) return 0;
  const std::int64_t parar = bytes[0] << 8 | bytes[1];
  const std::string_view datos(reinterpret_cast<const char*>(bytes) + 2, size - 2);
  const std::size_t corte = datos.find('\0');
  Escribe(archivos.anterior, datos.substr(0, corte));
  Escribe(archivos.actual,
          corte == std::string_view::npos ? std::string_view() : datos.substr(corte + 1));

  std::int64_t cuentas[kSituaciones] = {0, 0, 0, 0};
  Vigia vigia;
  vigia.nParar = parar;
  TComparaArchivos comparador(vigia, [&](const TComparado& c) {
    ++cuentas[static_cast<int>(c.eSituacion)];
    // The later line is named exactly when the record is in the later file; the earlier line,
    // unless the record is new in it.
    if ((c.eSituacion == Situacion::kNoReenviado) != (c.nLineaActual == 0)) std::abort();
    if (c.eSituacion != Situacion::kNuevo && c.nLineaAnterior <= 0) std::abort();
  });
  vigia.cancelar = &comparador.Cancelar();
  comparador.Analizador().nBombeoMs = 0;  // a pump after every line
  comparador.dFechaProceso = DayNumber(2024, 6, 15);
  TDatosInforme datos_informe;
  const TFinCaso fin =
      InformeComparado(comparador, archivos.anterior, archivos.actual, datos_informe);
  if (fin.Rechazado()) return 0;

  const TResumenComparacion resumen = comparador.Comparacion().Resumen();
  std::int64_t filas[kSituaciones] = {0, 0, 0, 0};
  for (const TFilaComparacion& f : resumen.filas)
    for (int i = 0; i < kSituaciones; ++i) filas[i] += f.Cuenta(static_cast<Situacion>(i));
  for (int i = 0; i < kSituaciones; ++i) {
    const auto e = static_cast<Situacion>(i);
    if (resumen.Cuenta(e) != cuentas[i] || filas[i] != cuentas[i]) std::abort();
  }
  // Both files read whole: every earlier (record, code) pair was handed on once.
  const bool enteros = comparador.ResumenAnterior().eEstado == EstadoFinal::kTerminado &&
                       comparador.ResumenActual().eEstado == EstadoFinal::kTerminado;
  const std::int64_t antes = cuentas[static_cast<int>(Situacion::kCorregido)] +
                             cuentas[static_cast<int>(Situacion::kPersiste)] +
                             cuentas[static_cast<int>(Situacion::kNoReenviado)];
  if (enteros && antes != static_cast<std::int64_t>(comparador.Comparacion().RechazosAnteriores()))
    std::abort();
  const std::string html = InformeHtml(datos_informe);
  if (html.size() < 8 || html.compare(html.size() - 8, 8, "</html>\n") != 0) std::abort();
  return 0;
}
