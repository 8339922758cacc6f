// The window's conversations with the user outside it, in Qt: the information box, the open-file
// dialog and the opening of an address with the desktop's handler (see `Dialogos`, ventana.h).
#pragma once

#include <QString>
#include <vector>

#include "ventana.h"

class QFileDialog;
class QWidget;

class DialogosQt : public Dialogos {
 public:
  // Boxes and dialogs are shown over `padre` (not owned).
  explicit DialogosQt(QWidget* padre) : padre_(padre) {}

  void Informa(const std::string& cTexto) override;
  std::string PideArchivo(const std::string& cTitulo,
                          const std::vector<FiltroArchivo>& filtros) override;
  void AbreDireccion(const std::string& cDireccion) override;

 private:
  QWidget* padre_;
};

// The open-file dialog as `PideArchivo` shows it, not yet shown. Each filter shows its description
// exactly; its patterns are handed to Qt in Qt's form, and "*.*" means every file, as on Windows.
QFileDialog* CreaDialogoArchivo(QWidget* padre, const QString& titulo,
                                const std::vector<FiltroArchivo>& filtros);
