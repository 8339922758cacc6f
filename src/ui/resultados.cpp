#include "resultados.h"

#include "cp1252.h"
#include "detalle.h"

namespace {

constexpr int kTodos = 3;

bool Pasa(const TResultado& entrada, int filtro) {
  return filtro == kTodos || filtro == entrada.nClase;
}

}  // namespace

TControl& TListaResultados::Rejilla() {
  if (!rejilla_) rejilla_ = ventana_.Control("Resultados");
  return *rejilla_;
}

int TListaResultados::Filtro() {
  if (!mostrar_) mostrar_ = ventana_.Control("Mostrar");
  return mostrar_->Valor();
}

// When the selected row is the one before the last, the last row takes the selection (and with
// it the detail box); the user selecting any other row stops this until the last row is selected.
void TListaResultados::Sigue() {
  TControl& rejilla = Rejilla();
  const int filas = rejilla.ItemCount();
  if (rejilla.Valor() == filas - 1) rejilla.SetValor(filas);
}

void TListaResultados::Ofrece(const std::shared_ptr<const TResultado>& entrada) {
  if (Rejilla().ItemCount() >= kFilasMaximas || !Pasa(*entrada, Filtro())) return;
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

void TListaResultados::AjustaResultados() {
  TControl& rejilla = Rejilla();
  rejilla.DeleteAllItems();
  aPantalla.clear();
  const int filtro = Filtro();
  for (const auto& entrada : aTodos_) {
    if (rejilla.ItemCount() >= kFilasMaximas) break;
    if (!Pasa(*entrada, filtro)) continue;
    aPantalla.push_back(entrada);
    AgregaLineaResultado(*entrada);
  }
  Sigue();
}

void TListaResultados::AgregaLineaResultado(const TResultado& entrada) {
  const auto celdas = CeldasResultado(entrada);
  std::vector<std::string> fila;
  fila.reserve(celdas.size());
  for (const std::string& celda : celdas) fila.push_back(cp1252::ToUtf8(celda));
  Rejilla().AddItem(std::move(fila));
}

void TListaResultados::MuestraAyuda(int n) {
  if (lDiferir_) {
    nPendiente_ = n;
    return;
  }
  nPendiente_ = -1;
  TControl comentario = ventana_.Control("Comentario");
  if (n < 1 || static_cast<std::size_t>(n) > aPantalla.size()) {
    comentario.SetTexto({});
    return;
  }
  comentario.SetTexto(cp1252::ToUtf8(TextoDetalle(*aPantalla[static_cast<std::size_t>(n - 1)])));
}
