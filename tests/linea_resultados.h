// A 700-character results line for tests of every subsystem: record type, CURP, filler and the
// status area.
#pragma once

#include <string>
#include <string_view>

inline std::string Linea(std::string_view tipo, std::string_view estado, std::string_view curp = "ABCD800101HDFRRR09") {
  std::string linea = std::string(tipo) + std::string(curp);
  linea.resize(689, 'X');
  return linea + std::string(estado);
}
