// A hyperlink: an underlined blue caption with the hand cursor; a click opens its address with
// the system's handler for that kind of address.
#pragma once

#include <QLabel>
#include <QUrl>

class THipervinculo : public QLabel {
 public:
  THipervinculo(const QString& texto, const QUrl& direccion, QWidget* padre = nullptr);
  const QUrl& Direccion() const { return direccion_; }

 protected:
  void mouseReleaseEvent(QMouseEvent* e) override;

 private:
  QUrl direccion_;
};
