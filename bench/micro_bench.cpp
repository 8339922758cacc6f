// Micro-benchmarks of the per-line path: the line reader and the classification.
#include <benchmark/benchmark.h>

#include <string>

#include "analizador.h"
#include "stream_base.h"

namespace {

// Pads type plus 18 fixed characters with zeros to column 689, so an 11-character `estado` ends
// the line at exactly 700 bytes, without a terminator.
std::string Linea(const char* tipo, const char* estado) {
  std::string line = std::string(tipo) + "GOMA800101HDFRRR09";
  line.resize(689, '0');
  return line + estado;
}

void LineReader(benchmark::State& state) {
  std::string data;
  for (int i = 0; i < 1000; ++i) data += Linea("03", "01000000000") + "\r\n";
  for (auto _ : state) {
    // A pass consumes the stream, so each iteration builds a new one, and that construction is
    // part of the measured time.
    TStreamBase s(data);
    // Well above the 700 bytes of a line, so cuts come from the CR LF, not from the length limit.
    s.nLineLength = 3000;
    std::int64_t n = 0;
    while (s.IsActive()) {
      s.Fill();
      if (s.IsLine()) n += static_cast<std::int64_t>(s.GetLine().size());
    }
    benchmark::DoNotOptimize(n);
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(data.size()));
}
BENCHMARK(LineReader);

class SinVista : public Vista {
 public:
  void Informa(std::string_view) override {}
  void Agrega(const std::shared_ptr<const TResultado>&) override {}
  void Final(const TProgreso&) override {}
};

void Classify(benchmark::State& state, const char* tipo, const char* estado) {
  SinVista vista;
  TAnalizador a(vista);
  a.nGuardaPorClase = 0;
  a.IniciaContadores();
  // Built before the timed loop, so only `Clasifica` is measured, on the same line each time.
  const std::string line = Linea(tipo, estado);
  for (auto _ : state) a.Clasifica(line);
}
BENCHMARK_CAPTURE(Classify, accepted, "03", "01000000000");
BENCHMARK_CAPTURE(Classify, employee_accepted, "02", "01000000000");
BENCHMARK_CAPTURE(Classify, rejected_two_codes, "02", "02012045000");

}  // namespace

BENCHMARK_MAIN();
