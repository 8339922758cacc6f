// Fields that several record types carry, each defined once: its width, whether its trailing
// blanks are removed, its title and its explanation rule. The lists place them at the positions
// and under the codes of their own record type.
//
// The employee's personal, address and contact fields stand in registrations and modifications
// (types "02" and "04") and, at other positions, in terminations ("06"); the employment fields
// stand in registrations and modifications, in a different order.
#pragma once

#include "lista.h"

// clang-format off
// Personal data.
inline constexpr Campo kClaveTolvanec{8, Raw, Cita("La clave de TOLVANEC '"_w, "' no es válida."_w),
                                      Numerico("la clave de TOLVANEC"_w)};
// The surname may be absent: `CaracteresOpcional` gives a blank field no explanation, where
// `Caracteres` would pass the empty value on to ERRORCARACTER. The extra characters "! " are
// accepted besides letters and digits, so a surname of several words passes. Trimming affects only
// v, hence the quoted title and the check; the rejection still points at all 50 positions.
inline constexpr Campo kApellidoPaterno{50, Trimmed, Cita("El apellido paterno '"_w, "' no es válido."_w),
                                        CaracteresOpcional("el apellido paterno"_w, "! ")};
inline constexpr Campo kApellidoMaterno{50, Trimmed, Cita("El apellido materno '"_w, "' no es válido."_w),
                                        CaracteresOpcional("el apellido materno"_w, "! ")};
// Not optional, unlike the surnames: a blank name still reaches ERRORCARACTER, as an empty v.
inline constexpr Campo kNombre{50, Trimmed, Cita("El nombre '"_w, "' no es válido."_w), Caracteres("el nombre"_w, "! ")};
// `Fecha` runs ERRORFECHA alone; the comparison with the day of processing belongs to
// `FechaHastaHoy`, which the contract dates use.
inline constexpr Campo kFechaNacimiento{8, Raw, Cita("La fecha de nacimieno '"_w, "' no es válida."_w),
                                        Fecha("la fecha de nacimiento"_w)};
// The rule looks for v inside "hmHM", so both cases must be listed there. The width of 1 matters:
// a wider field holding "hm" would also be found in that text and pass.
inline constexpr Campo kGenero{1, Raw, Cita("El género '"_w, "' no es válida."_w),
                               UnCaracter("hmHM", "El género debe ser 'H' para Hombre, o 'M' para mujer."_w)};

// Address.
inline constexpr Campo kDomicilio{65, Trimmed, Cita("El domicilio '"_w, "' no es válido."_w),
                                  Caracteres("el domicilio"_w, " ")};
inline constexpr Campo kNumeroExterior{65, Trimmed, Cita("El número exterior '"_w, "' no es válido."_w),
                                       Caracteres("el número exterior"_w, " ")};
// Optional, unlike the exterior number: an address without an interior number gets no explanation,
// only the title.
inline constexpr Campo kNumeroInterior{10, Trimmed, Cita("El número interior '"_w, "' no es válido."_w),
                                       CaracteresOpcional("el número interior"_w, " ")};
inline constexpr Campo kColonia{65, Trimmed, Cita("La colonia '"_w, "' no es válida."_w), Caracteres("la colonia"_w, " ")};
// Raw keeps any padding in v, so the title and the digit check both see the five characters
// exactly as the line holds them.
inline constexpr Campo kCodigoPostal{5, Raw, Cita("El código postal '"_w, "' no es válido."_w),
                                     Numerico("el código postal"_w)};
inline constexpr Campo kEntidadDomicilio{2, Raw, Cita("La entidad federativa de su domicilio '"_w, "' no es válida."_w),
                                         EntidadFederativa()};
// The label has no article because `PiezaPaisVacio` puts "El código de " before it: "El código de
// país de domicilio no puede estar vacío."
inline constexpr Campo kPaisDomicilio{3, Raw, Cita("El país de su domicilio '"_w, "' no es válido."_w),
                                      Pais("país de domicilio"_w)};

// Contact.
inline constexpr Campo kLadaDomicilio{
    3, Trimmed, Cita("La clave LADA del domicilio '"_w, "' no es válida."_w),
    Telefono("La clave LADA del domicilio debe rellenarse de espacios a la derecha."_w,
             "La clave LADA del domicilio contiene caracteres que no son números."_w)};
// Trimmed is required by `Telefono`, which takes any blank left in v as wrong filling. Ten digits
// and three trailing blanks become ten digits and pass; untrimmed, the same correct field would
// get the fill sentence.
inline constexpr Campo kTelefonoDomicilio{
    13, Trimmed, Cita("El teléfono del domicilio '"_w, "' no es válido."_w),
    Telefono("El teléfono del domicilio debe rellenarse de espacios a la derecha."_w,
             "El teléfono del domicilio contiene caracteres que no son números."_w)};
inline constexpr Campo kLadaTrabajo{
    3, Trimmed, Cita("La clave LADA del trabajo '"_w, "' no es válida."_w),
    Telefono("La clave LADA del trabajo debe rellenarse de espacios a la derecha."_w,
             "La clave LADA del trabajo contiene caracteres que no son números."_w)};
inline constexpr Campo kTelefonoTrabajo{
    13, Trimmed, Cita("El teléfono del trabajo '"_w, "' no es válido."_w),
    Telefono("El teléfono del trabajo debe rellenarse de espacios a la derecha."_w,
             "El teléfono del trabajo contiene caracteres que no son números."_w)};
// Only trailing blanks are removed, so blanks on the left survive in v and the rule can report
// them.
inline constexpr Campo kCorreo{40, Trimmed, Cita("El correo electrónico '"_w, "' no es válido."_w), Correo()};

// Employment.
inline constexpr Campo kCategoria{15, Trimmed, Cita("La categoría '"_w, "' no es válida."_w),
                                  Caracteres("la categoría"_w)};
inline constexpr Campo kClaveNivel{4, Raw, Cita("La clave de nivel '"_w, "' no es válida."_w),
                                   Numerico("la clave de nivel"_w)};
// `Numerico` tests digits and no range, so a digit that is refused for its value gets the title
// without an explanation.
inline constexpr Campo kRangoEmpleado{1, Raw, Cita("El rango del empleado '"_w, "' no es válido."_w),
                                      Numerico("el rango del empleado"_w)};
inline constexpr Campo kCentroTrabajo{9, Raw, Cita("El centro de trabajo '"_w, "' no es válido."_w),
                                      Numerico("el centro de trabajo"_w)};
inline constexpr Campo kClaveServidor{10, Raw, Cita("La clave del servidor público '"_w, "' no es válida."_w),
                                      Numerico("la clave del servidor público"_w)};
// The range is 0 to 1 on two digits: "01" passes and "02" gets the sentence. `Sindicato` reads
// this same field as text and compares it with "00", so both depend on the width of 2.
inline constexpr Campo kSindicalizado{2, Raw, Cita("El estado de sindicalizado '"_w, "' no es válido."_w),
                                      Sindicalizado()};
inline constexpr Campo kFechaInicialContrato{
    8, Raw, Cita("La fecha inicial de contratación '"_w, "' no es válida."_w),
    FechaHastaHoy("la fecha inicial de contratación"_w,
                  "La fecha inicial de contratación no puede ser posterior a la fecha en que se procesa."_w)};
// Each contract date is judged by itself against the day of processing; nothing here compares the
// final date with the initial one.
inline constexpr Campo kFechaFinalContrato{
    8, Raw, Cita("La fecha final de contratación '"_w, "' no es válida."_w),
    FechaHastaHoy("la fecha final de contratación"_w,
                  "La fecha final de contratación no puede ser posterior a la fecha en que se procesa."_w)};

// The union, with the union membership at `nDesdeSindicalizado`.
constexpr Campo CampoSindicato(int nDesdeSindicalizado) {
  // A function and not a constant because the rule reads a second field, whose position depends on
  // the record type. The argument locates only the membership; where the union itself starts is
  // still given by the entry. Raw is enough, since the rule tests for a blank union with
  // `IsBlank`.
  return {4, Raw, Cita("El sindicato '"_w, "' al que se encuentra adscrito el trabajador no es válido."_w),
          Sindicato(nDesdeSindicalizado)};
}

// Whole-record rejections that registrations, modifications and terminations share; they quote
// the CURP (`kDesdeCurp`, `kLargoCurp`).
inline constexpr std::string_view kDatosDistintosRenapo =
    "Los datos del empleado son distintos al registrado en RENAPO para esa CURP, o no existe ese CURP en RENAPO."_w;
// The field carries the width but not the position: an entry must place it at `kDesdeCurp`, or the
// title would quote other characters as the CURP. The explanation is fixed and does not look at v.
inline constexpr Campo kCurpRenapo{kLargoCurp, Raw, Cita("Los datos registrados en RENAPO del CURP "_w, " son distintos."_w),
                                   Frase(kDatosDistintosRenapo)};
inline constexpr Campo kCurpNoRegistrada{kLargoCurp, Raw, Cita("La clave CURP '"_w, "' NO está registrada."_w),
                                         Frase("No se encuentra registrado un empleado con esa clave CURP."_w)};
// clang-format on
