// What the window tests share: dialogs answered at once, results files written on the fly, and
// the window "Main" built over Qt, shown and ready to be driven.
#pragma once

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <QVariant>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ajustes_prueba.h"
#include "linea_resultados.h"
#include "medidor.h"
#include "rejilla.h"
#include "texto_qt.h"
#include "ventana_main.h"
#include "ventana_qt.h"

// Records every information box and opened address; the open-file dialog returns `respuesta`.
class DialogosPrueba : public Dialogos {
 public:
  void Informa(const std::string& t, const std::string& texto, Gravedad g) override {
    mensajes << DesdeUtf8(texto);
    titulos << DesdeUtf8(t);
    gravedades.push_back(g);
    if (alInformar) alInformar(DesdeUtf8(texto));
  }
  bool Pregunta(const std::string&, const std::string& texto) override {
    preguntas << DesdeUtf8(texto);
    return lSi;
  }
  std::string PideArchivo(const std::string& t, const std::vector<FiltroArchivo>& f,
                          const std::string& c) override {
    titulo = DesdeUtf8(t);
    filtros = f;
    carpeta = DesdeUtf8(c);
    ++dialogos;
    return AUtf8(respuesta);
  }
  std::string GuardaArchivo(const std::string& t, const std::vector<FiltroArchivo>& f,
                            const std::string& n) override {
    titulo = DesdeUtf8(t);
    filtros = f;
    propuesto = DesdeUtf8(n);
    ++dialogos;
    return AUtf8(respuestaGuardar);
  }
  void AbreDireccion(const std::string& d) override { direcciones << DesdeUtf8(d); }
  bool OfreceCarpeta(const std::string& t, const std::string& texto) override {
    Informa(t, texto, Gravedad::kInformacion);
    return false;
  }
  void AbreCarpeta(const std::string& a) override { carpetas << DesdeUtf8(a); }

  QStringList mensajes;
  QStringList preguntas;
  QStringList carpetas;
  bool lSi = true;                   // the answer to every question
  QStringList titulos;               // each box's title
  std::vector<Gravedad> gravedades;  // each box's icon
  std::function<void(const QString&)> alInformar;
  QString respuesta;
  QString respuestaGuardar;
  QString titulo;
  QString carpeta;    // the folder the open dialog was asked to start in
  QString propuesto;  // the name the save dialog proposed
  std::vector<FiltroArchivo> filtros;
  int dialogos = 0;
  QStringList direcciones;
};

// Runs `accion(n)` at every pump point of a run: once before the first line (n = 0), then after
// every line n and at the end; removed with the object.
class AlBombear {
 public:
  AlBombear(TVentana& ventana, std::function<void(int)> accion) : ventana_(ventana) {
    ventana_.ObservaMensajes([this, accion = std::move(accion)] { accion(++n - 1); });
  }
  ~AlBombear() { ventana_.ObservaMensajes({}); }
  int n = 0;  // pumps seen

 private:
  TVentana& ventana_;
};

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

// A control of the window seen from Qt: `Value` is the text of a label, text box, button or edit,
// the page of the tab control, the option of a radio group, the row of a grid, the position of
// the meter.
class ControlPrueba {
 public:
  ControlPrueba(TVentanaQt& v, std::string nombre) : v_(v), nombre_(std::move(nombre)) {}

  QVariant Value() const {
    switch (v_.Tipo(nombre_)) {
      case TipoControl::kPestanas:
      case TipoControl::kRadio:
      case TipoControl::kRejilla:
        return Control().Valor();
      case TipoControl::kMedidor:
        return static_cast<qlonglong>(v_.MedidorDe(nombre_).Valor());
      default:
        return DesdeUtf8(Control().Texto());
    }
  }
  void SetValue(const QVariant& valor) {
    switch (v_.Tipo(nombre_)) {
      case TipoControl::kPestanas:
      case TipoControl::kRadio:
      case TipoControl::kRejilla:
        Control().SetValor(valor.toInt());
        break;
      default:
        Control().SetTexto(AUtf8(valor.toString()));
        break;
    }
  }
  QWidget* Widget() const { return v_.Widget(nombre_); }
  bool Visible() const { return Control().Visible(); }
  bool Enabled() const { return Control().Enabled(); }
  void Click() { Control().Click(); }

 private:
  TControl Control() const { return v_.Control(nombre_); }
  TVentanaQt& v_;
  std::string nombre_;
};

// The window, built as the program builds it, shown and active.
struct VentanaPrueba {
  VentanaPrueba() {
    qt.InstalaDialogos(&dialogos);
    w.Construye();
    w.Analizador().nBombeoMs = 0;  // a pump after every line, so tests can act between lines
    Marco().show();
    Marco().activateWindow();
    if (!QTest::qWaitForWindowActive(&Marco())) qWarning("la ventana no quedó activa");
  }

  QWidget& Marco() { return qt.Marco(); }
  ControlPrueba C(QStringView nombre) { return ControlPrueba(qt, AUtf8(nombre.toString())); }
  QString Texto(QStringView nombre) { return C(nombre).Value().toString(); }
  TRejilla& Grid() { return qt.Rejilla("Resultados"); }

  // Types the path into the file box and presses Enter: the run happens inside the key press.
  void Analiza(const QString& ruta) {
    auto* caja = C(u"Archivo").Widget();
    C(u"Archivo").SetValue(QString());
    QTest::keyClicks(caja, ruta);
    QTest::keyClick(caja, Qt::Key_Return);
  }

  DialogosPrueba dialogos;
  TVentanaQt qt;
  TVentanaMain w{qt};
};
