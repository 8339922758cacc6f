// The results page: the filter `Mostrar` chooses which class of entries the grid `Resultados`
// lists, one row per entry, and `Comentario` shows the full text of the selected one.
//
// `aPantalla` holds the entries listed; row n of the grid shows element n. The grid never holds
// more than 1500 rows, so the window needs no more than the first 1500 entries of each class to
// list, rebuild and describe everything it can ever show.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "analizador.h"
#include "ventana.h"

class TListaResultados {
 public:
  static constexpr int kFilasMaximas = 1500;

  using Entradas = std::vector<std::shared_ptr<const TResultado>>;

  // `aTodos`: the run's stored entries, in order of creation.
  TListaResultados(TVentana& ventana, const Entradas& aTodos)
      : ventana_(ventana), aTodos_(aTodos) {}

  Entradas aPantalla;

  // The display side of storing an entry: listed when it passes the filter and the grid has room;
  // the selection follows the newest row while the last row is the selected one.
  void Ofrece(const std::shared_ptr<const TResultado>& entrada);
  // The change action of `Mostrar`: lists again the stored entries that pass the filter.
  void AjustaResultados();
  // Appends the entry's row to the grid.
  void AgregaLineaResultado(const TResultado& entrada);
  // The change action of the grid: the text of the entry of row n, or nothing.
  void MuestraAyuda(int n);
  // Writes the detail text that the follow rule left owed (see `Ofrece`).
  void MuestraPendiente();

 private:
  void Sigue();
  // The grid and the filter, found once: the run offers every entry it creates.
  TControl& Rejilla();
  int Filtro();

  TVentana& ventana_;
  const Entradas& aTodos_;
  std::optional<TControl> rejilla_;
  std::optional<TControl> mostrar_;
  // While the run offers entries, the selection may follow a new row after every line; laying out
  // its detail text each time would cost more than the analysis itself. The text is written once
  // before the window next handles its messages, so the user always sees the selected entry's.
  bool lDiferir_ = false;
  int nPendiente_ = -1;
};
