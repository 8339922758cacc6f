// The results page: the filter `Mostrar` chooses which class of entries the grid `Resultados`
// lists, one row per entry, and `Comentario` shows the full text of the selected one. A search
// box narrows the list to the entries whose CURP, code, line number or title holds what is typed,
// and the summary page can narrow it to one code of one record type.
//
// `aPantalla` holds the entries listed; row n of the grid shows element n. The grid never holds
// more than 1500 rows, so the window needs no more than the first 1500 entries of each class to
// list, rebuild and describe everything it can ever show; the list only ever shows entries the
// window keeps, so a rebuild never loses a row. When a class holds more entries than that, the
// notice `Aviso` says so and how to get them all.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "analizador.h"
#include "ventana.h"

class TListaResultados {
 public:
  static constexpr int kFilasMaximas = 1500;

  using Entradas = std::vector<std::shared_ptr<const TResultado>>;

  // `aTodos`: the run's stored entries, in order of creation; `resumen`: the run's counters.
  TListaResultados(TVentana& ventana, const Entradas& aTodos, const TResumen& resumen)
      : ventana_(ventana), aTodos_(aTodos), resumen_(resumen) {}

  Entradas aPantalla;

  // The display side of storing an entry: listed when the window keeps it, it passes the filter
  // and the grid has room; the selection follows the newest row while the last row is selected.
  void Ofrece(const std::shared_ptr<const TResultado>& entrada);
  // The change action of `Mostrar`: lists again the stored entries that pass the filter.
  void AjustaResultados();
  // Appends the entry's row to the grid.
  void AgregaLineaResultado(const TResultado& entrada);
  // The change action of the grid: the detail text of the entry of row n and its line under a
  // ruler, the field its code points at selected; or nothing.
  void MuestraAyuda(int n);
  // Writes the detail text that the follow rule left owed (see `Ofrece`).
  void MuestraPendiente();

  // The search text (UTF-8); "" lists everything the filter passes. Rebuilds the list.
  void Busca(const std::string& cTexto);
  // Narrows the list to one record type and code (from the summary page); `Quita...` undoes it.
  void FiltraCodigo(const std::string& cTipo, int nCodigo);
  void QuitaFiltroCodigo();
  // The notice under the list: the rows capped, or the code the list is narrowed to.
  void ActualizaAviso();

  // The rows as tab-separated text, one line each, every column: the selected rows, or all.
  std::string TextoFilas(bool lTodas);

 private:
  void Sigue();
  bool Pasa(const TResultado& entrada);
  // The grid and the filter, found once: the run offers every entry it creates.
  TControl& Rejilla();
  int Filtro();

  TVentana& ventana_;
  const Entradas& aTodos_;
  const TResumen& resumen_;
  std::optional<TControl> rejilla_;
  std::optional<TControl> mostrar_;
  std::string cBusqueda_;  // folded Windows-1252, "" for none
  struct FiltroCodigo {
    std::string cTipo;
    int nCodigo;
  };
  std::optional<FiltroCodigo> codigo_;
  // While the run offers entries, the selection may follow a new row after every line; laying out
  // its detail text each time would cost more than the analysis itself. The text is written once
  // before the window next handles its messages, so the user always sees the selected entry's.
  bool lDiferir_ = false;
  int nPendiente_ = -1;
};

// The ruler over an entry's line: a character per position, the position's number ending at every
// tenth ("........10........20"), a "+" at the fifth ones.
std::string ReglaDePosiciones(std::size_t nLargo);
// A line of the file as UTF-8 for the box that shows it: one character per byte, as Windows-1252
// reads it; control characters (a tab, a NUL) as "·" so that every position keeps its place.
std::string LineaVisible(std::string_view cLinea);

// Windows-1252 text folded for searching: letters in upper case, without accents ("Núñez" and
// "NUNEZ" fold alike).
std::string PliegaBusqueda(std::string_view cTexto);
