#include "criterio.h"

#include <algorithm>

#include "detalle.h"
#include "texto.h"
#include "vocabulario.h"

namespace {

// The base letter, in upper case, of each letter of the code page's upper half (0xC0..0xFF);
// '.' keeps the character (the signs × and ÷, thorn and sharp s).
constexpr std::string_view kBase =
    "AAAAAAACEEEEIIIIDNOOOOO.OUUUUY.."   // C0..DF
    "AAAAAAACEEEEIIIIDNOOOOO.OUUUUY.Y";  // E0..FF

char Pliega(char c) {
  const auto b = static_cast<unsigned char>(c);
  if (b >= 'a' && b <= 'z') return static_cast<char>(b - 'a' + 'A');
  if (b >= 0xC0) return kBase[b - 0xC0] == '.' ? c : kBase[b - 0xC0];
  switch (b) {
    case 0x8A:  // Š
    case 0x9A:  // š
      return 'S';
    case 0x8E:  // Ž
    case 0x9E:  // ž
      return 'Z';
    case 0x9F:  // Ÿ
      return 'Y';
    case 0x8C:  // Œ
    case 0x9C:  // œ
      return 'O';
    default:
      return c;
  }
}

// Whether `campo`, folded, holds `buscado` (already folded), without folding a copy of it.
bool Contiene(std::string_view campo, std::string_view buscado) {
  if (buscado.size() > campo.size()) return false;
  for (std::size_t i = 0; i + buscado.size() <= campo.size(); ++i) {
    std::size_t k = 0;
    while (k < buscado.size() && Pliega(campo[i + k]) == buscado[k]) ++k;
    if (k == buscado.size()) return true;
  }
  return false;
}

}  // namespace

std::string PliegaBusqueda(std::string_view cTexto) {
  std::string s(cTexto);
  for (char& c : s) c = Pliega(c);
  return s;
}

std::string_view ClaveDeClase(int nClase) {
  for (const NombreClase& c : kNombresClase)
    if (c.nClase == nClase) return c.cClave;
  return {};
}

std::string TextoBuscado(std::string_view cTexto) {
  const std::string buscado = PliegaBusqueda(cTexto);
  const auto inicio = buscado.find_first_not_of(' ');
  return inicio == std::string::npos
             ? std::string()
             : buscado.substr(inicio, buscado.find_last_not_of(' ') - inicio + 1);
}

bool TCriterio::Pasa(const TResultado& e, std::string_view cLinea) const {
  if (nClase != 0 && e.nClase != nClase) return false;
  if (!cTipo.empty() && e.cTipo != cTipo) return false;
  if (situacion &&
      (e.nClase != kClaseRechazo || !comparacion ||
       comparacion->SituacionActual(TClaveRegistro::DeLinea(cLinea), e.nCodigo) != *situacion))
    return false;
  if (!aCodigos.empty() &&
      (e.nClase != kClaseRechazo || std::none_of(aCodigos.begin(), aCodigos.end(), [&e](int n) {
         return e.nCodigo == n ||
                std::find(e.aCodigos.begin(), e.aCodigos.end(), n) != e.aCodigos.end();
       })))
    return false;
  if (cBusqueda.empty()) return true;
  // What the grid and the detail show: the CURP, the code as listed, the line number with or
  // without its separators, the title.
  if (Contiene(e.cCurp, cBusqueda) || Contiene(e.cTitulo, cBusqueda)) return true;
  // A slot that holds no code, as its cell reads.
  if (e.nCodigo < 0 && Contiene(TextoCodigo(e.nCodigo), cBusqueda)) return true;
  // Numbers are written out only for a text that could be part of one.
  if (cBusqueda.find_first_not_of("0123456789,") != std::string::npos) return false;
  if (e.aCodigos.size() > 1)  // a finding: every one of its codes, as the list shows them
    for (const int n : e.aCodigos)
      if (ZeroPadded(n, 3).find(cBusqueda) != std::string::npos) return true;
  return (e.nCodigo > 0 && ZeroPadded(e.nCodigo, 3).find(cBusqueda) != std::string::npos) ||
         std::to_string(e.nLinea).find(cBusqueda) != std::string::npos ||
         Agrupado(e.nLinea).find(cBusqueda) != std::string::npos;
}
