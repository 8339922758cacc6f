// The termination record (type "06", a "registro de BAJA"): its fields have a layout of their own,
// and the list explains every rejection of the record but the CURP and the telephones.
#include "campos.h"

namespace {

enum Genero { kMasculino, kFemenino };

// A personal field whose value differs from the one registered for the CURP, at its own width:
// the title quotes the value as incorrect, the explanation names the field (by the label of its
// own check, or `cSujeto` when that has none) as different.
constexpr Campo DistintoAlRegistrado(const Campo& campo, Genero genero,
                                     std::string_view cSujeto = {}) {
  const bool f = genero == kFemenino;
  return {campo.nLargo, campo.valor,
          Cita(campo.titulo.cAntes, f ? "' es incorrecta."_w : "' es incorrecto."_w),
          SujetoYFrase(cSujeto.empty() ? campo.regla.cEtiqueta : cSujeto,
                       f ? " es distinta a la registrada para ese CURP."_w
                         : " es distinto al registrado para ese CURP."_w)};
}

// clang-format off
// code, from, {width, trimmed?, title, explanation rule}
constexpr Entrada kBaja[] = {
    {3, 21, kClaveTolvanec, Predice()},
    {4, 29, kApellidoPaterno, Predice()},
    {5, 79, kApellidoMaterno, Predice()},
    {6, 129, kNombre, Predice()},
    {7, 179, kFechaNacimiento, Predice()},
    {8, 187, kGenero, Predice()},
    {9, 188, {8, Raw, Cita("La fecha de baja '"_w, "' no es válida."_w),
              FechaHastaHoy("la fecha de baja"_w,
                            "La fecha de baja no puede ser posterior a la fecha en que se procesa."_w)}, Parte(PiezaFechaHastaProceso)},
    {{10, 230}, 196, {2, Raw, Cita("La causa de baja '"_w, "' no es válida."_w),
                      Rango("la causa de baja"_w, 1, 5,
                            "La causa de baja debe ser '01' para Renuncia, '02' para Defunción, '03' para Pensión, '04' para Incapacidad, o '05' para Recesión."_w)}, Predice()},
    {11, 198, kDomicilio, Predice()},
    {12, 263, kNumeroExterior, Predice()},
    {13, 328, kNumeroInterior, Predice()},
    {14, 338, kColonia, Predice()},
    {15, 403, {5, Raw, Cita("La delegación o el municipio '"_w, "' no es válido."_w),
               Numerico("la delegación o el municipio"_w)}, Predice()},
    {16, 408, kCodigoPostal, Predice()},
    {17, 413, kEntidadDomicilio, Predice()},
    {18, 415, kPaisDomicilio, Parte(PiezaPaisVacio)},
    {19, 418, kLadaDomicilio, Predice()},
    {20, 421, kTelefonoDomicilio, Predice()},
    {21, 434, kLadaTrabajo, Predice()},
    {22, 437, kTelefonoTrabajo, Predice()},
    {23, 450, kCorreo, Predice()},
    {201, kDesdeCurp, {kLargoCurp, Raw, Fijo("Movimiento de BAJA duplicado para el mismo CURP."_w),
                       Entre("Existe más de un registro de BAJA (06) para el CURP "_w, "")}, PorSecuencia()},
    {221, kDesdeCurp, {kLargoCurp, Raw, Cita("La clave CURP '"_w, "' es incorrecta."_w),
                       AnexaTexto(VerificaCurp, {}, "Ese CURP puede no estar registrado en la plataforma."_w)}, ParteComo(PiezaVerifica)},
    {222, kDesdeCurp, kCurpNoRegistrada, NoPredice()},
    {223, 21, {8, Raw, Cita("La clave de TOLVANEC '"_w, "' es incorrecta."_w),
               Frase("La clave de TOLVANEC es distinta a la registrda para ese CURP."_w)}, NoPredice()},
    {225, 29, DistintoAlRegistrado(kApellidoPaterno, kMasculino), NoPredice()},
    {226, 79, DistintoAlRegistrado(kApellidoMaterno, kMasculino), NoPredice()},
    {227, 129, DistintoAlRegistrado(kNombre, kMasculino), NoPredice()},
    {228, 179, DistintoAlRegistrado(kFechaNacimiento, kFemenino), NoPredice()},
    {229, 187, DistintoAlRegistrado(kGenero, kMasculino, "el género"_w), NoPredice()},
    {232, 188, {8, Raw, Cita("La fecha de baja '"_w, "' no corresponde a la quincena actual."_w),
                FraseAnexa(ERRORFECHA, "la fecha de baja"_w,
                           "La fecha de baja debe estar comprendida en la quincena que se procesa, o en la quincena inmediata anterior."_w)}, ParteComo(PiezaVerifica)},
};
// clang-format on

}  // namespace

std::span<const Entrada> EntradasBaja() {
  return kBaja;
}
