// What the batch command writes for a comparison of two results files: one line per (record,
// code) and its situation as it is found, then the four counts and the table by code, as JSON
// Lines, CSV or a readable report (UTF-8).
//
// It is the view of both runs: it keeps their information messages (each named by its file), and
// writes through `Salida`'s blocks, so that a failed write stops the runs as it stops an analysis.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "compara.h"
#include "salida.h"

class SalidaComparacion : public Vista {
 public:
  SalidaComparacion(Salida& salida, Salida::Formato formato);

  // Only the rows of these situations are written; none for all. The summary says how many of
  // all.
  std::vector<Situacion> aSituaciones;

  void Informa(std::string_view cMensaje) override;
  void Agrega(const std::shared_ptr<const TResultado>&) override {}
  void Final(const TProgreso&) override {}

  void Comparado(const TComparado& c);
  // The counts and the table by code, with how each run ended.
  void Resumen(const TResumenComparacion& r, const TResumen& anterior, const TResumen& actual);

 private:
  // The CSV's header row, before the first row or the end: a comparison refused before either
  // writes nothing.
  void Encabezado();
  std::string TextoListado() const;

  Salida& salida_;
  Salida::Formato formato_;
  std::vector<std::string> avisos_;  // UTF-8
  std::string fila_;                 // a line, built before it goes into the block
  bool lEncabezado_ = false;
  std::int64_t nFilas_ = 0;     // handed on by the comparison
  std::int64_t nListadas_ = 0;  // of those, written
};
