/*
 * Lays radio buttons in one row at a fixed step, numbered from 1 in list order, so that 0 can mean
 * none is chosen.
 */
#include "grupo_radio.h"

TGrupoRadio::TGrupoRadio(const QStringList& opciones, int separacion, QWidget* padre)
    : QWidget(padre) {
  int x = 0, alto = 0, ancho = 0;
  for (const QString& texto : opciones) {
    auto* boton = new QRadioButton(texto, this);
    boton->adjustSize();
    boton->move(x, 0);
    grupo_.addButton(boton, static_cast<int>(botones_.size()) + 1);
    botones_ << boton;
    ancho = x + boton->width();
    alto = qMax(alto, boton->height());
    x += separacion;
  }
  resize(ancho, alto);
  // A change of choice toggles two buttons; only the one being checked reports, so `alCambiar`
  // runs once.
  connect(&grupo_, &QButtonGroup::idToggled, this, [this](int, bool marcado) {
    if (marcado && alCambiar) alCambiar();
  });
}

int TGrupoRadio::Value() const {
  return qMax(grupo_.checkedId(), 0);
}

void TGrupoRadio::SetValue(int n) {
  if (n >= 1 && n <= Cuantas()) botones_.at(n - 1)->setChecked(true);
}
