#include "json_linea.h"

#include "cp1252.h"

void AnexaCadenaJson(std::string& out, std::string_view texto) {
  static constexpr char kHex[] = "0123456789abcdef";
  out += '"';
  for (const char c : texto) {
    const auto b = static_cast<unsigned char>(c);
    switch (b) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\b': out += "\\b"; break;
      case '\f': out += "\\f"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default:
        if (b < 0x20) {
          out += "\\u00";
          out += kHex[b >> 4];
          out += kHex[b & 0xF];
        } else if (b < 0x80) {
          out += c;
        } else {
          const char32_t u = cp1252::ToUnicode(b);
          if (u < 0x800) {
            out += static_cast<char>(0xC0 | (u >> 6));
          } else {
            out += static_cast<char>(0xE0 | (u >> 12));
            out += static_cast<char>(0x80 | ((u >> 6) & 0x3F));
          }
          out += static_cast<char>(0x80 | (u & 0x3F));
        }
    }
  }
  out += '"';
}

void AnexaCampoJson(std::string& out, std::string_view clave, std::string_view texto) {
  out += '"';
  out += clave;
  out += "\":";
  AnexaCadenaJson(out, texto);
}

void AnexaCampoJson(std::string& out, std::string_view clave, std::int64_t numero) {
  out += '"';
  out += clave;
  out += "\":";
  out += std::to_string(numero);
}
