// What the window shows of its last run: the results of an analysis, or the findings of a check
// before sending. One object for each says what differs on every page (the counters' captions,
// the filter's first option, the words of the notices and messages, the rows an export writes,
// and what the summary page cannot offer), so that no page keeps a flag of its own.
#pragma once

#include <array>

#include "exporta.h"
#include "vocabulario.h"

struct TModo {
  bool lRevision;
  // "Análisis": the counter of each row of labels, from the first to the sixth.
  std::array<Contador, 6> contadores;
  // "Resultados": the filter's first option; the entries as the notices name them ("rechazos");
  // what a partial run's notice calls them ("resultados") and how it says it stopped.
  const char* cOpcionRechazos;
  const char* cEntradas;
  const char* cResultados;
  const char* cDetenido;
  // "Exportar…": the rows it writes and what its message calls them.
  FilasCsv filas;
  const char* cExportadas;
  // "Resumen": why the comparison and the report are not offered, or nullptr when they are.
  const char* cSinComparacion;
  const char* cSinInforme;

  static const TModo& Analisis();
  static const TModo& Revision();
  static const TModo& De(bool lRevision) { return lRevision ? Revision() : Analisis(); }
};
