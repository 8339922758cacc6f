// The results page: the filter `Mostrar` chooses which class of entries the grid `Resultados`
// lists, one row per entry, and `Comentario` shows the full text of the selected one. A search
// box narrows the list to the entries whose CURP, code, line number or title holds what is typed,
// and the summary page can narrow it to one code of one record type.
//
// `aPantalla` holds the entries listed; row n of the grid shows element n. The grid never holds
// more than 1500 rows, and the window keeps the first 1500 entries of each class. A search or a
// code that narrows a class with more entries than that is met over the whole file by reading it
// again (`NecesitaArchivo`, `FijaCoincidencias`), so the list never pretends that what the window
// keeps is all there is. The notice `Aviso` says what the list covers.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "compara.h"
#include "criterio.h"
#include "modo.h"
#include "progreso.h"
#include "resultado.h"
#include "ventana.h"

class TListaResultados {
 public:
  static constexpr int kFilasMaximas = 1500;

  using Entradas = std::vector<std::shared_ptr<const TResultado>>;

  // The entries of a whole file that meet a criterion: the first `kFilasMaximas` of each class, in
  // order of creation, and how many of each class there are.
  struct Coincidencias {
    TCriterio criterio;
    Entradas aEntradas;
    std::int64_t nPorClase[3] = {0, 0, 0};  // by class (1 and 2)
  };

  // `aTodos`: the run's stored entries, in order of creation; `resumen`: the run's counters.
  TListaResultados(TVentana& ventana, const Entradas& aTodos, const TResumen& resumen)
      : ventana_(ventana), aTodos_(aTodos), resumen_(resumen) {}

  Entradas aPantalla;

  // The display side of storing an entry: listed when the window keeps it, it passes the filter
  // and the grid has room; the selection follows the newest row while the last row is selected.
  void Ofrece(const std::shared_ptr<const TResultado>& entrada);
  // The change action of `Mostrar`: lists again the entries that pass the filter, in the order
  // chosen, with the first row selected.
  void AjustaResultados();
  // Appends the entry's row to the grid.
  void AgregaLineaResultado(const TResultado& entrada);
  // The change action of the grid: the detail text of the entry of row n and its line under a
  // ruler, the field its code points at selected; or nothing.
  void MuestraAyuda(int n);
  // Writes the detail text that the follow rule left owed (see `Ofrece`).
  void MuestraPendiente();

  // A new run: no search, no code, no order, nothing partial.
  void Reinicia();
  // The run has ended: the rows in the order chosen, the first one selected and in view.
  void AlTerminar();
  // What the list does not cover of the file, when the run stopped before its end; "" for nothing.
  void FijaParcial(const std::string& cParcial);

  // The search text (UTF-8); "" lists everything the filter passes. Rebuilds the list.
  void Busca(const std::string& cTexto);
  // Narrows the list to one record type and code (from the summary page); `Quita...` undoes it.
  void FiltraCodigo(const std::string& cTipo, int nCodigo);
  void QuitaFiltroCodigo();
  // Narrows the list to the rejections in one situation against an earlier file, or (no situation)
  // undoes it. Rebuilds the list when that changes what it lists.
  void FiltraSituacion(std::optional<Situacion> situacion,
                       std::shared_ptr<const TComparacion> comparacion);
  const TCriterio& Criterio() const { return criterio_; }
  // Whether the criterion can be met only by reading the whole file again: the window keeps the
  // first entries of each class, and the filter passes a class with more than those.
  bool NecesitaArchivo() const;
  // The matches of a pass over the whole file; used while the criterion stays the same.
  void FijaCoincidencias(Coincidencias coincidencias);

  // How many entries option `nFiltro` of the filter lists over the whole file: every rejection code
  // of a rejected line (every finding, after a check), every not-valid line, or both.
  std::int64_t TotalDeFiltro(int nFiltro) const;

  // Sorts the rows listed by column n (1-based); the same column again reverses the order.
  void Ordena(int nColumna);

  // The notice under the list: what the list covers, truly; or, while a task reads the file again,
  // what it is doing (`cTarea`, "" when none).
  void ActualizaAviso();
  // What the entries are (an analysis's rejections, a check's findings): the notices name them so.
  void FijaModo(const TModo& modo);
  void FijaTarea(const std::string& cTarea);

  // The rows for a spreadsheet, tab-separated, one line each after a header row: the selected
  // rows, or all that are listed.
  std::string TextoFilas(bool lTodas);

 private:
  void Sigue();
  bool Pasa(const TResultado& entrada);
  bool PasaClase(const TResultado& entrada);
  // Where the rows come from: the matches of a whole-file pass for this criterion, or the entries
  // the window keeps.
  bool DeArchivo() const;
  const Entradas& Fuente() const { return DeArchivo() ? coincidencias_->aEntradas : aTodos_; }
  // Whether the window keeps every entry of the classes the filter passes.
  bool Completa() const;
  std::int64_t TotalFiltro() const;
  void OrdenaPantalla();
  void LlenaRejilla();
  void SeleccionaPrimera();
  // The grid and the filter, found once: the run offers every entry it creates.
  TControl& Rejilla();
  int Filtro() const;

  TVentana& ventana_;
  const Entradas& aTodos_;
  const TResumen& resumen_;
  std::optional<TControl> rejilla_;
  mutable std::optional<TControl> mostrar_;
  TCriterio criterio_;
  std::optional<Coincidencias> coincidencias_;
  std::int64_t nCoinciden_ = 0;  // matches among the entries the rows came from
  std::string cParcial_;
  std::string cTarea_;
  const TModo* modo_ = &TModo::Analisis();
  int nOrden_ = 0;  // the column sorted by, 0 for the order of the file
  bool lAscendente_ = true;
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
