// Field checks: the small tests and explanation builders the code lists run on a field's value.
//
// The builders take the value as the line holds it (some lists remove its trailing blanks first)
// and a Spanish label that names the field with its article ("la clave de nivel"); they return
// the explanation of the first fault they find, or the empty text when they find none.
// `ERRORCURP` reports every fault of a CURP, one per line, and `ERRORPAIS` always states the rule.
#pragma once

#include <string>
#include <string_view>

// `cTexto` and `cPieza` on separate lines (CR LF); a blank `cTexto` is dropped.
std::string ANEXATEXTO(std::string cTexto, std::string_view cPieza);

// Every character is an ASCII digit (true for the empty text).
bool ESNUMERICO(std::string_view cTexto);

// Every character is an upper-case ASCII letter or one of `cExtra` (true for the empty text).
bool ESCARACTER(std::string_view cTexto, std::string_view cExtra = {});

// For fields of digits filled with zeros on the left.
std::string ERRORNUMERICO(std::string_view cValor, std::string_view cEtiqueta);

// For dates written AAAAMMDD. A valid date is not compared with the day of processing here.
std::string ERRORFECHA(std::string_view cValor, std::string_view cEtiqueta);

// For text fields: upper-case letters, digits and the characters of `cExtra`.
std::string ERRORCARACTER(std::string_view cValor, std::string_view cEtiqueta,
                          std::string_view cExtra = {});

// Every format fault of an 18-character CURP, one per line.
std::string ERRORCURP(std::string_view cCurp);

// For three-letter country codes; `cEtiqueta` carries no article ("nacionalidad").
std::string ERRORPAIS(std::string_view cValor, std::string_view cEtiqueta);

// "El día 'DD' del mes 'MM' del año 'AAAA' no es una fecha válida." for a date written AAAAMMDD,
// quoting its characters as they stand.
std::string FechaNoValida(std::string_view cFecha);
