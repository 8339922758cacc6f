// What the tests of the window's logic share: results lines and files made on the fly, and the
// window "Main" built over the toolkit in memory, ready to be driven.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "ventana_falsa.h"
#include "ventana_main.h"

// A 700-character results line: record type, CURP, filler and the status area.
inline std::string Linea(const std::string& tipo, const std::string& estado,
                         const std::string& curp = "ABCD800101HDFRRR09") {
  std::string linea = tipo + curp;
  linea.resize(689, 'X');
  return linea + estado;
}

// The text of a results file: every line ended with CR LF.
inline std::string Contenido(const std::vector<std::string>& lineas) {
  std::string texto;
  for (const std::string& l : lineas) texto += l + "\r\n";
  return texto;
}

// `n` lines rejected with code 7: 702 bytes each with the line end.
inline std::vector<std::string> Rechazadas(int n) {
  return std::vector<std::string>(static_cast<std::size_t>(n), Linea("02", "02007000000"));
}

// The window built and ready to be driven.
struct Ventana {
  Ventana() { main.Construye(); }
  TVentanaFalsa t;
  TVentanaMain main{t};

  std::string Texto(std::string_view nombre) const { return t.De(nombre).texto; }
  // Types the path into the file box and presses Enter: the run happens inside the key press.
  void Analiza(const std::string& ruta) {
    t.Escribe("Archivo", ruta);
    t.Intro("Archivo");
  }
  // The cells of one column (1-based) of the results list, from the first row to the last.
  std::vector<std::string> Columna(int columna) const {
    std::vector<std::string> celdas;
    for (const auto& fila : t.De("Resultados").filas)
      celdas.push_back(fila.at(static_cast<std::size_t>(columna - 1)));
    return celdas;
  }
  // Runs `accion(n)` at every pump point of a run. A run pumps once before its first line (n = 0),
  // then after every line n (as well as at its end), so that a test can act between lines.
  void AlBombear(std::function<void(int)> accion) {
    main.Analizador().nBombeoMs = 0;
    t.ObservaMensajes([this, accion = std::move(accion)] { accion(t.nCiclos - 1); });
  }
};
