// What the Qt toolkit's control tests share: a window with one control of each kind, shown and
// active, what the controls' actions reported, a drop as the desktop sends it and a click on a
// grid's row.
#pragma once

#include <QApplication>
#include <QMimeData>
#include <QTest>
#include <string>
#include <vector>

#include "dialogos_mudos.h"
#include "rejilla.h"
#include "ventana_qt.h"

// What the controls' actions reported.
struct Eventos {
  int cambiosCaja = 0;
  int intros = 0;
  int pulsaciones = 0;
  int cambiosRadio = 0;
  int repetidasRadio = 0;  // clicks on the option already checked
  int redimensiones = 0;
  std::vector<int> filas;
  std::vector<std::vector<std::string>> soltados;
  bool puedeCerrar = true;
  int preguntasCierre = 0;
};

inline const std::vector<ColumnaRejilla> kColumnas = {{"Línea", 50, Alineacion::kDerecha},
                                                      {"CURP", 160, Alineacion::kIzquierda},
                                                      {"Descripción", 200, Alineacion::kCentro}};

// A window with one control of each kind: some on the window, the rest on the pages of a tab
// control; shown and active.
struct VentanaControles {
  VentanaControles() {
    v.InstalaDialogos(&dialogos);
    v.FuenteDefecto("MS Sans Serif", 9);
    v.DefineVentana("Prueba", "Ventana de prueba, año ñ", 500, 400, [this] { ++e.redimensiones; });
    v.DefineEtiqueta("Etiqueta", kEnVentana, {10, 12, 100, 19}, "Líneas válidas",
                     Alineacion::kDerecha);
    v.DefineTexto(
        "Caja", kEnVentana, {120, 10, 300, 19}, "TOPLEFTRIGHT", [this] { ++e.cambiosCaja; },
        [this] { ++e.intros; });
    v.DefineBoton("Boton", kEnVentana, {430, 10, 60, 19}, "...", "TOPRIGHT",
                  [this] { ++e.pulsaciones; });
    v.DefinePestanas("Tab", kEnVentana, {10, 40, 480, 310}, {"Uno", "Análisis", "Tres"},
                     "TOPLEFTBOTTOMRIGHT");
    const Contenedor p1 = v.Pagina("Tab", 1), p2 = v.Pagina("Tab", 2), p3 = v.Pagina("Tab", 3);
    v.DefineEdicion("Leame", p1, {10, 30, 460, 240}, "Primera línea\r\nSegunda",
                    "TOPLEFTBOTTOMRIGHT", false);
    v.DefineHipervinculo("Liga", p1, {20, 280}, "Consulta aquí", "https://example.org/ñ",
                         "BOTTOMRIGHT");
    v.DefineEtiqueta("Contador", p2, {140, 100, 50, 19}, "", Alineacion::kDerecha);
    v.DefineEtiqueta("Archivo2", p2, {10, 60, 460, 29}, "", Alineacion::kIzquierda, "TOPLEFTRIGHT",
                     EstiloEtiqueta{.lAjuste = true});
    v.DefineMedidor("Medidor", p2, {10, 240, 460, 19}, "TOPLEFTRIGHT");
    v.DefineRadio(
        "Filtro", p3, {10, 30}, {"Rechazados", "Líneas no válidas", "Todos"}, 120, 1,
        [this] { ++e.cambiosRadio; }, [this] { ++e.repetidasRadio; });
    v.DefineRejilla("Rejilla", p3, {10, 60, 460, 110}, kColumnas, "TOPLEFTBOTTOMRIGHT",
                    [this](int n) { e.filas.push_back(n); });
    v.DefineEdicion("Detalle", p3, {10, 200, 460, 100}, "", "BOTTOMLEFTRIGHT", true);
    v.DefineEtiqueta("Flecha", kEnVentana, {200, 365, kAuto, kAuto}, "Iniciar el análisis ---->",
                     Alineacion::kIzquierda, "BOTTOMRIGHT",
                     EstiloEtiqueta{.lNegrita = true, .lRoja = true});
    v.DefineBoton("Salir", kEnVentana, {420, 360, 70, 25}, "Salir", "BOTTOMRIGHT",
                  [this] { v.Release(); });
    v.MinWidth(v.Exterior().nAncho);
    v.MinHeight(v.Exterior().nAlto);
    v.AcceptFiles([this](const std::vector<std::string>& rutas) { e.soltados.push_back(rutas); });
    v.AlCerrar([this] {
      ++e.preguntasCierre;
      return e.puedeCerrar;
    });
    v.Marco().show();
    v.Marco().activateWindow();
    if (!QTest::qWaitForWindowActive(&v.Marco())) qWarning("la ventana no quedó activa");
  }

  QWidget* W(const char* nombre) { return v.Widget(nombre); }

  // The place of a control in the coordinates it was defined in: the window's client area, or the
  // tab control for the controls of a page.
  QRect Lugar(const char* nombre) {
    QWidget* w = W(nombre);
    QWidget* tab = W("Tab");
    QWidget* base = w != tab && tab->isAncestorOf(w) ? tab : &v.Marco();
    return QRect(w->mapTo(base, QPoint(0, 0)), w->size());
  }

  void MuestraPagina(int n) {
    v.Control("Tab").SetValor(n);
    QCoreApplication::processEvents();
  }

  // Fills the grid with rows "1".."n", every column naming its row.
  void LlenaRejilla(int n) {
    for (int i = 1; i <= n; ++i) {
      const std::string fila = std::to_string(i);
      v.AddItem("Rejilla", {fila, "CURP " + fila, "Descripción " + fila});
    }
  }

  DialogosMudos dialogos;
  Eventos e;
  TVentanaQt v;
};

// Sends a drag and a drop of these URLs to `destino`, as the desktop would; true when the
// drag was accepted.
inline bool Suelta(QWidget* destino, const QList<QUrl>& urls) {
  QMimeData datos;
  datos.setUrls(urls);
  const QPoint punto = destino->rect().center();
  QDragEnterEvent entra(punto, Qt::CopyAction, &datos, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(destino, &entra);
  QDropEvent suelta(punto, Qt::CopyAction, &datos, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(destino, &suelta);
  return entra.isAccepted();
}

inline void ClicEnFila(TRejilla& g, int fila) {
  const QRect r = g.visualRect(g.model()->index(fila - 1, 0));
  QTest::mouseClick(g.viewport(), Qt::LeftButton, Qt::NoModifier, r.center());
}
