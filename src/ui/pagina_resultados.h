// The "Resultados" page: the filter by class, the situation against an earlier file (while the
// summary compares with one), the search box, the list of entries (`TListaResultados`), the
// notice of what it covers, the meter of a task that reads the file again, "Exportar…", and the
// selected entry's text and line.
//
// The page starts what it cannot do alone through its owner: an export, and a search or a
// narrowing met over the whole file read again.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "analizador.h"
#include "compara.h"
#include "modo.h"
#include "resultados.h"
#include "ventana.h"

class TPaginaResultados {
 public:
  struct Acciones {
    std::function<void(TControl origen)> exportar;
    // The list's criterion met over the whole file, started from `origen`.
    std::function<void(TControl origen)> buscarEnArchivo;
  };

  TPaginaResultados(TVentana& ventana, const TListaResultados::Entradas& aTodos,
                    const TResumen& resumen, Acciones acciones);

  void Define(Contenedor pagina);
  // The height the window gains beyond its defined size goes partly to the detail, so that a
  // tall window shows more of an entry's explanation and not only more rows; the height it loses
  // on a small screen comes from the list's rows, then from the detail's lines.
  void Reparte();
  // How much lower than its layout the page can get: the list down to one row, the detail to two
  // lines.
  int AltoQueCede() const { return nCedeLista_ + nCedeComentario_; }

  TListaResultados& Lista() { return lista_; }
  TControl Rejilla() const { return resultados_; }

  // The filter's options with their counts over the whole file, as the run has counted them so
  // far; the first option named by the run's mode. Written only when a caption changes.
  void MuestraConteos(const TModo& modo);
  // A new file: "Rechazados", no search, no code, no order, nothing partial, no situation.
  void Reinicia();
  // The display emptied for a new run.
  void Vacia();
  // The run ended: the rows in the order chosen, the first one selected; on a file that is not a
  // results file, its not-valid lines.
  void AlTerminar(bool lAjeno);

  // The rejections with one code of one record type (every rejection for none), from the summary.
  void ListaCodigo(const std::string* cTipo, int nCodigo);
  // The comparison the situation filter narrows by, or none: the filter shows only with one.
  void FijaComparacion(std::shared_ptr<const TComparacion> comparacion);

  // A task's meter and notice under the list (`cTarea` "" hides them).
  void MuestraTarea(const std::string& cTarea, const TProgreso* progreso);

 private:
  void FiltraSituacion();

  TVentana& ventana_;
  TListaResultados lista_;
  Acciones acciones_;
  TControl mostrar_, situacion_, etiquetaSituacion_, buscar_, resultados_, tarea_, exportar_;
  TControl comentario_, linea_;
  std::shared_ptr<const TComparacion> comparacion_;
  const TModo* modo_ = &TModo::Analisis();
  std::string aOpcionesMostradas_[3];  // the filter's captions as last written
  // The places as defined, and the height the detail took of a taller window.
  bool lSitios_ = false;
  Rect aSitios_[4];
  Rect sitioLista_;
  Rect sitioDetalle_;
  int nDetalleExtra_ = 0;
  int nCedeLista_ = 0, nCedeComentario_ = 0;  // what the list and the detail can give up
  int nFaltaComentario_ = 0;                  // what the detail lacks for the longest explanation
};
