/*
 * Runs Qt's dialogs modally and hands back their answers to callers that come through Actual.
 * PideArchivo shows the dialog that CreaDialogoArchivo prepares, its filters rewritten by
 * FiltroQt. Only the address of an installed object is kept, so it must live until Instala
 * replaces it.
 */
#include "dialogos.h"

#include <QDesktopServices>
#include <QFileDialog>
#include <QMessageBox>
#include <QStringList>
#include <memory>

namespace {

Dialogos gSistema;
Dialogos* gActual = &gSistema;

// Qt separates the patterns of one filter with spaces and reads them from the last parenthesis
// of the filter's text; the dialog then hides that parenthesis (HideNameFilterDetails), so the
// user reads the description exactly as written.
QString FiltroQt(const FiltroArchivo& f) {
  QStringList patrones;
  for (const QString& p : f.patrones.split(u';', Qt::SkipEmptyParts)) {
    // "*.zip; *.*" becomes "(*.zip *)": in Qt's patterns "*.*" would leave out names without a
    // dot.
    const QString limpio = p.trimmed();
    patrones << (limpio == u"*.*" ? QStringLiteral("*") : limpio);
  }
  return f.descripcion + QStringLiteral(" (") + patrones.join(QLatin1Char(' ')) + QLatin1Char(')');
}

}  // namespace

void Dialogos::Informa(QWidget* padre, const QString& texto) {
  QMessageBox caja(QMessageBox::Information, QString(), texto, QMessageBox::Ok, padre);
  // Blocks every window of the application, not just the parent's.
  caja.setWindowModality(Qt::ApplicationModal);
  caja.exec();
}

QString Dialogos::PideArchivo(QWidget* padre, const QString& titulo,
                              const QList<FiltroArchivo>& filtros) {
  // Deleted on return rather than with the parent, which may live much longer or be null.
  std::unique_ptr<QFileDialog> dialogo(CreaDialogoArchivo(padre, titulo, filtros));
  if (dialogo->exec() != QDialog::Accepted) return QString();
  const QStringList elegidos = dialogo->selectedFiles();
  return elegidos.isEmpty() ? QString() : elegidos.first();
}

void Dialogos::AbreDireccion(const QUrl& direccion) {
  QDesktopServices::openUrl(direccion);
}

Dialogos& Dialogos::Actual() {
  return *gActual;
}

void Dialogos::Instala(Dialogos* d) {
  gActual = d != nullptr ? d : &gSistema;
}

QFileDialog* CreaDialogoArchivo(QWidget* padre, const QString& titulo,
                                const QList<FiltroArchivo>& filtros) {
  auto* dialogo = new QFileDialog(padre, titulo);
  dialogo->setFileMode(QFileDialog::ExistingFile);
  dialogo->setAcceptMode(QFileDialog::AcceptOpen);
  dialogo->setOption(QFileDialog::HideNameFilterDetails, true);
  QStringList lista;
  for (const FiltroArchivo& f : filtros) lista << FiltroQt(f);
  dialogo->setNameFilters(lista);
  // The check is needed because first() must not be called on an empty list.
  if (!lista.isEmpty()) dialogo->selectNameFilter(lista.first());
  return dialogo;
}
