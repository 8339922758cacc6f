#include "dialogos_qt.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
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

// A dialog on these filters, the first one chosen.
QFileDialog* DialogoConFiltros(QWidget* padre, const QString& titulo,
                               const std::vector<FiltroArchivo>& filtros) {
  auto* dialogo = new QFileDialog(padre, titulo);
  dialogo->setOption(QFileDialog::HideNameFilterDetails, true);
  QStringList lista;
  for (const FiltroArchivo& f : filtros) lista << FiltroQt(f);
  dialogo->setNameFilters(lista);
  if (!lista.isEmpty()) dialogo->selectNameFilter(lista.first());
  return dialogo;
}

// Where Qt draws the dialog itself, its captions in the program's words ("archivo", "carpeta")
// rather than those of Qt's translation ("fichero"); `cAceptar` is its accept button. Set once the
// dialog has its mode, which makes its buttons anew.
void Rotula(QFileDialog& dialogo, const char* cAceptar) {
  dialogo.setLabelText(QFileDialog::LookIn, DesdeUtf8("Buscar en:"));
  dialogo.setLabelText(QFileDialog::FileName, DesdeUtf8("Nombre del archivo:"));
  dialogo.setLabelText(QFileDialog::FileType, DesdeUtf8("Tipo de archivo:"));
  dialogo.setLabelText(QFileDialog::Accept, DesdeUtf8(cAceptar));
  dialogo.setLabelText(QFileDialog::Reject, DesdeUtf8("Cancelar"));
}

// The extension of a filter's first pattern ("*.csv" gives "csv"); "" when it names none.
QString Extension(const FiltroArchivo& f) {
  const QString primero = DesdeUtf8(f.cPatrones).split(u';', Qt::SkipEmptyParts).value(0).trimmed();
  if (!primero.startsWith(u"*.")) return {};
  const QString extension = primero.mid(2);
  return extension.contains(u'*') || extension.contains(u'?') ? QString() : extension;
}

// The first file chosen in a dialog the user accepted, as the core opens it; "" otherwise.
std::string Elegido(QFileDialog& dialogo) {
  if (dialogo.exec() != QDialog::Accepted) return {};
  const QStringList elegidos = dialogo.selectedFiles();
  return elegidos.isEmpty() ? std::string() : NombreNativo(elegidos.first());
}

}  // namespace

void DialogosQt::Informa(const std::string& cTitulo, const std::string& cTexto, Gravedad gravedad) {
  const QMessageBox::Icon icono =
      gravedad == Gravedad::kError ? QMessageBox::Critical : QMessageBox::Information;
  QMessageBox caja(icono, DesdeUtf8(cTitulo), DesdeUtf8(cTexto), QMessageBox::Ok, padre_);
  // Qt has no system-wide modality; the box blocks every window of the program.
  caja.setWindowModality(Qt::ApplicationModal);
  caja.exec();
}

namespace {

// A modal box with two buttons of the program's words: `accion` and `cierra`, which is the default
// and what Esc answers. True when the user chose `accion`.
bool CajaDeDos(QWidget* padre, QMessageBox::Icon icono, const std::string& cTitulo,
               const std::string& cTexto, const QString& accion, QMessageBox::ButtonRole papel,
               const QString& cierra) {
  QMessageBox caja(icono, DesdeUtf8(cTitulo), DesdeUtf8(cTexto), QMessageBox::NoButton, padre);
  QPushButton* elegido = caja.addButton(accion, papel);
  QPushButton* salida = caja.addButton(cierra, QMessageBox::RejectRole);
  caja.setDefaultButton(salida);
  caja.setEscapeButton(salida);
  caja.setWindowModality(Qt::ApplicationModal);
  caja.exec();
  return caja.clickedButton() == elegido;
}

}  // namespace

bool DialogosQt::Pregunta(const std::string& cTitulo, const std::string& cTexto) {
  return CajaDeDos(padre_, QMessageBox::Question, cTitulo, cTexto, QStringLiteral("&Sí"),
                   QMessageBox::YesRole, QStringLiteral("&No"));
}

bool DialogosQt::OfreceCarpeta(const std::string& cTitulo, const std::string& cTexto) {
  return CajaDeDos(padre_, QMessageBox::Information, cTitulo, cTexto,
                   QStringLiteral("Abrir &carpeta"), QMessageBox::ActionRole,
                   QStringLiteral("Aceptar"));
}

// The desktop's file manager shows the folder; selecting the file in it has no portable way.
void DialogosQt::AbreCarpeta(const std::string& cArchivo) {
  QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(DesdeUtf8(cArchivo)).absolutePath()));
}

std::string DialogosQt::PideArchivo(const std::string& cTitulo,
                                    const std::vector<FiltroArchivo>& filtros,
                                    const std::string& cCarpeta) {
  std::unique_ptr<QFileDialog> dialogo(
      CreaDialogoArchivo(padre_, DesdeUtf8(cTitulo), filtros, DesdeUtf8(cCarpeta)));
  return Elegido(*dialogo);
}

std::string DialogosQt::GuardaArchivo(const std::string& cTitulo,
                                      const std::vector<FiltroArchivo>& filtros,
                                      const std::string& cNombre) {
  std::unique_ptr<QFileDialog> dialogo(
      CreaDialogoGuardar(padre_, DesdeUtf8(cTitulo), filtros, DesdeUtf8(cNombre)));
  return Elegido(*dialogo);
}

void DialogosQt::AbreDireccion(const std::string& cDireccion) {
  // A file's path opens as the file it names, not as an address without a scheme.
  const QString direccion = DesdeUtf8(cDireccion);
  const QFileInfo archivo(direccion);
  QDesktopServices::openUrl(
      archivo.isAbsolute() && archivo.exists() ? QUrl::fromLocalFile(direccion) : QUrl(direccion));
}

QFileDialog* CreaDialogoArchivo(QWidget* padre, const QString& titulo,
                                const std::vector<FiltroArchivo>& filtros, const QString& carpeta) {
  QFileDialog* dialogo = DialogoConFiltros(padre, titulo, filtros);
  dialogo->setFileMode(QFileDialog::ExistingFile);
  dialogo->setAcceptMode(QFileDialog::AcceptOpen);
  Rotula(*dialogo, "&Abrir");
  if (!carpeta.isEmpty() && QFileInfo(carpeta).isDir()) dialogo->setDirectory(carpeta);
  return dialogo;
}

QFileDialog* CreaDialogoGuardar(QWidget* padre, const QString& titulo,
                                const std::vector<FiltroArchivo>& filtros, const QString& nombre) {
  QFileDialog* dialogo = DialogoConFiltros(padre, titulo, filtros);
  dialogo->setFileMode(QFileDialog::AnyFile);
  dialogo->setAcceptMode(QFileDialog::AcceptSave);
  Rotula(*dialogo, "&Guardar");
  // Qt asks before replacing an existing file unless told not to; it is said here all the same.
  dialogo->setOption(QFileDialog::DontConfirmOverwrite, false);
  if (!filtros.empty()) dialogo->setDefaultSuffix(Extension(filtros.front()));
  // A name with a folder opens the dialog in that folder; a bare name, where Qt opens it.
  const QFileInfo propuesto(nombre);
  if (propuesto.fileName() != nombre && propuesto.dir().exists())
    dialogo->setDirectory(propuesto.absolutePath());
  if (!nombre.isEmpty()) dialogo->selectFile(propuesto.fileName());
  return dialogo;
}
