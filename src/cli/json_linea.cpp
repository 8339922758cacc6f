#include "json_linea.h"

#include <array>
#include <bit>
#include <charconv>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "cp1252.h"

namespace {

// For every byte, what a JSON string in UTF-8 holds in its place: nothing for a byte copied as it
// is, otherwise its escape or its UTF-8 sequence (at most six bytes, in a slot of eight).
struct Reemplazo {
  char bytes[8] = {};
  unsigned char largo = 0;
};

constexpr std::size_t kLargoMaximo = 6;  // "\u00XX"
constexpr std::size_t kHolgura = 8;      // a replacement is copied as its whole slot

constexpr std::array<Reemplazo, 256> TablaReemplazos() {
  constexpr char kHex[] = "0123456789abcdef";
  std::array<Reemplazo, 256> tabla{};
  for (int b = 0; b < 256; ++b) {
    Reemplazo& r = tabla[static_cast<std::size_t>(b)];
    const auto pon = [&r](std::string_view s) {
      for (const char c : s) r.bytes[r.largo++] = c;
    };
    switch (b) {
      case '"':
        pon("\\\"");
        break;
      case '\\':
        pon("\\\\");
        break;
      case '\b':
        pon("\\b");
        break;
      case '\f':
        pon("\\f");
        break;
      case '\n':
        pon("\\n");
        break;
      case '\r':
        pon("\\r");
        break;
      case '\t':
        pon("\\t");
        break;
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

// The bytes copied as they are, for the scan.
constexpr std::array<bool, 256> TablaCopia() {
  std::array<bool, 256> tabla{};
  for (std::size_t b = 0; b < 256; ++b) tabla[b] = kReemplazos[b].largo == 0;
  return tabla;
}

constexpr std::array<bool, 256> kCopia = TablaCopia();

std::size_t CotaCadena(std::string_view texto) {
  return 2 + kLargoMaximo * texto.size() + kHolgura;
}
constexpr std::size_t kCotaNumero = 20;

// The bytes of `x` that are replaced (a control character, a quote, a backslash, a byte of 128 or
// more), each marked by its high bit: the tests of a byte below a value, or equal to one, on a
// whole word. A byte that matches may mark the bytes above it as well, never those below: the
// lowest mark is the first byte replaced.
constexpr std::uint64_t Reemplazados(std::uint64_t x) {
  constexpr std::uint64_t kUnos = 0x0101010101010101u;
  constexpr std::uint64_t kAltos = 0x8080808080808080u;
  const auto menorQue = [](std::uint64_t w, std::uint64_t n) { return (w - kUnos * n) & ~w; };
  const std::uint64_t comilla = x ^ (kUnos * '"');
  const std::uint64_t barra = x ^ (kUnos * '\\');
  return (x | menorQue(x, 0x20) | menorQue(comilla, 1) | menorQue(barra, 1)) & kAltos;
}

// Copies the byte at `p` or writes its replacement; `out` has room for a whole replacement slot.
char* EscribeByte(char* out, unsigned char b) {
  if (kCopia[b]) {
    *out++ = static_cast<char>(b);
    return out;
  }
  const Reemplazo& r = kReemplazos[b];
  std::memcpy(out, r.bytes, sizeof r.bytes);
  return out + r.largo;
}

// The texts are mostly plain ASCII: sixteen bytes (with SSE2) or eight are read at a time, and
// copied whole up to the first one to replace (a word's first byte in memory is its lowest on a
// little-endian machine; elsewhere the word goes on one byte at a time). `out` has room for the
// bytes read wherever that many remain to be read.
char* EscribeCadena(char* out, std::string_view texto) {
  *out++ = '"';
  const auto* p = reinterpret_cast<const unsigned char*>(texto.data());
  const auto* const fin = p + texto.size();
#if defined(__SSE2__)
  // A byte below 0x20 or of 128 or more is below 0x20 as a signed byte.
  const __m128i kMenor = _mm_set1_epi8(0x20);
  const __m128i kComilla = _mm_set1_epi8('"');
  const __m128i kBarra = _mm_set1_epi8('\\');
  while (fin - p >= 16) {
    const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out), x);
    const __m128i m =
        _mm_or_si128(_mm_cmplt_epi8(x, kMenor),
                     _mm_or_si128(_mm_cmpeq_epi8(x, kComilla), _mm_cmpeq_epi8(x, kBarra)));
    const auto marcas = static_cast<unsigned>(_mm_movemask_epi8(m));
    if (marcas == 0) {
      out += 16;
      p += 16;
      continue;
    }
    const int llanos = std::countr_zero(marcas);
    out = EscribeByte(out + llanos, p[llanos]);
    p += llanos + 1;
  }
#endif
  for (std::uint64_t palabra = 0; fin - p >= 8;) {
    std::memcpy(&palabra, p, 8);
    std::memcpy(out, p, 8);
    const std::uint64_t marcas = Reemplazados(palabra);
    if (marcas == 0) {
      out += 8;
      p += 8;
      continue;
    }
    if constexpr (std::endian::native == std::endian::little) {
      const int llanos = std::countr_zero(marcas) / 8;
      out += llanos;
      p += llanos;
    }
    out = EscribeByte(out, *p++);
  }
  for (; p < fin; ++p) out = EscribeByte(out, *p);
  *out++ = '"';
  return out;
}

char* EscribeClave(char* out, std::string_view clave) {
  *out++ = '"';
  std::memcpy(out, clave.data(), clave.size());
  out += clave.size();
  *out++ = '"';
  *out++ = ':';
  return out;
}

char* EscribeNumero(char* out, std::int64_t numero) {
  return std::to_chars(out, out + kCotaNumero, numero).ptr;
}

// Appends through the writer `escribe`, given room for `cota` bytes.
template <typename Escritor>
void Anexa(std::string& out, std::size_t cota, Escritor escribe) {
  const std::size_t antes = out.size();
  out.resize(antes + cota);
  out.resize(static_cast<std::size_t>(escribe(out.data() + antes) - out.data()));
}

}  // namespace

void AnexaCadenaJson(std::string& out, std::string_view texto) {
  Anexa(out, CotaCadena(texto), [texto](char* p) { return EscribeCadena(p, texto); });
}

void AnexaCampoJson(std::string& out, std::string_view clave, std::string_view texto) {
  Anexa(out, clave.size() + 3 + CotaCadena(texto),
        [clave, texto](char* p) { return EscribeCadena(EscribeClave(p, clave), texto); });
}

void AnexaCampoJson(std::string& out, std::string_view clave, std::int64_t numero) {
  Anexa(out, clave.size() + 3 + kCotaNumero,
        [clave, numero](char* p) { return EscribeNumero(EscribeClave(p, clave), numero); });
}

std::size_t CotaObjetoJson(std::initializer_list<CampoJson> campos) {
  std::size_t cota = 2;
  for (const CampoJson& campo : campos) {
    const auto* texto = std::get_if<std::string_view>(&campo.valor);
    const auto* numeros = std::get_if<std::span<const int>>(&campo.valor);
    cota += 1 + campo.clave.size() + 3 +
            (texto != nullptr     ? CotaCadena(*texto)
             : numeros != nullptr ? 2 + numeros->size() * (kCotaNumero + 1)
                                  : kCotaNumero);  // null: 4
  }
  return cota;
}

char* EscribeObjetoJson(char* out, std::initializer_list<CampoJson> campos) {
  char separador = '{';
  for (const CampoJson& campo : campos) {
    *out++ = separador;
    separador = ',';
    out = EscribeClave(out, campo.clave);
    if (const auto* numero = std::get_if<std::int64_t>(&campo.valor)) {
      out = EscribeNumero(out, *numero);
    } else if (const auto* texto = std::get_if<std::string_view>(&campo.valor)) {
      out = EscribeCadena(out, *texto);
    } else if (const auto* numeros = std::get_if<std::span<const int>>(&campo.valor)) {
      *out++ = '[';
      for (std::size_t k = 0; k < numeros->size(); ++k) {
        if (k > 0) *out++ = ',';
        out = EscribeNumero(out, (*numeros)[k]);
      }
      *out++ = ']';
    } else {
      for (const char c : std::string_view("null")) *out++ = c;
    }
  }
  if (separador == '{') *out++ = '{';
  *out++ = '}';
  return out;
}

void AnexaObjetoJson(std::string& out, std::initializer_list<CampoJson> campos) {
  Anexa(out, CotaObjetoJson(campos), [campos](char* p) { return EscribeObjetoJson(p, campos); });
}
