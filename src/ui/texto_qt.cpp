#include "texto_qt.h"

#include <QFile>

#include "cp1252.h"

QString Desde1252(std::string_view texto) {
  QString s(static_cast<qsizetype>(texto.size()), Qt::Uninitialized);
  QChar* destino = s.data();
  for (const char c : texto)
    *destino++ = QChar(static_cast<char16_t>(cp1252::ToUnicode(static_cast<unsigned char>(c))));
  return s;
}

std::string NombreNativo(const QString& nombre) {
#ifdef Q_OS_WIN
  // The Windows platform layer takes UTF-8 and converts it to UTF-16 itself.
  return nombre.toStdString();
#else
  return QFile::encodeName(nombre).toStdString();
#endif
}
