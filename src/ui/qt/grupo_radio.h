// A radio group: options laid out left to right at a fixed spacing, each sized to its caption;
// every option between the first and the last sits in the middle of the gap its neighbours leave.
// Its value is the number of the checked option, 1-based.
#pragma once

#include <QButtonGroup>
#include <QRadioButton>
#include <QStringList>
#include <QWidget>
#include <functional>

class TGrupoRadio : public QWidget {
 public:
  TGrupoRadio(const QStringList& opciones, int separacion, QWidget* padre = nullptr);

  int Value() const;
  // The caption of option n (1-based); the options are laid out again.
  void SetTexto(int n, const QString& texto);
  void SetValue(int n);
  int Cuantas() const { return static_cast<int>(botones_.size()); }
  // Option n (1-based); its geometry is relative to the group.
  QRadioButton* Opcion(int n) const { return botones_.at(n - 1); }

  // Runs whenever another option becomes the checked one, by the user or by `SetValue`.
  std::function<void()> alCambiar;
  std::function<void()> alRepetir;  // a click on the option already checked

 private:
  void Coloca();

  int separacion_;
  QButtonGroup grupo_;
  QList<QRadioButton*> botones_;
  bool cambiado_ = false;  // an option was checked since the last press
};
