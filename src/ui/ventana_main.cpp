#include "ventana_main.h"

#include <iterator>

#include "clase_archivo.h"
#include "plataforma.h"
#include "tareas_ventana.h"
#include "texto.h"
#include "textos_corrida.h"
#include "textos_ventana.h"
#include "visible.h"

namespace {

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

// The settings that remember the folder of the last file opened and where the window was left.
constexpr const char* kAjusteCarpeta = "carpeta";
constexpr const char* kAjusteLugar = "ventana";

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

// The file's name without its folder.
std::string NombreSolo(const std::string& cRuta) {
  const auto fin = cRuta.find_last_of("/\\");
  return fin == std::string::npos ? cRuta : cRuta.substr(fin + 1);
}

}  // namespace

TVentanaMain::TVentanaMain(TVentana& ventana)
    : ventana_(ventana),
      analizador_(*this),
      tareas_(
          ventana, [this](const std::string& c, const TProgreso* p) { MuestraTarea(c, p); },
          [this] { Bombea(); }),
      analisis_(ventana),
      resultados_(ventana, analizador_.aTodos, analizador_.Resumen(),
                  {.exportar = [this](TControl origen) { Exportar(origen); },
                   .buscarEnArchivo = [this](TControl origen) { BuscaEnArchivo(origen); }}),
      resumen_(ventana, {.comparar = [this](TControl origen) { CompararConAnterior(origen); },
                         .informe = [this](TControl origen) { GuardarInforme(origen); },
                         .listarCodigo = [this](const std::string* cTipo,
                                                int nCodigo) { ListaCodigo(cTipo, nCodigo); },
                         .alQuitar = [this] { resultados_.FijaComparacion(nullptr); }}) {
  // The window keeps the first entries of each class that its list can ever show.
  analizador_.nGuardaPorClase = TListaResultados::kFilasMaximas;
  analizador_.lRechazaVacio = true;
  tareas_.alLiberar = [this] { resumen_.Ofrece(); };
}

TVentanaMain::~TVentanaMain() {
  ventana_.AlDespedir({});
}

void TVentanaMain::New(const std::string& cArchivo) {
  Construye();
  Situa();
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
    resultados_.Reparte();
    analisis_.MuestraArchivo();
    resumen_.NombraAnterior();
    ventana_.ReDraw();
  });
  diseno_ = v.Exterior();
  v.MinWidth(diseno_.nAncho);
  v.MinHeight(diseno_.nAlto);
  v.AcceptFiles([this](const std::vector<std::string>& rutas) { AlSoltar(rutas); });
  v.AlCerrar([this] { return tareas_.PuedeCerrar(); });
  v.Atajo(Tecla::kF1, [this] { MuestraPagina(Pagina::kInstrucciones); });
  // The pages in turn, from the last back to the first and the other way.
  v.Atajo(Tecla::kPaginaSiguiente, [this] { PasaPagina(1); });
  v.Atajo(Tecla::kPaginaAnterior, [this] { PasaPagina(-1); });
  // Esc stops what is running, as "Detener" does, and otherwise does nothing: it never closes or
  // hides anything.
  v.Atajo(Tecla::kEscape, [this] { tareas_.Detiene(); });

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
                               "TOPLEFTBOTTOMRIGHT", [this] { EnfocaPagina(); });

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
  analisis_.Define(v.Pagina("Tab", static_cast<int>(Pagina::kAnalisis)));
  resultados_.Define(v.Pagina("Tab", static_cast<int>(Pagina::kResultados)));
  resumen_.Define(v.Pagina("Tab", static_cast<int>(Pagina::kResumen)));
  DefineBotones();
}

void TVentanaMain::Situa() {
  TVentana& v = ventana_;
  const std::optional<LugarVentana> guardado = LeeLugar(v.Ajuste(kAjusteLugar));
  const Rect area = v.AreaTrabajo(guardado ? guardado->exterior : v.LugarActual().exterior);
  // On a screen smaller than the layout, the lists give up rows until the window fits.
  const Medida minimo = MinimoEnArea(
      diseno_, {0, std::min(resultados_.AltoQueCede(), analisis_.AltoQueCede())}, area);
  v.MinWidth(minimo.nAncho);
  v.MinHeight(minimo.nAlto);
  v.Situa({LugarAlAbrir(area, minimo,
                        guardado ? std::optional<Rect>(guardado->exterior) : std::nullopt),
           guardado && guardado->lMaximizada});
  v.AlDespedir([this] { ventana_.GuardaAjuste(kAjusteLugar, TextoLugar(ventana_.LugarActual())); });
}

void TVentanaMain::DefineBotones() {
  TVentana& v = ventana_;
  const int botones = kAlto - 35;
  detener_ = v.DefineBoton("Detener", kEnVentana, {10, botones, 70, 25}, "&Detener", "BOTTOMLEFT",
                           [this] { tareas_.Detiene(); });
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
  // "Salir" closes as the close box does (during a run, once the run has ended), but asks first
  // while the file is read: Enter on it by mistake would lose the run.
  v.DefineBoton(
      "Salir", kEnVentana, {kAncho - 80, botones, 70, 25}, "&Salir", "BOTTOMRIGHT", [this] {
        if (tareas_.EnCurso() && !ventana_.Dialogo().Pregunta(ventana_.Titulo(), kPreguntaSalir))
          return;
        if (tareas_.PuedeCerrar()) ventana_.Release();
      });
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

// A page brought forward takes the focus to its main control, so that Enter there does the page's
// own work (list the code chosen on "Resumen") and not what the last button pressed did.
// "Análisis" has none: the focus stays where it was.
void TVentanaMain::EnfocaPagina() {
  switch (PaginaMostrada()) {
    case Pagina::kLeame:
      ventana_.Control("L_LEAME").SetFocus();
      break;
    case Pagina::kInstrucciones:
      ventana_.Control("L_INSTRUCCIONES").SetFocus();
      break;
    case Pagina::kResultados:
      resultados_.Rejilla().SetFocus();
      break;
    case Pagina::kResumen:
      resumen_.Rejilla().SetFocus();
      break;
    case Pagina::kAnalisis:
      break;
  }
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
  TFinCaso fin;
  const bool abierta = tareas_.Corre(analizador_, [&] {
    fin = lRevisar ? Revisar(analizador_, nombre) : Analizar(analizador_, nombre);
    if (fin.Rechazado()) return;
    tareas_.cAnalizado = nombre;
    const std::string carpeta = Carpeta(nombre);
    if (!carpeta.empty()) ventana_.GuardaAjuste(kAjusteCarpeta, carpeta);
    // A file none of whose lines carries the validator's status area is a file to send: it is
    // checked, rather than listed as lines the validator never saw.
    const TResumen& r = analizador_.Resumen();
    if (lRevisar || tareas_.Cerrando() || r.eEstado != EstadoFinal::kTerminado ||
        ClaseDe(r) != ClaseArchivo::kMovimientos)
      return;
    lRevisionTrasAnalisis_ = true;
    fin = Revisar(analizador_, nombre);
    lRevisionTrasAnalisis_ = false;
  });
  if (!abierta || !fin.Rechazado()) return;
  // A file that could not be opened leaves the last results as they were: the file box names the
  // file they describe again, and the arrow does not invite to analyse it once more.
  InformaUtf8(fin.cMensaje, Gravedad::kError);
  if (tareas_.cAnalizado.empty()) return;
  archivo_.SetTexto(tareas_.cAnalizado);
  flecha_.Hide();
}

// ---- Tasks over the analysed file ----

bool TVentanaMain::PuedeLeer(const char* cAntes, const char* cNoOfrecido) {
  if (tareas_.EnCurso()) return false;
  if (tareas_.cAnalizado.empty()) {
    InformaUtf8(cAntes);
    return false;
  }
  if (cNoOfrecido == nullptr) return true;
  InformaUtf8(cNoOfrecido);
  return false;
}

void TVentanaMain::Exportar(TControl origen) {
  if (!PuedeLeer("Analice primero un archivo; después podrá exportar todas sus entradas.")) return;
  TExportacion exportacion(tareas_, analizador_);
  tareas_.Ejecuta(exportacion, origen);
}

void TVentanaMain::GuardarInforme(TControl origen) {
  const TModo& modo = TModo::De(analizador_.Resumen().lRevision);
  if (!PuedeLeer("Analice primero un archivo; después podrá guardar su informe.", modo.cSinInforme))
    return;
  TInformeVentana informe(tareas_, analizador_, resumen_.Comparacion());
  tareas_.Ejecuta(informe, origen);
}

// What the comparison finds replaces the per-code list of the summary until the user takes it
// away or analyses another file; the results list can then be narrowed to what persists or is new.
void TVentanaMain::CompararConAnterior(TControl origen) {
  const TModo& modo = TModo::De(analizador_.Resumen().lRevision);
  if (!PuedeLeer("Analice primero un archivo; después podrá compararlo con un análisis anterior.",
                 modo.cSinComparacion))
    return;
  const std::string anterior = ventana_.Dialogo().PideArchivo(
      "Seleccione el archivo de resultados anterior", Filtros(), Carpeta(tareas_.cAnalizado));
  if (IsBlank(anterior)) return;
  TComparacionVentana comparacion(
      tareas_, analizador_, anterior,
      [this](TComparacionMostrada mostrada, const std::string& cParcial) {
        resultados_.FijaComparacion(mostrada.comparacion);
        resumen_.MuestraComparacion(std::move(mostrada));
        resumen_.FijaAviso(cParcial);
      });
  tareas_.Ejecuta(comparacion, origen);
}

// The search text, the code chosen and the situation, met over the whole file when what the
// window keeps is not all of it.
void TVentanaMain::BuscaEnArchivo(TControl origen) {
  if (tareas_.EnCurso() || tareas_.cAnalizado.empty() || !Lista().NecesitaArchivo()) return;
  TBusquedaEnArchivo busqueda(tareas_, analizador_, Lista());
  tareas_.Ejecuta(busqueda, origen);
}

void TVentanaMain::ListaCodigo(const std::string* cTipo, int nCodigo) {
  if (tareas_.EnCurso()) return;
  MuestraPagina(Pagina::kResultados);
  resultados_.Rejilla().SetFocus();
  resultados_.ListaCodigo(cTipo, nCodigo);
}

void TVentanaMain::MuestraTarea(const std::string& cTarea, const TProgreso* progreso) {
  resultados_.MuestraTarea(cTarea, progreso);
  resumen_.MuestraTarea(progreso);
}

// ---- What the run shows ----

void TVentanaMain::Progreso(const TProgreso& progreso) {
  analisis_.Muestra(progreso);
  resultados_.MuestraConteos(TModo::De(progreso.resumen.lRevision));
  Lista().ActualizaAviso();
}

// The run speaks only of what went wrong: a file it refused is told by the use case's end, what
// kept an open file from being read whole by the final message.
void TVentanaMain::Informa(std::string_view) {}

void TVentanaMain::Reinicia() {
  resultados_.Vacia();
  resumen_.Vacia();
}

// A new file starts on "Rechazados", with no code, search, order or comparison left from the last.
void TVentanaMain::Abierto() {
  resultados_.Reinicia();
  resumen_.FijaAviso({});
  resumen_.QuitaComparacion();
  ventana_.SetTitulo(NombreVisible(NombreSolo(analizador_.Progreso().cArchivo)) + " — " +
                     TituloVentana());
  MuestraPagina(Pagina::kAnalisis);
}

void TVentanaMain::Agrega(const std::shared_ptr<const TResultado>& entrada) {
  Lista().Ofrece(entrada);
}

void TVentanaMain::Bombea() {
  Lista().MuestraPendiente();
  ventana_.ProcesaMensajes();
}

void TVentanaMain::Final(const TProgreso& progreso) {
  Lista().MuestraPendiente();
  resumen_.Llena(analizador_.PorCodigo().Filas(), Lista().TotalDeFiltro(kClaseRechazo));
  resumen_.FijaModo(TModo::De(progreso.resumen.lRevision));
  // The run is over before the user is told so.
  detener_.Hide();
  if (tareas_.Cerrando()) return;
  const TResumen& r = progreso.resumen;
  const TModo& modo = TModo::De(r.lRevision);
  const bool cancelado = progreso.Fin() == EstadoFinal::kCancelado;
  const bool incompleto = progreso.Fin() == EstadoFinal::kIncompleto;
  const ClaseArchivo clase = ClaseDe(r);
  // An analysis of a file that never went through the validator says nothing: the check that
  // follows it says what the file is.
  if (!r.lRevision && !cancelado && !incompleto && clase == ClaseArchivo::kMovimientos) return;
  // A file most of whose lines are not results lines is not a results file: its lines are shown.
  const bool ajeno = !r.lRevision && !cancelado && clase == ClaseArchivo::kAjeno;

  const std::string parcial = AvisoParcial(progreso, modo);
  Lista().FijaParcial(parcial);
  resumen_.FijaAviso(parcial);
  InformaUtf8(MensajeFinal(progreso, modo, lRevisionTrasAnalisis_),
              incompleto || ajeno ? Gravedad::kError : Gravedad::kInformacion);
  resultados_.AlTerminar(ajeno);
  if (cancelado || (PaginaMostrada() != Pagina::kAnalisis && !ajeno)) return;
  MuestraPagina(Pagina::kResultados);
  resultados_.Rejilla().SetFocus();
}
