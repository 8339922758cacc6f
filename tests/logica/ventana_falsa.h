// A toolkit that exists only in memory, so that the window's logic can be driven and checked with
// no window system: every control keeps its text, value, place, visibility and rows; events run
// as a real toolkit runs them; the user's actions (typing, clicking a button, a row or a tab,
// scrolling, dropping files, closing) are methods of the test, and reach only a control the user
// can see and use, as with a real window. A closed window is gone: what the program does to its
// controls afterwards is counted, for the tests to see. Text widths are a fixed 6 pixels per byte
// of UTF-8 (7 in bold), 13 pixels high.
#pragma once

#include <algorithm>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "ventana.h"

// Records every information box and opened address; the open-file dialog returns `respuesta`.
class DialogosFalsos : public Dialogos {
 public:
  void Informa(const std::string& cTitulo, const std::string& cTexto, Gravedad g) override {
    mensajes.push_back(cTexto);
    titulos.push_back(cTitulo);
    gravedades.push_back(g);
    if (alInformar) alInformar(cTexto);
  }
  bool Pregunta(const std::string& cTitulo, const std::string& cTexto) override {
    preguntas.push_back(cTexto);
    titulos.push_back(cTitulo);
    return lSi;
  }
  std::string PideArchivo(const std::string& cTitulo, const std::vector<FiltroArchivo>& f,
                          const std::string& cCarpeta) override {
    titulo = cTitulo;
    filtros = f;
    carpeta = cCarpeta;
    ++dialogos;
    return respuesta;
  }
  std::string GuardaArchivo(const std::string& cTitulo, const std::vector<FiltroArchivo>& f,
                            const std::string& cNombre) override {
    titulo = cTitulo;
    filtros = f;
    propuesto = cNombre;
    ++dialogos;
    return respuestaGuardar;
  }
  void AbreDireccion(const std::string& cDireccion) override { direcciones.push_back(cDireccion); }
  // Told like any message, and answered `lAbreCarpeta`.
  bool OfreceCarpeta(const std::string& cTitulo, const std::string& cTexto) override {
    Informa(cTitulo, cTexto, Gravedad::kInformacion);
    ++ofertasCarpeta;
    return lAbreCarpeta;
  }
  void AbreCarpeta(const std::string& cArchivo) override { carpetas.push_back(cArchivo); }

  std::vector<std::string> mensajes;
  std::vector<std::string> preguntas;
  bool lSi = true;                   // the answer to every question
  std::vector<std::string> titulos;  // each box's title
  std::vector<Gravedad> gravedades;  // each box's icon
  std::function<void(const std::string&)> alInformar;
  std::string respuesta;
  std::string respuestaGuardar;
  std::string titulo;
  std::string carpeta;    // the folder the open dialog was asked to start in
  std::string propuesto;  // the name the save dialog proposed
  std::vector<FiltroArchivo> filtros;
  int dialogos = 0;
  std::vector<std::string> direcciones;
  int ofertasCarpeta = 0;
  bool lAbreCarpeta = false;
  std::vector<std::string> carpetas;
};

class TVentanaFalsa : public TVentana {
 public:
  void Release() override {
    if (!lCerrada) Despide();
    lVisible = false;
    lCerrada = true;
  }
  void ReDraw() override {}
  using TVentana::AddItem;
  using TVentana::DeleteAllItems;
  using TVentana::ItemCount;
  static constexpr Medida kMarco{8, 30};  // what the frame adds to the client area

  TVentanaFalsa() { InstalaDialogos(&dialogos); }

  DialogosFalsos dialogos;
  std::string cTitulo;
  std::string cFuente;
  bool lVisible = false;
  bool lCerrada = false;
  int nCiclos = 0;      // times `Bombea` ran
  int nTrasCerrar = 0;  // changes the program made to controls after the window closed
  Medida minimo;
  Rect area{0, 0, 1600, 1000};  // the screen's work area
  Punto posicion;               // the frame's top-left corner
  bool lMaximizada = false;
  std::string portapapeles;
  std::map<std::string, std::string> ajustes;
  std::map<Tecla, std::function<void()>> atajos;

  struct Estado {
    Definicion def{TipoControl::kEtiqueta, ""};
    Rect lugar;
    std::string texto;
    int valor = 0;
    bool visible = true;
    bool activo = true;
    std::vector<std::vector<std::string>> filas;
    std::int64_t medidorValor = 0;
    std::int64_t medidorMaximo = 100;
    int medidorPorcentaje = 0;   // the percentage the meter writes
    std::vector<Rect> opciones;  // radio group: its options, relative to the group
    std::vector<int> anchos;     // grid: its columns' widths
    int visibleFila = 0;         // grid: the row last scrolled into view
    std::vector<int> elegidas;   // grid: the selected rows besides the current one
    std::string ayuda;
    std::vector<OpcionMenu> menu;
    int selDesde = -1, selLargo = 0;  // edit: the selection
    int ordenColumna = 0;             // grid: the column its header marks as sorted, 0 for none
    bool ordenAscendente = true;
  };

  const Estado& De(std::string_view nombre) const {
    return estados_.at(static_cast<std::size_t>(Indice(nombre)));
  }
  Estado& De(std::string_view nombre) {
    return estados_.at(static_cast<std::size_t>(Indice(nombre)));
  }
  // Where the control is now, in its container's coordinates.
  Rect LugarDe(std::string_view nombre) const { return De(nombre).lugar; }
  std::string Enfocado() const {
    return enfocado_ < 0 ? std::string() : RegistroDe(enfocado_).cNombre;
  }
  // Whether the control can be seen: itself visible, and on the page shown if it is on a page.
  bool AlaVista(std::string_view nombre) const {
    const int i = Indice(nombre);
    const Registro& r = RegistroDe(i);
    if (!estados_[static_cast<std::size_t>(i)].visible) return false;
    return r.nPestanas < 0 || estados_[static_cast<std::size_t>(r.nPestanas)].valor == r.nPagina;
  }
  // The meter's text, as the real meters write it.
  std::string Porcentaje(std::string_view nombre) const {
    return std::to_string(De(nombre).medidorPorcentaje) + "%";
  }

  // Whether the user can reach the control: the window open, the control at view and enabled.
  bool AlAlcance(std::string_view nombre) const {
    return !lCerrada && AlaVista(nombre) && De(nombre).activo;
  }

  // ---- The user: each action is lost on a control out of reach ----
  void Escribe(std::string_view nombre, const std::string& texto) {
    if (AlAlcance(nombre)) EscribeTexto(Indice(nombre), texto);
  }
  void Intro(std::string_view nombre) {
    const Estado& e = De(nombre);
    if (AlAlcance(nombre) && e.def.alIntro) e.def.alIntro();
  }
  void ClicBoton(std::string_view nombre) {
    if (AlAlcance(nombre)) Pulsa(Indice(nombre));
  }
  // Row 0 takes the selection away (Ctrl and a click on the selected row).
  void ClicFila(std::string_view rejilla, int fila) {
    if (AlAlcance(rejilla)) EscribeValor(Indice(rejilla), fila);
  }
  // A click on the option already checked changes nothing but is told to the program.
  void ClicOpcion(std::string_view radio, int opcion) {
    if (!AlAlcance(radio)) return;
    const Estado& e = De(radio);
    if (opcion == e.valor && e.def.alRepetir) {
      e.def.alRepetir();
      return;
    }
    EscribeValor(Indice(radio), opcion);
  }
  void ClicPestana(std::string_view pestanas, int pagina) {
    if (AlAlcance(pestanas)) EscribeValor(Indice(pestanas), pagina);
  }
  // The scroll bar: row `fila` comes into view; the selection stays.
  void Desplaza(std::string_view rejilla, int fila) {
    if (AlAlcance(rejilla)) De(rejilla).visibleFila = fila;
  }
  void Suelta(const std::vector<std::string>& rutas) {
    if (!lCerrada) Soltados(rutas);
  }
  // Ctrl+click: adds a row to the selection, making it the current one.
  void CtrlClicFila(std::string_view rejilla, int fila) {
    if (!AlAlcance(rejilla)) return;
    Estado& e = De(rejilla);
    if (e.valor > 0) e.elegidas.push_back(e.valor);
    EscribeValor(Indice(rejilla), fila);
  }
  void DobleClicFila(std::string_view rejilla, int fila) {
    ClicFila(rejilla, fila);
    if (De(rejilla).def.alActivarFila) De(rejilla).def.alActivarFila(fila);
  }
  // Enter on a grid: its row action on the current row, if it has one; never the default button.
  void IntroFila(std::string_view rejilla) {
    const Estado& e = De(rejilla);
    if (AlAlcance(rejilla) && e.valor > 0 && e.def.alActivarFila) e.def.alActivarFila(e.valor);
  }
  // Enter on the focused control, as both toolkits deliver it: a button is pressed, a text box
  // runs its Enter action, a grid its row action; an option, the tab strip and a read-only text
  // take it and do nothing.
  void IntroEnFoco() {
    if (enfocado_ < 0) return;
    const std::string nombre = Enfocado();
    switch (RegistroDe(enfocado_).tipo) {
      case TipoControl::kBoton:
        ClicBoton(nombre);
        return;
      case TipoControl::kTexto:
        Intro(nombre);
        return;
      case TipoControl::kRejilla:
        IntroFila(nombre);
        return;
      default:
        return;
    }
  }
  // A click on a grid's column header (1-based).
  void ClicEncabezado(std::string_view rejilla, int columna) {
    const Estado& e = De(rejilla);
    if (AlAlcance(rejilla) && e.def.alOrdenar) e.def.alOrdenar(columna);
  }
  void CtrlC(std::string_view rejilla) {
    if (De(rejilla).def.alCopiar) De(rejilla).def.alCopiar();
  }
  void PulsaTecla(::Tecla t) {
    if (atajos.count(t)) atajos[t]();
  }
  // Chooses the option of a control's context menu whose caption (without "&") is `texto`.
  bool Menu(std::string_view control, std::string_view texto) {
    for (const OpcionMenu& o : De(control).menu) {
      std::string sin;
      for (char c : o.cTexto)
        if (c != '&') sin += c;
      if (sin == texto) {
        o.accion();
        return true;
      }
    }
    return false;
  }
  // The close box: true when the window closed.
  bool CierraUsuario() {
    if (lCerrada || !PideCerrar()) return false;
    Release();
    return true;
  }
  void Redimensiona(Medida exterior) {
    exterior_ =
        Medida{std::max(exterior.nAncho, minimo.nAncho), std::max(exterior.nAlto, minimo.nAlto)};
    Redimensionada(Medida{exterior_.nAncho - kMarco.nAncho, exterior_.nAlto - kMarco.nAlto});
  }
  // Runs what the message loop has queued.
  void CorreCola() {
    while (!cola_.empty()) {
      auto tarea = std::move(cola_.front());
      cola_.pop_front();
      tarea();
    }
  }

 protected:
  void CreaVentana(const std::string&, const std::string& titulo, Medida cliente) override {
    cTitulo = titulo;
    exterior_ = Medida{cliente.nAncho + kMarco.nAncho, cliente.nAlto + kMarco.nAlto};
  }
  void EscribeTitulo(const std::string& titulo) override {
    if (lCerrada) ++nTrasCerrar;
    cTitulo = titulo;
  }
  void FijaFuente(const std::string& familia, int) override { cFuente = familia; }
  void Crea(int i, const Definicion& d) override {
    if (static_cast<std::size_t>(i) >= estados_.size())
      estados_.resize(static_cast<std::size_t>(i) + 1);
    Estado& e = estados_[static_cast<std::size_t>(i)];
    e.def = d;
    e.texto = d.cTexto;
    if (d.tipo == TipoControl::kRadio) e.valor = d.nValor;
    if (d.tipo == TipoControl::kPestanas) e.valor = 1;
    for (const ColumnaRejilla& c : d.aColumnas) e.anchos.push_back(c.nAncho);
  }
  Medida Natural(int i) const override {
    const Estado& e = estados_.at(static_cast<std::size_t>(i));
    return Mide(e.texto, e.def.estilo.lNegrita);
  }
  // A radio option: its round box and the gap after it, then its caption.
  Medida NaturalOpcion(int i, int n) const override {
    const Estado& e = estados_.at(static_cast<std::size_t>(i));
    return Medida{20 + Mide(e.def.aOpciones.at(static_cast<std::size_t>(n - 1)), false).nAncho, 16};
  }
  void ColocaOpciones(int i, const std::vector<Rect>& opciones) override {
    estados_.at(static_cast<std::size_t>(i)).opciones = opciones;
  }
  void Mueve(int i, Rect r) override { estados_.at(static_cast<std::size_t>(i)).lugar = r; }
  std::string LeeTexto(int i) const override {
    const Estado& e = estados_.at(static_cast<std::size_t>(i));
    if (e.def.tipo != TipoControl::kEdicion) return e.texto;
    std::string crlf;  // line breaks of an edit read back as CR LF
    for (std::size_t k = 0; k < e.texto.size(); ++k) {
      if (e.texto[k] == '\n' && (k == 0 || e.texto[k - 1] != '\r')) crlf += '\r';
      crlf += e.texto[k];
    }
    return crlf;
  }
  void EscribeTexto(int i, const std::string& texto) override {
    Estado& e = Cambia(i);
    if (e.texto == texto) return;
    e.texto = texto;
    e.selDesde = -1;  // new text drops the selection
    e.selLargo = 0;
    if (e.def.tipo == TipoControl::kTexto && e.def.alCambiar) e.def.alCambiar();
  }
  // A meter's value is the percentage it shows.
  int LeeValor(int i) const override {
    const Estado& e = estados_.at(static_cast<std::size_t>(i));
    return e.def.tipo == TipoControl::kMedidor ? e.medidorPorcentaje : e.valor;
  }
  void EscribeOpcion(int i, int n, const std::string& texto) override {
    Estado& e = Cambia(i);
    if (e.def.tipo == TipoControl::kRadio && n >= 1 &&
        n <= static_cast<int>(e.def.aOpciones.size()))
      e.def.aOpciones[static_cast<std::size_t>(n - 1)] = texto;
  }
  void EscribeValor(int i, int n) override {
    Estado& e = Cambia(i);
    switch (e.def.tipo) {
      case TipoControl::kRadio:
        if (n < 1 || n > static_cast<int>(e.def.aOpciones.size()) || n == e.valor) return;
        e.valor = n;
        if (e.def.alCambiar) e.def.alCambiar();
        return;
      case TipoControl::kRejilla:
        e.elegidas.erase(
            std::remove_if(e.elegidas.begin(), e.elegidas.end(),
                           [&](int f) { return f > static_cast<int>(e.filas.size()); }),
            e.elegidas.end());
        e.valor = (n >= 1 && n <= static_cast<int>(e.filas.size())) ? n : 0;
        if (e.valor > 0) e.visibleFila = e.valor;
        FilaElegida(i, e.valor);
        return;
      case TipoControl::kPestanas:
        if (n < 1 || n > static_cast<int>(e.def.aOpciones.size()) || n == e.valor) return;
        e.valor = n;
        if (e.def.alCambiar) e.def.alCambiar();
        return;
      default:
        e.valor = n;
    }
  }
  bool EsVisible(int i) const override { return estados_.at(static_cast<std::size_t>(i)).visible; }
  void FijaVisible(int i, bool v) override {
    Cambia(i).visible = v;
    if (!v && enfocado_ == i) enfocado_ = -1;
  }
  bool EsActivo(int i) const override { return estados_.at(static_cast<std::size_t>(i)).activo; }
  void FijaActivo(int i, bool a) override {
    Cambia(i).activo = a;
    if (!a && enfocado_ == i) enfocado_ = -1;
  }
  // As a real toolkit does, the focus goes only to a control at view and enabled.
  void Enfoca(int i) override {
    Cambia(i);
    if (AlaVista(RegistroDe(i).cNombre) && estados_.at(static_cast<std::size_t>(i)).activo)
      enfocado_ = i;
  }
  void Pulsa(int i) override {
    const Estado& e = estados_.at(static_cast<std::size_t>(i));
    if (e.def.alPulsar) e.def.alPulsar();
  }
  void Medidor(int i, const EstadoMedidor& m) override {
    Estado& e = Cambia(i);
    e.medidorMaximo = m.nMaximo;
    e.medidorValor = m.nValor;
    e.medidorPorcentaje = m.nPorcentaje;
  }
  void AddItem(int i, std::vector<std::string> fila) override {
    Cambia(i).filas.push_back(std::move(fila));
  }
  void DeleteAllItems(int i) override {
    Estado& e = Cambia(i);
    e.filas.clear();
    e.elegidas.clear();
    e.valor = 0;
    e.visibleFila = 0;
    FilaElegida(i, 0);
  }
  int ItemCount(int i) const override {
    return static_cast<int>(estados_.at(static_cast<std::size_t>(i)).filas.size());
  }
  std::string LeeCelda(int i, int f, int c) const override {
    return estados_.at(static_cast<std::size_t>(i))
        .filas.at(static_cast<std::size_t>(f - 1))
        .at(static_cast<std::size_t>(c - 1));
  }
  void MuestraFila(int i, int f) override { Cambia(i).visibleFila = f; }
  void FijaOrden(int i, int columna, bool ascendente) override {
    Estado& e = Cambia(i);
    e.ordenColumna = columna;
    e.ordenAscendente = ascendente;
  }
  void FijaAnchoColumna(int i, int columna, int ancho) override {
    estados_.at(static_cast<std::size_t>(i)).anchos.at(static_cast<std::size_t>(columna - 1)) =
        ancho;
  }
  Medida TamanoExterior() const override { return exterior_; }
  Medida TamanoCliente() const override {
    return Medida{exterior_.nAncho - kMarco.nAncho, exterior_.nAlto - kMarco.nAlto};
  }
  void FijaMinimoExterior(Medida m) override { minimo = m; }
  void AceptaArchivos(bool) override {}
  LugarVentana LeeLugarVentana() const override {
    return {{posicion.x, posicion.y, exterior_.nAncho, exterior_.nAlto}, lMaximizada};
  }
  void FijaLugarVentana(const LugarVentana& lugar) override {
    posicion = {lugar.exterior.x, lugar.exterior.y};
    lMaximizada = lugar.lMaximizada;
    Redimensiona({lugar.exterior.nAncho, lugar.exterior.nAlto});
  }
  Rect AreaDeTrabajo(const Rect&) const override { return area; }
  void Ejecuta() override {
    lVisible = true;
    CorreCola();
  }
  void EncolaTarea(std::function<void()> tarea) override { cola_.push_back(std::move(tarea)); }
  void Bombea() override {
    ++nCiclos;
    CorreCola();
  }
  Dialogos& DialogosPropios() override { return dialogos; }
  Medida Mide(const std::string& texto, bool negrita) const override {
    return Medida{static_cast<int>(texto.size()) * (negrita ? 7 : 6), 13};
  }

  std::vector<int> FilasElegidas(int i) const override {
    const Estado& e = estados_.at(static_cast<std::size_t>(i));
    std::vector<int> filas = e.elegidas;
    if (e.valor > 0) filas.push_back(e.valor);
    std::sort(filas.begin(), filas.end());
    filas.erase(std::unique(filas.begin(), filas.end()), filas.end());
    return filas;
  }
  void FijaAyuda(int i, const std::string& texto) override {
    estados_.at(static_cast<std::size_t>(i)).ayuda = texto;
  }
  void FijaMenu(int i, std::vector<OpcionMenu> opciones) override {
    estados_.at(static_cast<std::size_t>(i)).menu = std::move(opciones);
  }
  void SeleccionaTexto(int i, int desde, int largo) override {
    Estado& e = estados_.at(static_cast<std::size_t>(i));
    e.selDesde = desde;
    e.selLargo = largo;
  }
  void FijaAtajo(::Tecla t, std::function<void()> accion) override {
    atajos[t] = std::move(accion);
  }
  void CopiaTexto(const std::string& texto) override { portapapeles = texto; }
  std::string LeeAjuste(const std::string& clave) const override {
    const auto it = ajustes.find(clave);
    return it == ajustes.end() ? std::string() : it->second;
  }
  void EscribeAjuste(const std::string& clave, const std::string& valor) override {
    ajustes[clave] = valor;
  }

 private:
  // The state of control i, for a change the program makes to it.
  Estado& Cambia(int i) {
    if (lCerrada) ++nTrasCerrar;
    return estados_.at(static_cast<std::size_t>(i));
  }

  std::vector<Estado> estados_;
  std::deque<std::function<void()>> cola_;
  Medida exterior_;
  int enfocado_ = -1;
};

inline std::ostream& operator<<(std::ostream& o, const Rect& r) {
  return o << "{" << r.x << ", " << r.y << ", " << r.nAncho << ", " << r.nAlto << "}";
}
inline std::ostream& operator<<(std::ostream& o, const Medida& m) {
  return o << m.nAncho << "x" << m.nAlto;
}
