#include "ventana_qt.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QDropEvent>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QShortcut>
#include <QStyle>
#include <QTabWidget>
#include <QTextDocument>
#include <QUrl>

#include "dialogos_qt.h"
#include "grupo_radio.h"
#include "hipervinculo.h"
#include "medidor.h"
#include "menu_qt.h"
#include "rejilla.h"
#include "texto_qt.h"

namespace {

// Enter, or Enter of the keypad, without Shift, Ctrl or Alt.
bool EsIntro(const QKeyEvent& e) {
  const bool intro = e.key() == Qt::Key_Return || e.key() == Qt::Key_Enter;
  return intro && (e.modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)) ==
                      Qt::NoModifier;
}

// The tab control places its pages' controls once it has laid itself out, so that the pages'
// offset below the tabs is known.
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
    if (EsIntro(*e) && alIntro) {
      e->accept();
      alIntro();
      return;
    }
    QLineEdit::keyPressEvent(e);
  }
};

// A push button that marks its focus with a dotted frame inside its face: some styles draw the
// default button and the focused one alike, and the default button must show the focus too.
class TBoton : public QPushButton {
 public:
  using QPushButton::QPushButton;

 protected:
  void paintEvent(QPaintEvent* e) override {
    QPushButton::paintEvent(e);
    if (!hasFocus()) return;
    QPainter p(this);
    QPen pluma(palette().color(QPalette::ButtonText));
    pluma.setStyle(Qt::DotLine);
    p.setPen(pluma);
    p.drawRect(rect().adjusted(4, 4, -5, -5));
  }
};

// A multi-line edit. It keeps Enter for itself, so that Enter there never presses the window's
// default button, and frames itself in the highlight colour while it has the focus: a read-only
// edit shows no text cursor that would tell where the focus is.
class TEdicion : public QPlainTextEdit {
 public:
  using QPlainTextEdit::QPlainTextEdit;

 protected:
  void keyPressEvent(QKeyEvent* e) override {
    QPlainTextEdit::keyPressEvent(e);
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) e->accept();
  }
  bool event(QEvent* e) override {
    const bool r = QPlainTextEdit::event(e);
    // The frame is painted by the edit itself, around the viewport.
    if (e->type() == QEvent::Paint && hasFocus()) {
      QPainter p(this);
      p.setPen(palette().color(QPalette::Highlight));
      p.drawRect(rect().adjusted(0, 0, -1, -1));
      if (frameWidth() > 1) p.drawRect(rect().adjusted(1, 1, -2, -2));
    }
    return r;
  }
  void focusInEvent(QFocusEvent* e) override {
    QPlainTextEdit::focusInEvent(e);
    update();
  }
  void focusOutEvent(QFocusEvent* e) override {
    QPlainTextEdit::focusOutEvent(e);
    update();
  }
};

Qt::Alignment AlineacionQt(Alineacion a) {
  switch (a) {
    case Alineacion::kIzquierda:
      return Qt::AlignLeft;
    case Alineacion::kDerecha:
      return Qt::AlignRight;
    case Alineacion::kCentro:
      return Qt::AlignHCenter;
  }
  return Qt::AlignLeft;
}

QStringList ListaQt(const std::vector<std::string>& textos) {
  QStringList lista;
  lista.reserve(static_cast<qsizetype>(textos.size()));
  for (const std::string& t : textos) lista << DesdeUtf8(t);
  return lista;
}

std::vector<std::string> ArchivosLocales(const QMimeData* datos) {
  std::vector<std::string> rutas;
  if (datos == nullptr) return rutas;
  for (const QUrl& url : datos->urls())
    if (url.isLocalFile()) rutas.push_back(NombreNativo(url.toLocalFile()));
  return rutas;
}

QLabel* CreaEtiqueta(const Definicion& d, QWidget* padre) {
  auto* l = new QLabel(padre);
  l->setTextFormat(Qt::PlainText);
  l->setAlignment(AlineacionQt(d.alineacion) | Qt::AlignTop);
  l->setWordWrap(d.estilo.lAjuste);
  if (d.estilo.lNegrita) {
    QFont negrita = l->font();
    negrita.setBold(true);
    l->setFont(negrita);
  }
  if (d.estilo.lRoja) {
    QPalette rojo = l->palette();
    rojo.setColor(QPalette::WindowText, QColor(255, 0, 0));
    l->setPalette(rojo);
  }
  l->setText(DesdeUtf8(d.cTexto));
  return l;
}

// A read-only edit: lines wrapped at its width under a vertical scroll bar always shown, or, for an
// edit that scrolls across, long lines kept whole with scroll bars as they are needed; in the
// window's font or the system's fixed-width face at the window's size.
QPlainTextEdit* CreaEdicion(const Definicion& d, QWidget* padre) {
  auto* e = new TEdicion(padre);
  e->setReadOnly(true);
  e->setAcceptDrops(false);
  e->setFocusPolicy(d.lParada ? Qt::StrongFocus : Qt::ClickFocus);
  if (d.lDesplaza) {
    // A box of a line or two: a narrow margin lets its lines fit above the scroll bar.
    e->document()->setDocumentMargin(2);
    e->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    e->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    e->setLineWrapMode(QPlainTextEdit::NoWrap);
  } else {
    e->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    e->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    e->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  }
  if (d.lMonoespaciada) e->setFont(FuenteMonoespaciada(padre->font().pointSizeF()));
  return e;
}

}  // namespace

// Whether every character a results line can show takes the same width in `fuente`: what keeps
// positions under the ruler. Asked of the font's widths, not of its name or of what the font says
// of itself (a face can be monospaced and not say so).
bool EsMonoespaciada(const QFont& fuente) {
  static const QString kMuestra = QStringLiteral("iWm0.+·ÑñÁé X|'");
  const QFontMetricsF medidas(fuente);
  const qreal ancho = medidas.horizontalAdvance(kMuestra.at(0));
  for (const QChar c : kMuestra)
    if (qAbs(medidas.horizontalAdvance(c) - ancho) > 0.01) return false;
  return ancho > 0;
}

// The system's fixed-width face at `puntos`, or the first known monospaced face when that one does
// not draw every character at one width.
QFont FuenteMonoespaciada(qreal puntos) {
  QFont fija = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  fija.setStyleHint(QFont::TypeWriter);
  fija.setFixedPitch(true);
  fija.setPointSizeF(puntos);
  if (EsMonoespaciada(fija)) return fija;
  for (const char* familia : {"DejaVu Sans Mono", "Liberation Mono", "Noto Sans Mono",
                              "Courier New", "Courier", "monospace"}) {
    QFont otra(QString::fromLatin1(familia));
    otra.setStyleHint(QFont::TypeWriter);
    otra.setFixedPitch(true);
    otra.setPointSizeF(puntos);
    if (EsMonoespaciada(otra)) return otra;
  }
  return fija;
}

namespace {

// The settings of the program, per user: on Linux Analizador/analizador.conf in the user's
// configuration folder.
QSettings Ajustes() {
  return QSettings(QStringLiteral("Analizador"), QStringLiteral("analizador"));
}

// An edit's text keeps its line breaks as LF; the layer reads and writes them as CR LF.
QString TextoEdicion(const std::string& texto) {
  return DesdeUtf8(texto).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

}  // namespace

// ---- The frame: the top-level widget, which reports resizes, drops and closing ----

class TVentanaQt::TMarco : public QWidget {
 public:
  explicit TMarco(TVentanaQt& ventana) : ventana_(ventana) {}

 protected:
  // The focus is always shown, not only once the keyboard has moved it. Qt clears the mark when it
  // makes the native window, so it is set once the window shows.
  void showEvent(QShowEvent* e) override {
    QWidget::showEvent(e);
    setAttribute(Qt::WA_KeyboardFocusChange);
  }
  void resizeEvent(QResizeEvent* e) override {
    QWidget::resizeEvent(e);
    ventana_.Redimensionada(Medida{width(), height()});
  }
  void closeEvent(QCloseEvent* e) override {
    if (ventana_.PideCerrar()) {
      ventana_.Despide();
      e->accept();
    } else {
      e->ignore();
    }
  }
  void dragEnterEvent(QDragEnterEvent* e) override {
    if (!ArchivosLocales(e->mimeData()).empty()) e->acceptProposedAction();
  }
  void dragMoveEvent(QDragMoveEvent* e) override {
    if (!ArchivosLocales(e->mimeData()).empty()) e->acceptProposedAction();
  }
  void dropEvent(QDropEvent* e) override {
    const std::vector<std::string> rutas = ArchivosLocales(e->mimeData());
    if (rutas.empty()) return;
    e->acceptProposedAction();
    ventana_.Soltados(rutas);
  }

 private:
  TVentanaQt& ventana_;
};

// ---- TVentanaQt ----

TVentanaQt::TVentanaQt()
    : marco_(std::make_unique<TMarco>(*this)),
      dialogos_(std::make_unique<DialogosQt>(marco_.get())) {
  enfoque_ = QObject::connect(qApp, &QApplication::focusChanged, marco_.get(),
                              [this](QWidget*, QWidget* ahora) { MarcaEnfocado(ahora); });
}

TVentanaQt::~TVentanaQt() {
  // The widgets go with the frame; none of them may call back into a window being destroyed.
  QObject::disconnect(enfoque_);
  for (QWidget* w : widgets_) w->blockSignals(true);
  for (int i = 0; i < Controles(); ++i) {
    if (TipoDe(i) == TipoControl::kRejilla) {
      auto* r = static_cast<TRejilla*>(WidgetDe(i));
      r->alElegir = {};
      r->alActivar = {};
      r->alCopiar = {};
    }
    if (TipoDe(i) == TipoControl::kRadio) static_cast<TGrupoRadio*>(WidgetDe(i))->alCambiar = {};
    if (TipoDe(i) == TipoControl::kPestanas) static_cast<TPestanas*>(WidgetDe(i))->alAcomodar = {};
  }
  marco_.reset();
}

QWidget& TVentanaQt::Marco() const {
  return *marco_;
}

QWidget* TVentanaQt::Widget(std::string_view cNombre) const {
  return WidgetDe(Indice(cNombre));
}

TRejilla& TVentanaQt::Rejilla(std::string_view cNombre) const {
  return *static_cast<TRejilla*>(Widget(cNombre));
}

TMedidor& TVentanaQt::MedidorDe(std::string_view cNombre) const {
  return *static_cast<TMedidor*>(Widget(cNombre));
}

TGrupoRadio& TVentanaQt::Radio(std::string_view cNombre) const {
  return *static_cast<TGrupoRadio*>(Widget(cNombre));
}

QTabWidget& TVentanaQt::Pestanas(std::string_view cNombre) const {
  return *static_cast<QTabWidget*>(Widget(cNombre));
}

void TVentanaQt::CreaVentana(const std::string& cNombre, const std::string& cTitulo,
                             Medida cliente) {
  marco_->setObjectName(DesdeUtf8(cNombre));
  marco_->setWindowTitle(DesdeUtf8(cTitulo));
  marco_->resize(cliente.nAncho, cliente.nAlto);
}

void TVentanaQt::EscribeTitulo(const std::string& cTitulo) {
  marco_->setWindowTitle(DesdeUtf8(cTitulo));
}

void TVentanaQt::FijaFuente(const std::string& cFamilia, int nPuntos) {
  const QString familia = DesdeUtf8(cFamilia);
  // Where the Windows dialog font is missing, a face of similar width keeps captions within the
  // places the window gives them.
  if (familia.compare(u"MS Sans Serif", Qt::CaseInsensitive) == 0)
    QFont::insertSubstitutions(
        familia, {QStringLiteral("Microsoft Sans Serif"), QStringLiteral("Liberation Sans"),
                  QStringLiteral("Arimo"), QStringLiteral("Arial")});
  marco_->setFont(QFont(familia, nPuntos));
}

void TVentanaQt::Crea(int i, const Definicion& d) {
  Q_ASSERT(i == static_cast<int>(widgets_.size()));
  QWidget* padre = marco_.get();
  if (d.nPestanas >= 0)
    padre = static_cast<QTabWidget*>(WidgetDe(d.nPestanas))->widget(d.nPagina - 1);
  Q_ASSERT_X(padre != nullptr, "TVentanaQt", "a page the tab control does not have");

  QWidget* w = nullptr;
  switch (d.tipo) {
    case TipoControl::kEtiqueta:
      w = CreaEtiqueta(d, padre);
      break;
    case TipoControl::kTexto: {
      auto* t = new TCajaTexto(padre);
      // Files dropped here go to the window, which decides what to do with them.
      t->setAcceptDrops(false);
      t->alIntro = d.alIntro;
      if (d.alCambiar) QObject::connect(t, &QLineEdit::textChanged, t, [f = d.alCambiar] { f(); });
      w = t;
      break;
    }
    case TipoControl::kBoton: {
      auto* b = new TBoton(DesdeUtf8(d.cTexto), padre);
      b->setAutoDefault(false);
      if (d.alPulsar) QObject::connect(b, &QPushButton::clicked, b, [f = d.alPulsar] { f(); });
      w = b;
      break;
    }
    case TipoControl::kPestanas: {
      auto* t = new TPestanas(padre);
      for (const std::string& titulo : d.aOpciones) t->addTab(new QWidget, DesdeUtf8(titulo));
      t->alAcomodar = [this, i] { AcomodaPaginas(i); };
      if (d.alCambiar)
        QObject::connect(t, &QTabWidget::currentChanged, t, [f = d.alCambiar] { f(); });
      w = t;
      break;
    }
    case TipoControl::kEdicion: {
      QPlainTextEdit* e = CreaEdicion(d, padre);
      e->setPlainText(TextoEdicion(d.cTexto));
      w = e;
      break;
    }
    case TipoControl::kHipervinculo: {
      auto* h = new THipervinculo(DesdeUtf8(d.cTexto), QUrl(DesdeUtf8(d.cDireccion)), padre);
      h->alPulsar = [this, direccion = d.cDireccion] { Dialogo().AbreDireccion(direccion); };
      w = h;
      break;
    }
    case TipoControl::kMedidor:
      w = new TMedidor(padre);
      break;
    case TipoControl::kRadio: {
      auto* g = new TGrupoRadio(ListaQt(d.aOpciones), d.nSeparacion, padre);
      g->SetValue(d.nValor);
      g->alCambiar = d.alCambiar;
      g->alRepetir = d.alRepetir;
      w = g;
      break;
    }
    case TipoControl::kRejilla: {
      QList<ColumnaQt> columnas;
      for (const ColumnaRejilla& c : d.aColumnas)
        columnas.push_back({DesdeUtf8(c.cTitulo), c.nAncho, AlineacionQt(c.alineacion)});
      auto* r = new TRejilla(columnas, d.lVarias, padre);
      r->alElegir = [this, i](int n) { FilaElegida(i, n); };
      r->alActivar = d.alActivarFila;
      r->alCopiar = d.alCopiar;
      if (d.alOrdenar) r->FijaAlOrdenar(d.alOrdenar);
      w = r;
      break;
    }
  }
  w->setObjectName(DesdeUtf8(d.cNombre));
  // A control created after the window is shown shows itself, as every control does at first.
  if (padre->isVisible()) w->show();
  widgets_.push_back(w);
}

Medida TVentanaQt::Natural(int i) const {
  const QSize s = WidgetDe(i)->sizeHint();
  return Medida{s.width(), s.height()};
}

Medida TVentanaQt::NaturalOpcion(int i, int n) const {
  const QSize s = static_cast<TGrupoRadio*>(WidgetDe(i))->Opcion(n)->sizeHint();
  return Medida{s.width(), s.height()};
}

void TVentanaQt::ColocaOpciones(int i, const std::vector<Rect>& opciones) {
  QList<QRect> sitios;
  for (const Rect& r : opciones) sitios << QRect(r.x, r.y, r.nAncho, r.nAlto);
  static_cast<TGrupoRadio*>(WidgetDe(i))->Coloca(sitios);
}

void TVentanaQt::Mueve(int i, Rect r) {
  QWidget* w = WidgetDe(i);
  QRect sitio(r.x, r.y, r.nAncho, r.nAlto);
  const int pestanas = RegistroDe(i).nPestanas;
  if (pestanas >= 0) {
    // Page controls are placed relative to the tab control; the page begins below the tabs.
    QWidget* tab = WidgetDe(pestanas);
    sitio.translate(-w->parentWidget()->mapTo(tab, QPoint(0, 0)));
  }
  w->setGeometry(sitio);
}

void TVentanaQt::AcomodaPaginas(int i) {
  for (int j = 0; j < Controles(); ++j)
    if (RegistroDe(j).nPestanas == i) Mueve(j, Lugar(j));
}

std::string TVentanaQt::LeeTexto(int i) const {
  QWidget* w = WidgetDe(i);
  switch (TipoDe(i)) {
    case TipoControl::kEtiqueta:
    case TipoControl::kHipervinculo:
      return AUtf8(static_cast<QLabel*>(w)->text());
    case TipoControl::kTexto:
      return AUtf8(static_cast<QLineEdit*>(w)->text());
    case TipoControl::kBoton:
      return AUtf8(static_cast<QPushButton*>(w)->text());
    case TipoControl::kEdicion:
      // Line breaks of an edit are CR LF.
      return AUtf8(
          static_cast<QPlainTextEdit*>(w)->toPlainText().replace(u'\n', QStringLiteral("\r\n")));
    case TipoControl::kMedidor:
      return AUtf8(static_cast<TMedidor*>(w)->text());
    case TipoControl::kPestanas: {
      const auto* t = static_cast<QTabWidget*>(w);
      return AUtf8(t->tabText(t->currentIndex()));
    }
    case TipoControl::kRadio: {
      const auto* g = static_cast<TGrupoRadio*>(w);
      return g->Value() > 0 ? AUtf8(g->Opcion(g->Value())->text()) : std::string();
    }
    case TipoControl::kRejilla:
      break;
  }
  return {};
}

void TVentanaQt::EscribeOpcion(int i, int n, const std::string& cTexto) {
  if (TipoDe(i) != TipoControl::kRadio) return;
  auto* g = static_cast<TGrupoRadio*>(WidgetDe(i));
  g->SetTexto(n, DesdeUtf8(cTexto));
}

void TVentanaQt::EscribeTexto(int i, const std::string& cTexto) {
  QWidget* w = WidgetDe(i);
  switch (TipoDe(i)) {
    case TipoControl::kEtiqueta:
    case TipoControl::kHipervinculo:
      static_cast<QLabel*>(w)->setText(DesdeUtf8(cTexto));
      break;
    case TipoControl::kTexto:
      static_cast<QLineEdit*>(w)->setText(DesdeUtf8(cTexto));
      break;
    case TipoControl::kBoton:
      static_cast<QPushButton*>(w)->setText(DesdeUtf8(cTexto));
      break;
    case TipoControl::kEdicion:
      static_cast<QPlainTextEdit*>(w)->setExtraSelections({});
      static_cast<QPlainTextEdit*>(w)->setPlainText(TextoEdicion(cTexto));
      break;
    case TipoControl::kPestanas:
    case TipoControl::kMedidor:
    case TipoControl::kRadio:
    case TipoControl::kRejilla:
      break;
  }
}

int TVentanaQt::LeeValor(int i) const {
  QWidget* w = WidgetDe(i);
  switch (TipoDe(i)) {
    case TipoControl::kPestanas:
      return static_cast<QTabWidget*>(w)->currentIndex() + 1;
    case TipoControl::kRadio:
      return static_cast<TGrupoRadio*>(w)->Value();
    case TipoControl::kRejilla:
      return static_cast<TRejilla*>(w)->Value();
    case TipoControl::kMedidor:
      return static_cast<TMedidor*>(w)->Porcentaje();
    default:
      return 0;
  }
}

void TVentanaQt::EscribeValor(int i, int n) {
  QWidget* w = WidgetDe(i);
  switch (TipoDe(i)) {
    case TipoControl::kPestanas:
      static_cast<QTabWidget*>(w)->setCurrentIndex(n - 1);
      break;
    case TipoControl::kRadio:
      static_cast<TGrupoRadio*>(w)->SetValue(n);
      break;
    case TipoControl::kRejilla:
      static_cast<TRejilla*>(w)->SetValue(n);
      break;
    default:
      break;
  }
}

bool TVentanaQt::EsVisible(int i) const {
  return !WidgetDe(i)->isHidden();
}

void TVentanaQt::FijaVisible(int i, bool lVisible) {
  WidgetDe(i)->setVisible(lVisible);
}

bool TVentanaQt::EsActivo(int i) const {
  return WidgetDe(i)->isEnabled();
}

void TVentanaQt::FijaActivo(int i, bool lActivo) {
  WidgetDe(i)->setEnabled(lActivo);
}

void TVentanaQt::Enfoca(int i) {
  WidgetDe(i)->setFocus(Qt::OtherFocusReason);
}

void TVentanaQt::Pulsa(int i) {
  if (TipoDe(i) == TipoControl::kBoton) static_cast<QPushButton*>(WidgetDe(i))->click();
}

void TVentanaQt::Medidor(int i, const EstadoMedidor& m) {
  static_cast<TMedidor*>(WidgetDe(i))->Fija(m);
}

void TVentanaQt::AddItem(int i, std::vector<std::string> fila) {
  static_cast<TRejilla*>(WidgetDe(i))->AddItem(ListaQt(fila));
}

void TVentanaQt::DeleteAllItems(int i) {
  static_cast<TRejilla*>(WidgetDe(i))->DeleteAllItems();
}

int TVentanaQt::ItemCount(int i) const {
  return static_cast<TRejilla*>(WidgetDe(i))->ItemCount();
}

std::string TVentanaQt::LeeCelda(int i, int nFila, int nColumna) const {
  return AUtf8(static_cast<TRejilla*>(WidgetDe(i))->Celda(nFila, nColumna));
}

void TVentanaQt::MuestraFila(int i, int nFila) {
  static_cast<TRejilla*>(WidgetDe(i))->AseguraVisible(nFila - 1);
}

void TVentanaQt::FijaOrden(int i, int nColumna, bool lAscendente) {
  QHeaderView* cabecera = static_cast<TRejilla*>(WidgetDe(i))->horizontalHeader();
  cabecera->setSortIndicatorShown(nColumna > 0);
  cabecera->setSortIndicator(nColumna > 0 ? nColumna - 1 : -1,
                             lAscendente ? Qt::AscendingOrder : Qt::DescendingOrder);
}

void TVentanaQt::FijaAnchoColumna(int i, int nColumna, int nAncho) {
  static_cast<TRejilla*>(WidgetDe(i))->setColumnWidth(nColumna - 1, nAncho);
}

// The frame the window manager draws is known only once the window shows, and not always then.
// The window's outer size is taken as its client area and a title bar of the style's height, both
// ways, so that a place read and given back is the same place.
int TVentanaQt::AltoBarra() const {
  return marco_->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, marco_.get());
}

Medida TVentanaQt::TamanoExterior() const {
  return Medida{marco_->width(), marco_->height() + AltoBarra()};
}

Medida TVentanaQt::TamanoCliente() const {
  return Medida{marco_->width(), marco_->height()};
}

void TVentanaQt::FijaMinimoExterior(Medida minimo) {
  marco_->setMinimumSize(qMax(minimo.nAncho, 0), qMax(minimo.nAlto - AltoBarra(), 0));
}

LugarVentana TVentanaQt::LeeLugarVentana() const {
  const bool lMaximizada = marco_->isMaximized();
  const QRect cliente =
      lMaximizada || marco_->isMinimized() ? marco_->normalGeometry() : marco_->geometry();
  const int barra = AltoBarra();
  return {{cliente.x(), cliente.y() - barra, cliente.width(), cliente.height() + barra},
          lMaximizada};
}

void TVentanaQt::FijaLugarVentana(const LugarVentana& lugar) {
  const Rect& r = lugar.exterior;
  const int barra = AltoBarra();
  marco_->setGeometry(r.x, r.y + barra, r.nAncho, qMax(r.nAlto - barra, 0));
  marco_->setWindowState(lugar.lMaximizada ? marco_->windowState() | Qt::WindowMaximized
                                           : marco_->windowState() & ~Qt::WindowMaximized);
}

Rect TVentanaQt::AreaDeTrabajo(const Rect& cerca) const {
  // The screen that holds most of the place, else the main one.
  const QRect buscado(cerca.x, cerca.y, cerca.nAncho, cerca.nAlto);
  QScreen* elegida = QGuiApplication::primaryScreen();
  qint64 mayor = 0;
  for (QScreen* pantalla : QGuiApplication::screens()) {
    const QRect comun = pantalla->availableGeometry().intersected(buscado);
    const qint64 area = comun.isEmpty() ? 0 : qint64{comun.width()} * comun.height();
    if (area > mayor) {
      mayor = area;
      elegida = pantalla;
    }
  }
  if (elegida == nullptr) return {};
  const QRect a = elegida->availableGeometry();
  return {a.x(), a.y(), a.width(), a.height()};
}

void TVentanaQt::AceptaArchivos(bool lAcepta) {
  marco_->setAcceptDrops(lAcepta);
}

void TVentanaQt::Ejecuta() {
  marco_->show();
  QApplication::exec();
}

void TVentanaQt::EncolaTarea(std::function<void()> tarea) {
  // A queued call runs from the event loop after the events already posted.
  QMetaObject::invokeMethod(marco_.get(), std::move(tarea), Qt::QueuedConnection);
}

void TVentanaQt::Release() {
  marco_->close();
}

void TVentanaQt::ReDraw() {
  marco_->update();
}

void TVentanaQt::Bombea() {
  QCoreApplication::processEvents(QEventLoop::AllEvents);
}

Dialogos& TVentanaQt::DialogosPropios() {
  return *dialogos_;
}

Medida TVentanaQt::Mide(const std::string& cTexto, bool lNegrita) const {
  QFont fuente = marco_->font();
  fuente.setBold(lNegrita);
  // As a label measures its caption.
  const QSize s =
      QFontMetrics(fuente)
          .boundingRect(QRect(0, 0, 2000, 2000), Qt::AlignLeft | Qt::AlignTop, DesdeUtf8(cTexto))
          .size();
  return Medida{s.width(), s.height()};
}

std::vector<int> TVentanaQt::FilasElegidas(int i) const {
  if (TipoDe(i) != TipoControl::kRejilla) return {};
  return static_cast<TRejilla*>(WidgetDe(i))->Elegidas();
}

void TVentanaQt::FijaAyuda(int i, const std::string& cTexto) {
  WidgetDe(i)->setToolTip(DesdeUtf8(cTexto));
}

void TVentanaQt::FijaMenu(int i, std::vector<OpcionMenu> opciones) {
  TMenuContextual::Instala(WidgetDe(i), std::move(opciones));
}

void TVentanaQt::MarcaEnfocado(QWidget* enfocado) {
  QPushButton* boton = enfocado != nullptr && enfocado->window() == marco_.get()
                           ? qobject_cast<QPushButton*>(enfocado)
                           : nullptr;
  for (int j = 0; j < Controles(); ++j) {
    if (TipoDe(j) != TipoControl::kBoton) continue;
    auto* b = static_cast<QPushButton*>(WidgetDe(j));
    if (b->isDefault() != (b == boton)) b->setDefault(b == boton);
  }
}

void TVentanaQt::SeleccionaTexto(int i, int nDesde, int nLargo) {
  QWidget* w = WidgetDe(i);
  if (TipoDe(i) == TipoControl::kTexto) {
    static_cast<QLineEdit*>(w)->setSelection(nDesde, nLargo);
    return;
  }
  if (TipoDe(i) != TipoControl::kEdicion) return;
  auto* e = static_cast<QPlainTextEdit*>(w);
  // Positions count characters, a line break as one, as the edit's document does.
  const int fin = e->document()->characterCount() - 1;
  const int desde = qBound(0, nDesde, fin);
  const int hasta = qBound(desde, nDesde + nLargo, fin);
  QTextCursor cursor(e->document());
  // The end is brought into view first, then the beginning: a selection narrower than the edit
  // ends up wholly in view, a wider one shows its beginning.
  cursor.setPosition(hasta);
  e->setTextCursor(cursor);
  e->ensureCursorVisible();
  cursor.setPosition(hasta);
  cursor.setPosition(desde, QTextCursor::KeepAnchor);
  e->setTextCursor(cursor);
  e->ensureCursorVisible();
  // The mark stays when a click in the edit moves its cursor and drops the selection: it is drawn
  // apart from the selection, in the selection's colours, until the text changes.
  QTextEdit::ExtraSelection marca;
  marca.cursor = cursor;
  marca.format.setBackground(e->palette().brush(QPalette::Active, QPalette::Highlight));
  marca.format.setForeground(e->palette().brush(QPalette::Active, QPalette::HighlightedText));
  e->setExtraSelections(desde < hasta ? QList<QTextEdit::ExtraSelection>{marca}
                                      : QList<QTextEdit::ExtraSelection>{});
}

void TVentanaQt::FijaAtajo(Tecla tecla, std::function<void()> accion) {
  QList<QKeySequence> secuencias;
  switch (tecla) {
    case Tecla::kF1:
      secuencias = {QKeySequence(Qt::Key_F1)};
      break;
    case Tecla::kPaginaSiguiente:
      secuencias = {QKeySequence(Qt::CTRL | Qt::Key_Tab),
                    QKeySequence(Qt::CTRL | Qt::Key_PageDown)};
      break;
    case Tecla::kEscape:
      secuencias = {QKeySequence(Qt::Key_Escape)};
      break;
    case Tecla::kPaginaAnterior:
      // Shift+Tab arrives as Backtab, with or without Shift among the modifiers.
      secuencias = {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab),
                    QKeySequence(Qt::CTRL | Qt::Key_Backtab),
                    QKeySequence(Qt::CTRL | Qt::Key_PageUp)};
      break;
  }
  // A key given a new action forgets the old one.
  delete atajos_[tecla];
  auto* atajo = new QShortcut(marco_.get());
  atajo->setKeys(secuencias);
  atajos_[tecla] = atajo;
  atajo->setContext(Qt::WindowShortcut);
  QObject::connect(atajo, &QShortcut::activated, marco_.get(), [accion = std::move(accion)] {
    if (accion) accion();
  });
}

// Qt turns the line ends into the platform's own where it has one (CR LF on Windows).
void TVentanaQt::CopiaTexto(const std::string& cTexto) {
  QGuiApplication::clipboard()->setText(DesdeUtf8(cTexto));
}

std::string TVentanaQt::LeeAjuste(const std::string& cClave) const {
  return AUtf8(Ajustes().value(DesdeUtf8(cClave)).toString());
}

void TVentanaQt::EscribeAjuste(const std::string& cClave, const std::string& cValor) {
  QSettings ajustes = Ajustes();
  ajustes.setValue(DesdeUtf8(cClave), DesdeUtf8(cValor));
  ajustes.sync();
}
