// A view that records what a run shows, for tests.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "analizador.h"
#include "archivo_temporal.h"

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

// A 700-character results line: record type, CURP, filler and the status area.
inline std::string Linea(std::string_view tipo, std::string_view estado,
                         std::string_view curp = "ABCD800101HDFRRR09") {
  std::string line = std::string(tipo) + std::string(curp);
  line.resize(689, 'X');
  return line + std::string(estado);
}
