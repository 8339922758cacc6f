#include "resultados.h"

#include "detalle.h"
#include "grupo_radio.h"
#include "rejilla.h"
#include "texto_qt.h"
#include "ventana.h"

namespace {

constexpr int kTodos = 3;

bool Pasa(const TResultado& entrada, int filtro) {
  return filtro == kTodos || filtro == entrada.nClase;
}

}  // namespace

TRejilla& TListaResultados::Rejilla() {
  if (rejilla_ == nullptr) rejilla_ = &ventana_.Rejilla(u"Resultados");
  return *rejilla_;
}

int TListaResultados::Filtro() {
  if (mostrar_ == nullptr) mostrar_ = &ventana_.Radio(u"Mostrar");
  return mostrar_->Value();
}

// When the selected row is the one before the last, the last row takes the selection (and with
// it the detail box); the user selecting any other row stops this until the last row is selected.
void TListaResultados::Sigue() {
  TRejilla& rejilla = Rejilla();
  if (rejilla.Value() == rejilla.ItemCount() - 1) rejilla.SetValue(rejilla.ItemCount());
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
  TRejilla& rejilla = Rejilla();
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
  QStringList fila;
  fila.reserve(static_cast<qsizetype>(celdas.size()));
  for (const std::string& celda : celdas) fila << Desde1252(celda);
  Rejilla().AddItem(std::move(fila));
}

void TListaResultados::MuestraAyuda(int n) {
  if (lDiferir_) {
    nPendiente_ = n;
    return;
  }
  nPendiente_ = -1;
  TControl comentario = ventana_.Control(u"Comentario");
  if (n < 1 || static_cast<std::size_t>(n) > aPantalla.size()) {
    comentario.SetValue(QString());
    return;
  }
  comentario.SetValue(Desde1252(TextoDetalle(*aPantalla[static_cast<std::size_t>(n - 1)])));
}
