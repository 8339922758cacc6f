// A view that records what a run shows, for tests.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "analizador.h"
#include "archivo_temporal.h"
#include "linea_resultados.h"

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
