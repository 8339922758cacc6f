// A hyperlink: an underlined blue caption with the hand cursor; a left click on it, or Enter or
// Space while it has the focus (it takes it with Tab, and shows it with a dotted frame), runs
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
  void keyPressEvent(QKeyEvent* e) override;
  void paintEvent(QPaintEvent* e) override;

 private:
  QUrl direccion_;
};
