// The frame of a results line, which every record type shares: the record type at 1-2, the CURP at
// 3-20 (on every type but the identification record), the perception or deduction key of a detail
// record at 21-24, and at 690-700 the status area the validator writes: the status ("01"
// accepted, "02" rejected, blanks when the line was not analysed) and three slots of three-digit
// rejection codes. A line is exactly 700 bytes.
//
// Each field is a row of one table (name, first position, width), and whatever reads a field reads
// it through its row. The readers return views into the line: the run reads every line through
// them and copies nothing.
#pragma once

#include <cstddef>
#include <string_view>

#include "cp1252.h"
#include "texto.h"

// A field of the frame: where it stands in the line.
struct CampoRegistro {
  std::string_view cNombre;
  int nDesde;  // first position, 1-based
  int nLargo;

  constexpr int Hasta() const { return nDesde + nLargo - 1; }
};

namespace registro {

inline constexpr std::size_t kLargo = 700;

// clang-format off
// name, first position, width
inline constexpr CampoRegistro kTipo    {"tipo de registro",                     1,  2};
inline constexpr CampoRegistro kCurp    {"CURP",                                 3, 18};
inline constexpr CampoRegistro kClave   {"clave de percepción o deducción"_w,   21,  4};
inline constexpr CampoRegistro kArea    {"área de estado"_w,                   690, 11};
inline constexpr CampoRegistro kEstado  {"estado",                             690,  2};
inline constexpr CampoRegistro kCodigos {"códigos de rechazo"_w,               692,  9};
inline constexpr CampoRegistro kCodigo[] = {
                                        {"primer código de rechazo"_w,         692,  3},
                                        {"segundo código de rechazo"_w,        695,  3},
                                        {"tercer código de rechazo"_w,         698,  3},
};
// clang-format on

// What the status area holds: the status of an accepted or a rejected line, the whole area of a
// line not analysed, and the code slots of a line without codes.
inline constexpr std::string_view kAceptado = "01";
inline constexpr std::string_view kRechazado = "02";
inline constexpr std::string_view kSinAnalizar = "           ";
inline constexpr std::string_view kSinCodigos = "000000000";

// The field's text in the line: shorter, or empty, where the line ends before the field does.
inline std::string_view Lee(const CampoRegistro& campo, std::string_view cLinea) {
  return SubText(cLinea, campo.nDesde, campo.nLargo);
}
// The record type starts the line: its first characters, read with fewer tests than `Lee`.
inline std::string_view Tipo(std::string_view cLinea) {
  static_assert(kTipo.nDesde == 1);
  return cLinea.substr(0, Smaller<std::size_t>(cLinea.size(), kTipo.nLargo));
}
inline std::string_view Curp(std::string_view cLinea) {
  return Lee(kCurp, cLinea);
}
inline std::string_view Clave(std::string_view cLinea) {
  return Lee(kClave, cLinea);
}
inline std::string_view Area(std::string_view cLinea) {
  return Lee(kArea, cLinea);
}
inline std::string_view Estado(std::string_view cLinea) {
  return Lee(kEstado, cLinea);
}
inline std::string_view Codigos(std::string_view cLinea) {
  return Lee(kCodigos, cLinea);
}
// The code slot `n`, 1 to 3. The slots follow one another with one width, so the slot's place is
// counted rather than looked up: the loop over the slots of a rejected line runs on constants.
inline std::string_view Codigo(std::string_view cLinea, int n) {
  constexpr int nLargo = kCodigo[0].nLargo;
  return SubText(cLinea, kCodigos.nDesde + (n - 1) * nLargo, nLargo);
}

// The three slots hold "000": the line carries no rejection code.
inline bool SinCodigos(std::string_view cLinea) {
  return Codigos(cLinea) == kSinCodigos;
}

// The rows agree with one another: the type, the CURP and the key follow one another; the area
// closes the line, and the status and the three slots fill it.
constexpr bool Sigue(const CampoRegistro& a, const CampoRegistro& b) {
  return a.Hasta() + 1 == b.nDesde;
}
static_assert(Sigue(kTipo, kCurp) && Sigue(kCurp, kClave));
static_assert(kArea.Hasta() == static_cast<int>(kLargo));
static_assert(kEstado.nDesde == kArea.nDesde && Sigue(kEstado, kCodigos) &&
              kCodigos.Hasta() == kArea.Hasta());
static_assert(kCodigo[0].nDesde == kCodigos.nDesde && Sigue(kCodigo[0], kCodigo[1]) &&
              Sigue(kCodigo[1], kCodigo[2]) && kCodigo[2].Hasta() == kCodigos.Hasta());
static_assert(kCodigo[1].nLargo == kCodigo[0].nLargo && kCodigo[2].nLargo == kCodigo[0].nLargo);
static_assert(static_cast<int>(kSinAnalizar.size()) == kArea.nLargo &&
              static_cast<int>(kSinCodigos.size()) == kCodigos.nLargo);

}  // namespace registro

// The record types a line can be of.
enum class TipoRegistro {
  kNinguno,              // any other text at 1-2
  kIdentificacion,       // "01", the file's first line
  kAlta,                 // "02", an employee's registration
  kDetalleAlta,          // "03", a perception or deduction of the registration before it
  kModificacion,         // "04", a modification of an employee's data
  kDetalleModificacion,  // "05", a perception or deduction of the modification before it
  kBaja,                 // "06", an employee's termination
};

// The record type of the text at 1-2: exactly "01" to "06", else `kNinguno`.
constexpr TipoRegistro TipoDe(std::string_view cTipo) {
  if (cTipo.size() != 2 || cTipo[0] != '0' || cTipo[1] < '1' || cTipo[1] > '6')
    return TipoRegistro::kNinguno;
  return static_cast<TipoRegistro>(cTipo[1] - '0');
}

// Record types as bits: bit n for type "0n", n from 1 to 6; 0 for `kNinguno`.
constexpr unsigned Bit(TipoRegistro tipo) {
  return tipo == TipoRegistro::kNinguno ? 0u : 1u << static_cast<int>(tipo);
}
constexpr unsigned BitDeTipo(std::string_view cTipo) {
  return Bit(TipoDe(cTipo));
}

// The employee records, which set the CURP the detail records after them belong to.
constexpr bool EsEmpleado(TipoRegistro tipo) {
  return tipo == TipoRegistro::kAlta || tipo == TipoRegistro::kModificacion ||
         tipo == TipoRegistro::kBaja;
}
// The detail records, which carry a perception or deduction key.
constexpr bool EsDetalle(TipoRegistro tipo) {
  return tipo == TipoRegistro::kDetalleAlta || tipo == TipoRegistro::kDetalleModificacion;
}
// Every line but the identification record carries a CURP, whatever its type.
constexpr bool LlevaCurp(TipoRegistro tipo) {
  return tipo != TipoRegistro::kIdentificacion;
}

// The record type test of the run, as a number: the text must read back as the same two-digit
// number and lie between "01" and "06".
bool TipoValidoComoNumero(std::string_view cTipo);
// The same; the six valid texts pass the rule, and this spares formatting a number for nearly
// every line.
inline bool TipoValido(std::string_view cTipo) {
  return TipoDe(cTipo) != TipoRegistro::kNinguno || TipoValidoComoNumero(cTipo);
}
