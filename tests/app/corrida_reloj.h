// A run over a clock the tests move by hand: its view moves the clock on as the run judges lines
// and pumps, and keeps every progress record handed over.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "analizador.h"
#include "linea_resultados.h"
#include "reloj_falso.h"

// `n` accepted lines, 702 bytes each with their end.
inline std::string Lineas(int n) {
  std::string texto;
  for (int i = 0; i < n; ++i) texto += Linea("02", "01000000000") + "\r\n";
  return texto;
}

// A view that moves the clock one second on at every line the run judges (and `nMsPorBombeo` at
// every pump), keeps every progress record the run hands over, and sets `detener` once line
// `nDetieneEn` is judged.
class VistaReloj : public Vista {
 public:
  explicit VistaReloj(RelojFalso& reloj) : reloj_(reloj) {}
  void Progreso(const TProgreso& p) override { registros.push_back(p); }
  void Informa(std::string_view) override {}
  void Agrega(const std::shared_ptr<const TResultado>&) override {}
  void Registro(std::int64_t nLinea, std::string_view, bool) override {
    reloj_.Avanza(1'000);
    if (nLinea == nDetieneEn && detener != nullptr) *detener = true;
  }
  void Bombea() override { reloj_.Avanza(nMsPorBombeo); }
  void Final(const TProgreso&) override {}

  std::vector<TProgreso> registros;
  std::int64_t nMsPorBombeo = 0;
  std::int64_t nDetieneEn = 0;
  std::atomic<bool>* detener = nullptr;

 private:
  RelojFalso& reloj_;
};

// A run with the clock `reloj`, pumping after every line, that its view can stop.
struct Corrida {
  explicit Corrida(RelojFalso& reloj) : vista(reloj) {
    corrida.oReloj = &reloj;
    corrida.nBombeoMs = 0;
    vista.detener = &corrida.lCancelar;
  }
  VistaReloj vista;
  TAnalizador corrida{vista};
};

// The record the run handed over once `leidos` bytes were read, while it read.
inline const TProgreso* Leyendo(const std::vector<TProgreso>& registros, std::int64_t leidos) {
  for (const TProgreso& p : registros)
    if (p.fase == TProgreso::Fase::kLeyendo && p.resumen.nBytesLeidos == leidos) return &p;
  return nullptr;
}
