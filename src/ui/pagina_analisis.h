// The "Análisis" page: the file and the member being read, the counters of the run (an analysis's
// classes of lines or a check's findings, as its mode says), the start, elapsed and remaining
// times, the estimated end, the meter and the bytes read of the total. The run hands its state
// over at every pump; the page writes only the labels whose text changed.
#pragma once

#include <cstdint>
#include <string>

#include "analizador.h"
#include "modo.h"
#include "ventana.h"

class TPaginaAnalisis {
 public:
  explicit TPaginaAnalisis(TVentana& ventana) : ventana_(ventana) {}

  // Lays the page out from the widths its texts take in the window's font, so that every caption
  // and every value, up to the largest 64-bit count, shows whole.
  void Define(Contenedor pagina);
  // How much lower than its layout the page can get before its last line is cut.
  int AltoQueCede() const { return nCede_; }

  // The run's state. A run that could not read everything keeps the total it was reading
  // towards: what it read beyond a damaged member's stated size is not the file's size.
  void Muestra(const TProgreso& progreso);
  // The file and member lines: shortened in the middle to fit their labels (which a resize
  // changes), whole in their tooltips.
  void MuestraArchivo();

  // The last state shown, and whether any run has shown one yet.
  const TProgreso& Ultimo() const { return ultimo_; }

 private:
  // The counters' captions of a run's mode.
  void MuestraModo(const TModo& modo);

  TVentana& ventana_;
  TControl medidor_;
  int nCede_ = 0;
  const TModo* modo_ = &TModo::Analisis();
  TProgreso ultimo_;
  bool lMostrado_ = false;           // "Archivo:" until a run shows its file
  std::int64_t nTotalLectura_ = 0;   // the byte total the run read towards
  std::string aArchivoMostrado_[2];  // what the file and member lines were laid out for
};
