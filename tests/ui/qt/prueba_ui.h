// What the window tests share: dialogs answered at once, results files written on the fly, and
// the window built, shown and ready to be driven.
#pragma once

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "dialogos.h"
#include "rejilla.h"
#include "ventana.h"
#include "ventana_main.h"

// Records every information box and opened address; the open-file dialog returns `respuesta`.
class DialogosPrueba : public Dialogos {
 public:
  DialogosPrueba() { Dialogos::Instala(this); }
  ~DialogosPrueba() override { Dialogos::Instala(nullptr); }

  void Informa(QWidget*, const QString& texto) override {
    mensajes << texto;
    if (alInformar) alInformar(texto);
  }
  QString PideArchivo(QWidget*, const QString& t, const QList<FiltroArchivo>& f) override {
    titulo = t;
    filtros = f;
    ++dialogos;
    return respuesta;
  }
  void AbreDireccion(const QUrl& d) override { direcciones << d; }

  QStringList mensajes;
  std::function<void(const QString&)> alInformar;
  QString respuesta;
  QString titulo;
  QList<FiltroArchivo> filtros;
  int dialogos = 0;
  QList<QUrl> direcciones;
};

// Runs `accion(n)` at every pump point of a run, n counting from 1; removed with the object.
class AlBombear {
 public:
  explicit AlBombear(std::function<void(int)> accion) {
    ObservaMensajes([this, accion = std::move(accion)] { accion(++n); });
  }
  ~AlBombear() { ObservaMensajes({}); }
  int n = 0;
};

// A 700-character results line: record type, CURP, filler and the status area.
inline std::string Linea(const std::string& tipo, const std::string& estado,
                         const std::string& curp = "ABCD800101HDFRRR09") {
  std::string linea = tipo + curp;
  linea.resize(689, 'X');
  return linea + estado;
}

// A results file in a temporary folder; lines end with CR LF.
class Archivo {
 public:
  explicit Archivo(const std::vector<std::string>& lineas,
                   const QString& nombre = QStringLiteral("resultados.txt"),
                   const QString& carpeta = QString()) {
    QDir dir(dir_.path());
    if (!carpeta.isEmpty()) {
      dir.mkpath(carpeta);
      dir.cd(carpeta);
    }
    ruta_ = dir.filePath(nombre);
    QFile f(ruta_);
    if (!f.open(QIODevice::WriteOnly)) qFatal("no se pudo escribir %s", qPrintable(ruta_));
    for (const std::string& l : lineas) {
      f.write(l.data(), static_cast<qint64>(l.size()));
      f.write("\r\n");
    }
  }
  const QString& Ruta() const { return ruta_; }
  QString Carpeta() const { return dir_.path(); }

 private:
  QTemporaryDir dir_;
  QString ruta_;
};

// The window, built as the program builds it, shown and active.
struct VentanaPrueba {
  VentanaPrueba() {
    w.Construye();
    w.Analizador().nBombeoMs = 0;  // a pump after every line, so tests can act between lines
    w.show();
    w.activateWindow();
    if (!QTest::qWaitForWindowActive(&w)) qWarning("la ventana no quedó activa");
  }

  TControl C(QStringView nombre) { return w.Control(nombre); }
  QString Texto(QStringView nombre) { return C(nombre).Value().toString(); }
  TRejilla& Grid() { return w.Rejilla(u"Resultados"); }

  // Types the path into the file box and presses Enter: the run happens inside the key press.
  void Analiza(const QString& ruta) {
    auto* caja = C(u"Archivo").Widget();
    C(u"Archivo").SetValue(QString());
    QTest::keyClicks(caja, ruta);
    QTest::keyClick(caja, Qt::Key_Return);
  }

  DialogosPrueba dialogos;
  TVentanaMain w;
};
