// A report to hand on: one self-contained HTML page in Spanish (UTF-8) that says how a results
// file went, for a head of office who will print it or keep it as PDF.
//
// The page holds the file and its date, the counters of the analysis, the rejections by code with
// a bar chart drawn as inline SVG, the first rejections with their explanations and, when the file
// was compared with an earlier one, the comparison's four totals and its chart. It needs no other
// file and no script; a print stylesheet keeps rows whole, repeats table headers and starts each
// section on a page of its own, on A4 and Letter alike.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "analizador.h"
#include "compara.h"
#include "plataforma.h"

// The rejections the report lists with their explanations.
inline constexpr std::int64_t kRechazosInforme = 200;

struct TDatosInforme {
  // The file's name as it was given (UTF-8, any bytes; `kEntradaEstandar` for the standard
  // input): the page shows it through `NombreVisible`.
  std::string cArchivo;
  std::optional<plataforma::LocalTime> fechaArchivo;  // when it was last written
  plataforma::LocalTime fechaInforme{};               // when the report was made
  TResumen resumen;
  std::vector<TFilaCodigo> porCodigo;
  // The first rejection entries of the file, in file order (at most `kRechazosInforme` are shown).
  std::vector<std::shared_ptr<const TResultado>> rechazos;
  // The comparison with an earlier file, when there was one, and that file's name (UTF-8, as
  // `cArchivo`).
  std::optional<TResumenComparacion> comparacion;
  std::string cAnterior;
  TResumen anterior;  // how the earlier file's run ended, when compared
};

// How far a file of a comparison was read, when its run did not end whole (Windows-1252): "El
// archivo anterior no se pudo leer completo: se leyó hasta la línea 1,234 (5,000 de 9,864
// bytes)."; "" for a run read whole. `nArchivo`: 0 the earlier file, 1 the later.
std::string HastaDondeSeLeyo(int nArchivo, const TResumen& r);

// The report's data from a finished run over `cArchivo` (UTF-8, the name it opened) that kept its
// first `kRechazosInforme` entries of each class: its name and date (a run of the standard input
// is named `kEntradaEstandar`, with no date), its counters, its rejections by code and its first
// rejections. The comparison is the caller's to add.
TDatosInforme DatosDeCorrida(const TAnalizador& corrida, const std::string& cArchivo);

// The page (UTF-8).
std::string InformeHtml(const TDatosInforme& datos);

// A horizontal bar chart as inline SVG: one row per label, bars scaled to the largest value, the
// value at the end of each bar. Each value of a row is a bar of its own series (drawn in the
// series' class, `barra-0`, `barra-1`...), so that two series compare side by side. Labels are
// Windows-1252, the title UTF-8.
struct TBarra {
  std::string cEtiqueta;
  std::vector<std::int64_t> valores;
};
std::string GraficoBarras(const std::vector<TBarra>& barras, const std::string& cTitulo);
