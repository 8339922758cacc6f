#include "ventana_main.h"

#include <QCloseEvent>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "texto.h"
#include "dialogos.h"
#include "grupo_radio.h"
#include "hipervinculo.h"
#include "medidor.h"
#include "texto_qt.h"
#include "textos_ventana.h"

namespace {

// The window keeps the first entries of each class that its grid can ever list.
constexpr std::int64_t kGuardaPorClase = TListaResultados::kFilasMaximas;

const QList<FiltroArchivo>& Filtros() {
  static const QList<FiltroArchivo> filtros = {
      {QStringLiteral("Archivos de movimientos (*.zip;*.txt;*.acep;*.rech)"),
       QStringLiteral("*.zip;*.txt;*.acep;*.rech")},
      {QStringLiteral("Archivos comprimidos (*.zip)"), QStringLiteral("*.zip")},
      {QStringLiteral("Archivos de texto (*.txt;*.acep;*.rech)"),
       QStringLiteral("*.txt;*.acep;*.rech")},
      {QStringLiteral("Todos los archivos"), QStringLiteral("*.*")},
  };
  return filtros;
}

}  // namespace

TVentanaMain::TVentanaMain() : analizador_(*this), lista_(*this, analizador_.aTodos) {
  analizador_.nGuardaPorClase = kGuardaPorClase;
}

TVentanaMain::~TVentanaMain() = default;

void TVentanaMain::New() {
  Construye();
  Centra();
  Activa();
}

void TVentanaMain::Construye() {
  FuenteDefecto(QStringLiteral("MS Sans Serif"), 9);
  DefineVentana(QStringLiteral("Main"), TituloVentana(), 500, 395, [this] { ReDraw(); });
  MinWidth(AnchoExterior());
  MinHeight(AltoExterior());
  AcceptFiles([this](const QStringList& rutas) { AlSoltar(rutas); });

  DefineEtiqueta(QStringLiteral("L_Archivo"), nullptr, {10, 12, kAuto, kAuto},
                 QStringLiteral("Archivo:"));
  DefineTexto(
      QStringLiteral("Archivo"), nullptr, {55, 10, 415, 19}, QStringLiteral("TOPLEFTRIGHT"),
      [this] { AlCambiarArchivo(); },
      [this] {
        if (Control(u"Analizar").Enabled()) Control(u"Analizar").Click();
      });
  DefineBoton(QStringLiteral("B_Archivo"), nullptr, {475, 10, 15, 19}, QStringLiteral("..."),
              QStringLiteral("TOPRIGHT"), [this] { SeleccionarArchivo(); });
  DefinePestanas(QStringLiteral("Tab"), nullptr, {10, 40, 480, 310},
                 {QStringLiteral("Léame Primero"), QStringLiteral("Instrucciones"),
                  QStringLiteral("Análisis"), QStringLiteral("Resultados")},
                 QStringLiteral("TOPLEFTBOTTOMRIGHT"));

  QWidget* leame = Pagina(QStringLiteral("Tab"), 1);
  DefineEdicion(QStringLiteral("L_LEAME"), leame, {10, 30, 460, 240}, TextoLeame(),
                QStringLiteral("TOPLEFTBOTTOMRIGHT"), false);
  DefineHipervinculo(QStringLiteral("HYPERLINK"), leame, {470, 280}, LigaTexto(),
                     QUrl(LigaDireccion()), QStringLiteral("BOTTOMRIGHT"));
  QRect liga = Sitio(u"HYPERLINK");
  liga.moveLeft(470 - liga.width());
  Coloca(u"HYPERLINK", liga);

  DefineEdicion(QStringLiteral("L_INSTRUCCIONES"), Pagina(QStringLiteral("Tab"), 2),
                {10, 30, 460, 270}, TextoInstrucciones(), QStringLiteral("TOPLEFTBOTTOMRIGHT"),
                false);
  DefinePaginaAnalisis(Pagina(QStringLiteral("Tab"), 3));
  DefinePaginaResultados(Pagina(QStringLiteral("Tab"), 4));

  DefineBoton(QStringLiteral("Detener"), nullptr, {10, 360, 70, 25}, QStringLiteral("Detener"),
              QStringLiteral("BOTTOMLEFT"), [this] { analizador_.lCancelar = true; });
  Control(u"Detener").Hide();

  QLabel* flecha = DefineEtiqueta(QStringLiteral("Flecha"), nullptr, {0, 0, kAuto, kAuto},
                                  QStringLiteral("Iniciar el análisis ---->"), Qt::AlignLeft,
                                  QStringLiteral("BOTTOMRIGHT"));
  QFont negrita = flecha->font();
  negrita.setBold(true);
  flecha->setFont(negrita);
  flecha->setWordWrap(false);
  QPalette rojo = flecha->palette();
  rojo.setColor(QPalette::WindowText, QColor(255, 0, 0));
  flecha->setPalette(rojo);
  const QSize medida = flecha->sizeHint();
  Coloca(u"Flecha", QRect(310 - medida.width(), 360 + (25 - medida.height()) / 2, medida.width(),
                          medida.height()));
  flecha->hide();

  DefineBoton(QStringLiteral("Analizar"), nullptr, {320, 360, 70, 25}, QStringLiteral("Analizar"),
              QStringLiteral("BOTTOMRIGHT"), [this] { AnalizarArchivo(); });
  DefineBoton(QStringLiteral("Salir"), nullptr, {420, 360, 70, 25}, QStringLiteral("Salir"),
              QStringLiteral("BOTTOMRIGHT"), [this] { Release(); });
}

void TVentanaMain::DefinePaginaAnalisis(QWidget* p) {
  const QString arribaLados = QStringLiteral("TOPLEFTRIGHT");
  DefineEtiqueta(QStringLiteral("L_Archivo1"), p, {10, 30, 460, 29}, QStringLiteral("Archivo:"),
                 Qt::AlignLeft, arribaLados)
      ->setWordWrap(true);
  DefineEtiqueta(QStringLiteral("L_Archivo2"), p, {10, 60, 460, 29}, QString(), Qt::AlignLeft,
                 arribaLados)
      ->setWordWrap(true);

  struct Par {
    const char* nombre;
    QString titulo;
    int col, row;
    Qt::Alignment alineacion;
  };
  const Par pares[] = {
      {"Validas", QStringLiteral("Líneas válidas"), 10, 100, Qt::AlignRight},
      {"Rechazadas", QStringLiteral("Líneas rechazadas"), 10, 120, Qt::AlignRight},
      {"NoAnalizadas", QStringLiteral("Líneas no analizadas"), 10, 140, Qt::AlignRight},
      {"Erroneas", QStringLiteral("Líneas no válidas"), 10, 160, Qt::AlignRight},
      {"Total", QStringLiteral("Total de líneas"), 10, 180, Qt::AlignRight},
      {"Empleados", QStringLiteral("Empleados en el archivo"), 10, 200, Qt::AlignRight},
      {"Inicio", QStringLiteral("Hora de inicio"), 240, 100, Qt::AlignLeft},
      {"Tiempo", QStringLiteral("Tiempo transcurrido"), 240, 120, Qt::AlignLeft},
      {"Faltante", QStringLiteral("Tiempo faltante estimado"), 240, 140, Qt::AlignLeft},
      {"Final", QStringLiteral("Hora de término"), 240, 160, Qt::AlignLeft},
  };
  for (const Par& par : pares) {
    const QString nombre = QString::fromLatin1(par.nombre);
    DefineEtiqueta(QStringLiteral("L_") + nombre, p, {par.col, par.row, kAuto, kAuto}, par.titulo);
    DefineEtiqueta(nombre, p, {par.col + 130, par.row, 50, 19}, QString(), par.alineacion);
  }

  DefineMedidor(QStringLiteral("Progress"), p, {10, 240, 460, 19}, arribaLados);
  DefineEtiqueta(QStringLiteral("Bytes_Actual"), p, {10, 270, 230, 19}, QString(), Qt::AlignLeft);
  DefineEtiqueta(QStringLiteral("Bytes_Total"), p, {320, 270, 150, 19}, QString(), Qt::AlignRight,
                 QStringLiteral("TOPRIGHT"));
}

void TVentanaMain::DefinePaginaResultados(QWidget* p) {
  TGrupoRadio* mostrar = DefineRadio(
      QStringLiteral("Mostrar"), p, {10, 30},
      {QStringLiteral("Rechazados"), QStringLiteral("Líneas no válidas"), QStringLiteral("Todos")},
      120, 1, [this] { lista_.AjustaResultados(); });
  // The second option sits in the middle of the gap between the first and the third.
  const QRect r1 = mostrar->Opcion(1)->geometry(), r2 = mostrar->Opcion(2)->geometry(),
              r3 = mostrar->Opcion(3)->geometry();
  mostrar->Opcion(2)->move(r1.x() + r1.width() + (r3.x() - r1.x() - r1.width() - r2.width()) / 2,
                           r2.y());

  DefineRejilla(QStringLiteral("Resultados"), p, {10, 60, 460, 110},
                {{QStringLiteral("Línea"), 50, Qt::AlignRight},
                 {QStringLiteral("T."), 30, Qt::AlignLeft},
                 {QStringLiteral("CURP"), 160, Qt::AlignLeft},
                 {QStringLiteral("Cód"), 32, Qt::AlignRight},
                 {QStringLiteral("Descripción"), 250, Qt::AlignLeft}},
                QStringLiteral("TOPLEFTBOTTOMRIGHT"), [this](int n) { lista_.MuestraAyuda(n); });
  DefineEtiqueta(QStringLiteral("L_Comentario"), p, {10, 180, kAuto, kAuto},
                 QStringLiteral("Observaciones:"), Qt::AlignLeft, QStringLiteral("BOTTOMLEFT"));
  DefineEdicion(QStringLiteral("Comentario"), p, {10, 200, 460, 100}, QString(),
                QStringLiteral("BOTTOMLEFTRIGHT"), true);
}

// ---- Events ----

void TVentanaMain::AlCambiarArchivo() {
  const bool existe = FileExists(NombreNativo(Control(u"Archivo").Value().toString()));
  if (existe) {
    Control(u"Flecha").Show();
  } else {
    Control(u"Flecha").Hide();
  }
}

void TVentanaMain::AlSoltar(const QStringList& rutas) {
  if (!Control(u"Analizar").Enabled()) return;
  Control(u"Archivo").SetValue(QDir::toNativeSeparators(rutas.first()));
  Control(u"Analizar").SetFocus();
}

void TVentanaMain::SeleccionarArchivo() {
  const QString elegido = QDir::toNativeSeparators(Dialogos::Actual().PideArchivo(
      this, QStringLiteral("Seleccione el archivo a analizar"), Filtros()));
  const std::string nombre = NombreNativo(elegido);
  if (!IsBlank(nombre)) Control(u"Archivo").SetValue(elegido);
  if (FileExists(nombre)) Control(u"Analizar").SetFocus();
}

void TVentanaMain::AnalizarArchivo() {
  const std::string nombre = NombreNativo(Control(u"Archivo").Value().toString());
  const std::string_view recortado = TrimBoth(nombre);
  if (IsBlank(recortado)) {
    Informa("Seleccione el archivo que se va a analizar.");
    return;
  }
  for (const char16_t* c : {u"Analizar", u"Archivo", u"B_Archivo"}) Control(c).Disable();
  Control(u"Flecha").Hide();
  Control(u"Detener").Show();

  enCurso_ = true;
  analizador_.AnalizarArchivo2(std::string(recortado));
  enCurso_ = false;

  Control(u"Detener").Hide();
  for (const char16_t* c : {u"Analizar", u"Archivo", u"B_Archivo"}) Control(c).Enable();
  if (cerrar_) {
    cerrar_ = false;
    Release();
  }
}

void TVentanaMain::closeEvent(QCloseEvent* e) {
  if (!enCurso_) {
    TVentana::closeEvent(e);
    return;
  }
  analizador_.lCancelar = true;
  cerrar_ = true;
  e->ignore();
}

// ---- What the run shows ----

void TVentanaMain::Muestra(std::string_view cControl, std::string_view cValor) {
  Control(QString::fromLatin1(cControl.data(), static_cast<qsizetype>(cControl.size())))
      .SetValue(Desde1252(cValor));
}

void TVentanaMain::Medidor(std::int64_t nValor, std::int64_t nMaximo) {
  MedidorDe(u"Progress").Fija(nValor, nMaximo);
}

void TVentanaMain::Informa(std::string_view cMensaje) {
  if (cerrar_) return;
  Dialogos::Actual().Informa(this, Desde1252(cMensaje));
}

void TVentanaMain::Reinicia() {
  Control(u"Comentario").SetValue(QString());
  Rejilla(u"Resultados").DeleteAllItems();
}

void TVentanaMain::Abierto() {
  lista_.aPantalla.clear();
  Control(u"Tab").SetValue(3);
}

void TVentanaMain::Agrega(const std::shared_ptr<const TResultado>& entrada) {
  lista_.Ofrece(entrada);
}

void TVentanaMain::Bombea() {
  lista_.MuestraPendiente();
  ProcesaMensajes();
}

void TVentanaMain::Final(std::string_view cMensaje, bool lCancelado) {
  lista_.MuestraPendiente();
  if (cerrar_) return;
  Informa(cMensaje);
  if (lCancelado || Control(u"Tab").Value().toInt() != 3) return;
  Control(u"Tab").SetValue(4);
  Control(u"Resultados").SetFocus();
  TRejilla& rejilla = Rejilla(u"Resultados");
  if (rejilla.Value() > 0) rejilla.AseguraVisible(rejilla.Value() - 1);
}
