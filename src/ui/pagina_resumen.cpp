/*
 * Shows a grid of counts by code or, in its place, a comparison with an earlier file, by hiding
 * one set of controls and showing the other. Define creates the controls, so it must run before
 * the other methods. Llena keeps the rows in the count's order, Ordena sorts a copy and Muestra
 * writes that copy to the grid, so an activated row number is a position in the copy. The pointer
 * in comparacion_ tells whether a comparison is on show. Requests to the owner leave through
 * acciones_.
 */
#include "pagina_resumen.h"

#include <algorithm>
#include <iterator>
#include <tuple>

#include "abrevia.h"
#include "resultados.h"
#include "textos_corrida.h"
#include "visible.h"

namespace {

// The controls of the comparison, shown in the count's place while there is one.
constexpr const char* kControlesComparacion[] = {"L_Comparacion", "Totales", "QuitarComparacion",
                                                 "Comparacion"};

// "Comparar con un análisis anterior…" where it is offered.
constexpr const char* kAyudaComparar =
    "Compara los rechazos de este archivo con los de un archivo de resultados anterior: los "
    "corregidos, los que persisten, los nuevos y los de registros no reenviados.";

// Leaves the control untouched when the text is the same, as when NombraAnterior runs again after
// a resize that shortens the name no differently.
void PonTexto(TControl control, const std::string& texto) {
  if (control.Texto() != texto) control.SetTexto(texto);
}

}  // namespace

void TPaginaResumen::Define(Contenedor p) {
  TVentana& v = ventana_;
  const int anchoPagina = v.Sitio("Tab").nAncho - 20;
  const int alto = std::max(19, v.MideTexto("Áy").nAlto + 4);
  const int numero = v.MideTexto("9,999,999,999").nAncho + 12;
  const int parte = v.MideTexto("100.0 %").nAncho + 12;
  // The code column is wide enough for a slot that holds no code.
  const int codigo = std::max(40, v.MideTexto(Utf8(TextoCodigo(-1))).nAncho + 12);
  // The title takes what the other columns leave: with a page of 800, codigo 40, numero 90 and
  // parte 60, fijas is 344 and the title gets 456.
  const int fijas = 40 + codigo + 2 * numero + parte + 24;  // as on the results page
  const int fondo = v.Sitio("Tab").nAlto - 6;
  const int boton = std::max(120, v.MideTexto("Guardar informe…").nAncho + 24);
  const int comparar = v.MideTexto("Comparar con un análisis anterior…").nAncho + 24;
  // The bottom row: a notice of up to two lines beside the buttons.
  const int fila = std::max(25, 2 * alto);
  // The buttons are 25 high and centred in the row: with alto 19 the row is 38 high and they start
  // 6 below its top.
  const int filaY = fondo - fila, botonY = filaY + (fila - 25) / 2;
  // The 20 is two gaps of 10, one before each button.
  const int aviso = anchoPagina - boton - comparar - 20;
  porCodigo_ = v.DefineRejilla("PorCodigo", p, {10, 30, anchoPagina, filaY - 4 - 30},
                               {{"Tipo", 40, Alineacion::kIzquierda},
                                {"Cód", codigo, Alineacion::kDerecha},
                                {"Entradas", numero, Alineacion::kDerecha},
                                {"%", parte, Alineacion::kDerecha},
                                {"Primera línea", numero, Alineacion::kDerecha},
                                {"Título", anchoPagina - fijas, Alineacion::kIzquierda, true}},
                               "TOPLEFTBOTTOMRIGHT", {},
                               OpcionesRejilla{.lVarias = false,
                                               .alActivarFila = [this](int n) { ActivaFila(n); },
                                               .alCopiar = {},
                                               .alOrdenar = [this](int c) { Ordena(c); }});
  aviso_ = v.DefineEtiqueta("AvisoResumen", p, {10, filaY, aviso, fila}, "", Alineacion::kIzquierda,
                            "BOTTOMLEFTRIGHT", EstiloEtiqueta{.lAjuste = true});
  // A task that reads the file again shows its progress here too, in the notice's place.
  tarea_ = v.DefineMedidor("TareaResumen", p, {10, filaY + (fila - alto) / 2, aviso, alto},
                           "BOTTOMLEFTRIGHT");
  tarea_.Hide();
  // The lambda reads comparar_ through this at the click, by when the assignment has been made.
  comparar_ =
      v.DefineBoton("Comparar", p, {10 + anchoPagina - boton - 10 - comparar, botonY, comparar, 25},
                    "&Comparar con un análisis anterior…", "BOTTOMRIGHT",
                    [this] { acciones_.comparar(comparar_); });
  comparar_.SetAyuda(kAyudaComparar);

  // The comparison, in the list's place: the earlier file beside "Quitar la comparación", the four
  // totals over the rejections (a record and a code each) across the whole page under them, so
  // that large counts keep their room, then a row per record type and code.
  const int quitar = std::max(120, v.MideTexto("Quitar la comparación").nAncho + 24);
  // The first line must hold a button 25 high even when the text is lower; the label and the
  // button are each centred in it.
  const int primera = std::max(25, alto);
  const int cabecera = primera + 2 + alto;
  etiquetaComparacion_ = v.DefineEtiqueta(
      "L_Comparacion", p, {10, 30 + (primera - alto) / 2, anchoPagina - quitar - 10, alto}, "",
      Alineacion::kIzquierda, "TOPLEFTRIGHT");
  totales_ =
      v.DefineEtiqueta("Totales", p, {10, 30 + primera + 2, anchoPagina, alto}, "",
                       Alineacion::kIzquierda, "TOPLEFTRIGHT", EstiloEtiqueta{.lNegrita = true});
  quitar_ = v.DefineBoton("QuitarComparacion", p,
                          {10 + anchoPagina - quitar, 30 + (primera - 25) / 2, quitar, 25},
                          "&Quitar la comparación", "TOPRIGHT", [this] {
                            // The clicked button is hidden by this call and the count's grid shown
                            // again, so the focus can move there only afterwards.
                            QuitaComparacion();
                            porCodigo_.SetFocus();
                          });
  const int cifra =
      std::max(v.MideTexto("9,999,999").nAncho, v.MideTexto("Corregidos").nAncho) + 12;
  // With alto 19 the heading is 25 + 2 + 19 = 46 high and the grid starts at 82; it ends where the
  // count's grid does, 4 above the bottom row.
  const int comparacionY = 30 + cabecera + 6;
  rejillaComparacion_ = v.DefineRejilla(
      "Comparacion", p, {10, comparacionY, anchoPagina, filaY - 4 - comparacionY},
      {{"Tipo", 40, Alineacion::kIzquierda},
       {"Cód", codigo, Alineacion::kDerecha},
       {"Antes", cifra, Alineacion::kDerecha},
       {"Ahora", cifra, Alineacion::kDerecha},
       {"Corregidos", cifra, Alineacion::kDerecha},
       {"Nuevos", cifra, Alineacion::kDerecha},
       {"Título", anchoPagina - 40 - codigo - 4 * cifra - 24, Alineacion::kIzquierda, true}},
      "TOPLEFTBOTTOMRIGHT", {},
      OpcionesRejilla{.lVarias = false,
                      .alActivarFila = [this](int n) { ActivaFilaComparada(n); },
                      .alCopiar = {},
                      .alOrdenar = {}});
  for (const char* c : kControlesComparacion) ventana_.Control(c).Hide();
  // The report to hand on, written from the file read again and opened in the browser.
  informe_ =
      v.DefineBoton("Informe", p, {10 + anchoPagina - boton, botonY, boton, 25},
                    "Guardar &informe…", "BOTTOMRIGHT", [this] { acciones_.informe(informe_); });
}

// Any earlier sort is forgotten: with nOrden_ at 0, the next click on a column sorts it ascending.
// The total comes from the caller and is not summed from the rows.
void TPaginaResumen::Llena(std::vector<TFilaCodigo> filas, std::int64_t nTotal) {
  aFilas_ = std::move(filas);
  aMostradas_ = aFilas_;
  nTotal_ = nTotal;
  nOrden_ = 0;
  porCodigo_.MarcaOrden(0, true);
  Muestra();
}

// The total, the sort column and a comparison on show stay as they were; Llena sets the first two
// anew.
void TPaginaResumen::Vacia() {
  porCodigo_.DeleteAllItems();
  aFilas_.clear();
  aMostradas_.clear();
}

void TPaginaResumen::FijaAviso(const std::string& cAviso) {
  aviso_.SetTexto(cAviso);
}

// Only the tooltips change here. The page keeps a pointer to the mode, which must therefore
// outlive its use; a null reason in it means the button is offered.
void TPaginaResumen::FijaModo(const TModo& modo) {
  modo_ = &modo;
  comparar_.SetAyuda(modo.cSinComparacion != nullptr ? modo.cSinComparacion : kAyudaComparar);
  informe_.SetAyuda(modo.cSinInforme != nullptr ? modo.cSinInforme : "");
}

// This only disables: a button the mode does offer keeps the state it had, and before the first
// run nothing happens.
void TPaginaResumen::Ofrece() {
  if (modo_ == nullptr) return;
  if (modo_->cSinComparacion != nullptr) comparar_.Disable();
  if (modo_->cSinInforme != nullptr) informe_.Disable();
}

// The entries "Rechazados" lists: the sum of the rows after an analysis; after a check, where a
// finding counts under each of its codes, the findings, so the shares may add up to more.
void TPaginaResumen::Muestra() {
  TControl rejilla = porCodigo_;
  rejilla.DeleteAllItems();
  for (const TFilaCodigo& f : aMostradas_)
    rejilla.AddItem({Utf8(f.cTipo), Utf8(TextoCodigo(f.nCodigo)), Numero(f.nEntradas),
                     PorCiento(f.nEntradas, nTotal_), Numero(f.nPrimeraLinea),
                     Utf8(f.cTituloCodigo)});
  // With no rows there is neither a total nor a first row to select.
  if (aMostradas_.empty()) return;
  // Added after the sorted rows, the total is always row size + 1, which is how ActivaFila
  // recognises it.
  rejilla.AddItem({"Total", "", Numero(nTotal_), PorCiento(nTotal_, nTotal_), "", ""});
  rejilla.SetValor(1);
}

// By type, code, entries (or their share), first line or title; the same column again reverses
// the order. Ties keep the order of the count (most common first); the total stays last.
void TPaginaResumen::Ordena(int nColumna) {
  if (nColumna < 1 || nColumna > 6) return;
  // Compared with the previous column before nOrden_ is overwritten: column 3 clicked twice goes
  // ascending, then descending, and column 5 after it starts ascending.
  lAscendente_ = nColumna == nOrden_ ? !lAscendente_ : true;
  nOrden_ = nColumna;
  // Each sort starts from the count's order, not from the last one shown, or ties would keep
  // traces of earlier sorts.
  aMostradas_ = aFilas_;
  const bool sube = lAscendente_;
  // Text and number columns share one key type, with the unused half constant, so a single
  // comparison serves them all. Entries and share have the same key because every share is taken
  // of the same total.
  auto clave = [nColumna](const TFilaCodigo& f) {
    switch (nColumna) {
      case 1:
        return std::tuple<std::string, std::int64_t>(f.cTipo, 0);
      case 2:
        return std::tuple<std::string, std::int64_t>("", f.nCodigo);
      case 3:
      case 4:
        return std::tuple<std::string, std::int64_t>("", f.nEntradas);
      case 5:
        return std::tuple<std::string, std::int64_t>("", f.nPrimeraLinea);
      default:
        return std::tuple<std::string, std::int64_t>(PliegaBusqueda(f.cTituloCodigo), 0);
    }
  };
  std::stable_sort(aMostradas_.begin(), aMostradas_.end(),
                   [&](const TFilaCodigo& a, const TFilaCodigo& b) {
                     // Descending swaps the operands, so equal keys still compare as equal and the
                     // stable sort leaves them alone. Counts A 5, B 3, C 3 give B, C, A ascending
                     // and A, B, C descending; reversing the ascending list would put C before B.
                     return sube ? clave(a) < clave(b) : clave(b) < clave(a);
                   });
  porCodigo_.MarcaOrden(nOrden_, sube);
  Muestra();
}

void TPaginaResumen::ActivaFila(int n) {
  // Rows are 1-based: with 12 codes shown, 1 to 12 are codes, 13 is the total, and 0 or 14 is
  // ignored. Testing n < 1 first keeps a negative number from turning into a huge size_t.
  if (n < 1 || static_cast<std::size_t>(n) > aMostradas_.size() + 1) return;
  if (static_cast<std::size_t>(n) > aMostradas_.size()) {
    acciones_.listarCodigo(nullptr, 0);  // the total row: every rejection
  } else {
    const TFilaCodigo& f = aMostradas_[static_cast<std::size_t>(n - 1)];
    // The type is passed as a pointer into aMostradas_, valid only until the rows are sorted,
    // refilled or emptied.
    acciones_.listarCodigo(&f.cTipo, f.nCodigo);
  }
}

void TPaginaResumen::MuestraComparacion(TComparacionMostrada comparacion) {
  // Stored first, because r refers to the member and NombraAnterior reads the name and the pointer
  // from it.
  comparacion_ = std::move(comparacion);
  const TResumenComparacion& r = comparacion_.resumen;
  NombraAnterior();
  etiquetaComparacion_.SetAyuda(NombreVisible(comparacion_.cAnterior));
  std::string totales;
  for (const NombreSituacionComparada& s : Situaciones())
    totales += (totales.empty() ? "" : "    ") + std::string(s.cEtiqueta) + ": " +
               Numero(r.Cuenta(s.situacion));
  PonTexto(totales_, totales);
  totales_.SetAyuda(
      "Rechazos por registro y código: corregidos, los que el archivo anterior tenía y este ya "
      "no; persisten, los que tienen los dos; nuevos, los que solo tiene este; no reenviados, los "
      "del archivo anterior cuyo registro este no trae.");
  TControl rejilla = rejillaComparacion_;
  rejilla.DeleteAllItems();
  TFilaComparacion total;
  for (const TFilaComparacion& f : r.filas) {
    rejilla.AddItem({Utf8(f.cTipo), Utf8(TextoCodigo(f.nCodigo)), Numero(f.Antes()),
                     Numero(f.Ahora()), Numero(f.Cuenta(Situacion::kCorregido)),
                     Numero(f.Cuenta(Situacion::kNuevo)), Utf8(f.cTitulo)});
    // Summed by situation, so the total row gets its columns from the same methods as every other
    // row.
    for (int k = 0; k < kSituaciones; ++k) total.nSituacion[k] += f.nSituacion[k];
  }
  if (!r.filas.empty()) {
    rejilla.AddItem({"Total", "", Numero(total.Antes()), Numero(total.Ahora()),
                     Numero(total.Cuenta(Situacion::kCorregido)),
                     Numero(total.Cuenta(Situacion::kNuevo)), ""});
    rejilla.SetValor(1);
  }
  porCodigo_.Hide();
  for (const char* c : kControlesComparacion) ventana_.Control(c).Show();
}

void TPaginaResumen::QuitaComparacion() {
  // Read before the comparison is cleared, so alQuitar runs only if there was one. It runs last,
  // when the count is back and Comparacion() already returns null.
  const bool habia = comparacion_.comparacion != nullptr;
  comparacion_ = {};
  for (const char* c : kControlesComparacion) ventana_.Control(c).Hide();
  rejillaComparacion_.DeleteAllItems();
  porCodigo_.Show();
  if (habia && acciones_.alQuitar) acciones_.alQuitar();
}

void TPaginaResumen::NombraAnterior() {
  if (!comparacion_.comparacion) return;
  auto mide = [this](const std::string& t) { return ventana_.MideTexto(t).nAncho; };
  const std::string titulo = "Frente al archivo anterior ";
  // The name gets the label's present width less the fixed words: a label of 400 with a title of
  // 150 leaves 250.
  const int ancho = ventana_.SitioActual("L_Comparacion").nAncho - mide(titulo);
  PonTexto(etiquetaComparacion_,
           titulo + AbreviaEnMedio(NombreVisible(comparacion_.cAnterior), ancho, mide) + ":");
}

// The row numbers follow resumen.filas directly, since this grid is given no sort action; the row
// after the last one is the total.
void TPaginaResumen::ActivaFilaComparada(int n) {
  const auto& filas = comparacion_.resumen.filas;
  if (n < 1 || static_cast<std::size_t>(n) > filas.size() + 1) return;
  if (static_cast<std::size_t>(n) > filas.size()) {
    acciones_.listarCodigo(nullptr, 0);
  } else {
    const TFilaComparacion& f = filas[static_cast<std::size_t>(n - 1)];
    acciones_.listarCodigo(&f.cTipo, f.nCodigo);
  }
}

// The meter and the notice share one place, so each branch hides one and shows the other; null
// means no task is running.
void TPaginaResumen::MuestraTarea(const TProgreso* progreso) {
  if (progreso == nullptr) {
    tarea_.Hide();
    aviso_.Show();
    return;
  }
  // Filled before it is shown, so the meter does not appear with the progress of an earlier task.
  MuestraMedidor(tarea_, *progreso);
  if (!tarea_.Visible()) tarea_.Show();
  aviso_.Hide();
}
