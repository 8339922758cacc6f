// Qt's own texts in Spanish once the program loads Qt's translation, as its main does: the button
// of the information box, the context menus of the text box and of an edit, the open and save
// dialogs and the question before replacing a file.
#include "idioma_qt.h"

#include <QAbstractButton>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

#include "ajustes_prueba.h"
#include "dialogo_archivo_prueba.h"
#include "dialogos_qt.h"
#include "texto_qt.h"
#include "ventana_qt.h"

namespace {

// A caption as the user reads it: without the access key's "&" and the shortcut after a tab.
QString Leido(QString texto) {
  texto = texto.section(u'\t', 0, 0);
  return texto.remove(u'&');
}

QStringList Leidos(const QList<QAbstractButton*>& botones) {
  QStringList textos;
  for (const QAbstractButton* b : botones) textos << Leido(b->text());
  textos.sort();
  return textos;
}

// Runs `mira` on the modal box or popup menu shown when the program next handles its events, then
// closes it.
void AlAparecer(std::function<void(QWidget*)> mira) {
  QTimer::singleShot(0, [mira = std::move(mira)] {
    QWidget* w = QApplication::activePopupWidget() != nullptr ? QApplication::activePopupWidget()
                                                              : QApplication::activeModalWidget();
    mira(w);
    if (w != nullptr) w->close();
  });
}

}  // namespace

class IdiomaQtTest : public QObject {
  Q_OBJECT

  AjustesAparte ajustes_;

 private slots:
  void initTestCase() { QVERIFY(TraduceQtAlEspanol(*qApp)); }

  void TheInformationBox() {
    QStringList botones;
    AlAparecer([&](QWidget* w) {
      if (auto* caja = qobject_cast<QMessageBox*>(w)) botones = Leidos(caja->buttons());
    });
    DialogosQt(nullptr).Informa("Analizador", "Análisis terminado.", Gravedad::kInformacion);
    QCOMPARE(botones, QStringList{QStringLiteral("Aceptar")});
  }

  // The question box says "Sí" and "No"; "No" is the default and what Esc answers.
  void TheQuestionBox() {
    QStringList botones;
    QString defecto;
    AlAparecer([&](QWidget* w) {
      auto* caja = qobject_cast<QMessageBox*>(w);
      QVERIFY(caja != nullptr);
      botones = Leidos(caja->buttons());
      defecto = Leido(caja->defaultButton()->text());
      QTest::keyClick(caja, Qt::Key_Escape);
    });
    QVERIFY(!DialogosQt(nullptr).Pregunta("Analizador", "¿Desea salir?"));
    QCOMPARE(botones, (QStringList{QStringLiteral("No"), QStringLiteral("Sí")}));
    QCOMPARE(defecto, QStringLiteral("No"));
    AlAparecer([](QWidget* w) {
      auto* caja = qobject_cast<QMessageBox*>(w);
      QVERIFY(caja != nullptr);
      for (QAbstractButton* b : caja->buttons())
        if (Leido(b->text()) == QStringLiteral("Sí")) b->click();
    });
    QVERIFY(DialogosQt(nullptr).Pregunta("Analizador", "¿Desea salir?"));
  }

  // The box that tells where a file went offers "Abrir carpeta" beside "Aceptar", the default
  // and what Esc answers.
  void TheSavedFileBox() {
    for (const bool abre : {false, true}) {
      QStringList botones;
      AlAparecer([&](QWidget* w) {
        auto* caja = qobject_cast<QMessageBox*>(w);
        QVERIFY(caja != nullptr);
        botones = Leidos(caja->buttons());
        QCOMPARE(Leido(caja->defaultButton()->text()), QStringLiteral("Aceptar"));
        if (!abre) {
          QTest::keyClick(caja, Qt::Key_Escape);
          return;
        }
        for (QAbstractButton* b : caja->buttons())
          if (Leido(b->text()) == QStringLiteral("Abrir carpeta")) b->click();
      });
      QCOMPARE(
          DialogosQt(nullptr).OfreceCarpeta("Analizador", "Se guardó el informe en /tmp/i.html."),
          abre);
      QCOMPARE(botones, (QStringList{QStringLiteral("Abrir carpeta"), QStringLiteral("Aceptar")}));
    }
  }

  // The menus Qt gives a text box and a read-only edit, as the window defines them.
  void TheTextBoxesMenus() {
    TVentanaQt v;
    v.FuenteDefecto("MS Sans Serif", 9);
    v.DefineVentana("Prueba", "Prueba", 300, 200);
    v.DefineTexto("Caja", kEnVentana, {10, 10, 280, 19}, "", {}, {});
    v.DefineEdicion("Detalle", kEnVentana, {10, 40, 280, 100}, "Línea 1\r\nLínea 2", "", true);
    v.Control("Caja").SetTexto("/tmp/resultados.txt");
    v.Marco().show();
    QVERIFY(QTest::qWaitForWindowExposed(&v.Marco()));
    struct Caso {
      const char* control;
      QWidget* destino;  // where a right click lands
      QStringList deben;
    };
    const Caso casos[] = {
        {"Caja",
         v.Widget("Caja"),
         {QStringLiteral("Deshacer"), QStringLiteral("Cortar"), QStringLiteral("Copiar"),
          QStringLiteral("Pegar"), QStringLiteral("Seleccionar todo")}},
        {"Detalle",
         static_cast<QPlainTextEdit*>(v.Widget("Detalle"))->viewport(),
         {QStringLiteral("Copiar"), QStringLiteral("Seleccionar todo")}},
    };
    for (const Caso& c : casos) {
      QStringList opciones;
      AlAparecer([&](QWidget* w) {
        if (auto* menu = qobject_cast<QMenu*>(w))
          for (const QAction* a : menu->actions())
            if (!a->isSeparator()) opciones << Leido(a->text());
      });
      const QPoint punto = c.destino->rect().center();
      QContextMenuEvent clic(QContextMenuEvent::Mouse, punto, c.destino->mapToGlobal(punto));
      QCoreApplication::sendEvent(c.destino, &clic);
      // Qt pops these menus up without waiting for them.
      QTRY_VERIFY2(!opciones.isEmpty(), c.control);
      for (const QString& o : c.deben) QVERIFY2(opciones.contains(o), qPrintable(o));
      for (const char* ingles : {"Copy", "Select All", "Paste"})
        QVERIFY2(!opciones.contains(QString::fromLatin1(ingles)), c.control);
    }
  }

  // The dialogs Qt draws itself: their captions, buttons and tooltips.
  void TheFileDialogs() {
    const CarpetaDeArchivos carpeta({QStringLiteral("existente.txt")});
    const std::vector<FiltroArchivo> filtros = {{"Archivos de texto (*.txt)", "*.txt"}};
    std::unique_ptr<QFileDialog> abrir(
        CreaDialogoArchivo(nullptr, QStringLiteral("Abrir"), filtros, carpeta.Ruta()));
    QVERIFY(MuestraEn(*abrir, carpeta.Ruta()));
    struct Etiqueta {
      const char* nombre;
      QString texto;
    };
    // The captions in the program's words, where Qt's translation says "fichero".
    const Etiqueta etiquetas[] = {{"lookInLabel", QStringLiteral("Buscar en:")},
                                  {"fileNameLabel", QStringLiteral("Nombre del archivo:")},
                                  {"fileTypeLabel", QStringLiteral("Tipo de archivo:")}};
    for (const Etiqueta& e : etiquetas) {
      auto* l = abrir->findChild<QLabel*>(QString::fromLatin1(e.nombre));
      QVERIFY2(l != nullptr, e.nombre);
      QCOMPARE(Leido(l->text()), e.texto);
    }
    const Etiqueta ayudas[] = {{"backButton", QStringLiteral("Atrás")},
                               {"toParentButton", QStringLiteral("Carpeta superior")},
                               {"newFolderButton", QStringLiteral("Crear nueva carpeta")}};
    for (const Etiqueta& e : ayudas) {
      auto* b = abrir->findChild<QAbstractButton*>(QString::fromLatin1(e.nombre));
      QVERIFY2(b != nullptr, e.nombre);
      QCOMPARE(b->toolTip(), e.texto);
    }
    QCOMPARE(Leidos(abrir->findChild<QDialogButtonBox*>()->buttons()),
             (QStringList{QStringLiteral("Abrir"), QStringLiteral("Cancelar")}));
    // Nothing the dialog shows says "fichero": no caption, button, tooltip or menu option.
    QStringList vistos;
    for (const QLabel* l : abrir->findChildren<QLabel*>()) vistos << l->text();
    for (const QAbstractButton* b : abrir->findChildren<QAbstractButton*>())
      vistos << b->text() << b->toolTip();
    for (const QAction* a : abrir->findChildren<QAction*>()) vistos << a->text();
    for (const QString& v : vistos)
      QVERIFY2(!v.contains(QStringLiteral("fichero"), Qt::CaseInsensitive), qPrintable(v));
    QVERIFY(vistos.contains(QStringLiteral("Mostrar los archivos &ocultos")));
    // A folder's type in the detailed view, which Qt's translation leaves in English.
    QVERIFY(QDir(carpeta.Ruta()).mkdir(QStringLiteral("Subcarpeta")));
    abrir->setViewMode(QFileDialog::Detail);
    auto* modelo = abrir->findChild<QFileSystemModel*>();
    QVERIFY(modelo != nullptr);
    QTRY_COMPARE(modelo->type(modelo->index(carpeta.Ruta() + QStringLiteral("/Subcarpeta"))),
                 QStringLiteral("Carpeta"));
    // A name that names no file is told in the program's words.
    QString aviso;
    AlAparecer([&](QWidget* w) {
      if (auto* caja = qobject_cast<QMessageBox*>(w)) aviso = caja->text();
    });
    auto* nombre = abrir->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    nombre->setText(QStringLiteral("no existe.txt"));
    QTest::keyClick(nombre, Qt::Key_Return);
    QVERIFY2(aviso.contains(QStringLiteral("No se encontró el archivo.")), qPrintable(aviso));
    QVERIFY2(!aviso.contains(QStringLiteral("fichero")), qPrintable(aviso));

    std::unique_ptr<QFileDialog> guardar(CreaDialogoGuardar(
        nullptr, QStringLiteral("Exportar"), filtros, carpeta.Ruta() + "/existente.txt"));
    QVERIFY(MuestraEn(*guardar, carpeta.Ruta()));
    QCOMPARE(Leidos(guardar->findChild<QDialogButtonBox*>()->buttons()),
             (QStringList{QStringLiteral("Cancelar"), QStringLiteral("Guardar")}));
    // Replacing a file is asked in Spanish.
    QString pregunta;
    QStringList respuestas;
    AlAparecer([&](QWidget* w) {
      if (auto* caja = qobject_cast<QMessageBox*>(w)) {
        pregunta = caja->text();
        respuestas = Leidos(caja->buttons());
      }
    });
    QTest::keyClick(guardar->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")), Qt::Key_Return);
    QVERIFY2(pregunta.contains(QStringLiteral("ya existe")), qPrintable(pregunta));
    QVERIFY2(pregunta.contains(QStringLiteral("¿Desea reemplazarlo?")), qPrintable(pregunta));
    QCOMPARE(respuestas, (QStringList{QStringLiteral("No"), QStringLiteral("Sí")}));
  }
};

QTEST_MAIN(IdiomaQtTest)
#include "idioma_qt_test.moc"
