// The comparison of an earlier results file with a later one: small pairs of files, each
// rejection's situation and the lines it names, the counts by code, and a file that cannot be
// opened.
#include "compara.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "app/vista_prueba.h"
#include "cp1252.h"
#include "detalle.h"
#include "vocabulario.h"

namespace {

// Two CURPs of 18 characters, the width the key takes in a line; they differ, so their lines
// belong to different records.
constexpr const char* kA = "AAAA800101HDFRRR01";
constexpr const char* kB = "BBBB800101HDFRRR02";
// A status area is eleven characters: two for the status and three slots of three digits for
// codes. Here 01 is accepted and the slots are zero; the blank one below stands for a line not
// analysed.
constexpr const char* kAceptada = "01000000000";
constexpr const char* kSinAnalizar = "           ";

// A rejected status with up to three codes.
std::string Rechazada(int a, int b = 0, int c = 0) {
  // An unused slot is written as 000, so the width stays at eleven: Rechazada(13, 5) gives
  // "02013005000". The codes keep the order of the arguments.
  return "02" + ZeroPadded(a, 3) + ZeroPadded(b, 3) + ZeroPadded(c, 3);
}

// A line of a detail record ("03", "05") with its perception or deduction key at 21-24.
std::string Detalle(std::string_view tipo, std::string_view estado, std::string_view curp,
                    std::string_view clave) {
  // The replacement covers offsets 20 to 23, right after the two characters of the type and the 18
  // of the CURP. The key must have four characters: another length would shift the rest of the
  // line, with the status at its end.
  std::string linea = Linea(tipo, estado, curp);
  return linea.replace(20, 4, clave);
}

// The position in the list plus one is the line number that the expected results name, since each
// element becomes one line ended by CRLF.
std::string Archivo(const std::vector<std::string>& lineas) {
  std::string texto;
  for (const std::string& l : lineas) texto += l + "\r\n";
  return texto;
}

// What the comparison hands on, as text for a readable failure.
struct Hallado {
  // Holds its own strings, so the entries can be kept, sorted and printed once the callback has
  // returned.
  std::string tipo, curp, clave;
  int codigo;
  std::string situacion;
  // Line numbers counted from 1; 0 means that the file on that side has no line to name, as for a
  // record not rejected before or one not sent again.
  std::int64_t anterior, actual;
  // Equality takes in all seven fields, while the order below uses just the record and the code.
  // That is enough to line up two lists, because a comparison hands on one entry for each pair of
  // record and code.
  bool operator==(const Hallado&) const = default;
  bool operator<(const Hallado& o) const {
    return std::tie(tipo, curp, clave, codigo) < std::tie(o.tipo, o.curp, o.clave, o.codigo);
  }
};

// Lets a failed comparison of two lists print its entries in readable form, for instance
// "02/AAAA800101HDFRRR01/ 13 corregido 1->1".
std::ostream& operator<<(std::ostream& os, const Hallado& h) {
  return os << h.tipo << "/" << h.curp << "/" << h.clave << " " << h.codigo << " " << h.situacion
            << " " << h.anterior << "->" << h.actual;
}

// Filled in by Compara through a reference: the callback appends to hallados while the files are
// read, and the rest is set when the reading ends.
struct Comparada {
  bool leidos = false;
  std::vector<Hallado> hallados;
  TResumenComparacion resumen;
  VistaPrueba vista;
};

// Runs the whole path, from two files on disk to the summary. The summary is taken after the
// comparison returns, since its counts are complete only then.
void Compara(const std::string& anterior, const std::string& actual, Comparada& c) {
  const ArchivoTemporal a(anterior, "anterior.txt");
  const ArchivoTemporal b(actual, "actual.txt");
  TComparaArchivos archivos(c.vista, [&c](const TComparado& x) {
    c.hallados.push_back(
        {std::string(x.clave.Tipo()), std::string(x.clave.Curp()), std::string(x.clave.Clave()),
         x.nCodigo, std::string(Nombre(x.eSituacion).cClave), x.nLineaAnterior, x.nLineaActual});
  });
  archivos.dFechaProceso = DateFromDigits("20240615");
  c.leidos = archivos.Compara(a.Path(), b.Path());
  c.resumen = archivos.Comparacion().Resumen();
}

struct Caso {
  const char* nombre;
  std::vector<std::string> anterior;
  std::vector<std::string> actual;
  // The test sorts both lists before comparing them, so a case may list its entries in whatever
  // order reads best.
  std::vector<Hallado> esperados;  // in any order
};

TEST(Compara, EachSituationFromSmallPairsOfFiles) {
  const std::string det = "03";
  const Caso casos[] = {
      {"accepted again: fixed",
       {Linea("02", Rechazada(13), kA)},
       {Linea("02", kAceptada, kA)},
       {{"02", kA, "", 13, "corregido", 1, 1}}},
      {"rejected for another code: the old one fixed, the other new",
       {Linea("02", Rechazada(13), kA)},
       {Linea("01", kAceptada), Linea("02", Rechazada(5), kA)},
       {{"02", kA, "", 13, "corregido", 1, 2}, {"02", kA, "", 5, "nuevo", 1, 2}}},
      {"the same code again persists",
       {Linea("02", Rechazada(13, 5), kA)},
       {Linea("02", Rechazada(5), kA)},
       {{"02", kA, "", 5, "persiste", 1, 1}, {"02", kA, "", 13, "corregido", 1, 1}}},
      {"a record not rejected before is new",
       {Linea("02", kAceptada, kA)},
       {Linea("02", Rechazada(7), kB)},
       {{"02", kB, "", 7, "nuevo", 0, 1}}},
      {"a record absent from the later file is not resent",
       {Linea("02", Rechazada(13), kA), Linea("02", Rechazada(4), kB)},
       {Linea("02", kAceptada, kB)},
       {{"02", kA, "", 13, "no_reenviado", 1, 0}, {"02", kB, "", 4, "corregido", 2, 1}}},
      {"not analysed and cut lines are not sent",
       {Linea("02", Rechazada(13), kA)},
       {Linea("01", kAceptada), Linea("02", kSinAnalizar, kA),
        Linea("02", Rechazada(13), kA).substr(0, 699)},
       {{"02", kA, "", 13, "no_reenviado", 1, 0}}},
      {"accepted although it carries codes: sent again, and its status says fixed",
       {Linea("02", Rechazada(13), kA)},
       {Linea("02", kSinAnalizar, kA), Linea("02", "01013000000", kA)},
       {{"02", kA, "", 13, "corregido", 1, 2}}},
      {"a repeated record takes the union of its codes, in either file",
       {Linea("02", Rechazada(13), kA), Linea("02", Rechazada(5), kA),
        Linea("02", Rechazada(13), kA)},
       {Linea("02", Rechazada(13), kA), Linea("02", kAceptada, kA),
        Linea("02", Rechazada(9, 13), kA)},
       {{"02", kA, "", 13, "persiste", 1, 1},
        {"02", kA, "", 5, "corregido", 2, 1},
        {"02", kA, "", 9, "nuevo", 1, 3}}},
      {"detail records are told apart by their key",
       {Linea("02", kAceptada, kA), Detalle(det, Rechazada(3), kA, "P001"),
        Detalle(det, Rechazada(3), kA, "P002"), Detalle("05", Rechazada(3), kA, "P001")},
       {Linea("02", kAceptada, kA), Detalle(det, kAceptada, kA, "P001"),
        Detalle(det, Rechazada(3), kA, "P002"), Detalle(det, Rechazada(3), kA, "D009")},
       {{"03", kA, "P001", 3, "corregido", 2, 2},
        {"03", kA, "P002", 3, "persiste", 3, 3},
        {"03", kA, "D009", 3, "nuevo", 0, 4},
        {"05", kA, "P001", 3, "no_reenviado", 4, 0}}},
      {"the record type is part of the key; the identification record has no CURP",
       {Linea("01", Rechazada(8), "IDENTIFICACION0001"), Linea("02", Rechazada(13), kA)},
       {Linea("01", kAceptada, "OTRAIDENTIFICACION"), Linea("04", Rechazada(13), kA)},
       {{"01", "", "", 8, "corregido", 1, 1},
        {"02", kA, "", 13, "no_reenviado", 2, 0},
        {"04", kA, "", 13, "nuevo", 0, 2}}},
      {"a malformed code slot counts as a code of its own",
       {Linea("02", "02AB1000000", kA)},
       {Linea("02", "02AB1000000", kA)},
       {{"02", kA, "", -1, "persiste", 1, 1}}},
      {"nothing rejected in either file", {Linea("02", kAceptada, kA)}, {}, {}},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nombre);
    Comparada c;
    Compara(Archivo(caso.anterior), Archivo(caso.actual), c);
    // With a file unread the lists below would be empty or partial, so the case ends here.
    ASSERT_TRUE(c.leidos);
    // A copy is sorted, which leaves the order of delivery in c as it came; that order has its own
    // test below.
    std::vector<Hallado> hallados = c.hallados;
    std::vector<Hallado> esperados = caso.esperados;
    std::sort(hallados.begin(), hallados.end());
    std::sort(esperados.begin(), esperados.end());
    EXPECT_EQ(hallados, esperados);
    // The counts agree with what was handed on.
    for (int i = 0; i < kSituaciones; ++i) {
      const auto e = static_cast<Situacion>(i);
      // The expected number comes from the case's own list and not from what was handed on, so a
      // summary that miscounts fails even when the entries are right. Situations absent from a
      // case must count zero.
      EXPECT_EQ(c.resumen.Cuenta(e),
                std::count_if(esperados.begin(), esperados.end(),
                              [e](const Hallado& h) { return h.situacion == Nombre(e).cClave; }))
          << Nombre(e).cClave;
    }
  }
}

// Persisting and new rejections come as the later file is read, in its order; fixed and not
// resent ones after it, in the earlier file's order.
TEST(Compara, LaterRejectionsFirstThenTheEarlierOnesLeft) {
  Comparada c;
  // The earlier file rejects kB for 1 and then kA for 2; the later one rejects kA for 3 and then
  // for 2. So 3 is new and comes first, 2 persists, and 1 comes last although it stands on the
  // first earlier line, because its absence is known only once the later file has been read.
  Compara(Archivo({Linea("02", Rechazada(1), kB), Linea("02", Rechazada(2), kA)}),
          Archivo({Linea("02", Rechazada(3), kA), Linea("02", Rechazada(2), kA)}), c);
  std::vector<std::pair<int, std::string>> orden;
  for (const Hallado& h : c.hallados) orden.emplace_back(h.codigo, h.situacion);
  const std::vector<std::pair<int, std::string>> esperado = {
      {3, "nuevo"}, {2, "persiste"}, {1, "no_reenviado"}};
  EXPECT_EQ(orden, esperado);
}

// The table by code: before and now for each record type and code, the busiest first, titles
// without one line's value.
TEST(Compara, TableByCodeCountsPairsAndNamesTheFaultWithoutItsValue) {
  Comparada c;
  // Code 3 goes from two records to one, as kB is accepted later. Code 13 stays at one, but on a
  // different record: kB's is fixed and the third CURP's is new. Equal totals before and now do
  // not mean that nothing changed.
  Compara(Archivo({Linea("02", Rechazada(3), kA), Linea("02", Rechazada(3), kB),
                   Linea("02", Rechazada(13), kB)}),
          Archivo({Linea("02", Rechazada(3), kA), Linea("02", kAceptada, kB),
                   Linea("02", Rechazada(13), "CCCC800101HDFRRR03")}),
          c);
  // The rows are read by position below, so their number is asserted first. Code 3 comes ahead of
  // 13 because it has more rejections, 2 and 1 against 1 and 1.
  ASSERT_EQ(c.resumen.filas.size(), 2u);
  const TFilaComparacion& rfc = c.resumen.filas[0];
  EXPECT_EQ(rfc.nCodigo, 3);
  EXPECT_EQ(rfc.Antes(), 2);
  EXPECT_EQ(rfc.Ahora(), 1);
  EXPECT_EQ(rfc.Cuenta(Situacion::kCorregido), 1);
  // Titles are held in Windows-1252 while the literal here is UTF-8, hence the conversion before
  // they are compared.
  EXPECT_EQ(cp1252::ToUtf8(rfc.cTitulo), "El R.F.C. '…' no es válido.");
  const TFilaComparacion& fecha = c.resumen.filas[1];
  EXPECT_EQ(fecha.nCodigo, 13);
  EXPECT_EQ(fecha.Antes(), 1);
  EXPECT_EQ(fecha.Ahora(), 1);
  EXPECT_EQ(fecha.Cuenta(Situacion::kCorregido), 1);
  EXPECT_EQ(fecha.Cuenta(Situacion::kNuevo), 1);
}

// Either file that cannot be opened is named, and the comparison hands on nothing.
TEST(Compara, AFileThatCannotBeOpenedStopsTheComparison) {
  const ArchivoTemporal bueno(Archivo({Linea("02", Rechazada(13), kA)}));
  // The missing file takes the earlier place in the first pass and the later place in the second.
  // In the second the good file has been read by then, with a rejection in it, and still nothing
  // may be handed on.
  for (int falta = 0; falta < 2; ++falta) {
    VistaPrueba vista;
    int entregados = 0;
    TComparaArchivos archivos(vista, [&entregados](const TComparado&) { ++entregados; });
    const std::string nada = bueno.Dir().string() + "/no-existe.txt";
    EXPECT_FALSE(
        archivos.Compara(falta == 0 ? nada : bueno.Path(), falta == 0 ? bueno.Path() : nada));
    EXPECT_EQ(archivos.Archivo(), falta);
    EXPECT_EQ(entregados, 0);
    // Asserted because back() on an empty vector is undefined.
    ASSERT_FALSE(vista.mensajes.empty());
    EXPECT_NE(vista.mensajes.back().find("no-existe.txt"), std::string::npos);
  }
}

// The title of a code: the value a title quotes becomes "…"; a fixed title, even one that quotes
// a value of its own, stays as it is.
TEST(Compara, TitleOfACodeHidesOnlyTheLinesValue) {
  // The first case quotes a value of the line, which gives way to the ellipsis. Code 999 has no
  // text of its own and falls back to its number. The last title quotes '01' as part of its fixed
  // text, so the quotes alone must not decide what is hidden.
  struct CasoTitulo {
    std::string linea;
    const char* titulo;
  } casos[] = {
      {Linea("02", Rechazada(3), kA), "El R.F.C. '…' no es válido."},
      {Linea("02", Rechazada(999), kA), "Error código 999"},
      {Linea("01", Rechazada(2), "99XXXXXXXXXXXXXXXX"),
       "Identificador de servicio incorrecto. Debe ser '01'."},
  };
  for (const CasoTitulo& caso : casos) {
    VistaPrueba vista;
    TAnalizador analizador(vista);
    // The line is classified directly, with no file and no run around it, so the counters have to
    // be started by hand first.
    analizador.IniciaContadores();
    analizador.Clasifica(caso.linea);
    // One entry is required before the first is dereferenced; each of these lines carries a single
    // fault.
    ASSERT_EQ(vista.entradas.size(), 1u) << caso.titulo;
    EXPECT_EQ(cp1252::ToUtf8(TituloDeCodigo(*vista.entradas[0])), caso.titulo);
  }
}

// Many records, some rejected on several lines of one file: what the comparison hands on, line
// for line, agrees with a plain model of the rules (maps of pairs and records), through the
// growth of its tables. Titles come from the earlier file for the rejections not found again.
TEST(Compara, ManyRecordsAgreeWithAPlainModel) {
  using Par = std::tuple<std::string, int>;  // key, code
  // Inside this test the name hides the global function Linea, which is why the builder below is
  // called as ::Linea.
  struct Linea {
    std::string linea;
    std::string clave;
    std::vector<int> codigos;  // none: accepted
  };
  // A fixed seed makes each execution build the same two files, so a failure can be repeated. The
  // state is shared by reference, so the second file continues the sequence and does not copy the
  // first.
  std::uint32_t semilla = 7;
  auto azar = [&semilla](std::uint32_t n) {
    // A linear congruential step on 32 unsigned bits, where overflow wraps by definition. The
    // lowest bits of such a sequence repeat in short cycles, so eight are dropped before the
    // remainder. The result runs from 0 to n - 1, and n must not be zero.
    semilla = semilla * 1103515245u + 12345u;
    return (semilla >> 8) % n;
  };
  auto archivo = [&](int lineas) {
    std::vector<Linea> a;
    for (int i = 0; i < lineas; ++i) {
      // One number fixes the whole record, so 15000 lines drawn from 12000 values repeat records
      // within a file and share them between files. For r = 7 the type is "03", the CURP carries 7
      // / 3 = 2 as 00000002 and the key is 7 % 7 = 0, written 0000.
      const std::uint32_t r = azar(12000);
      const char* tipo = r % 3 == 0 ? "02" : "03";
      std::string curp = "GOMA" + ZeroPadded(static_cast<int>(r / 3), 8) + "HDFRRR";
      // The line is cut at 689 characters, and the eleven of the status are added further down,
      // once the codes are drawn, to reach the full 700.
      std::string linea =
          tipo == std::string("02")
              ? ::Linea(tipo, "", curp).substr(0, 689)
              : Detalle(tipo, "", curp, ZeroPadded(static_cast<int>(r % 7), 4)).substr(0, 689);
      std::vector<int> codigos;
      // About three lines in four are rejected, with one to three codes from 1 to 6. A code may
      // come twice in the same line, which the comparison must count once. Zero is not drawn, as
      // it marks an empty slot.
      if (azar(4) != 0)
        for (std::uint32_t k = 1 + azar(3); k > 0; --k)
          codigos.push_back(1 + static_cast<int>(azar(6)));
      linea += codigos.empty() ? kAceptada
                               : Rechazada(codigos[0], codigos.size() > 1 ? codigos[1] : 0,
                                           codigos.size() > 2 ? codigos[2] : 0);
      // The model uses the same key as the comparison, so this test is about the pairing of
      // records and not about how a key is taken from a line. The bytes are copied into a string
      // that can serve in maps.
      const TClaveRegistro clave = TClaveRegistro::DeLinea(linea);
      a.push_back({linea, std::string(clave.c.data(), clave.c.size()), codigos});
    }
    return a;
  };
  const std::vector<Linea> anterior = archivo(15000);
  const std::vector<Linea> actual = archivo(15000);

  // The model.
  std::map<Par, std::int64_t> paresAntes;  // first earlier line of each pair
  // The map sorts its pairs by key, but the rejections left over are handed on in the order of the
  // earlier file, so the order of first appearance is kept here.
  std::vector<Par> ordenAntes;
  // registroAntes holds just the records with some rejection in the earlier file; registroAhora
  // holds those of them that come back in the later file, accepted or not.
  std::map<std::string, std::int64_t> registroAntes, registroAhora;
  std::vector<Hallado> esperados;
  for (std::size_t i = 0; i < anterior.size(); ++i)
    for (int c : anterior[i].codigos) {
      registroAntes.try_emplace(anterior[i].clave, i + 1);
      // try_emplace leaves an existing entry alone, so a pair seen again keeps its first line and
      // is not added to the order twice.
      if (paresAntes.try_emplace({anterior[i].clave, c}, i + 1).second)
        ordenAntes.emplace_back(anterior[i].clave, c);
    }
  auto hallado = [](const std::string& clave, int codigo, Situacion e, std::int64_t a,
                    std::int64_t b) {
    // The key is laid out by position: 2 characters of type, 18 of CURP and 4 of key, the last
    // read just for type "03".
    const std::string tipo = clave.substr(0, 2);
    return Hallado{tipo,   clave.substr(2, 18),           tipo == "03" ? clave.substr(20, 4) : "",
                   codigo, std::string(Nombre(e).cClave), a,
                   b};
  };
  std::set<Par> vistos;
  for (std::size_t j = 0; j < actual.size(); ++j) {
    const Linea& l = actual[j];
    // Done before the codes are looked at, so an accepted line also counts as the record being
    // sent again; without it a fixed rejection would pass for one not resent.
    if (registroAntes.contains(l.clave)) registroAhora.try_emplace(l.clave, j + 1);
    for (int c : l.codigos) {
      // A pair is handed on once, at its first later line; further lines with the same code add
      // nothing.
      if (!vistos.insert({l.clave, c}).second) continue;
      const auto antes = paresAntes.find({l.clave, c});
      if (antes != paresAntes.end())
        esperados.push_back(hallado(l.clave, c, Situacion::kPersiste, antes->second, j + 1));
      else
        esperados.push_back(hallado(l.clave, c, Situacion::kNuevo,
                                    registroAntes.contains(l.clave) ? registroAntes[l.clave] : 0,
                                    j + 1));
    }
  }
  for (const Par& p : ordenAntes) {
    if (vistos.contains(p)) continue;
    const auto ahora = registroAhora.find(std::get<0>(p));
    esperados.push_back(
        hallado(std::get<0>(p), std::get<1>(p),
                ahora != registroAhora.end() ? Situacion::kCorregido : Situacion::kNoReenviado,
                paresAntes[p], ahora != registroAhora.end() ? ahora->second : 0));
  }

  std::vector<Hallado> hallados;
  std::vector<std::string> titulos;
  // The comparison is fed directly, without files or an analyser, so its tables are tested on
  // their own. Entries and titles are stored in step, and the same index serves for both lists.
  TComparacion comparacion([&](const TComparado& x) {
    hallados.push_back(
        {std::string(x.clave.Tipo()), std::string(x.clave.Curp()), std::string(x.clave.Clave()),
         x.nCodigo, std::string(Nombre(x.eSituacion).cClave), x.nLineaAnterior, x.nLineaActual});
    titulos.emplace_back(x.cTitulo);
  });
  auto lee = [&comparacion](const std::vector<Linea>& lineas, bool lActual) {
    for (std::size_t i = 0; i < lineas.size(); ++i) {
      const auto n = static_cast<std::int64_t>(i + 1);
      // The entries of a line go in before the record itself. An entry carries a line number and a
      // code but no key; the key arrives with the line in the call that follows.
      for (int c : lineas[i].codigos) {
        TResultado e;
        e.nLinea = n;
        e.nClase = kClaseRechazo;
        e.nCodigo = c;
        // A title quoting a value of its line, so that titles differ from line to line.
        e.cTitulo = "Falla " + std::to_string(c) + " '" + std::to_string(n) + "'";
        // Position and length of the quoted value, without its quotes. In "Falla 3 '12'" the
        // opening quote is at offset 8, so the value starts at 9 and is 2 long.
        e.nCitaDesde = static_cast<int>(e.cTitulo.find('\'')) + 1;
        e.nCitaLargo = static_cast<int>(std::to_string(n).size());
        comparacion.Entrada(e);
      }
      if (lActual)
        comparacion.RegistroActual(n, lineas[i].linea, !lineas[i].codigos.empty());
      else
        comparacion.RegistroAnterior(n, lineas[i].linea, !lineas[i].codigos.empty());
    }
  };
  // The order is fixed: the whole earlier file, then the later one, then Termina, which hands on
  // the rejections not found again.
  lee(anterior, false);
  // Counts distinct pairs of record and code, not lines or entries, so repeats inside the file
  // must have been merged by now.
  EXPECT_EQ(comparacion.RechazosAnteriores(), paresAntes.size());
  lee(actual, true);
  comparacion.Termina();
  EXPECT_TRUE(comparacion.Terminada());

  // Both lists are walked with one index below, so unequal lengths have to end the test here.
  ASSERT_EQ(hallados.size(), esperados.size());
  for (std::size_t i = 0; i < esperados.size(); ++i) {
    // Compared without sorting, so the order of delivery is part of the test. The first difference
    // stops it, as one misplaced entry would make thousands of later ones fail.
    ASSERT_EQ(hallados[i], esperados[i]) << "entry " << i;
    // Each entry's title is the one of the line it names first: the later one when it has one.
    const std::int64_t linea = hallados[i].actual != 0 && (hallados[i].situacion == "persiste" ||
                                                           hallados[i].situacion == "nuevo")
                                   ? hallados[i].actual
                                   : hallados[i].anterior;
    ASSERT_EQ(titulos[i],
              "Falla " + std::to_string(hallados[i].codigo) + " '" + std::to_string(linea) + "'");
  }
  const TResumenComparacion r = comparacion.Resumen();
  std::int64_t total = 0;
  // An entry handed on either has an earlier rejection, counted in Antes, or is new, so the two
  // together must add up to the number of entries.
  for (const TFilaComparacion& f : r.filas) total += f.Antes() + f.Cuenta(Situacion::kNuevo);
  EXPECT_EQ(total, static_cast<std::int64_t>(esperados.size()));
  // Guards the test data: each situation has to occur more than a thousand times, or the agreement
  // with the model would say little about it.
  for (int e = 0; e < kSituaciones; ++e) EXPECT_GT(r.nSituacion[e], 1000) << e;
}

// A stop while the earlier file's rejections not found again are handed on leaves the comparison
// unfinished, having handed on a part of them.
TEST(Compara, AStopWhileTheRejectionsLeftAreHandedOnLeavesItUnfinished) {
  // Declared ahead of the comparison, which is given its address, so the flag outlives the object
  // that watches it.
  std::atomic<bool> cancelar = false;
  int entregadas = 0;
  TComparacion comparacion([&](const TComparado&) {
    // The stop is asked for from within the delivery, at the hundredth entry, when the handing on
    // is certainly under way.
    if (++entregadas == 100) cancelar = true;
  });
  comparacion.Vigila(&cancelar);
  // Each number gives a different CURP, so there are 20000 separate pairs. No later file is fed,
  // so all of them are left for Termina to hand on as not resent.
  for (int n = 1; n <= 20000; ++n) {
    TResultado e;
    e.nLinea = n;
    e.nClase = kClaseRechazo;
    e.nCodigo = 3;
    comparacion.Entrada(e);
    comparacion.RegistroAnterior(n, Linea("02", Rechazada(3), "GOMA" + ZeroPadded(n, 8) + "HDFRRR"),
                                 true);
  }
  comparacion.Termina();
  // An unfinished comparison must say so, since what it handed on looks like any other entries and
  // does not show that some are missing.
  EXPECT_FALSE(comparacion.Terminada());
  // A range and not an exact number: the comparison may hand on some more before it looks at the
  // flag, but it must stop short of the end.
  EXPECT_GE(entregadas, 100);
  EXPECT_LT(entregadas, 20000);
}

}  // namespace
