// The widest text each label of the "Análisis" page can ever hold: its caption, any 64-bit count,
// three-digit hours, the longest byte lines (the first on two lines). Shared by the tests of the
// window's logic and of each toolkit, which measure them in their own fonts.
#pragma once

#include <functional>
#include <string>
#include <vector>

struct TextoMasAncho {
  std::string nombre;  // the label
  std::string texto;   // UTF-8
  int lineas;          // the lines it may take
};

// `titulo(nombre)`: the caption the window gave label `nombre` ("L_Validas").
inline std::vector<TextoMasAncho> TextosMasAnchos(
    const std::function<std::string(const std::string&)>& titulo) {
  const std::string numero = "9,223,372,036,854,775,807";
  std::vector<TextoMasAncho> casos = {
      {"Bytes_Actual", "Análisis cancelado con " + numero + " bytes leídos", 2},
      {"Bytes_Total", "Total de bytes: " + numero, 1},
  };
  for (const char* n : {"Validas", "Rechazadas", "NoAnalizadas", "Erroneas", "Total", "Empleados"})
    casos.push_back({n, numero, 1});
  for (const char* n : {"Inicio", "Tiempo", "Faltante", "Final"})
    casos.push_back({n, "999:59:59", 1});
  for (const char* n : {"Validas", "Rechazadas", "NoAnalizadas", "Erroneas", "Total", "Empleados",
                        "Inicio", "Tiempo", "Faltante", "Final"}) {
    const std::string caption = std::string("L_") + n;
    casos.push_back({caption, titulo(caption), 1});
  }
  return casos;
}
