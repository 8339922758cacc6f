// Results lines for the code list tests, and the cases they run.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "cp1252.h"
#include "explica.h"

namespace prueba {

// A text written at a 1-based position of a line, given in UTF-8.
struct Pon {
  int desde;
  std::string texto;
};

// A 700-byte line of blanks with the record type at 1-2 and the fields written over it.
inline std::string Linea(std::string_view tipo, const std::vector<Pon>& campos) {
  std::string linea(700, ' ');
  linea.replace(0, tipo.size(), tipo);
  for (const Pon& p : campos) {
    const std::string bytes = cp1252::FromUtf8(p.texto);
    linea.replace(static_cast<std::size_t>(p.desde - 1), bytes.size(), bytes);
  }
  linea.resize(700);
  return linea;
}

// One code on one line, and the title and explanation it must give (UTF-8, "\r\n" between lines).
struct Caso {
  const char* nombre;
  int codigo;
  std::vector<Pon> campos;
  std::string titulo;
  std::string explicacion;
};

// The day the cases take as the day of processing.
inline constexpr std::string_view kHoy = "20240615";

inline EstadoRechazo Estado() {
  EstadoRechazo estado;
  estado.dHoy = DateFromDigits(kHoy);
  return estado;
}

// Runs every case on a line of record type `tipo`.
inline void Comprueba(std::string_view tipo, std::initializer_list<Caso> casos) {
  for (const Caso& c : casos) {
    EstadoRechazo estado = Estado();
    const std::string linea = Linea(tipo, c.campos);
    const Rechazo r = ExplicaRechazo(c.codigo, linea, estado);
    EXPECT_EQ(cp1252::ToUtf8(r.cTitulo), c.titulo) << tipo << " " << c.codigo << ": " << c.nombre;
    EXPECT_EQ(cp1252::ToUtf8(r.cExplicacion), c.explicacion)
        << tipo << " " << c.codigo << ": " << c.nombre;
  }
}

}  // namespace prueba
