// File and member names through the run and the report: held as they were given (UTF-8) from the
// file's opening to the view, and shown in every message and on the page as `NombreVisible` shows
// them, whatever characters they hold.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analizador.h"
#include "app/vista_prueba.h"
#include "informe.h"
#include "streams/zip_prueba.h"

namespace {

using namespace zip_prueba;
using V = std::vector<std::string>;

const char* const kNombres[] = {"отчёт.txt", "結果/結果.txt", "Nómina 2024/отчёт 結果.txt"};

// A file opened, one that is missing and an empty one refused: the progress record keeps the name
// as given and every message quotes it whole.
TEST(Nombres, CyrillicAndCjkNamesReachTheViewWhole) {
  for (const char* nombre : kNombres) {
    SCOPED_TRACE(nombre);
    const ArchivoTemporal f(Linea("02", "02012000000") + "\r\n", nombre);
    VistaPrueba vista;
    TAnalizador a(vista);
    a.lRechazaVacio = true;
    a.AnalizarArchivo2(f.Path());
    EXPECT_EQ(vista.final.cArchivo, f.Path());
    EXPECT_TRUE(vista.mensajes.empty());

    a.AnalizarArchivo2(f.Path() + ".falta");
    EXPECT_EQ(vista.mensajes, V{"No se pudo abrir el archivo " + f.Path() + ".falta: no existe"});

    const ArchivoTemporal vacio("", nombre);
    vista.mensajes.clear();
    a.AnalizarArchivo2(vacio.Path());
    EXPECT_EQ(vista.mensajes,
              V{"El archivo " + vacio.Path() + " está vacío: no hay nada que analizar."});
  }
}

// A first member that is UTF-16 text is refused by its name: the summary keeps the name as the
// archive gave it, the message quotes it as every face shows it.
TEST(Nombres, AMembersNameIsKeptAndQuotedAsShown) {
  const std::string utf16("\xFF\xFE\x30\x00\x32\x00\x0D\x00\x0A\x00", 10);
  struct Case {
    const char* name;
    std::string miembro;
    int flags;
    std::string citado;  // as the message quotes it
  } cases[] = {
      {"Cyrillic marked UTF-8", "отчёт.txt", 0x800, "отчёт.txt"},
      {"CJK not marked", "結果.txt", 0, "結果.txt"},
      {"marked UTF-8 with an overlong '<'", "m\xC0\xBC.txt", 0x800, "m\\xc0\\xbc.txt"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const ArchivoTemporal f(Member(c.miembro, utf16, 0, c.flags), "結果.zip");
    VistaPrueba vista;
    TAnalizador a(vista);
    a.AnalizarArchivo2(f.Path());
    const std::string mensaje = "El primer archivo del ZIP (" + c.citado +
                                ") está guardado como texto UTF-16; guárdelo como texto "
                                "Windows-1252 (ANSI) y comprímalo de nuevo.";
    EXPECT_EQ(vista.mensajes, V{mensaje});
    EXPECT_EQ(a.Resumen().falla.Texto(), mensaje);
    EXPECT_EQ(vista.final.resumen.cMiembro, c.miembro);
    EXPECT_EQ(a.Resumen().eEstado, EstadoFinal::kIncompleto);
  }
}

// The page names the file, its member and the earlier file of a comparison whole, and a byte that
// is not UTF-8 escaped: never the character an overlong form would spell.
TEST(Nombres, TheReportShowsNamesAsEveryFaceDoes) {
  TDatosInforme d;
  d.cArchivo = "/datos/Nómina/отчёт.txt";
  d.resumen.cMiembro = "結果 a\xC0\xBC\xFF.txt";
  d.comparacion.emplace();
  d.cAnterior = "/datos/結果.txt";
  const std::string html = InformeHtml(d);
  EXPECT_NE(html.find("<title>Informe de resultados: /datos/Nómina/отчёт.txt</title>"),
            std::string::npos);
  EXPECT_NE(html.find("Archivo: <b>/datos/Nómina/отчёт.txt</b>"), std::string::npos);
  EXPECT_NE(html.find("archivo dentro del ZIP: <b>結果 a\\xc0\\xbc\\xff.txt</b>"),
            std::string::npos);
  EXPECT_NE(html.find("Archivo anterior: <b>/datos/結果.txt</b>"), std::string::npos);
  EXPECT_EQ(html.find("a&lt;"), std::string::npos);
  EXPECT_EQ(html.find("\xC0\xBC"), std::string::npos);
}

// A run of the standard input reports it by that name and without a file's date.
TEST(Nombres, TheStandardInputIsNamedInTheReport) {
  VistaPrueba vista;
  TAnalizador a(vista);
  a.lEntradaEstandar = true;
  const TDatosInforme d = DatosDeCorrida(a, "-");
  EXPECT_EQ(d.cArchivo, "(entrada estándar)");
  EXPECT_FALSE(d.fechaArchivo);
  EXPECT_NE(InformeHtml(d).find("Archivo: <b>(entrada estándar)</b>"), std::string::npos);
}

}  // namespace
