// The "Resumen" page: the rejections counted by record type and code over the whole file, most
// common first, each with its share and the title that names its fault, closed by a total row;
// a double click lists a row's entries on the results page. Or, once the user compared the file
// with an earlier one, that comparison: the earlier file, the four totals and a row per record
// type and code. Below: a notice, the meter of a task that reads the file again, "Comparar con un
// análisis anterior…" and "Guardar informe…".
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "compara.h"
#include "modo.h"
#include "por_codigo.h"
#include "ventana.h"

// A comparison shown: what was compared, its counts, and the earlier file's name (UTF-8).
struct TComparacionMostrada {
  std::shared_ptr<const TComparacion> comparacion;
  TResumenComparacion resumen;
  std::string cAnterior;
};

class TPaginaResumen {
 public:
  struct Acciones {
    std::function<void(TControl origen)> comparar;
    std::function<void(TControl origen)> informe;
    // The entries of one code of one record type (every rejection for none) on the results page.
    std::function<void(const std::string* cTipo, int nCodigo)> listarCodigo;
    // The comparison was taken away.
    std::function<void()> alQuitar;
  };

  TPaginaResumen(TVentana& ventana, Acciones acciones)
      : ventana_(ventana), acciones_(std::move(acciones)) {}

  void Define(Contenedor pagina);
  TControl Rejilla() const { return porCodigo_; }

  // The rows of a finished run; `nTotal` the entries the shares are taken of.
  void Llena(std::vector<TFilaCodigo> filas, std::int64_t nTotal);
  void Vacia();
  void FijaAviso(const std::string& cAviso);
  // The last run's mode: "Comparar…" and "Guardar informe…" are off where it does not offer them,
  // each with a tooltip that says why, as soon as no run is in progress (`Ofrece`).
  void FijaModo(const TModo& modo);
  void Ofrece();

  // The comparison shown in place of the count by code, or (`Quita`) the count again.
  void MuestraComparacion(TComparacionMostrada comparacion);
  void QuitaComparacion();
  const TComparacionMostrada* Comparacion() const {
    return comparacion_.comparacion ? &comparacion_ : nullptr;
  }
  // The earlier file's name, shortened in the middle to the label's width, which a resize changes.
  void NombraAnterior();

  void MuestraTarea(const TProgreso* progreso);

 private:
  void Muestra();
  void Ordena(int nColumna);
  void ActivaFila(int n);
  void ActivaFilaComparada(int n);

  TVentana& ventana_;
  Acciones acciones_;
  TControl porCodigo_, aviso_, tarea_, comparar_, informe_;
  TControl etiquetaComparacion_, totales_, quitar_, rejillaComparacion_;
  std::vector<TFilaCodigo> aFilas_;      // in the order of the count
  std::vector<TFilaCodigo> aMostradas_;  // in the order shown
  std::int64_t nTotal_ = 0;
  int nOrden_ = 0;  // the sort column, 0 for the count's order
  bool lAscendente_ = true;
  TComparacionMostrada comparacion_;
  const TModo* modo_ = nullptr;  // none before the first run
};
