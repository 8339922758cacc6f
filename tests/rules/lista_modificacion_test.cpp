// The modification record (type "04").
#include <gtest/gtest.h>

#include "linea_prueba.h"

namespace {

// clang-format off
using prueba::Comprueba;

// Well formed, so code 702 finds no fault in its positions and falls back to the RENAPO text.
const std::string kCurp = "GOMA800101HDFRRR01";
// Begins with the quote that closes the union key; the two cases put four blanks before it, the
// width of the field as quoted.
const std::string kSindicato = "' al que se encuentra adscrito el trabajador no es válido.";
// Code 701 gives it outright. Code 702 gives it after the CURP passes the position rules, in lower
// case too; 'GOMAABCDEFHDFRRR01' has letters in positions 5 to 10 and gets that sentence instead.
const std::string kRenapo =
    "Los datos del empleado son distintos al registrado en RENAPO para esa CURP, o no existe ese CURP en RENAPO.";

// Covers the codes that type "04" knows beyond the shared employee fields. The last three, 63, 231
// and 700, are ones that registrations explain; a modification must leave them with the default
// title and no explanation, so mixing in the list of type "02" fails here.
TEST(ListaModificacion, EveryEntry) {
  // Code 38 depends on the membership at column 548: '00' asks for a blank union, '01' asks for a
  // union key. The '00' at column 564 falls in the end date, columns 558 to 565, and does not
  // reach the quoted union. Code 223 looks at the form of the key first: a blank key and '1234
  // ' get their own sentences, and '00001234' gets the one about another key. November has 30
  // days, so 20231130 passes and 20231131 does not.
  Comprueba("04", {
      {"category with blanks", 28, {{509, "JEFE DE AREA"}}, "La categoría 'JEFE DE AREA' no es válida.",
       "La categoría contiene caracteres no válidos."},
      {"category valid", 215, {{509, "JEFE01"}}, "La categoría 'JEFE01' no es válida.", ""},
      {"level key blank", 29, {}, "La clave de nivel '    ' no es válida.", "La clave de nivel no puede estar vacío."},
      {"216 is 29", 216, {{524, "12"}}, "La clave de nivel '12  ' no es válida.",
       "La clave de nivel debe rellenarse de ceros a la izquierda."},
      {"rank A", 30, {{528, "A"}}, "El rango del empleado 'A' no es válido.",
       "El rango del empleado contiene caracteres que no son números."},
      {"217 is 30", 217, {{528, "1"}}, "El rango del empleado '1' no es válido.", ""},
      {"workplace", 31, {{529, "000012345"}}, "El centro de trabajo '000012345' no es válido.", ""},
      {"218 is 31", 218, {{529, "0000.2345"}}, "El centro de trabajo '0000.2345' no es válido.",
       "El centro de trabajo contiene caracteres que no son números."},
      {"public servant key", 32, {{538, "00000000ñ1"}}, "La clave del servidor público '00000000ñ1' no es válida.",
       "La clave del servidor público contiene caracteres que no son números."},
      {"union membership 01", 33, {{548, "01"}}, "El estado de sindicalizado '01' no es válido.", ""},
      {"union membership 03", 33, {{548, "03"}}, "El estado de sindicalizado '03' no es válido.",
       "El estado de sindicalizado debe ser '00' para No Sindicalizado, o '01' para Sindicalizado."},
      {"start date tomorrow", 34, {{550, "20240616"}}, "La fecha inicial de contratación '20240616' no es válida.",
       "La fecha inicial de contratación no puede ser posterior a la fecha en que se procesa."},
      {"end date of 31 November", 35, {{558, "20231131"}}, "La fecha final de contratación '20231131' no es válida.",
       "El día '31' del mes '11' del año '2023' no es una fecha válida. Debe especificar una fecha en formato "
       "AAAAMMDD."},
      {"end date valid", 35, {{558, "20231130"}}, "La fecha final de contratación '20231130' no es válida.", ""},
      {"union of a member not in a union", 38, {{548, "00"}}, "El sindicato '    " + kSindicato,
       "El campo debe estar vacío si el trabajador no es sindicalizado."},
      {"union blank for a member", 38, {{548, "01"}, {564, "00"}}, "El sindicato '    " + kSindicato,
       "Se debe registrar el sindicato al que se encuentra adscrito el trabajador. Los valores válidos son: 'S001' "
       "para BRELOTA, 'S002' para GANDURIS, 'S003' para LOPRINDA, y 'S004' para WERTAVO."},
      {"duplicated modification", 201, {{3, kCurp}}, "Movimiento de MODIFICACIÓN duplicado para el mismo CURP.",
       "Existe más de un registro de MODIFICACIÓN (04) para el CURP " + kCurp},
      {"CURP not registered", 222, {{3, kCurp}}, "La clave CURP '" + kCurp + "' NO está registrada.",
       "No se encuentra registrado un empleado con esa clave CURP."},
      {"another key registered", 223, {{34, "00001234"}}, "La clave de TOLVANEC '00001234' no es válida.",
       "Se encuentra registrada otra clave de TOLVANEC para ese CURP."},
      {"key blank", 223, {}, "La clave de TOLVANEC '        ' no es válida.",
       "La clave de TOLVANEC no puede estar vacío."},
      {"key with trailing blanks", 223, {{34, "1234"}}, "La clave de TOLVANEC '1234    ' no es válida.",
       "La clave de TOLVANEC debe rellenarse de ceros a la izquierda."},
      {"RENAPO", 701, {{3, kCurp}}, "Los datos registrados en RENAPO del CURP " + kCurp + " son distintos.", kRenapo},
      {"well-formed CURP", 702, {{3, kCurp}}, "La clave CURP '" + kCurp + "' es incorrecta.", kRenapo},
      {"CURP with letters in 5 to 10", 702, {{3, "GOMAABCDEFHDFRRR01"}},
       "La clave CURP 'GOMAABCDEFHDFRRR01' es incorrecta.", "Las posiciones 5 a 10 del CURP deben ser números."},
      {"lower-case CURP is well formed", 702, {{3, "goma800101hdfrrr01"}},
       "La clave CURP 'goma800101hdfrrr01' es incorrecta.", kRenapo},
      {"registration code 63", 63, {}, "Error código 063", ""},
      {"registration code 231", 231, {}, "Error código 231", ""},
      {"registration code 700", 700, {}, "Error código 700", ""},
  });
}

// clang-format on

}  // namespace
