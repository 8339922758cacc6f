// The termination record (type "06").
#include <gtest/gtest.h>

#include "linea_prueba.h"

namespace {

// clang-format off
using prueba::Comprueba;

// Must stay well formed: code 2 expects no explanation for it, and code 221 expects kPlataforma
// with nothing in front. Its eleventh character is the H for sex, the one that the X in
// "GOMA800101XDFRRR01" replaces.
const std::string kCurp = "GOMA800101HDFRRR01";
// Codes 10 and 230 share this text. Causes 00 and 06, just outside the range, both get it, and 05
// passes. A "5" followed by a blank is reported for its missing zero and does not reach this list.
const std::string kCausa =
    "La causa de baja debe ser '01' para Renuncia, '02' para Defunción, '03' para Pensión, '04' para Incapacidad, o "
    "'05' para Recesión.";
// Opens with a blank because the name of the field goes in front. For a blank country, this
// sentence follows the one about the empty field directly, with neither a blank nor a line break
// between them, and the comparison is exact.
const std::string kIso = " debe ser un país de los establecidos en la norma ISO 3166 alpha-3. 'MEX' para México.";
// Code 232 gives this text without weighing the date against the day of processing: 20240610 gets
// it although the day is 20240615. A blank date adds its own sentence first, then "\r\n" and one
// blank.
const std::string kQuincena =
    "La fecha de baja debe estar comprendida en la quincena que se procesa, o en la quincena inmediata anterior.";
// The closing line of code 221. What is wrong with the form of the CURP goes before it, separated
// by "\r\n" alone, without the extra blank that kQuincena has in front.
const std::string kPlataforma = "Ese CURP puede no estar registrado en la plataforma.";

// An empty explanation means that the checks of that code find nothing. They differ between fields
// that look alike: either the surname or the inner number may be blank, but the name and the outer
// number may not. In a surname "!" passes, while an accented letter or lower case does not. Titles
// drop the trailing blanks of names and addresses but keep leading ones; keys and dates are quoted
// at full width.
TEST(ListaBaja, Fields) {
  // Several cases write a field one position late to give it a leading blank: the neighbourhood
  // begins at 338 and is written at 339, the area code begins at 418 and is written at 419.
  // Telephone fields are filled with blanks on the right, so "55" at 418 passes although the field
  // is wider, while the key, filled with zeros on the left, fails as "1234" and four blanks. The
  // last two e-mail cases fix an order: the missing "@" is reported before the leading blanks, on
  // a line of its own.
  Comprueba("06", {
      {"key with trailing blanks", 3, {{21, "1234"}}, "La clave de TOLVANEC '1234    ' no es válida.",
       "La clave de TOLVANEC debe rellenarse de ceros a la izquierda."},
      {"key valid", 3, {{21, "00001234"}}, "La clave de TOLVANEC '00001234' no es válida.", ""},
      {"surname blank", 4, {}, "El apellido paterno '' no es válido.", ""},
      {"surname with !", 4, {{29, "PEREZ!GOMEZ"}}, "El apellido paterno 'PEREZ!GOMEZ' no es válido.", ""},
      {"surname with accent", 4, {{29, "PÉREZ"}}, "El apellido paterno 'PÉREZ' no es válido.",
       "El apellido paterno contiene caracteres no válidos."},
      {"second surname lower case", 5, {{79, "Lopez"}}, "El apellido materno 'Lopez' no es válido.",
       "El apellido materno contiene caracteres no válidos."},
      {"name blank", 6, {}, "El nombre '' no es válido.", "El nombre no puede estar vacío."},
      {"birth date with letters", 7, {{179, "1980O101"}}, "La fecha de nacimieno '1980O101' no es válida.",
       "La fecha de nacimiento contiene caracteres que no son números."},
      {"sex h", 8, {{187, "h"}}, "El género 'h' no es válida.", ""},
      {"sex blank", 8, {}, "El género ' ' no es válida.", "El género debe ser 'H' para Hombre, o 'M' para mujer."},
      {"sex F", 8, {{187, "F"}}, "El género 'F' no es válida.", "El género debe ser 'H' para Hombre, o 'M' para mujer."},
      {"termination tomorrow", 9, {{188, "20240616"}}, "La fecha de baja '20240616' no es válida.",
       "La fecha de baja no puede ser posterior a la fecha en que se procesa."},
      {"termination today", 9, {{188, "20240615"}}, "La fecha de baja '20240615' no es válida.", ""},
      {"termination of 30 February", 9, {{188, "20240230"}}, "La fecha de baja '20240230' no es válida.",
       "El día '30' del mes '02' del año '2024' no es una fecha válida. Debe especificar una fecha en formato "
       "AAAAMMDD."},
      {"cause 05", 10, {{196, "05"}}, "La causa de baja '05' no es válida.", ""},
      {"cause 06", 10, {{196, "06"}}, "La causa de baja '06' no es válida.", kCausa},
      {"cause 00", 230, {{196, "00"}}, "La causa de baja '00' no es válida.", kCausa},
      {"cause 5 and blank", 230, {{196, "5"}}, "La causa de baja '5 ' no es válida.",
       "La causa de baja debe rellenarse de ceros a la izquierda."},
      {"street double space", 11, {{198, "CALLE  5"}}, "El domicilio 'CALLE  5' no es válido.",
       "El domicilio contiene dos espacios juntos."},
      {"street number blank", 12, {}, "El número exterior '' no es válido.", "El número exterior no puede estar vacío."},
      {"inner number blank", 13, {}, "El número interior '' no es válido.", ""},
      {"neighbourhood leading blank", 14, {{339, "CENTRO"}}, "La colonia ' CENTRO' no es válida.",
       "La colonia contiene espacios a la izquierda."},
      {"municipality blank", 15, {}, "La delegación o el municipio '     ' no es válido.",
       "La delegación o el municipio no puede estar vacío."},
      {"postal code with a letter", 16, {{408, "0600O"}}, "El código postal '0600O' no es válido.",
       "El código postal contiene caracteres que no son números."},
      {"state NE", 17, {{413, "NE"}}, "La entidad federativa de su domicilio 'NE' no es válida.", ""},
      {"state df", 17, {{413, "df"}}, "La entidad federativa de su domicilio 'df' no es válida.",
       "La clave de la entidad federativa de su domicilio debe ser una del catálogo de RENAPO."},
      {"country MEX", 18, {{415, "MEX"}}, "El país de su domicilio 'MEX' no es válido.",
       "El código de país de domicilio" + kIso},
      {"country blank", 18, {}, "El país de su domicilio '   ' no es válido.",
       "El código de país de domicilio no puede estar vacío.El código de país de domicilio" + kIso},
      {"area code after a blank", 19, {{419, "55"}}, "La clave LADA del domicilio ' 55' no es válida.",
       "La clave LADA del domicilio debe rellenarse de espacios a la derecha."},
      {"area code 5A", 19, {{418, "5A"}}, "La clave LADA del domicilio '5A' no es válida.",
       "La clave LADA del domicilio contiene caracteres que no son números."},
      {"area code 55", 19, {{418, "55"}}, "La clave LADA del domicilio '55' no es válida.", ""},
      {"area code blank", 19, {}, "La clave LADA del domicilio '' no es válida.", ""},
      {"telephone in groups", 20, {{421, "55 1234 5678"}}, "El teléfono del domicilio '55 1234 5678' no es válido.",
       "El teléfono del domicilio contiene caracteres que no son números."},
      {"work area code", 21, {{434, "8X"}}, "La clave LADA del trabajo '8X' no es válida.",
       "La clave LADA del trabajo contiene caracteres que no son números."},
      {"work telephone", 22, {{438, "12345678"}}, "El teléfono del trabajo ' 12345678' no es válido.",
       "El teléfono del trabajo debe rellenarse de espacios a la derecha."},
      {"e-mail leading blank and no @", 23, {{451, "ana"}}, "El correo electrónico ' ana' no es válido.",
       "El correo electrónico no contiene un '@' para separar el usuario del dominio.\r\n"
       "El correo electrónico contiene espacios a la izquierda."},
      {"e-mail after eight blanks", 23, {{458, "ana@correo.mx"}},
       "El correo electrónico '        ana@correo.mx' no es válido.",
       "El correo electrónico contiene espacios a la izquierda."},
  });
}

// Codes 222, 223 and 225 to 229 speak of data registered elsewhere, while these cases supply just
// the line and the day of processing. Their explanations are therefore fixed texts, and the value
// from the line appears in the title alone. Code 201 names the movement and record type, BAJA
// (06), where the same code on a registration names ALTA (02).
TEST(ListaBaja, WholeTermination) {
  // The last three cases hold the edges of this record's list. Code 24 gives no explanation even
  // with the faulty area code "8X" at 434, which code 21 does explain. A code without an entry is
  // titled with its number filled to three digits, so 24 becomes 024. Code 208 has an entry for
  // registrations and none here, just as 222 has one here and none there; an entry moved to the
  // shared list would break one of these cases.
  Comprueba("06", {
      {"duplicated termination", 201, {{3, kCurp}}, "Movimiento de BAJA duplicado para el mismo CURP.",
       "Existe más de un registro de BAJA (06) para el CURP " + kCurp},
      {"well-formed CURP", 221, {{3, kCurp}}, "La clave CURP '" + kCurp + "' es incorrecta.", kPlataforma},
      {"CURP with X in 11", 221, {{3, "GOMA800101XDFRRR01"}}, "La clave CURP 'GOMA800101XDFRRR01' es incorrecta.",
       "La posición 11 del CURP debe ser 'H' para hombre o 'M' para mujer.\r\n" + kPlataforma},
      {"CURP not registered", 222, {{3, kCurp}}, "La clave CURP '" + kCurp + "' NO está registrada.",
       "No se encuentra registrado un empleado con esa clave CURP."},
      {"another key", 223, {{21, "00001234"}}, "La clave de TOLVANEC '00001234' es incorrecta.",
       "La clave de TOLVANEC es distinta a la registrda para ese CURP."},
      {"another surname", 225, {{29, "PEREZ"}}, "El apellido paterno 'PEREZ' es incorrecto.",
       "El apellido paterno es distinto al registrado para ese CURP."},
      {"another second surname", 226, {{79, "LOPEZ"}}, "El apellido materno 'LOPEZ' es incorrecto.",
       "El apellido materno es distinto al registrado para ese CURP."},
      {"another name", 227, {{129, "ANA"}}, "El nombre 'ANA' es incorrecto.",
       "El nombre es distinto al registrado para ese CURP."},
      {"another birth date", 228, {{179, "19800101"}}, "La fecha de nacimieno '19800101' es incorrecta.",
       "La fecha de nacimiento es distinta a la registrada para ese CURP."},
      {"another sex", 229, {{187, "M"}}, "El género 'M' es incorrecto.",
       "El género es distinto al registrado para ese CURP."},
      {"termination in the fortnight", 232, {{188, "20240610"}},
       "La fecha de baja '20240610' no corresponde a la quincena actual.", kQuincena},
      {"termination blank", 232, {}, "La fecha de baja '        ' no corresponde a la quincena actual.",
       "No se especificó la fecha de baja.\r\n " + kQuincena},
      {"CURP of the employee list", 2, {{3, kCurp}}, "La clave CURP '" + kCurp + "' es incorrecta.", ""},
      {"no telephone", 64, {}, "Teléfono de CASA y OFICINA están vacíos. Debe registrar al menos un teléfono.",
       "Se requiere de al menos un teléfono para localizar al empleado."},
      {"24 has no entry", 24, {{434, "8X"}}, "Error código 024", ""},
      {"27 has no entry", 27, {}, "Error código 027", ""},
      {"registration codes have no entry", 208, {}, "Error código 208", ""},
  });
}

// clang-format on

}  // namespace
