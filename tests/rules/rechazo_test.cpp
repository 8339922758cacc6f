// The dispatcher: default title, the common codes and which list answers for which record type.
#include <gtest/gtest.h>

#include <random>
#include <set>

#include "explica.h"
#include "linea_prueba.h"

namespace {

using prueba::Comprueba;

TEST(Rechazo, CommonCodesAndDefault) {
  // Closes the quote opened before the three characters of a slot. The slots start at columns 692,
  // 695 and 698, and their text is quoted as found, blanks and accented bytes included.
  const std::string kSlot = "' podría no haber sido producido por el validador.";
  Comprueba(
      "02",
      {
          {"unknown code", 99, {}, "Error código 099", ""},
          {"first slot",
           -1,
           {{692, "ÿé "}},
           "El primer código de error no es válido.",
           std::string("El código de error 'ÿé ") + kSlot},
          {"second slot",
           -2,
           {{695, "0A1"}},
           "El segundo código de error no es válido.",
           std::string("El código de error '0A1") + kSlot},
          {"third slot",
           -3,
           {{698, "   "}},
           "El tercer código de error no es válido.",
           std::string("El código de error '   ") + kSlot},
          {"record type is valid", 1, {}, "El tipo de registro no es correcto.", ""},
          {"length", 48, {}, "El registro tiene una longitud diferente de 700 caracteres.", ""},
      });
  // "A1" is no record type, so no list answers for it: the common code 1 still explains itself,
  // but code 3 keeps the default title.
  Comprueba("A1", {{"record type A1",
                    1,
                    {},
                    "El tipo de registro no es correcto.",
                    "El tipo de registro debe ser numérico entre 01 y 06, en vez de 'A1'."},
                   {"no list for A1", 3, {}, "Error código 003", ""}});
  Comprueba("07", {{"record type 07",
                    1,
                    {},
                    "El tipo de registro no es correcto.",
                    "El tipo de registro debe ser numérico entre 01 y 06, en vez de '07'."}});
}

TEST(Rechazo, EntryCarriesTypeCodeAndCurpAsTheLineHoldsThem) {
  EstadoRechazo estado = prueba::Estado();
  // Fifteen characters in an 18-column field, so the CURP must come back with three trailing
  // blanks; a trimmed one would fail.
  const std::string linea = prueba::Linea("04", {{3, "GOMA800101HDFRR"}});
  const Rechazo r = ExplicaRechazo(-2, linea, estado);
  EXPECT_EQ(r.nCodigo, -2);
  EXPECT_EQ(r.cTipo, "04");
  EXPECT_EQ(r.cCurp, "GOMA800101HDFRR   ");
}

TEST(Rechazo, SameCodeAnswersFromTheListOfTheRecordType) {
  struct Case {
    const char* tipo;
    std::string titulo;
  } cases[] = {
      {"01", "Identificador de operación incorrecto. Debe ser '01'."},
      {"02", "El R.F.C. '1234567890123' no es válido."},
      {"03", "La clave de percepción ó deducción '1234' no es válida."},
      {"04", "El R.F.C. '1234567890123' no es válido."},
      {"05", "La clave de percepción ó deducción '1234' no es válida."},
      {"06", "La clave de TOLVANEC '12345678' no es válida."},
  };
  for (const auto& c : cases) {
    EstadoRechazo estado = prueba::Estado();
    // One line serves the six types because their code 3 reads different columns: 5 and 6 for
    // "01", 21 to 33 for "02" and "04", 21 to 24 for "03" and "05", and 21 to 28 for "06".
    const std::string linea = prueba::Linea(c.tipo, {{5, "02"}, {21, "1234567890123"}});
    EXPECT_EQ(cp1252::ToUtf8(ExplicaRechazo(3, linea, estado).cTitulo), c.titulo) << c.tipo;
  }
}

// Both ends are included: Rango(2, 8) holds seven codes. The set is empty when desde is above
// hasta.
std::set<int> Rango(int desde, int hasta) {
  std::set<int> codigos;
  for (int c = desde; c <= hasta; ++c) codigos.insert(c);
  return codigos;
}

// Codes repeated between sets merge into one, so overlapping groups do no harm.
std::set<int> Une(std::initializer_list<std::set<int>> conjuntos) {
  std::set<int> codigos;
  for (const auto& c : conjuntos) codigos.insert(c.begin(), c.end());
  return codigos;
}

// Exactly the codes the lists consulted for a record type know get a title of their own.
TEST(Rechazo, EachRecordTypeKnowsItsCodes) {
  const std::set<int> comun = {-3, -2, -1, 1, 48};
  const std::set<int> detalle = {3, 4, 44, 109, 219, 2, 47};
  const std::set<int> empleado = {2, 64};
  // Shared by "02" and "04" alone; "06" spells out its own ranges, which stop at 23 instead of 27.
  const std::set<int> campos = Une({Rango(3, 27), {36, 37, 45, 65, 206, 211, 212, 213, 214, 220}});
  const struct {
    const char* tipo;
    std::set<int> codigos;
  } cases[] = {
      {"01", Une({comun, Rango(2, 8), {202, 203}})},
      {"02", Une({comun,
                  empleado,
                  campos,
                  Rango(28, 35),
                  Rango(215, 218),
                  Rango(233, 236),
                  {38, 39, 40, 63, 201, 208, 231, 700}})},
      {"03", Une({comun, detalle})},
      {"04", Une({comun,
                  empleado,
                  campos,
                  Rango(28, 35),
                  Rango(215, 218),
                  {38, 201, 222, 223, 701, 702}})},
      {"05", Une({comun, detalle})},
      {"06", Une({comun, empleado, Rango(3, 23), Rango(225, 230), {201, 221, 222, 223, 232}})},
      {"A1", comun},
  };
  for (const auto& c : cases) {
    const std::string linea = prueba::Linea(c.tipo, {});
    for (int codigo = -3; codigo <= 999; ++codigo) {
      // Made anew for each code because the call can write to it.
      EstadoRechazo estado = prueba::Estado();
      const Rechazo r = ExplicaRechazo(codigo, linea, estado);
      const bool propio = cp1252::ToUtf8(r.cTitulo) != "Error código " + ZeroPadded(codigo, 3);
      // Compares both ways: a known code left with the default title fails, and so does a title of
      // its own for a code outside the table.
      EXPECT_EQ(propio, c.codigos.count(codigo) == 1) << c.tipo << " " << codigo;
      if (!propio) {
        EXPECT_EQ(r.cExplicacion, "") << c.tipo << " " << codigo;
      }
    }
  }
}

// No code, on no line, reads outside the line or fails; codes no list knows keep the default.
TEST(Rechazo, AnyCodeOnAnyLineGivesOneTitle) {
  // The fixed seed gives the same bytes on each run with the same library, so a failure can be
  // repeated.
  std::mt19937 azar(7);
  // Draws int because the standard does not allow char as the type of this distribution.
  std::uniform_int_distribution<int> byte(0, 255);
  std::string aleatoria(700, ' ');
  for (char& c : aleatoria) c = static_cast<char>(byte(azar));
  for (const char* tipo : {"01", "02", "03", "04", "05", "06", "A1"}) {
    std::string revuelta = aleatoria;
    revuelta[0] = tipo[0];
    revuelta[1] = tipo[1];
    // Holds views, not copies, so revuelta and blancos must outlive the loops below.
    std::vector<std::string_view> lineas = {revuelta};
    // Cuts before, inside and right after the record type, then further along the line, up to one
    // character short of the full 700.
    for (std::size_t largo : {0, 1, 2, 3, 20, 33, 300, 566, 690, 699})
      lineas.push_back(lineas[0].substr(0, largo));
    const std::string blancos = prueba::Linea(tipo, {});
    lineas.push_back(blancos);
    for (std::string_view linea : lineas) {
      // Goes one code past each end of the range -3 to 999 tried in the previous test.
      for (int codigo = -4; codigo <= 1000; ++codigo) {
        EstadoRechazo estado = prueba::Estado();
        estado.cCurpEnUso.assign(18, 'X');
        const Rechazo r = ExplicaRechazo(codigo, linea, estado);
        // Stops the test at the first empty title, rather than repeating the failure over the
        // 1,005 codes of each line.
        ASSERT_FALSE(r.cTitulo.empty()) << tipo << " " << codigo << " " << linea.size();
        EXPECT_EQ(r.cTipo, LeftText(linea, 2));
      }
    }
  }
  EstadoRechazo estado = prueba::Estado();
  const Rechazo r = ExplicaRechazo(1000, prueba::Linea("02", {}), estado);
  // 1000 has four digits and does not fit the three of the default title, so asterisks take their
  // place.
  EXPECT_EQ(cp1252::ToUtf8(r.cTitulo), "Error código ***");
}

}  // namespace
