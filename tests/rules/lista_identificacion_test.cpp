// The identification record (type "01").
#include <gtest/gtest.h>

#include "linea_prueba.h"

namespace {

// clang-format off
using prueba::Caso;
using prueba::Comprueba;

const std::string kIdent = "En el registro de identificación, ";
// Leaves its quote open, so a case continues with the key, the closing quote and the positions.
// The digits sentence follows when the key is not all digits, which includes a blank key.
const std::string kClave = kIdent + "la clave de institución pública '";
const std::string kDestino =
    kIdent + "las posiciones 18 a 24 deben ser '0000001' (la entidad destino es KIRDUNA), en vez de '";
// Codes 7 and 203 share the title. Code 203 keeps it even with the right key on the line, while
// code 7 then goes on to the date.
const std::string kTituloDestino = "Clave de entidad destino incorrecta. Debe ser '0000001'.";
const std::string kFecha = kIdent + "fecha de transmisión '";
// Added for a date that does not exist. A non-blank one also gets the sentence naming its day,
// month and year; a blank one stops here.
const std::string kSinFecha = " Debe especificar una fecha, en formato AAAAMMDD.";
// Given for a date that exists, whether 20240101 or 20991231: the entry does not compare it with
// the processing date.
const std::string kPosterior = " La fecha en el archivo no puede ser posterior a la fecha en que se procesa.";

// Under code 7 the destination key in columns 18 to 24 decides: '0000002' is blamed itself, but
// '0000001' is right, so the date 20231301 in columns 25 to 32 is explained instead. 'É' has to
// take one column, as in Windows-1252, for '12345É7' to fill the seven columns of the origin key.
TEST(ListaIdentificacion, EveryEntry) {
  Comprueba("01", {
      {"service blank", 2, {}, "Identificador de servicio incorrecto. Debe ser '01'.",
       kIdent + "las posiciones 3 y 4 deben ser '01', en vez de '  '."},
      {"service lower case", 2, {{3, "0a"}}, "Identificador de servicio incorrecto. Debe ser '01'.",
       kIdent + "las posiciones 3 y 4 deben ser '01', en vez de '0a'."},
      {"operation", 3, {{5, "02"}}, "Identificador de operación incorrecto. Debe ser '01'.",
       kIdent + "las posiciones 5 y 6 deben ser '01' (envío de institución pública hacia TOLVANEC), en vez de '02'."},
      {"origin", 4, {{7, "1 "}}, "Entidad origen incorrecta. Debe ser '17'.",
       kIdent + "las posiciones 7 y 8 deben ser '17' (el origen del archivo es una la institución pública), en vez de "
                "'1 '."},
      {"key with a letter", 5, {{9, "12A4567"}}, "Clave de entidad origen incorrecta.",
       kClave + "12A4567' (posiciones 9 a 15) no es válida. La clave deben ser puros números."},
      {"key of digits", 5, {{9, "1234567"}}, "Clave de entidad origen incorrecta.",
       kClave + "1234567' (posiciones 9 a 15) no es válida."},
      {"blank key is not digits", 5, {}, "Clave de entidad origen incorrecta.",
       kClave + "       ' (posiciones 9 a 15) no es válida. La clave deben ser puros números."},
      {"202 is 5", 202, {{9, "12A4567"}}, "Clave de entidad origen incorrecta.",
       kClave + "12A4567' (posiciones 9 a 15) no es válida. La clave deben ser puros números."},
      {"accented byte in the key", 202, {{9, "12345É7"}}, "Clave de entidad origen incorrecta.",
       kClave + "12345É7' (posiciones 9 a 15) no es válida. La clave deben ser puros números."},
      {"destination", 6, {{16, "3"}}, "Entidad destino incorrecta. Debe ser '03'.",
       kIdent + "las posiciones 16 y 17 deben ser '03' (el destino del archivo es KIRDUNA), en vez de '3 '."},
      {"7 with a wrong destination key", 7, {{18, "0000002"}, {25, "20240101"}}, kTituloDestino,
       kDestino + "0000002'."},
      {"7 with the right key explains the date", 7, {{18, "0000001"}, {25, "20231301"}},
       "Fecha de transmisión incorrecta.",
       kFecha + "20231301' (posiciones 25 a 32) no es válida." + kSinFecha +
           " El día '01' del mes '13' del año '2023' no es una fecha válida."},
      {"203 with the right key", 203, {{18, "0000001"}}, kTituloDestino, kDestino + "0000001'."},
      {"date with month 13", 8, {{25, "20231301"}}, "Fecha de transmisión incorrecta.",
       kFecha + "20231301' (posiciones 25 a 32) no es válida." + kSinFecha +
           " El día '01' del mes '13' del año '2023' no es una fecha válida."},
      {"blank date", 8, {}, "Fecha de transmisión incorrecta.",
       kFecha + "        ' (posiciones 25 a 32) no es válida." + kSinFecha},
      {"year 0000", 8, {{25, "00000101"}}, "Fecha de transmisión incorrecta.",
       kFecha + "00000101' (posiciones 25 a 32) no es válida." + kSinFecha +
           " El día '01' del mes '01' del año '0000' no es una fecha válida."},
      {"date with letters", 8, {{25, "2024AB01"}}, "Fecha de transmisión incorrecta.",
       kFecha + "2024AB01' (posiciones 25 a 32) no es válida." + kSinFecha +
           " El día '01' del mes 'AB' del año '2024' no es una fecha válida."},
      {"valid past date", 8, {{25, "20240101"}}, "Fecha de transmisión incorrecta.",
       kFecha + "20240101' (posiciones 25 a 32) no es válida." + kPosterior},
      {"valid future date", 8, {{25, "20991231"}}, "Fecha de transmisión incorrecta.",
       kFecha + "20991231' (posiciones 25 a 32) no es válida." + kPosterior},
      {"unknown code", 99, {{3, "XX"}}, "Error código 099", ""},
  });
}

TEST(ListaIdentificacion, EveryCodeClearsTheCurp) {
  // Entries of the list (2 and 8), an unknown code (99) and common codes (-1, 1 and 48) are tried,
  // since the clearing must not depend on which one answers.
  for (int codigo : {2, 8, 99, -1, 1, 48}) {
    EstadoRechazo estado = prueba::Estado();
    // Puts a value in the state beforehand, so that finding it empty after the call proves the
    // call cleared it.
    estado.cCurpEnUso = "GOMA800101HDFRRR01";
    // The same CURP lies in columns 3 to 20, where employee records keep theirs, so a CURP read
    // from this record type would show.
    const std::string linea = prueba::Linea("01", {{3, "GOMA800101HDFRRR01"}});
    const Rechazo r = ExplicaRechazo(codigo, linea, estado);
    EXPECT_EQ(r.cCurp, "") << codigo;
    // The call writes to the state it is given, so a caller that reuses one state finds the CURP
    // cleared after an identification record.
    EXPECT_EQ(estado.cCurpEnUso, "") << codigo;
  }
}

// clang-format on

}  // namespace
