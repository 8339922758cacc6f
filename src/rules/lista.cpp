/*
 * Turns a rejection code into the field at fault, a title and an explanation, by finding the first
 * usable entry of a table. `Consulta` cuts v out of the line, builds the title and then calls the
 * entry's rule through its function pointer, with the parameters that the factories in lista.h
 * stored. The Explica functions serve lines already rejected, so several return a sentence even
 * when v looks correct; the Pieza functions judge a line beforehand and return "" when they find
 * nothing. In both, an empty text from a field check means it found no fault, and values are
 * converted to numbers or dates only after that.
 */
#include "lista.h"

// The quote starts where `cAntes` ends: "La colonia '" has 12 bytes, so a v of "CENTRO" gives {12,
// 6}. `out` is overwritten before v is read, so v must not be a view into `out`.
LugarCita TituloDe(const Titulo& titulo, std::string_view v, std::string& out) {
  out.assign(titulo.cAntes);
  if (titulo.lCita) out.append(v);
  out.append(titulo.cDespues);
  if (!titulo.lCita) return {};
  return {static_cast<int>(titulo.cAntes.size()), static_cast<int>(v.size())};
}

namespace {

// The title into `r.cTitulo`, over what it held, and where it quotes v.
void TituloDe(const Titulo& titulo, std::string_view v, Rechazo& r) {
  // A fixed title returns -1 and 0, which also wipes the quote position left by an entry of a list
  // consulted earlier.
  const LugarCita cita = TituloDe(titulo, v, r.cTitulo);
  r.nCitaDesde = cita.nDesde;
  r.nCitaLargo = cita.nLargo;
}

}  // namespace

bool Consulta(std::span<const Entrada> lista, Rechazo& r, EstadoRechazo& estado) {
  for (const Entrada& entrada : lista) {
    const Campo& campo = entrada.campo;
    if (!entrada.codigos.Tiene(r.nCodigo)) continue;
    // Skipping does not end the search: a later entry with the same code can still apply when the
    // validator's condition is not met.
    if (campo.condicion == SoloConValidador && !estado.lValidador) continue;
    // A width of 0 means the entry reads no field, so the start is cleared too and the rejection
    // points nowhere.
    r.nDesde = campo.nLargo > 0 ? entrada.nDesde : 0;
    r.nLargo = campo.nLargo;
    std::string_view v = SubText(r.cLinea, entrada.nDesde, campo.nLargo);
    if (campo.valor == Trimmed) v = TrimRight(v);
    // The title comes before the rule because a rule may replace the title or point `r` at another
    // field; in the reverse order its changes would be lost.
    TituloDe(campo.titulo, v, r);
    r.cExplicacion =
        campo.regla.explica ? campo.regla.explica(campo.regla, v, r, estado) : std::string();
    return true;
  }
  // `r` is untouched here, so what an earlier list wrote stands; when a later list does match, it
  // writes over it.
  return false;
}

std::string VerificaCurp(std::string_view cValor, std::string_view) {
  return ERRORCURP(cValor);
}

std::string ExplicaFrase(const Regla& regla, std::string_view, Rechazo&, EstadoRechazo&) {
  return std::string(regla.cFrase);
}

std::string ExplicaSujeto(const Regla& regla, std::string_view, Rechazo&, EstadoRechazo&) {
  std::string out;
  out.reserve(regla.cEtiqueta.size() + regla.cFrase.size());
  out.append(regla.cEtiqueta).append(regla.cFrase);
  // Only the letters a to z are raised; a label that starts with an accented letter stays as it
  // is.
  if (!out.empty() && out[0] >= 'a' && out[0] <= 'z')
    out[0] = static_cast<char>(out[0] - 'a' + 'A');
  return out;
}

std::string ExplicaEntre(const Regla& regla, std::string_view v, Rechazo&, EstadoRechazo&) {
  std::string out;
  out.reserve(regla.cFrase.size() + v.size() + regla.cOtraFrase.size());
  out.append(regla.cFrase).append(v).append(regla.cOtraFrase);
  return out;
}

std::string ExplicaVerifica(const Regla& regla, std::string_view v, Rechazo&, EstadoRechazo&) {
  return regla.verifica(v, regla.cEtiqueta);
}

std::string ExplicaCaracteres(const Regla& regla, std::string_view v, Rechazo&, EstadoRechazo&) {
  return ERRORCARACTER(v, regla.cEtiqueta, regla.cExtra);
}

std::string ExplicaCaracteresOpcional(const Regla& regla, std::string_view v, Rechazo& r,
                                      EstadoRechazo& estado) {
  if (IsBlank(v)) return {};
  return ExplicaCaracteres(regla, v, r, estado);
}

std::string ExplicaUnCaracter(const Regla& regla, std::string_view v, Rechazo&, EstadoRechazo&) {
  // A substring search, meant for a v of one character.
  if (OccursIn(v, regla.cExtra)) return {};
  return std::string(regla.cFrase);
}

std::string ExplicaRango(const Regla& regla, std::string_view v, Rechazo&, EstadoRechazo&) {
  std::string out = ERRORNUMERICO(v, regla.cEtiqueta);
  if (!out.empty()) return out;
  const double n = TextToNumber(v);
  // `nTambien` admits a single value outside the range: with 1 to 40 and 99, 41 gets the sentence
  // and 99 does not. Its default, `kNinguno`, is the lowest int, so it does not widen an ordinary
  // range.
  if ((n < regla.nMinimo || n > regla.nMaximo) && n != regla.nTambien) out = regla.cFrase;
  return out;
}

std::string ExplicaFechaHastaHoy(const Regla& regla, std::string_view v, Rechazo&,
                                 EstadoRechazo& estado) {
  std::string out = ERRORFECHA(v, regla.cEtiqueta);
  // A date equal to today is accepted; only a later one gets the sentence.
  if (out.empty() && DateFromDigits(v) > estado.dHoy) out = regla.cFrase;
  return out;
}

std::string ExplicaFraseAnexa(const Regla& regla, std::string_view v, Rechazo&, EstadoRechazo&) {
  std::string out = regla.verifica(v, regla.cEtiqueta);
  if (!IsBlank(out)) out.append("\r\n ");
  out.append(regla.cFrase);
  return out;
}

std::string ExplicaAnexaTexto(const Regla& regla, std::string_view v, Rechazo&, EstadoRechazo&) {
  return ANEXATEXTO(regla.verifica(v, regla.cEtiqueta), regla.cFrase);
}

std::string ExplicaSiNoFalla(const Regla& regla, std::string_view v, Rechazo&, EstadoRechazo&) {
  std::string out = regla.verifica(v, regla.cEtiqueta);
  if (out.empty()) out = regla.cFrase;
  return out;
}

std::string ExplicaCatalogo(const Regla& regla, std::string_view v, Rechazo&, EstadoRechazo&) {
  // Digits alone mean the form is right, so the refusal is put down to the catalogue.
  if (ESNUMERICO(v)) return std::string(regla.cFrase);
  if (regla.cOtraFrase.empty()) return ERRORNUMERICO(v, regla.cEtiqueta);
  return std::string(regla.cOtraFrase);
}

std::string ExplicaTelefono(const Regla& regla, std::string_view v, Rechazo&, EstadoRechazo&) {
  // v arrives without trailing blanks, so "  55" has its blanks on the left and gets the fill
  // sentence. In "12 34" the blank is inside, trimming does not remove it, and the non-digit
  // sentence follows.
  if (OccursIn(" ", v) && ESNUMERICO(TrimBoth(v))) return std::string(regla.cFrase);
  if (!ESNUMERICO(v)) return std::string(regla.cOtraFrase);
  return {};
}

std::string ExplicaCorreo(const Regla&, std::string_view v, Rechazo&, EstadoRechazo&) {
  std::string out;
  // The two tests are independent, so one address can collect both sentences. An empty v has no
  // "@" and gets the first.
  if (!OccursIn("@", v))
    out = ANEXATEXTO(
        std::move(out),
        "El correo electrónico no contiene un '@' para separar el usuario del dominio."_w);
  if (SameText(LeftText(v, 1), " "))
    out = ANEXATEXTO(std::move(out), "El correo electrónico contiene espacios a la izquierda."_w);
  return out;
}

std::string ExplicaSindicato(const Regla& regla, std::string_view v, Rechazo& r, EstadoRechazo&) {
  // Membership is tested first because it reverses what is expected: with "00" the union must be
  // blank, otherwise it must be one of the listed keys.
  if (SameText(SubText(r.cLinea, regla.nOtroDesde, regla.nOtroLargo), "00"))
    return std::string("El campo debe estar vacío si el trabajador no es sindicalizado."_w);
  std::string out;
  // The closing blank separates this sentence from the list of keys, which is appended whether or
  // not v is blank.
  if (IsBlank(v))
    out = "Se debe registrar el sindicato al que se encuentra adscrito el trabajador. ";
  out.append(
      "Los valores válidos son: 'S001' para BRELOTA, 'S002' para GANDURIS, 'S003' para LOPRINDA, y 'S004' para WERTAVO."_w);
  return out;
}

std::string ExplicaEntidad(const Regla&, std::string_view v, Rechazo&, EstadoRechazo&) {
  if (IsOneOf(v, {"AS", "BC", "BS", "CC", "CL", "CM", "CS", "CH", "DF", "DG", "GT",
                  "GR", "HG", "JC", "MC", "MN", "MS", "NT", "NL", "OC", "PL", "QT",
                  "QR", "SP", "SL", "SR", "TC", "TS", "TL", "VZ", "YN", "ZS", "NE"}))
    return {};
  return std::string(
      "La clave de la entidad federativa de su domicilio debe ser una del catálogo de RENAPO."_w);
}

std::string PiezaFechaHastaProceso(const Regla& regla, std::string_view v, std::string_view,
                                   Date dProceso, Senal&) {
  std::string out = ERRORFECHA(v, regla.cEtiqueta);
  // Returns either the fault ERRORFECHA found or, for a date up to and including the day of
  // processing, the empty text.
  if (!out.empty() || DateFromDigits(v) <= dProceso) return out;
  // The sentence ends with the day it compares with: "... se procesa (15/06/2024)."
  std::string_view frase = regla.cFrase;
  if (!frase.empty() && frase.back() == '.') frase.remove_suffix(1);
  out.assign(frase).append(" (").append(FechaLegible(dProceso)).append(").");
  return out;
}

std::string PiezaPaisVacio(const Regla& regla, std::string_view v, std::string_view, Date, Senal&) {
  if (!IsBlank(v)) return {};
  std::string out("El código de "_w);
  out.append(regla.cEtiqueta).append(" no puede estar vacío."_w);
  return out;
}

std::string PiezaNoNumerico(const Regla& regla, std::string_view v, std::string_view, Date,
                            Senal&) {
  // All digits gives no finding, because only the catalogue could tell whether the key exists.
  if (ESNUMERICO(v)) return {};
  if (!regla.cOtraFrase.empty()) return std::string(regla.cOtraFrase);
  return ERRORNUMERICO(v, regla.cEtiqueta);
}

std::string PiezaVerifica(const Regla& regla, std::string_view v, std::string_view, Date, Senal&) {
  return regla.verifica(v, regla.cEtiqueta);
}

std::string PiezaVerificaSiNoVacio(const Regla& regla, std::string_view v, std::string_view, Date,
                                   Senal&) {
  if (IsBlank(v)) return {};
  return regla.verifica(v, regla.cEtiqueta);
}

std::string PiezaSindicatoFaltante(const Regla& regla, std::string_view v, std::string_view cLinea,
                                   Date, Senal&) {
  // Covers only the missing union. A union given while membership is "00" yields nothing here,
  // although `ExplicaSindicato` has a sentence for it.
  if (SameText(SubText(cLinea, regla.nOtroDesde, regla.nOtroLargo), "00") || !IsBlank(v)) return {};
  return "Se debe registrar el sindicato al que se encuentra adscrito el trabajador.";
}
