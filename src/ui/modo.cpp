/*
 * Holds the two fixed sets of counters, words and export rows that the window switches between.
 * Each object is built on the first call and lasts as long as the program, so a page may keep its
 * address and compare addresses to see whether the mode changed.
 */
#include "modo.h"

const TModo& TModo::Analisis() {
  static const TModo modo{
      .lRevision = false,
      .contadores = {Contador::kValidas, Contador::kRechazadas, Contador::kNoAnalizadas,
                     Contador::kNoValidas, Contador::kLineas, Contador::kEmpleados},
      .cOpcionRechazos = "Rechazados",
      .cEntradas = "rechazos",
      .cResultados = "los resultados",
      .cDetenido = "Análisis detenido",
      .filas = FilasCsv::kResultados,
      .cExportadas = "entradas",
      .cSinComparacion = nullptr,
      .cSinInforme = nullptr,
  };
  return modo;
}

const TModo& TModo::Revision() {
  static const TModo modo{
      .lRevision = true,
      .contadores = {Contador::kSinHallazgos, Contador::kConHallazgos, Contador::kHallazgos,
                     Contador::kReconocidas, Contador::kLineas, Contador::kEmpleados},
      .cOpcionRechazos = "Hallazgos",
      .cEntradas = "hallazgos",
      .cResultados = "los hallazgos",
      .cDetenido = "Revisión detenida",
      .filas = FilasCsv::kHallazgos,
      .cExportadas = "hallazgos",
      .cSinComparacion =
          "La comparación es entre archivos de resultados: analice el archivo con Analizar y "
          "compárelo después.",
      .cSinInforme =
          "El informe es de un archivo de resultados: analícelo con Analizar y guarde "
          "después su informe.",
  };
  return modo;
}
