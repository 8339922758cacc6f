// The window toolkit layer, written once for every toolkit: a window whose controls are created by
// name and found later by that name, ignoring case, with the few properties and operations the
// program uses.
//
// `TVentana` keeps what every toolkit shares: the register of controls by name, their defined
// places and anchors, and the placing of every control whenever its container changes size. It
// also decides the rules of the controls (reglas_controles.h): what a meter shows, where a radio
// group's options go, how wide a grid's stretching column is, when a grid's change event runs and
// when a button takes a click. A toolkit (Qt on Linux, Windows' own controls on Windows, a fake
// one in the tests) derives from it and implements the primitives at the bottom: create a control,
// read and write its value, move it, draw what it is handed, report what the user did, pump
// messages, talk to the user outside the window.
//
// Texts are UTF-8 everywhere in this layer. Geometry is in pixels, as defined: a window-level
// control is placed relative to the window's client area, a control of a tab page relative to the
// tab control's top-left corner (the page itself begins below the tabs).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "anclas.h"
#include "lugar_ventana.h"
#include "reglas_controles.h"

enum class TipoControl {
  kEtiqueta,
  kTexto,
  kBoton,
  kPestanas,
  kEdicion,
  kHipervinculo,
  kMedidor,
  kRadio,
  kRejilla
};

enum class Alineacion { kIzquierda, kDerecha, kCentro };

// A width or height of 0 sizes the control to its caption.
inline constexpr int kAuto = 0;

// The container a control is defined in: the window itself, or a tab page from `Pagina`.
using Contenedor = int;
inline constexpr Contenedor kEnVentana = -1;

// How a label looks beyond its text.
struct EstiloEtiqueta {
  bool lNegrita = false;
  bool lRoja = false;
  bool lAjuste = false;  // long text wraps onto further lines
};

// How an edit box shows its text beyond the defaults (read-only, wrapped, the window's font).
struct EstiloEdicion {
  bool lDesplaza = false;
  bool lMonoespaciada = false;
};

// A grid's behaviour beyond single selection.
// Enter on a grid never reaches the window's default button: it runs `alActivarFila` on the
// current row when the grid has that action, and does nothing otherwise.
struct OpcionesRejilla {
  bool lVarias = false;                    // several rows can be selected
  std::function<void(int)> alActivarFila;  // a row double-clicked, or Enter on it
  std::function<void()> alCopiar;          // Ctrl+C
  std::function<void(int)> alOrdenar;      // a click on the header of column n (1-based)
};

struct ColumnaRejilla {
  std::string cTitulo;
  int nAncho = 0;
  Alineacion alineacion = Alineacion::kIzquierda;
  bool lEstira = false;  // takes the width the grid gains beyond its defined width
};

// One entry of the open-file dialog's filter list: the text shown and the patterns it stands for,
// separated by ";" as in "*.zip;*.txt".
struct FiltroArchivo {
  std::string cDescripcion;
  std::string cPatrones;
};

// One entry of a context menu: its caption ("&" marks the access key) and what it does.
struct OpcionMenu {
  std::string cTexto;
  std::function<void()> accion;
};

// Keys the window answers wherever the focus is.
enum class Tecla {
  kF1,
  kPaginaSiguiente,  // Ctrl+Tab, Ctrl+Page Down
  kPaginaAnterior,   // Ctrl+Shift+Tab, Ctrl+Page Up
  kEscape,           // Esc, wherever the focus is: no control of the window keeps it
};

// How serious a message is: its box shows the matching icon.
enum class Gravedad { kInformacion, kError };

// The toolkit's conversations with the user outside the window: the message box, the
// open-file dialog and the opening of an address with the system's handler. Each toolkit brings
// its own; tests install one that answers at once, without a real modal loop.
class Dialogos {
 public:
  virtual ~Dialogos() = default;
  // A message box titled `cTitulo` (the window's title), with an OK button and the icon of
  // `gravedad`, modal to the window; returns when closed.
  virtual void Informa(const std::string& cTitulo, const std::string& cTexto,
                       Gravedad gravedad) = 0;
  // A question box titled `cTitulo`, with the buttons "Sí" and "No" (the default, and what Esc
  // answers), modal to the window. True for "Sí".
  virtual bool Pregunta(const std::string& cTitulo, const std::string& cTexto) = 0;
  // The open-file dialog on the first filter, for one existing file, leaving the process's
  // current folder unchanged; it opens in `cCarpeta` when that is given. Returns the full path,
  // or "" when the user cancels.
  virtual std::string PideArchivo(const std::string& cTitulo,
                                  const std::vector<FiltroArchivo>& filtros,
                                  const std::string& cCarpeta = {}) = 0;
  // The save-file dialog on the first filter, proposing `cNombre` (a full path or a bare name);
  // it asks before replacing an existing file. Returns the full path, or "" when cancelled.
  virtual std::string GuardaArchivo(const std::string& cTitulo,
                                    const std::vector<FiltroArchivo>& filtros,
                                    const std::string& cNombre) = 0;
  // Opens an address, or a file by its full path, with the system's handler for its kind.
  virtual void AbreDireccion(const std::string& cDireccion) = 0;
  // An information box that tells where a file was saved, with "Abrir carpeta" beside the button
  // that closes it. True when the user chose "Abrir carpeta".
  virtual bool OfreceCarpeta(const std::string& cTitulo, const std::string& cTexto) = 0;
  // Shows the folder of the file `cArchivo` (a full path) in the system's file manager, with the
  // file selected where the system can.
  virtual void AbreCarpeta(const std::string& cArchivo) = 0;
};

// What a definition hands the toolkit, by kind of control. Fields a kind does not use stay empty.
struct Definicion {
  Definicion(TipoControl t, std::string nombre) : tipo(t), cNombre(std::move(nombre)) {}
  TipoControl tipo;
  std::string cNombre;
  // The container: the window, or page `nPagina` (1-based) of the tab control with index
  // `nPestanas`.
  int nPestanas = -1;
  int nPagina = 0;
  std::string cTexto;  // caption, value, link caption
  Alineacion alineacion = Alineacion::kIzquierda;
  EstiloEtiqueta estilo;
  bool lParada = true;          // an edit box takes the focus with Tab
  bool lDesplaza = false;       // an edit box scrolls long lines across instead of wrapping them
  bool lMonoespaciada = false;  // an edit box in the system's fixed-width font
  bool lVarias = false;         // a grid lets several rows be selected
  std::vector<std::string> aOpciones;  // tab pages or radio options
  int nSeparacion = 0;                 // radio: distance between the starts of two options
  int nValor = 0;                      // radio: the option checked at first
  std::vector<ColumnaRejilla> aColumnas;
  std::string cDireccion;                  // link
  std::function<void()> alCambiar;         // text box, radio group, the page shown of a tab strip
  std::function<void()> alRepetir;         // radio group: the user clicks the option checked
  std::function<void()> alIntro;           // text box: Enter without Shift, Ctrl or Alt
  std::function<void()> alPulsar;          // button
  std::function<void(int)> alActivarFila;  // grid: a row double-clicked (or Enter on it)
  std::function<void()> alCopiar;          // grid: Ctrl+C
  std::function<void(int)> alOrdenar;      // grid: a click on the header of column n (1-based)
};

class TVentana;

// A control found by name. `Texto` is the text of a label, text box, button, edit (line breaks
// CR LF) or link; `Valor` is the page (1-based) of a tab control, the checked option of a radio
// group, the selected row of a grid (1-based, 0 when none).
class TControl {
 public:
  // A control not found yet, to be given one (`TVentana::Control`, a `Define...`) before use.
  TControl() = default;
  std::string Texto() const;
  void SetTexto(const std::string& cTexto);
  int Valor() const;
  void SetValor(int n);
  // The caption of option n (1-based) of a radio group.
  void SetOpcion(int n, const std::string& cTexto);

  bool Visible() const;
  bool Enabled() const;
  void Show();
  void Hide();
  void Enable();
  void Disable();
  void SetFocus();
  // Runs the button's action, as a click would: only when the button is visible and enabled.
  void Click();

  // The progress meter: value and maximum (64-bit: byte totals pass 2^31).
  void FijaMedidor(std::int64_t nValor, std::int64_t nMaximo);

  // Grid rows: a row of one text per column; rows and columns 1-based.
  void AddItem(std::vector<std::string> fila);
  void DeleteAllItems();
  int ItemCount() const;
  std::string Celda(int nFila, int nColumna) const;
  // Scrolls row n until it is wholly visible.
  void AseguraVisible(int nFila);
  // The sort mark on a grid's header: column n (1-based) sorted up or down; 0 for no mark.
  void MarcaOrden(int nColumna, bool lAscendente);
  // The selected rows of a grid, ascending; the current one (`Valor`) among them.
  std::vector<int> FilasElegidas() const;

  // The tooltip shown over the control; "" for none.
  void SetAyuda(const std::string& cTexto);
  // The control's context menu; empty for none.
  void SetMenu(std::vector<OpcionMenu> opciones);
  // An edit box: selects `nLargo` characters from character `nDesde` (0-based; a line break
  // counts as one) and scrolls them into view.
  void Selecciona(int nDesde, int nLargo);

  int Indice() const { return indice_; }

 private:
  friend class TVentana;
  TControl(TVentana* v, int i) : ventana_(v), indice_(i) {}
  TVentana* ventana_ = nullptr;
  int indice_ = -1;
};

class TVentana {
  friend class TControl;

 public:
  TVentana();
  virtual ~TVentana();
  TVentana(const TVentana&) = delete;
  TVentana& operator=(const TVentana&) = delete;

  // The font of the window and of every control defined afterwards.
  void FuenteDefecto(const std::string& cFamilia, int nPuntos);

  // Names the window and gives its title and client size. `alRedimensionar` runs after the
  // controls have followed a resize.
  void DefineVentana(const std::string& cNombre, const std::string& cTitulo, int nAncho, int nAlto,
                     std::function<void()> alRedimensionar = {});
  // The window's title, shown in its caption and on every message box.
  const std::string& Titulo() const { return cTitulo_; }
  void SetTitulo(const std::string& cTitulo);
  // A message box with the window's title; returns when the user has closed it.
  void Avisa(const std::string& cTexto, Gravedad gravedad = Gravedad::kInformacion) {
    Dialogo().Informa(cTitulo_, cTexto, gravedad);
  }

  // Definitions. `en` is `kEnVentana` or a page from `Pagina`. A radio group's options are laid
  // out left to right `nSeparacion` apart, each sized to its caption, and every option between the
  // first and the last sits in the middle of the gap its neighbours leave.
  TControl DefineEtiqueta(const std::string& cNombre, Contenedor en, Rect sitio,
                          const std::string& cTexto, Alineacion alineacion = Alineacion::kIzquierda,
                          const std::string& cAncla = {}, EstiloEtiqueta estilo = {});
  TControl DefineTexto(const std::string& cNombre, Contenedor en, Rect sitio,
                       const std::string& cAncla, std::function<void()> alCambiar,
                       std::function<void()> alIntro);
  TControl DefineBoton(const std::string& cNombre, Contenedor en, Rect sitio,
                       const std::string& cTexto, const std::string& cAncla,
                       std::function<void()> accion);
  // `alCambiar` runs once another page is shown, by the user or by the program.
  TControl DefinePestanas(const std::string& cNombre, Contenedor en, Rect sitio,
                          const std::vector<std::string>& paginas, const std::string& cAncla,
                          std::function<void()> alCambiar = {});
  TControl DefineEdicion(const std::string& cNombre, Contenedor en, Rect sitio,
                         const std::string& cTexto, const std::string& cAncla, bool lParada,
                         EstiloEdicion estilo = {});
  TControl DefineHipervinculo(const std::string& cNombre, Contenedor en, Punto sitio,
                              const std::string& cTexto, const std::string& cDireccion,
                              const std::string& cAncla);
  TControl DefineMedidor(const std::string& cNombre, Contenedor en, Rect sitio,
                         const std::string& cAncla);
  TControl DefineRadio(const std::string& cNombre, Contenedor en, Punto sitio,
                       const std::vector<std::string>& opciones, int nSeparacion, int nValor,
                       std::function<void()> alCambiar, std::function<void()> alRepetir = {});
  TControl DefineRejilla(const std::string& cNombre, Contenedor en, Rect sitio,
                         const std::vector<ColumnaRejilla>& columnas, const std::string& cAncla,
                         std::function<void(int)> alCambiar, OpcionesRejilla opciones = {});

  // Page n (1-based) of a tab control, to define controls on.
  Contenedor Pagina(std::string_view cPestanas, int n);

  // A key that runs `accion` wherever the focus is in the window.
  void Atajo(Tecla tecla, std::function<void()> accion) { FijaAtajo(tecla, std::move(accion)); }
  // Text put on the clipboard.
  void Copia(const std::string& cTexto) { CopiaTexto(cTexto); }
  // What the program remembers between runs (the folder of the last file opened): a value per
  // key, kept where the platform keeps a user's settings. "" when never saved.
  std::string Ajuste(const std::string& cClave) const { return LeeAjuste(cClave); }
  void GuardaAjuste(const std::string& cClave, const std::string& cValor) {
    EscribeAjuste(cClave, cValor);
  }

  // A control by name, ignoring case. An unknown name is a programming error and stops the program.
  TControl Control(std::string_view cNombre);
  bool Existe(std::string_view cNombre) const;
  TipoControl Tipo(std::string_view cNombre) const;

  // The defined place of a control (before anchoring) and a new one; where it is now.
  Rect Sitio(std::string_view cNombre) const;
  Rect SitioActual(std::string_view cNombre) const { return Lugar(Indice(cNombre)); }
  void Coloca(std::string_view cNombre, Rect sitio);

  // The progress meter: fills (value - 0) / maximum of its width and writes that share as a whole
  // percentage followed by "%"; an empty range shows 0%. Both are 64-bit: byte totals pass 2^31.
  void FijaMedidor(std::string_view cNombre, std::int64_t nValor, std::int64_t nMaximo);

  // Grid rows: a row of one text per column; `Celda` row and column 1-based.
  void AddItem(std::string_view cRejilla, std::vector<std::string> fila);
  void DeleteAllItems(std::string_view cRejilla);
  int ItemCount(std::string_view cRejilla) const;
  std::string Celda(std::string_view cRejilla, int nFila, int nColumna) const;
  // Scrolls row n (1-based) until it is wholly visible.
  void AseguraVisible(std::string_view cRejilla, int nFila);

  // The outer size of the window (frame included) and the smallest outer size it may take.
  Medida Exterior() const { return TamanoExterior(); }
  void MinWidth(int nAncho);
  void MinHeight(int nAlto);

  // Files dropped on the window run `alSoltar` with their paths (UTF-8), in the order given.
  void AcceptFiles(std::function<void(const std::vector<std::string>&)> alSoltar);
  // Asked when the user closes the window (close box, system menu, Alt+F4): true lets it close.
  void AlCerrar(std::function<bool()> puedeCerrar) { alCerrar_ = std::move(puedeCerrar); }

  // Runs `despide` as the window goes (whichever way it closes), while its place can still be
  // read.
  void AlDespedir(std::function<void()> despide) { alDespedir_ = std::move(despide); }

  // Where the frame is on the desktop (as it is when neither maximised nor minimised) and whether
  // it is maximised; a new place, given before the window shows. In the window's units.
  LugarVentana LugarActual() const { return LeeLugarVentana(); }
  void Situa(const LugarVentana& lugar) { FijaLugarVentana(lugar); }
  // The work area (the desktop less its task bars) of the screen nearest to `cerca`; an empty
  // rectangle when none is known.
  Rect AreaTrabajo(const Rect& cerca) const { return AreaDeTrabajo(cerca); }
  // Shows the window and runs the message loop until the window is closed.
  void Activa() { Ejecuta(); }
  // Runs `tarea` from the message loop, after the events pending now (or once the loop starts).
  void Encola(std::function<void()> tarea) { EncolaTarea(std::move(tarea)); }
  // Closes the window; the message loop ends.
  virtual void Release() = 0;
  // Paints the window and its controls again.
  virtual void ReDraw() = 0;

  // Lets every pending event run, then returns; then runs the observer, if any (for measurements
  // and tests).
  void ProcesaMensajes();
  void ObservaMensajes(std::function<void()> observador) { observador_ = std::move(observador); }

  // The dialogs in use: the toolkit's own unless another object was installed (not owned).
  Dialogos& Dialogo();
  void InstalaDialogos(Dialogos* d) { dialogos_ = d; }

  // The width and height a text takes in the window's font (bold when asked), on one line.
  Medida MideTexto(const std::string& cTexto, bool lNegrita = false) const {
    return Mide(cTexto, lNegrita);
  }

 protected:
  struct Registro {
    std::string cNombre;
    TipoControl tipo = TipoControl::kEtiqueta;
    int nPestanas = -1;  // -1: the window; otherwise the tab control's index and the page
    int nPagina = 0;
    Rect sitio;
    Ancla ancla;
    int nSeparacion = 0;                     // radio group: between the starts of two options
    int nOpciones = 0;                       // radio group
    std::vector<ColumnaRejilla> columnas;    // grid
    int nFila = 0;                           // grid: the current row its change event last told
    std::function<void(int)> alCambiarFila;  // grid: the change event
  };

  const Registro& RegistroDe(int i) const { return controles_.at(static_cast<std::size_t>(i)); }
  int Controles() const { return static_cast<int>(controles_.size()); }
  int Indice(std::string_view cNombre) const;
  // The place of control i in its container's coordinates for the container's current size
  // (the window's client area, or the tab control for a page's controls).
  Rect Lugar(int i) const;

  // What the toolkit calls: the client area changed size (every control is placed again);
  // files were dropped; the user asks to close (returns whether the window may close).
  void Redimensionada(Medida cliente);
  // Grid i's selection may have changed, by the user or the program: its current row now (as
  // `Valor` gives it, 0 for none). The grid's change event runs when that row differs from the one
  // it last ran with, so a toolkit may report the same row as often as it likes.
  void FilaElegida(int i, int nFila);
  void Soltados(const std::vector<std::string>& rutas);
  bool PideCerrar();
  // The window is going: its place can still be read.
  void Despide();

  // ---- The toolkit's primitives ----
  virtual void CreaVentana(const std::string& cNombre, const std::string& cTitulo,
                           Medida cliente) = 0;
  virtual void EscribeTitulo(const std::string& cTitulo) = 0;
  virtual void FijaFuente(const std::string& cFamilia, int nPuntos) = 0;
  // Creates control i as `d` defines it. Its place is set afterwards with `Mueve`.
  virtual void Crea(int i, const Definicion& d) = 0;
  // The size a control takes for its caption (for `kAuto` widths and heights).
  virtual Medida Natural(int i) const = 0;
  // Places control i; `r` is relative to its container as `Lugar` gives it.
  virtual void Mueve(int i, Rect r) = 0;
  virtual std::string LeeTexto(int i) const = 0;
  virtual void EscribeTexto(int i, const std::string& cTexto) = 0;
  virtual int LeeValor(int i) const = 0;
  // Also raises a radio group's change event when the option differs from the last one reported,
  // and reports a grid's new selection (`FilaElegida`).
  virtual void EscribeValor(int i, int n) = 0;
  // The caption of option n (1-based) of radio group i; the window lays the options out again
  // afterwards (`ColocaOpciones`).
  virtual void EscribeOpcion(int i, int n, const std::string& cTexto) = 0;
  // The size option n (1-based) of radio group i takes for its caption.
  virtual Medida NaturalOpcion(int i, int n) const = 0;
  // The places of the options of radio group i, relative to the group's top-left corner. The group
  // is placed with `Mueve` right afterwards, at the size the options take.
  virtual void ColocaOpciones(int i, const std::vector<Rect>& opciones) = 0;
  virtual bool EsVisible(int i) const = 0;
  virtual void FijaVisible(int i, bool lVisible) = 0;
  virtual bool EsActivo(int i) const = 0;
  virtual void FijaActivo(int i, bool lActivo) = 0;
  virtual void Enfoca(int i) = 0;
  virtual void Pulsa(int i) = 0;
  // Draws meter i as `m` says: its fill and its percentage followed by "%".
  virtual void Medidor(int i, const EstadoMedidor& m) = 0;
  virtual void AddItem(int i, std::vector<std::string> fila) = 0;
  virtual void DeleteAllItems(int i) = 0;
  virtual int ItemCount(int i) const = 0;
  virtual std::string LeeCelda(int i, int nFila, int nColumna) const = 0;
  virtual void MuestraFila(int i, int nFila) = 0;
  // The sort mark of grid i's header (see `TControl::MarcaOrden`).
  virtual void FijaOrden(int i, int nColumna, bool lAscendente) = 0;
  // The width of column n (1-based) of grid i.
  virtual void FijaAnchoColumna(int i, int nColumna, int nAncho) = 0;
  virtual Medida TamanoExterior() const = 0;
  virtual Medida TamanoCliente() const = 0;
  virtual void FijaMinimoExterior(Medida minimo) = 0;
  virtual void AceptaArchivos(bool lAcepta) = 0;
  virtual LugarVentana LeeLugarVentana() const = 0;
  virtual void FijaLugarVentana(const LugarVentana& lugar) = 0;
  virtual Rect AreaDeTrabajo(const Rect& cerca) const = 0;
  virtual void Ejecuta() = 0;
  virtual void EncolaTarea(std::function<void()> tarea) = 0;
  virtual void Bombea() = 0;
  virtual Dialogos& DialogosPropios() = 0;
  virtual Medida Mide(const std::string& cTexto, bool lNegrita) const = 0;
  virtual std::vector<int> FilasElegidas(int i) const = 0;
  virtual void FijaAyuda(int i, const std::string& cTexto) = 0;
  virtual void FijaMenu(int i, std::vector<OpcionMenu> opciones) = 0;
  virtual void SeleccionaTexto(int i, int nDesde, int nLargo) = 0;
  virtual void FijaAtajo(Tecla tecla, std::function<void()> accion) = 0;
  virtual void CopiaTexto(const std::string& cTexto) = 0;
  virtual std::string LeeAjuste(const std::string& cClave) const = 0;
  virtual void EscribeAjuste(const std::string& cClave, const std::string& cValor) = 0;

 private:
  TControl Define(Definicion d, Contenedor en, Rect sitio, const std::string& cAncla);
  // Places control i where its container's size puts it: a radio group's options as its rule
  // lays them out for their captions now, a grid's stretching columns at their widths.
  void Acomoda(int i);
  // The meter's rule, then its drawing.
  void LlenaMedidor(int i, std::int64_t nValor, std::int64_t nMaximo) {
    Medidor(i, CalculaMedidor(nValor, nMaximo));
  }

  struct PaginaDefinida {
    int nPestanas;
    int nPagina;
  };
  std::vector<PaginaDefinida> paginas_;  // Contenedor n is paginas_[n]

  std::vector<Registro> controles_;
  std::unordered_map<std::string, int> porNombre_;  // lower-case name -> index
  std::string cTitulo_;
  Medida referencia_;  // the client size the window was defined with
  Medida cliente_;     // the client size now
  Medida minimo_;
  std::function<void()> alRedimensionar_;
  std::function<void(const std::vector<std::string>&)> alSoltar_;
  std::function<bool()> alCerrar_;
  std::function<void()> alDespedir_;
  std::function<void()> observador_;
  Dialogos* dialogos_ = nullptr;
};
