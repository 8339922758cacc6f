// A radio group: options placed where the window layer's rule puts them (`DisponeOpciones`: left
// to right at a fixed spacing, each sized to its caption, the inner ones in the middle of the gap
// their neighbours leave). The window lays them out again with `Coloca` whenever it places the
// group or a caption changes; until then the group lays itself out by that rule. Its value is the
// number of the checked option, 1-based.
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
  // The caption of option n (1-based); the window lays the options out again.
  void SetTexto(int n, const QString& texto);
  // Places each option (geometry relative to the group) and sizes the group to hold them all.
  void Coloca(const QList<QRect>& opciones);
  void SetValue(int n);
  int Cuantas() const { return static_cast<int>(botones_.size()); }
  // Option n (1-based); its geometry is relative to the group.
  QRadioButton* Opcion(int n) const { return botones_.at(n - 1); }

  // Runs whenever another option becomes the checked one, by the user or by `SetValue`.
  std::function<void()> alCambiar;
  std::function<void()> alRepetir;  // a click on the option already checked

 private:
  QButtonGroup grupo_;
  QList<QRadioButton*> botones_;
  bool cambiado_ = false;  // an option was checked since the last press
};
