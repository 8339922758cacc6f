#include "ventana.h"

#include <QApplication>
#include <QDropEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>

#include "grupo_radio.h"
#include "hipervinculo.h"
#include "medidor.h"

namespace {

QFont gFuente;
bool gHayFuente = false;
std::function<void()> gObservador;

// The tab control places its pages once it has laid itself out, so that the pages' offset below
// the tabs is known.
class TPestanas : public QTabWidget {
 public:
  using QTabWidget::QTabWidget;
  std::function<void()> alAcomodar;

 protected:
  void resizeEvent(QResizeEvent* e) override {
    QTabWidget::resizeEvent(e);
    if (alAcomodar) alAcomodar();
  }
  void showEvent(QShowEvent* e) override {
    QTabWidget::showEvent(e);
    if (alAcomodar) alAcomodar();
  }
};

// A one-line text box whose Enter key (without Shift, Ctrl or Alt) runs an action.
class TCajaTexto : public QLineEdit {
 public:
  using QLineEdit::QLineEdit;
  std::function<void()> alIntro;

 protected:
  void keyPressEvent(QKeyEvent* e) override {
    const bool intro = e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
    const auto modificadores =
        e->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    if (intro && modificadores == Qt::NoModifier && alIntro) {
      e->accept();
      alIntro();
      return;
    }
    QLineEdit::keyPressEvent(e);
  }
};

QRect Medida(QWidget* w, QRect sitio) {
  if (sitio.width() == kAuto || sitio.height() == kAuto) {
    const QSize hint = w->sizeHint();
    if (sitio.width() == kAuto) sitio.setWidth(hint.width());
    if (sitio.height() == kAuto) sitio.setHeight(hint.height());
  }
  return sitio;
}

}  // namespace

// ---- TControl ----

QWidget* TControl::Widget() const {
  return ventana_->controles_.at(static_cast<std::size_t>(indice_)).widget;
}

QVariant TControl::Value() const {
  const auto& c = ventana_->controles_.at(static_cast<std::size_t>(indice_));
  switch (c.tipo) {
    case TipoControl::kEtiqueta:
    case TipoControl::kHipervinculo:
      return static_cast<QLabel*>(c.widget)->text();
    case TipoControl::kTexto:
      return static_cast<QLineEdit*>(c.widget)->text();
    case TipoControl::kBoton:
      return static_cast<QPushButton*>(c.widget)->text();
    case TipoControl::kEdicion:
      // Line breaks of an edit are CR LF.
      return static_cast<QPlainTextEdit*>(c.widget)->toPlainText().replace(u'\n',
                                                                           QStringLiteral("\r\n"));
    case TipoControl::kPestanas:
      return static_cast<QTabWidget*>(c.widget)->currentIndex() + 1;
    case TipoControl::kMedidor:
      return static_cast<qlonglong>(static_cast<TMedidor*>(c.widget)->Valor());
    case TipoControl::kRadio:
      return static_cast<TGrupoRadio*>(c.widget)->Value();
    case TipoControl::kRejilla:
      return static_cast<TRejilla*>(c.widget)->Value();
  }
  return {};
}

void TControl::SetValue(const QVariant& valor) {
  const auto& c = ventana_->controles_.at(static_cast<std::size_t>(indice_));
  switch (c.tipo) {
    case TipoControl::kEtiqueta:
    case TipoControl::kHipervinculo:
      static_cast<QLabel*>(c.widget)->setText(valor.toString());
      break;
    case TipoControl::kTexto:
      static_cast<QLineEdit*>(c.widget)->setText(valor.toString());
      break;
    case TipoControl::kBoton:
      static_cast<QPushButton*>(c.widget)->setText(valor.toString());
      break;
    case TipoControl::kEdicion:
      static_cast<QPlainTextEdit*>(c.widget)->setPlainText(valor.toString());
      break;
    case TipoControl::kPestanas:
      static_cast<QTabWidget*>(c.widget)->setCurrentIndex(valor.toInt() - 1);
      break;
    case TipoControl::kMedidor: {
      auto* m = static_cast<TMedidor*>(c.widget);
      m->Fija(valor.toLongLong(), m->Maximo());
      break;
    }
    case TipoControl::kRadio:
      static_cast<TGrupoRadio*>(c.widget)->SetValue(valor.toInt());
      break;
    case TipoControl::kRejilla:
      static_cast<TRejilla*>(c.widget)->SetValue(valor.toInt());
      break;
  }
}

bool TControl::Visible() const {
  return !Widget()->isHidden();
}
bool TControl::Enabled() const {
  return Widget()->isEnabled();
}
void TControl::Show() {
  Widget()->show();
}
void TControl::Hide() {
  Widget()->hide();
}
void TControl::Enable() {
  Widget()->setEnabled(true);
}
void TControl::Disable() {
  Widget()->setEnabled(false);
}
void TControl::SetFocus() {
  Widget()->setFocus(Qt::OtherFocusReason);
}

void TControl::Click() {
  if (auto* b = qobject_cast<QPushButton*>(Widget())) b->click();
}

// ---- TVentana ----

TVentana::TVentana() = default;
TVentana::~TVentana() = default;

void TVentana::FuenteDefecto(const QString& familia, int puntos) {
  // Where the Windows dialog font is missing, a face of similar width keeps captions within the
  // places the window gives them.
  if (familia.compare(u"MS Sans Serif", Qt::CaseInsensitive) == 0)
    QFont::insertSubstitutions(
        familia, {QStringLiteral("Microsoft Sans Serif"), QStringLiteral("Liberation Sans"),
                  QStringLiteral("Arimo"), QStringLiteral("Arial")});
  gFuente = QFont(familia, puntos);
  gHayFuente = true;
}

void TVentana::DefineVentana(const QString& nombre, const QString& titulo, int ancho, int alto,
                             std::function<void()> alRedimensionar) {
  setObjectName(nombre);
  setWindowTitle(titulo);
  if (gHayFuente) setFont(gFuente);
  resize(ancho, alto);
  referencia_ = QSize(ancho, alto);
  alRedimensionar_ = std::move(alRedimensionar);
}

int TVentana::Agrega(const QString& nombre, TipoControl tipo, QWidget* widget, QWidget* en,
                     QRect sitio, const QString& ancla) {
  Q_ASSERT_X(!Existe(nombre), "TVentana", "two controls with one name");
  widget->setObjectName(nombre);
  controles_.push_back({nombre, tipo, widget, en, Medida(widget, sitio), LeeAncla(ancla)});
  const int indice = static_cast<int>(controles_.size()) - 1;
  porNombre_.insert(nombre.toLower(), indice);
  AcomodaUno(controles_.back());
  return indice;
}

QLabel* TVentana::DefineEtiqueta(const QString& nombre, QWidget* en, QRect sitio,
                                 const QString& texto, Qt::Alignment alineacion,
                                 const QString& ancla) {
  auto* l = new QLabel(en != nullptr ? en : this);
  l->setTextFormat(Qt::PlainText);
  l->setAlignment(alineacion | Qt::AlignTop);
  l->setText(texto);
  Agrega(nombre, TipoControl::kEtiqueta, l, en, sitio, ancla);
  return l;
}

QLineEdit* TVentana::DefineTexto(const QString& nombre, QWidget* en, QRect sitio,
                                 const QString& ancla, std::function<void()> alCambiar,
                                 std::function<void()> alIntro) {
  auto* t = new TCajaTexto(en != nullptr ? en : this);
  // Files dropped here go to the window, which decides what to do with them.
  t->setAcceptDrops(false);
  t->alIntro = std::move(alIntro);
  if (alCambiar) connect(t, &QLineEdit::textChanged, this, [f = std::move(alCambiar)] { f(); });
  Agrega(nombre, TipoControl::kTexto, t, en, sitio, ancla);
  return t;
}

QPushButton* TVentana::DefineBoton(const QString& nombre, QWidget* en, QRect sitio,
                                   const QString& texto, const QString& ancla,
                                   std::function<void()> accion) {
  auto* b = new QPushButton(texto, en != nullptr ? en : this);
  b->setAutoDefault(false);
  if (accion) connect(b, &QPushButton::clicked, this, [f = std::move(accion)] { f(); });
  Agrega(nombre, TipoControl::kBoton, b, en, sitio, ancla);
  return b;
}

QTabWidget* TVentana::DefinePestanas(const QString& nombre, QWidget* en, QRect sitio,
                                     const QStringList& paginas, const QString& ancla) {
  auto* t = new TPestanas(en != nullptr ? en : this);
  for (const QString& titulo : paginas) {
    auto* pagina = new QWidget;
    t->addTab(pagina, titulo);
    pestanaDePagina_.insert(pagina, t);
  }
  t->alAcomodar = [this, t] { AcomodaPaginas(t); };
  Agrega(nombre, TipoControl::kPestanas, t, en, sitio, ancla);
  return t;
}

QWidget* TVentana::Pagina(const QString& pestanas, int n) {
  auto* t = static_cast<QTabWidget*>(Control(pestanas).Widget());
  return t->widget(n - 1);
}

QPlainTextEdit* TVentana::DefineEdicion(const QString& nombre, QWidget* en, QRect sitio,
                                        const QString& texto, const QString& ancla, bool lParada) {
  auto* e = new QPlainTextEdit(en != nullptr ? en : this);
  e->setReadOnly(true);
  e->setAcceptDrops(false);
  e->setFocusPolicy(lParada ? Qt::StrongFocus : Qt::ClickFocus);
  e->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  e->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  e->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  e->setPlainText(texto);
  Agrega(nombre, TipoControl::kEdicion, e, en, sitio, ancla);
  return e;
}

THipervinculo* TVentana::DefineHipervinculo(const QString& nombre, QWidget* en, QPoint sitio,
                                            const QString& texto, const QUrl& direccion,
                                            const QString& ancla) {
  auto* h = new THipervinculo(texto, direccion, en != nullptr ? en : this);
  Agrega(nombre, TipoControl::kHipervinculo, h, en, QRect(sitio, QSize(kAuto, kAuto)), ancla);
  return h;
}

TMedidor* TVentana::DefineMedidor(const QString& nombre, QWidget* en, QRect sitio,
                                  const QString& ancla) {
  auto* m = new TMedidor(en != nullptr ? en : this);
  Agrega(nombre, TipoControl::kMedidor, m, en, sitio, ancla);
  return m;
}

TGrupoRadio* TVentana::DefineRadio(const QString& nombre, QWidget* en, QPoint sitio,
                                   const QStringList& opciones, int separacion, int valor,
                                   std::function<void()> alCambiar) {
  auto* g = new TGrupoRadio(opciones, separacion, en != nullptr ? en : this);
  g->SetValue(valor);
  g->alCambiar = std::move(alCambiar);
  Agrega(nombre, TipoControl::kRadio, g, en, QRect(sitio, g->size()), {});
  return g;
}

TRejilla* TVentana::DefineRejilla(const QString& nombre, QWidget* en, QRect sitio,
                                  const QList<ColumnaRejilla>& columnas, const QString& ancla,
                                  std::function<void(int)> alCambiar) {
  auto* r = new TRejilla(columnas, en != nullptr ? en : this);
  r->alCambiar = std::move(alCambiar);
  Agrega(nombre, TipoControl::kRejilla, r, en, sitio, ancla);
  return r;
}

int TVentana::Indice(QStringView nombre) const {
  const auto it = porNombre_.constFind(nombre.toString().toLower());
  if (it == porNombre_.constEnd()) qFatal("No existe el control %s", qPrintable(nombre.toString()));
  return it.value();
}

bool TVentana::Existe(QStringView nombre) const {
  return porNombre_.contains(nombre.toString().toLower());
}

TControl TVentana::Control(QStringView nombre) {
  return TControl(this, Indice(nombre));
}

TRejilla& TVentana::Rejilla(QStringView nombre) {
  return *static_cast<TRejilla*>(Control(nombre).Widget());
}

TMedidor& TVentana::MedidorDe(QStringView nombre) {
  return *static_cast<TMedidor*>(Control(nombre).Widget());
}

TGrupoRadio& TVentana::Radio(QStringView nombre) {
  return *static_cast<TGrupoRadio*>(Control(nombre).Widget());
}

QRect TVentana::Sitio(QStringView nombre) {
  return controles_.at(static_cast<std::size_t>(Indice(nombre))).sitio;
}

void TVentana::Coloca(QStringView nombre, QRect sitio) {
  Registro& c = controles_.at(static_cast<std::size_t>(Indice(nombre)));
  c.sitio = sitio;
  AcomodaUno(c);
}

void TVentana::AcomodaUno(const Registro& c) {
  if (c.contenedor == nullptr) {
    c.widget->setGeometry(Reubica(c.sitio, referencia_, size(), c.ancla));
    return;
  }
  QTabWidget* pestanas = pestanaDePagina_.value(c.contenedor);
  const Registro& duena = controles_.at(static_cast<std::size_t>(Indice(pestanas->objectName())));
  // Page controls are placed relative to the tab control; the page begins below the tabs.
  const QPoint desplazamiento = c.contenedor->mapTo(pestanas, QPoint(0, 0));
  const QRect sitio = Reubica(c.sitio, duena.sitio.size(), pestanas->size(), c.ancla);
  c.widget->setGeometry(sitio.translated(-desplazamiento));
}

void TVentana::AcomodaVentana() {
  for (const Registro& c : controles_)
    if (c.contenedor == nullptr) AcomodaUno(c);
}

void TVentana::AcomodaPaginas(QTabWidget* pestanas) {
  for (const Registro& c : controles_)
    if (c.contenedor != nullptr && pestanaDePagina_.value(c.contenedor) == pestanas) AcomodaUno(c);
}

void TVentana::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  AcomodaVentana();
  if (alRedimensionar_) alRedimensionar_();
}

int TVentana::AnchoExterior() const {
  return frameGeometry().width();
}
int TVentana::AltoExterior() const {
  return frameGeometry().height();
}

// The minimum outer size; Qt bounds the client area, so the frame is taken off.
void TVentana::MinWidth(int ancho) {
  setMinimumWidth(ancho - (frameGeometry().width() - width()));
}
void TVentana::MinHeight(int alto) {
  setMinimumHeight(alto - (frameGeometry().height() - height()));
}

void TVentana::AcceptFiles(std::function<void(const QStringList&)> alSoltar) {
  alSoltar_ = std::move(alSoltar);
  setAcceptDrops(static_cast<bool>(alSoltar_));
}

namespace {

QStringList ArchivosLocales(const QMimeData* datos) {
  QStringList rutas;
  if (datos == nullptr) return rutas;
  for (const QUrl& url : datos->urls())
    if (url.isLocalFile()) rutas << url.toLocalFile();
  return rutas;
}

}  // namespace

void TVentana::dragEnterEvent(QDragEnterEvent* e) {
  if (alSoltar_ && !ArchivosLocales(e->mimeData()).isEmpty()) e->acceptProposedAction();
}

void TVentana::dragMoveEvent(QDragMoveEvent* e) {
  if (alSoltar_ && !ArchivosLocales(e->mimeData()).isEmpty()) e->acceptProposedAction();
}

void TVentana::dropEvent(QDropEvent* e) {
  const QStringList rutas = ArchivosLocales(e->mimeData());
  if (!alSoltar_ || rutas.isEmpty()) return;
  e->acceptProposedAction();
  alSoltar_(rutas);
}

void TVentana::Centra() {
  QScreen* pantalla = screen() != nullptr ? screen() : QGuiApplication::primaryScreen();
  if (pantalla == nullptr) return;
  QRect marco = frameGeometry();
  marco.moveCenter(pantalla->availableGeometry().center());
  move(marco.topLeft());
}

void TVentana::Activa() {
  show();
  QApplication::exec();
}

void TVentana::Release() {
  close();
}

void TVentana::ReDraw() {
  update();
}

void ProcesaMensajes() {
  QCoreApplication::processEvents(QEventLoop::AllEvents);
  if (gObservador) gObservador();
}

void ObservaMensajes(std::function<void()> observador) {
  gObservador = std::move(observador);
}
