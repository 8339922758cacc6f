/*
 * Keeps the window's register of controls and works out where each one goes, leaving the drawing
 * to toolkit functions such as `Crea`, `Mueve` and `CreaVentana`. The `Define…` functions fill a
 * `Definicion` and pass it to `Define`, which registers, creates and places the control. A
 * `TControl` is a light handle, a window and an index, that forwards its calls to the window.
 * `DefineVentana` comes before the controls, since it sets the reference size against which later
 * resizes are measured.
 */
#include "ventana.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>

namespace {

// Folds names into the keys of `porNombre_`, so that controls are found whatever the case. The
// cast to unsigned char is needed because `std::tolower` is undefined for negative values other
// than EOF, which bytes above 127 may be.
std::string Minusculas(std::string_view texto) {
  std::string s(texto);
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

}  // namespace

// ---- TControl ----

std::string TControl::Texto() const {
  // The handle asks the window by index each time and keeps no pointer to the register entry,
  // which may move as controls are added.
  return ventana_->LeeTexto(indice_);
}
void TControl::SetTexto(const std::string& cTexto) {
  ventana_->EscribeTexto(indice_, cTexto);
}
int TControl::Valor() const {
  return ventana_->LeeValor(indice_);
}
void TControl::SetValor(int n) {
  // A meter's value is the percentage it shows.
  if (ventana_->RegistroDe(indice_).tipo == TipoControl::kMedidor) {
    // `SetValor(40)` fills 40 parts of 100; `FijaMedidor` takes a scale of its own instead.
    ventana_->LlenaMedidor(indice_, n, 100);
    return;
  }
  ventana_->EscribeValor(indice_, n);
}
void TControl::SetOpcion(int n, const std::string& cTexto) {
  ventana_->EscribeOpcion(indice_, n, cTexto);
  // A new text can change the size of an option, so the whole group is laid out again.
  if (ventana_->RegistroDe(indice_).tipo == TipoControl::kRadio) ventana_->Acomoda(indice_);
}
bool TControl::Visible() const {
  return ventana_->EsVisible(indice_);
}
bool TControl::Enabled() const {
  return ventana_->EsActivo(indice_);
}
void TControl::Show() {
  ventana_->FijaVisible(indice_, true);
}
void TControl::Hide() {
  ventana_->FijaVisible(indice_, false);
}
void TControl::Enable() {
  ventana_->FijaActivo(indice_, true);
}
void TControl::Disable() {
  ventana_->FijaActivo(indice_, false);
}
void TControl::SetFocus() {
  ventana_->Enfoca(indice_);
}
void TControl::Click() {
  // A click made by code follows the same rule as the user's: a hidden or disabled control does
  // not react.
  if (Visible() && Enabled()) ventana_->Pulsa(indice_);
}
void TControl::FijaMedidor(std::int64_t nValor, std::int64_t nMaximo) {
  ventana_->LlenaMedidor(indice_, nValor, nMaximo);
}
void TControl::AddItem(std::vector<std::string> fila) {
  ventana_->AddItem(indice_, std::move(fila));
}
void TControl::DeleteAllItems() {
  ventana_->DeleteAllItems(indice_);
}
int TControl::ItemCount() const {
  return ventana_->ItemCount(indice_);
}
std::string TControl::Celda(int nFila, int nColumna) const {
  return ventana_->LeeCelda(indice_, nFila, nColumna);
}
std::vector<int> TControl::FilasElegidas() const {
  return ventana_->FilasElegidas(indice_);
}
void TControl::SetAyuda(const std::string& cTexto) {
  ventana_->FijaAyuda(indice_, cTexto);
}
void TControl::SetMenu(std::vector<OpcionMenu> opciones) {
  ventana_->FijaMenu(indice_, std::move(opciones));
}
void TControl::Selecciona(int nDesde, int nLargo) {
  ventana_->SeleccionaTexto(indice_, nDesde, nLargo);
}
void TControl::AseguraVisible(int nFila) {
  ventana_->MuestraFila(indice_, nFila);
}
void TControl::MarcaOrden(int nColumna, bool lAscendente) {
  ventana_->FijaOrden(indice_, nColumna, lAscendente);
}

// ---- TVentana ----

TVentana::TVentana() = default;
TVentana::~TVentana() = default;

void TVentana::FuenteDefecto(const std::string& cFamilia, int nPuntos) {
  FijaFuente(cFamilia, nPuntos);
}

void TVentana::DefineVentana(const std::string& cNombre, const std::string& cTitulo, int nAncho,
                             int nAlto, std::function<void()> alRedimensionar) {
  // Both sizes start equal, so controls defined now see no growth. Only `cliente_` changes
  // afterwards, in `Redimensionada`. The callback and title are stored before the window is
  // created.
  referencia_ = cliente_ = Medida{nAncho, nAlto};
  alRedimensionar_ = std::move(alRedimensionar);
  cTitulo_ = cTitulo;
  CreaVentana(cNombre, cTitulo, referencia_);
}

void TVentana::SetTitulo(const std::string& cTitulo) {
  // Callers may set the title as often as they like: the toolkit is reached only when it differs.
  if (cTitulo == cTitulo_) return;
  cTitulo_ = cTitulo;
  EscribeTitulo(cTitulo);
}

// An unknown name is a programming error and ends the program, so callers use the index without a
// check. Where a name may be missing, ask `Existe` first.
int TVentana::Indice(std::string_view cNombre) const {
  const auto it = porNombre_.find(Minusculas(cNombre));
  if (it == porNombre_.end()) {
    // The precision gives the length because a `string_view` need not end in a null character.
    std::fprintf(stderr, "No existe el control %.*s\n", static_cast<int>(cNombre.size()),
                 cNombre.data());
    std::abort();
  }
  return it->second;
}

bool TVentana::Existe(std::string_view cNombre) const {
  return porNombre_.count(Minusculas(cNombre)) != 0;
}

TipoControl TVentana::Tipo(std::string_view cNombre) const {
  return RegistroDe(Indice(cNombre)).tipo;
}

TControl TVentana::Control(std::string_view cNombre) {
  return TControl(this, Indice(cNombre));
}

// The common end of the `Define…` functions. Names are unique without regard to case: "Lista" and
// "LISTA" clash and end the program.
TControl TVentana::Define(Definicion d, Contenedor en, Rect sitio, const std::string& cAncla) {
  if (Existe(d.cNombre)) {
    std::fprintf(stderr, "Dos controles se llaman %s\n", d.cNombre.c_str());
    std::abort();
  }
  if (en != kEnVentana) {
    // `en` is an index that `Pagina` returned; `at` throws for one outside the table. The tab
    // control and page found are passed on both to the register and to `Crea`.
    const PaginaDefinida& p = paginas_.at(static_cast<std::size_t>(en));
    d.nPestanas = p.nPestanas;
    d.nPagina = p.nPagina;
  }
  // The count before adding is the new control's index. It stays valid because new entries go at
  // the end.
  const int i = Controles();
  Registro registro;
  registro.cNombre = d.cNombre;
  registro.tipo = d.tipo;
  registro.nPestanas = d.nPestanas;
  registro.nPagina = d.nPagina;
  registro.sitio = sitio;
  registro.ancla = LeeAncla(cAncla);
  registro.nSeparacion = d.nSeparacion;
  registro.nOpciones = static_cast<int>(d.aOpciones.size());
  registro.columnas = d.aColumnas;
  // Registered before `Crea`, so the entry can already be looked up by its index while the toolkit
  // creates the control.
  controles_.push_back(std::move(registro));
  porNombre_.emplace(Minusculas(d.cNombre), i);
  Crea(i, d);
  // A radio group takes the size of its options as `Acomoda` lays them out.
  if (d.tipo != TipoControl::kRadio && (sitio.nAncho == kAuto || sitio.nAlto == kAuto)) {
    // The natural size is asked for only once the control exists. Width and height are settled
    // separately: with a natural size of 80 by 20, a place of kAuto by 24 becomes 80 by 24.
    const Medida natural = Natural(i);
    Rect& r = controles_.back().sitio;
    if (r.nAncho == kAuto) r.nAncho = natural.nAncho;
    if (r.nAlto == kAuto) r.nAlto = natural.nAlto;
  }
  Acomoda(i);
  return TControl(this, i);
}

TControl TVentana::DefineEtiqueta(const std::string& cNombre, Contenedor en, Rect sitio,
                                  const std::string& cTexto, Alineacion alineacion,
                                  const std::string& cAncla, EstiloEtiqueta estilo) {
  Definicion d{TipoControl::kEtiqueta, cNombre};
  d.cTexto = cTexto;
  d.alineacion = alineacion;
  d.estilo = estilo;
  return Define(std::move(d), en, sitio, cAncla);
}

TControl TVentana::DefineTexto(const std::string& cNombre, Contenedor en, Rect sitio,
                               const std::string& cAncla, std::function<void()> alCambiar,
                               std::function<void()> alIntro) {
  Definicion d{TipoControl::kTexto, cNombre};
  d.alCambiar = std::move(alCambiar);
  d.alIntro = std::move(alIntro);
  return Define(std::move(d), en, sitio, cAncla);
}

TControl TVentana::DefineBoton(const std::string& cNombre, Contenedor en, Rect sitio,
                               const std::string& cTexto, const std::string& cAncla,
                               std::function<void()> accion) {
  Definicion d{TipoControl::kBoton, cNombre};
  d.cTexto = cTexto;
  d.alPulsar = std::move(accion);
  return Define(std::move(d), en, sitio, cAncla);
}

TControl TVentana::DefinePestanas(const std::string& cNombre, Contenedor en, Rect sitio,
                                  const std::vector<std::string>& paginas,
                                  const std::string& cAncla, std::function<void()> alCambiar) {
  Definicion d{TipoControl::kPestanas, cNombre};
  d.aOpciones = paginas;
  d.alCambiar = std::move(alCambiar);
  return Define(std::move(d), en, sitio, cAncla);
}

// Gives the same container for the same page each time, adding it on first use; its value is the
// position in `paginas_`, so entries there must not be reordered. The tab control must already be
// defined, or `Indice` ends the program.
Contenedor TVentana::Pagina(std::string_view cPestanas, int n) {
  const int i = Indice(cPestanas);
  for (std::size_t k = 0; k < paginas_.size(); ++k)
    if (paginas_[k].nPestanas == i && paginas_[k].nPagina == n) return static_cast<Contenedor>(k);
  paginas_.push_back({i, n});
  return static_cast<Contenedor>(paginas_.size() - 1);
}

TControl TVentana::DefineEdicion(const std::string& cNombre, Contenedor en, Rect sitio,
                                 const std::string& cTexto, const std::string& cAncla, bool lParada,
                                 EstiloEdicion estilo) {
  Definicion d{TipoControl::kEdicion, cNombre};
  d.cTexto = cTexto;
  d.lParada = lParada;
  d.lDesplaza = estilo.lDesplaza;
  d.lMonoespaciada = estilo.lMonoespaciada;
  return Define(std::move(d), en, sitio, cAncla);
}

TControl TVentana::DefineHipervinculo(const std::string& cNombre, Contenedor en, Punto sitio,
                                      const std::string& cTexto, const std::string& cDireccion,
                                      const std::string& cAncla) {
  Definicion d{TipoControl::kHipervinculo, cNombre};
  d.cTexto = cTexto;
  d.cDireccion = cDireccion;
  // The caller gives only the corner; `Define` replaces both kAuto values with the natural size of
  // the link.
  return Define(std::move(d), en, Rect{sitio.x, sitio.y, kAuto, kAuto}, cAncla);
}

TControl TVentana::DefineMedidor(const std::string& cNombre, Contenedor en, Rect sitio,
                                 const std::string& cAncla) {
  return Define(Definicion{TipoControl::kMedidor, cNombre}, en, sitio, cAncla);
}

TControl TVentana::DefineRadio(const std::string& cNombre, Contenedor en, Punto sitio,
                               const std::vector<std::string>& opciones, int nSeparacion,
                               int nValor, std::function<void()> alCambiar,
                               std::function<void()> alRepetir) {
  Definicion d{TipoControl::kRadio, cNombre};
  d.aOpciones = opciones;
  d.nSeparacion = nSeparacion;
  d.nValor = nValor;
  d.alCambiar = std::move(alCambiar);
  d.alRepetir = std::move(alRepetir);
  // Both sizes stay kAuto through `Define`, which skips radio groups, until `Acomoda` works them
  // out from the options.
  return Define(std::move(d), en, Rect{sitio.x, sitio.y, kAuto, kAuto}, {});
}

TControl TVentana::DefineRejilla(const std::string& cNombre, Contenedor en, Rect sitio,
                                 const std::vector<ColumnaRejilla>& columnas,
                                 const std::string& cAncla, std::function<void(int)> alCambiar,
                                 OpcionesRejilla opciones) {
  Definicion d{TipoControl::kRejilla, cNombre};
  d.aColumnas = columnas;
  d.lVarias = opciones.lVarias;
  d.alActivarFila = std::move(opciones.alActivarFila);
  d.alCopiar = std::move(opciones.alCopiar);
  d.alOrdenar = std::move(opciones.alOrdenar);
  // The change event is the window's: the toolkit reports the selection (`FilaElegida`).
  const TControl rejilla = Define(std::move(d), en, sitio, cAncla);
  // Set once the grid is registered; until then `FilaElegida` records a selection without raising
  // the event.
  controles_.at(static_cast<std::size_t>(rejilla.Indice())).alCambiarFila = std::move(alCambiar);
  return rejilla;
}

// The place in the layout at the reference size, not where the control is now; `Lugar` gives the
// latter.
Rect TVentana::Sitio(std::string_view cNombre) const {
  return RegistroDe(Indice(cNombre)).sitio;
}

void TVentana::Coloca(std::string_view cNombre, Rect sitio) {
  const int i = Indice(cNombre);
  // The new place is also in reference measures: `Acomoda` adapts it to the present size of the
  // window.
  controles_.at(static_cast<std::size_t>(i)).sitio = sitio;
  Acomoda(i);
}

Rect TVentana::Lugar(int i) const {
  const Registro& c = RegistroDe(i);
  // A negative `nPestanas` marks a control that sits directly on the window and is measured
  // against it.
  if (c.nPestanas < 0) return Reubica(c.sitio, referencia_, cliente_, c.ancla);
  // A page's controls follow the tab control, which follows the window.
  const Registro& pestanas = RegistroDe(c.nPestanas);
  // Worked out afresh from the tab control's own anchor, so the order in which controls are laid
  // out does not matter. If the tab control was designed 400 wide and is now 500, its pages'
  // controls adapt to a growth of 100, whatever the window's own growth. Tab controls within pages
  // are followed up to the window.
  const Rect ahora = Lugar(c.nPestanas);
  return Reubica(c.sitio, Medida{pestanas.sitio.nAncho, pestanas.sitio.nAlto},
                 Medida{ahora.nAncho, ahora.nAlto}, c.ancla);
}

void TVentana::Acomoda(int i) {
  Registro& c = controles_.at(static_cast<std::size_t>(i));
  if (c.tipo == TipoControl::kRadio) {
    std::vector<Medida> tamanos;
    // Options are numbered from 1 for the toolkit.
    for (int n = 1; n <= c.nOpciones; ++n) tamanos.push_back(NaturalOpcion(i, n));
    const std::vector<Rect> opciones = DisponeOpciones(tamanos, c.nSeparacion);
    const Medida abarca = Abarca(opciones);
    // The group's size is stored before `Lugar` is called, because `Lugar` starts from `c.sitio`.
    c.sitio.nAncho = abarca.nAncho;
    c.sitio.nAlto = abarca.nAlto;
    ColocaOpciones(i, opciones);
    Mueve(i, Lugar(i));
    return;
  }
  const Rect lugar = Lugar(i);
  Mueve(i, lugar);
  // Columns count from 0 here and from 1 in the toolkit call, hence the `k + 1`. A stretching
  // column's width is worked out from the grid's designed width and its present one.
  for (std::size_t k = 0; k < c.columnas.size(); ++k) {
    const ColumnaRejilla& columna = c.columnas[k];
    // Only a stretching column is set: the others keep any width the user dragged them to.
    if (columna.lEstira)
      FijaAnchoColumna(i, static_cast<int>(k) + 1,
                       AnchoColumna(columna.nAncho, columna.lEstira, c.sitio.nAncho, lugar.nAncho));
  }
}

void TVentana::FilaElegida(int i, int nFila) {
  Registro& c = controles_.at(static_cast<std::size_t>(i));
  // Toolkits may report the same row more than once; the event is raised only on a change.
  if (nFila == c.nFila) return;
  // Stored before the event, so a report of the same row made from within the handler stops at the
  // test above.
  c.nFila = nFila;
  if (!c.alCambiarFila) return;
  // The event may define controls, which moves the register.
  const std::function<void(int)> alCambiar = c.alCambiarFila;
  alCambiar(nFila);
}

void TVentana::Redimensionada(Medida cliente) {
  cliente_ = cliente;
  // Every control is in its new place before the window's own callback runs, so that callback can
  // adjust the finished layout.
  for (int i = 0; i < Controles(); ++i) Acomoda(i);
  if (alRedimensionar_) alRedimensionar_();
}

void TVentana::FijaMedidor(std::string_view cNombre, std::int64_t nValor, std::int64_t nMaximo) {
  LlenaMedidor(Indice(cNombre), nValor, nMaximo);
}

// The versions that take a name find the index on each call and pass it to the one that takes an
// index, so an unknown name ends the program here too.
void TVentana::AddItem(std::string_view cRejilla, std::vector<std::string> fila) {
  AddItem(Indice(cRejilla), std::move(fila));
}
void TVentana::DeleteAllItems(std::string_view cRejilla) {
  DeleteAllItems(Indice(cRejilla));
}
int TVentana::ItemCount(std::string_view cRejilla) const {
  return ItemCount(Indice(cRejilla));
}
std::string TVentana::Celda(std::string_view cRejilla, int nFila, int nColumna) const {
  return LeeCelda(Indice(cRejilla), nFila, nColumna);
}
void TVentana::AseguraVisible(std::string_view cRejilla, int nFila) {
  MuestraFila(Indice(cRejilla), nFila);
}

void TVentana::MinWidth(int nAncho) {
  // `minimo_` remembers both measures because the toolkit takes them together: setting the width
  // keeps the height given earlier, and `MinHeight` does the reverse.
  minimo_.nAncho = nAncho;
  FijaMinimoExterior(minimo_);
}

void TVentana::MinHeight(int nAlto) {
  minimo_.nAlto = nAlto;
  FijaMinimoExterior(minimo_);
}

void TVentana::AcceptFiles(std::function<void(const std::vector<std::string>&)> alSoltar) {
  alSoltar_ = std::move(alSoltar);
  // An empty function turns the dropping of files off again.
  AceptaArchivos(static_cast<bool>(alSoltar_));
}

void TVentana::Soltados(const std::vector<std::string>& rutas) {
  // The handler can count on at least one path.
  if (alSoltar_ && !rutas.empty()) alSoltar_(rutas);
}

bool TVentana::PideCerrar() {
  // True lets the window close. With no handler it may close at once; otherwise the handler's
  // answer decides.
  return !alCerrar_ || alCerrar_();
}

void TVentana::Despide() {
  if (!alDespedir_) return;
  // Once: a toolkit may report the end more than once on its way out.
  const std::function<void()> despide = std::move(alDespedir_);
  // A moved-from `std::function` is left in an unspecified state, so it is emptied explicitly.
  // This comes before the call, so that a second `Despide` from within the handler returns at
  // once.
  alDespedir_ = {};
  despide();
}

void TVentana::ProcesaMensajes() {
  // Pending messages are handled first, so the observer sees the window as they left it.
  Bombea();
  if (observador_) observador_();
}

Dialogos& TVentana::Dialogo() {
  // A dialog object set in `dialogos_` takes the place of the toolkit's own for every caller.
  return dialogos_ != nullptr ? *dialogos_ : DialogosPropios();
}
