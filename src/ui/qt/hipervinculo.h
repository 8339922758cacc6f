// A hyperlink: an underlined blue caption with the hand cursor; a left click on it runs
// `alPulsar`, which opens its address through the window's dialogs.
#pragma once

#include <QLabel>
#include <QUrl>
#include <functional>

class THipervinculo : public QLabel {
 public:
  THipervinculo(const QString& texto, const QUrl& direccion, QWidget* padre = nullptr);
  const QUrl& Direccion() const { return direccion_; }

  std::function<void()> alPulsar;

 protected:
  void mouseReleaseEvent(QMouseEvent* e) override;

 private:
  QUrl direccion_;
};
