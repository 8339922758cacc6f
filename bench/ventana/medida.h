// What both window benchmarks measure alike, whichever toolkit they drive: the pumps of a run and
// the longest gap between two of them, the best of several runs of an action, and the report of
// the window's run against the batch command.
#pragma once

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "analizador.h"

namespace medida {

using Crono = std::chrono::steady_clock;

inline double Segundos(Crono::duration d) {
  return std::chrono::duration<double>(d).count();
}

// The pumps of the runs: how many, the longest gap between two, and every gap past 100 ms as
// "run.pump: time".
struct Bombeos {
  std::int64_t nBombeos = 0;
  Crono::duration hueco{};
  Crono::time_point ultimo{};
  std::vector<std::string> largos;
  int nCorrida = 0;
  std::int64_t nEnEsta = 0;

  // At each pump of a run.
  void Bombea() {
    const auto ahora = Crono::now();
    hueco = std::max(hueco, ahora - ultimo);
    if (ahora - ultimo > std::chrono::milliseconds(100))
      largos.push_back(std::to_string(nCorrida + 1) + "." + std::to_string(nEnEsta + 1) + ": " +
                       std::to_string(static_cast<int>(Segundos(ahora - ultimo) * 1000)) + " ms");
    ultimo = ahora;
    ++nBombeos;
    ++nEnEsta;
  }

  // The best time of `veces` runs of `accion`, each timed from its start; the first gap of each
  // runs from that start to its first pump.
  template <class Accion>
  double MejorDe(int veces, Accion&& accion) {
    double mejor = 0;
    for (nCorrida = 0; nCorrida < veces; ++nCorrida) {
      nEnEsta = 0;
      const auto inicio = Crono::now();
      ultimo = inicio;
      accion(nCorrida);
      const double tiempo = Segundos(Crono::now() - inicio);
      mejor = nCorrida == 0 ? tiempo : std::min(mejor, tiempo);
    }
    return mejor;
  }
};

// The batch command's best time of two (a negative one when it failed).
inline double MejorLote(double lote1, double lote2) {
  return lote1 < 0 ? lote2 : (lote2 < 0 ? lote1 : std::min(lote1, lote2));
}

// The report shared by both benchmarks: the file, its counters, the window's time against the
// batch command's, the pumps and the longest gap.
inline void Informa(const std::string& cArchivo, const TResumen& r, const std::string& cMensaje,
                    double tiempoVentana, double lote1, double lote2, const std::string& cCli,
                    const Bombeos& b) {
  const double lote = MejorLote(lote1, lote2);
  std::printf("archivo            %s\n", cArchivo.c_str());
  std::printf("bytes              %lld\n", static_cast<long long>(r.nBytesTotal));
  std::printf("lineas             %lld (rechazadas %lld, no validas %lld)\n",
              static_cast<long long>(r.nLineas), static_cast<long long>(r.nRechazadas),
              static_cast<long long>(r.nNoValidas));
  std::printf("mensaje final      %s\n", cMensaje.c_str());
  std::printf("ventana            %.3f s\n", tiempoVentana);
  if (lote < 0) {
    std::printf("analizador-cli     no se pudo ejecutar (%s)\n", cCli.c_str());
  } else {
    std::printf("analizador-cli     %.3f s  (%.3f y %.3f)\n", lote, lote1, lote2);
    std::printf("ventana / cli      %.3f\n", tiempoVentana / lote);
  }
  std::printf("bombeos            %lld\n", static_cast<long long>(b.nBombeos));
  std::printf("hueco mas largo    %.1f ms (entre dos bombeos, incluido uno de ellos)\n",
              Segundos(b.hueco) * 1000.0);
}

}  // namespace medida
