// The registration record (type "02").
#include <gtest/gtest.h>

#include "linea_prueba.h"

namespace {

// clang-format off
using prueba::Comprueba;

// Eighteen characters: written at position 3 it fills positions 3 to 20 exactly, so the title of
// code 208 quotes it with no padding.
const std::string kCurp = "GOMA800101HDFRRR01";
// Fifteen characters and three blanks, to keep the full width of 18. Codes 201 and 700 must quote
// the blanks too, so a CURP trimmed before it is quoted would fail those cases.
const std::string kCorta = "GOMA800101HDFRR   ";  // a CURP that ends in blanks
// Opens with a blank because each case puts the field's name in front of it.
const std::string kSinNumeros = " contiene caracteres que no son números.";
// Expected for two digits other than 00 and 01, such as "02". The form of the field is judged
// first: "0A" gets the text about numbers and " 1" the one about leading zeros, and neither gets
// this list.
const std::string kSindicalizado =
    "El estado de sindicalizado debe ser '00' para No Sindicalizado, o '01' para Sindicalizado.";
// Stands alone when some union is given, S002 and lower-case s001 included, and comes after
// kRegistrar when the union is blank.
const std::string kValores =
    "Los valores válidos son: 'S001' para BRELOTA, 'S002' para GANDURIS, 'S003' para LOPRINDA, y 'S004' para "
    "WERTAVO.";
// Ends in a blank because kValores follows on the same line, without a "\r\n" between them. It is
// expected when the union is blank and the membership is "01".
const std::string kRegistrar = "Se debe registrar el sindicato al que se encuentra adscrito el trabajador. ";
// Needs the membership to be exactly "00". With "0" and a blank at 564-565 the same union S001
// gets kValores instead.
const std::string kVacioSi = "El campo debe estar vacío si el trabajador no es sindicalizado.";
// Opens with the quote that closes the union in the title. The four characters before it are
// quoted as they stand in the line, so a blank union shows as four blanks.
const std::string kSindicato = "' al que se encuentra adscrito el trabajador no es válido.";
// Codes 39 and 40 give this text whatever the line holds: one case has 99999 at 602 and the other
// leaves the line blank.
const std::string kFueraDeUso =
    "Este campo quedó fuera de uso. Posiblemente existe basura en el filler para llenar los 700 caracteres.";
// Code 231 ends with this text in all its cases. A blank or impossible date first gets its own
// sentence, then "\r\n" and one blank; the valid date 20240601 gets this text alone.
const std::string kDiezDias = "La fecha de ingreso no puede ser de más de diez días previos la fecha en que se procesa.";
// The code brings this text, not the size of the key: the case with 00012345, that is 12,345,
// expects it as well. A blank key puts its own sentence first.
const std::string kMillon = "La clave de TOLVANEC (aún) no puede ser superior a 1,000,000.";
const std::string kRenapo =
    "Los datos del empleado son distintos al registrado en RENAPO para esa CURP, o no existe ese CURP en RENAPO.";

// An empty explanation means that the field passes the checks its code runs. The day of processing
// is 20240615, so a start date of 20240616 is too late and 20240615 passes. Codes 215 to 218 give
// the same titles as 30 to 33, so a change to one code of a pair must hold for the other.
TEST(ListaAlta, EmploymentFields) {
  // Where a field is written decides its blanks. The workplace begins at 545; seven digits at 547
  // leave two blanks in front, and the title must show all nine characters. The category is quoted
  // without its trailing blanks, so an empty one gives ''.
  Comprueba("02", {
      {"start date of 30 February", 28, {{509, "20240230"}}, "La fecha inicial de contratación '20240230' no es válida.",
       "El día '30' del mes '02' del año '2024' no es una fecha válida. Debe especificar una fecha en formato "
       "AAAAMMDD."},
      {"start date tomorrow", 28, {{509, "20240616"}}, "La fecha inicial de contratación '20240616' no es válida.",
       "La fecha inicial de contratación no puede ser posterior a la fecha en que se procesa."},
      {"start date today", 28, {{509, "20240615"}}, "La fecha inicial de contratación '20240615' no es válida.", ""},
      {"start date of year 0000", 28, {{509, "00000615"}},
       "La fecha inicial de contratación '00000615' no es válida.",
       "El día '15' del mes '06' del año '0000' no es una fecha válida. Debe especificar una fecha en formato "
       "AAAAMMDD."},
      {"end date blank", 29, {}, "La fecha final de contratación '        ' no es válida.",
       "No se especificó la fecha final de contratación."},
      {"end date far ahead", 29, {{517, "99991231"}}, "La fecha final de contratación '99991231' no es válida.",
       "La fecha final de contratación no puede ser posterior a la fecha en que se procesa."},
      {"category with a blank inside", 30, {{525, "A B"}}, "La categoría 'A B' no es válida.",
       "La categoría contiene caracteres no válidos."},
      {"category blank", 215, {}, "La categoría '' no es válida.", "La categoría no puede estar vacío."},
      {"category valid", 30, {{525, "JEFE01"}}, "La categoría 'JEFE01' no es válida.", ""},
      {"level key with a letter", 31, {{540, "01A2"}}, "La clave de nivel '01A2' no es válida.",
       "La clave de nivel" + kSinNumeros},
      {"216 is 31", 216, {{540, "0012"}}, "La clave de nivel '0012' no es válida.", ""},
      {"rank blank", 32, {}, "El rango del empleado ' ' no es válido.", "El rango del empleado no puede estar vacío."},
      {"rank 7", 217, {{544, "7"}}, "El rango del empleado '7' no es válido.", ""},
      {"workplace with leading blanks", 33, {{547, "1234567"}}, "El centro de trabajo '  1234567' no es válido.",
       "El centro de trabajo debe rellenarse de ceros a la izquierda."},
      {"218 is 33", 218, {{545, "12345678X"}}, "El centro de trabajo '12345678X' no es válido.",
       "El centro de trabajo" + kSinNumeros},
      {"public servant key with a minus", 34, {{554, "-000000001"}},
       "La clave del servidor público '-000000001' no es válida.", "La clave del servidor público" + kSinNumeros},
      {"union membership 00", 35, {{564, "00"}}, "El estado de sindicalizado '00' no es válido.", ""},
      {"union membership 01", 35, {{564, "01"}}, "El estado de sindicalizado '01' no es válido.", ""},
      {"union membership 02", 35, {{564, "02"}}, "El estado de sindicalizado '02' no es válido.", kSindicalizado},
      {"union membership 0A", 35, {{564, "0A"}}, "El estado de sindicalizado '0A' no es válido.",
       "El estado de sindicalizado" + kSinNumeros},
      {"union membership blank and 1", 35, {{564, " 1"}}, "El estado de sindicalizado ' 1' no es válido.",
       "El estado de sindicalizado debe rellenarse de ceros a la izquierda."},
      {"union of a member not in a union", 38, {{564, "00"}, {570, "S001"}}, "El sindicato 'S001" + kSindicato,
       kVacioSi},
      {"union blank for a member", 38, {{564, "01"}}, "El sindicato '    " + kSindicato, kRegistrar + kValores},
      {"union ABCD", 38, {{564, "01"}, {570, "ABCD"}}, "El sindicato 'ABCD" + kSindicato, kValores},
      {"union S002 is not compared", 38, {{564, "01"}, {570, "S002"}}, "El sindicato 'S002" + kSindicato, kValores},
      {"membership 0 and a blank is not 00", 38, {{564, "0"}, {570, "S001"}}, "El sindicato 'S001" + kSindicato,
       kValores},
      {"union in lower case", 38, {{564, "01"}, {570, "s001"}}, "El sindicato 's001" + kSindicato, kValores},
  });
}

// Codes that judge more than the form of one field. Where the form is checked too, its sentence
// comes first and the code's own follows after "\r\n" and a blank; the comparison is exact, so
// that blank counts.
TEST(ListaAlta, WholeRegistration) {
  // The regime cases mark both ends of the range: 00 and 05 are refused, 01 and 04 pass, and "1"
  // with a blank is reported for its missing zero instead. The last two cases show where a code is
  // looked up: 36 is answered from the shared list, while 222, which the termination record knows,
  // gives just its number and no explanation here.
  Comprueba("02", {
      {"saving percentage", 39, {{602, "99999"}}, "El procentaje de ahorro voluntario del S.C.I. no es válido.",
       kFueraDeUso},
      {"saving quota", 40, {}, "La cuota de ahorro voluntario del S.C.I. no es válida.", kFueraDeUso},
      {"contract dates", 63, {{509, "20240301"}, {517, "2024 2"}},
       "La fecha inicial de contratación es posterior a la fecha inicial.",
       "La fecha inicial es '20240301' y la fecha final es '2024 2  ', en formato AAAAMMDD."},
      {"duplicated registration", 201, {{3, kCorta}}, "Movimiento de ALTA duplicado para el mismo CURP.",
       "Existe más de un registro de ALTA (02) para el CURP " + kCorta},
      {"CURP already registered", 208, {{3, kCurp}}, "La clave CURP '" + kCurp + "' ya está registrada.",
       "Esa clave CURP ya se encuentra registrada como empleado activo."},
      {"entry date valid", 231, {{207, "20240601"}}, "La fecha de ingreso '20240601' no corresponde a la quincena actual.",
       kDiezDias},
      {"entry date blank", 231, {}, "La fecha de ingreso '        ' no corresponde a la quincena actual.",
       "No se especificó la fecha de ingreso.\r\n " + kDiezDias},
      {"entry date of month 13", 231, {{207, "20241301"}},
       "La fecha de ingreso '20241301' no corresponde a la quincena actual.",
       "El día '01' del mes '13' del año '2024' no es una fecha válida. Debe especificar una fecha en formato "
       "AAAAMMDD.\r\n " + kDiezDias},
      {"key too large", 233, {{34, "00012345"}}, "La clave de TOLVANEC '00012345' es mayor a 1,000,000.", kMillon},
      {"key too large and blank", 233, {}, "La clave de TOLVANEC '        ' es mayor a 1,000,000.",
       "La clave de TOLVANEC no puede estar vacío.\r\n " + kMillon},
      {"key in a registration", 234, {{34, "ABC"}}, "La clave de TOLVANEC 'ABC     ' no puede contener caracteres.",
       "Al dar de alta, no puede registrarse ninguna clave de TOLVANEC (debe reportarse como espacios en blanco)."},
      {"entry date missing", 235, {}, "La fecha de ingreso '        ' no puede estar vacía.",
       "No se especificó la fecha de ingreso.\r\n Debe especificarse una fecha de ingreso."},
      {"entry date present", 235, {{207, "20240101"}}, "La fecha de ingreso '20240101' no puede estar vacía.",
       "Debe especificarse una fecha de ingreso."},
      {"pensioners' regime 05", 236, {{507, "05"}}, "El régimen laboral '05' no es válido.",
       "El régimen laboral no es válido (institución de pensionados)."},
      {"pensioners' regime 00", 236, {{507, "00"}}, "El régimen laboral '00' no es válido.",
       "El régimen laboral no es válido (institución de pensionados)."},
      {"pensioners' regime 01", 236, {{507, "01"}}, "El régimen laboral '01' no es válido.", ""},
      {"pensioners' regime 04", 236, {{507, "04"}}, "El régimen laboral '04' no es válido.", ""},
      {"pensioners' regime 1 and blank", 236, {{507, "1"}}, "El régimen laboral '1 ' no es válido.",
       "El régimen laboral debe rellenarse de ceros a la izquierda."},
      {"RENAPO", 700, {{3, kCorta}}, "Los datos registrados en RENAPO del CURP " + kCorta + " son distintos.", kRenapo},
      {"codes of the shared list answer first", 36, {{566, "N"}}, "El indicador de suplencia 'N' no es válido.",
       "El indicador de suplencia debe ser 'S' para suplencia, o espacio en blanco ' ' para NO suplencia."},
      {"modification codes are unknown here", 222, {}, "Error código 222", ""},
  });
}

// clang-format on

}  // namespace
