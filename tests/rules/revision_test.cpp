// The check before sending: sound lines give nothing, each field's boundary gives its finding with
// every code that names it, and the relations between lines are followed over the file.
#include "revision.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "linea_prueba.h"

namespace {

using prueba::Linea;
using prueba::Pon;

// Both CURPs must stay well formed and differ from each other. Each has 4 letters, 6 digits, H or
// M, 5 letters, and two last characters that are digits here; a slip in one would add code 2
// findings to tests about other fields. The digits need not match the birth date: the sound
// termination carries the second CURP, with 750505, beside 19800101 and still gives nothing.
constexpr std::string_view kCurp = "GOMA800101MDFRRN09";
constexpr std::string_view kOtraCurp = "PEJL750505HDFRRS02";

// Sound lines of each record type, with `cambios` written over them.
std::string Identificacion(const std::vector<Pon>& cambios = {}) {
  // Positions count bytes from 1, as in the findings. The record type fills bytes 1 and 2, so the
  // first field of a record starts at 3.
  std::vector<Pon> campos{{3, "0101"}, {7, "17"},       {9, "0000123"},
                          {16, "03"},  {18, "0000001"}, {25, "20240614"}};
  // Changes go after the sound values because the later entry for a position has to win. A change
  // covers only the bytes it brings, so blanking a field takes as many spaces as the field is
  // long: eight for the date at 25.
  campos.insert(campos.end(), cambios.begin(), cambios.end());
  return Linea("01", campos);
}

// The personal, address and contact fields of a registration or a modification.
const std::vector<Pon> kPersona{{42, "GOMEZ"},     {92, "MARTINEZ"},   {142, "ANA MARIA"},
                                {192, "19800101"}, {215, "CALLE UNO"}, {280, "12"},
                                {355, "CENTRO"}};
// The same fields of a termination.
const std::vector<Pon> kPersonaBaja{{29, "GOMEZ"},     {79, "MARTINEZ"},   {129, "ANA MARIA"},
                                    {179, "19800101"}, {198, "CALLE UNO"}, {263, "12"},
                                    {338, "CENTRO"}};

// Builds a sound employee record in one of three layouts. Type "06" has its own, "02" and "04"
// share everything up to byte 508, and any type other than "06" or "02" gets the tail of "04".
std::string Empleado(std::string_view tipo, const std::vector<Pon>& cambios = {},
                     std::string_view curp = kCurp) {
  std::vector<Pon> campos{{3, std::string(curp)}};
  if (tipo == "06") {
    // The termination fields need a table of their own because no single shift maps one layout to
    // the other. The surname moves from 42 to 29, 13 bytes earlier, while the street moves from
    // 215 to 198, which is 17.
    campos.insert(campos.end(), kPersonaBaja.begin(), kPersonaBaja.end());
    campos.insert(campos.end(), {{21, "00012345"},
                                 {187, "M"},
                                 {188, "20240610"},
                                 {196, "01"},
                                 {403, "00015"},
                                 {408, "06000"},
                                 {413, "DF"},
                                 {415, "MEX"},
                                 {418, "55"},
                                 {421, "5555555555"},
                                 {450, "ANA@CORREO.MX"}});
  } else {
    campos.insert(campos.end(), kPersona.begin(), kPersona.end());
    campos.insert(campos.end(), {{21, "GOMA800101AB1"},
                                 {200, "09"},
                                 {202, "MEX"},
                                 {205, "M"},
                                 {206, "0"},
                                 {207, "20240601"},
                                 {420, "00015"},
                                 {425, "06000"},
                                 {430, "DF"},
                                 {432, "MEX"},
                                 {435, "55"},
                                 {438, "5555555555"},
                                 {467, "ANA@CORREO.MX"},
                                 {507, "01"}});
    // From byte 509 the two layouts hold the same fields in another order. A registration has its
    // two dates first, at 509 and 517, and then the category at 525; a modification has the
    // category at 509, 16 bytes earlier, and the dates at 550 and 558. Both are level again at
    // 566, so the union at 570 has one place for both.
    if (tipo == "02") {
      campos.insert(campos.end(), {{509, "20240101"},
                                   {517, "20240610"},
                                   {525, "CAT1"},
                                   {540, "0001"},
                                   {544, "1"},
                                   {545, "000000001"},
                                   {554, "0000000001"},
                                   {564, "00"}});
    } else {
      // The eight-byte key at 34 is set only here. A registration may leave it blank, but a
      // modification with blanks there gets codes 4 and 223.
      campos.insert(campos.end(), {{34, "00012345"},
                                   {509, "CAT1"},
                                   {524, "0001"},
                                   {528, "1"},
                                   {529, "000000001"},
                                   {538, "0000000001"},
                                   {548, "00"},
                                   {550, "20240101"},
                                   {558, "20240610"}});
    }
  }
  // As in Identificacion, the changes come last so that they replace the sound values and not the
  // other way round.
  campos.insert(campos.end(), cambios.begin(), cambios.end());
  return Linea(tipo, campos);
}

// Serves both detail types, "03" and "05", which share these positions. The defaults match the
// CURP that Empleado uses, so a detail placed after its employee record is sound without further
// arguments.
std::string Detalle(std::string_view tipo, std::string_view clave = "0001",
                    std::string_view curp = kCurp) {
  return Linea(tipo, {{3, std::string(curp)}, {21, std::string(clave)}, {25, "00150000"}});
}

// A fixed day instead of the clock keeps the results the same whenever the tests run. It must not
// fall before 20240601, the entry date of the sound lines, or they would give code 13.
Date Hoy() {
  return DateFromDigits(prueba::kHoy);
}

// A finding as the tests compare it: its line, its codes and its place (UTF-8 texts apart).
struct Visto {
  int linea;
  std::vector<int> codigos;
  // First byte of the place, counted from 1. A start and length of 0 mean the line as a whole, as
  // with code 47 or 48.
  int desde;
  int largo;
  // Compares all four members, and the codes in order: {10, 211} and {211, 10} are different
  // findings to these tests.
  bool operator==(const Visto&) const = default;
};

// Lets GoogleTest print a readable value when a comparison fails, such as "{linea 3, codigos [2 ],
// 3+18}". It has to stay in the namespace of Visto to be found.
std::ostream& operator<<(std::ostream& os, const Visto& v) {
  os << "{linea " << v.linea << ", codigos [";
  for (int c : v.codigos) os << c << ' ';
  return os << "], " << v.desde << "+" << v.largo << "}";
}

// Passes all lines through one TRevisor, since the relations depend on what it remembers of
// earlier lines. The line number is counted here, from 1, and lines with no finding count too.
std::vector<Visto> Revisa(const std::vector<std::string>& lineas, Date dia = Hoy()) {
  TRevisor revisor(dia);
  std::vector<Visto> vistos;
  int n = 0;
  for (const std::string& l : lineas) {
    ++n;
    for (const Hallazgo& h : revisor.Revisa(l))
      vistos.push_back({n, h.aCodigos, h.nDesde, h.nLargo});
  }
  return vistos;
}

TEST(Revision, SoundLinesOfEveryTypeGiveNothing) {
  // The details under the registration need two keys, as a repeated one would give code 109. The
  // "05" detail can use "0001" again because keys start afresh with each employee record, and one
  // CURP may have both a registration and a modification.
  const std::vector<std::string> archivo{Identificacion(),
                                         Empleado("02"),
                                         Detalle("03"),
                                         Detalle("03", "0002"),
                                         Empleado("04"),
                                         Detalle("05"),
                                         Empleado("06", {}, kOtraCurp)};
  EXPECT_EQ(Revisa(archivo), std::vector<Visto>{});
}

// One field changed on a sound line: the finding, its codes and what it says.
struct CasoCampo {
  const char* nombre;
  // These lines are built while kCasosCampo is initialised, before any test runs. Empleado reads
  // kPersona and kPersonaBaja at that moment, so both must stay defined above the table.
  std::string linea;
  std::string dia;           // the day of processing
  std::vector<int> codigos;  // empty: no finding
  int desde;
  std::string explicacion;  // UTF-8; "" when not compared
};

// Every boundary of a field the check judges: the field changed on a sound line of its record.
const std::vector<CasoCampo> kCasosCampo = {
    {"a blank nationality",
     Empleado("02", {{202, "   "}}),
     "20240615",
     {10, 211},
     202,
     "El código de nacionalidad no puede estar vacío."},
    {"a nationality never compared with a list",
     Empleado("02", {{202, "XYZ"}}),
     "20240615",
     {},
     0,
     ""},
    {"an amount of zero is for the validator",
     Linea("03", {{3, std::string(kCurp)}, {21, "0001"}, {25, "00000000"}}),
     "20240615",
     {},
     0,
     ""},
    {"a negative amount",
     Linea("03", {{3, std::string(kCurp)}, {21, "0001"}, {25, "-0001500"}}),
     "20240615",
     {4, 44},
     25,
     ""},
    {"no union, not a member", Empleado("02", {{564, "00"}, {570, "S001"}}), "20240615", {}, 0, ""},
    {"a member with no union",
     Empleado("02", {{564, "01"}}),
     "20240615",
     {38},
     570,
     "Se debe registrar el sindicato al que se encuentra adscrito el trabajador."},
    {"a registration leaves the TOLVANEC key blank",
     Empleado("02", {{34, "        "}}),
     "20240615",
     {},
     0,
     ""},
    {"a registration with a TOLVANEC key that is not numeric",
     Empleado("02", {{34, "1234    "}}),
     "20240615",
     {4, 233},
     34,
     "La clave de TOLVANEC debe rellenarse de ceros a la izquierda."},
    {"a modification needs its TOLVANEC key",
     Empleado("04", {{34, "        "}}),
     "20240615",
     {4, 223},
     34,
     "La clave de TOLVANEC no puede estar vacío."},
    {"an entry date after the day of processing",
     Empleado("02", {{207, "20240616"}}),
     "20240615",
     {13},
     207,
     "La fecha de ingreso no puede ser posterior a la fecha en que se procesa (15/06/2024)."},
    {"the same date on the day after", Empleado("02", {{207, "20240616"}}), "20240616", {}, 0, ""},
    {"a blank entry date",
     Empleado("02", {{207, "        "}}),
     "20240615",
     {13, 231, 235},
     207,
     "No se especificó la fecha de ingreso."},
    {"an entry date of letters",
     Empleado("04", {{207, "2024O601"}}),
     "20240615",
     {13},
     207,
     "La fecha de ingreso contiene caracteres que no son números."},
    {"a CURP with a digit where a letter goes",
     Empleado("06", {}, "G0MA800101MDFRRN09"),
     "20240615",
     {2, 221},
     3,
     "Las posiciones 1 a 4 del CURP deben ser letras."},
    {"a wrong destination key", Identificacion({{18, "0000002"}}), "20240615", {7}, 18, ""},
    {"no transmission date",
     Identificacion({{25, "        "}}),
     "20240615",
     {7, 8},
     25,
     "Debe especificar una fecha, en formato AAAAMMDD."},
    {"an institution key of letters",
     Identificacion({{9, "00A0123"}}),
     "20240615",
     {5, 202},
     9,
     "La clave deben ser puros números."},
    {"a regime out of range", Empleado("02", {{507, "07"}}), "20240615", {27, 214, 236}, 507, ""},
    {"days of substitution only count with the flag",
     Empleado("04", {{566, " "}, {567, "099"}}),
     "20240615",
     {},
     0,
     ""},
    {"a substitution of 99 days",
     Empleado("04", {{566, "S"}, {567, "099"}}),
     "20240615",
     {37},
     567,
     ""},
    {"a line of 699 bytes",
     Empleado("02").substr(0, 699),
     "20240615",
     {48},
     0,
     "Tamaño distinto a 700 bytes."},
    {"a record type 07", Linea("07", {}), "20240615", {1}, 1, ""},
};

// Takes each case alone, so that a finding can come only from the changed field. Exactly one
// finding is expected per faulty line, with its codes in order.
TEST(Revision, EachBoundaryOfAFieldGivesItsFindingWithAllItsCodes) {
  const std::vector<CasoCampo>& casos = kCasosCampo;
  for (const CasoCampo& c : casos) {
    // A new TRevisor per case keeps one case's CURPs and last employee out of the next. The day
    // also varies: an entry date of 20240616 gives code 13 on the 15th and nothing on the 16th.
    TRevisor revisor(DateFromDigits(c.dia));
    // The file begins with its identification record, except where that is the line checked, and a
    // detail follows its employee record.
    if (c.linea.substr(0, 2) != "01") revisor.Revisa(Identificacion());
    // Without an employee record of the matching type before it, the detail would also give code
    // 47 and the count of one would fail.
    if (c.linea.substr(0, 2) == "03") revisor.Revisa(Empleado("02"));
    const auto hallazgos = revisor.Revisa(c.linea);
    if (c.codigos.empty()) {
      // The message is evaluated only when the expectation fails, so hallazgos[0] is not touched
      // when the list is empty.
      EXPECT_TRUE(hallazgos.empty()) << c.nombre << ": " << hallazgos[0].aCodigos[0];
      continue;
    }
    // ASSERT and not EXPECT, because the next lines index the first finding. A wrong count
    // therefore ends the whole test, and the cases after it do not run.
    ASSERT_EQ(hallazgos.size(), 1u) << c.nombre;
    EXPECT_EQ(hallazgos[0].aCodigos, c.codigos) << c.nombre;
    EXPECT_EQ(hallazgos[0].nDesde, c.desde) << c.nombre;
    EXPECT_FALSE(hallazgos[0].cTitulo.empty()) << c.nombre;
    // The check gives its texts in Windows-1252 and the table is in UTF-8, hence the conversion. A
    // case that leaves the text out still requires that there be one.
    if (!c.explicacion.empty())
      EXPECT_EQ(cp1252::ToUtf8(hallazgos[0].cExplicacion), c.explicacion) << c.nombre;
    else
      EXPECT_FALSE(hallazgos[0].cExplicacion.empty()) << c.nombre;
  }
}

// The findings follow the position in the line, not the order in which the changes were written:
// 207, 205 and 42 go in, and 42, 205 and 207 come out.
TEST(Revision, FaultsInSeveralFieldsAreSeveralFindingsInTheirOrder) {
  TRevisor revisor(Hoy());
  revisor.Revisa(Identificacion());
  const auto h =
      revisor.Revisa(Empleado("02", {{207, "20249999"}, {19, ""}, {205, "X"}, {42, "GOMEZ#"}}));
  ASSERT_EQ(h.size(), 3u);
  EXPECT_EQ(h[0].nDesde, 42);
  EXPECT_EQ(h[1].nDesde, 205);
  EXPECT_EQ(h[2].nDesde, 207);
  EXPECT_EQ(cp1252::ToUtf8(h[2].cTitulo), "La fecha de ingreso '20249999' no es válida.");
  // Each title says where it quotes its line's value, so that a count by code can leave it out.
  for (const Hallazgo& hallazgo : h) {
    // A negative start would turn into a huge number in the casts below, so it stops the test
    // here.
    ASSERT_GE(hallazgo.nCitaDesde, 0);
    EXPECT_LE(static_cast<std::size_t>(hallazgo.nCitaDesde + hallazgo.nCitaLargo),
              hallazgo.cTitulo.size());
  }
  // The quote is an offset from 0 into the Windows-1252 title, unlike nDesde, which counts from 1.
  // Here it starts at byte 21, after the opening quotation mark, and has 8 bytes. It must be cut
  // before any conversion to UTF-8, where accented letters take two bytes and would shift it.
  EXPECT_EQ(h[2].cTitulo.substr(static_cast<std::size_t>(h[2].nCitaDesde),
                                static_cast<std::size_t>(h[2].nCitaLargo)),
            "20249999");
}

// Short files, and the findings of the relations between their lines.
struct CasoArchivo {
  const char* nombre;
  std::vector<std::string> lineas;
  std::vector<Visto> esperados;
};

// Some cases differ by little. After an employee line of the wrong length a detail is not judged,
// while after a line of unknown type it gets code 47. A key that is malformed or stands under
// another CURP is not remembered, so its repetition does not add code 109.
TEST(Revision, TheRelationsBetweenLinesAreFollowedOverTheFile) {
  const std::string id = Identificacion();
  const CasoArchivo casos[] = {
      {"a registration detail after a modification",
       {id, Empleado("04"), Detalle("03")},
       {{3, {47}, 0, 0}}},
      {"a modification detail after a registration",
       {id, Empleado("02"), Detalle("05")},
       {{3, {47}, 0, 0}}},
      {"a detail first", {Detalle("03")}, {{1, {}, 1, 2}, {1, {47}, 0, 0}}},
      {"a detail after a termination", {id, Empleado("06"), Detalle("03")}, {{3, {47}, 0, 0}}},
      {"a detail under another CURP",
       {id, Empleado("02"), Detalle("03", "0001", kOtraCurp)},
       {{3, {2}, 3, 18}}},
      {"a key repeated for one employee",
       {id, Empleado("02"), Detalle("03", "0001"), Detalle("03", "0002"), Detalle("03", "0001")},
       {{5, {109}, 21, 4}}},
      {"a key repeated under another CURP has that finding only: it is no employee's key",
       {id, Empleado("02"), Detalle("03", "0001", kOtraCurp), Detalle("03", "0001", kOtraCurp)},
       {{3, {2}, 3, 18}, {4, {2}, 3, 18}}},
      {"the same key under the next employee",
       {id, Empleado("02"), Detalle("03"), Empleado("02", {}, kOtraCurp),
        Detalle("03", "0001", kOtraCurp)},
       {}},
      {"a malformed key is not also a repeated one",
       {id, Empleado("02"), Detalle("03", "00A1"), Detalle("03", "00A1")},
       {{3, {3, 219}, 21, 4}, {4, {3, 219}, 21, 4}}},
      {"two registrations for one CURP", {id, Empleado("02"), Empleado("02")}, {{3, {201}, 3, 18}}},
      {"a registration and a termination for one CURP", {id, Empleado("02"), Empleado("06")}, {}},
      {"a detail after an employee line cut short is not judged",
       {id, Empleado("02").substr(0, 650), Detalle("03")},
       {{2, {48}, 0, 0}}},
      {"a detail after a line of no known type",
       {id, Linea("99", {}), Detalle("03")},
       {{2, {1}, 1, 2}, {3, {47}, 0, 0}}},
  };
  // Revisa makes a new TRevisor for each case, so no keys or CURPs carry over from one file to the
  // next.
  for (const CasoArchivo& c : casos) EXPECT_EQ(Revisa(c.lineas), c.esperados) << c.nombre;
}

TEST(Revision, TheTextsOfTheRelationsQuoteWhatTheyCompare) {
  TRevisor revisor(Hoy());
  revisor.Revisa(Identificacion());
  // A "04" record, to match the "05" detail below: with a "02" the finding would be code 47 for
  // the type and not the one for the CURP.
  revisor.Revisa(Empleado("04"));
  const auto h = revisor.Revisa(Detalle("05", "0001", kOtraCurp));
  ASSERT_EQ(h.size(), 1u);
  EXPECT_EQ(
      cp1252::ToUtf8(h[0].cExplicacion),
      "La clave CURP 'PEJL750505HDFRRS02' del registro de detalle de modificación '05' cambia "
      "respecto a la clave CURP 'GOMA800101MDFRRN09' del último registro de modificación '04'.");
}

TEST(Revision, AResultsFileIsCheckedAllTheSame) {
  TRevisor revisor(Hoy());
  std::string linea = Identificacion();
  EXPECT_TRUE(revisor.Revisa(linea).empty());
  // Asked before the line with results goes in, so that the change to true further down can only
  // come from that line.
  EXPECT_FALSE(revisor.TraeResultados());
  linea.replace(689, 11, "02013000000");
  // The result fills bytes 690 to 700, the last eleven of the record. The line must give no
  // finding and still set the flag.
  EXPECT_TRUE(revisor.Revisa(Empleado("02", {{690, "02013000000"}})).empty());
  EXPECT_TRUE(revisor.TraeResultados());
}

// Agrega tells by its return value whether the CURP was new. Going through 5000 insertions makes
// the set grow, and the second round shows that earlier entries are still found afterwards.
TEST(Revision, ACurpSetHoldsEveryCurpOnceThroughItsGrowth) {
  TConjuntoCurp curps;
  for (int i = 0; i < 5000; ++i) {
    // Six digits between 4 and 8 fixed characters give the 18 of a CURP, and i makes each one
    // different.
    const std::string c = "ABCD" + std::to_string(100000 + i) + "HDFXXX01";
    ASSERT_TRUE(curps.Agrega(c)) << i;
  }
  for (int i = 0; i < 5000; i += 7)
    EXPECT_FALSE(curps.Agrega("ABCD" + std::to_string(100000 + i) + "HDFXXX01"));
  // The 715 repeated insertions of the loop above must not have raised the count.
  EXPECT_EQ(curps.Tamano(), 5000u);
}

TEST(Revision, ACurpSetTellsApartCurpsThatShareTheHalfOfTheHashItKeeps) {
  // A cell keeps half of a CURP's hash: among 300,000 CURPs, a few pairs share it (about ten, for
  // any hash that spreads them), and only their bytes tell them apart.
  const auto curp = [](int i) { return "ABCD" + std::to_string(100000 + i) + "HDFXXX01"; };
  // The numbers run from 100000 to 399999, so they keep six digits and the texts their 18
  // characters. Far fewer CURPs would hardly ever give a shared half: the number of pairs, about
  // 45,000 million here, grows with the square of the count.
  constexpr int kCurps = 300000;
  TConjuntoCurp curps;
  // This is the loop that proves the point: if the kept half alone decided, the second CURP of a
  // pair that shares it would be refused as a repetition and the assertion would fail.
  for (int i = 0; i < kCurps; ++i) ASSERT_TRUE(curps.Agrega(curp(i))) << i;
  EXPECT_EQ(curps.Tamano(), std::size_t{kCurps});
  // A sample of 301 CURPs spread over the whole range is enough to see that stored ones are still
  // recognised.
  for (int i = 0; i < kCurps; i += 997) EXPECT_FALSE(curps.Agrega(curp(i))) << i;
}

}  // namespace
