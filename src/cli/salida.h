// What the batch command writes: every result entry as it is created, then the run's summary
// (a readable report or JSON Lines), or the entries alone as CSV.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "analizador.h"

class Salida : public Vista {
 public:
  enum class Formato { kTexto, kJson, kCsv };
  Salida(std::FILE* destino, Formato formato) : destino_(destino), formato_(formato) {}

  void Informa(std::string_view cMensaje) override;
  void Abierto() override;
  void Agrega(const std::shared_ptr<const TResultado>& entrada) override;
  void Final(const TProgreso&) override {}

  // The counters and the rejections by code. CSV has no place for them: its information
  // messages and a cancellation go to standard error instead.
  void Resumen(const TResumen& resumen, const std::vector<TFilaCodigo>& porCodigo);
  // Writes what is buffered; false when the output could not be written.
  bool Cierra();

  const std::vector<std::string>& Avisos() const { return avisos_; }

 private:
  void Escribe(std::string_view texto);

  std::FILE* destino_;
  Formato formato_;
  std::string buffer_;
  std::vector<std::string> avisos_;  // UTF-8
  bool error_ = false;
};
