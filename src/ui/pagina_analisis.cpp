/*
 * Lays out the page that follows a run and refreshes it from each state received. Tables pair a
 * control's name with the function that makes its text, and `Define` and `Muestra` walk the same
 * tables, so a new row there is both created and filled. `Define` must come first, since the other
 * methods look the controls up by name. `Muestra` corrects the byte total, stores the state, and
 * then updates captions, values, file lines and meter; `MuestraArchivo` can also run alone, from
 * that stored state.
 */
#include "pagina_analisis.h"

#include <algorithm>
#include <iterator>
#include <optional>

#include "abrevia.h"
#include "textos_corrida.h"
#include "tiempo.h"
#include "visible.h"

namespace {

using Fase = TProgreso::Fase;

std::string Hora(const std::optional<std::int64_t>& n, bool lDia = false) {
  return n ? XHORA(*n, lDia) : std::string();
}

bool Abierto(const TProgreso& p) {
  return p.fase != Fase::kInicio;
}

std::string BytesActual(const TProgreso& p) {
  switch (p.fase) {
    case Fase::kInicio:
      return {};
    case Fase::kLeyendo:
      // Stays blank until the first line has been counted.
      return p.resumen.nLineas > 0 ? Numero(p.resumen.nBytesLeidos) + " bytes leídos"
                                   : std::string();
    case Fase::kFinal:
      break;
  }
  const std::string frase = Utf8(FraseFinal(p.resumen.eEstado, p.resumen.lRevision));
  switch (p.resumen.eEstado) {
    case EstadoFinal::kIncompleto:
      return TerminadoConErrores(p);
    case EstadoFinal::kTerminado:
      return frase;
    case EstadoFinal::kCancelado:
      // "Análisis cancelado con 1,234 bytes leídos"
      return frase.substr(0, frase.size() - 1) + " con " + Numero(p.resumen.nBytesLeidos) +
             " bytes leídos";
  }
  return {};
}

// The widest texts each value label must show whole: any 64-bit count, three-digit hours.
constexpr const char* kNumeroMayor = "9,223,372,036,854,775,807";
constexpr const char* kHoraMayor = "999:59:59";

// The counters, right-aligned under one another: each row's label, whose counter the run's mode
// names (`TModo::contadores`).
constexpr const char* kContadores[] = {"Validas",  "Rechazadas", "NoAnalizadas",
                                       "Erroneas", "Total",      "Empleados"};
// One index walks both arrays, so a counter added to the mode without a label here stops the
// build.
static_assert(std::size(kContadores) == std::tuple_size_v<decltype(TModo::contadores)>);

// The times beside them.
struct Tiempo {
  const char* cNombre;
  const char* cTitulo;
  std::string (*valor)(const TProgreso&);
};
const Tiempo kTiempos[] = {
    {"Inicio", "Hora de inicio", [](const TProgreso& p) { return XHORA(p.nInicio); }},
    {"Tiempo", "Tiempo transcurrido", [](const TProgreso& p) { return XHORA(p.nTranscurrido); }},
    {"Faltante", "Tiempo faltante estimado", [](const TProgreso& p) { return Hora(p.nFaltante); }},
    {"Final", "Hora de término", [](const TProgreso& p) { return Hora(p.nFinal, true); }},
};

// The lines as wide as the page, without caption, under the counters.
struct LineaAnalisis {
  const char* cNombre;
  Alineacion alineacion;
  int nLineas;  // lines of text it has room for; more than one wraps
  std::string (*valor)(const TProgreso&);
};
const LineaAnalisis kLineas[] = {
    {"Bytes_Actual", Alineacion::kIzquierda, 2, BytesActual},
    {"Bytes_Total", Alineacion::kDerecha, 1,
     [](const TProgreso& p) {
       return Abierto(p) ? "Total de bytes: " + Numero(p.resumen.nBytesTotal) : std::string();
     }},
};

// The file and the member: a caption and a name, or nothing.
std::pair<std::string, std::string> Archivo(const TProgreso& p) {
  // A name already known before the run opens the file is shown; once it is open, the caption
  // appears even with an empty name.
  if (!Abierto(p) && p.cArchivo.empty()) return {};
  return {"Archivo: ", NombreVisible(p.cArchivo)};
}
std::pair<std::string, std::string> Miembro(const TProgreso& p) {
  if (p.resumen.cMiembro.empty()) return {};
  return {"Comprimido: ", NombreVisible(p.resumen.cMiembro)};
}

void PonTexto(TControl control, const std::string& texto) {
  if (control.Texto() != texto) control.SetTexto(texto);
}

}  // namespace

void TPaginaAnalisis::Define(Contenedor p) {
  TVentana& v = ventana_;
  auto ancho = [&](std::string_view texto) { return v.MideTexto(std::string(texto)).nAncho; };
  const int alto = std::max(19, v.MideTexto("Áy").nAlto + 4);
  const int paso = alto + 2;
  // Leaves 10 on each side, matching the x of 10 where the page's labels start.
  const int anchoPagina = v.Sitio("Tab").nAncho - 20;

  // The captions' columns are as wide as the widest caption of either mode.
  int titulos[2] = {0, 0};
  for (const TModo* modo : {&TModo::Analisis(), &TModo::Revision()})
    for (const Contador c : modo->contadores)
      titulos[0] = std::max(titulos[0], ancho(Utf8(Nombre(c).cEtiqueta)));
  for (const Tiempo& t : kTiempos) titulos[1] = std::max(titulos[1], ancho(t.cTitulo));
  const int valores[2] = {ancho(kNumeroMayor) + 6, ancho(kHoraMayor) + 6};
  // The second column starts after the first one's caption, a gap of 10, its value and a gap of
  // 20: with 120 and 180 wide, at 10 + 120 + 10 + 180 + 20 = 340.
  const int columnas[2] = {10, 10 + titulos[0] + 10 + valores[0] + 20};

  v.DefineEtiqueta("L_Archivo1", p, {10, 30, anchoPagina, alto}, "Archivo:", Alineacion::kIzquierda,
                   "TOPLEFTRIGHT");
  v.DefineEtiqueta("L_Archivo2", p, {10, 30 + paso, anchoPagina, alto}, "", Alineacion::kIzquierda,
                   "TOPLEFTRIGHT");

  // Leaves one blank row under the two file lines. With `alto` 19 and `paso` 21 they start at 30
  // and 51, and the counters at 103.
  const int arriba = 40 + 3 * paso;
  // The value label takes the plain name and its caption the same name after "L_"; `MuestraModo`
  // relies on that prefix to find the captions.
  auto fila = [&](int columna, int n, const std::string& nombre, const std::string& titulo) {
    const int y = arriba + n * paso;
    v.DefineEtiqueta("L_" + nombre, p, {columnas[columna], y, titulos[columna], alto}, titulo);
    v.DefineEtiqueta(nombre, p,
                     {columnas[columna] + titulos[columna] + 10, y, valores[columna], alto}, "",
                     columna == 0 ? Alineacion::kDerecha : Alineacion::kIzquierda);
  };
  for (std::size_t n = 0; n < std::size(kContadores); ++n)
    fila(0, static_cast<int>(n), kContadores[n], Utf8(Nombre(modo_->contadores[n]).cEtiqueta));
  for (std::size_t n = 0; n < std::size(kTiempos); ++n)
    fila(1, static_cast<int>(n), kTiempos[n].cNombre, kTiempos[n].cTitulo);

  // The 6 is the number of counter rows, the longer of the two columns, and has to follow
  // `kContadores`. With the rows starting at 103 and a step of 21, the meter goes at 103 + 126 +
  // 15 = 244.
  int y = arriba + 6 * paso + 15;
  medidor_ = v.DefineMedidor("Progress", p, {10, y, anchoPagina, 19}, "TOPLEFTRIGHT");
  y += 19 + 10;
  for (const LineaAnalisis& l : kLineas) {
    v.DefineEtiqueta(l.cNombre, p, {10, y, anchoPagina, alto * l.nLineas}, "", l.alineacion,
                     "TOPLEFTRIGHT", EstiloEtiqueta{.lAjuste = l.nLineas > 1});
    y += alto * l.nLineas + 2;
  }
  // What remains between the last line and a bottom margin of 6; zero when the layout already
  // fills the page.
  nCede_ = std::max(0, v.Sitio("Tab").nAlto - 6 - y);
}

void TPaginaAnalisis::Muestra(const TProgreso& recibido) {
  // Works on a copy, because the total may be replaced below and the labels, the meter and
  // `ultimo_` must all agree on it.
  TProgreso progreso = recibido;
  // Remembered at each reading state and cleared at the start of a run, so a total never carries
  // over. If reading went towards 1,000 and the incomplete end reports 1,200, the page keeps
  // 1,000.
  if (progreso.fase == Fase::kLeyendo) nTotalLectura_ = progreso.resumen.nBytesTotal;
  if (progreso.fase == Fase::kInicio) nTotalLectura_ = 0;
  if (progreso.Fin() == EstadoFinal::kIncompleto && nTotalLectura_ > 0)
    progreso.resumen.nBytesTotal = nTotalLectura_;
  ultimo_ = progreso;
  lMostrado_ = true;
  const TModo& modo = TModo::De(progreso.resumen.lRevision);
  // Each mode is a single object, so comparing addresses is enough. `modo_` starts as the
  // analysis, whose captions `Define` wrote.
  if (&modo != modo_) MuestraModo(modo);
  for (std::size_t n = 0; n < std::size(kContadores); ++n)
    PonTexto(ventana_.Control(kContadores[n]), Numero(Valor(modo.contadores[n], progreso.resumen)));
  for (const Tiempo& t : kTiempos) PonTexto(ventana_.Control(t.cNombre), t.valor(progreso));
  for (const LineaAnalisis& l : kLineas) PonTexto(ventana_.Control(l.cNombre), l.valor(progreso));
  MuestraArchivo();
  MuestraMedidor(medidor_, progreso);
}

void TPaginaAnalisis::MuestraModo(const TModo& modo) {
  modo_ = &modo;
  for (std::size_t n = 0; n < std::size(kContadores); ++n)
    PonTexto(ventana_.Control(std::string("L_") + kContadores[n]),
             Utf8(Nombre(modo.contadores[n]).cEtiqueta));
}

void TPaginaAnalisis::MuestraArchivo() {
  // Until a state arrives `ultimo_` describes no run, and the caption set by `Define` has to stay.
  if (!lMostrado_) return;
  const std::pair<const char*, std::pair<std::string, std::string>> lineas[] = {
      {"L_Archivo1", Archivo(ultimo_)}, {"L_Archivo2", Miembro(ultimo_)}};
  auto mide = [this](const std::string& t) { return ventana_.MideTexto(t).nAncho; };
  for (std::size_t i = 0; i < std::size(lineas); ++i) {
    const auto& [nombre, texto] = lineas[i];
    const auto& [titulo, ruta] = texto;
    // The names stay the same for a whole run: they are measured again only when they or the
    // label's width change, not at every pump.
    const int anchoEtiqueta = ventana_.SitioActual(nombre).nAncho;
    // The line break keeps the name apart from the width, so "a1" at 20 and "a" at 120 give
    // different keys. It also means the key is never empty, so the first call always writes the
    // label.
    const std::string clave = titulo + ruta + '\n' + std::to_string(anchoEtiqueta);
    if (clave == aArchivoMostrado_[i]) continue;
    aArchivoMostrado_[i] = clave;
    TControl etiqueta = ventana_.Control(nombre);
    // The caption is never shortened: the path gets only the width left beside it.
    const int ancho = anchoEtiqueta - mide(titulo);
    PonTexto(etiqueta, ruta.empty() ? titulo : titulo + AbreviaEnMedio(ruta, ancho, mide));
    etiqueta.SetAyuda(titulo + ruta);
  }
}
