// The employee lists: CURP and telephones of types "02", "04" and "06", and the fields that
// registrations and modifications share.
#include <gtest/gtest.h>

#include "linea_prueba.h"

namespace {

// clang-format off
using prueba::Comprueba;

// Meets the position rules that the faulty CURP below breaks: '800101' in positions 5 to 10, 'H'
// in 11 and '1' in 18.
const std::string kCurpBien = "GOMA800101HDFRRR01";

// A case gives a name, a rejection code, the texts to put on the line, the expected title and the
// expected explanation. Texts are placed by column counted from 1, so {3, kCurpBien} fills columns
// 3 to 20, right after the record type. An empty explanation means the entry finds nothing to
// explain, while the title still quotes the text.
TEST(ListaEmpleado, CurpAndTelephonesOnEveryEmployeeRecord) {
  // Codes 2 and 64 must read the same under the three types, so an entry changed for one type
  // alone fails here.
  for (const char* tipo : {"02", "04", "06"}) {
    // The faulty CURP breaks three rules: 'X' in position 10, 'X' in position 11 and 'A' in
    // position 18. Each adds a sentence, in order of position and joined by CR LF. The telephone
    // case needs no texts, because blank columns are what code 64 reports.
    Comprueba(tipo, {
        {"well-formed CURP", 2, {{3, kCurpBien}}, "La clave CURP '" + kCurpBien + "' es incorrecta.", ""},
        {"CURP with faults", 2, {{3, "GOMA80010XXDFRRR0A"}}, "La clave CURP 'GOMA80010XXDFRRR0A' es incorrecta.",
         "Las posiciones 5 a 10 del CURP deben ser números.\r\n"
         "La posición 11 del CURP debe ser 'H' para hombre o 'M' para mujer.\r\n"
         "La posición 18 del CURP deben ser un número."},
        {"no telephone", 64, {}, "Teléfono de CASA y OFICINA están vacíos. Debe registrar al menos un teléfono.",
         "Se requiere de al menos un teléfono para localizar al empleado."},
    });
  }
}

// Starts with a blank because the field's name goes in front. It is expected for a character that
// is neither digit nor blank, such as the 'A' in '12A45'.
const std::string kSinNumeros = " contiene caracteres que no son números.";
// Expected when the digits do not fill a fixed-width number: '1234    ', ' 6000' and '3 ' get it,
// whichever side the blanks are on.
const std::string kCeros = " debe rellenarse de ceros a la izquierda.";
// Not every blank field earns this: a blank name, street or municipality does, while a blank
// paternal surname, inner number or area code gets no explanation.
const std::string kVacio = " no puede estar vacío.";
// The field has 13 columns, and the homoclave is what follows the first 10 characters.
// 'GOMA800101AB ' leaves 2 and 'GOMA800101A  ' leaves 1, so both get this text; with 10 or 13
// characters the homoclave is absent or complete, and neither does.
const std::string kHomoclave =
    "La homoclave del R.F.C. debe medir 3 caracteres (los dígitos asignados por el TOLVANEC para diferenciar RFCs "
    "homónimos no son una homoclave válida).";
// The cases sit on the edges of the range: '32' and '39' pass, '00' and '33' get this text. '3 '
// gets the zero-fill sentence instead, so the fill is checked before the range.
const std::string kNacimiento =
    "La entidad federativa de nacimiento debe ser un número de '01' a '32', o '39' si nació en el extranjero.";
// A lower-case 'm' passes without explanation, so the sex is compared without regard to case; 'X'
// and a blank get this text.
const std::string kGenero = "El género debe ser 'H' para Hombre, o 'M' para mujer.";
const std::string kCivil = "El estado civil debe ser '0' para Soltero, '1' para Casado, o '2' para Concubinato.";
// Case counts here, unlike for the sex: 'DF' passes and 'df' gets this text. Digits such as '15'
// and a blank state get it too.
const std::string kRenapo = "La clave de la entidad federativa de su domicilio debe ser una del catálogo de RENAPO.";
const std::string kIso =
    " debe ser un país de los establecidos en la norma ISO 3166 alpha-3. 'MEX' para México.";
// Comes first when both e-mail faults apply, with CR LF between them. A blank e-mail gets this
// sentence alone.
const std::string kArroba = "El correo electrónico no contiene un '@' para separar el usuario del dominio.";
// Given when blanks stand before some text. Text at column 468 leaves one blank, since the field
// starts at 467; text at 475 leaves eight, and the title keeps them all.
const std::string kIzquierda = "El correo electrónico contiene espacios a la izquierda.";
const std::string kRegimen =
    "El régimen laboral debe ser '01' para Base, '02' para Confianza, '03' para Suplencia, o '04' para Contrato.";
const std::string kSuplencia =
    "El indicador de suplencia debe ser 'S' para suplencia, o espacio en blanco ' ' para NO suplencia.";
// The edges are pinned by '000' and '016', which get this text, and '015', which passes. The days
// are explained when column 566 holds a capital 'S': the same '016' after a lower-case 's' gets no
// explanation.
const std::string kDias = "Mínimo puede cotizar un día, y máximo puede cotizar 15 días.";
const std::string kPercepciones =
    "El empleado no tiene registros de percepciones. Como servidor público, debe percibir al menos el salario "
    "mínimo.";

// The columns run on without gaps: R.F.C. 21 to 33, key 34 to 41, paternal surname from 42, so a
// text longer than its field would spill into the next. Fixed-width fields are quoted with their
// trailing blanks, as in 'GOMA800101AB ', while names lose those and keep the leading ones, as in
// ' JOSE'.
TEST(ListaCamposEmpleado, PersonalFields) {
  // The entry dates rely on the processing date in the test state being 15 June 2024: 20240615
  // passes as today and 20240616 is one day too late. 20240230 fails although 2024 is a leap year,
  // because February then ends on the 29th.
  Comprueba("02", {
      {"R.F.C. of 12 and a blank", 3, {{21, "GOMA800101AB"}}, "El R.F.C. 'GOMA800101AB ' no es válido.", kHomoclave},
      {"R.F.C. of 11", 3, {{21, "GOMA800101A"}}, "El R.F.C. 'GOMA800101A  ' no es válido.", kHomoclave},
      {"R.F.C. of 13", 3, {{21, "GOMA800101AB1"}}, "El R.F.C. 'GOMA800101AB1' no es válido.", ""},
      {"R.F.C. of 10", 3, {{21, "GOMA800101"}}, "El R.F.C. 'GOMA800101   ' no es válido.", ""},
      {"TOLVANEC key with trailing blanks", 4, {{34, "1234"}}, "La clave de TOLVANEC '1234    ' no es válida.",
       "La clave de TOLVANEC" + kCeros},
      {"TOLVANEC key valid", 4, {{34, "00001234"}}, "La clave de TOLVANEC '00001234' no es válida.", ""},
      {"blank surname", 5, {}, "El apellido paterno '' no es válido.", ""},
      {"surname with accent", 5, {{42, "PÉREZ"}}, "El apellido paterno 'PÉREZ' no es válido.",
       "El apellido paterno contiene caracteres no válidos."},
      {"second surname with double space", 6, {{92, "DE  LA CRUZ"}}, "El apellido materno 'DE  LA CRUZ' no es válido.",
       "El apellido materno contiene dos espacios juntos."},
      {"second surname valid with !", 6, {{92, "PEREZ!GOMEZ"}}, "El apellido materno 'PEREZ!GOMEZ' no es válido.",
       ""},
      {"blank name", 7, {}, "El nombre '' no es válido.", "El nombre" + kVacio},
      {"name with a leading blank", 7, {{143, "JOSE"}}, "El nombre ' JOSE' no es válido.",
       "El nombre contiene espacios a la izquierda."},
      {"name with a dot", 7, {{142, "J. LUIS"}}, "El nombre 'J. LUIS' no es válido.", "El nombre no puede contener puntos."},
      {"birth date of 30 February", 8, {{192, "20240230"}}, "La fecha de nacimieno '20240230' no es válida.",
       "El día '30' del mes '02' del año '2024' no es una fecha válida. Debe especificar una fecha en formato "
       "AAAAMMDD."},
      {"birth date blank", 8, {}, "La fecha de nacimieno '        ' no es válida.",
       "No se especificó la fecha de nacimiento."},
      {"birth state 39", 9, {{200, "39"}}, "La entidad federativa de nacimiento '39' no es válida.", ""},
      {"birth state 32", 9, {{200, "32"}}, "La entidad federativa de nacimiento '32' no es válida.", ""},
      {"birth state 33", 9, {{200, "33"}}, "La entidad federativa de nacimiento '33' no es válida.", kNacimiento},
      {"birth state 00", 9, {{200, "00"}}, "La entidad federativa de nacimiento '00' no es válida.", kNacimiento},
      {"birth state 3 and a blank", 9, {{200, "3"}}, "La entidad federativa de nacimiento '3 ' no es válida.",
       "La entidad federativa de nacimiento" + kCeros},
      {"nationality blank", 10, {},
       "La nacionalidad '   ' no es válida.",
       "El código de nacionalidad no puede estar vacío.El código de nacionalidad" + kIso},
      {"211 is 10", 211, {{202, "XYZ"}}, "La nacionalidad 'XYZ' no es válida.", "El código de nacionalidad" + kIso},
      {"sex m", 11, {{205, "m"}}, "El género 'm' no es válida.", ""},
      {"sex X", 11, {{205, "X"}}, "El género 'X' no es válida.", kGenero},
      {"sex blank", 11, {}, "El género ' ' no es válida.", kGenero},
      {"marital status 2", 12, {{206, "2"}}, "El estado civil '2' no es válido.", ""},
      {"marital status 3", 12, {{206, "3"}}, "El estado civil '3' no es válido.", kCivil},
      {"marital status A", 12, {{206, "A"}}, "El estado civil 'A' no es válido.", "El estado civil" + kSinNumeros},
      {"entry date today", 13, {{207, "20240615"}}, "La fecha de ingreso '20240615' no es válida.", ""},
      {"entry date tomorrow", 13, {{207, "20240616"}}, "La fecha de ingreso '20240616' no es válida.",
       "La fecha de ingreso no puede ser posterior a la fecha en que se procesa."},
      {"entry date with letters", 13, {{207, "2024O615"}}, "La fecha de ingreso '2024O615' no es válida.",
       "La fecha de ingreso" + kSinNumeros},
  });
}

TEST(ListaCamposEmpleado, AddressAndContactFields) {
  // Some texts start a column late to leave a leading blank: '6000' at 426 makes the postal code '
  // 6000', since its field starts at 425. The postal code is filled with zeros on the left, but
  // area codes and telephones are aligned left with blanks after them, so '55' passes and ' 55'
  // does not. A blank area code passes.
  Comprueba("04", {
      {"street valid", 14, {{215, "AV REFORMA 10"}}, "El domicilio 'AV REFORMA 10' no es válido.", ""},
      {"street lower case", 14, {{215, "Av Reforma"}}, "El domicilio 'Av Reforma' no es válido.",
       "El domicilio contiene caracteres no válidos."},
      {"street blank", 14, {}, "El domicilio '' no es válido.", "El domicilio" + kVacio},
      {"street number with !", 15, {{280, "10!"}}, "El número exterior '10!' no es válido.",
       "El número exterior contiene caracteres no válidos."},
      {"inner number blank", 16, {}, "El número interior '' no es válido.", ""},
      {"inner number with a dot", 16, {{345, "3.A"}}, "El número interior '3.A' no es válido.",
       "El número interior no puede contener puntos."},
      {"neighbourhood double space", 17, {{355, "CENTRO  SUR"}}, "La colonia 'CENTRO  SUR' no es válida.",
       "La colonia contiene dos espacios juntos."},
      {"municipality with a letter", 18, {{420, "12A45"}}, "La delegación o el municipio '12A45' no es válida.",
       "La delegación o el municipio" + kSinNumeros},
      {"postal code with leading blank", 19, {{426, "6000"}}, "El código postal ' 6000' no es válido.",
       "El código postal" + kCeros},
      {"state DF", 20, {{430, "DF"}}, "La entidad federativa de su domicilio 'DF' no es válida.", ""},
      {"state NE", 206, {{430, "NE"}}, "La entidad federativa de su domicilio 'NE' no es válida.", ""},
      {"state df", 20, {{430, "df"}}, "La entidad federativa de su domicilio 'df' no es válida.", kRenapo},
      {"state 15", 206, {{430, "15"}}, "La entidad federativa de su domicilio '15' no es válida.", kRenapo},
      {"state blank", 20, {}, "La entidad federativa de su domicilio '  ' no es válida.", kRenapo},
      {"country MEX", 21, {{432, "MEX"}}, "El país de su domicilio 'MEX' no es válido.",
       "El código de país de domicilio" + kIso},
      {"213 is 21", 213, {}, "El país de su domicilio '   ' no es válido.",
       "El código de país de domicilio no puede estar vacío.El código de país de domicilio" + kIso},
      {"area code after a blank", 22, {{436, "55"}}, "La clave LADA del domicilio ' 55' no es válida.",
       "La clave LADA del domicilio debe rellenarse de espacios a la derecha."},
      {"area code with a letter", 22, {{435, "5A"}}, "La clave LADA del domicilio '5A' no es válida.",
       "La clave LADA del domicilio contiene caracteres que no son números."},
      {"area code left-aligned", 22, {{435, "55"}}, "La clave LADA del domicilio '55' no es válida.", ""},
      {"area code blank", 22, {}, "La clave LADA del domicilio '' no es válida.", ""},
      {"home telephone in groups", 23, {{438, "55 1234 5678"}}, "El teléfono del domicilio '55 1234 5678' no es válido.",
       "El teléfono del domicilio contiene caracteres que no son números."},
      {"work area code after a blank", 24, {{452, "81"}}, "La clave LADA del trabajo ' 81' no es válida.",
       "La clave LADA del trabajo debe rellenarse de espacios a la derecha."},
      {"work telephone with a dot", 25, {{454, "5512.34"}}, "El teléfono del trabajo '5512.34' no es válido.",
       "El teléfono del trabajo contiene caracteres que no son números."},
      {"work telephone after blanks", 25, {{457, "12345678"}}, "El teléfono del trabajo '   12345678' no es válido.",
       "El teléfono del trabajo debe rellenarse de espacios a la derecha."},
      {"e-mail valid", 26, {{467, "ana@correo.mx"}}, "El correo electrónico 'ana@correo.mx' no es válido.", ""},
      {"e-mail with leading blank and no @", 26, {{468, "ana.correo.mx"}},
       "El correo electrónico ' ana.correo.mx' no es válido.", kArroba + "\r\n" + kIzquierda},
      {"e-mail with leading blanks", 26, {{475, "ana@correo.mx"}},
       "El correo electrónico '        ana@correo.mx' no es válido.", kIzquierda},
      {"e-mail blank", 26, {}, "El correo electrónico '' no es válido.", kArroba},
  });
}

TEST(ListaCamposEmpleado, EmploymentAndFixedEntries) {
  // 'S016' fills the flag at column 566 and the days at 567 to 569, and code 37 quotes the days
  // alone. Code 212 tests the municipality in steps, blank, then digits, then the catalogue, so
  // '12345' reaches the catalogue sentence and '12A45' does not.
  Comprueba("02", {
      {"regime 05", 27, {{507, "05"}}, "El régimen laboral '05' no es válido.", kRegimen},
      {"regime 00", 27, {{507, "00"}}, "El régimen laboral '00' no es válido.", kRegimen},
      {"regime 04", 27, {{507, "04"}}, "El régimen laboral '04' no es válido.", ""},
      {"214 with A1", 214, {{507, "A1"}}, "El régimen laboral 'A1' no es válido.", "El régimen laboral" + kSinNumeros},
      {"214 with 05", 214, {{507, "05"}}, "El régimen laboral '05' no es válido.", kRegimen},
      {"substitution s", 36, {{566, "s"}}, "El indicador de suplencia 's' no es válido.", ""},
      {"substitution blank", 36, {}, "El indicador de suplencia ' ' no es válido.", ""},
      {"substitution N", 36, {{566, "N"}}, "El indicador de suplencia 'N' no es válido.", kSuplencia},
      {"days with lower-case s", 37, {{566, "s016"}}, "Los días cotizados por suplencia '016' no son válidos.", ""},
      {"days with blank flag", 37, {{567, "ABC"}}, "Los días cotizados por suplencia 'ABC' no son válidos.", ""},
      {"days 016", 37, {{566, "S016"}}, "Los días cotizados por suplencia '016' no son válidos.", kDias},
      {"days 000", 37, {{566, "S000"}}, "Los días cotizados por suplencia '000' no son válidos.", kDias},
      {"days 015", 37, {{566, "S015"}}, "Los días cotizados por suplencia '015' no son válidos.", ""},
      {"days 0A1", 37, {{566, "S0A1"}}, "Los días cotizados por suplencia '0A1' no son válidos.",
       "Los días cotizados por suplencia" + kSinNumeros},
      {"days 1 and blanks", 37, {{566, "S1"}}, "Los días cotizados por suplencia '1  ' no son válidos.",
       "Los días cotizados por suplencia" + kCeros},
      {"no perceptions", 45, {}, "El empleado no tiene registradas percepciones.", kPercepciones},
      {"220 is 45", 220, {}, "El empleado no tiene registradas percepciones.", kPercepciones},
      {"voluntary saving", 65, {}, "El porcentaje y la cuota de ahorro voluntario son mayores a cero.",
       "Estos campos están fuera de uso. Posiblemente existe basura en el filler para llenar los 700 caracteres."},
      {"municipality in no catalogue", 212, {{420, "12345"}}, "La delegación o el municipio '12345' no es válido.",
       "Esa clave de delegación o el municipio no está registrado en el catálogo."},
      {"municipality with a letter", 212, {{420, "12A45"}}, "La delegación o el municipio '12A45' no es válido.",
       "La delegación o el municipio" + kSinNumeros},
      {"municipality blank", 212, {}, "La delegación o el municipio '     ' no es válido.",
       "La delegación o el municipio" + kVacio},
  });
}

// Code 7 on this same blank line gets a title and explanation of its own in PersonalFields, so the
// flag set here is what turns the entry off and leaves the default title.
TEST(ListaCamposEmpleado, NameIsExplainedOnlyAsTheValidator) {
  EstadoRechazo estado = prueba::Estado();
  estado.lValidador = false;
  const Rechazo r = ExplicaRechazo(7, prueba::Linea("02", {}), estado);
  // Titles are held in Windows-1252, where 'ó' is one byte, so they are converted before being
  // compared with the UTF-8 literal. The default title pads the code to three digits: 7 becomes
  // 007.
  EXPECT_EQ(cp1252::ToUtf8(r.cTitulo), "Error código 007");
  EXPECT_EQ(r.cExplicacion, "");
}

// clang-format on

}  // namespace
