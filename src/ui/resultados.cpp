#include "resultados.h"

#include <algorithm>

#include "cp1252.h"
#include "detalle.h"
#include "visible.h"
#include "vocabulario.h"

namespace {

constexpr int kTodos = 3;

std::string Utf8(std::string_view texto) {
  return cp1252::ToUtf8(texto);
}

// What a line brought (its record type, its CURP, the detail quoting it) as the list and the
// detail box show it: a control character written `\x09`, as the batch command writes it, rather
// than as an empty box or a gap.
std::string Mostrada(std::string_view texto) {
  return Visible(cp1252::ToUtf8(texto), true);
}

// A cell for a spreadsheet: no tab or line break inside it, line breaks as one space. A cell that
// a spreadsheet would take for a formula ("=", "+", "-", "@" first; the CURP and the record type
// come from the file as they are) starts with an apostrophe, which shows it as text.
std::string CeldaPlana(std::string_view texto) {
  std::string celda;
  celda.reserve(texto.size() + 1);
  if (PareceFormula(texto)) celda += '\'';
  for (std::size_t i = 0; i < texto.size(); ++i) {
    const char c = texto[i];
    if (c == '\r' && i + 1 < texto.size() && texto[i + 1] == '\n') continue;
    celda += (c == '\t' || c == '\r' || c == '\n') ? ' ' : c;
  }
  return celda;
}

// The sort key of column n of the results grid, compared: negative, zero or positive.
int Compara(const TResultado& a, const TResultado& b, int nColumna) {
  auto tres = [](auto x, auto y) { return x < y ? -1 : (y < x ? 1 : 0); };
  switch (nColumna) {
    case 1:
      return tres(a.nLinea, b.nLinea);
    case 2:
      return tres(a.cTipo, b.cTipo);
    case 3:
      return tres(a.cCurp, b.cCurp);
    case 4:
      return tres(a.nCodigo, b.nCodigo);
    default:
      return tres(PliegaBusqueda(a.cTitulo), PliegaBusqueda(b.cTitulo));
  }
}

}  // namespace

std::string ReglaDePosiciones(std::size_t nLargo) {
  std::string regla(nLargo, '.');
  for (std::size_t p = 5; p <= nLargo; p += 5) regla[p - 1] = '+';
  for (std::size_t p = 10; p <= nLargo; p += 10) {
    const std::string numero = std::to_string(p);
    regla.replace(p - numero.size(), numero.size(), numero);
  }
  return regla;
}

std::string LineaVisible(std::string_view cLinea) {
  std::string visible;
  visible.reserve(cLinea.size() + 16);
  for (const char c : cLinea) {
    const auto b = static_cast<unsigned char>(c);
    // A control character, or one of the five bytes Windows-1252 leaves without a character (read
    // as C1 controls), keeps its place in the line as a middle dot.
    const bool control =
        b < 0x20 || b == 0x7F || b == 0x81 || b == 0x8D || b == 0x8F || b == 0x90 || b == 0x9D;
    visible += control ? std::string("·") : cp1252::ToUtf8(std::string_view(&c, 1));
  }
  return visible;
}

TControl& TListaResultados::Rejilla() {
  if (!rejilla_) rejilla_ = ventana_.Control("Resultados");
  return *rejilla_;
}

int TListaResultados::Filtro() const {
  if (!mostrar_) mostrar_ = ventana_.Control("Mostrar");
  return mostrar_->Valor();
}

bool TListaResultados::PasaClase(const TResultado& e) {
  const int filtro = Filtro();
  return filtro == kTodos || filtro == e.nClase;
}

bool TListaResultados::Pasa(const TResultado& e) {
  return PasaClase(e) && criterio_.Pasa(e);
}

bool TListaResultados::DeArchivo() const {
  return coincidencias_ && coincidencias_->criterio == criterio_;
}

std::int64_t TListaResultados::TotalFiltro() const {
  return TotalDeFiltro(Filtro());
}

std::int64_t TListaResultados::TotalDeFiltro(int filtro) const {
  return filtro == kClaseRechazo    ? resumen_.nCodigos
         : filtro == kClaseNoValida ? resumen_.nNoValidas
                                    : resumen_.nCodigos + resumen_.nNoValidas;
}

bool TListaResultados::Completa() const {
  const int filtro = Filtro();
  const bool rechazos = filtro != kClaseNoValida && resumen_.nCodigos > kFilasMaximas;
  const bool noValidas = filtro != kClaseRechazo && resumen_.nNoValidas > kFilasMaximas;
  return !rechazos && !noValidas;
}

bool TListaResultados::NecesitaArchivo() const {
  return !criterio_.Vacio() && !DeArchivo() && !Completa();
}

// When the selected row is the one before the last, the last row takes the selection (and with
// it the detail box); the user selecting any other row stops this until the last row is selected.
void TListaResultados::Sigue() {
  TControl& rejilla = Rejilla();
  const int filas = rejilla.ItemCount();
  if (rejilla.Valor() == filas - 1) rejilla.SetValor(filas);
}

void TListaResultados::Ofrece(const std::shared_ptr<const TResultado>& entrada) {
  if (aTodos_.empty() || aTodos_.back() != entrada || !Pasa(*entrada)) return;
  ++nCoinciden_;
  if (Rejilla().ItemCount() >= kFilasMaximas) return;
  aPantalla.push_back(entrada);
  AgregaLineaResultado(*entrada);
  lDiferir_ = true;
  Sigue();
  lDiferir_ = false;
}

void TListaResultados::MuestraPendiente() {
  if (nPendiente_ < 0) return;
  const int n = nPendiente_;
  nPendiente_ = -1;
  MuestraAyuda(n);
}

void TListaResultados::SeleccionaPrimera() {
  TControl& rejilla = Rejilla();
  if (rejilla.ItemCount() == 0) return;
  rejilla.SetValor(1);
  rejilla.AseguraVisible(1);
}

void TListaResultados::LlenaRejilla() {
  TControl& rejilla = Rejilla();
  rejilla.DeleteAllItems();
  for (const auto& entrada : aPantalla) AgregaLineaResultado(*entrada);
}

void TListaResultados::AjustaResultados() {
  aPantalla.clear();
  nCoinciden_ = 0;
  // Every entry the rows come from is counted, also past the rows' limit: the notice says how many
  // match. The window keeps a few thousand entries, so this stays quick.
  for (const auto& entrada : Fuente()) {
    if (!Pasa(*entrada)) continue;
    ++nCoinciden_;
    if (static_cast<int>(aPantalla.size()) < kFilasMaximas) aPantalla.push_back(entrada);
  }
  OrdenaPantalla();
  LlenaRejilla();
  SeleccionaPrimera();
  ActualizaAviso();
}

void TListaResultados::Reinicia() {
  criterio_ = TCriterio{};
  coincidencias_.reset();
  nCoinciden_ = 0;
  cParcial_.clear();
  cTarea_.clear();
  nOrden_ = 0;
  lAscendente_ = true;
  Rejilla().MarcaOrden(0, true);
  aPantalla.clear();
}

void TListaResultados::AlTerminar() {
  if (nOrden_ != 0) {
    OrdenaPantalla();
    LlenaRejilla();
  }
  SeleccionaPrimera();
  ActualizaAviso();
}

void TListaResultados::FijaParcial(const std::string& cParcial) {
  cParcial_ = cParcial;
  ActualizaAviso();
}

void TListaResultados::Busca(const std::string& cTexto) {
  std::string buscado = TextoBuscado(cp1252::FromUtf8(cTexto));
  if (buscado == criterio_.cBusqueda) return;
  criterio_.cBusqueda = std::move(buscado);
  AjustaResultados();
}

void TListaResultados::FiltraCodigo(const std::string& cTipo, int nCodigo) {
  criterio_.cTipo = cTipo;
  criterio_.aCodigos = {nCodigo};
  AjustaResultados();
}

void TListaResultados::QuitaFiltroCodigo() {
  if (criterio_.aCodigos.empty()) return;
  criterio_.cTipo.clear();
  criterio_.aCodigos.clear();
  AjustaResultados();
}

void TListaResultados::FiltraSituacion(std::optional<Situacion> situacion,
                                       std::shared_ptr<const TComparacion> comparacion) {
  if (!situacion) comparacion.reset();
  if (criterio_.situacion == situacion && criterio_.comparacion == comparacion) return;
  criterio_.situacion = situacion;
  criterio_.comparacion = std::move(comparacion);
  AjustaResultados();
}

void TListaResultados::FijaCoincidencias(Coincidencias coincidencias) {
  coincidencias_ = std::move(coincidencias);
  AjustaResultados();
}

void TListaResultados::OrdenaPantalla() {
  if (nOrden_ == 0) return;
  const int columna = nOrden_;
  const bool ascendente = lAscendente_;
  // Ties keep the order of the file, whichever way the column is sorted.
  std::stable_sort(aPantalla.begin(), aPantalla.end(), [&](const auto& a, const auto& b) {
    const int c = Compara(*a, *b, columna);
    if (c != 0) return ascendente ? c < 0 : c > 0;
    return a->nLinea < b->nLinea;
  });
}

void TListaResultados::Ordena(int nColumna) {
  if (nColumna < 1 || nColumna > 5) return;
  lAscendente_ = nColumna == nOrden_ ? !lAscendente_ : true;
  nOrden_ = nColumna;
  Rejilla().MarcaOrden(nOrden_, lAscendente_);
  OrdenaPantalla();
  LlenaRejilla();
  SeleccionaPrimera();
}

void TListaResultados::FijaModo(const TModo& modo) {
  modo_ = &modo;
  ActualizaAviso();
}

void TListaResultados::FijaTarea(const std::string& cTarea) {
  cTarea_ = cTarea;
  ActualizaAviso();
}

void TListaResultados::ActualizaAviso() {
  std::string texto;
  auto agrega = [&texto](const std::string& frase) {
    if (!texto.empty()) texto += " ";
    texto += frase;
  };
  const auto numero = [](std::int64_t n) { return Utf8(Agrupado(n)); };
  if (!cTarea_.empty()) {
    texto = cTarea_;
  } else {
    if (!cParcial_.empty()) agrega(cParcial_);
    if (!criterio_.aCodigos.empty()) {
      const int nCodigo = criterio_.aCodigos.front();
      const std::string codigo =
          (nCodigo > 0 ? "el código " : "un código ") + Utf8(TextoCodigo(nCodigo));
      agrega(std::string("Se muestran solo los ") + modo_->cEntradas + " con " + codigo +
             " en líneas de tipo " + Mostrada(criterio_.cTipo) + ". Haga clic en «" +
             modo_->cOpcionRechazos + "» para verlos todos.");
    }
    if (criterio_.situacion)
      agrega(*criterio_.situacion == Situacion::kPersiste
                 ? "Se muestran solo los rechazos que ya tenía el archivo anterior."
                 : "Se muestran solo los rechazos nuevos, que el archivo anterior no tenía.");
    const std::string limite = numero(kFilasMaximas);
    if (criterio_.Vacio()) {
      const std::int64_t total = TotalFiltro();
      if (total > kFilasMaximas)
        agrega("Se muestran las primeras " + limite + " de " + numero(total) +
               " entradas. Para tenerlas todas, use Exportar… o la orden analizador-cli.");
    } else if (DeArchivo()) {
      const int filtro = Filtro();
      std::int64_t total = 0;
      for (int c = kClaseRechazo; c <= kClaseNoValida; ++c)
        if (filtro == kTodos || filtro == c) total += coincidencias_->nPorClase[c];
      std::string frase = total == 1
                              ? "Coincide 1 entrada de todo el archivo"
                              : "Coinciden " + numero(total) + " entradas de todo el archivo";
      if (total > kFilasMaximas) frase += "; se muestran las primeras " + limite;
      agrega(frase + ".");
    } else if (Completa()) {
      std::string frase = nCoinciden_ == 1 ? "Coincide 1 entrada"
                                           : "Coinciden " + numero(nCoinciden_) + " entradas";
      if (nCoinciden_ > kFilasMaximas) frase += "; se muestran las primeras " + limite;
      agrega(frase + ".");
    } else if (Filtro() != kTodos) {
      agrega("Se buscó solo en las primeras " + limite + " de " + numero(TotalFiltro()) +
             " entradas (coinciden " + numero(nCoinciden_) +
             "): pulse Intro en Buscar para buscar en todo el archivo.");
    } else {
      // The window keeps the first entries of each class, not the first entries of the file: the
      // notice counts those it searched.
      std::int64_t buscadas = 0;
      for (const auto& entrada : Fuente()) buscadas += PasaClase(*entrada) ? 1 : 0;
      agrega("Se buscó solo en " + numero(buscadas) + " de " + numero(TotalFiltro()) +
             " entradas (las primeras " + limite + " de cada clase; coinciden " +
             numero(nCoinciden_) + "): pulse Intro en Buscar para buscar en todo el archivo.");
    }
  }
  TControl aviso = ventana_.Control("Aviso");
  if (aviso.Texto() != texto) aviso.SetTexto(texto);
}

void TListaResultados::AgregaLineaResultado(const TResultado& entrada) {
  const auto celdas = CeldasResultado(entrada);
  std::vector<std::string> fila;
  fila.reserve(celdas.size());
  for (const std::string& celda : celdas) fila.push_back(Mostrada(celda));
  Rejilla().AddItem(std::move(fila));
}

std::string TListaResultados::TextoFilas(bool lTodas) {
  std::vector<int> filas;
  if (lTodas) {
    for (int n = 1; n <= static_cast<int>(aPantalla.size()); ++n) filas.push_back(n);
  } else {
    filas = Rejilla().FilasElegidas();
  }
  std::string texto = "Línea\tTipo\tCURP\tCódigo\tDescripción\tExplicación\n";
  for (const int n : filas) {
    if (n < 1 || n > static_cast<int>(aPantalla.size())) continue;
    const TResultado& e = *aPantalla[static_cast<std::size_t>(n - 1)];
    texto += std::to_string(e.nLinea) + '\t' + Utf8(CeldaPlana(e.cTipo)) + '\t' +
             Utf8(CeldaPlana(e.cCurp)) + '\t' +
             (e.nCodigo > 0 ? std::to_string(e.nCodigo) : Utf8(TextoCodigo(e.nCodigo))) + '\t' +
             Utf8(CeldaPlana(e.cTitulo)) + '\t' + Utf8(CeldaPlana(e.cExplicacion)) + '\n';
  }
  return texto;
}

void TListaResultados::MuestraAyuda(int n) {
  if (lDiferir_) {
    nPendiente_ = n;
    return;
  }
  nPendiente_ = -1;
  TControl comentario = ventana_.Control("Comentario");
  TControl linea = ventana_.Control("Linea");
  if (n < 1 || static_cast<std::size_t>(n) > aPantalla.size()) {
    comentario.SetTexto({});
    linea.SetTexto({});
    return;
  }
  const TResultado& e = *aPantalla[static_cast<std::size_t>(n - 1)];
  comentario.SetTexto(Mostrada(TextoDetalle(e)));
  if (e.cLinea.empty()) {
    linea.SetTexto({});
    return;
  }
  const std::string regla = ReglaDePosiciones(e.cLinea.size());
  linea.SetTexto(regla + "\r\n" + LineaVisible(e.cLinea));
  // Positions count characters: the ruler's, one line break, then one per byte of the line.
  if (e.TieneCampo()) linea.Selecciona(static_cast<int>(regla.size()) + 1 + e.nDesde - 1, e.nLargo);
}
