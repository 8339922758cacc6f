// The toolkit's conversations with the user outside the window: the information box, the
// open-file dialog and the opening of an address with the system's handler.
//
// They go through one replaceable object so that tests (and the benchmark) can answer them at
// once, without a real modal loop and without waiting.
#pragma once

#include <QList>
#include <QString>
#include <QUrl>

class QFileDialog;
class QWidget;

// One entry of the open-file dialog's filter list: the text shown and the patterns it stands for,
// separated by ";" as in "*.zip;*.txt".
struct FiltroArchivo {
  QString descripcion;
  QString patrones;
};

class Dialogos {
 public:
  virtual ~Dialogos() = default;

  // An information box with an empty title and an OK button; returns when it has been closed.
  virtual void Informa(QWidget* padre, const QString& texto);
  // The open-file dialog on the first filter, for one existing file. Returns the full path, or
  // "" when the user cancels.
  virtual QString PideArchivo(QWidget* padre, const QString& titulo,
                              const QList<FiltroArchivo>& filtros);
  // Opens an address with the system's handler for its kind.
  virtual void AbreDireccion(const QUrl& direccion);

  // The object in use; the system's dialogs unless another one was installed.
  static Dialogos& Actual();
  // Installs `d` (not owned); nullptr brings the system's dialogs back.
  static void Instala(Dialogos* d);
};

// The open-file dialog as `PideArchivo` shows it, not yet shown. Each filter shows its description
// exactly; its patterns are handed to Qt in Qt's form, and "*.*" means every file, as on Windows.
QFileDialog* CreaDialogoArchivo(QWidget* padre, const QString& titulo,
                                const QList<FiltroArchivo>& filtros);
