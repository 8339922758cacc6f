// JSON text for the entries of the batch command, written straight from Windows-1252 bytes.
//
// Entries are the bulk of the output and the only part written per line of the file, so they are
// formatted here in one pass instead of through a document object; the output is byte for byte
// what the JSON library writes for the same values (the tests hold it to that).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Appends `texto` (Windows-1252) as a quoted JSON string in UTF-8.
void AnexaCadenaJson(std::string& out, std::string_view texto);

// Appends `"clave":` followed by the string or the number.
void AnexaCampoJson(std::string& out, std::string_view clave, std::string_view texto);
void AnexaCampoJson(std::string& out, std::string_view clave, std::int64_t numero);
