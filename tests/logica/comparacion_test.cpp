// "Comparar con un análisis anterior…" on the summary page: the rejections of an earlier results
// file against those of the analysed one, per code with the four totals on top, and the results
// list narrowed to what persists or is new.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "archivo_temporal.h"
#include "prueba_logica.h"

namespace {

constexpr const char* kA = "AAAA800101HDFRRR01";
constexpr const char* kB = "BBBB800101HDFRRR02";
constexpr const char* kC = "CCCC800101HDFRRR03";
constexpr const char* kD = "DDDD800101HDFRRR04";

std::vector<std::string> Filas(const Ventana& v, std::string_view rejilla) {
  std::vector<std::string> filas;
  for (const auto& f : v.t.De(rejilla).filas) {
    std::string texto;
    for (const std::string& celda : f) texto += (texto.empty() ? "" : "|") + celda;
    filas.push_back(texto);
  }
  return filas;
}

// The comparison's controls can be seen, and the per-code list cannot; or the other way round.
void EsperaComparacion(const Ventana& v, bool lVisible) {
  for (const char* c : {"L_Comparacion", "Totales", "QuitarComparacion", "Comparacion"}) {
    SCOPED_TRACE(c);
    EXPECT_EQ(v.t.De(c).visible, lVisible);
  }
  EXPECT_EQ(v.t.De("PorCodigo").visible, !lVisible);
  EXPECT_EQ(v.t.De("Situacion").visible, lVisible);
  EXPECT_EQ(v.t.De("L_Situacion").visible, lVisible);
}

// The user picks `anterior` in the open dialog after clicking the button on the summary page.
void Compara(Ventana& v, const std::string& anterior) {
  v.t.dialogos.respuesta = anterior;
  v.t.ClicPestana("Tab", 5);
  v.t.ClicBoton("Comparar");
}

TEST(Comparacion, ShowsEachCodeBeforeAndNowAndNarrowsTheListBySituation) {
  // Before: A rejected for 007 (persists), B for 013 (fixed: accepted now), C for 005 (never sent
  // again). Now: A also for 012 and D for 007, both new.
  const ArchivoTemporal anterior(
      Contenido({Linea("02", "02007000000", kA), Linea("02", "02013000000", kB),
                 Linea("02", "02005000000", kC)}),
      "envío de la primera quincena de junio, con sus rechazos/quincena 1.txt");
  const ArchivoTemporal actual(
      Contenido({Linea("02", "02007012000", kA), Linea("02", "01000000000", kB),
                 Linea("02", "02007000000", kD), "corta"}));
  Ventana v;
  v.Analiza(actual.Path());
  EsperaComparacion(v, false);
  const auto mensajes = v.t.dialogos.mensajes.size();
  Compara(v, anterior.Path());

  EXPECT_EQ(v.t.dialogos.titulo, "Seleccione el archivo de resultados anterior");
  // The dialog starts in the analysed file's folder.
  EXPECT_EQ(v.t.dialogos.carpeta, actual.Path().substr(0, actual.Path().find_last_of("/\\") + 1));
  EXPECT_EQ(v.t.dialogos.mensajes.size(), mensajes);  // nothing to say: the page shows it
  EsperaComparacion(v, true);
  EXPECT_EQ(v.Texto("Totales"), "Corregidos: 1    Persisten: 1    Nuevos: 2    No reenviados: 1");
  // The earlier file is named, its path shortened in the middle when long, whole in the tooltip.
  EXPECT_TRUE(v.Texto("L_Comparacion").starts_with("Frente al archivo anterior "));
  EXPECT_TRUE(v.Texto("L_Comparacion").ends_with("quincena 1.txt:"));
  EXPECT_EQ(v.t.De("L_Comparacion").ayuda, anterior.Path());
  // A window made wide enough shows it whole.
  EXPECT_NE(v.Texto("L_Comparacion").find("…"), std::string::npos);
  v.t.Redimensiona(Medida{v.t.Exterior().nAncho + 2000, v.t.Exterior().nAlto});
  EXPECT_EQ(v.Texto("L_Comparacion"), "Frente al archivo anterior " + anterior.Path() + ":");
  // Type, code, before, now, fixed, new, title: most before and new first, a total row last.
  EXPECT_EQ(Filas(v, "Comparacion"), (std::vector<std::string>{
                                         "02|007|1|2|0|1|El nombre '…' no es válido.",
                                         "02|005|1|0|0|0|El apellido paterno '…' no es válido.",
                                         "02|012|0|1|0|1|El estado civil '…' no es válido.",
                                         "02|013|1|0|1|0|La fecha de ingreso '…' no es válida.",
                                         "Total||3|3|1|2|",
                                     }));
  EXPECT_EQ(v.t.De("AvisoResumen").texto, "");

  // The list: A's 007 persists; A's 012 and D's 007 are new.
  v.t.ClicPestana("Tab", 4);
  ASSERT_EQ(v.Columna(3).size(), 3u);
  v.t.ClicOpcion("Situacion", 2);
  EXPECT_EQ(v.Columna(3), std::vector<std::string>{kA});
  EXPECT_EQ(v.Columna(4), std::vector<std::string>{"007"});
  EXPECT_EQ(v.Texto("Aviso"),
            "Se muestran solo los rechazos que ya tenía el archivo anterior. Coincide 1 entrada.");
  v.t.ClicOpcion("Situacion", 3);
  EXPECT_EQ(v.Columna(3), (std::vector<std::string>{kA, kD}));
  EXPECT_EQ(v.Columna(4), (std::vector<std::string>{"012", "007"}));
  EXPECT_EQ(v.Texto("Aviso"),
            "Se muestran solo los rechazos nuevos, que el archivo anterior no tenía. Coinciden 2 "
            "entradas.");
  // The situation narrows rejections only: another class drops it, and it brings rejections back.
  v.t.ClicOpcion("Mostrar", 2);
  EXPECT_EQ(v.t.De("Situacion").valor, 1);
  EXPECT_EQ(v.Columna(3).size(), 1u);  // the short line
  v.t.ClicOpcion("Situacion", 3);
  EXPECT_EQ(v.t.De("Mostrar").valor, 1);
  EXPECT_EQ(v.Columna(3).size(), 2u);

  // A double click on a row of the comparison lists the analysed file's entries of its code.
  v.t.ClicPestana("Tab", 5);
  v.t.DobleClicFila("Comparacion", 1);
  EXPECT_EQ(v.t.De("Tab").valor, 4);
  EXPECT_EQ(v.Columna(3), std::vector<std::string>{kD});  // still only the new ones

  // The report saved meanwhile carries the comparison.
  v.t.ClicPestana("Tab", 5);
  const std::string informe = Utf8(actual.Dir()) + "/informe.html";
  v.t.dialogos.respuestaGuardar = informe;
  v.t.ClicBoton("Informe");
  const std::string html = LeeArchivo(RutaUtf8(informe));
  EXPECT_NE(html.find("Comparación con el archivo anterior"), std::string::npos);
  EXPECT_NE(html.find("quincena 1.txt"), std::string::npos);

  // Taken away, the summary and the list are as before the comparison.
  v.t.ClicBoton("QuitarComparacion");
  EsperaComparacion(v, false);
  EXPECT_EQ(v.t.De("PorCodigo").filas.size(), 3u);  // two codes and the total
  v.t.ClicPestana("Tab", 4);
  v.t.ClicOpcion("Mostrar", 1);
  EXPECT_EQ(v.Columna(3).size(), 3u);
  EXPECT_EQ(v.Texto("Aviso"), "");

  // Analysing a file again drops a comparison shown.
  Compara(v, anterior.Path());
  EsperaComparacion(v, true);
  v.Analiza(actual.Path());
  EsperaComparacion(v, false);
  EXPECT_TRUE(v.t.De("Comparacion").filas.empty());
}

// Beyond the entries the window keeps, a situation is met over the whole file, read again.
TEST(Comparacion, ASituationBeyondTheEntriesKeptIsSearchedInTheWholeFile) {
  const ArchivoTemporal anterior(Contenido({Linea("02", "02007000000", kA)}), "anterior.txt");
  std::vector<std::string> lineas(1600, Linea("02", "02007000000", kA));
  for (int i = 0; i < 5; ++i) lineas.push_back(Linea("02", "02012000000", kD));
  const ArchivoTemporal actual(Contenido(lineas));
  Ventana v;
  v.Analiza(actual.Path());
  Compara(v, anterior.Path());
  v.t.ClicPestana("Tab", 4);

  v.t.ClicOpcion("Situacion", 3);
  EXPECT_EQ(v.Columna(3), std::vector<std::string>(5, kD));
  EXPECT_EQ(v.Columna(1).front(), "1,601");
  EXPECT_EQ(v.Texto("Aviso"),
            "Se muestran solo los rechazos nuevos, que el archivo anterior no tenía. Coinciden 5 "
            "entradas de todo el archivo.");
  v.t.ClicOpcion("Situacion", 2);
  EXPECT_EQ(v.Columna(3).size(), 1500u);
  EXPECT_EQ(v.Texto("Aviso"),
            "Se muestran solo los rechazos que ya tenía el archivo anterior. Coinciden 1,600 "
            "entradas de todo el archivo; se muestran las primeras 1,500.");
}

// What keeps the comparison from being made says so and leaves the summary as it was.
TEST(Comparacion, LeavesTheSummaryAsItWasWhenItCannotCompare) {
  struct Caso {
    const char* nombre;
    std::function<std::string(Ventana&, const ArchivoTemporal&)> prepara;  // gives the answer
    std::string mensaje;                                                   // "" for none
  };
  const std::string movimientos = Contenido({std::string(700, ' ').replace(0, 2, "01")});
  const Caso casos[] = {
      {"no file analysed yet", [](Ventana&, const ArchivoTemporal& f) { return f.Path(); },
       "Analice primero un archivo; después podrá compararlo con un análisis anterior."},
      {"the dialog cancelled",
       [](Ventana& v, const ArchivoTemporal& f) {
         v.Analiza(f.Path());
         return std::string();
       },
       ""},
      {"the analysed file itself",
       [](Ventana& v, const ArchivoTemporal& f) {
         v.Analiza(f.Path());
         return Utf8(f.Dir()) + "/./resultados.txt";
       },
       "El archivo anterior y el actual son el mismo archivo: elija los resultados de un envío "
       "anterior."},
      {"an earlier file that does not exist",
       [](Ventana& v, const ArchivoTemporal& f) {
         v.Analiza(f.Path());
         return Utf8(f.Dir()) + "/no existe.txt";
       },
       "No se pudo abrir el archivo {dir}/no existe.txt: no existe"},
      {"an earlier file never sent to the validator",
       [&movimientos](Ventana& v, const ArchivoTemporal& f) {
         v.Analiza(f.Path());
         std::ofstream(RutaUtf8(Utf8(f.Dir()) + "/movimientos.txt"), std::ios::binary)
             << movimientos;
         return Utf8(f.Dir()) + "/movimientos.txt";
       },
       "El archivo {dir}/movimientos.txt no trae resultados del validador: la comparación es entre "
       "archivos de resultados."},
      {"stopped while the files are read",
       [](Ventana& v, const ArchivoTemporal& f) {
         v.Analiza(f.Path());
         v.AlBombear([&v](int n) {
           if (n == 10 && v.t.AlaVista("Detener")) v.t.ClicBoton("Detener");
         });
         std::ofstream(RutaUtf8(Utf8(f.Dir()) + "/anterior.txt"), std::ios::binary)
             << Contenido(Rechazadas(50));
         return Utf8(f.Dir()) + "/anterior.txt";
       },
       "Comparación cancelada: el resumen sigue como estaba."},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    const ArchivoTemporal f(Contenido(Rechazadas(50)));
    Ventana v;
    const std::string respuesta = c.prepara(v, f);
    const std::vector<std::vector<std::string>> resumen = v.t.De("PorCodigo").filas;
    const auto mensajes = v.t.dialogos.mensajes.size();
    Compara(v, respuesta);
    EsperaComparacion(v, false);
    EXPECT_EQ(v.t.De("PorCodigo").filas, resumen);
    if (c.mensaje.empty()) {
      EXPECT_EQ(v.t.dialogos.mensajes.size(), mensajes);
      continue;
    }
    ASSERT_EQ(v.t.dialogos.mensajes.size(), mensajes + 1);
    std::string esperado = c.mensaje;
    if (const auto dir = esperado.find("{dir}"); dir != std::string::npos)
      esperado.replace(dir, 5, Utf8(f.Dir()));
    EXPECT_EQ(v.t.dialogos.mensajes.back(), esperado);
    EXPECT_TRUE(v.t.AlAlcance("Comparar"));
  }
}

}  // namespace
