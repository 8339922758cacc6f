// JSON text for the entries of the batch command, written straight from Windows-1252 bytes.
//
// Entries are the bulk of the output and the only part written per line of the file, so they are
// formatted here in one pass instead of through a document object; the output is byte for byte
// what the JSON library writes for the same values (the tests hold it to that). An object is
// written through a plain pointer into room made beforehand for its longest possible text, and
// runs of bytes that need no escaping are copied whole.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <variant>

// Appends `texto` (Windows-1252) as a quoted JSON string in UTF-8.
void AnexaCadenaJson(std::string& out, std::string_view texto);

// Appends `"clave":` followed by the string or the number.
void AnexaCampoJson(std::string& out, std::string_view clave, std::string_view texto);
void AnexaCampoJson(std::string& out, std::string_view clave, std::int64_t numero);

// One member of an object: its key and its value, a number, a Windows-1252 text, null or an
// array of numbers.
struct CampoJson {
  std::string_view clave;
  std::variant<std::int64_t, std::string_view, std::nullptr_t, std::span<const int>> valor;
};

// The most bytes `EscribeObjetoJson` may write for `campos`.
std::size_t CotaObjetoJson(std::initializer_list<CampoJson> campos);
// Writes the object `{"clave":valor,...}`, members in the order given, at `out`, which has room
// for `CotaObjetoJson(campos)` bytes; returns the end of what it wrote.
char* EscribeObjetoJson(char* out, std::initializer_list<CampoJson> campos);
// The same object appended to `out`.
void AnexaObjetoJson(std::string& out, std::initializer_list<CampoJson> campos);
