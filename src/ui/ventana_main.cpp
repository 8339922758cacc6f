#include "ventana_main.h"

#include "cp1252.h"
#include "texto.h"
#include "textos_ventana.h"
#include "tiempo.h"

namespace {

// The window keeps the first entries of each class that its grid can ever list.
constexpr std::int64_t kGuardaPorClase = TListaResultados::kFilasMaximas;

const std::vector<FiltroArchivo>& Filtros() {
  static const std::vector<FiltroArchivo> filtros = {
      {"Archivos de movimientos (*.zip;*.txt;*.acep;*.rech)", "*.zip;*.txt;*.acep;*.rech"},
      {"Archivos comprimidos (*.zip)", "*.zip"},
      {"Archivos de texto (*.txt;*.acep;*.rech)", "*.txt;*.acep;*.rech"},
      {"Todos los archivos", "*.*"},
  };
  return filtros;
}

// ---- The "Análisis" page: each label, where it sits and what it shows of the run's progress ----

using Progreso = TProgreso;
using Fase = TProgreso::Fase;

std::string Utf8(std::string_view cp1252Texto) {
  return cp1252::ToUtf8(cp1252Texto);
}

std::string Bytes(std::int64_t n) {
  return Utf8(TrimLeft(GroupedNumber(n, "####,###,###")));
}
std::string Hora(const std::optional<std::int64_t>& n, bool lDia = false) {
  return n ? XHORA(*n, lDia) : std::string();
}

bool Abierto(const Progreso& p) {
  return p.fase != Fase::kInicio;
}

// Until the file is open a counter shows a bare 0; from then on its value, grouped and aligned.
std::string Contador(const Progreso& p, std::int64_t n) {
  return Abierto(p) ? Utf8(GroupedNumber(n, "999,999")) : std::string("0");
}

std::string BytesActual(const Progreso& p) {
  switch (p.fase) {
    case Fase::kInicio:
      return {};
    case Fase::kLeyendo:
      return p.resumen.nLineas > 0 ? Bytes(p.resumen.nBytesLeidos) + " bytes leídos"
                                   : std::string();
    case Fase::kTerminado:
      return "Análisis terminado.";
    case Fase::kCancelado:
      return "Análisis cancelado con " + Bytes(p.resumen.nBytesLeidos) + " bytes leídos";
  }
  return {};
}

struct EtiquetaAnalisis {
  const char* cNombre;
  const char* cTitulo;  // the caption beside it, "" for none
  Rect sitio;           // of the value; the caption sits 130 pixels to its left
  Alineacion alineacion;
  const char* cAncla;
  std::string (*valor)(const Progreso&);
};

// The counters and times: caption at the left, the value 130 pixels further.
const EtiquetaAnalisis kEtiquetas[] = {
    {"Validas",
     "Líneas válidas",
     {140, 100, 50, 19},
     Alineacion::kDerecha,
     "",
     [](const Progreso& p) { return Contador(p, p.resumen.nValidas); }},
    {"Rechazadas",
     "Líneas rechazadas",
     {140, 120, 50, 19},
     Alineacion::kDerecha,
     "",
     [](const Progreso& p) { return Contador(p, p.resumen.nRechazadas); }},
    {"NoAnalizadas",
     "Líneas no analizadas",
     {140, 140, 50, 19},
     Alineacion::kDerecha,
     "",
     [](const Progreso& p) { return Contador(p, p.resumen.nNoAnalizadas); }},
    {"Erroneas",
     "Líneas no válidas",
     {140, 160, 50, 19},
     Alineacion::kDerecha,
     "",
     [](const Progreso& p) { return Contador(p, p.resumen.nNoValidas); }},
    {"Total",
     "Total de líneas",
     {140, 180, 50, 19},
     Alineacion::kDerecha,
     "",
     [](const Progreso& p) { return Contador(p, p.resumen.nLineas); }},
    {"Empleados",
     "Empleados en el archivo",
     {140, 200, 50, 19},
     Alineacion::kDerecha,
     "",
     [](const Progreso& p) { return Contador(p, p.resumen.nEmpleados); }},
    {"Inicio",
     "Hora de inicio",
     {370, 100, 50, 19},
     Alineacion::kIzquierda,
     "",
     [](const Progreso& p) { return XHORA(p.nInicio); }},
    {"Tiempo",
     "Tiempo transcurrido",
     {370, 120, 50, 19},
     Alineacion::kIzquierda,
     "",
     [](const Progreso& p) { return XHORA(p.nTranscurrido); }},
    {"Faltante",
     "Tiempo faltante estimado",
     {370, 140, 50, 19},
     Alineacion::kIzquierda,
     "",
     [](const Progreso& p) { return Hora(p.nFaltante); }},
    {"Final",
     "Hora de término",
     {370, 160, 50, 19},
     Alineacion::kIzquierda,
     "",
     [](const Progreso& p) { return Hora(p.nFinal, true); }},
    // The file, the member and the bytes: no caption.
    {"L_Archivo1",
     "",
     {10, 30, 460, 29},
     Alineacion::kIzquierda,
     "TOPLEFTRIGHT",
     [](const Progreso& p) {
       return Abierto(p) || !p.cArchivo.empty() ? "Archivo: " + Utf8(p.cArchivo) : std::string();
     }},
    {"L_Archivo2",
     "",
     {10, 60, 460, 29},
     Alineacion::kIzquierda,
     "TOPLEFTRIGHT",
     [](const Progreso& p) {
       return p.resumen.cMiembro.empty() ? std::string()
                                         : "Comprimido: " + Utf8(p.resumen.cMiembro);
     }},
    {"Bytes_Actual", "", {10, 270, 230, 19}, Alineacion::kIzquierda, "", BytesActual},
    {"Bytes_Total",
     "",
     {320, 270, 150, 19},
     Alineacion::kDerecha,
     "TOPRIGHT",
     [](const Progreso& p) {
       return Abierto(p) ? "Total de bytes: " + Bytes(p.resumen.nBytesTotal) : std::string();
     }},
};

// The meter: the bytes read of the total; full once the whole file has been read.
void MuestraMedidor(TControl medidor, const Progreso& p) {
  const std::int64_t total = p.fase == Fase::kInicio ? 0 : p.resumen.nBytesTotal;
  const std::int64_t leidos = p.fase == Fase::kTerminado ? total : p.resumen.nBytesLeidos;
  medidor.FijaMedidor(leidos, total);
}

}  // namespace

TVentanaMain::TVentanaMain(TVentana& ventana)
    : ventana_(ventana), analizador_(*this), lista_(ventana, analizador_.aTodos) {
  analizador_.nGuardaPorClase = kGuardaPorClase;
}

TVentanaMain::~TVentanaMain() = default;

void TVentanaMain::New(const std::string& cArchivo) {
  Construye();
  ventana_.Centra();
  if (!cArchivo.empty()) {
    ventana_.Encola([this, cArchivo] {
      ventana_.Control("Archivo").SetTexto(cArchivo);
      AnalizarArchivo();
    });
  }
  ventana_.Activa();
}

void TVentanaMain::Construye() {
  TVentana& v = ventana_;
  v.FuenteDefecto("MS Sans Serif", 9);
  v.DefineVentana("Main", TituloVentana(), 500, 395, [this] { ventana_.ReDraw(); });
  v.MinWidth(v.Exterior().nAncho);
  v.MinHeight(v.Exterior().nAlto);
  v.AcceptFiles([this](const std::vector<std::string>& rutas) { AlSoltar(rutas); });
  v.AlCerrar([this] { return PuedeCerrar(); });

  v.DefineEtiqueta("L_Archivo", kEnVentana, {10, 12, kAuto, kAuto}, "Archivo:");
  v.DefineTexto(
      "Archivo", kEnVentana, {55, 10, 415, 19}, "TOPLEFTRIGHT", [this] { AlCambiarArchivo(); },
      [this] {
        if (ventana_.Control("Analizar").Enabled()) ventana_.Control("Analizar").Click();
      });
  v.DefineBoton("B_Archivo", kEnVentana, {475, 10, 15, 19}, "...", "TOPRIGHT",
                [this] { SeleccionarArchivo(); });
  v.DefinePestanas("Tab", kEnVentana, {10, 40, 480, 310},
                   {"Léame Primero", "Instrucciones", "Análisis", "Resultados"},
                   "TOPLEFTBOTTOMRIGHT");

  const Contenedor leame = v.Pagina("Tab", 1);
  v.DefineEdicion("L_LEAME", leame, {10, 30, 460, 240}, TextoLeame(), "TOPLEFTBOTTOMRIGHT", false);
  v.DefineHipervinculo("HYPERLINK", leame, {470, 280}, LigaTexto(), LigaDireccion(), "BOTTOMRIGHT");
  Rect liga = v.Sitio("HYPERLINK");
  liga.x = 470 - liga.nAncho;
  v.Coloca("HYPERLINK", liga);

  v.DefineEdicion("L_INSTRUCCIONES", v.Pagina("Tab", 2), {10, 30, 460, 270}, TextoInstrucciones(),
                  "TOPLEFTBOTTOMRIGHT", false);
  DefinePaginaAnalisis(v.Pagina("Tab", 3));
  DefinePaginaResultados(v.Pagina("Tab", 4));

  v.DefineBoton("Detener", kEnVentana, {10, 360, 70, 25}, "Detener", "BOTTOMLEFT",
                [this] { analizador_.lCancelar = true; });
  v.Control("Detener").Hide();

  v.DefineEtiqueta("Flecha", kEnVentana, {0, 0, kAuto, kAuto}, "Iniciar el análisis ---->",
                   Alineacion::kIzquierda, "BOTTOMRIGHT",
                   EstiloEtiqueta{.lNegrita = true, .lRoja = true});
  const Rect flecha = v.Sitio("Flecha");
  v.Coloca("Flecha",
           {310 - flecha.nAncho, 360 + (25 - flecha.nAlto) / 2, flecha.nAncho, flecha.nAlto});
  v.Control("Flecha").Hide();

  v.DefineBoton("Analizar", kEnVentana, {320, 360, 70, 25}, "Analizar", "BOTTOMRIGHT",
                [this] { AnalizarArchivo(); });
  v.DefineBoton("Salir", kEnVentana, {420, 360, 70, 25}, "Salir", "BOTTOMRIGHT",
                [this] { ventana_.Release(); });
}

void TVentanaMain::DefinePaginaAnalisis(Contenedor p) {
  TVentana& v = ventana_;
  for (const EtiquetaAnalisis& e : kEtiquetas) {
    if (*e.cTitulo != '\0')
      v.DefineEtiqueta(std::string("L_") + e.cNombre, p, {e.sitio.x - 130, e.sitio.y, kAuto, kAuto},
                       e.cTitulo);
    // The two file lines are as wide as the page and wrap a long name.
    const bool lArchivo = std::string_view(e.cNombre).starts_with("L_Archivo");
    v.DefineEtiqueta(e.cNombre, p, e.sitio, {}, e.alineacion, e.cAncla,
                     EstiloEtiqueta{.lAjuste = lArchivo});
  }
  v.Control("L_Archivo1").SetTexto("Archivo:");
  v.DefineMedidor("Progress", p, {10, 240, 460, 19}, "TOPLEFTRIGHT");
}

void TVentanaMain::DefinePaginaResultados(Contenedor p) {
  TVentana& v = ventana_;
  v.DefineRadio("Mostrar", p, {10, 30}, {"Rechazados", "Líneas no válidas", "Todos"}, 120, 1,
                [this] { lista_.AjustaResultados(); });
  v.DefineRejilla("Resultados", p, {10, 60, 460, 110},
                  {{"Línea", 50, Alineacion::kDerecha},
                   {"T.", 30, Alineacion::kIzquierda},
                   {"CURP", 160, Alineacion::kIzquierda},
                   {"Cód", 32, Alineacion::kDerecha},
                   {"Descripción", 250, Alineacion::kIzquierda}},
                  "TOPLEFTBOTTOMRIGHT", [this](int n) { lista_.MuestraAyuda(n); });
  v.DefineEtiqueta("L_Comentario", p, {10, 180, kAuto, kAuto},
                   "Observaciones:", Alineacion::kIzquierda, "BOTTOMLEFT");
  v.DefineEdicion("Comentario", p, {10, 200, 460, 100}, "", "BOTTOMLEFTRIGHT", true);
}

// ---- Events ----

void TVentanaMain::AlCambiarArchivo() {
  TControl flecha = ventana_.Control("Flecha");
  if (FileExists(ventana_.Control("Archivo").Texto())) {
    flecha.Show();
  } else {
    flecha.Hide();
  }
}

void TVentanaMain::AlSoltar(const std::vector<std::string>& rutas) {
  if (rutas.empty() || !ventana_.Control("Analizar").Enabled()) return;
  ventana_.Control("Archivo").SetTexto(rutas.front());
  ventana_.Control("Analizar").SetFocus();
}

void TVentanaMain::SeleccionarArchivo() {
  const std::string elegido =
      ventana_.Dialogo().PideArchivo("Seleccione el archivo a analizar", Filtros());
  if (!IsBlank(elegido)) ventana_.Control("Archivo").SetTexto(elegido);
  if (FileExists(elegido)) ventana_.Control("Analizar").SetFocus();
}

void TVentanaMain::AnalizarArchivo() {
  const std::string nombre = ventana_.Control("Archivo").Texto();
  const std::string_view recortado = TrimBoth(nombre);
  if (IsBlank(recortado)) {
    InformaUtf8("Seleccione el archivo que se va a analizar.");
    return;
  }
  for (const char* c : {"Analizar", "Archivo", "B_Archivo"}) ventana_.Control(c).Disable();
  ventana_.Control("Flecha").Hide();
  ventana_.Control("Detener").Show();

  enCurso_ = true;
  analizador_.AnalizarArchivo2(std::string(recortado));
  enCurso_ = false;

  ventana_.Control("Detener").Hide();
  for (const char* c : {"Analizar", "Archivo", "B_Archivo"}) ventana_.Control(c).Enable();
  if (cerrar_) {
    cerrar_ = false;
    ventana_.Release();
  }
}

bool TVentanaMain::PuedeCerrar() {
  if (!enCurso_) return true;
  analizador_.lCancelar = true;
  cerrar_ = true;
  return false;
}

// ---- What the run shows ----

void TVentanaMain::Progreso(const TProgreso& progreso) {
  for (const EtiquetaAnalisis& e : kEtiquetas)
    ventana_.Control(e.cNombre).SetTexto(e.valor(progreso));
  MuestraMedidor(ventana_.Control("Progress"), progreso);
}

void TVentanaMain::InformaUtf8(const std::string& cMensaje) {
  if (cerrar_) return;
  ventana_.Dialogo().Informa(cMensaje);
}

void TVentanaMain::Informa(std::string_view cMensaje) {
  InformaUtf8(cp1252::ToUtf8(cMensaje));
}

void TVentanaMain::Reinicia() {
  ventana_.Control("Comentario").SetTexto({});
  ventana_.Control("Resultados").DeleteAllItems();
}

void TVentanaMain::Abierto() {
  lista_.aPantalla.clear();
  ventana_.Control("Tab").SetValor(3);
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
  if (cerrar_) return;
  const bool cancelado = progreso.fase == TProgreso::Fase::kCancelado;
  InformaUtf8(cancelado ? "¡¡¡ Análisis cancelado !!!" : "Análisis terminado.");
  if (cancelado || ventana_.Control("Tab").Valor() != 3) return;
  ventana_.Control("Tab").SetValor(4);
  TControl rejilla = ventana_.Control("Resultados");
  rejilla.SetFocus();
  if (rejilla.Valor() > 0) rejilla.AseguraVisible(rejilla.Valor());
}
