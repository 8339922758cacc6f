#include "idioma_qt.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <cstring>

#include "texto_qt.h"

namespace {

// Where the words of Qt's translation are not the program's: our users say "archivo" and
// "carpeta" where it says "fichero" and "directorio", and a folder's type it leaves in English.
// Looked up before Qt's translation, which answers every other text.
struct Palabra {
  const char* cContexto;
  const char* cIngles;  // Qt's source text, exactly
  const char* cNuestra;
};
constexpr Palabra kPalabras[] = {
    {"QFileDialog", "Show &hidden files", "Mostrar los archivos &ocultos"},
    {"QFileDialog", "Parent Directory", "Carpeta superior"},
    {"QFileDialog", "%1\nFile not found.\nPlease verify the correct file name was given.",
     "%1\nNo se encontró el archivo.\nCompruebe que el nombre del archivo es correcto."},
    {"QFileDialog", "Could not delete directory.", "No se pudo borrar la carpeta."},
    {"QAbstractFileIconProvider", "Folder", "Carpeta"},
    {"QAbstractFileIconProvider", "File", "Archivo"},
};

class TraductorPropio : public QTranslator {
 public:
  using QTranslator::QTranslator;
  bool isEmpty() const override { return false; }
  QString translate(const char* contexto, const char* texto, const char*, int) const override {
    if (contexto == nullptr || texto == nullptr) return {};
    for (const Palabra& p : kPalabras)
      if (std::strcmp(contexto, p.cContexto) == 0 && std::strcmp(texto, p.cIngles) == 0)
        return DesdeUtf8(p.cNuestra);
    return {};
  }
};

}  // namespace

bool TraduceQtAlEspanol(QCoreApplication& app) {
  auto* traductor = new QTranslator(&app);
  if (!traductor->load(QStringLiteral("qtbase_es"),
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath)) ||
      !QCoreApplication::installTranslator(traductor)) {
    delete traductor;
    return false;
  }
  // Installed last, so asked first.
  QCoreApplication::installTranslator(new TraductorPropio(&app));
  return true;
}
