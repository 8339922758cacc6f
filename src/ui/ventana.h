// The toolkit layer: a window whose controls are created by name and found later by that name,
// ignoring case, with the few properties and operations the program uses.
//
// Geometry is in pixels, as defined: a window-level control is placed relative to the window's
// client area, a control of a tab page relative to the tab control's top-left corner (the page
// itself begins below the tabs). Each control keeps its defined place and its anchor; whenever
// its container changes size, the control is placed again from those (see anclas.h).
#pragma once

#include <QHash>
#include <QList>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QVariant>
#include <QWidget>
#include <functional>
#include <vector>

#include "anclas.h"
#include "rejilla.h"

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class TGrupoRadio;
class THipervinculo;
class TMedidor;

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

// A width or height of 0 sizes the control to its caption.
inline constexpr int kAuto = 0;

class TVentana;

// A control found by name. `Value` is the text of a label, text box, button or edit; the page
// (1-based) of a tab control; the checked option of a radio group; the selected row of a grid;
// the position of a progress meter.
class TControl {
 public:
  QVariant Value() const;
  void SetValue(const QVariant& valor);
  bool Visible() const;
  bool Enabled() const;
  void Show();
  void Hide();
  void Enable();
  void Disable();
  void SetFocus();
  void Click();
  QWidget* Widget() const;

 private:
  friend class TVentana;
  TControl(TVentana* v, int i) : ventana_(v), indice_(i) {}
  TVentana* ventana_;
  int indice_;
};

class TVentana : public QWidget {
 public:
  TVentana();
  ~TVentana() override;

  // The font of every window defined afterwards and of its controls.
  static void FuenteDefecto(const QString& familia, int puntos);

  // Names the window and gives its title and client size. `alRedimensionar` runs after the
  // controls have followed a resize.
  void DefineVentana(const QString& nombre, const QString& titulo, int ancho, int alto,
                     std::function<void()> alRedimensionar = {});

  // Definitions. `en` is nullptr for the window itself or a page from `Pagina`.
  QLabel* DefineEtiqueta(const QString& nombre, QWidget* en, QRect sitio, const QString& texto,
                         Qt::Alignment alineacion = Qt::AlignLeft, const QString& ancla = {});
  QLineEdit* DefineTexto(const QString& nombre, QWidget* en, QRect sitio, const QString& ancla,
                         std::function<void()> alCambiar, std::function<void()> alIntro);
  QPushButton* DefineBoton(const QString& nombre, QWidget* en, QRect sitio, const QString& texto,
                           const QString& ancla, std::function<void()> accion);
  QTabWidget* DefinePestanas(const QString& nombre, QWidget* en, QRect sitio,
                             const QStringList& paginas, const QString& ancla);
  QPlainTextEdit* DefineEdicion(const QString& nombre, QWidget* en, QRect sitio,
                                const QString& texto, const QString& ancla, bool lParada);
  THipervinculo* DefineHipervinculo(const QString& nombre, QWidget* en, QPoint sitio,
                                    const QString& texto, const QUrl& direccion,
                                    const QString& ancla);
  TMedidor* DefineMedidor(const QString& nombre, QWidget* en, QRect sitio, const QString& ancla);
  TGrupoRadio* DefineRadio(const QString& nombre, QWidget* en, QPoint sitio,
                           const QStringList& opciones, int separacion, int valor,
                           std::function<void()> alCambiar);
  TRejilla* DefineRejilla(const QString& nombre, QWidget* en, QRect sitio,
                          const QList<ColumnaRejilla>& columnas, const QString& ancla,
                          std::function<void(int)> alCambiar);

  // Page n (1-based) of a tab control, to define controls on.
  QWidget* Pagina(const QString& pestanas, int n);

  // A control by name, ignoring case. An unknown name is a programming error and stops the program.
  TControl Control(QStringView nombre);
  TRejilla& Rejilla(QStringView nombre);
  TMedidor& MedidorDe(QStringView nombre);
  TGrupoRadio& Radio(QStringView nombre);
  bool Existe(QStringView nombre) const;

  // The defined place of a control (before anchoring) and a new one.
  QRect Sitio(QStringView nombre);
  void Coloca(QStringView nombre, QRect sitio);

  int AnchoExterior() const;
  int AltoExterior() const;
  void MinWidth(int ancho);
  void MinHeight(int alto);

  // Files dropped on the window run `alSoltar` with their local paths, in the order given.
  void AcceptFiles(std::function<void(const QStringList&)> alSoltar);

  void Centra();
  // Shows the window and runs the message loop until the window is closed.
  void Activa();
  // Closes the window; the message loop ends.
  void Release();
  void ReDraw();

 protected:
  void resizeEvent(QResizeEvent* e) override;
  void dragEnterEvent(QDragEnterEvent* e) override;
  void dragMoveEvent(QDragMoveEvent* e) override;
  void dropEvent(QDropEvent* e) override;

 private:
  friend class TControl;
  struct Registro {
    QString nombre;
    TipoControl tipo;
    QWidget* widget;
    QWidget* contenedor;  // nullptr: the window; otherwise a tab page
    QRect sitio;
    Ancla ancla;
  };

  int Agrega(const QString& nombre, TipoControl tipo, QWidget* widget, QWidget* en, QRect sitio,
             const QString& ancla);
  int Indice(QStringView nombre) const;
  void AcomodaUno(const Registro& c);
  void AcomodaVentana();
  void AcomodaPaginas(QTabWidget* pestanas);

  std::vector<Registro> controles_;
  QHash<QString, int> porNombre_;
  QHash<QWidget*, QTabWidget*> pestanaDePagina_;
  QSize referencia_;
  std::function<void()> alRedimensionar_;
  std::function<void(const QStringList&)> alSoltar_;
};

// Lets every pending event run, then returns.
void ProcesaMensajes();
// Runs after every `ProcesaMensajes` (for measurements and tests); an empty function removes it.
void ObservaMensajes(std::function<void()> observador);
