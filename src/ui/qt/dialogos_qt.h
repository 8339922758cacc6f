// The window's conversations with the user outside it, in Qt: the information box, the open-file
// and save-file dialogs and the opening of an address with the desktop's handler (see `Dialogos`,
// ventana.h).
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

  void Informa(const std::string& cTitulo, const std::string& cTexto, Gravedad gravedad) override;
  bool Pregunta(const std::string& cTitulo, const std::string& cTexto) override;
  bool OfreceCarpeta(const std::string& cTitulo, const std::string& cTexto) override;
  void AbreCarpeta(const std::string& cArchivo) override;
  std::string PideArchivo(const std::string& cTitulo, const std::vector<FiltroArchivo>& filtros,
                          const std::string& cCarpeta = {}) override;
  std::string GuardaArchivo(const std::string& cTitulo, const std::vector<FiltroArchivo>& filtros,
                            const std::string& cNombre) override;
  void AbreDireccion(const std::string& cDireccion) override;

 private:
  QWidget* padre_;
};

// The open-file dialog as `PideArchivo` shows it, not yet shown: on the first filter, in
// `carpeta` when that is an existing folder. Each filter shows its description exactly; its
// patterns are handed to Qt in Qt's form, and "*.*" means every file, as on Windows.
QFileDialog* CreaDialogoArchivo(QWidget* padre, const QString& titulo,
                                const std::vector<FiltroArchivo>& filtros,
                                const QString& carpeta = QString());

// The save-file dialog as `GuardaArchivo` shows it, not yet shown: on the first filter, whose
// first pattern gives the extension a bare name takes, proposing `nombre` (a path or a bare name),
// asking before it replaces an existing file.
QFileDialog* CreaDialogoGuardar(QWidget* padre, const QString& titulo,
                                const std::vector<FiltroArchivo>& filtros, const QString& nombre);
