/*
 * Pins down the field checks to the letter: which characters count as digits or letters, how texts
 * are joined, and what sentence a bad number, date, name, CURP or country code gives. Most tests
 * walk a table of Caso, pass each value to one check, convert the answer from Windows-1252 to
 * UTF-8 and compare it whole. An empty answer means no fault, except for the country check, which
 * answers in every case tested. The caller's label opens or enters the sentence, so a change of
 * wording or of the order of the checks shows up here. The tests share no state and can run in any
 * order.
 */
#include "verificaciones.h"

#include <gtest/gtest.h>

#include <string>

#include "cp1252.h"

namespace {

using cp1252::FromUtf8;
using cp1252::ToUtf8;

// Only the first text is tested for being blank, and tabs and line ends count as blank. An empty
// second text is still joined, so "A\r\nB" comes back with a CrLf at its end.
TEST(Verificaciones, AnexaTextoJoinsWithCrLfAndDropsBlankText) {
  EXPECT_EQ(ANEXATEXTO("", "B"), "B");
  EXPECT_EQ(ANEXATEXTO("   ", "B"), "B");
  EXPECT_EQ(ANEXATEXTO("\t\r\n", "B"), "B");
  EXPECT_EQ(ANEXATEXTO("A", "B"), "A\r\nB");
  EXPECT_EQ(ANEXATEXTO("A\r\nB", ""), "A\r\nB\r\n");
}

// The empty text passes both tests, so a caller that needs a value must look for blanks
// separately. A space passes only when the extra set holds it. The case with a zero byte gives its
// length, 3, because the text would otherwise end at the "A".
TEST(Verificaciones, CharacterSets) {
  struct Case {
    std::string text;
    std::string extra;
    bool numeric;
    bool letters;
  } cases[] = {
      {"", "", true, true},
      {"0012", "", true, false},
      {"12 ", "", false, false},
      {"-1", "", false, false},
      {"1.5", "", false, false},
      {"ABC", "", false, true},
      {"AbC", "", false, false},
      {FromUtf8("Ñ"), "", false, false},
      {FromUtf8("É"), "", false, false},
      {"A1", "", false, false},
      {"A1", "1234567890", false, true},
      {"A B", " ", false, true},
      {std::string("A\0B", 3), "", false, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ESNUMERICO(c.text), c.numeric) << "[" << c.text << "]";
    // The brackets make blanks and empty texts visible in a failure message.
    EXPECT_EQ(ESCARACTER(c.text, c.extra), c.letters) << "[" << c.text << "] + [" << c.extra << "]";
  }
}

struct Caso {
  const char* nombre;
  // The checks judge single Windows-1252 bytes, so values with accents go through FromUtf8 first:
  // "Ñ" is one byte there and two in UTF-8.
  std::string valor;
  std::string esperado;  // UTF-8
};

// Where a blank stands decides the message. Spaces before or after the digits ask for zeros on the
// left, but a space between them, as in "1 2", counts as a character that is no digit. Tabs make a
// value blank when nothing else is there, yet they are not padding.
TEST(Verificaciones, ErrorNumerico) {
  const Caso cases[] = {
      {"blank", "    ", "La clave de nivel no puede estar vacío."},
      {"empty", "", "La clave de nivel no puede estar vacío."},
      {"tab and return are blank", "\t\r", "La clave de nivel no puede estar vacío."},
      {"trailing blanks", "12  ", "La clave de nivel debe rellenarse de ceros a la izquierda."},
      {"leading blanks", "  12", "La clave de nivel debe rellenarse de ceros a la izquierda."},
      {"blank between digits", "1 2", "La clave de nivel contiene caracteres que no son números."},
      {"letter", "12A4", "La clave de nivel contiene caracteres que no son números."},
      {"minus sign", "-012", "La clave de nivel contiene caracteres que no son números."},
      {"point", "01.2", "La clave de nivel contiene caracteres que no son números."},
      {"tab before digits has no space", "\t012",
       "La clave de nivel contiene caracteres que no son números."},
      {"valid", "0012", ""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ToUtf8(ERRORNUMERICO(c.valor, "la clave de nivel")), c.esperado) << c.nombre;
  // The label's first letter is made a capital while the verb stays singular, even after a plural
  // label.
  EXPECT_EQ(ToUtf8(ERRORNUMERICO(" 1", FromUtf8("los días cotizados por suplencia"))),
            "Los días cotizados por suplencia debe rellenarse de ceros a la izquierda.");
}

// Blanks are looked for first, then characters that are not digits, and only then the calendar, so
// "2024-1-1" is told about its hyphens. The message splits the value 4, 2 and 2: "20240231" gives
// year 2024, month 02 and day 31. Year 0000 is refused and 0001 accepted.
TEST(Verificaciones, ErrorFecha) {
  const Caso cases[] = {
      {"blank", "        ", "No se especificó la fecha de baja."},
      {"hyphens", "2024-1-1", "La fecha de baja contiene caracteres que no son números."},
      {"leading blank", " 2024011", "La fecha de baja contiene caracteres que no son números."},
      {"31 February", "20240231",
       "El día '31' del mes '02' del año '2024' no es una fecha válida. Debe especificar una fecha "
       "en formato "
       "AAAAMMDD."},
      {"year 0000", "00000101",
       "El día '01' del mes '01' del año '0000' no es una fecha válida. Debe especificar una fecha "
       "en formato "
       "AAAAMMDD."},
      {"month 13", "20231301",
       "El día '01' del mes '13' del año '2023' no es una fecha válida. Debe especificar una fecha "
       "en formato "
       "AAAAMMDD."},
      {"29 February of the year 0000", "00000229",
       "El día '29' del mes '02' del año '0000' no es una fecha válida. Debe especificar una fecha "
       "en formato AAAAMMDD."},
      {"the first day of the year 0001", "00010101", ""},
      {"29 February of a leap year", "20240229", ""},
      {"future dates are not its business", "99991231", ""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ToUtf8(ERRORFECHA(c.valor, "la fecha de baja")), c.esperado) << c.nombre;
}

// Only one fault is told, so the order matters: a point comes before an invalid character, and
// that before a leading blank. One space at the end passes, while two there count as a double
// space.
TEST(Verificaciones, ErrorCaracterForNames) {
  const Caso cases[] = {
      {"valid", "JOSE LUIS", ""},
      {"exclamation mark and digits", "PEREZ!GOMEZ 2", ""},
      {"blank", "", "El nombre no puede estar vacío."},
      {"double space", "JOSE  LUIS", "El nombre contiene dos espacios juntos."},
      {"double space at the end", "JOSE  ", "El nombre contiene dos espacios juntos."},
      {"one space at the end", "JOSE ", ""},
      {"leading blank", " JOSE", "El nombre contiene espacios a la izquierda."},
      {"leading tab is skipped by the set test and is no space", "\tJOSE", ""},
      {"accented", FromUtf8("JOSÉ"), "El nombre contiene caracteres no válidos."},
      {"eñe", FromUtf8("PEÑA"), "El nombre contiene caracteres no válidos."},
      {"lower case", "Jose", "El nombre contiene caracteres no válidos."},
      {"point", "J.LUIS", "El nombre no puede contener puntos."},
      {"point before an invalid character", FromUtf8("J.LUÍS"),
       "El nombre no puede contener puntos."},
      {"invalid character before a leading blank", FromUtf8(" JOSÉ"),
       "El nombre contiene caracteres no válidos."},
  };
  // The last argument allows the exclamation mark and the space on top of letters and digits.
  for (const auto& c : cases)
    EXPECT_EQ(ToUtf8(ERRORCARACTER(c.valor, "el nombre", "! ")), c.esperado) << c.nombre;
}

TEST(Verificaciones, ErrorCaracterWithoutExtraAllowsLettersAndDigitsOnly) {
  const std::string etiqueta = FromUtf8("la categoría");
  // With no extra set the space inside the value is itself the invalid character; with "! " it
  // would pass.
  EXPECT_EQ(ToUtf8(ERRORCARACTER("A 1", etiqueta)), "La categoría contiene caracteres no válidos.");
  EXPECT_EQ(ToUtf8(ERRORCARACTER("JEFE01", etiqueta)), "");
  EXPECT_EQ(ToUtf8(ERRORCARACTER("JEFE!", etiqueta)),
            "La categoría contiene caracteres no válidos.");
  // A leading blank is not an invalid character, even where blanks are not allowed.
  EXPECT_EQ(ToUtf8(ERRORCARACTER(" JEFE", etiqueta)),
            "La categoría contiene espacios a la izquierda.");
}

// Unlike the other checks, this one gathers all the faults, in the order of the positions and
// joined by CrLf. The value is first brought to 18 characters: 17 leave a blank in the last place,
// which gives only that fault, and anything after the 18th is ignored.
TEST(Verificaciones, ErrorCurpReportsEveryFault) {
  // Each text is named after the first position it speaks of, so the table can put together the
  // expected answers.
  const std::string p1 = "Las posiciones 1 a 4 del CURP deben ser letras.";
  const std::string p5 = "Las posiciones 5 a 10 del CURP deben ser números.";
  const std::string p11 = "La posición 11 del CURP debe ser 'H' para hombre o 'M' para mujer.";
  const std::string p12 = "Las posiciones 12 a 16 del CURP deben ser letras.";
  const std::string p17 = "La posición 17 del CURP deben ser un número o una letra.";
  const std::string p18 = "La posición 18 del CURP deben ser un número.";
  const Caso cases[] = {
      {"well formed", "GOMA800101HDFRRR01", ""},
      {"lower case counts as upper", "goma800101hdfrrr0a", p18},
      {"letter in 17", "GOMA800101MDFRRRA1", ""},
      {"blank", std::string(18, ' '),
       p1 + "\r\n" + p5 + "\r\n" + p11 + "\r\n" + p12 + "\r\n" + p17 + "\r\n" + p18},
      {"short is padded with blanks", "GOMA800101HDFRRR0", p18},
      {"long is cut", "GOMA800101HDFRRR01XYZ", ""},
      {"11 and 18", "GOMA800101XDFRRR0A", p11 + "\r\n" + p18},
      {"letters in 5 to 10", "GOMAABCDEFHDFRRR01", p5},
      {"digit in 1 to 4 and blank in 17", "G0MA800101HDFRRR 1", p1 + "\r\n" + p17},
      {"eñe in 12 to 16", FromUtf8("GOMA800101HDFÑRR01"), p12},
      {"symbol in 17", "GOMA800101HDFRRR#1", p17},
  };
  for (const auto& c : cases) EXPECT_EQ(ToUtf8(ERRORCURP(c.valor)), c.esperado) << c.nombre;
}

// The rule about the country list comes back even for "MEX", so an answer here does not mean that
// the value is wrong; the caller has to decide that beforehand.
TEST(Verificaciones, ErrorPaisRunsTwoSentencesTogether) {
  const std::string regla =
      "El código de país de domicilio debe ser un país de los establecidos en la norma ISO 3166 "
      "alpha-3. 'MEX' "
      "para México.";
  const std::string etiqueta = FromUtf8("país de domicilio");
  EXPECT_EQ(ToUtf8(ERRORPAIS("MEX", etiqueta)), regla);
  EXPECT_EQ(ToUtf8(ERRORPAIS("XYZ", etiqueta)), regla);
  // A blank code puts its own sentence before the rule with no space or CrLf between them.
  EXPECT_EQ(ToUtf8(ERRORPAIS("   ", etiqueta)),
            "El código de país de domicilio no puede estar vacío." + regla);
}

}  // namespace
