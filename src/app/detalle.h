// Texts that show one result entry: the grid's cells and the full detail text.
#pragma once

#include <array>
#include <string>

#include "analizador.h"

// "Línea 1,234     Tipo: 02     CURP: ...\r\nCódigo 007: title\r\n\r\nexplanation"
std::string TextoDetalle(const TResultado& e);

// The five cells of a grid row: line, type, CURP, code, title.
std::array<std::string, 5> CeldasResultado(const TResultado& e);
