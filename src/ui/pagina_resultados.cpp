#include "pagina_resultados.h"

#include <algorithm>
#include <iterator>

#include "textos_corrida.h"

namespace {

// The filter's options after the first (which the run's mode names), without their counts.
constexpr const char* kOpcionesMostrar[] = {"Rechazados", "Líneas no válidas", "Todos"};

// The situation filter, shown while the summary compares with an earlier file: every rejection,
// those the earlier file had too, the new ones.
const std::vector<std::string>& OpcionesSituacion() {
  static const std::vector<std::string> opciones = {
      "Todos", std::string(Nombre(Situacion::kPersiste).cEtiqueta),
      std::string(Nombre(Situacion::kNuevo).cEtiqueta)};
  return opciones;
}

// The detail's height as laid out: four lines.
constexpr int kAltoComentario = 64;

// The controls between the list and the detail, which move up as the detail takes its share of a
// taller window.
constexpr const char* kSobreDetalle[] = {"Aviso", "Tarea", "Exportar", "L_Comentario"};

}  // namespace

TPaginaResultados::TPaginaResultados(TVentana& ventana, const TListaResultados::Entradas& aTodos,
                                     const TResumen& resumen, Acciones acciones)
    : ventana_(ventana), lista_(ventana, aTodos, resumen), acciones_(std::move(acciones)) {}

void TPaginaResultados::Define(Contenedor p) {
  TVentana& v = ventana_;
  const int anchoPagina = v.Sitio("Tab").nAncho - 20;
  const int fondo = v.Sitio("Tab").nAlto - 6;  // the lowest pixel the page's controls may reach
  // Another option lists its class; a click on the option already chosen drops the code the
  // summary page narrowed the list to. The options carry their counts, so they are spaced for the
  // widest caption a count of millions gives; the search box has the row below to itself.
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
      "Buscar", p, {10 + anchoPagina - caja, buscarY - 2, caja, 19}, "TOPRIGHT",
      [this] { lista_.Busca(buscar_.Texto()); },
      [this] {
        if (lista_.NecesitaArchivo()) acciones_.buscarEnArchivo(buscar_);
      });
  const int anchoBuscar = v.MideTexto("Buscar:").nAncho;
  v.DefineEtiqueta("L_Buscar", p,
                   {10 + anchoPagina - caja - 6 - anchoBuscar, buscarY, anchoBuscar, 19},
                   "Buscar:", Alineacion::kIzquierda, "TOPRIGHT");
  const int listaY = buscarY + 19 + 6;
  // Left of the search box, once the summary compares with an earlier file: the rejections that
  // persist, or the new ones.
  const int anchoSituacion = v.MideTexto("Situación:").nAncho;
  etiquetaSituacion_ =
      v.DefineEtiqueta("L_Situacion", p, {10, buscarY, anchoSituacion, 19}, "Situación:");
  int separacionSituacion = 0;
  for (const std::string& opcion : OpcionesSituacion())
    separacionSituacion = std::max(separacionSituacion, v.MideTexto(opcion).nAncho + 40);
  situacion_ =
      v.DefineRadio("Situacion", p, {10 + anchoSituacion + 8, buscarY - 2}, OpcionesSituacion(),
                    separacionSituacion, 1, [this] { FiltraSituacion(); });
  etiquetaSituacion_.Hide();
  situacion_.Hide();

  // From the bottom up: the entry's line with its ruler (two lines and a horizontal scroll bar,
  // never a vertical one), the detail, the notice (up to three lines) and "Exportar…".
  const int lineaAlto = 2 * alto + 24;
  const int lineaY = fondo - lineaAlto, comentarioY = lineaY - 4 - kAltoComentario;
  const int tituloY = comentarioY - 16, avisoY = tituloY - 4 - 3 * alto;
  // The detail shows at least two lines; given the room, as many as the longest explanation takes
  // at the narrowest page: the entry's line, the code's title over two, a blank one and the
  // explanation over four.
  const int renglon = v.MideTexto("Áy").nAlto;
  nCedeComentario_ = std::max(0, kAltoComentario - (2 * renglon + 10));
  nFaltaComentario_ = std::max(0, 8 * renglon + 10 - kAltoComentario);
  const int boton = std::max(100, v.MideTexto("Exportar…").nAncho + 24);

  const int lineaAncho = v.MideTexto("9,999,999,999").nAncho + 12;
  // Wide enough for every code of a finding of the check before sending, and for a slot that
  // holds no code.
  const int codigoAncho = std::max({36, v.MideTexto("000, 000, 000").nAncho + 12,
                                    v.MideTexto(Utf8(TextoCodigo(-1))).nAncho + 12});
  // 24: the vertical scroll bar and the list's borders, so that no horizontal bar appears.
  const int fijas = lineaAncho + 30 + 160 + codigoAncho + 24;
  const auto copia = [this](bool lTodas) { ventana_.Copia(lista_.TextoFilas(lTodas)); };
  resultados_ = v.DefineRejilla(
      "Resultados", p, {10, listaY, anchoPagina, avisoY - 4 - listaY},
      {{"Línea", lineaAncho, Alineacion::kDerecha},
       {"T.", 30, Alineacion::kIzquierda},
       {"CURP", 160, Alineacion::kIzquierda},
       {"Cód", codigoAncho, Alineacion::kDerecha},
       {"Descripción", anchoPagina - fijas, Alineacion::kIzquierda, true}},
      "TOPLEFTBOTTOMRIGHT", [this](int n) { lista_.MuestraAyuda(n); },
      OpcionesRejilla{.lVarias = true,
                      .alActivarFila = {},
                      .alCopiar = [copia] { copia(false); },
                      .alOrdenar = [this](int c) { lista_.Ordena(c); }});
  // On a small screen the list gives up rows down to one under its header.
  nCedeLista_ = std::max(0, v.Sitio("Resultados").nAlto - (2 * alto + 8));
  resultados_.SetMenu({{"&Copiar", [copia] { copia(false); }},
                       {"Copiar &todo", [copia] { copia(true); }},
                       {"E&xportar…", [this] { acciones_.exportar(resultados_); }}});

  v.DefineEtiqueta("Aviso", p, {10, avisoY, anchoPagina - boton - 10, 3 * alto}, "",
                   Alineacion::kIzquierda, "BOTTOMLEFTRIGHT", EstiloEtiqueta{.lAjuste = true});
  // The progress of a task that reads the file again (an export, a search) under "Exportar…",
  // beside the notice that names the task.
  tarea_ = v.DefineMedidor("Tarea", p, {10 + anchoPagina - boton, avisoY + 25 + 4, boton, alto - 4},
                           "BOTTOMRIGHT");
  tarea_.Hide();
  exportar_ = v.DefineBoton("Exportar", p, {10 + anchoPagina - boton, avisoY, boton, 25},
                            "E&xportar…", "BOTTOMRIGHT", [this] { acciones_.exportar(exportar_); });
  v.DefineEtiqueta("L_Comentario", p, {10, tituloY, kAuto, kAuto},
                   "Observaciones:", Alineacion::kIzquierda, "BOTTOMLEFT");
  comentario_ = v.DefineEdicion("Comentario", p, {10, comentarioY, anchoPagina, kAltoComentario},
                                "", "BOTTOMLEFTRIGHT", true);
  linea_ = v.DefineEdicion("Linea", p, {10, lineaY, anchoPagina, lineaAlto}, "", "BOTTOMLEFTRIGHT",
                           true, EstiloEdicion{.lDesplaza = true, .lMonoespaciada = true});
}

void TPaginaResultados::Reparte() {
  if (!lSitios_) {
    for (std::size_t k = 0; k < std::size(kSobreDetalle); ++k)
      aSitios_[k] = ventana_.Sitio(kSobreDetalle[k]);
    sitioLista_ = ventana_.Sitio("Resultados");
    sitioDetalle_ = ventana_.Sitio("Comentario");
    lSitios_ = true;
  }
  // A taller window gives the detail the room it lacks, then two fifths of what is left over; a
  // window smaller than the layout takes the list's rows first, then the detail's lines.
  const int gana = ventana_.SitioActual("Tab").nAlto - ventana_.Sitio("Tab").nAlto;
  const int detalle = gana >= 0 ? std::max(gana * 2 / 5, std::min(gana, nFaltaComentario_))
                                : std::min(0, gana + nCedeLista_);
  if (detalle == nDetalleExtra_) return;
  nDetalleExtra_ = detalle;
  Rect lista = sitioLista_;
  lista.nAlto -= detalle;
  ventana_.Coloca("Resultados", lista);
  for (std::size_t k = 0; k < std::size(kSobreDetalle); ++k) {
    Rect r = aSitios_[k];
    r.y -= detalle;
    ventana_.Coloca(kSobreDetalle[k], r);
  }
  Rect comentario = sitioDetalle_;
  comentario.y -= detalle;
  comentario.nAlto += detalle;
  ventana_.Coloca("Comentario", comentario);
}

void TPaginaResultados::MuestraConteos(const TModo& modo) {
  if (&modo != modo_) {
    modo_ = &modo;
    lista_.FijaModo(modo);
  }
  for (int k = 0; k < static_cast<int>(std::size(kOpcionesMostrar)); ++k) {
    const int opcion = k + 1;
    const char* nombre = opcion == kClaseRechazo ? modo.cOpcionRechazos : kOpcionesMostrar[k];
    std::string texto = std::string(nombre) + " (" + Numero(lista_.TotalDeFiltro(opcion)) + ")";
    std::string& mostrado = aOpcionesMostradas_[k];
    if (texto == mostrado) continue;
    mostrar_.SetOpcion(opcion, texto);
    mostrado = std::move(texto);
  }
}

void TPaginaResultados::Vacia() {
  comentario_.SetTexto({});
  linea_.SetTexto({});
  resultados_.DeleteAllItems();
}

void TPaginaResultados::Reinicia() {
  lista_.Reinicia();
  buscar_.SetTexto({});
  mostrar_.SetValor(kClaseRechazo);
  FijaComparacion(nullptr);
}

void TPaginaResultados::AlTerminar(bool lAjeno) {
  if (lAjeno) mostrar_.SetValor(kClaseNoValida);
  lista_.AlTerminar();
}

void TPaginaResultados::ListaCodigo(const std::string* cTipo, int nCodigo) {
  // The summary counts every entry of the code: a search typed earlier would hide some of them.
  buscar_.SetTexto({});
  mostrar_.SetValor(kClaseRechazo);
  if (cTipo == nullptr) {
    lista_.QuitaFiltroCodigo();
  } else {
    lista_.FiltraCodigo(*cTipo, nCodigo);
  }
  if (lista_.NecesitaArchivo()) acciones_.buscarEnArchivo(resultados_);
}

void TPaginaResultados::FijaComparacion(std::shared_ptr<const TComparacion> comparacion) {
  comparacion_ = std::move(comparacion);
  for (TControl c : {etiquetaSituacion_, situacion_}) {
    if (comparacion_)
      c.Show();
    else
      c.Hide();
  }
  if (!comparacion_) {
    situacion_.SetValor(1);
    lista_.FiltraSituacion(std::nullopt, nullptr);
  }
}

void TPaginaResultados::FiltraSituacion() {
  const int n = situacion_.Valor();
  std::optional<Situacion> situacion;
  if (comparacion_ && n == 2) situacion = Situacion::kPersiste;
  if (comparacion_ && n == 3) situacion = Situacion::kNuevo;
  if (situacion && mostrar_.Valor() != kClaseRechazo) mostrar_.SetValor(kClaseRechazo);
  lista_.FiltraSituacion(situacion, comparacion_);
  if (lista_.NecesitaArchivo()) acciones_.buscarEnArchivo(situacion_);
}

void TPaginaResultados::MuestraTarea(const std::string& cTarea, const TProgreso* progreso) {
  if (progreso == nullptr) {
    tarea_.Hide();
  } else {
    MuestraMedidor(tarea_, *progreso);
    if (!tarea_.Visible()) tarea_.Show();
  }
  lista_.FijaTarea(cTarea);
}
