#include "texto_qt.h"

#include <QFile>

QString DesdeUtf8(std::string_view texto) {
  return QString::fromUtf8(texto.data(), static_cast<qsizetype>(texto.size()));
}

std::string AUtf8(const QString& texto) {
  return texto.toStdString();
}

std::string NombreNativo(const QString& nombre) {
#ifdef Q_OS_WIN
  // The Windows platform layer takes UTF-8 and converts it to UTF-16 itself.
  return nombre.toStdString();
#else
  return QFile::encodeName(nombre).toStdString();
#endif
}
