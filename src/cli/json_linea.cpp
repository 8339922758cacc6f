#include "json_linea.h"

#include <array>
#include <charconv>

#include "cp1252.h"

namespace {

// For every byte, what a JSON string in UTF-8 holds in its place: nothing for a byte copied as it
// is, otherwise its escape or its UTF-8 sequence (at most six bytes).
struct Reemplazo {
  char bytes[7] = {};
  unsigned char largo = 0;
};

constexpr std::array<Reemplazo, 256> TablaReemplazos() {
  constexpr char kHex[] = "0123456789abcdef";
  std::array<Reemplazo, 256> tabla{};
  for (int b = 0; b < 256; ++b) {
    Reemplazo& r = tabla[static_cast<std::size_t>(b)];
    const auto pon = [&r](std::string_view s) {
      for (const char c : s) r.bytes[r.largo++] = c;
    };
    switch (b) {
      case '"': pon("\\\""); break;
      case '\\': pon("\\\\"); break;
      case '\b': pon("\\b"); break;
      case '\f': pon("\\f"); break;
      case '\n': pon("\\n"); break;
      case '\r': pon("\\r"); break;
      case '\t': pon("\\t"); break;
      default:
        if (b < 0x20) {
          const char escape[] = {'\\', 'u', '0', '0', kHex[b >> 4], kHex[b & 0xF], '\0'};
          pon(escape);
        } else if (b >= 0x80) {
          const char32_t u = cp1252::ToUnicode(static_cast<unsigned char>(b));
          if (u < 0x800) {
            r.bytes[r.largo++] = static_cast<char>(0xC0 | (u >> 6));
          } else {
            r.bytes[r.largo++] = static_cast<char>(0xE0 | (u >> 12));
            r.bytes[r.largo++] = static_cast<char>(0x80 | ((u >> 6) & 0x3F));
          }
          r.bytes[r.largo++] = static_cast<char>(0x80 | (u & 0x3F));
        }
    }
  }
  return tabla;
}

constexpr std::array<Reemplazo, 256> kReemplazos = TablaReemplazos();

void AnexaNumero(std::string& out, std::int64_t numero) {
  char digitos[24];
  const auto fin = std::to_chars(digitos, digitos + sizeof digitos, numero).ptr;
  out.append(digitos, static_cast<std::size_t>(fin - digitos));
}

void AnexaClave(std::string& out, std::string_view clave) {
  out += '"';
  out += clave;
  out += "\":";
}

}  // namespace

void AnexaCadenaJson(std::string& out, std::string_view texto) {
  out += '"';
  const char* p = texto.data();
  const char* const fin = p + texto.size();
  while (p < fin) {
    const char* tramo = p;
    while (p < fin && kReemplazos[static_cast<unsigned char>(*p)].largo == 0) ++p;
    out.append(tramo, static_cast<std::size_t>(p - tramo));
    if (p == fin) break;
    const Reemplazo& r = kReemplazos[static_cast<unsigned char>(*p++)];
    out.append(r.bytes, r.largo);
  }
  out += '"';
}

void AnexaCampoJson(std::string& out, std::string_view clave, std::string_view texto) {
  AnexaClave(out, clave);
  AnexaCadenaJson(out, texto);
}

void AnexaCampoJson(std::string& out, std::string_view clave, std::int64_t numero) {
  AnexaClave(out, clave);
  AnexaNumero(out, numero);
}

void AnexaObjetoJson(std::string& out, std::initializer_list<CampoJson> campos) {
  char separador = '{';
  for (const CampoJson& campo : campos) {
    out += separador;
    separador = ',';
    if (const auto* numero = std::get_if<std::int64_t>(&campo.valor)) {
      AnexaCampoJson(out, campo.clave, *numero);
    } else {
      AnexaCampoJson(out, campo.clave, std::get<std::string_view>(campo.valor));
    }
  }
  out += separador == '{' ? "{}" : "}";
}
