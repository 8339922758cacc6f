// The settings a window test writes, and the state Qt's file dialog keeps, go to a temporary
// folder of their own: a test never reads nor changes those of the user who runs it. One object
// per test program, made before anything reads a setting (Qt takes the folder once).
#pragma once

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

class AjustesAparte {
 public:
  AjustesAparte() { qputenv("XDG_CONFIG_HOME", QFile::encodeName(dir_.path())); }
  // The user's configuration folder while the tests run.
  QString Carpeta() const { return dir_.path(); }
  // Forgets what the program saved.
  static void Olvida() {
    QSettings(QStringLiteral("Analizador"), QStringLiteral("analizador")).clear();
  }

 private:
  QTemporaryDir dir_;
};
