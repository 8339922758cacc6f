// The detail records (types "03" and "05").
#include <gtest/gtest.h>

#include "linea_prueba.h"

namespace {

// clang-format off
using prueba::Comprueba;

// Expected when blanks and other characters mix in the amount; a wholly blank amount gets a text
// of its own. Where several texts apply they come in the order kRellenar, kPunto, kNoNumeros, with
// "\r\n" between them.
const std::string kRellenar =
    "Debe rellenar el importe de ceros a la izquierda, y usando los dos últimos dígitos para los centavos.";
const std::string kPunto = "No debe anotar el punto decimal en el importe.";
// A point does not bring this text while digits stand beside it: "0001.50" and a blank gives the
// first two texts alone, but a point with nothing except blanks gives all three.
const std::string kNoNumeros = "El importe contiene caracteres que no son números.";
const std::string kTituloImporte = "El importe de percepción ó deducción '";

// Both detail types keep the key at 21 and the amount at 25 and must give the same texts, so one
// table runs for each.
TEST(ListaDetalle, KeyAndAmount) {
  for (const char* tipo : {"03", "05"}) {
    // With code 44 the form of the amount picks the text. Digits alone give the text about zero,
    // even 00001500; a minus and digits give the one about negative numbers; the rest, blanks
    // included, gives kNoNumeros. With code 4 a minus counts as a character that is not a number.
    // Code 109 quotes the key ABCD without checking it, while 219 does check 0A12.
    Comprueba(tipo, {
        {"key with a blank inside", 3, {{21, "12 4"}}, "La clave de percepción ó deducción '12 4' no es válida.",
         "La clave de percepción ó deducción contiene caracteres que no son números."},
        {"key after a blank", 3, {{22, "124"}}, "La clave de percepción ó deducción ' 124' no es válida.",
         "La clave de percepción ó deducción debe rellenarse de ceros a la izquierda."},
        {"key valid", 3, {{21, "0124"}}, "La clave de percepción ó deducción '0124' no es válida.", ""},
        {"amount blank", 4, {}, kTituloImporte + "        ' no es válido.",
         "Debe especificar el importe rellenando de ceros a la izquierda, con dos dígitos para los centavos, SIN "
         "anotar el punto decimal."},
        {"amount after a blank", 4, {{26, "0001500"}}, kTituloImporte + " 0001500' no es válido.", kRellenar},
        {"amount with a point and a blank", 4, {{25, "0001.50"}}, kTituloImporte + "0001.50 ' no es válido.",
         kRellenar + "\r\n" + kPunto},
        {"a point and blanks", 4, {{25, "."}}, kTituloImporte + ".       ' no es válido.",
         kRellenar + "\r\n" + kPunto + "\r\n" + kNoNumeros},
        {"amount with letters", 4, {{25, "12AB5678"}}, kTituloImporte + "12AB5678' no es válido.", kNoNumeros},
        {"amount negative", 4, {{25, "-0001500"}}, kTituloImporte + "-0001500' no es válido.", kNoNumeros},
        {"amount with a point inside", 4, {{25, "00015.00"}}, kTituloImporte + "00015.00' no es válido.", kPunto},
        {"amount valid", 4, {{25, "00001500"}}, kTituloImporte + "00001500' no es válido.", ""},
        {"negative amount", 44, {{25, "-0001500"}}, kTituloImporte + "-0001500' es menor o igual a cero.",
         "El importe no puede ser un número negativo."},
        {"zero", 44, {{25, "00000000"}}, kTituloImporte + "00000000' es menor o igual a cero.",
         "El importe no puede ser CERO."},
        {"positive digits", 44, {{25, "00001500"}}, kTituloImporte + "00001500' es menor o igual a cero.",
         "El importe no puede ser CERO."},
        {"letter", 44, {{25, "0000A000"}}, kTituloImporte + "0000A000' es menor o igual a cero.", kNoNumeros},
        {"negative with a letter", 44, {{25, "-00A1500"}}, kTituloImporte + "-00A1500' es menor o igual a cero.",
         kNoNumeros},
        {"blank", 44, {}, kTituloImporte + "        ' es menor o igual a cero.", kNoNumeros},
        {"duplicated key", 109, {{21, "ABCD"}}, "La clave de percepción ó deducción 'ABCD' se duplica.",
         "La clave de percepción ó deducción está duplicada para el empleado."},
        {"key in no catalogue", 219, {{21, "9999"}}, "La clave de percepción ó deducción '9999' no es válida.",
         "Esa clave de percepción ó deducción no está registrada en el catálogo."},
        {"key with a letter", 219, {{21, "0A12"}}, "La clave de percepción ó deducción '0A12' no es válida.",
         "La clave de percepción ó deducción contiene caracteres que no son números."},
        {"employee codes have no entry", 64, {}, "Error código 064", ""},
    });
  }
}

// One line of a run. When `codigo` is 0 nothing is compared, so `explicacion` stays empty.
struct Paso {
  std::string tipo;
  int codigo;  // 0: the line is an employee record that sets the CURP in use
  std::string curp;
  std::string explicacion;
};

// Lines of one run in order: employee records set the CURP in use as the run does.
void Secuencia(std::initializer_list<Paso> pasos) {
  // One state serves all the steps, unlike Comprueba, which makes a new one for each case: what an
  // earlier call leaves in it is what this test looks at.
  EstadoRechazo estado = prueba::Estado();
  int n = 0;
  for (const Paso& p : pasos) {
    ++n;
    const std::string linea = prueba::Linea(p.tipo, {{3, p.curp}});
    if (p.codigo == 0) {
      // Set here by hand because no rejection is explained for this line.
      estado.cCurpEnUso = p.curp;
      continue;
    }
    const Rechazo r = ExplicaRechazo(p.codigo, linea, estado);
    EXPECT_EQ(cp1252::ToUtf8(r.cExplicacion), p.explicacion) << "step " << n;
    EXPECT_EQ(r.cCurp, p.curp) << "step " << n;
  }
}

// Different from kB in its first letters, so a message that swaps the line's CURP and the one in
// use fails.
const std::string kA = "AAAA800101HDFRRR01";
const std::string kB = "BBBB800101HDFRRR01";
const std::string kAlta = "' del registro de detalle de alta '03' cambia respecto a la clave CURP '";
const std::string kModif = "' del registro de detalle de modificación '05' cambia respecto a la clave CURP '";
const std::string kFueraAlta = "El registro de detalle de alta '03' no está siguiendo un registro de alta '02'.";
const std::string kFueraModif =
    "El registro de detalle de modificación '05' no está siguiendo un registro de modificación '04'.";

// Code 2 quotes the CURP in use and leaves it; code 47 clears it. After "02" sets kA, code 2 on
// "03" names kA, then 47 on "05" clears it and the next code 2 quotes an empty CURP. A "06" sets
// it again just as "02" does, and the "01" line with code 99 also leaves it empty.
TEST(ListaDetalle, SequenceReadsAndClearsTheCurpInUse) {
  Secuencia({
      {"02", 0, kA, ""},
      {"03", 2, kB, "La clave CURP '" + kB + kAlta + kA + "' del último registro de alta '02'."},
      {"05", 47, kB, kFueraModif},
      {"05", 2, kB, "La clave CURP '" + kB + kModif + "' del último registro de modificación '04'."},
      {"06", 0, kA, ""},
      {"03", 2, kB, "La clave CURP '" + kB + kAlta + kA + "' del último registro de alta '02'."},
      {"03", 47, kB, kFueraAlta},
      {"03", 2, kB, "La clave CURP '" + kB + kAlta + "' del último registro de alta '02'."},
      {"04", 0, kA, ""},
      {"01", 99, "", ""},
      {"05", 2, kB, "La clave CURP '" + kB + kModif + "' del último registro de modificación '04'."},
  });
}

// Each case starts with no CURP in use and a blank line, so code 2 quotes the line's CURP as
// blanks and the other as nothing.
TEST(ListaDetalle, SequenceTitles) {
  Comprueba("03", {{"03 code 2", 2, {}, "Cambió la clave CURP del detalle de alta.",
                    "La clave CURP '                  " + kAlta + "' del último registro de alta '02'."},
                   {"03 code 47", 47, {}, "Registro fuera de secuencia.", kFueraAlta}});
  Comprueba("05", {{"05 code 2", 2, {}, "Cambió la clave CURP del detalle de modificación.",
                    "La clave CURP '                  " + kModif + "' del último registro de modificación '04'."},
                   {"05 code 47", 47, {}, "Registro fuera de secuencia.", kFueraModif}});
}

// clang-format on

}  // namespace
