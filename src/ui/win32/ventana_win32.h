// The window toolkit on Windows' own controls: labels and buttons, edit boxes, a tab control whose
// pages are windows of their own, a progress bar that writes its percentage, radio buttons, a
// report-style list view over the rows it keeps, and a label that acts as a link.
//
// Every control uses the system's message font. Geometry is defined in pixels at 96 dots per inch
// and scaled by the window's own DPI (the program is aware of the DPI of each monitor), so the
// window logic never sees the scale. Texts cross the Windows API as UTF-16.
//
// A tab control's pages are child windows placed over its display area, below it in the Z order
// (so that Tab reaches the tabs before the page), while the tab control's window region leaves the
// display area out. Each page paints the tab control's own background, so pages look as the
// system draws them.
#pragma once

#include <windows.h>
// After <windows.h>, which it builds on.
#include <commctrl.h>

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "ventana.h"

class TVentanaWin32 : public TVentana {
 public:
  void Release() override;
  void ReDraw() override;
  // The grid operations by name, beside the primitives by index that this class overrides.
  using TVentana::AddItem;
  using TVentana::DeleteAllItems;
  using TVentana::ItemCount;
  TVentanaWin32();
  ~TVentanaWin32() override;

  // The top-level window, and the window of a control by name: the control itself, option
  // `nParte` (1-based) of a radio group, or page `nParte` of a tab control. For tests and tools
  // that drive the window with messages.
  HWND Hwnd() const { return hwnd_; }
  HWND HwndDe(std::string_view cNombre, int nParte = 0) const;
  // The tooltip window the controls' help texts live in (none until one is set).
  HWND HwndAyudas() const { return ayudas_; }
  // The tooltip that shows the whole text of a grid's cell cut short (none until one is needed).
  HWND HwndCeldas() const { return celdas_; }
  // The window's dots per inch and the scale it gives to defined geometry (DPI / 96).
  UINT Dpi() const { return dpi_; }

  struct Elemento;  // one control's windows and state
  struct Fuentes;   // the message font and its variants at the window's DPI

 protected:
  void CreaVentana(const std::string& cNombre, const std::string& cTitulo, Medida cliente) override;
  void EscribeTitulo(const std::string& cTitulo) override;
  void FijaFuente(const std::string& cFamilia, int nPuntos) override;
  void Crea(int i, const Definicion& d) override;
  Medida Natural(int i) const override;
  Medida NaturalOpcion(int i, int n) const override;
  void ColocaOpciones(int i, const std::vector<Rect>& opciones) override;
  void Mueve(int i, Rect r) override;
  std::string LeeTexto(int i) const override;
  void EscribeTexto(int i, const std::string& cTexto) override;
  int LeeValor(int i) const override;
  void EscribeValor(int i, int n) override;
  void EscribeOpcion(int i, int n, const std::string& cTexto) override;
  bool EsVisible(int i) const override;
  void FijaVisible(int i, bool lVisible) override;
  bool EsActivo(int i) const override;
  void FijaActivo(int i, bool lActivo) override;
  void Enfoca(int i) override;
  void Pulsa(int i) override;
  void Medidor(int i, const EstadoMedidor& m) override;
  void AddItem(int i, std::vector<std::string> fila) override;
  void DeleteAllItems(int i) override;
  int ItemCount(int i) const override;
  std::string LeeCelda(int i, int nFila, int nColumna) const override;
  void MuestraFila(int i, int nFila) override;
  void FijaOrden(int i, int nColumna, bool lAscendente) override;
  void FijaAnchoColumna(int i, int nColumna, int nAncho) override;
  Medida TamanoExterior() const override;
  Medida TamanoCliente() const override;
  void FijaMinimoExterior(Medida minimo) override;
  void AceptaArchivos(bool lAcepta) override;
  LugarVentana LeeLugarVentana() const override;
  void FijaLugarVentana(const LugarVentana& lugar) override;
  Rect AreaDeTrabajo(const Rect& cerca) const override;
  void Ejecuta() override;
  void EncolaTarea(std::function<void()> tarea) override;
  void Bombea() override;
  Dialogos& DialogosPropios() override;
  Medida Mide(const std::string& cTexto, bool lNegrita) const override;
  std::vector<int> FilasElegidas(int i) const override;
  void FijaAyuda(int i, const std::string& cTexto) override;
  void FijaMenu(int i, std::vector<OpcionMenu> opciones) override;
  void SeleccionaTexto(int i, int nDesde, int nLargo) override;
  void FijaAtajo(Tecla tecla, std::function<void()> accion) override;
  void CopiaTexto(const std::string& cTexto) override;
  std::string LeeAjuste(const std::string& cClave) const override;
  void EscribeAjuste(const std::string& cClave, const std::string& cValor) override;

 private:
  struct Fondo {
    HBITMAP mapa = nullptr;
    HBRUSH pincel = nullptr;
  };

  static void RegistraClases();
  static LRESULT CALLBACK ProcVentana(HWND h, UINT m, WPARAM w, LPARAM l);
  static LRESULT CALLBACK ProcPagina(HWND h, UINT m, WPARAM w, LPARAM l);
  static LRESULT CALLBACK ProcControl(HWND h, UINT m, WPARAM w, LPARAM l);
  // The system's own procedure of a control's window.
  LRESULT Propio(HWND h, UINT m, WPARAM w, LPARAM l) const;
  LRESULT Mensaje(HWND h, UINT m, WPARAM w, LPARAM l);
  // What the window and the pages share: commands, notifications and colours of their controls.
  bool MensajeDeControl(HWND padre, UINT m, WPARAM w, LPARAM l, LRESULT& resultado);
  bool Notificacion(int i, const NMHDR* aviso, LRESULT& resultado);
  LRESULT Subclase(int i, HWND h, UINT m, WPARAM w, LPARAM l);

  Elemento& C(int i) { return *controles_.at(static_cast<std::size_t>(i)); }
  const Elemento& C(int i) const { return *controles_.at(static_cast<std::size_t>(i)); }
  int IndiceDe(HWND h) const;
  HWND Contenedor(const Definicion& d) const;
  // The creation of control i: one of its windows, and the kinds made of several.
  HWND Nuevo(int i, DWORD estiloExt, const wchar_t* clase, const std::wstring& titulo,
             DWORD estilo);
  void CreaPestanas(int i);
  void CreaRadio(int i);
  void CreaRejilla(int i);
  HFONT FuenteDe(const Elemento& c) const;
  void AjustaFuente(int i);
  int Escala(int n) const;
  int Desescala(int n) const;
  // A place on the desktop, in pixels and in defined pixels: both round to the nearest, so that a
  // place read and given back stays where it was.
  RECT EnPantalla(const Rect& r) const;
  Rect DesdePantalla(const RECT& r) const;
  // A place in defined pixels as pixels of the control's parent window.
  RECT Fisico(const Elemento& c, Rect r) const;
  Medida TextoNatural(HWND h, HFONT fuente) const;
  // Puts a radio group's options at the places `ColocaOpciones` gave them, from the group's place.
  void ColocaRadio(int i);
  void RevisaRadio(int i);
  void RevisaFila(int i);
  int FilaActual(int i) const;
  void MuestraMenu(int i, HWND h, LPARAM donde);
  // A key of `FijaAtajo` for this window: runs its action and says so.
  bool EsAtajo(const MSG& m);
  // The dialog navigation (Tab, Enter, Escape, Alt+letter) for this window: handles `m` and says
  // so.
  bool EsDeDialogo(MSG& m);
  void Pendiente(int i);
  void AplicaFilas(int i);
  void RepintaCambiadas(int i, int antes);
  void MuestraPagina(int i);

  // A grid's cell cut short shows its whole text in a tooltip over it while the mouse rests there:
  // the grid's mouse, scroll and key messages, and whether the message was the toolkit's own.
  bool RatonEnRejilla(int i, HWND h, UINT m, WPARAM w, LPARAM l);
  void SigueCelda(int i, HWND h, LPARAM punto);
  void MuestraCelda();
  void OcultaCelda();
  // A tooltip about to show is kept whole within its monitor's work area; says whether it moved.
  bool DentroDePantalla(HWND ayuda) const;
  // The mouse moving over a control that is off reaches its container (`padre`), not the control:
  // the control's tooltip is handed the move as the control's own, so that it shows all the same.
  void RelevaAInactivo(HWND padre, UINT m, WPARAM w, LPARAM l);

  HBRUSH FondoDe(HWND contenedor);
  void DibujaEtiqueta(int i, const DRAWITEMSTRUCT& dibujo);
  void PintaMedidor(int i, HWND h);
  void PintaFondoPagina(HWND pagina, HDC dc);
  HBRUSH PincelPagina(HWND pagina);
  void OlvidaFondo(HWND pagina);

  void CambiaDpi(UINT dpi, const RECT& sugerido);
  void Olvida();

  HWND hwnd_ = nullptr;
  UINT dpi_ = 96;
  bool creando_ = false;
  bool cerrando_ = false;
  int siguienteId_ = 100;  // control identifiers; 1 and 2 are the dialog keys' own
  std::unique_ptr<Fuentes> fuentes_;
  std::vector<std::unique_ptr<Elemento>> controles_;
  std::unordered_map<HWND, int> porHwnd_;      // a control's windows and pages -> its index
  std::unordered_map<HWND, Fondo> fondos_;     // each page's background, as a brush
  std::unordered_map<HWND, WNDPROC> propios_;  // each control window's own procedure
  Medida minimo_;
  bool maximizada_ = false;  // shows maximised
  HWND enfocado_ = nullptr;  // the control that had the focus when the window was left
  std::deque<std::function<void()>> tareas_;
  static constexpr ULONGLONG kPintura = 90;  // ms between two pumps that paint
  ULONGLONG ultimaPintura_ = 0;
  HWND ayudas_ = nullptr;  // the tooltips of every control
  HWND celdas_ = nullptr;  // the tooltip of a grid's cell cut short
  // The grid's cell under the mouse: the grid's index, its row and column (0-based, as the list
  // view counts them), or -1.
  struct Celda {
    int control = -1;
    int fila = -1;
    int columna = -1;
    bool operator==(const Celda&) const = default;
  };
  Celda celda_;
  std::map<Tecla, std::function<void()>> atajos_;  // the window's keys, run by its message loops
  std::unique_ptr<Dialogos> dialogos_;
};
