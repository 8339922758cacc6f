// The field an entry points at: the first position and the width its code list defines, which the
// window marks on the line and the exports carry.
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "explica.h"
#include "linea_prueba.h"

namespace {

using prueba::Linea;
using prueba::Pon;

struct Caso {
  const char* nombre;
  const char* tipo;
  int codigo;
  std::vector<Pon> campos;
  int desde;  // 0: no field
  int largo;
};

TEST(Campo, OneCodeOfEveryRecordTypeAndTheCodesWithoutOne) {
  const Caso casos[] = {
      {"01: institution key", "01", 5, {}, 9, 7},
      {"02: date of entry", "02", 13, {{207, "20991231"}}, 207, 8},
      {"03: amount", "03", 4, {{25, "12.50"}}, 25, 8},
      {"04: level key, at the modification's own position", "04", 29, {}, 524, 4},
      {"05: perception key in the catalogue", "05", 219, {}, 21, 4},
      {"06: termination date", "06", 9, {{188, "2024"}}, 188, 8},
      {"a trimmed field counts at full width", "02", 5, {{42, "GÓMEZ"}}, 42, 50},
      {"a whole-record rejection quotes the CURP", "04", 201, {}, 3, 18},
      {"a malformed slot points at its slot", "04", -2, {{695, "0A1"}}, 695, 3},
      {"the record type, even on a type no list knows", "A1", 1, {}, 1, 2},
      {"destination key wrong: the key", "01", 7, {{18, "0000002"}}, 18, 7},
      {"destination key right: the date it explains", "01", 7, {{18, "0000001"}}, 25, 8},
      {"length: no field", "03", 48, {}, 0, 0},
      {"no telephone at all: no field", "02", 64, {}, 0, 0},
      {"out of sequence: no field", "05", 47, {}, 0, 0},
      {"a code no list knows", "02", 99, {}, 0, 0},
      {"a code of another record type", "06", 28, {}, 0, 0},
  };
  for (const Caso& c : casos) {
    EstadoRechazo estado = prueba::Estado();
    const std::string linea = Linea(c.tipo, c.campos);
    const Rechazo r = ExplicaRechazo(c.codigo, linea, estado);
    EXPECT_EQ(r.nDesde, c.desde) << c.nombre;
    EXPECT_EQ(r.nLargo, c.largo) << c.nombre;
  }
}

// The name is read only while the analyzer runs as the validator does; otherwise no entry applies
// and the code carries no field, like any code no list knows.
TEST(Campo, AnEntryThatDoesNotApplyLeavesNoField) {
  EstadoRechazo estado = prueba::Estado();
  estado.lValidador = false;
  const Rechazo r = ExplicaRechazo(7, Linea("02", {}), estado);
  EXPECT_EQ(r.nLargo, 0);
  EXPECT_EQ(r.nDesde, 0);
  estado.lValidador = true;
  const Rechazo conValidador = ExplicaRechazo(7, Linea("02", {}), estado);
  EXPECT_EQ(conValidador.nDesde, 142);
  EXPECT_EQ(conValidador.nLargo, 50);
}

// Every code of every record type: a field lies within the line, before the status area.
TEST(Campo, EveryFieldLiesWithinTheLine) {
  for (const char* tipo : {"01", "02", "03", "04", "05", "06"}) {
    for (int codigo = -3; codigo <= 999; ++codigo) {
      EstadoRechazo estado = prueba::Estado();
      const Rechazo r = ExplicaRechazo(codigo, Linea(tipo, {}), estado);
      if (r.nLargo == 0) {
        EXPECT_EQ(r.nDesde, 0) << tipo << " " << codigo;
        continue;
      }
      EXPECT_GE(r.nDesde, 1) << tipo << " " << codigo;
      // Only the malformed code slots point into the status area (690-700).
      EXPECT_LE(r.nDesde + r.nLargo - 1, codigo < 0 ? 700 : 689) << tipo << " " << codigo;
    }
  }
}

// The identification record's explanations name the positions they speak of; for every code and
// both ways of the destination key, the entry's field is exactly those positions.
TEST(Campo, AgreesWithThePositionsTheExplanationQuotes) {
  const std::regex posiciones("posiciones ([0-9]+) (a|y) ([0-9]+)");
  int citadas = 0;
  for (const std::string& linea : {Linea("01", {}), Linea("01", {{18, "0000001"}, {25, "2099"}})}) {
    for (int codigo = -3; codigo <= 999; ++codigo) {
      EstadoRechazo estado = prueba::Estado();
      const Rechazo r = ExplicaRechazo(codigo, linea, estado);
      std::smatch m;
      const std::string explicacion = cp1252::ToUtf8(r.cExplicacion);
      if (!std::regex_search(explicacion, m, posiciones)) continue;
      ++citadas;
      const int desde = std::stoi(m[1]);
      const int hasta = std::stoi(m[3]);
      EXPECT_EQ(r.nDesde, desde) << codigo << ": " << explicacion;
      EXPECT_EQ(r.nLargo, hasta - desde + 1) << codigo << ": " << explicacion;
    }
  }
  // Codes 2 to 8 and 202, 203 on both lines.
  EXPECT_EQ(citadas, 18);
}

}  // namespace
