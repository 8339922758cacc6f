// The CSV rows of the entries: quoting, line breaks inside a field, UTF-8, the field columns, and
// the writer that hands them on in blocks.
#include "exporta.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cp1252.h"

namespace {

// Builds the entry that the row and writer tests feed in, with line number 1234567 and type "02"
// fixed so that expected rows differ only in what a case sets. With both `desde` and `largo` left
// at 0 the entry has no field, and its last two columns come out empty.
TResultado Entrada(int codigo, std::string_view titulo, std::string_view explicacion,
                   std::string_view curp = "ABCD800101HDFRRR09", int desde = 0, int largo = 0) {
  TResultado e;
  e.nLinea = 1234567;
  e.nCodigo = codigo;
  // The class follows from the code: 0 gives the class written as 2 in the rows, and any other
  // code, -1 included, gives the one written as 1.
  e.nClase = codigo == 0 ? kClaseNoValida : kClaseRechazo;
  e.cTipo = "02";
  e.cCurp = curp;
  e.cTitulo = titulo;
  e.cExplicacion = explicacion;
  e.nDesde = desde;
  e.nLargo = largo;
  return e;
}

TEST(Csv, HeaderHasTheByteOrderMarkAndTheColumnNamesInUtf8) {
  std::string out;
  AnexaEncabezadoCsv(out);
  // The literal is split before "digo" because a hex escape takes every hex digit after it:
  // "\xB3d" would be read as one escape.
  EXPECT_EQ(out,
            "\xEF\xBB\xBFL\xC3\xADnea,C\xC3\xB3"
            "digo,Clase,Tipo,CURP,T\xC3\xADtulo,Explicaci\xC3\xB3n,"
            "Desde,Largo\r\n");
}

TEST(Csv, RowsQuoteOnlyWhatNeedsIt) {
  struct Case {
    const char* name;
    TResultado entrada;
    std::string row;  // UTF-8
  } cases[] = {
      {"plain fields, with their field",
       Entrada(13, "La fecha de ingreso '20991231' no es válida."_w, "", "ABCD800101HDFRRR09", 207,
               8),
       "1234567,13,1,02,ABCD800101HDFRRR09,La fecha de ingreso '20991231' no es "
       "válida.,,207,8\r\n"},
      {"no field: both columns empty", Entrada(64, "Sin teléfono."_w, "Se requiere uno."),
       "1234567,64,1,02,ABCD800101HDFRRR09,Sin teléfono.,Se requiere uno.,,\r\n"},
      {"a comma quotes the field", Entrada(-1, "T", "Uno, dos", "ABCD800101HDFRRR09", 692, 3),
       "1234567,no válido,1,02,ABCD800101HDFRRR09,T,\"Uno, dos\",692,3\r\n"},
      {"quotes are doubled, at the ends too",
       Entrada(5, "El \"apellido\"", "\"x\"", "A\"B", 42, 50),
       "1234567,5,1,02,\"A\"\"B\",\"El \"\"apellido\"\"\",\"\"\"x\"\"\",42,50\r\n"},
      {"line breaks stay inside the quotes",
       Entrada(2, "La clave CURP 'X' es incorrecta.", "Uno.\r\nDos.\r\n Tres.", "X", 3, 18),
       "1234567,2,1,02,X,La clave CURP 'X' es incorrecta.,\"Uno.\r\nDos.\r\n Tres.\",3,18\r\n"},
      {"a lone line feed too", Entrada(2, "T", "a\nb"),
       "1234567,2,1,02,ABCD800101HDFRRR09,T,\"a\nb\",,\r\n"},
      {"Windows-1252 bytes become UTF-8", Entrada(5, "GÓMEZ€Ñ ÿ"_w, "", "\x81\xA0x"),
       "1234567,5,1,02,\xC2\x81\xC2\xA0x,GÓMEZ€Ñ ÿ,,,\r\n"},
      {"a not-valid line: code 0, class 2, empty fields",
       Entrada(0, "Tamaño distinto a 700 bytes."_w, "", ""),
       "1234567,0,2,02,,Tamaño distinto a 700 bytes.,,,\r\n"},
      // What comes from the file as it is never reaches a spreadsheet as a formula.
      {"a CURP that starts a formula", Entrada(2, "T", "", "=cmd|'/C calc'!A0X"),
       "1234567,2,1,02,'=cmd|'/C calc'!A0X,T,,,\r\n"},
      {"+, - and @ too, quoted or not", Entrada(2, "T", "", "+1,-2"),
       "1234567,2,1,02,\"'+1,-2\",T,,,\r\n"},
      {"a tab first", Entrada(0, "T", "", "\tx@"), "1234567,0,2,02,'\tx@,T,,,\r\n"},
      {"the title and the explanation are the program's own", Entrada(2, "-", "@a", "A=B"),
       "1234567,2,1,02,A=B,-,@a,,\r\n"},
  };
  for (const auto& c : cases) {
    // The text already in `out` must survive, which shows that the row is appended and does not
    // replace the buffer.
    std::string out = "antes|";
    AnexaFilaCsv(out, c.entrada);
    EXPECT_EQ(out, "antes|" + c.row) << c.name;
  }
}

TEST(Csv, WriterHandsOnBoundedBlocksAndCountsTheRows) {
  std::vector<std::size_t> bloques;
  std::string todo;
  // The callback's result tells the writer whether the block was accepted; this one always
  // accepts, recording each size and joining the blocks for comparison.
  TExportaCsv csv([&](std::string_view b) {
    bloques.push_back(b.size());
    todo += b;
    return true;
  });
  // This row takes 333 bytes, so 1000 of them make 333,000 and cannot fit in two blocks of about
  // 64 KiB.
  const TResultado e = Entrada(13, std::string(300, 'x'), "y\r\nz", "C", 207, 8);
  std::string fila;
  AnexaFilaCsv(fila, e);
  for (int i = 0; i < 1000; ++i) csv.Agrega(e);
  // `Termina` comes before the comparison because rows short of a full block may still be held.
  EXPECT_TRUE(csv.Termina());
  EXPECT_EQ(csv.Filas(), 1000);
  std::string esperado;
  AnexaEncabezadoCsv(esperado);
  for (int i = 0; i < 1000; ++i) esperado += fila;
  EXPECT_EQ(todo, esperado);
  ASSERT_GT(bloques.size(), 2u);
  // A block may pass 64 KiB by less than one row, here staying under 65,536 + 333 = 65,869 bytes.
  for (const std::size_t b : bloques) EXPECT_LT(b, std::size_t{1 << 16} + fila.size());
  EXPECT_TRUE(csv.Termina());  // nothing left: no empty block
  EXPECT_EQ(todo, esperado);
}

TEST(Csv, AFailedWriteIsReportedAndNothingIsWrittenAfterIt) {
  int llamadas = 0;
  // Only the second call fails and a third would succeed, so a count that stays at 2 proves the
  // writer stopped calling.
  TExportaCsv csv([&](std::string_view) { return ++llamadas != 2; });
  // At 140 bytes a row this is 420,000 bytes, enough for several blocks, so rows keep arriving
  // after the failure and `Termina` must still report it.
  for (int i = 0; i < 3000; ++i) csv.Agrega(Entrada(13, std::string(100, 'x'), ""));
  EXPECT_FALSE(csv.Termina());
  EXPECT_EQ(llamadas, 2);
}

}  // namespace
