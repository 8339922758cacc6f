/*
 * Builds the options as child buttons of one exclusive group and turns its signals into two
 * callbacks, with cambiado_ carrying what happened between a press and its click. Value and
 * SetValue use the same 1-based numbers the constructor gives as ids.
 */
#include "grupo_radio.h"

#include <vector>

#include "reglas_controles.h"

TGrupoRadio::TGrupoRadio(const QStringList& opciones, int separacion, QWidget* padre)
    : QWidget(padre) {
  std::vector<Medida> tamanos;
  for (const QString& texto : opciones) {
    auto* boton = new QRadioButton(texto, this);
    // The size before the append gives ids 1, 2, 3 and so on.
    grupo_.addButton(boton, static_cast<int>(botones_.size()) + 1);
    botones_ << boton;
    tamanos.push_back({boton->sizeHint().width(), boton->sizeHint().height()});
  }
  QList<QRect> sitios;
  for (const Rect& r : DisponeOpciones(tamanos, separacion))
    sitios << QRect(r.x, r.y, r.nAncho, r.nAlto);
  Coloca(sitios);
  // A click on the option already checked toggles nothing: pressed and clicked come without a
  // toggle in between.
  connect(&grupo_, &QButtonGroup::idPressed, this, [this](int) { cambiado_ = false; });
  connect(&grupo_, &QButtonGroup::idToggled, this, [this](int, bool marcado) {
    // The option that loses the check also signals; skipping it leaves one alCambiar per change.
    if (!marcado) return;
    cambiado_ = true;
    if (alCambiar) alCambiar();
  });
  connect(&grupo_, &QButtonGroup::idClicked, this, [this](int) {
    if (!cambiado_ && alRepetir) alRepetir();
    cambiado_ = false;
  });
}

void TGrupoRadio::Coloca(const QList<QRect>& opciones) {
  QRect todas(0, 0, 0, 0);
  for (qsizetype k = 0; k < botones_.size() && k < opciones.size(); ++k) {
    botones_.at(k)->setGeometry(opciones.at(k));
    todas = todas.united(opciones.at(k));
  }
  // QRect::right() is x + width - 1, so the 1 restores the full extent.
  resize(todas.right() + 1, todas.bottom() + 1);
}

void TGrupoRadio::SetTexto(int n, const QString& texto) {
  if (n < 1 || n > Cuantas()) return;
  botones_.at(n - 1)->setText(texto);
}

int TGrupoRadio::Value() const {
  // Qt answers -1 when nothing is checked, which becomes 0.
  return qMax(grupo_.checkedId(), 0);
}

void TGrupoRadio::SetValue(int n) {
  if (n >= 1 && n <= Cuantas()) botones_.at(n - 1)->setChecked(true);
}
