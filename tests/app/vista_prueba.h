// A view that records what a run shows, for tests.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "analizador.h"
#include "archivo_temporal.h"

class VistaPrueba : public Vista {
 public:
  void Muestra(std::string_view c, std::string_view v) override { etiquetas[std::string(c)] = std::string(v); }
  void Medidor(std::int64_t v, std::int64_t m) override { valor = v, maximo = m; }
  void Informa(std::string_view m) override { mensajes.emplace_back(m); }
  void Agrega(const std::shared_ptr<const TResultado>& e) override { entradas.push_back(e); }
  void Bombea() override { ++bombeos; }
  void Final(std::string_view m, bool c) override {
    final = std::string(m);
    cancelado = c;
  }

  std::map<std::string, std::string> etiquetas;
  std::vector<std::string> mensajes;
  std::vector<std::shared_ptr<const TResultado>> entradas;
  std::int64_t valor = -1, maximo = -1;
  int bombeos = 0;
  std::string final;
  bool cancelado = false;
};

// A 700-character results line: record type, CURP, filler and the status area.
inline std::string Linea(std::string_view tipo, std::string_view estado, std::string_view curp = "ABCD800101HDFRRR09") {
  std::string line = std::string(tipo) + std::string(curp);
  line.resize(689, 'X');
  return line + std::string(estado);
}
