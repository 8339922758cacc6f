#include "grupo_radio.h"

TGrupoRadio::TGrupoRadio(const QStringList& opciones, int separacion, QWidget* padre)
    : QWidget(padre), separacion_(separacion) {
  for (const QString& texto : opciones) {
    auto* boton = new QRadioButton(texto, this);
    grupo_.addButton(boton, static_cast<int>(botones_.size()) + 1);
    botones_ << boton;
  }
  Coloca();
  // A click on the option already checked toggles nothing: pressed and clicked come without a
  // toggle in between.
  connect(&grupo_, &QButtonGroup::idPressed, this, [this](int) { cambiado_ = false; });
  connect(&grupo_, &QButtonGroup::idToggled, this, [this](int, bool marcado) {
    if (!marcado) return;
    cambiado_ = true;
    if (alCambiar) alCambiar();
  });
  connect(&grupo_, &QButtonGroup::idClicked, this, [this](int) {
    if (!cambiado_ && alRepetir) alRepetir();
    cambiado_ = false;
  });
}

void TGrupoRadio::Coloca() {
  int alto = 0;
  for (qsizetype k = 0; k < botones_.size(); ++k) {
    QRadioButton* boton = botones_.at(k);
    boton->adjustSize();
    boton->move(static_cast<int>(k) * separacion_, 0);
    alto = qMax(alto, boton->height());
  }
  // Every inner option sits in the middle of the gap its neighbours leave: between the first and
  // the last option, all gaps are equal.
  if (botones_.size() > 2) {
    int libre = botones_.last()->x() - botones_.first()->width();
    for (qsizetype k = 1; k + 1 < botones_.size(); ++k) libre -= botones_.at(k)->width();
    const int huecos = static_cast<int>(botones_.size()) - 1;
    int x = botones_.first()->width();
    for (qsizetype k = 1; k + 1 < botones_.size(); ++k) {
      x += libre / huecos;
      botones_.at(k)->move(x, 0);
      x += botones_.at(k)->width();
    }
  }
  resize(botones_.isEmpty() ? 0 : botones_.last()->geometry().right() + 1, alto);
}

void TGrupoRadio::SetTexto(int n, const QString& texto) {
  if (n < 1 || n > Cuantas()) return;
  botones_.at(n - 1)->setText(texto);
  Coloca();
}

int TGrupoRadio::Value() const {
  return qMax(grupo_.checkedId(), 0);
}

void TGrupoRadio::SetValue(int n) {
  if (n >= 1 && n <= Cuantas()) botones_.at(n - 1)->setChecked(true);
}
