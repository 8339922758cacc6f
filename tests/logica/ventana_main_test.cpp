// The window's logic over a toolkit that exists only in memory: the window as defined, a run from
// the file box with what it shows, "Detener", closing during a run, a file named at start.
#include "ventana_main.h"

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <regex>

#include "archivo_temporal.h"
#include "textos_ventana.h"
#include "ventana_falsa.h"

namespace {

std::string Linea(const std::string& tipo, const std::string& estado,
                  const std::string& curp = "ABCD800101HDFRRR09") {
  std::string linea = tipo + curp;
  linea.resize(689, 'X');
  return linea + estado;
}

// The window built and ready to be driven.
struct Ventana {
  Ventana() { main.Construye(); }
  TVentanaFalsa t;
  TVentanaMain main{t};
  std::string Texto(std::string_view nombre) const { return t.De(nombre).texto; }
  void Analiza(const std::string& ruta) {
    t.Escribe("Archivo", ruta);
    t.Intro("Archivo");
  }
};

TEST(VentanaMain, IsDefinedWithEveryControlInItsPlace) {
  Ventana v;
  EXPECT_EQ(v.t.cTitulo, TituloVentana());
  EXPECT_EQ(v.t.cFuente, "MS Sans Serif");
  // The smallest size is the size the window was defined with.
  EXPECT_EQ(v.t.minimo,
            (Medida{500 + TVentanaFalsa::kMarco.nAncho, 395 + TVentanaFalsa::kMarco.nAlto}));
  struct Caso {
    const char* nombre;
    Rect lugar;
  };
  const Caso casos[] = {
      {"Archivo", {55, 10, 415, 19}},     {"B_Archivo", {475, 10, 15, 19}},
      {"Tab", {10, 40, 480, 310}},        {"Analizar", {320, 360, 70, 25}},
      {"Salir", {420, 360, 70, 25}},      {"Detener", {10, 360, 70, 25}},
      {"Validas", {140, 100, 50, 19}},    {"L_Validas", {10, 100, 14 * 6 + 1, 13}},
      {"Resultados", {10, 60, 460, 110}}, {"Comentario", {10, 200, 460, 100}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    Rect esperado = c.lugar;
    if (std::string_view(c.nombre) == "L_Validas")
      esperado.nAncho = static_cast<int>(std::string("Líneas válidas").size()) * 6;
    EXPECT_EQ(v.t.LugarDe(c.nombre), esperado);
  }
  // The link ends at the right margin of its page; the arrow ends 10 pixels before "Analizar".
  EXPECT_EQ(v.t.LugarDe("HYPERLINK").Derecha(), 470);
  EXPECT_EQ(v.t.LugarDe("Flecha").Derecha(), 310);
  EXPECT_TRUE(v.t.De("Flecha").def.estilo.lNegrita);
  EXPECT_FALSE(v.t.De("Flecha").visible);
  EXPECT_FALSE(v.t.De("Detener").visible);
  EXPECT_EQ(v.t.De("Mostrar").valor, 1);
  EXPECT_EQ(v.t.De("Tab").valor, 1);
  EXPECT_EQ(v.Texto("L_Archivo1"), "Archivo:");
}

TEST(VentanaMain, ControlsFollowTheirAnchorsWhenTheWindowGrows) {
  Ventana v;
  v.t.Redimensiona(Medida{508 + 100, 425 + 50});
  struct Caso {
    const char* nombre;
    Rect lugar;
  };
  const Caso casos[] = {
      {"Archivo", {55, 10, 515, 19}},        // stretches
      {"B_Archivo", {575, 10, 15, 19}},      // follows the right edge
      {"Tab", {10, 40, 580, 360}},           // stretches both ways
      {"Salir", {520, 410, 70, 25}},         // bottom right
      {"Detener", {10, 410, 70, 25}},        // bottom left
      {"Resultados", {10, 60, 560, 160}},    // on a page: follows the tab control
      {"Comentario", {10, 250, 560, 100}},   // bottom, stretched across
      {"Bytes_Total", {420, 270, 150, 19}},  // top right of its page
      {"Validas", {140, 100, 50, 19}},       // stays
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    EXPECT_EQ(v.t.LugarDe(c.nombre), c.lugar);
  }
  // It cannot be made smaller than defined.
  v.t.Redimensiona(Medida{100, 100});
  EXPECT_EQ(v.t.LugarDe("Tab"), (Rect{10, 40, 480, 310}));
}

// The fixture the batch command is checked against: the window shows the same counters and
// entries, and every entry's detail text.
TEST(VentanaMain, ARunFromTheFileBoxShowsWhatTheBatchCommandWrites) {
  const std::string ruta = FIXTURES_DIR "/basico.txt";
  Ventana v;
  v.Analiza(ruta);
  EXPECT_EQ(v.t.dialogos.mensajes, std::vector<std::string>{"Análisis terminado."});
  const std::pair<const char*, const char*> etiquetas[] = {
      {"Total", "      9"},
      {"Validas", "      2"},
      {"Rechazadas", "      2"},
      {"NoAnalizadas", "      1"},
      {"Erroneas", "      4"},
      {"Empleados", "      4"},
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
    std::string cod = codigo > 0 ? std::to_string(codigo) : "";
    if (codigo > 0) cod.insert(0, 3 - cod.size(), '0');
    const std::string linea = std::to_string(e["linea"].get<int>());
    const std::vector<std::string> celdas = {linea, e["tipo"], e["curp"], cod, e["titulo"]};
    EXPECT_EQ(v.t.De("Resultados").filas[static_cast<std::size_t>(fila - 1)], celdas);
    std::string detalle = "Línea " + linea + "     Tipo: " + e["tipo"].get<std::string>() +
                          "     CURP: " + e["curp"].get<std::string>() + "\r\n";
    if (codigo > 0) detalle += "Código " + cod + ": ";
    detalle += e["titulo"].get<std::string>();
    const std::string explicacion = e["explicacion"];
    if (explicacion.find_first_not_of(" \t\r\n") != std::string::npos)
      detalle += "\r\n\r\n" + explicacion;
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
    if (++bombeos == 5) v.t.Control("Detener").Click();
  });
  v.Analiza(f.Path());
  EXPECT_EQ(v.t.dialogos.mensajes, std::vector<std::string>{"¡¡¡ Análisis cancelado !!!"});
  // One line a pass: the fifth pump finds five lines read, and no further line is read.
  EXPECT_EQ(v.Texto("Total"), "      5");
  EXPECT_EQ(v.main.Analizador().Resumen().nLineas, 5);
  EXPECT_EQ(v.Texto("Bytes_Actual"), "Análisis cancelado con 3,510 bytes leídos");
  EXPECT_EQ(v.Texto("Faltante"), "");
  EXPECT_EQ(v.Texto("Final"), "");
  // A cancelled run stays on the analysis page.
  EXPECT_EQ(v.t.De("Tab").valor, 3);
  EXPECT_FALSE(v.t.De("Detener").visible);
}

// The close box during a run stops it; no message is shown and the window closes once the run
// has ended.
TEST(VentanaMain, ClosingDuringARunStopsItAndClosesAfterwards) {
  std::string datos;
  for (int i = 0; i < 50; ++i) datos += Linea("02", "02007000000") + "\r\n";
  ArchivoTemporal f(datos);
  Ventana v;
  v.main.Analizador().nBombeoMs = 0;
  bool cerroDurante = true;
  v.t.ObservaMensajes([&] {
    if (v.t.nCiclos == 3) cerroDurante = v.t.CierraUsuario();
  });
  v.Analiza(f.Path());
  EXPECT_FALSE(cerroDurante);  // the run still owned the window
  EXPECT_TRUE(v.t.lCerrada);
  EXPECT_TRUE(v.t.dialogos.mensajes.empty());
  EXPECT_TRUE(v.main.Analizador().Resumen().lCancelado);
  // Without a run, the close box closes at once.
  Ventana w;
  EXPECT_TRUE(w.t.CierraUsuario());
}

// A name on the command line is put in the box and analysed once the window shows.
TEST(VentanaMain, AFileNamedAtStartIsAnalysed) {
  TVentanaFalsa t;
  TVentanaMain main(t);
  main.New(FIXTURES_DIR "/basico.txt");
  EXPECT_TRUE(t.lVisible);
  EXPECT_EQ(t.De("Archivo").texto, FIXTURES_DIR "/basico.txt");
  EXPECT_EQ(t.dialogos.mensajes, std::vector<std::string>{"Análisis terminado."});
  EXPECT_EQ(t.De("Total").texto, "      9");
}

}  // namespace
