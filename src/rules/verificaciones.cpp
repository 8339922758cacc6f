#include "verificaciones.h"

#include "cp1252.h"
#include "texto.h"

namespace {

constexpr std::string_view kDigitos = "01234567890";

// Every character of `cTexto` is a digit, or (`lLetras`) an upper-case letter or one of
// `cExtra`. The sets are ranges of ASCII, tested as such: the check before sending runs these on
// every field of every line.
bool TodosEn(std::string_view cTexto, bool lLetras, std::string_view cExtra = {},
             bool lDigitos = false) {
  for (const char c : cTexto) {
    const bool letra = c >= 'A' && c <= 'Z';
    const bool digito = c >= '0' && c <= '9';
    const bool ok = lLetras ? letra || (lDigitos && digito) : digito;
    if (!ok && cExtra.find(c) == std::string_view::npos) return false;
  }
  return true;
}

// The label with its first character in upper case, followed by `cResto`.
std::string Etiqueta(std::string_view cEtiqueta, std::string_view cResto) {
  std::string out = UpperAscii(LeftText(cEtiqueta, 1));
  out.reserve(cEtiqueta.size() + cResto.size());
  out.append(SubText(cEtiqueta, 2)).append(cResto);
  return out;
}

// Whether `cValor` passes every test of ERRORCARACTER, in one pass: it starts with no blank (so
// it is not blank and has no blanks on the left), and holds allowed characters alone, never two
// spaces together. Nearly every text field of a file passes, and the check before sending runs it
// on each of them.
bool CaracteresSanos(std::string_view cValor, std::string_view cExtra) {
  if (cValor.empty() || IsBlankByte(static_cast<unsigned char>(cValor[0]))) return false;
  char anterior = '\0';
  for (const char c : cValor) {
    const bool ok = (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                    cExtra.find(c) != std::string_view::npos;
    if (!ok || (c == ' ' && anterior == ' ')) return false;
    anterior = c;
  }
  return true;
}

}  // namespace

std::string ANEXATEXTO(std::string cTexto, std::string_view cPieza) {
  if (IsBlank(cTexto)) return std::string(cPieza);
  cTexto.append("\r\n").append(cPieza);
  return cTexto;
}

bool ESNUMERICO(std::string_view cTexto) {
  return TodosEn(cTexto, false);
}

bool ESCARACTER(std::string_view cTexto, std::string_view cExtra) {
  return TodosEn(cTexto, true, cExtra);
}

std::string ERRORNUMERICO(std::string_view cValor, std::string_view cEtiqueta) {
  if (!cValor.empty() && ESNUMERICO(cValor)) return {};  // the usual value: digits alone
  if (IsBlank(cValor)) return Etiqueta(cEtiqueta, " no puede estar vacío."_w);
  if (OccursIn(" ", cValor) && ESNUMERICO(TrimBoth(cValor)))
    return Etiqueta(cEtiqueta, " debe rellenarse de ceros a la izquierda."_w);
  if (!ESNUMERICO(cValor)) return Etiqueta(cEtiqueta, " contiene caracteres que no son números."_w);
  return {};
}

namespace {

constexpr std::string_view kFormatoFecha = " Debe especificar una fecha en formato AAAAMMDD.";

// FechaNoValida(cFecha) at the end of `out`.
void AnexaFechaNoValida(std::string& out, std::string_view cFecha) {
  out.append("El día '"_w).append(SubText(cFecha, 7, 2));
  out.append("' del mes '").append(SubText(cFecha, 5, 2));
  out.append("' del año '"_w).append(SubText(cFecha, 1, 4));
  out.append("' no es una fecha válida."_w);
}

}  // namespace

std::string FechaNoValida(std::string_view cFecha) {
  std::string out;
  out.reserve(64);
  AnexaFechaNoValida(out, cFecha);
  return out;
}

std::string ERRORFECHA(std::string_view cValor, std::string_view cEtiqueta) {
  std::string out;
  if (IsBlank(cValor)) {
    out.append("No se especificó "_w).append(cEtiqueta).append(".");
  } else if (!ESNUMERICO(cValor)) {
    out = Etiqueta(cEtiqueta, " contiene caracteres que no son números."_w);
  } else if (DateFromDigits(cValor) == kEmptyDate || SubText(cValor, 1, 4) == "0000") {
    // A date of the year 0 is no date either (`YearOf` gives 0 for it and for the empty date).
    // Both sentences in one allocation: in a file of blank dates this is the commonest text.
    out.reserve(128);
    AnexaFechaNoValida(out, cValor);
    out.append(kFormatoFecha);
  }
  return out;
}

std::string ERRORCARACTER(std::string_view cValor, std::string_view cEtiqueta,
                          std::string_view cExtra) {
  if (CaracteresSanos(cValor, cExtra)) return {};
  // Letters, digits and the characters of `cExtra` are allowed.
  if (IsBlank(cValor)) return Etiqueta(cEtiqueta, " no puede estar vacío."_w);
  if (OccursIn(".", cValor) && !OccursIn(".", cExtra))
    return Etiqueta(cEtiqueta, " no puede contener puntos.");
  if (!TodosEn(TrimLeft(cValor), true, cExtra, true))
    return Etiqueta(cEtiqueta, " contiene caracteres no válidos."_w);
  if (SameText(LeftText(cValor, 1), " "))
    return Etiqueta(cEtiqueta, " contiene espacios a la izquierda.");
  if (OccursIn("  ", cValor)) return Etiqueta(cEtiqueta, " contiene dos espacios juntos.");
  return {};
}

namespace {

// The tests of ERRORCURP on a CURP of 18 characters, without building anything: nearly every CURP
// of a file passes them, and the check before sending runs them twice per employee line.
bool CurpSana(std::string_view c) {
  if (c.size() != 18) return false;
  auto mayuscula = [](char x) {
    return x >= 'a' && x <= 'z' ? static_cast<char>(x - 'a' + 'A') : x;
  };
  auto letra = [&](char x) { return mayuscula(x) >= 'A' && mayuscula(x) <= 'Z'; };
  auto digito = [](char x) { return x >= '0' && x <= '9'; };
  for (std::size_t i = 0; i < 18; ++i) {
    const char x = c[i];
    const bool ok = i < 4 || (i >= 11 && i < 16) ? letra(x)
                    : i < 10                     ? digito(x)
                    : i == 10                    ? mayuscula(x) == 'H' || mayuscula(x) == 'M'
                    : i == 16                    ? letra(x) || digito(x)
                                                 : digito(x);
    if (!ok) return false;
  }
  return true;
}

}  // namespace

std::string ERRORCURP(std::string_view cCurp) {
  if (CurpSana(cCurp)) return {};
  const std::string curp = PadRight(UpperAscii(cCurp), 18);
  const std::string_view c = curp;
  std::string out;
  if (!ESCARACTER(SubText(c, 1, 4)))
    out = ANEXATEXTO(std::move(out), "Las posiciones 1 a 4 del CURP deben ser letras.");
  if (!ESNUMERICO(SubText(c, 5, 6)))
    out = ANEXATEXTO(std::move(out), "Las posiciones 5 a 10 del CURP deben ser números."_w);
  if (!OccursIn(CharAt(c, 11), "HM"))
    out = ANEXATEXTO(std::move(out),
                     "La posición 11 del CURP debe ser 'H' para hombre o 'M' para mujer."_w);
  if (!ESCARACTER(SubText(c, 12, 5)))
    out = ANEXATEXTO(std::move(out), "Las posiciones 12 a 16 del CURP deben ser letras.");
  if (!ESCARACTER(CharAt(c, 17), kDigitos))
    out = ANEXATEXTO(std::move(out), "La posición 17 del CURP deben ser un número o una letra."_w);
  if (!ESNUMERICO(CharAt(c, 18)))
    out = ANEXATEXTO(std::move(out), "La posición 18 del CURP deben ser un número."_w);
  return out;
}

std::string ERRORPAIS(std::string_view cValor, std::string_view cEtiqueta) {
  std::string out;
  if (IsBlank(cValor))
    out.append("El código de "_w).append(cEtiqueta).append(" no puede estar vacío."_w);
  out.append("El código de "_w).append(cEtiqueta);
  out.append(
      " debe ser un país de los establecidos en la norma ISO 3166 alpha-3. 'MEX' para México."_w);
  return out;
}
