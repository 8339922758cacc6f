// Code lists as data.
//
// A code list is a table of entries, one per rejection code (or a pair of codes that mean the
// same fault). An entry names where its value v starts in the line and the field it reads there:
// how many characters, whether their trailing blanks are removed, the title pieces around v and
// the rule that builds the explanation. The first entry whose code matches applies; it replaces
// the title and the explanation.
//
//   // code, from, {width, trimmed?, title, explanation rule}
//   {4, 34, {8, Raw, Cita("La clave de TOLVANEC '"_w, "' no es válida."_w),
//            Numerico("la clave de TOLVANEC"_w)}},
//
// Fields that several record types carry are defined once (rules/campos.h) and placed at their
// own positions by each list. The rules are small functions with their texts and the positions of
// any other field they read as parameters; those that several lists use are declared here.
#pragma once

#include <limits>
#include <span>
#include <string>
#include <string_view>

#include "cp1252.h"
#include "rechazo.h"
#include "registro.h"
#include "verificaciones.h"

// Whether v is taken exactly as the line holds it or without its trailing blanks.
enum Valor { Raw, Trimmed };

// Whether an entry always applies or only while the analyzer runs as the validator does.
enum Condicion { Siempre, SoloConValidador };

// A title: the text before v, v, and the text after it; or a fixed text that does not quote v.
struct Titulo {
  std::string_view cAntes;
  std::string_view cDespues;
  bool lCita;
};
constexpr Titulo Cita(std::string_view cAntes, std::string_view cDespues) {
  return {cAntes, cDespues, true};
}
constexpr Titulo Fijo(std::string_view cTexto) {
  return {cTexto, {}, false};
}

struct Regla;
// Builds the explanation from v; may read other positions of the line (`r.cLinea`), the state,
// and (one rule) replace the title.
using Explicador = std::string (*)(const Regla& regla, std::string_view v, Rechazo& r,
                                   EstadoRechazo& estado);
// A field check of the form ERRORNUMERICO(value, label).
using Verificacion = std::string (*)(std::string_view cValor, std::string_view cEtiqueta);

inline constexpr int kNinguno = std::numeric_limits<int>::min();

// An explanation rule and its parameters; the factories below fill what each rule reads.
struct Regla {
  Explicador explica = nullptr;  // none: the explanation stays empty
  Verificacion verifica = nullptr;
  std::string_view cEtiqueta = {};   // the field's label for the field checks
  std::string_view cExtra = {};      // characters allowed besides letters and digits
  std::string_view cFrase = {};      // a fixed sentence, or the text before the quoted value
  std::string_view cOtraFrase = {};  // a second sentence, or the text after the quoted value
  std::string_view cCierre = {};     // the text after a second quoted value
  int nOtroDesde = 0;                // another field the rule reads: where it starts ...
  int nOtroLargo = 0;                // ... and how many characters
  int nMinimo = 0;                   // the range a number must lie in ...
  int nMaximo = 0;
  int nTambien = kNinguno;  // ... or this one value outside it
};

// The field an entry reads: its width (0 reads nothing and v is empty), whether v is trimmed, the
// title and the explanation rule.
struct Campo {
  int nLargo;
  Valor valor;
  Titulo titulo;
  Regla regla;
  Condicion condicion = Siempre;
};

// One code, or two codes that name the same fault.
struct Codigos {
  constexpr Codigos(int nUno, int nDos = kNinguno) : nCodigo(nUno), nOtro(nDos) {}
  constexpr bool Tiene(int n) const { return n == nCodigo || n == nOtro; }
  int nCodigo;
  int nOtro;
};

// Where a fault that the line itself shows points: a field, moved by a part that reads another
// field than its entry's; and whether that fault is one another code of the line names first.
struct Senal {
  int nDesde = 0;
  int nLargo = 0;
  bool lEco = false;
};

// A part of an entry's rule that says, from the line alone and the day of processing, what is
// wrong with the line: its text when the field is at fault, "" when the part finds nothing (it
// builds no text then). It may point the finding at another field.
using Pieza = std::string (*)(const Regla& regla, std::string_view v, std::string_view cLinea,
                              Date dProceso, Senal& senal);

// What an entry can tell about a line before the file is sent to the validator.
enum class Prevision {
  kNada,   // nothing: its text is fixed, needs the validator's registers, or is about a valid value
  kTodo,   // its whole rule: empty exactly when the field passes the rule's test
  kPieza,  // only the named part of its rule
  kSecuencia,  // a relation between lines, which the check follows over the file
};

struct Prediccion {
  Prevision prevision = Prevision::kNada;
  Pieza pieza = nullptr;
  // The same fault as another code's at the same positions, which gives the finding its text: this
  // code only joins that finding.
  bool lEco = false;
};

constexpr Prediccion NoPredice() {
  return {};
}
constexpr Prediccion Predice() {
  return {Prevision::kTodo};
}
constexpr Prediccion PrediceComo() {
  return {Prevision::kTodo, nullptr, true};
}
constexpr Prediccion Parte(Pieza pieza) {
  return {Prevision::kPieza, pieza};
}
constexpr Prediccion ParteComo(Pieza pieza) {
  return {Prevision::kPieza, pieza, true};
}
constexpr Prediccion PorSecuencia() {
  return {Prevision::kSecuencia};
}

struct Entrada {
  Codigos codigos;
  int nDesde;  // the position where v starts
  Campo campo;
  Prediccion prediccion;  // what the entry tells before the file is sent
};

// Where a title quotes the value: its first byte and its length; `nDesde` -1 when it quotes none.
struct LugarCita {
  int nDesde = -1;
  int nLargo = 0;
};
// The title into `out`, over what it held, and where it quotes v.
LugarCita TituloDe(const Titulo& titulo, std::string_view v, std::string& out);

// Applies the first entry of `lista` for `r.nCodigo`: sets the field, the title and the
// explanation (a rule that explains another field than its entry's points `r` at that one).
// False when there is none.
bool Consulta(std::span<const Entrada> lista, Rechazo& r, EstadoRechazo& estado);

// Explainers of the shared rules.
std::string ExplicaFrase(const Regla&, std::string_view, Rechazo&, EstadoRechazo&);
std::string ExplicaEntre(const Regla&, std::string_view, Rechazo&, EstadoRechazo&);
std::string ExplicaVerifica(const Regla&, std::string_view, Rechazo&, EstadoRechazo&);
std::string ExplicaCaracteres(const Regla&, std::string_view, Rechazo&, EstadoRechazo&);
std::string ExplicaCaracteresOpcional(const Regla&, std::string_view, Rechazo&, EstadoRechazo&);
std::string ExplicaUnCaracter(const Regla&, std::string_view, Rechazo&, EstadoRechazo&);
std::string ExplicaRango(const Regla&, std::string_view, Rechazo&, EstadoRechazo&);
std::string ExplicaFechaHastaHoy(const Regla&, std::string_view, Rechazo&, EstadoRechazo&);
std::string ExplicaFraseAnexa(const Regla&, std::string_view, Rechazo&, EstadoRechazo&);
std::string ExplicaAnexaTexto(const Regla&, std::string_view, Rechazo&, EstadoRechazo&);
std::string ExplicaSiNoFalla(const Regla&, std::string_view, Rechazo&, EstadoRechazo&);
std::string ExplicaCatalogo(const Regla&, std::string_view, Rechazo&, EstadoRechazo&);
std::string ExplicaTelefono(const Regla&, std::string_view, Rechazo&, EstadoRechazo&);
std::string ExplicaCorreo(const Regla&, std::string_view, Rechazo&, EstadoRechazo&);
std::string ExplicaSindicato(const Regla&, std::string_view, Rechazo&, EstadoRechazo&);
std::string ExplicaEntidad(const Regla&, std::string_view, Rechazo&, EstadoRechazo&);
std::string ExplicaSujeto(const Regla&, std::string_view, Rechazo&, EstadoRechazo&);

// Parts that several lists declare as what they tell before the file is sent.
// ERRORFECHA(v, label); when that finds nothing and the date is later than the day of processing,
// the sentence with that day quoted.
std::string PiezaFechaHastaProceso(const Regla&, std::string_view, std::string_view, Date, Senal&);
// The first sentence of ERRORPAIS: the country is blank (the rest of its text is always given).
std::string PiezaPaisVacio(const Regla&, std::string_view, std::string_view, Date, Senal&);
// ERRORNUMERICO(v, label), when v is not all digits (what a catalogue answers stays unknown).
std::string PiezaNoNumerico(const Regla&, std::string_view, std::string_view, Date, Senal&);
// The field check of a rule that appends a sentence to it, or gives one when it finds nothing: the
// check alone.
std::string PiezaVerifica(const Regla&, std::string_view, std::string_view, Date, Senal&);
// The same, on a field that is not blank (a blank one asks for nothing here).
std::string PiezaVerificaSiNoVacio(const Regla&, std::string_view, std::string_view, Date, Senal&);
// The union is blank while the membership is not "00".
std::string PiezaSindicatoFaltante(const Regla&, std::string_view, std::string_view, Date, Senal&);

// The entries of each list.
std::span<const Entrada> EntradasComun();
std::span<const Entrada> EntradasIdentificacion();
std::span<const Entrada> EntradasDetalle();
std::span<const Entrada> EntradasDetalleAlta();
std::span<const Entrada> EntradasDetalleModificacion();
std::span<const Entrada> EntradasEmpleado();
std::span<const Entrada> EntradasCamposEmpleado();
std::span<const Entrada> EntradasAlta();
std::span<const Entrada> EntradasModificacion();
std::span<const Entrada> EntradasBaja();

// The CURP of the frame (registro.h), which whole-record rejections and the detail's sequence
// quote: where it starts and its width.
inline constexpr int kDesdeCurp = registro::kCurp.nDesde;
inline constexpr int kLargoCurp = registro::kCurp.nLargo;

// A list that answers for every line, whatever its record type (`Bit`).
inline constexpr unsigned kCualquierTipo = 0;

// What consulting a list does first, whatever the code.
enum class AlConsultar {
  kNada,
  kTerminaCurp,  // the line carries no CURP, and it ends the CURP in use
};

// A list in the catalogue: the record types it answers for (`kCualquierTipo`: every line), its
// entries, and what consulting it does first.
struct ListaDeTipos {
  unsigned tipos;
  std::span<const Entrada> (*entradas)();
  AlConsultar alConsultar = AlConsultar::kNada;

  // Whether it answers for a line of the record type `tipo` (`Bit`).
  constexpr bool Responde(unsigned tipo) const {
    return tipos == kCualquierTipo || (tipos & tipo) != 0;
  }
};
// The lists in the order they are consulted (listas.cpp).
std::span<const ListaDeTipos> ListasPorTipo();

// ERRORCURP in the form of the other field checks; the label is not used.
std::string VerificaCurp(std::string_view cValor, std::string_view cEtiqueta);

// The explanation stays empty.
constexpr Regla Ninguna() {
  return {};
}

// A fixed explanation.
constexpr Regla Frase(std::string_view cFrase) {
  return {.explica = ExplicaFrase, .cFrase = cFrase};
}

// cAntes + v + cDespues.
constexpr Regla Entre(std::string_view cAntes, std::string_view cDespues) {
  return {.explica = ExplicaEntre, .cFrase = cAntes, .cOtraFrase = cDespues};
}

// ERRORNUMERICO(v, label).
constexpr Regla Numerico(std::string_view cEtiqueta) {
  return {.explica = ExplicaVerifica, .verifica = ERRORNUMERICO, .cEtiqueta = cEtiqueta};
}

// ERRORFECHA(v, label).
constexpr Regla Fecha(std::string_view cEtiqueta) {
  return {.explica = ExplicaVerifica, .verifica = ERRORFECHA, .cEtiqueta = cEtiqueta};
}

// ERRORPAIS(v, label).
constexpr Regla Pais(std::string_view cEtiqueta) {
  return {.explica = ExplicaVerifica, .verifica = ERRORPAIS, .cEtiqueta = cEtiqueta};
}

// ERRORCURP(v).
constexpr Regla Curp() {
  return {.explica = ExplicaVerifica, .verifica = VerificaCurp};
}

// ERRORCARACTER(v, label, extra).
constexpr Regla Caracteres(std::string_view cEtiqueta, std::string_view cExtra = {}) {
  return {.explica = ExplicaCaracteres, .cEtiqueta = cEtiqueta, .cExtra = cExtra};
}

// Empty when v is blank; otherwise ERRORCARACTER(v, label, extra).
constexpr Regla CaracteresOpcional(std::string_view cEtiqueta, std::string_view cExtra) {
  return {.explica = ExplicaCaracteresOpcional, .cEtiqueta = cEtiqueta, .cExtra = cExtra};
}

// Empty when the one character v is one of `cPermitidos`; otherwise the sentence.
constexpr Regla UnCaracter(std::string_view cPermitidos, std::string_view cFrase) {
  return {.explica = ExplicaUnCaracter, .cExtra = cPermitidos, .cFrase = cFrase};
}

// ERRORNUMERICO(v, label); when that finds nothing and the number of v is outside
// nMinimo..nMaximo (and is not nTambien), the sentence.
constexpr Regla Rango(std::string_view cEtiqueta, int nMinimo, int nMaximo, std::string_view cFrase,
                      int nTambien = kNinguno) {
  return {.explica = ExplicaRango,
          .cEtiqueta = cEtiqueta,
          .cFrase = cFrase,
          .nMinimo = nMinimo,
          .nMaximo = nMaximo,
          .nTambien = nTambien};
}

// ERRORFECHA(v, label); when that finds nothing and the date is later than the day of
// processing, the sentence. The dates of contracts, of entry and of termination.
constexpr Regla FechaHastaHoy(std::string_view cEtiqueta, std::string_view cFrase) {
  return {.explica = ExplicaFechaHastaHoy, .cEtiqueta = cEtiqueta, .cFrase = cFrase};
}

// The appended sentence: the field check's text, CR LF and one blank when it found something,
// and the sentence in every case.
constexpr Regla FraseAnexa(Verificacion verifica, std::string_view cEtiqueta,
                           std::string_view cFrase) {
  return {
      .explica = ExplicaFraseAnexa, .verifica = verifica, .cEtiqueta = cEtiqueta, .cFrase = cFrase};
}

// ANEXATEXTO(field check's text, sentence).
constexpr Regla AnexaTexto(Verificacion verifica, std::string_view cEtiqueta,
                           std::string_view cFrase) {
  return {
      .explica = ExplicaAnexaTexto, .verifica = verifica, .cEtiqueta = cEtiqueta, .cFrase = cFrase};
}

// The field check's text, or the sentence when it found nothing.
constexpr Regla SiNoFalla(Verificacion verifica, std::string_view cEtiqueta,
                          std::string_view cFrase) {
  return {
      .explica = ExplicaSiNoFalla, .verifica = verifica, .cEtiqueta = cEtiqueta, .cFrase = cFrase};
}

// When v is all digits, the catalogue sentence; otherwise ERRORNUMERICO(v, label).
constexpr Regla Catalogo(std::string_view cEtiqueta, std::string_view cFrase) {
  return {.explica = ExplicaCatalogo, .cEtiqueta = cEtiqueta, .cFrase = cFrase};
}

// When v is all digits, the catalogue sentence; otherwise the non-digit sentence.
constexpr Regla CatalogoONoNumerico(std::string_view cFrase, std::string_view cNoNumerico) {
  return {.explica = ExplicaCatalogo, .cFrase = cFrase, .cOtraFrase = cNoNumerico};
}

// A telephone or area code left-aligned and padded with blanks (v trimmed): the fill sentence
// when blanks stand before the digits, the non-digit sentence when v is not all digits.
constexpr Regla Telefono(std::string_view cRelleno, std::string_view cNoNumerico) {
  return {.explica = ExplicaTelefono, .cFrase = cRelleno, .cOtraFrase = cNoNumerico};
}

// A state of residence: one of the 33 state keys of the population registry's catalogue.
constexpr Regla EntidadFederativa() {
  return {.explica = ExplicaEntidad};
}

// An e-mail address (v trimmed): no "@", leading blanks; one line each.
constexpr Regla Correo() {
  return {.explica = ExplicaCorreo};
}

// The label with its first letter in capitals, followed by the sentence.
constexpr Regla SujetoYFrase(std::string_view cEtiqueta, std::string_view cFrase) {
  return {.explica = ExplicaSujeto, .cEtiqueta = cEtiqueta, .cFrase = cFrase};
}

// Union membership: two digits, "00" or "01".
constexpr Regla Sindicalizado() {
  return Rango(
      "el estado de sindicalizado"_w, 0, 1,
      "El estado de sindicalizado debe ser '00' para No Sindicalizado, o '01' para Sindicalizado."_w);
}

// The union, with the union membership at `nDesdeSindicalizado` (two characters).
constexpr Regla Sindicato(int nDesdeSindicalizado) {
  return {.explica = ExplicaSindicato, .nOtroDesde = nDesdeSindicalizado, .nOtroLargo = 2};
}
