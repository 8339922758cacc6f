#include "ventana_main.h"

#include <algorithm>
#include <iterator>
#include <tuple>

#include "archivo_salida.h"
#include "cp1252.h"
#include "detalle.h"
#include "exporta.h"
#include "informe.h"
#include "plataforma.h"
#include "texto.h"
#include "textos_ventana.h"
#include "tiempo.h"

namespace {

// The window keeps the first entries of each class that its grid can ever list.
constexpr std::int64_t kGuardaPorClase = TListaResultados::kFilasMaximas;

// The client area the window is defined with, which is also its smallest size.
constexpr int kAncho = 640;
constexpr int kAlto = 500;
// The tab control, and the width of the controls on its pages (10 pixels of margin each side).
constexpr Rect kPestanas{10, 40, kAncho - 20, kAlto - 90};
constexpr int kAnchoPagina = kPestanas.nAncho - 20;

// The tab control's pages.
constexpr const char* kPaginas[] = {"Léame Primero", "Instrucciones", "Análisis", "Resultados",
                                    "Resumen"};
constexpr int kNumPaginas = static_cast<int>(std::size(kPaginas));
static_assert(kNumPaginas == static_cast<int>(Pagina::kResumen), "a caption for every page");

// The controls that start a run, off while one is in progress.
constexpr const char* kControlesDeArchivo[] = {"Analizar", "Revisar", "Archivo", "B_Archivo",
                                               "Exportar", "Informe", "Comparar"};

// The controls of the results page between the list and the detail, which move up as the detail
// takes its share of a taller window.
constexpr const char* kSobreDetalle[] = {"Aviso", "Tarea", "Exportar", "L_Comentario"};

// The filter's options, without their counts; the first names the findings after a check.
constexpr const char* kOpcionesMostrar[] = {"Rechazados", "Líneas no válidas", "Todos"};
constexpr const char* kOpcionHallazgos = "Hallazgos";

// The situation filter, shown while the summary compares with an earlier file: every rejection,
// those the earlier file had too, the new ones.
constexpr const char* kOpcionesSituacion[] = {"Todos", "Persisten", "Nuevos"};

// The controls of the comparison on the summary page, and of its filter on the results page.
constexpr const char* kControlesComparacion[] = {
    "L_Comparacion", "Totales", "QuitarComparacion", "Comparacion", "L_Situacion", "Situacion"};

// The setting that remembers the folder of the last file opened.
constexpr const char* kAjusteCarpeta = "carpeta";

const std::vector<FiltroArchivo>& Filtros() {
  static const std::vector<FiltroArchivo> filtros = {
      {"Archivos de movimientos (*.zip;*.txt;*.acep;*.rech)", "*.zip;*.txt;*.acep;*.rech"},
      {"Archivos comprimidos (*.zip)", "*.zip"},
      {"Archivos de texto (*.txt;*.acep;*.rech)", "*.txt;*.acep;*.rech"},
      {"Todos los archivos", "*.*"},
  };
  return filtros;
}

// The folder part of a file name (with its separator), or "" for a bare name.
std::string Carpeta(const std::string& cArchivo) {
  const auto fin = cArchivo.find_last_of("/\\");
  return fin == std::string::npos ? std::string() : cArchivo.substr(0, fin + 1);
}

// ---- The "Análisis" page: each label, where it sits and what it shows of the run's progress ----

using Progreso = TProgreso;
using Fase = TProgreso::Fase;

std::string Utf8(std::string_view cp1252Texto) {
  return cp1252::ToUtf8(cp1252Texto);
}
std::string Numero(std::int64_t n) {
  return Utf8(Agrupado(n));
}
std::string Hora(const std::optional<std::int64_t>& n, bool lDia = false) {
  return n ? XHORA(*n, lDia) : std::string();
}

bool Abierto(const Progreso& p) {
  return p.fase != Fase::kInicio;
}

// What kept a run from reading the whole file, as the middle of a sentence: "el archivo ZIP está
// dañado".
std::string Motivo(const Progreso& p) {
  const std::string motivo = Utf8(p.resumen.falla.EnFrase());
  return motivo.empty() ? "no se pudo leer todo el archivo" : motivo;
}

// The end of a run that could not read everything says so, and what was lost: all that follows
// the last line analysed.
std::string TerminadoConErrores(const Progreso& p) {
  const std::int64_t lineas = p.resumen.nLineas;
  std::string texto = "Análisis terminado con errores: " + Motivo(p) + ". ";
  if (lineas == 0) return texto + "No se pudo analizar ninguna línea.";
  return texto + "Se analizaron " + Numero(lineas) + (lineas == 1 ? " línea" : " líneas") +
         "; lo que sigue a la línea " + Numero(lineas) + " no se pudo leer.";
}

// The file's name without its folder.
std::string NombreSolo(const std::string& cRuta) {
  const auto fin = cRuta.find_last_of("/\\");
  return fin == std::string::npos ? cRuta : cRuta.substr(fin + 1);
}

std::string BytesActual(const Progreso& p) {
  switch (p.fase) {
    case Fase::kInicio:
      return {};
    case Fase::kLeyendo:
      return p.resumen.nLineas > 0 ? Numero(p.resumen.nBytesLeidos) + " bytes leídos"
                                   : std::string();
    case Fase::kFinal:
      break;
  }
  switch (p.resumen.eEstado) {
    case EstadoFinal::kIncompleto:
      return TerminadoConErrores(p);
    case EstadoFinal::kTerminado:
      return p.resumen.lRevision ? "Revisión terminada." : "Análisis terminado.";
    case EstadoFinal::kCancelado:
      return (p.resumen.lRevision ? "Revisión cancelada con " : "Análisis cancelado con ") +
             Numero(p.resumen.nBytesLeidos) + " bytes leídos";
  }
  return {};
}

// The widest texts each value label must show whole: any 64-bit count, three-digit hours.
constexpr const char* kNumeroMayor = "9,223,372,036,854,775,807";
constexpr const char* kHoraMayor = "999:59:59";

enum class Columna { kContadores, kTiempos };

struct EtiquetaAnalisis {
  const char* cNombre;
  const char* cTitulo;  // the caption at its left
  Columna columna;
  int nFila;  // 0-based within its column
  std::string (*valor)(const Progreso&);
  // What the label shows during a check before sending; the same as above when null.
  const char* cTituloRevision = nullptr;
  std::string (*valorRevision)(const Progreso&) = nullptr;
};

// The counters, right-aligned under one another, and the times beside them.
const EtiquetaAnalisis kEtiquetas[] = {
    {"Validas", "Líneas válidas", Columna::kContadores, 0,
     [](const Progreso& p) { return Numero(p.resumen.nValidas); }, "Líneas sin hallazgos",
     [](const Progreso& p) { return Numero(p.resumen.nLineas - p.resumen.nConHallazgos); }},
    {"Rechazadas", "Líneas rechazadas", Columna::kContadores, 1,
     [](const Progreso& p) { return Numero(p.resumen.nRechazadas); }, "Líneas con hallazgos",
     [](const Progreso& p) { return Numero(p.resumen.nConHallazgos); }},
    {"NoAnalizadas", "Líneas no analizadas", Columna::kContadores, 2,
     [](const Progreso& p) { return Numero(p.resumen.nNoAnalizadas); }, "Hallazgos",
     [](const Progreso& p) { return Numero(p.resumen.nHallazgos); }},
    {"Erroneas", "Líneas no válidas", Columna::kContadores, 3,
     [](const Progreso& p) { return Numero(p.resumen.nNoValidas); }, "Líneas de tipo conocido",
     [](const Progreso& p) { return Numero(p.resumen.nReconocidas); }},
    {"Total", "Total de líneas", Columna::kContadores, 4,
     [](const Progreso& p) { return Numero(p.resumen.nLineas); }},
    {"Empleados", "Empleados en el archivo", Columna::kContadores, 5,
     [](const Progreso& p) { return Numero(p.resumen.nEmpleados); }},
    {"Inicio", "Hora de inicio", Columna::kTiempos, 0,
     [](const Progreso& p) { return XHORA(p.nInicio); }},
    {"Tiempo", "Tiempo transcurrido", Columna::kTiempos, 1,
     [](const Progreso& p) { return XHORA(p.nTranscurrido); }},
    {"Faltante", "Tiempo faltante estimado", Columna::kTiempos, 2,
     [](const Progreso& p) { return Hora(p.nFaltante); }},
    {"Final", "Hora de término", Columna::kTiempos, 3,
     [](const Progreso& p) { return Hora(p.nFinal, true); }},
};

// The lines as wide as the page, without caption, under the counters.
struct LineaAnalisis {
  const char* cNombre;
  Alineacion alineacion;
  int nLineas;  // lines of text it has room for; more than one wraps
  std::string (*valor)(const Progreso&);
};
const LineaAnalisis kLineas[] = {
    {"Bytes_Actual", Alineacion::kIzquierda, 2, BytesActual},
    {"Bytes_Total", Alineacion::kDerecha, 1,
     [](const Progreso& p) {
       return Abierto(p) ? "Total de bytes: " + Numero(p.resumen.nBytesTotal) : std::string();
     }},
};

// The file and the member: a caption and a name, or nothing.
std::pair<std::string, std::string> Archivo(const Progreso& p) {
  if (!Abierto(p) && p.cArchivo.empty()) return {};
  return {"Archivo: ", Utf8(p.cArchivo)};
}
std::pair<std::string, std::string> Miembro(const Progreso& p) {
  if (p.resumen.cMiembro.empty()) return {};
  return {"Comprimido: ", Utf8(p.resumen.cMiembro)};
}

// The meter: the share read as the run works it out (`AvanceDe`), full once the whole file has
// been read, and only then.
void MuestraMedidor(TControl medidor, const Progreso& p) {
  medidor.FijaMedidor(p.avance.nValor, p.avance.nMaximo);
}

void PonTexto(TControl control, const std::string& texto) {
  if (control.Texto() != texto) control.SetTexto(texto);
}

// The length in bytes of the UTF-8 character that begins at `i`.
std::size_t LargoCaracter(const std::string& s, std::size_t i) {
  std::size_t n = 1;
  while (i + n < s.size() && (static_cast<unsigned char>(s[i + n]) & 0xC0) == 0x80) ++n;
  return n;
}

}  // namespace

std::string AbreviaEnMedio(const std::string& cTexto, int nAncho,
                           const std::function<int(const std::string&)>& mide) {
  if (mide(cTexto) <= nAncho) return cTexto;
  static const std::string kPuntos = "…";
  // Character boundaries, so that no cut splits a character.
  std::vector<std::size_t> cortes;
  for (std::size_t i = 0; i < cTexto.size(); i += LargoCaracter(cTexto, i)) cortes.push_back(i);
  cortes.push_back(cTexto.size());
  const std::size_t n = cortes.size() - 1;  // characters
  // The end kept whole: from the last separator (the file's name), or less when even that does not
  // fit; then as much of the beginning as fits before it.
  const auto separador = cTexto.find_last_of("/\\");
  std::size_t desdeFinal = 0;  // first character of the end kept
  if (separador != std::string::npos)
    while (desdeFinal < n && cortes[desdeFinal] < separador) ++desdeFinal;
  auto prueba = [&](std::size_t inicio, std::size_t fin) {
    return cTexto.substr(0, cortes[inicio]) + kPuntos + cTexto.substr(cortes[fin]);
  };
  while (desdeFinal < n && mide(prueba(0, desdeFinal)) > nAncho) ++desdeFinal;
  std::size_t inicio = 0;
  while (inicio + 1 < desdeFinal && mide(prueba(inicio + 1, desdeFinal)) <= nAncho) ++inicio;
  return prueba(inicio, desdeFinal);
}

TVentanaMain::TVentanaMain(TVentana& ventana)
    : ventana_(ventana),
      analizador_(*this),
      lista_(ventana, analizador_.aTodos, analizador_.Resumen()) {
  analizador_.nGuardaPorClase = kGuardaPorClase;
  analizador_.lRechazaVacio = true;
}

TVentanaMain::~TVentanaMain() = default;

void TVentanaMain::New(const std::string& cArchivo) {
  Construye();
  ventana_.Centra();
  if (!cArchivo.empty()) {
    ventana_.Encola([this, cArchivo] {
      archivo_.SetTexto(cArchivo);
      AnalizarArchivo();
    });
  }
  ventana_.Activa();
}

void TVentanaMain::Construye() {
  TVentana& v = ventana_;
  v.FuenteDefecto("MS Sans Serif", 9);
  v.DefineVentana("Main", TituloVentana(), kAncho, kAlto, [this] {
    RepartePaginaResultados();
    MuestraArchivo();
    NombraAnterior();
    ventana_.ReDraw();
  });
  v.MinWidth(v.Exterior().nAncho);
  v.MinHeight(v.Exterior().nAlto);
  v.AcceptFiles([this](const std::vector<std::string>& rutas) { AlSoltar(rutas); });
  v.AlCerrar([this] { return PuedeCerrar(); });
  v.Atajo(Tecla::kF1, [this] { MuestraPagina(Pagina::kInstrucciones); });
  // The pages in turn, from the last back to the first and the other way.
  v.Atajo(Tecla::kPaginaSiguiente, [this] { PasaPagina(1); });
  v.Atajo(Tecla::kPaginaAnterior, [this] { PasaPagina(-1); });

  v.DefineEtiqueta("L_Archivo", kEnVentana, {10, 12, kAuto, kAuto}, "Archivo:");
  archivo_ = v.DefineTexto(
      "Archivo", kEnVentana, {55, 10, kAncho - 85, 19}, "TOPLEFTRIGHT",
      [this] { AlCambiarArchivo(); },
      [this] {
        if (analizar_.Enabled()) analizar_.Click();
      });
  v.DefineBoton("B_Archivo", kEnVentana, {kAncho - 25, 10, 15, 19}, "...", "TOPRIGHT",
                [this] { SeleccionarArchivo(); });
  pestanas_ = v.DefinePestanas("Tab", kEnVentana, kPestanas,
                               std::vector<std::string>(std::begin(kPaginas), std::end(kPaginas)),
                               "TOPLEFTBOTTOMRIGHT");

  const Contenedor leame = v.Pagina("Tab", static_cast<int>(Pagina::kLeame));
  // The texts take the focus with Tab, so that they can be read and scrolled from the keyboard.
  v.DefineEdicion("L_LEAME", leame, {10, 30, kAnchoPagina, kPestanas.nAlto - 70}, TextoLeame(),
                  "TOPLEFTBOTTOMRIGHT", true);
  v.DefineHipervinculo("HYPERLINK", leame, {10 + kAnchoPagina, kPestanas.nAlto - 30}, LigaTexto(),
                       LigaDireccion(), "BOTTOMRIGHT");
  Rect liga = v.Sitio("HYPERLINK");
  liga.x = 10 + kAnchoPagina - liga.nAncho;
  v.Coloca("HYPERLINK", liga);

  v.DefineEdicion("L_INSTRUCCIONES", v.Pagina("Tab", static_cast<int>(Pagina::kInstrucciones)),
                  {10, 30, kAnchoPagina, kPestanas.nAlto - 40}, TextoInstrucciones(),
                  "TOPLEFTBOTTOMRIGHT", true);
  DefinePaginaAnalisis(v.Pagina("Tab", static_cast<int>(Pagina::kAnalisis)));
  DefinePaginaResultados(v.Pagina("Tab", static_cast<int>(Pagina::kResultados)));
  DefinePaginaResumen(v.Pagina("Tab", static_cast<int>(Pagina::kResumen)));

  const int botones = kAlto - 35;
  detener_ = v.DefineBoton("Detener", kEnVentana, {10, botones, 70, 25}, "&Detener", "BOTTOMLEFT",
                           [this] { Detiene(); });
  detener_.Hide();

  flecha_ = v.DefineEtiqueta("Flecha", kEnVentana, {0, 0, kAuto, kAuto},
                             "Iniciar el análisis ---->", Alineacion::kIzquierda, "BOTTOMRIGHT",
                             EstiloEtiqueta{.lNegrita = true, .lRoja = true});
  const Rect flecha = v.Sitio("Flecha");
  v.Coloca("Flecha", {kAncho - 270 - flecha.nAncho, botones + (25 - flecha.nAlto) / 2,
                      flecha.nAncho, flecha.nAlto});
  flecha_.Hide();

  analizar_ = v.DefineBoton("Analizar", kEnVentana, {kAncho - 260, botones, 70, 25}, "&Analizar",
                            "BOTTOMRIGHT", [this] { AnalizarArchivo(); });
  // The check of a movement file before it is sent: the faults its lines already show.
  revisar_ = v.DefineBoton("Revisar", kEnVentana, {kAncho - 180, botones, 70, 25}, "&Revisar",
                           "BOTTOMRIGHT", [this] { AnalizarArchivo(true); });
  revisar_.SetAyuda(
      "Revisa un archivo de movimientos antes de enviarlo: las faltas que sus líneas ya muestran.");
  // "Salir" closes as the close box does: during a run, once the run has ended.
  v.DefineBoton("Salir", kEnVentana, {kAncho - 80, botones, 70, 25}, "&Salir", "BOTTOMRIGHT",
                [this] {
                  if (PuedeCerrar()) ventana_.Release();
                });
  // Enter anywhere in the window (a chosen file, the focus on a button) starts the analysis.
  analizar_.SetPorDefecto();
}

// The page is laid out from the widths its texts take in the window's font, so that every caption
// and every value, up to the largest 64-bit count, shows whole.
void TVentanaMain::DefinePaginaAnalisis(Contenedor p) {
  TVentana& v = ventana_;
  auto ancho = [&](const std::string& texto) { return v.MideTexto(texto).nAncho; };
  const int alto = std::max(19, v.MideTexto("Áy").nAlto + 4);
  const int paso = alto + 2;

  int titulos[2] = {0, 0};
  for (const EtiquetaAnalisis& e : kEtiquetas) {
    int& titulo = titulos[static_cast<int>(e.columna)];
    titulo = std::max(titulo, ancho(e.cTitulo));
    if (e.cTituloRevision != nullptr) titulo = std::max(titulo, ancho(e.cTituloRevision));
  }
  const int valores[2] = {ancho(kNumeroMayor) + 6, ancho(kHoraMayor) + 6};
  const int columnas[2] = {10, 10 + titulos[0] + 10 + valores[0] + 20};

  v.DefineEtiqueta("L_Archivo1", p, {10, 30, kAnchoPagina, alto},
                   "Archivo:", Alineacion::kIzquierda, "TOPLEFTRIGHT");
  v.DefineEtiqueta("L_Archivo2", p, {10, 30 + paso, kAnchoPagina, alto}, "", Alineacion::kIzquierda,
                   "TOPLEFTRIGHT");

  const int arriba = 40 + 3 * paso;
  for (const EtiquetaAnalisis& e : kEtiquetas) {
    const int c = static_cast<int>(e.columna);
    const int y = arriba + e.nFila * paso;
    v.DefineEtiqueta(std::string("L_") + e.cNombre, p, {columnas[c], y, titulos[c], alto},
                     e.cTitulo);
    v.DefineEtiqueta(e.cNombre, p, {columnas[c] + titulos[c] + 10, y, valores[c], alto}, "",
                     c == 0 ? Alineacion::kDerecha : Alineacion::kIzquierda);
  }

  int y = arriba + 6 * paso + 15;
  medidor_ = v.DefineMedidor("Progress", p, {10, y, kAnchoPagina, 19}, "TOPLEFTRIGHT");
  y += 19 + 10;
  for (const LineaAnalisis& l : kLineas) {
    v.DefineEtiqueta(l.cNombre, p, {10, y, kAnchoPagina, alto * l.nLineas}, "", l.alineacion,
                     "TOPLEFTRIGHT", EstiloEtiqueta{.lAjuste = l.nLineas > 1});
    y += alto * l.nLineas + 2;
  }
}

void TVentanaMain::DefinePaginaResultados(Contenedor p) {
  TVentana& v = ventana_;
  const int fondo = kPestanas.nAlto - 6;  // the lowest pixel the page's controls may reach
  // Another option lists its class; a click on the option already chosen drops the code the
  // summary page narrowed the list to.
  // The options carry their counts, so they are spaced for the widest caption a count of millions
  // gives; the search box has the row below to itself.
  int separacion = 140;
  for (const char* opcion : kOpcionesMostrar)
    separacion =
        std::max(separacion, v.MideTexto(std::string(opcion) + " (9,999,999)").nAncho + 40);
  mostrar_ = v.DefineRadio(
      "Mostrar", p, {10, 30},
      std::vector<std::string>(std::begin(kOpcionesMostrar), std::end(kOpcionesMostrar)),
      separacion, 1,
      [this] {
        lista_.QuitaFiltroCodigo();
        // The situation filter narrows rejections only.
        if (mostrar_.Valor() != kClaseRechazo) situacion_.SetValor(1);
        lista_.AjustaResultados();
      },
      [this] { lista_.QuitaFiltroCodigo(); });
  // Typing narrows the list at once to what the window keeps; Enter searches the whole file when
  // that is not everything.
  const int alto = std::max(19, v.MideTexto("Áy").nAlto + 4);
  const int caja = 160, buscarY = 30 + alto + 4;
  buscar_ = v.DefineTexto(
      "Buscar", p, {10 + kAnchoPagina - caja, buscarY - 2, caja, 19}, "TOPRIGHT",
      [this] { lista_.Busca(buscar_.Texto()); }, [this] { BuscaEnArchivo(); });
  const int anchoBuscar = v.MideTexto("Buscar:").nAncho;
  v.DefineEtiqueta("L_Buscar", p,
                   {10 + kAnchoPagina - caja - 6 - anchoBuscar, buscarY, anchoBuscar, 19},
                   "Buscar:", Alineacion::kIzquierda, "TOPRIGHT");
  const int listaY = buscarY + 19 + 6;
  // Left of the search box, once the summary compares with an earlier file: the rejections that
  // persist, or the new ones.
  const int anchoSituacion = v.MideTexto("Situación:").nAncho;
  etiquetaSituacion_ =
      v.DefineEtiqueta("L_Situacion", p, {10, buscarY, anchoSituacion, 19}, "Situación:");
  int separacionSituacion = 0;
  for (const char* opcion : kOpcionesSituacion)
    separacionSituacion = std::max(separacionSituacion, v.MideTexto(opcion).nAncho + 40);
  situacion_ = v.DefineRadio(
      "Situacion", p, {10 + anchoSituacion + 8, buscarY - 2},
      std::vector<std::string>(std::begin(kOpcionesSituacion), std::end(kOpcionesSituacion)),
      separacionSituacion, 1, [this] { FiltraSituacion(); });
  etiquetaSituacion_.Hide();
  situacion_.Hide();

  // From the bottom up: the entry's line with its ruler (two lines and a horizontal scroll bar,
  // never a vertical one), the detail, the notice and "Exportar…".
  const int lineaAlto = 2 * alto + 24;
  const int lineaY = fondo - lineaAlto, comentarioY = lineaY - 4 - 64, tituloY = comentarioY - 16;
  const int avisoY = tituloY - 4 - 2 * alto;
  const int boton = std::max(100, v.MideTexto("Exportar…").nAncho + 24);

  const int lineaAncho = v.MideTexto("9,999,999,999").nAncho + 12;
  // Wide enough for every code of a finding of the check before sending.
  const int codigoAncho = std::max(36, v.MideTexto("000, 000, 000").nAncho + 12);
  // 24: the vertical scroll bar and the list's borders, so that no horizontal bar appears.
  const int fijas = lineaAncho + 30 + 160 + codigoAncho + 24;
  resultados_ = v.DefineRejilla(
      "Resultados", p, {10, listaY, kAnchoPagina, avisoY - 4 - listaY},
      {{"Línea", lineaAncho, Alineacion::kDerecha},
       {"T.", 30, Alineacion::kIzquierda},
       {"CURP", 160, Alineacion::kIzquierda},
       {"Cód", codigoAncho, Alineacion::kDerecha},
       {"Descripción", kAnchoPagina - fijas, Alineacion::kIzquierda, true}},
      "TOPLEFTBOTTOMRIGHT", [this](int n) { lista_.MuestraAyuda(n); },
      OpcionesRejilla{.lVarias = true,
                      .alActivarFila = {},
                      .alCopiar = [this] { ventana_.Copia(lista_.TextoFilas(false)); },
                      .alOrdenar = [this](int c) { lista_.Ordena(c); }});
  resultados_.SetMenu({{"&Copiar", [this] { ventana_.Copia(lista_.TextoFilas(false)); }},
                       {"Copiar &todo", [this] { ventana_.Copia(lista_.TextoFilas(true)); }},
                       {"E&xportar…", [this] { Exportar(); }}});

  v.DefineEtiqueta("Aviso", p, {10, avisoY, kAnchoPagina - boton - 10, 2 * alto}, "",
                   Alineacion::kIzquierda, "BOTTOMLEFTRIGHT", EstiloEtiqueta{.lAjuste = true});
  // The progress of a task that reads the file again (an export, a search), under its notice.
  tarea_ = v.DefineMedidor("Tarea", p, {10, avisoY + alto + 2, kAnchoPagina - boton - 10, alto - 4},
                           "BOTTOMLEFTRIGHT");
  tarea_.Hide();
  v.DefineBoton("Exportar", p, {10 + kAnchoPagina - boton, avisoY, boton, 25}, "E&xportar…",
                "BOTTOMRIGHT", [this] { Exportar(); });
  v.DefineEtiqueta("L_Comentario", p, {10, tituloY, kAuto, kAuto},
                   "Observaciones:", Alineacion::kIzquierda, "BOTTOMLEFT");
  comentario_ = v.DefineEdicion("Comentario", p, {10, comentarioY, kAnchoPagina, 64}, "",
                                "BOTTOMLEFTRIGHT", true);
  linea_ = v.DefineEdicion("Linea", p, {10, lineaY, kAnchoPagina, lineaAlto}, "", "BOTTOMLEFTRIGHT",
                           true, EstiloEdicion{.lDesplaza = true, .lMonoespaciada = true});
}

// The height the window gains beyond its defined size goes partly to the detail, so that a tall
// window shows more of an entry's explanation and not only more rows.
void TVentanaMain::RepartePaginaResultados() {
  if (!lSitiosResultados_) {
    for (std::size_t k = 0; k < std::size(kSobreDetalle); ++k)
      aSitiosResultados_[k] = ventana_.Sitio(kSobreDetalle[k]);
    sitioLista_ = ventana_.Sitio("Resultados");
    sitioDetalle_ = ventana_.Sitio("Comentario");
    lSitiosResultados_ = true;
  }
  const int gana = std::max(0, ventana_.SitioActual("Tab").nAlto - kPestanas.nAlto);
  const int detalle = gana * 2 / 5;
  if (detalle == nDetalleExtra_) return;
  nDetalleExtra_ = detalle;
  Rect lista = sitioLista_;
  lista.nAlto -= detalle;
  ventana_.Coloca("Resultados", lista);
  for (std::size_t k = 0; k < std::size(kSobreDetalle); ++k) {
    Rect r = aSitiosResultados_[k];
    r.y -= detalle;
    ventana_.Coloca(kSobreDetalle[k], r);
  }
  Rect comentario = sitioDetalle_;
  comentario.y -= detalle;
  comentario.nAlto += detalle;
  ventana_.Coloca("Comentario", comentario);
}

// The rejections counted by record type and code over the whole file, most common first, each
// with its share of them and the title that names its fault; a total row closes the list. A double
// click lists that code's entries on the results page, and one on the total row all of them.
void TVentanaMain::DefinePaginaResumen(Contenedor p) {
  TVentana& v = ventana_;
  const int alto = std::max(19, v.MideTexto("Áy").nAlto + 4);
  const int numero = v.MideTexto("9,999,999,999").nAncho + 12;
  const int parte = v.MideTexto("100.0 %").nAncho + 12;
  const int fijas = 40 + 40 + 2 * numero + parte + 24;  // as on the results page
  const int fondo = kPestanas.nAlto - 6;
  const int boton = std::max(120, v.MideTexto("Guardar informe…").nAncho + 24);
  const int comparar = v.MideTexto("Comparar con un análisis anterior…").nAncho + 24;
  // The bottom row: a notice of up to two lines beside the buttons.
  const int fila = std::max(25, 2 * alto);
  const int filaY = fondo - fila, botonY = filaY + (fila - 25) / 2;
  const int aviso = kAnchoPagina - boton - comparar - 20;
  porCodigo_ = v.DefineRejilla("PorCodigo", p, {10, 30, kAnchoPagina, filaY - 4 - 30},
                               {{"Tipo", 40, Alineacion::kIzquierda},
                                {"Cód", 40, Alineacion::kDerecha},
                                {"Entradas", numero, Alineacion::kDerecha},
                                {"%", parte, Alineacion::kDerecha},
                                {"Primera línea", numero, Alineacion::kDerecha},
                                {"Título", kAnchoPagina - fijas, Alineacion::kIzquierda, true}},
                               "TOPLEFTBOTTOMRIGHT", {},
                               OpcionesRejilla{.lVarias = false,
                                               .alActivarFila = [this](int n) { MuestraCodigo(n); },
                                               .alCopiar = {},
                                               .alOrdenar = [this](int c) { OrdenaResumen(c); }});
  avisoResumen_ =
      v.DefineEtiqueta("AvisoResumen", p, {10, filaY, aviso, fila}, "", Alineacion::kIzquierda,
                       "BOTTOMLEFTRIGHT", EstiloEtiqueta{.lAjuste = true});
  // A task that reads the file again shows its progress here too, in the notice's place.
  tareaResumen_ = v.DefineMedidor("TareaResumen", p, {10, filaY + (fila - alto) / 2, aviso, alto},
                                  "BOTTOMLEFTRIGHT");
  tareaResumen_.Hide();
  comparar_ = v.DefineBoton(
      "Comparar", p, {10 + kAnchoPagina - boton - 10 - comparar, botonY, comparar, 25},
      "&Comparar con un análisis anterior…", "BOTTOMRIGHT", [this] { CompararConAnterior(); });
  comparar_.SetAyuda(
      "Compara los rechazos de este archivo con los de un archivo de resultados anterior: los "
      "corregidos, los que persisten, los nuevos y los de registros no reenviados.");

  // The comparison, in the list's place: the earlier file and the four totals over the rejections
  // (a record and a code each), then a row per record type and code.
  const int quitar = std::max(120, v.MideTexto("Quitar la comparación").nAncho + 24);
  const int cabecera = std::max(25, 2 * alto + 2);
  etiquetaComparacion_ =
      v.DefineEtiqueta("L_Comparacion", p, {10, 30, kAnchoPagina - quitar - 10, alto}, "",
                       Alineacion::kIzquierda, "TOPLEFTRIGHT");
  totales_ =
      v.DefineEtiqueta("Totales", p, {10, 30 + alto + 2, kAnchoPagina - quitar - 10, alto}, "",
                       Alineacion::kIzquierda, "TOPLEFTRIGHT", EstiloEtiqueta{.lNegrita = true});
  v.DefineBoton("QuitarComparacion", p,
                {10 + kAnchoPagina - quitar, 30 + (cabecera - 25) / 2, quitar, 25},
                "&Quitar la comparación", "TOPRIGHT", [this] {
                  QuitaComparacion();
                  porCodigo_.SetFocus();
                });
  const int cifra =
      std::max(v.MideTexto("9,999,999").nAncho, v.MideTexto("Corregidos").nAncho) + 12;
  const int comparacionY = 30 + cabecera + 6;
  rejillaComparacion_ = v.DefineRejilla(
      "Comparacion", p, {10, comparacionY, kAnchoPagina, filaY - 4 - comparacionY},
      {{"Tipo", 40, Alineacion::kIzquierda},
       {"Cód", 40, Alineacion::kDerecha},
       {"Antes", cifra, Alineacion::kDerecha},
       {"Ahora", cifra, Alineacion::kDerecha},
       {"Corregidos", cifra, Alineacion::kDerecha},
       {"Nuevos", cifra, Alineacion::kDerecha},
       {"Título", kAnchoPagina - 80 - 4 * cifra - 24, Alineacion::kIzquierda, true}},
      "TOPLEFTBOTTOMRIGHT", {},
      OpcionesRejilla{.lVarias = false,
                      .alActivarFila = [this](int n) { MuestraCodigoComparado(n); },
                      .alCopiar = {},
                      .alOrdenar = {}});
  for (const char* c : kControlesComparacion) ventana_.Control(c).Hide();
  // The report to hand on, written from the file read again and opened in the browser.
  v.DefineBoton("Informe", p, {10 + kAnchoPagina - boton, botonY, boton, 25}, "Guardar &informe…",
                "BOTTOMRIGHT", [this] { GuardarInforme(); });
}

void TVentanaMain::LlenaResumen() {
  aPorCodigo_ = analizador_.PorCodigo().Filas();
  nOrdenResumen_ = 0;
  porCodigo_.MarcaOrden(0, true);
  MuestraResumen();
}

void TVentanaMain::MuestraResumen() {
  TControl rejilla = porCodigo_;
  rejilla.DeleteAllItems();
  // The entries "Rechazados" lists: the sum of the rows after an analysis; after a check, where a
  // finding counts under each of its codes, the findings, so the shares may add up to more.
  const std::int64_t total = lista_.TotalDeFiltro(kClaseRechazo);
  for (const TFilaCodigo& f : aPorCodigo_)
    rejilla.AddItem({Utf8(f.cTipo), f.nCodigo > 0 ? ZeroPadded(f.nCodigo, 3) : std::string(),
                     Numero(f.nEntradas), PorCiento(f.nEntradas, total), Numero(f.nPrimeraLinea),
                     Utf8(f.cTituloCodigo)});
  if (aPorCodigo_.empty()) return;
  rejilla.AddItem({"Total", "", Numero(total), PorCiento(total, total), "", ""});
  rejilla.SetValor(1);
}

// By type, code, entries (or their share), first line or title; the same column again reverses
// the order. Ties keep the order of the count (most common first); the total stays last.
void TVentanaMain::OrdenaResumen(int nColumna) {
  if (nColumna < 1 || nColumna > 6) return;
  lAscendenteResumen_ = nColumna == nOrdenResumen_ ? !lAscendenteResumen_ : true;
  nOrdenResumen_ = nColumna;
  aPorCodigo_ = analizador_.PorCodigo().Filas();
  const bool sube = lAscendenteResumen_;
  auto clave = [nColumna](const TFilaCodigo& f) {
    switch (nColumna) {
      case 1:
        return std::tuple<std::string, std::int64_t>(f.cTipo, 0);
      case 2:
        return std::tuple<std::string, std::int64_t>("", f.nCodigo);
      case 3:
      case 4:
        return std::tuple<std::string, std::int64_t>("", f.nEntradas);
      case 5:
        return std::tuple<std::string, std::int64_t>("", f.nPrimeraLinea);
      default:
        return std::tuple<std::string, std::int64_t>(PliegaBusqueda(f.cTituloCodigo), 0);
    }
  };
  std::stable_sort(aPorCodigo_.begin(), aPorCodigo_.end(),
                   [&](const TFilaCodigo& a, const TFilaCodigo& b) {
                     return sube ? clave(a) < clave(b) : clave(b) < clave(a);
                   });
  porCodigo_.MarcaOrden(nOrdenResumen_, sube);
  MuestraResumen();
}

void TVentanaMain::MuestraCodigo(int n) {
  if (enCurso_ || n < 1 || static_cast<std::size_t>(n) > aPorCodigo_.size() + 1) return;
  if (static_cast<std::size_t>(n) > aPorCodigo_.size()) {
    ListaCodigo(nullptr, 0);  // the total row: every rejection
  } else {
    const TFilaCodigo& f = aPorCodigo_[static_cast<std::size_t>(n - 1)];
    ListaCodigo(&f.cTipo, f.nCodigo);
  }
}

void TVentanaMain::ListaCodigo(const std::string* cTipo, int nCodigo) {
  // The summary counts every entry of the code: a search typed earlier would hide some of them.
  buscar_.SetTexto({});
  mostrar_.SetValor(kClaseRechazo);
  if (cTipo == nullptr) {
    lista_.QuitaFiltroCodigo();
  } else {
    lista_.FiltraCodigo(*cTipo, nCodigo);
  }
  MuestraPagina(Pagina::kResultados);
  resultados_.SetFocus();
  if (lista_.NecesitaArchivo()) BuscaEnArchivo();
}

// ---- Events ----

void TVentanaMain::AlCambiarArchivo() {
  TControl flecha = flecha_;
  if (FileExists(archivo_.Texto())) {
    flecha.Show();
  } else {
    flecha.Hide();
  }
}

// A dropped or chosen name is news even when the box already held it: the arrow is judged again.
void TVentanaMain::AlSoltar(const std::vector<std::string>& rutas) {
  if (rutas.empty() || !analizar_.Enabled()) return;
  archivo_.SetTexto(rutas.front());
  AlCambiarArchivo();
  analizar_.SetFocus();
}

void TVentanaMain::MuestraPagina(Pagina pagina) {
  pestanas_.SetValor(static_cast<int>(pagina));
}

Pagina TVentanaMain::PaginaMostrada() {
  return static_cast<Pagina>(pestanas_.Valor());
}

void TVentanaMain::PasaPagina(int nPaso) {
  TControl pestanas = pestanas_;
  pestanas.SetValor((pestanas.Valor() - 1 + nPaso + kNumPaginas) % kNumPaginas + 1);
}

void TVentanaMain::SeleccionarArchivo() {
  const std::string elegido = ventana_.Dialogo().PideArchivo(
      "Seleccione el archivo a analizar", Filtros(), ventana_.Ajuste(kAjusteCarpeta));
  if (!IsBlank(elegido)) {
    archivo_.SetTexto(elegido);
    AlCambiarArchivo();
  }
  // A cancelled dialog gives the focus back to the file box rather than leaving it on "...".
  ventana_.Control(FileExists(elegido) ? "Analizar" : "Archivo").SetFocus();
}

void TVentanaMain::AnalizarArchivo(bool lRevisar) {
  const std::string texto = archivo_.Texto();
  std::string nombre(TrimBoth(texto));
  if (IsBlank(nombre)) {
    InformaUtf8("Seleccione el archivo que se va a analizar.");
    return;
  }
  // A name with wildcards stands for the first file it matches, in name order.
  if (nombre.find_first_of("*?") != std::string::npos) {
    const std::string primero = plataforma::FirstMatch(nombre);
    if (!primero.empty()) {
      nombre = primero;
      archivo_.SetTexto(nombre);
    }
  }
  lCorridaAbierta_ = false;
  lSinResultados_ = false;
  lRevisionSola_ = false;
  const bool abierta = Corre(analizador_, [&] {
    analizador_.lRevisar = lRevisar;
    analizador_.AnalizarArchivo2(nombre);
    if (!analizador_.Resumen().lAbierto) return;
    cAnalizado_ = nombre;
    const std::string carpeta = Carpeta(nombre);
    if (!carpeta.empty()) ventana_.GuardaAjuste(kAjusteCarpeta, carpeta);
    // A file none of whose lines carries the validator's status area is a file to send: it is
    // checked, rather than listed as lines the validator never saw.
    if (!lSinResultados_ || cerrar_) return;
    lRevisionSola_ = true;
    analizador_.lRevisar = true;
    analizador_.AnalizarArchivo2(nombre);
  });
  // A file that could not be opened left the last results as they were: the file box names the
  // file they describe again.
  if (abierta && !lCorridaAbierta_ && !cAnalizado_.empty()) archivo_.SetTexto(cAnalizado_);
}

// One run at a time: the file controls and "Exportar…" off and "Detener" on while it reads; a
// close asked for meanwhile is carried out once it has ended.
bool TVentanaMain::Corre(TAnalizador& analizador, const std::function<void()>& corrida) {
  for (const char* c : kControlesDeArchivo) ventana_.Control(c).Disable();
  flecha_.Hide();
  detener_.Show();
  enCurso_ = true;
  activo_ = &analizador;
  corrida();
  activo_ = nullptr;
  enCurso_ = false;
  detener_.Hide();
  for (const char* c : kControlesDeArchivo) ventana_.Control(c).Enable();
  if (!cerrar_) return true;
  cerrar_ = false;
  ventana_.Release();
  return false;
}

void TVentanaMain::Detiene() {
  if (activo_ != nullptr) activo_->lCancelar = true;
}

bool TVentanaMain::PuedeCerrar() {
  if (!enCurso_) return true;
  Detiene();
  cerrar_ = true;
  return false;
}

namespace {

// What a task that reads the analysed file again (an export, a search) shows of its run: its own
// progress under the results list, never the analysis's counters or messages, which stay those of
// the analysis. Every entry goes to `alAgregar` and nowhere else.
class VistaTarea : public Vista {
 public:
  void Nombra(std::string cNombre) { cNombre_ = std::move(cNombre); }
  VistaTarea(TVentanaMain& ventana, std::string cNombre,
             std::function<void(const TResultado&)> alAgregar)
      : ventana_(ventana), cNombre_(std::move(cNombre)), alAgregar_(std::move(alAgregar)) {}
  void Progreso(const TProgreso& p) override {
    final_ = p;
    ventana_.ProgresoTarea(cNombre_, p);
  }
  void Informa(std::string_view) override {}  // the analysis already said it
  void Agrega(const std::shared_ptr<const TResultado>& e) override { alAgregar_(*e); }
  void Bombea() override { ventana_.Bombea(); }
  void Final(const TProgreso& p) override { final_ = p; }

  const TProgreso& Ultimo() const { return final_; }

 private:
  TVentanaMain& ventana_;
  std::string cNombre_;
  std::function<void(const TResultado&)> alAgregar_;
  TProgreso final_;
};

// The name proposed for what the window writes: the analysed file's, with `cExtension` (".csv")
// for its extension.
std::string NombreCon(const std::string& cAnalizado, const char* cExtension) {
  const auto carpeta = cAnalizado.find_last_of("/\\");
  const auto punto = cAnalizado.find_last_of('.');
  const bool extension =
      punto != std::string::npos && (carpeta == std::string::npos || punto > carpeta + 1);
  return (extension ? cAnalizado.substr(0, punto) : cAnalizado) + cExtension;
}

}  // namespace

void TVentanaMain::ProgresoTarea(const std::string& cNombre, const TProgreso& p) {
  if (p.fase == TProgreso::Fase::kInicio) {
    OcultaTarea();
    return;
  }
  for (const char* nombre : {"Tarea", "TareaResumen"}) {
    TControl medidor = ventana_.Control(nombre);
    MuestraMedidor(medidor, p);
    if (!medidor.Visible()) medidor.Show();
  }
  avisoResumen_.Hide();
  lista_.FijaTarea(cNombre + " " + Numero(p.resumen.nBytesLeidos) + " de " +
                   Numero(p.resumen.nBytesTotal) + " bytes leídos.");
}

// The run of a task: the analysed file read again by `corrida`, with its progress under the list.
// False when the window was closed meanwhile.
bool TVentanaMain::CorreTarea(TAnalizador& corrida) {
  corrida.dFechaProceso = analizador_.dFechaProceso;
  corrida.nBombeoMs = analizador_.nBombeoMs;
  // The file is read again as it was last read: analysed, or checked before sending.
  corrida.lRevisar = analizador_.Resumen().lRevision;
  const bool abierta = Corre(corrida, [&] { corrida.AnalizarArchivo2(cAnalizado_); });
  if (!abierta) return false;
  OcultaTarea();
  return true;
}

void TVentanaMain::OcultaTarea() {
  tarea_.Hide();
  tareaResumen_.Hide();
  avisoResumen_.Show();
  lista_.FijaTarea({});
}

void TVentanaMain::Exportar() {
  if (enCurso_) return;
  if (cAnalizado_.empty()) {
    InformaUtf8("Analice primero un archivo; después podrá exportar todas sus entradas.");
    return;
  }
  const std::string destino = PideDestino(
      "Exportar las entradas", {{"Archivos CSV (*.csv)", "*.csv"}, {"Todos los archivos", "*.*"}},
      ".csv", "No se puede exportar sobre el archivo analizado: elija otro nombre.");
  if (destino.empty()) return;
  // The rows go to a file beside the chosen one, which takes its name only when everything was
  // written: a cancelled or failed export leaves no half file, nor spoils the one it replaces.
  ArchivoDeSalida salida(destino);
  if (!salida.Abierto()) {
    InformaUtf8("No se pudo crear el archivo " + destino + ".", Gravedad::kError);
    return;
  }
  const bool revision = analizador_.Resumen().lRevision;
  TExportaCsv csv([&salida](std::string_view bloque) { return salida.Escribe(bloque); },
                  revision ? FilasCsv::kHallazgos : FilasCsv::kResultados);
  VistaTarea vista(*this, "Exportando…", [&csv](const TResultado& e) { csv.Agrega(e); });
  TAnalizador corrida(vista);
  corrida.nGuardaPorClase = 0;
  if (!CorreTarea(corrida)) return;  // closed

  const TProgreso& fin = vista.Ultimo();
  if (!LeyoParaGuardar(corrida, fin, salida, "Exportación cancelada")) return;
  const bool escrito = csv.Termina() && salida.Cierra();
  if (!escrito) {
    salida.Descarta();
    InformaUtf8("No se pudo escribir el archivo " + destino + ": " + salida.Falla(),
                Gravedad::kError);
    return;
  }
  std::string mensaje = "Se exportaron " + Numero(csv.Filas()) +
                        (revision ? " hallazgos a " : " entradas a ") + destino + ".";
  if (fin.Fin() == EstadoFinal::kIncompleto)
    mensaje += " El archivo analizado no se leyó completo: " + Motivo(fin) + ".";
  InformaUtf8(mensaje);
}

bool TVentanaMain::LeyoParaGuardar(const TAnalizador& corrida, const TProgreso& fin,
                                   ArchivoDeSalida& salida, const std::string& cCancelada) {
  if (!corrida.Resumen().lAbierto) {
    InformaUtf8("No se pudo abrir el archivo " + cAnalizado_ +
                    MotivoSinAbrir(corrida.Resumen().nErrorApertura) + ".",
                Gravedad::kError);
    return false;
  }
  if (fin.Fin() == EstadoFinal::kCancelado) {
    salida.Descarta();
    InformaUtf8(cCancelada + ": no se guardó el archivo.");
    return false;
  }
  return true;
}

std::string TVentanaMain::PideDestino(const std::string& cTitulo,
                                      const std::vector<FiltroArchivo>& filtros,
                                      const char* cExtension, const std::string& cSobreAnalizado) {
  const std::string destino =
      ventana_.Dialogo().GuardaArchivo(cTitulo, filtros, NombreCon(cAnalizado_, cExtension));
  if (IsBlank(destino)) return {};
  if (EsElAnalizado(destino)) {
    InformaUtf8(cSobreAnalizado, Gravedad::kError);
    return {};
  }
  return destino;
}

bool TVentanaMain::EsElAnalizado(const std::string& cDestino) const {
  return cDestino == cAnalizado_ || plataforma::SameFile(cDestino, cAnalizado_);
}

// The HTML report of the last file analysed, as the batch command writes it: the file is read
// again by a run that keeps what the report lists, with the task's meters, so the report never
// depends on what the list happens to hold; the page goes to a file beside the chosen one that
// takes its name only when whole. The browser then shows it, to print or keep as PDF.
void TVentanaMain::GuardarInforme() {
  if (enCurso_) return;
  if (cAnalizado_.empty()) {
    InformaUtf8("Analice primero un archivo; después podrá guardar su informe.");
    return;
  }
  if (analizador_.Resumen().lRevision) {
    InformaUtf8(
        "El informe es de un archivo de resultados: analícelo con Analizar y guarde "
        "después su informe.");
    return;
  }
  const std::string destino = PideDestino(
      "Guardar el informe",
      {{"Páginas HTML (*.html;*.htm)", "*.html;*.htm"}, {"Todos los archivos", "*.*"}}, ".html",
      "No se puede guardar el informe sobre el archivo analizado: elija otro nombre.");
  if (destino.empty()) return;
  ArchivoDeSalida salida(destino);
  if (!salida.Abierto()) {
    InformaUtf8("No se pudo crear el archivo " + destino + ".", Gravedad::kError);
    return;
  }
  VistaTarea vista(*this, "Preparando el informe…", [](const TResultado&) {});
  TAnalizador corrida(vista);
  corrida.nGuardaPorClase = kRechazosInforme;
  if (!CorreTarea(corrida)) return;  // closed

  const TProgreso& fin = vista.Ultimo();
  if (!LeyoParaGuardar(corrida, fin, salida, "Informe cancelado")) return;
  TDatosInforme datos = DatosDeCorrida(corrida, cAnalizado_);
  // The comparison the summary shows goes into the report too.
  if (comparacion_) {
    datos.comparacion = resumenComparacion_;
    datos.cAnterior = cp1252::FromUtf8(cAnterior_);
  }
  if (!salida.Escribe(InformeHtml(datos)) || !salida.Cierra()) {
    salida.Descarta();
    InformaUtf8("No se pudo escribir el archivo " + destino + ": " + salida.Falla(),
                Gravedad::kError);
    return;
  }
  if (fin.Fin() == EstadoFinal::kIncompleto)
    InformaUtf8("Se guardó el informe en " + destino +
                ". El archivo analizado no se leyó completo: " + Motivo(fin) + ".");
  ventana_.Dialogo().AbreDireccion(destino);
}

namespace {

// What the comparison shows of its two runs: each one's progress under the list, named for the
// file it reads; and what a run said of a file it could not open or refused.
class VistaComparacion : public VistaTarea {
 public:
  explicit VistaComparacion(TVentanaMain& ventana)
      : VistaTarea(ventana, "Leyendo el archivo anterior…", [](const TResultado&) {}) {}
  void Informa(std::string_view cMensaje) override { cMensaje_.assign(cMensaje); }
  // A run has opened its file: the second one is the analysed file's.
  void Reinicia() override {
    cMensaje_.clear();
    if (++nAbiertos_ == 2) Nombra("Comparando…");
  }
  const std::string& Mensaje() const { return cMensaje_; }

 private:
  std::string cMensaje_;
  int nAbiertos_ = 0;
};

}  // namespace

// The earlier results file the user picks and the analysed file, both read again as the batch
// command compares them (the window keeps only the first entries of each class). What the
// comparison finds replaces the per-code list of the summary until the user takes it away or
// analyses another file; a comparison that could not be made leaves the page as it was.
void TVentanaMain::CompararConAnterior() {
  if (enCurso_) return;
  if (cAnalizado_.empty()) {
    InformaUtf8("Analice primero un archivo; después podrá compararlo con un análisis anterior.");
    return;
  }
  if (analizador_.Resumen().lRevision) {
    InformaUtf8(
        "La comparación es entre archivos de resultados: analice el archivo con Analizar y "
        "compárelo después.");
    return;
  }
  const std::string anterior = ventana_.Dialogo().PideArchivo(
      "Seleccione el archivo de resultados anterior", Filtros(), Carpeta(cAnalizado_));
  if (IsBlank(anterior)) return;
  if (EsElAnalizado(anterior)) {
    InformaUtf8(
        "Eligió el mismo archivo que se analizó: elija los resultados de un envío anterior.",
        Gravedad::kError);
    return;
  }
  VistaComparacion vista(*this);
  TComparaArchivos comparador(vista, {});
  comparador.dFechaProceso = analizador_.dFechaProceso;
  comparador.Analizador().nBombeoMs = analizador_.nBombeoMs;
  comparador.Analizador().lRechazaVacio = true;
  bool leidos = false;
  if (!Corre(comparador.Analizador(), [&] { leidos = comparador.Compara(anterior, cAnalizado_); }))
    return;  // closed
  OcultaTarea();

  const int archivo = comparador.Archivo();
  const TResumen& antes = comparador.ResumenAnterior();
  const TResumen& ahora = comparador.ResumenActual();
  if (!leidos) {
    std::string mensaje = vista.Mensaje().empty() ? "No se pudo abrir el archivo " +
                                                        (archivo == 0 ? anterior : cAnalizado_)
                                                  : Utf8(vista.Mensaje());
    if (!mensaje.ends_with('.')) mensaje += '.';
    InformaUtf8(mensaje, Gravedad::kError);
    return;
  }
  if ((archivo == 0 ? antes : ahora).eEstado == EstadoFinal::kCancelado) {
    InformaUtf8("Comparación cancelada: el resumen sigue como estaba.");
    return;
  }
  if (antes.nReconocidas > 0 && antes.nConEstado == 0) {
    InformaUtf8("El archivo " + anterior +
                    " no trae resultados del validador: elija los resultados de un envío "
                    "anterior.",
                Gravedad::kError);
    return;
  }
  // The list and the counters are those of the analysis: a file that changed since would make
  // the comparison speak of other rejections than those listed.
  const TResumen& analizado = analizador_.Resumen();
  if (analizado.eEstado == EstadoFinal::kTerminado && ahora.eEstado == EstadoFinal::kTerminado &&
      (analizado.nLineas != ahora.nLineas || analizado.nCodigos != ahora.nCodigos)) {
    InformaUtf8(
        "El archivo analizado cambió desde que se analizó: analícelo de nuevo y compare "
        "después.",
        Gravedad::kError);
    return;
  }
  comparacion_ = comparador.Compartida();
  resumenComparacion_ = comparacion_->Resumen();
  cAnterior_ = anterior;
  std::string parcial;
  for (const auto& [resumen, cual] : {std::pair<const TResumen&, const char*>(antes, "anterior"),
                                      std::pair<const TResumen&, const char*>(ahora, "analizado")})
    if (resumen.eEstado == EstadoFinal::kIncompleto)
      parcial += std::string(parcial.empty() ? "" : " ") + "El archivo " + cual +
                 " no se leyó completo (" + Utf8(resumen.falla.EnFrase()) +
                 "): la comparación llega hasta su línea " + Numero(resumen.nLineas) + ".";
  MuestraComparacion();
  avisoResumen_.SetTexto(parcial);
  if (!parcial.empty()) InformaUtf8(parcial, Gravedad::kError);
}

// The earlier file's name, shortened in the middle to the label's width, which a resize changes.
void TVentanaMain::NombraAnterior() {
  if (!comparacion_) return;
  auto mide = [this](const std::string& t) { return ventana_.MideTexto(t).nAncho; };
  const std::string titulo = "Frente al archivo anterior ";
  const int ancho = ventana_.SitioActual("L_Comparacion").nAncho - mide(titulo);
  PonTexto(etiquetaComparacion_, titulo + AbreviaEnMedio(cAnterior_, ancho, mide) + ":");
}

void TVentanaMain::MuestraComparacion() {
  TVentana& v = ventana_;
  const TResumenComparacion& r = resumenComparacion_;
  NombraAnterior();
  etiquetaComparacion_.SetAyuda(cAnterior_);
  PonTexto(totales_, "Corregidos: " + Numero(r.Cuenta(Situacion::kCorregido)) +
                         "    Persisten: " + Numero(r.Cuenta(Situacion::kPersiste)) +
                         "    Nuevos: " + Numero(r.Cuenta(Situacion::kNuevo)) +
                         "    No reenviados: " + Numero(r.Cuenta(Situacion::kNoReenviado)));
  totales_.SetAyuda(
      "Rechazos por registro y código: corregidos, los que el archivo anterior tenía y este ya "
      "no; persisten, los que tienen los dos; nuevos, los que solo tiene este; no reenviados, los "
      "del archivo anterior cuyo registro este no trae.");
  TControl rejilla = rejillaComparacion_;
  rejilla.DeleteAllItems();
  TFilaComparacion total;
  for (const TFilaComparacion& f : r.filas) {
    rejilla.AddItem({Utf8(f.cTipo), f.nCodigo > 0 ? ZeroPadded(f.nCodigo, 3) : std::string(),
                     Numero(f.Antes()), Numero(f.Ahora()), Numero(f.Cuenta(Situacion::kCorregido)),
                     Numero(f.Cuenta(Situacion::kNuevo)), Utf8(f.cTitulo)});
    for (int k = 0; k < kSituaciones; ++k) total.nSituacion[k] += f.nSituacion[k];
  }
  if (!r.filas.empty()) {
    rejilla.AddItem({"Total", "", Numero(total.Antes()), Numero(total.Ahora()),
                     Numero(total.Cuenta(Situacion::kCorregido)),
                     Numero(total.Cuenta(Situacion::kNuevo)), ""});
    rejilla.SetValor(1);
  }
  porCodigo_.Hide();
  for (const char* c : kControlesComparacion) v.Control(c).Show();
}

void TVentanaMain::QuitaComparacion() {
  comparacion_.reset();
  resumenComparacion_ = {};
  cAnterior_.clear();
  for (const char* c : kControlesComparacion) ventana_.Control(c).Hide();
  rejillaComparacion_.DeleteAllItems();
  porCodigo_.Show();
  situacion_.SetValor(1);
  lista_.FiltraSituacion(std::nullopt, nullptr);
}

void TVentanaMain::MuestraCodigoComparado(int n) {
  const auto& filas = resumenComparacion_.filas;
  if (enCurso_ || n < 1 || static_cast<std::size_t>(n) > filas.size() + 1) return;
  if (static_cast<std::size_t>(n) > filas.size()) {
    ListaCodigo(nullptr, 0);
  } else {
    const TFilaComparacion& f = filas[static_cast<std::size_t>(n - 1)];
    ListaCodigo(&f.cTipo, f.nCodigo);
  }
}

void TVentanaMain::FiltraSituacion() {
  const int n = situacion_.Valor();
  std::optional<Situacion> situacion;
  if (comparacion_ && n == 2) situacion = Situacion::kPersiste;
  if (comparacion_ && n == 3) situacion = Situacion::kNuevo;
  if (situacion && mostrar_.Valor() != kClaseRechazo) mostrar_.SetValor(kClaseRechazo);
  lista_.FiltraSituacion(situacion, comparacion_);
  if (lista_.NecesitaArchivo()) BuscaEnArchivo();
}

// The search text and the code chosen, met over the whole file: the first matches of each class
// and how many there are. Read again with the meter under the list, as an export is.
void TVentanaMain::BuscaEnArchivo() {
  if (enCurso_ || cAnalizado_.empty() || !lista_.NecesitaArchivo()) return;
  TListaResultados::Coincidencias c;
  c.criterio = lista_.Criterio();
  VistaTarea vista(*this, "Buscando en todo el archivo…", [](const TResultado&) {});
  TAnalizador corrida(vista);
  corrida.nGuardaPorClase = TListaResultados::kFilasMaximas;
  corrida.alGuardar = [&c](const TResultado& e, std::string_view cLinea) {
    if (!c.criterio.Pasa(e, cLinea)) return false;
    ++c.nPorClase[e.nClase == kClaseNoValida ? kClaseNoValida : kClaseRechazo];
    return true;
  };
  if (!CorreTarea(corrida)) return;  // closed
  if (!corrida.Resumen().lAbierto) {
    InformaUtf8("No se pudo abrir el archivo " + cAnalizado_ + " para buscar en él" +
                    MotivoSinAbrir(corrida.Resumen().nErrorApertura) + ".",
                Gravedad::kError);
    return;
  }
  // A stopped search, or one whose text changed meanwhile, leaves the list as it was.
  if (vista.Ultimo().Fin() == EstadoFinal::kCancelado || !(lista_.Criterio() == c.criterio)) {
    lista_.ActualizaAviso();
    return;
  }
  c.aEntradas = std::move(corrida.aTodos);
  lista_.FijaCoincidencias(std::move(c));
}

// ---- What the run shows ----

void TVentanaMain::MuestraArchivo() {
  if (!lMostrado_) return;  // "Archivo:" until a run shows its file
  const std::pair<const char*, std::pair<std::string, std::string>> lineas[] = {
      {"L_Archivo1", Archivo(ultimo_)}, {"L_Archivo2", Miembro(ultimo_)}};
  auto mide = [this](const std::string& t) { return ventana_.MideTexto(t).nAncho; };
  for (std::size_t i = 0; i < std::size(lineas); ++i) {
    const auto& [nombre, texto] = lineas[i];
    const auto& [titulo, ruta] = texto;
    // The names stay the same for a whole run: they are measured again only when they or the
    // label's width change, not at every pump.
    const int anchoEtiqueta = ventana_.SitioActual(nombre).nAncho;
    const std::string clave = titulo + ruta + '\n' + std::to_string(anchoEtiqueta);
    if (clave == aArchivoMostrado_[i]) continue;
    aArchivoMostrado_[i] = clave;
    TControl etiqueta = ventana_.Control(nombre);
    const int ancho = anchoEtiqueta - mide(titulo);
    PonTexto(etiqueta, ruta.empty() ? titulo : titulo + AbreviaEnMedio(ruta, ancho, mide));
    etiqueta.SetAyuda(titulo + ruta);
  }
}

void TVentanaMain::Progreso(const TProgreso& recibido) {
  TProgreso progreso = recibido;
  // A run that could not read everything keeps the total it was reading towards: what it read
  // beyond a damaged member's stated size is not the file's size.
  if (progreso.fase == Fase::kLeyendo) nTotalLectura_ = progreso.resumen.nBytesTotal;
  if (progreso.Fin() == EstadoFinal::kIncompleto && nTotalLectura_ > 0)
    progreso.resumen.nBytesTotal = nTotalLectura_;
  ultimo_ = progreso;
  lMostrado_ = true;
  if (progreso.resumen.lRevision != lModoRevision_) MuestraModo(progreso.resumen.lRevision);
  MuestraConteos();
  for (const EtiquetaAnalisis& e : kEtiquetas)
    PonTexto(ventana_.Control(e.cNombre), lModoRevision_ && e.valorRevision != nullptr
                                              ? e.valorRevision(progreso)
                                              : e.valor(progreso));
  for (const LineaAnalisis& l : kLineas) PonTexto(ventana_.Control(l.cNombre), l.valor(progreso));
  MuestraArchivo();
  MuestraMedidor(medidor_, progreso);
  lista_.ActualizaAviso();
}

void TVentanaMain::MuestraModo(bool lRevision) {
  lModoRevision_ = lRevision;
  for (const EtiquetaAnalisis& e : kEtiquetas)
    if (e.cTituloRevision != nullptr)
      PonTexto(ventana_.Control(std::string("L_") + e.cNombre),
               lRevision ? e.cTituloRevision : e.cTitulo);
  lista_.FijaRevision(lRevision);
}

// Each option of the filter with the number of entries it lists over the whole file, as the run
// has counted them so far; written only when a caption changes.
void TVentanaMain::MuestraConteos() {
  TControl mostrar = mostrar_;
  for (int k = 0; k < static_cast<int>(std::size(kOpcionesMostrar)); ++k) {
    const int opcion = k + 1;
    const char* nombre =
        opcion == kClaseRechazo && lModoRevision_ ? kOpcionHallazgos : kOpcionesMostrar[k];
    std::string texto = std::string(nombre) + " (" + Numero(lista_.TotalDeFiltro(opcion)) + ")";
    std::string& mostrado = aOpcionesMostradas_[k];
    if (texto == mostrado) continue;
    mostrar.SetOpcion(opcion, texto);
    mostrado = std::move(texto);
  }
}

void TVentanaMain::InformaUtf8(const std::string& cMensaje, Gravedad gravedad) {
  if (cerrar_) return;
  ventana_.Avisa(cMensaje, gravedad);
}

// The end of a check: how much it found, and what the file is when that is news.
void TVentanaMain::FinalRevision(const TProgreso& progreso) {
  const TResumen& r = progreso.resumen;
  const bool cancelado = progreso.Fin() == EstadoFinal::kCancelado;
  const bool incompleto = progreso.Fin() == EstadoFinal::kIncompleto;
  std::string parcial;
  if (cancelado) {
    parcial =
        "Revisión detenida en la línea " + Numero(r.nLineas) + ": los hallazgos son parciales.";
  } else if (incompleto) {
    parcial = "El archivo no se leyó completo: los hallazgos llegan hasta la línea " +
              Numero(r.nLineas) + ".";
  }
  lista_.FijaParcial(parcial);
  avisoResumen_.SetTexto(parcial);

  std::string mensaje;
  if (lRevisionSola_)
    mensaje = "El archivo no trae resultados del validador; se revisó como archivo por enviar.\n\n";
  if (!r.cAviso.empty()) mensaje += cp1252::ToUtf8(r.cAviso) + "\n\n";
  const std::string hallado =
      r.nHallazgos == 0
          ? std::string("no se encontró ninguna falta en sus líneas.")
          : "se encontraron " + Numero(r.nHallazgos) + (r.nHallazgos == 1 ? " falta" : " faltas") +
                " en " + Numero(r.nConHallazgos) + (r.nConHallazgos == 1 ? " línea." : " líneas.");
  if (cancelado) {
    InformaUtf8(mensaje + "¡¡¡ Revisión cancelada !!!");
  } else if (incompleto) {
    InformaUtf8(mensaje + TerminadoConErrores(progreso), Gravedad::kError);
  } else {
    InformaUtf8(mensaje + "Revisión terminada: " + hallado);
  }
  lista_.AlTerminar();
  if (cancelado || PaginaMostrada() != Pagina::kAnalisis) return;
  MuestraPagina(Pagina::kResultados);
  resultados_.SetFocus();
}

// The run speaks only of what went wrong. Once its file is open, what kept it from reading the
// whole file is said once, by the final message.
void TVentanaMain::Informa(std::string_view cMensaje) {
  if (lCorridaAbierta_) return;
  InformaUtf8(cp1252::ToUtf8(cMensaje), Gravedad::kError);
}

void TVentanaMain::Reinicia() {
  lCorridaAbierta_ = true;
  nTotalLectura_ = 0;
  comentario_.SetTexto({});
  linea_.SetTexto({});
  resultados_.DeleteAllItems();
  porCodigo_.DeleteAllItems();
  aPorCodigo_.clear();
}

// A new file starts on "Rechazados", with no code, search or order left from the last one.
void TVentanaMain::Abierto() {
  lista_.Reinicia();
  buscar_.SetTexto({});
  mostrar_.SetValor(kClaseRechazo);
  avisoResumen_.SetTexto({});
  QuitaComparacion();
  ventana_.SetTitulo(Utf8(NombreSolo(analizador_.Progreso().cArchivo)) + " — " + TituloVentana());
  MuestraPagina(Pagina::kAnalisis);
}

void TVentanaMain::Agrega(const std::shared_ptr<const TResultado>& entrada) {
  lista_.Ofrece(entrada);
}

void TVentanaMain::Bombea() {
  lista_.MuestraPendiente();
  ventana_.ProcesaMensajes();
}

void TVentanaMain::Final(const TProgreso& progreso) {
  lista_.MuestraPendiente();
  LlenaResumen();
  // The run is over before the user is told so.
  detener_.Hide();
  if (cerrar_) return;
  const TResumen& r = progreso.resumen;
  const bool cancelado = progreso.Fin() == EstadoFinal::kCancelado;
  const bool incompleto = progreso.Fin() == EstadoFinal::kIncompleto;
  // An analysis of a file that never went through the validator says nothing: the check that
  // follows it says what the file is.
  if (!r.lRevision && !cancelado && !incompleto && r.nReconocidas > 0 && r.nConEstado == 0) {
    lSinResultados_ = true;
    return;
  }
  if (r.lRevision) {
    FinalRevision(progreso);
    return;
  }
  // A file most of whose lines are not results lines (700 characters, a known record type, a
  // status area) is not a results file; one line that happens to look like one does not make it.
  const std::int64_t formadas = r.nLineas - r.nNoValidas;
  const bool ajeno = !cancelado && r.nLineas > 0 && formadas * 2 < r.nLineas;

  std::string parcial;
  if (cancelado) {
    parcial =
        "Análisis detenido en la línea " + Numero(r.nLineas) + ": los resultados son parciales.";
  } else if (incompleto) {
    parcial = "El archivo no se leyó completo: los resultados llegan hasta la línea " +
              Numero(r.nLineas) + ".";
  }
  lista_.FijaParcial(parcial);
  avisoResumen_.SetTexto(parcial);

  if (cancelado) {
    InformaUtf8("¡¡¡ Análisis cancelado !!!");
  } else if (incompleto) {
    InformaUtf8(TerminadoConErrores(progreso), Gravedad::kError);
  } else if (ajeno) {
    InformaUtf8("Análisis terminado. El archivo no parece un archivo de resultados: solo " +
                    Numero(formadas) + " de sus " + Numero(r.nLineas) +
                    " líneas tienen la forma de una línea de resultados (700 caracteres, un tipo "
                    "de registro de 01 a 06 y el área de estado).",
                Gravedad::kError);
  } else if (!r.cAviso.empty()) {
    InformaUtf8("Análisis terminado.\n\n" + cp1252::ToUtf8(r.cAviso));
  } else {
    InformaUtf8("Análisis terminado.");
  }
  if (ajeno) mostrar_.SetValor(kClaseNoValida);
  lista_.AlTerminar();
  if (cancelado || (PaginaMostrada() != Pagina::kAnalisis && !ajeno)) return;
  MuestraPagina(Pagina::kResultados);
  resultados_.SetFocus();
}
