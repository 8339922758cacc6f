#include "dialogos_qt.h"

#include <QDesktopServices>
#include <QFileDialog>
#include <QMessageBox>
#include <QStringList>
#include <QUrl>
#include <memory>

#include "texto_qt.h"

namespace {

// Qt separates the patterns of one filter with spaces and reads them from the last parenthesis
// of the filter's text; the dialog then hides that parenthesis (HideNameFilterDetails), so the
// user reads the description exactly as written.
QString FiltroQt(const FiltroArchivo& f) {
  QStringList patrones;
  for (const QString& p : DesdeUtf8(f.cPatrones).split(u';', Qt::SkipEmptyParts)) {
    const QString limpio = p.trimmed();
    patrones << (limpio == u"*.*" ? QStringLiteral("*") : limpio);
  }
  return DesdeUtf8(f.cDescripcion) + QStringLiteral(" (") + patrones.join(QLatin1Char(' ')) +
         QLatin1Char(')');
}

}  // namespace

void DialogosQt::Informa(const std::string& cTexto) {
  QMessageBox caja(QMessageBox::Information, QString(), DesdeUtf8(cTexto), QMessageBox::Ok, padre_);
  // Qt has no system-wide modality; the box blocks every window of the program.
  caja.setWindowModality(Qt::ApplicationModal);
  caja.exec();
}

std::string DialogosQt::PideArchivo(const std::string& cTitulo,
                                    const std::vector<FiltroArchivo>& filtros) {
  std::unique_ptr<QFileDialog> dialogo(CreaDialogoArchivo(padre_, DesdeUtf8(cTitulo), filtros));
  if (dialogo->exec() != QDialog::Accepted) return {};
  const QStringList elegidos = dialogo->selectedFiles();
  return elegidos.isEmpty() ? std::string() : NombreNativo(elegidos.first());
}

void DialogosQt::AbreDireccion(const std::string& cDireccion) {
  QDesktopServices::openUrl(QUrl(DesdeUtf8(cDireccion)));
}

QFileDialog* CreaDialogoArchivo(QWidget* padre, const QString& titulo,
                                const std::vector<FiltroArchivo>& filtros) {
  auto* dialogo = new QFileDialog(padre, titulo);
  dialogo->setFileMode(QFileDialog::ExistingFile);
  dialogo->setAcceptMode(QFileDialog::AcceptOpen);
  dialogo->setOption(QFileDialog::HideNameFilterDetails, true);
  QStringList lista;
  for (const FiltroArchivo& f : filtros) lista << FiltroQt(f);
  dialogo->setNameFilters(lista);
  if (!lista.isEmpty()) dialogo->selectNameFilter(lista.first());
  return dialogo;
}
