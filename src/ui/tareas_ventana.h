// The window's tasks over the analysed file, each a `TTarea` that the runner (tareas.h) takes
// through its steps: "Exportar…" (its entries, or a check's findings, as CSV), "Guardar
// informe…" (the HTML report, opened in the browser), a search or a narrowing of the results list
// met over the whole file, and "Comparar con un análisis anterior…".
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "compara.h"
#include "exporta.h"
#include "informe.h"
#include "modo.h"
#include "pagina_resumen.h"
#include "resultados.h"
#include "tareas.h"

// A task that writes a file from the analysed file read again by a run of its own, as the
// analysis last read it: where the file goes, and what a stopped one says (nothing was saved).
class TGuardado : public TTarea {
 public:
  const TDestino* Destino() const override { return &destino_; }
  TAnalizador& Corrida() override { return corrida_; }
  void Cancelada() override;

 protected:
  TGuardado(TTareas& tareas, const TAnalizador& analizado, TDestino destino, std::string cNombre);

  TTareas& tareas_;
  TDestino destino_;
  VistaTarea vista_;
  TAnalizador corrida_;
};

// Every entry of the analysed file (or every finding of a check), written as CSV to a file the
// user names.
class TExportacion : public TGuardado {
 public:
  TExportacion(TTareas& tareas, const TAnalizador& analizado);
  TFinCaso Lee(ArchivoDeSalida* salida) override;
  void Termina(ArchivoDeSalida* salida, const TProgreso& fin) override;

 private:
  const TModo& modo_;
  std::optional<TExportaCsv> csv_;
};

// The HTML report of the analysed file, as the batch command writes it: the file read again by a
// run that keeps what the report lists, so the report never depends on what the list happens to
// hold; with the comparison the summary shows, if any. The browser then shows it.
class TInformeVentana : public TGuardado {
 public:
  TInformeVentana(TTareas& tareas, const TAnalizador& analizado,
                  const TComparacionMostrada* comparacion);
  TFinCaso Lee(ArchivoDeSalida* salida) override;
  void Termina(ArchivoDeSalida* salida, const TProgreso& fin) override;

 private:
  const TComparacionMostrada* comparacion_;
  TDatosInforme datos_;
};

// The results list's criterion (a search, a code, a situation) met over the whole file: the first
// matches of each class and how many there are. A stopped search, or one whose criterion changed
// meanwhile, leaves the list as it was.
class TBusquedaEnArchivo : public TTarea {
 public:
  TBusquedaEnArchivo(TTareas& tareas, const TAnalizador& analizado, TListaResultados& lista);
  TAnalizador& Corrida() override { return corrida_; }
  TFinCaso Lee(ArchivoDeSalida* salida) override;
  std::string SinAbrir(const TFinCaso& fin) const override;
  void Cancelada() override { lista_.ActualizaAviso(); }
  void Termina(ArchivoDeSalida* salida, const TProgreso& fin) override;

 private:
  TTareas& tareas_;
  TListaResultados& lista_;
  VistaTarea vista_;
  TAnalizador corrida_;
  TListaResultados::Coincidencias coincidencias_;
};

// The earlier results file the user picks and the analysed file, both read again as the batch
// command compares them (the window keeps only the first entries of each class). What it finds
// goes to `alComparar`; one that could not be made leaves the page as it was.
class TComparacionVentana : public TTarea {
 public:
  TComparacionVentana(
      TTareas& tareas, const TAnalizador& analizado, std::string cAnterior,
      std::function<void(TComparacionMostrada, const std::string& cParcial)> alComparar);
  TAnalizador& Corrida() override { return comparador_.Analizador(); }
  TFinCaso Lee(ArchivoDeSalida* salida) override;
  void Cancelada() override;
  void Termina(ArchivoDeSalida* salida, const TProgreso& fin) override;

 private:
  TTareas& tareas_;
  const TAnalizador& analizado_;
  std::string cAnterior_;
  std::function<void(TComparacionMostrada, const std::string&)> alComparar_;
  VistaTarea vista_;
  TComparaArchivos comparador_;
};
