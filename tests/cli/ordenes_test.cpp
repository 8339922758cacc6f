// The command line: what it asks for, and every word it shows in Spanish.
#include "ordenes.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstring>
#include <string>
#include <vector>

namespace {

// Builds the argument vector as main receives it: the program name first, then the words under
// test, then a null pointer. The pointers borrow from args, which dies on return, so the result
// may not point into argv: both tests read it afterwards.
LecturaOrdenes Lee(std::vector<std::string> args) {
  // Comes before any pointer is taken, since inserting at the front moves the strings and would
  // leave earlier pointers stale.
  args.insert(args.begin(), "analizador-cli");
  std::vector<char*> argv;
  // By reference: a copy made in the loop would die at each turn and leave its pointer dangling.
  for (std::string& a : args) argv.push_back(a.data());
  // The closing null is not counted: {"r.txt"} gives a count of 2 and an argv of 3 pointers.
  argv.push_back(nullptr);
  return LeeOrdenes(static_cast<int>(args.size()), argv.data());
}

using Que = LecturaOrdenes::Que;

// Command lines that must be accepted. The last two cases show that after "--" a word is a file
// name even if it begins with a dash or spells an option.
TEST(Ordenes, WhatTheCommandLineAsksFor) {
  struct Case {
    const char* name;
    std::vector<std::string> args;
    bool json;
    // Empty when the command line gives no date.
    std::optional<Date> fecha;
    std::string archivo;
  } cases[] = {
      {"a file", {"r.txt"}, false, std::nullopt, "r.txt"},
      {"JSON and a date",
       {"--json", "--fecha-proceso", "20240615", "r.txt"},
       true,
       DayNumber(2024, 6, 15),
       "r.txt"},
      {"date joined by =",
       {"--fecha-proceso=20240229", "r.txt"},
       false,
       DayNumber(2024, 2, 29),
       "r.txt"},
      {"the standard input", {"-"}, false, std::nullopt, "-"},
      {"a name with a dash after --", {"--json", "--", "-r.txt"}, true, std::nullopt, "-r.txt"},
      {"an option's name as a file after --", {"--", "--json"}, false, std::nullopt, "--json"},
  };
  for (const auto& c : cases) {
    const LecturaOrdenes l = Lee(c.args);
    // Stops the test at the first refused line and prints the text that says why; the fields below
    // matter only for an accepted one.
    ASSERT_EQ(l.eQue, Que::kAnalizar) << c.name << "\n" << l.cTexto;
    EXPECT_EQ(l.ordenes.lJson, c.json) << c.name;
    // Compares optionals: a date that was not given must come back empty, not as some default day.
    EXPECT_EQ(l.ordenes.dFechaProceso, c.fecha) << c.name;
    EXPECT_EQ(l.ordenes.cArchivo, c.archivo) << c.name;
  }
}

// Words of CLI11's own that would show in English.
bool TieneIngles(const std::string& texto) {
  // The character after each match decides: in "TEXTO" the match of "TEXT" is followed by "O", a
  // letter, so the search goes on from the next position. A match that ends the text is followed
  // by the string's terminating null, which is no letter, and so counts. The cast keeps the bytes
  // of accented letters, negative where char is signed, within what isalpha accepts.
  for (const char* palabra : {"Usage", "OPTIONS", "Options", "Positionals", "REQUIRED", "TEXT",
                              "required", "expected", "argument", "Print this help", "Run with",
                              "convert", "At Most", "missing", "Excludes", "Needs"})
    // A whole word: "TEXTO" is Spanish.
    for (std::size_t i = texto.find(palabra); i != std::string::npos;
         i = texto.find(palabra, i + 1))
      if (!std::isalpha(static_cast<unsigned char>(texto[i + std::strlen(palabra)]))) return true;
  return false;
}

TEST(Ordenes, UsageErrorsAndHelpAreSpanish) {
  struct Case {
    const char* name;
    // Empty for the first case, where the program name is the only argument.
    std::vector<std::string> args;
    // Tells a refusal from help that was asked for; both carry their text in cTexto.
    Que que;
    std::string primero;  // the first line
  } cases[] = {
      {"no file", {}, Que::kError, "Falta el ARCHIVO que analizar."},
      {"unknown option",
       {"--desconocida", "r.txt"},
       Que::kError,
       "Argumento no esperado: --desconocida"},
      {"a name taken for an option", {"-r.txt"}, Que::kError, "Argumento no esperado: -r.txt"},
      {"two files", {"a.txt", "b.txt"}, Que::kError, "Argumento no esperado: b.txt"},
      {"three files",
       {"a.txt", "b.txt", "c.txt"},
       Que::kError,
       "Argumentos no esperados: b.txt c.txt"},
      {"date missing",
       {"r.txt", "--fecha-proceso"},
       Que::kError,
       "Falta la fecha AAAAMMDD de --fecha-proceso."},
      {"date missing, the file taken for it",
       {"--fecha-proceso", "r.txt"},
       Que::kError,
       "Falta la fecha AAAAMMDD de --fecha-proceso: \"r.txt\" no es una fecha."},
      {"date twice",
       {"--fecha-proceso", "20240101", "--fecha-proceso", "20240102", "r.txt"},
       Que::kError,
       "--fecha-proceso se da una sola vez."},
      {"empty date",
       {"--fecha-proceso", "", "r.txt"},
       Que::kError,
       "--fecha-proceso debe ser una fecha válida AAAAMMDD: \"\" no lo es."},
      {"impossible date",
       {"--fecha-proceso", "20230229", "r.txt"},
       Que::kError,
       "--fecha-proceso debe ser una fecha válida AAAAMMDD: \"20230229\" no lo es."},
      {"value for the flag",
       {"--json=si", "r.txt"},
       Que::kError,
       "--json no lleva ningún valor: \"--json=si\" no es válido."},
      {"unknown option beside the version",
       {"--bogus", "--version"},
       Que::kError,
       "Argumento no esperado: --bogus"},
      {"both formats",
       {"--json", "--csv", "r.txt"},
       Que::kError,
       "--json y --csv no se pueden usar juntas: elija una de las dos."},
      {"help",
       {"--help"},
       Que::kAyuda,
       "Explica los rechazos de un archivo de resultados (texto o ZIP)."},
      {"help among other arguments",
       {"r.txt", "-h"},
       Que::kAyuda,
       "Explica los rechazos de un archivo de resultados (texto o ZIP)."},
  };
  for (const auto& c : cases) {
    // Unlike the accepted lines, a wrong outcome does not stop the loop, so the text is still
    // checked.
    const LecturaOrdenes l = Lee(c.args);
    EXPECT_EQ(l.eQue, c.que) << c.name;
    // Without a line break find gives npos and substr takes the whole text, so a one-line message
    // is compared too.
    EXPECT_EQ(l.cTexto.substr(0, l.cTexto.find('\n')), c.primero) << c.name;
    // Searches the whole text, the help below the first line included.
    EXPECT_FALSE(TieneIngles(l.cTexto)) << c.name << "\n" << l.cTexto;
    // Every error shows the help, which names the exit statuses and how to give "-".
    EXPECT_NE(l.cTexto.find("Uso: "), std::string::npos) << c.name;
    EXPECT_NE(l.cTexto.find("3 análisis incompleto"), std::string::npos) << c.name;
    EXPECT_NE(l.cTexto.find("va después de \"--\""), std::string::npos) << c.name;
  }
}

}  // namespace
