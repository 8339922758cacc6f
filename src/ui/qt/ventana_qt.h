// The window layer over Qt Widgets: `TVentana`'s primitives made of a top-level QWidget (the
// frame) and one widget per control.
//
// Labels are plain text, aligned to the top of their place; a text box runs its Enter action on
// Enter without Shift, Ctrl or Alt; edits are read-only, with a vertical scroll bar always shown
// and lines wrapped at the edit's width unless they scroll across; the grid is a `TRejilla`, the
// meter a `TMedidor`, a radio group a `TGrupoRadio`, the link a `THipervinculo`, a context menu a
// `TMenuContextual`. Only the frame takes dropped files, so whatever is dropped on a control
// reaches the window. Where "MS Sans Serif" is missing, a face of similar width keeps captions
// within the places the window gives them.
//
// A top-level widget has no default button of its own: the frame presses it on the Enter that no
// control used (the file box and a grid with an action for Enter use it, an edit keeps it, a
// focused button takes it as in a dialog). The focus is always shown, not only after Tab.
// Settings live in QSettings under "Analizador"/"analizador".
//
// Besides the layer's own calls, the Qt side of each control can be reached by name, for the
// program's Qt parts and for tests that drive the real widgets.
#pragma once

#include <QFont>
#include <QMetaObject>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "ventana.h"

class DialogosQt;
class QPushButton;
class QShortcut;
class QTabWidget;
class QWidget;
class TGrupoRadio;
class TMedidor;
class TRejilla;

class TVentanaQt : public TVentana {
 public:
  void Release() override;
  void ReDraw() override;
  // The grid operations by name, beside the primitives by index that this class overrides.
  using TVentana::AddItem;
  using TVentana::DeleteAllItems;
  using TVentana::ItemCount;
  // Needs a QApplication.
  TVentanaQt();
  ~TVentanaQt() override;

  // The window itself: the top-level widget the controls live in.
  QWidget& Marco() const;
  // The widget of a control and, by kind, its Qt class. The name is found as `Control` finds it.
  QWidget* Widget(std::string_view cNombre) const;
  TRejilla& Rejilla(std::string_view cNombre) const;
  TMedidor& MedidorDe(std::string_view cNombre) const;
  TGrupoRadio& Radio(std::string_view cNombre) const;
  QTabWidget& Pestanas(std::string_view cNombre) const;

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
  class TMarco;

  // Places again the controls of the pages of tab control i, once it knows where its pages begin.
  void AcomodaPaginas(int i);
  QWidget* WidgetDe(int i) const { return widgets_.at(static_cast<std::size_t>(i)); }
  TipoControl TipoDe(int i) const { return RegistroDe(i).tipo; }
  // The focus moved to `enfocado`: a button with the focus takes Enter, and shows the default
  // button's look while it has it; no other button does.
  void MarcaEnfocado(QWidget* enfocado);
  // The height taken for the title bar the window manager adds.
  int AltoBarra() const;

  std::unique_ptr<TMarco> marco_;
  QMetaObject::Connection enfoque_;
  std::map<Tecla, QShortcut*> atajos_;  // owned by the frame
  std::unique_ptr<DialogosQt> dialogos_;
  std::vector<QWidget*> widgets_;  // control i's widget; owned by the frame or a page
};

// Whether every character a results line can show takes the same width in `fuente`.
bool EsMonoespaciada(const QFont& fuente);
// The face of the line box: the system's fixed-width one at `puntos`, or the first known
// monospaced face when that one does not draw every character at one width.
QFont FuenteMonoespaciada(qreal puntos);
