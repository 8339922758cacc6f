// A view that records what a run shows, for tests.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "analizador.h"
#include "archivo_temporal.h"
#include "linea_resultados.h"

class VistaPrueba : public Vista {
 public:
  void Progreso(const TProgreso& p) override {
    progreso = p;
    ++progresos;
  }
  void Informa(std::string_view m) override { mensajes.emplace_back(m); }
  void Agrega(const std::shared_ptr<const TResultado>& e) override { entradas.push_back(e); }
  void Bombea() override { ++bombeos; }
  void Final(const TProgreso& p) override {
    final = p;
    ++finales;
  }

  TProgreso progreso;  // the last state handed over
  int progresos = 0;
  std::vector<std::string> mensajes;
  std::vector<std::shared_ptr<const TResultado>> entradas;
  int bombeos = 0;
  TProgreso final;
  int finales = 0;
};
