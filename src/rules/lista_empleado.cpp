// The employee records: the CURP and telephone codes of every employee record (types "02", "04"
// and "06"), and the personal, address, contact and employment codes that registrations and
// modifications (types "02" and "04") share at the same positions.
#include "campos.h"

namespace {

// A homoclave written as the digits TOLVANEC assigns is no homoclave: the R.F.C. falls short.
std::string Homoclave(const Regla& regla, std::string_view v, Rechazo&, EstadoRechazo&) {
  // Padding on the right is dropped before measuring, while blanks on the left still count towards
  // the length.
  const auto largo = TextLength(TrimRight(v));
  // The length alone decides; the characters are not examined. Ten characters are an R.F.C.
  // without homoclave and 13 fill the field, so 11 or 12 mean a homoclave of one or two:
  // "ABCD80010112" measures 12 and gets the sentence, "ABCD800101" measures 10 and gets an empty
  // text.
  if (largo == 11 || largo == 12) return std::string(regla.cFrase);
  return {};
}

// The days paid as substitute count only for a substitution: an upper-case "S" in the flag.
std::string DiasSuplencia(const Regla& regla, std::string_view v, Rechazo& r,
                          EstadoRechazo& estado) {
  // The flag is the single character at 566, just before the days at 567, and its place comes from
  // the rule. Testing it first keeps the days of an employee who is no substitute from being held
  // against the range.
  if (!SameText(SubText(r.cLinea, regla.nOtroDesde, regla.nOtroLargo), "S")) return {};
  // The same rule carries the label, the sentence and the limits 1 and 15 that the range
  // explanation needs. That is why entry 37 fills them in by name next to the position of the
  // flag.
  return ExplicaRango(regla, v, r, estado);
}

// Before sending: the TOLVANEC key must be numeric, except in a registration, where it is asked
// for blank.
std::string ClaveTolvanecSalvoAltaVacia(const Regla& regla, std::string_view v,
                                        std::string_view cLinea, Date, Senal&) {
  // The list serves types "02" and "04" alike, so the type has to be read from the line itself.
  // Eight blanks pass in a registration; in a modification they go on to the numeric check, as
  // does a registration whose key is filled in.
  if (TipoDe(registro::Tipo(cLinea)) == TipoRegistro::kAlta && IsBlank(v)) return {};
  // The label comes from the rule of the shared field, so that rule must keep one for the message
  // to name the key.
  return ERRORNUMERICO(v, regla.cEtiqueta);
}

// Works on a copy, so the shared kNombre stays without this condition for the termination list,
// which uses it directly. It must remain constexpr because a constexpr table calls it.
constexpr Campo ConValidador(Campo campo) {
  campo.condicion = SoloConValidador;
  return campo;
}

// clang-format off
// code, from, {width, trimmed?, title, explanation rule}
constexpr Entrada kEmpleado[] = {
    {2, kDesdeCurp, {kLargoCurp, Raw, Cita("La clave CURP '"_w, "' es incorrecta."_w), Curp()}, Predice()},
    {64, 0, {0, Raw, Fijo("Teléfono de CASA y OFICINA están vacíos. Debe registrar al menos un teléfono."_w),
             Frase("Se requiere de al menos un teléfono para localizar al empleado."_w)}, NoPredice()},
};

// Positions count from 1, and a position and width of 0 mark a rejection tied to no single field.
// Two codes in braces share one entry; the municipality at 420 has separate entries for 18 and 212
// because their explanations differ. Employment codes whose positions depend on the record type
// stay out: 34 is at 554 in a registration and at 550 in a modification.
constexpr Entrada kCamposEmpleado[] = {
    {3, 21, {13, Raw, Cita("El R.F.C. '"_w, "' no es válido."_w),
             {.explica = Homoclave,
              .cFrase = "La homoclave del R.F.C. debe medir 3 caracteres (los dígitos asignados por el TOLVANEC para diferenciar RFCs homónimos no son una homoclave válida)."_w}}, Predice()},
    {4, 34, kClaveTolvanec, Parte(ClaveTolvanecSalvoAltaVacia)},
    {5, 42, kApellidoPaterno, Predice()},
    {6, 92, kApellidoMaterno, Predice()},
    {7, 142, ConValidador(kNombre), Predice()},
    {8, 192, kFechaNacimiento, Predice()},
    {9, 200, {2, Raw, Cita("La entidad federativa de nacimiento '"_w, "' no es válida."_w),
              Rango("la entidad federativa de nacimiento"_w, 1, 32,
                    "La entidad federativa de nacimiento debe ser un número de '01' a '32', o '39' si nació en el extranjero."_w,
                    39)}, Predice()},
    {{10, 211}, 202, {3, Raw, Cita("La nacionalidad '"_w, "' no es válida."_w), Pais("nacionalidad")}, Parte(PiezaPaisVacio)},
    {11, 205, kGenero, Predice()},
    {12, 206, {1, Raw, Cita("El estado civil '"_w, "' no es válido."_w),
               Rango("el estado civil"_w, 0, 2,
                     "El estado civil debe ser '0' para Soltero, '1' para Casado, o '2' para Concubinato."_w)}, Predice()},
    {13, 207, {8, Raw, Cita("La fecha de ingreso '"_w, "' no es válida."_w),
               FechaHastaHoy("la fecha de ingreso"_w,
                             "La fecha de ingreso no puede ser posterior a la fecha en que se procesa."_w)}, Parte(PiezaFechaHastaProceso)},
    {14, 215, kDomicilio, Predice()},
    {15, 280, kNumeroExterior, Predice()},
    {16, 345, kNumeroInterior, Predice()},
    {17, 355, kColonia, Predice()},
    {18, 420, {5, Raw, Cita("La delegación o el municipio '"_w, "' no es válida."_w),
               Numerico("la delegación o el municipio"_w)}, Predice()},
    {19, 425, kCodigoPostal, Predice()},
    {{20, 206}, 430, kEntidadDomicilio, Predice()},
    {{21, 213}, 432, kPaisDomicilio, Parte(PiezaPaisVacio)},
    {22, 435, kLadaDomicilio, Predice()},
    {23, 438, kTelefonoDomicilio, Predice()},
    {24, 451, kLadaTrabajo, Predice()},
    {25, 454, kTelefonoTrabajo, Predice()},
    {26, 467, kCorreo, Predice()},
    {{27, 214}, 507, {2, Raw, Cita("El régimen laboral '"_w, "' no es válido."_w),
                      Rango("el régimen laboral"_w, 1, 4,
                            "El régimen laboral debe ser '01' para Base, '02' para Confianza, '03' para Suplencia, o '04' para Contrato."_w)}, Predice()},
    {36, 566, {1, Raw, Cita("El indicador de suplencia '"_w, "' no es válido."_w),
               UnCaracter("sS ", "El indicador de suplencia debe ser 'S' para suplencia, o espacio en blanco ' ' para NO suplencia."_w)}, Predice()},
    {37, 567, {3, Raw, Cita("Los días cotizados por suplencia '"_w, "' no son válidos."_w),
               {.explica = DiasSuplencia,
                .cEtiqueta = "los días cotizados por suplencia"_w,
                .cFrase = "Mínimo puede cotizar un día, y máximo puede cotizar 15 días."_w,
                .nOtroDesde = 566,
                .nOtroLargo = 1,
                .nMinimo = 1,
                .nMaximo = 15}}, Predice()},
    {{45, 220}, 0, {0, Raw, Fijo("El empleado no tiene registradas percepciones."_w),
                    Frase("El empleado no tiene registros de percepciones. Como servidor público, debe percibir al menos el salario mínimo."_w)}, NoPredice()},
    {65, 0, {0, Raw, Fijo("El porcentaje y la cuota de ahorro voluntario son mayores a cero."_w),
             Frase("Estos campos están fuera de uso. Posiblemente existe basura en el filler para llenar los 700 caracteres."_w)}, NoPredice()},
    {212, 420, {5, Raw, Cita("La delegación o el municipio '"_w, "' no es válido."_w),
                Catalogo("la delegación o el municipio"_w,
                         "Esa clave de delegación o el municipio no está registrado en el catálogo."_w)}, ParteComo(PiezaNoNumerico)},
};
// clang-format on

}  // namespace

// Terminations consult this list too, so it can hold just what suits their layout: position 21 is
// the R.F.C. in the other two types but the TOLVANEC key in a termination.
std::span<const Entrada> EntradasEmpleado() {
  return kEmpleado;
}

// Consulted for types "02" and "04", between the list above and the one specific to the type. A
// change to an entry here therefore affects registrations and modifications together.
std::span<const Entrada> EntradasCamposEmpleado() {
  return kCamposEmpleado;
}
