// The window's logic over a toolkit that exists only in memory: the window as defined, a run from
// the file box with what it shows, "Detener", closing during a run, a file named at start.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <ostream>
#include <regex>

#include "archivo_temporal.h"
#include "prueba_logica.h"
#include "textos_mas_anchos.h"
#include "textos_ventana.h"
#include "visible.h"

namespace {

TEST(VentanaMain, IsDefinedWithEveryControlInItsPlace) {
  Ventana v;
  EXPECT_EQ(v.t.cTitulo, TituloVentana());
  EXPECT_EQ(v.t.cFuente, "MS Sans Serif");
  // The smallest size is the size the window was defined with.
  EXPECT_EQ(v.t.minimo, v.t.Exterior());
  EXPECT_EQ(v.t.LugarDe("Tab").Derecha() + 10,
            v.t.Exterior().nAncho - TVentanaFalsa::kMarco.nAncho);
  // Controls of the window end 10 pixels before its right edge; those of a page, 10 pixels before
  // the tab control's.
  const int derecha = v.t.LugarDe("Tab").nAncho - 10;
  for (const char* n : {"L_LEAME", "HYPERLINK", "L_INSTRUCCIONES", "Progress", "Bytes_Total",
                        "Buscar", "Resultados", "Comentario"})
    EXPECT_EQ(v.t.LugarDe(n).Derecha(), derecha) << n;
  // The arrow ends 10 pixels before "Analizar", which ends 10 before "Revisar", which ends 30
  // before "Salir".
  EXPECT_EQ(v.t.LugarDe("Flecha").Derecha() + 10, v.t.LugarDe("Analizar").x);
  EXPECT_EQ(v.t.LugarDe("Analizar").Derecha() + 10, v.t.LugarDe("Revisar").x);
  EXPECT_EQ(v.t.LugarDe("Revisar").Derecha() + 30, v.t.LugarDe("Salir").x);
  EXPECT_TRUE(v.t.De("Flecha").def.estilo.lNegrita);
  EXPECT_FALSE(v.t.De("Flecha").visible);
  EXPECT_FALSE(v.t.De("Detener").visible);
  EXPECT_EQ(v.t.De("Mostrar").valor, 1);
  EXPECT_EQ(v.t.De("Tab").valor, 1);
  EXPECT_EQ(v.Texto("L_Archivo1"), "Archivo:");
  // Access keys on the buttons.
  EXPECT_EQ(v.Texto("Analizar"), "&Analizar");
  EXPECT_EQ(v.Texto("Revisar"), "&Revisar");
  EXPECT_EQ(v.Texto("Detener"), "&Detener");
  EXPECT_EQ(v.Texto("Salir"), "&Salir");
}

// Every label of the analysis page shows the widest text it can ever hold whole, at the smallest
// size: captions, any 64-bit count, three-digit hours, and the longest byte lines.
TEST(VentanaMain, EveryAnalysisLabelHoldsItsWidestText) {
  Ventana v;
  auto ancho = [&](const std::string& t) { return v.t.MideTexto(t).nAncho; };
  // A caption ends before its value begins.
  for (const char* n : {"Validas", "Rechazadas", "NoAnalizadas", "Erroneas", "Total", "Empleados",
                        "Inicio", "Tiempo", "Faltante", "Final"})
    EXPECT_LT(v.t.LugarDe(std::string("L_") + n).Derecha(), v.t.LugarDe(n).x) << n;
  for (const TextoMasAncho& c :
       TextosMasAnchos([&v](const std::string& n) { return v.Texto(n); })) {
    const Rect r = v.t.LugarDe(c.nombre);
    EXPECT_LE(ancho(c.texto), r.nAncho * c.lineas) << c.nombre;
    EXPECT_GE(r.nAlto, c.lineas * v.t.MideTexto("Áy").nAlto) << c.nombre;
    EXPECT_LE(r.Derecha(), v.t.LugarDe("Tab").nAncho - 10) << c.nombre;
  }
}

TEST(VentanaMain, ControlsFollowTheirAnchorsWhenTheWindowGrows) {
  struct Caso {
    const char* nombre;
    int dx, dy, dAncho, dAlto;
  };
  struct Crecimiento {
    int nAlto;  // the height the window gains (it also gains 100 pixels of width)
    std::vector<Caso> casos;
  };
  // The detail of the fake font's layout lacks 50 pixels for the longest explanation: it takes
  // them first, then two fifths of what the window gains beyond.
  const Crecimiento crecimientos[] = {
      {50,
       {
           {"Archivo", 0, 0, 100, 0},    // stretches across
           {"B_Archivo", 100, 0, 0, 0},  // follows the right edge
           {"Tab", 0, 0, 100, 50},       // stretches both ways
           {"Salir", 100, 50, 0, 0},     // bottom right
           {"Detener", 0, 50, 0, 0},     // bottom left
           {"Resultados", 0, 0, 100, 0},
           {"Comentario", 0, 0, 100, 50},
           {"Linea", 0, 50, 100, 0},  // bottom, stretched across
           {"Aviso", 0, 0, 100, 0},
           {"Tarea", 100, 0, 0, 0},  // under "Exportar…"
           {"Exportar", 100, 0, 0, 0},
           {"Bytes_Total", 0, 0, 100, 0},
           {"L_Archivo1", 0, 0, 100, 0},
           {"Buscar", 100, 0, 0, 0},
           {"Validas", 0, 0, 0, 0},  // stays
       }},
      {400,
       {
           {"Tab", 0, 0, 100, 400},
           {"Resultados", 0, 0, 100, 240},
           {"Aviso", 0, 240, 100, 0},
           {"Comentario", 0, 240, 100, 160},
           {"Linea", 0, 400, 100, 0},
       }},
  };
  for (const Crecimiento& g : crecimientos) {
    Ventana v;
    std::map<std::string, Rect> antes;
    for (const Caso& c : g.casos) antes[c.nombre] = v.t.LugarDe(c.nombre);
    v.t.Redimensiona(Medida{v.t.Exterior().nAncho + 100, v.t.Exterior().nAlto + g.nAlto});
    for (const Caso& c : g.casos) {
      const Rect a = antes[c.nombre];
      EXPECT_EQ(v.t.LugarDe(c.nombre),
                (Rect{a.x + c.dx, a.y + c.dy, a.nAncho + c.dAncho, a.nAlto + c.dAlto}))
          << c.nombre << " +" << g.nAlto;
    }
    // It cannot be made smaller than defined.
    v.t.Redimensiona(Medida{100, 100});
    EXPECT_EQ(v.t.LugarDe("Tab"), antes["Tab"]);
  }
}

// The fixture the batch command is checked against: the window shows the same counters and
// entries, and every entry's detail text.
TEST(VentanaMain, ARunFromTheFileBoxShowsWhatTheBatchCommandWrites) {
  const std::string ruta = FIXTURES_DIR "/basico.txt";
  Ventana v;
  v.Analiza(ruta);
  EXPECT_EQ(v.t.dialogos.mensajes, std::vector<std::string>{"Análisis terminado."});
  const std::pair<const char*, const char*> etiquetas[] = {
      {"Total", "9"},
      {"Validas", "2"},
      {"Rechazadas", "2"},
      {"NoAnalizadas", "1"},
      {"Erroneas", "4"},
      {"Empleados", "4"},
      {"Faltante", "00:00:00"},
      {"L_Archivo2", ""},
      {"Bytes_Total", "Total de bytes: 5,626"},
      {"Bytes_Actual", "Análisis terminado."},
  };
  for (const auto& [nombre, texto] : etiquetas) EXPECT_EQ(v.Texto(nombre), texto) << nombre;
  EXPECT_EQ(v.Texto("L_Archivo1"), "Archivo: " + ruta);
  const std::regex hora("^\\d\\d:\\d\\d:\\d\\d$");
  for (const char* n : {"Inicio", "Tiempo", "Final"})
    EXPECT_TRUE(std::regex_match(v.Texto(n), hora)) << n;
  EXPECT_EQ(v.t.Porcentaje("Progress"), "100%");
  // The results page comes forward with the grid focused; the run's controls are back.
  EXPECT_EQ(v.t.De("Tab").valor, 4);
  EXPECT_EQ(v.t.Enfocado(), "Resultados");
  EXPECT_FALSE(v.t.De("Detener").visible);
  for (const char* n : {"Analizar", "Archivo", "B_Archivo"}) EXPECT_TRUE(v.t.De(n).activo) << n;

  std::ifstream jsonl(FIXTURES_DIR "/basico.jsonl");
  std::vector<nlohmann::json> entradas;
  for (std::string l; std::getline(jsonl, l);) {
    const auto o = nlohmann::json::parse(l);
    if (o.contains("linea")) entradas.push_back(o);
  }
  ASSERT_GT(entradas.size(), 2u);
  v.t.ClicOpcion("Mostrar", 3);
  ASSERT_EQ(v.t.ItemCount("Resultados"), static_cast<int>(entradas.size()));
  for (int fila = 1; fila <= static_cast<int>(entradas.size()); ++fila) {
    const auto& e = entradas[static_cast<std::size_t>(fila - 1)];
    const int codigo = e["codigo"];
    // A malformed slot (a negative code in the JSON) reads "no válido"; a not-valid line has none.
    std::string cod = codigo > 0 ? std::to_string(codigo) : codigo < 0 ? "no válido" : "";
    if (codigo > 0) cod.insert(0, 3 - cod.size(), '0');
    const std::string linea = std::to_string(e["linea"].get<int>());
    // What the line brought shows as the batch command's report writes it: a control character
    // (the fixture's CURP holds two) as "\x81".
    const std::string tipo = Visible(e["tipo"].get<std::string>());
    const std::string curp = Visible(e["curp"].get<std::string>());
    const std::vector<std::string> celdas = {linea, tipo, curp, cod, e["titulo"]};
    EXPECT_EQ(v.t.De("Resultados").filas[static_cast<std::size_t>(fila - 1)], celdas);
    std::string detalle = "Línea " + linea + "     Tipo: " + tipo + "     CURP: " + curp + "\r\n";
    if (codigo > 0) detalle += "Código " + cod + ": ";
    detalle += e["titulo"].get<std::string>();
    const std::string explicacion = e["explicacion"];
    if (explicacion.find_first_not_of(" \t\r\n") != std::string::npos)
      detalle += "\r\n\r\n" + Visible(explicacion, true);
    v.t.ClicFila("Resultados", fila);
    EXPECT_EQ(v.t.Control("Comentario").Texto(), detalle) << "fila " << fila;
  }
}

TEST(VentanaMain, DetenerStopsTheRunAfterTheLineInProgress) {
  std::string datos;
  for (int i = 0; i < 50; ++i) datos += Linea("02", "02007000000") + "\r\n";
  ArchivoTemporal f(datos);
  Ventana v;
  v.main.Analizador().nBombeoMs = 0;  // a pump after every pass
  int bombeos = 0;
  v.t.ObservaMensajes([&] {
    // The run's controls while it reads: the file controls off, "Detener" on, page 3 shown.
    EXPECT_TRUE(v.t.AlaVista("Detener"));
    EXPECT_FALSE(v.t.De("Analizar").activo);
    EXPECT_EQ(v.t.De("Tab").valor, 3);
    if (++bombeos == 6) v.t.Control("Detener").Click();
  });
  v.Analiza(f.Path());
  EXPECT_EQ(v.t.dialogos.mensajes, std::vector<std::string>{"¡¡¡ Análisis cancelado !!!"});
  // One pump before the first line, then one a line: the sixth pump finds five lines read, and
  // no further line is read.
  EXPECT_EQ(v.Texto("Total"), "5");
  EXPECT_EQ(v.main.Analizador().Resumen().nLineas, 5);
  EXPECT_EQ(v.Texto("Bytes_Actual"), "Análisis cancelado con 3,510 bytes leídos");
  EXPECT_EQ(v.Texto("Faltante"), "");
  EXPECT_EQ(v.Texto("Final"), "");
  EXPECT_TRUE(std::regex_match(v.Texto("Tiempo"), std::regex("^\\d\\d:\\d\\d:\\d\\d$")));
  // The entries of the lines read are listed and kept.
  EXPECT_EQ(v.t.ItemCount("Resultados"), 5);
  EXPECT_EQ(v.main.Analizador().aTodos.size(), 5u);
  // A cancelled run stays on the analysis page; the file controls are back.
  EXPECT_EQ(v.t.De("Tab").valor, 3);
  EXPECT_FALSE(v.t.De("Detener").visible);
  for (const char* n : {"Analizar", "Archivo", "B_Archivo"}) EXPECT_TRUE(v.t.AlAlcance(n)) << n;
}

// Closing the window during a run (the close box or "Salir") stops it; no message is shown, and
// the window closes once the run has ended, without the run touching it afterwards. Without a run
// either closes at once.
TEST(VentanaMain, ClosingDuringARunStopsItAndClosesAfterwards) {
  struct Caso {
    const char* nombre;
    std::function<void(TVentanaFalsa&)> cierra;
  };
  const Caso casos[] = {
      {"the close box", [](TVentanaFalsa& t) { t.CierraUsuario(); }},
      {"Salir", [](TVentanaFalsa& t) { t.ClicBoton("Salir"); }},
  };
  std::string datos;
  for (int i = 0; i < 50; ++i) datos += Linea("02", "02007000000") + "\r\n";
  ArchivoTemporal f(datos);
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    Ventana v;
    v.main.Analizador().nBombeoMs = 0;
    bool cerroDurante = true;
    v.t.ObservaMensajes([&] {
      if (v.t.nCiclos != 4) return;  // after the third line
      c.cierra(v.t);
      cerroDurante = v.t.lCerrada;
    });
    v.Analiza(f.Path());
    EXPECT_FALSE(cerroDurante);  // the run still owned the window
    EXPECT_TRUE(v.t.lCerrada);
    EXPECT_EQ(v.t.nTrasCerrar, 0);
    EXPECT_TRUE(v.t.dialogos.mensajes.empty());
    EXPECT_EQ(v.main.Analizador().Resumen().eEstado, EstadoFinal::kCancelado);
    EXPECT_FALSE(v.main.EnCurso());
    // The line in progress was finished: three lines read and listed.
    EXPECT_EQ(v.Texto("Total"), "3");
    EXPECT_EQ(v.t.ItemCount("Resultados"), 3);

    Ventana w;
    c.cierra(w.t);
    EXPECT_TRUE(w.t.lCerrada);
  }
}

// A name on the command line is put in the box and analysed once the window shows.
TEST(VentanaMain, AFileNamedAtStartIsAnalysed) {
  TVentanaFalsa t;
  TVentanaMain main(t);
  main.New(FIXTURES_DIR "/basico.txt");
  EXPECT_TRUE(t.lVisible);
  EXPECT_EQ(t.De("Archivo").texto, FIXTURES_DIR "/basico.txt");
  EXPECT_EQ(t.dialogos.mensajes, std::vector<std::string>{"Análisis terminado."});
  EXPECT_EQ(t.De("Total").texto, "9");
}

// The first time the window takes a share of the screen; closed, it keeps its place for the next
// time, maximised or not, whichever way it closes.
TEST(VentanaMain, TheWindowOpensWhereItWasLeft) {
  std::map<std::string, std::string> ajustes;
  {
    TVentanaFalsa t;
    t.area = {0, 0, 1920, 1040};
    TVentanaMain main(t);
    main.New();
    EXPECT_EQ(t.LugarActual(), (LugarVentana{{240, 78, 1440, 884}, false}));
    // The results page gives the detail the room of its longest explanation, the list the rest.
    EXPECT_GE(t.LugarDe("Comentario").nAlto, 8 * t.MideTexto("Áy").nAlto + 10);
    EXPECT_GT(t.LugarDe("Resultados").nAlto, t.LugarDe("Comentario").nAlto);
    t.Situa({{100, 50, 900, 700}, true});
    ASSERT_TRUE(t.CierraUsuario());
    ajustes = t.ajustes;
  }
  EXPECT_EQ(ajustes["ventana"], "100 50 900 700 max");
  struct Caso {
    const char* nombre;
    std::function<void(TVentanaFalsa&)> cierra;
  };
  const Caso casos[] = {
      {"close box", [](TVentanaFalsa& t) { ASSERT_TRUE(t.CierraUsuario()); }},
      {"Salir", [](TVentanaFalsa& t) { t.ClicBoton("Salir"); }},
  };
  for (const Caso& c : casos) {
    TVentanaFalsa t;
    t.area = {0, 0, 1920, 1040};
    t.ajustes = ajustes;
    TVentanaMain main(t);
    main.New();
    EXPECT_EQ(t.LugarActual(), (LugarVentana{{100, 50, 900, 700}, true})) << c.nombre;
    t.Situa({{120, 60, 800, 600}, false});
    c.cierra(t);
    EXPECT_TRUE(t.lCerrada) << c.nombre;
    EXPECT_EQ(t.ajustes["ventana"], "120 60 800 600") << c.nombre;
  }
}

// On a screen lower than the layout the window opens inside it: the list keeps a row and the
// detail two lines, every control its size, and nothing overlaps.
TEST(VentanaMain, OnASmallScreenTheListsGiveUpRowsNotTheControls) {
  // A screen 50 pixels lower than the layout, and one lower than the lists can give: the window
  // is then as low as they allow, its title bar at the top of the screen.
  for (const int pantalla : {480, 380}) {
    TVentanaFalsa t;
    t.area = {0, 0, 1280, pantalla};
    TVentanaMain main(t);
    main.New();
    const Rect lugar = t.LugarActual().exterior;
    EXPECT_EQ(lugar.y, 0);
    EXPECT_EQ(t.minimo.nAlto, lugar.nAlto);
    if (pantalla == 480) {
      EXPECT_EQ(lugar.nAlto, 480);
    }
    const int renglon = t.MideTexto("Áy").nAlto, alto = std::max(19, renglon + 4);
    const auto r = [&t](const char* n) { return t.LugarDe(n); };
    EXPECT_GE(r("Resultados").nAlto, 2 * alto + 8) << pantalla;
    EXPECT_GE(r("Comentario").nAlto, 2 * renglon + 10) << pantalla;
    EXPECT_LE(r("Resultados").Abajo(), r("Aviso").y) << pantalla;
    EXPECT_LE(r("Aviso").Abajo(), r("L_Comentario").y) << pantalla;
    EXPECT_LE(r("Comentario").Abajo(), r("Linea").y) << pantalla;
    EXPECT_LE(r("Linea").Abajo(), r("Tab").nAlto) << pantalla;
    EXPECT_LE(r("Bytes_Total").Abajo(), r("Tab").nAlto) << pantalla;
    EXPECT_LE(r("Tab").Abajo(), r("Salir").y) << pantalla;
    // Each page's controls keep their heights.
    for (const char* n : {"Aviso", "Linea", "Exportar", "Salir", "Bytes_Actual"})
      EXPECT_EQ(r(n).nAlto, t.Sitio(n).nAlto) << n;
    // Lower than that it cannot go.
    t.Redimensiona({lugar.nAncho, 100});
    EXPECT_EQ(t.Exterior().nAlto, lugar.nAlto);
  }
}

}  // namespace
