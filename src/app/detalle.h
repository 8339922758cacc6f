// Texts that show one result entry: the grid's cells and the full detail text.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "resultado.h"

// A counter, line number or byte count whole, with every thousands separator: "2,070,874,700".
// The picture holds any 64-bit value, so no number is ever cut or starred.
std::string Agrupado(std::int64_t n);

// The entry's code as a person reads it (`TextoCodigo`), or every code of a finding
// ("013, 231, 235").
std::string CodigosDe(const TResultado& e);

// "Línea 1,234     Tipo: 02     CURP: ...\r\nCódigo 007: title\r\n\r\nexplanation"
std::string TextoDetalle(const TResultado& e);

// The title as it names the fault on any line: a value it quotes from the line shows as "…"
// ("El R.F.C. '…' no es válido."); a title that quotes none is the title.
std::string TituloDeCodigo(const TResultado& e);
// The same from a title and where it quotes the value (`TResultado::nCitaDesde`, `nCitaLargo`).
std::string TituloDeCodigo(std::string_view cTitulo, int nCitaDesde, int nCitaLargo);

// The five cells of a grid row: line, type, CURP, code, title.
std::array<std::string, 5> CeldasResultado(const TResultado& e);
