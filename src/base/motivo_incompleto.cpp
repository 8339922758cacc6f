#include "motivo_incompleto.h"

#include "cp1252.h"

namespace {

// A reason's text is `antes` + the detail + `despues`, made UTF-8 for whoever shows it. Its form
// inside a sentence is the same text with a small first letter and no closing point, unless the
// row gives one of its own.
struct FilaMotivo {
  MotivoIncompleto eMotivo;
  std::string_view cAntes;
  std::string_view cDespues;
  std::string_view cEnFrase = {};
};

using M = MotivoIncompleto;

// clang-format off
constexpr FilaMotivo kMotivos[] = {
  {M::kDanado, "¡¡¡ El archivo ZIP parece estar dañado !!!"_w, "", "el archivo ZIP está dañado"_w},
  {M::kAcortado, "El archivo se acortó mientras se leía: se leyeron "_w, " bytes."},
  {M::kMetodo, "El archivo comprimido usa el método de compresión "_w,
   ", que esta herramienta no lee. Solo se pueden analizar archivos guardados sin comprimir o "
   "comprimidos con Deflate."_w},
  {M::kCifrado,
   "El archivo comprimido está cifrado (protegido con contraseña) y no se puede analizar."_w, ""},
  {M::kSinArchivo, "El archivo ZIP no contiene ningún archivo."_w, ""},
  {M::kSinLargoEnTuberia,
   "No se puede leer el archivo comprimido desde una tubería: está guardado sin compresión y su "
   "tamaño no consta antes de los datos. Analice el archivo ZIP por su nombre."_w, ""},
  {M::kMiembroUtf16, "El primer archivo del ZIP (",
   ") está guardado como texto UTF-16; guárdelo como texto Windows-1252 (ANSI) y comprímalo de "
   "nuevo."_w},
  {M::kMiembroComprimido,
   "El primer archivo del ZIP es a su vez un archivo comprimido (", ")."},
  {M::kErrorLectura, "Error al leer el archivo: ", ""},
};
// clang-format on

const FilaMotivo* Fila(MotivoIncompleto eMotivo) {
  for (const FilaMotivo& f : kMotivos)
    if (f.eMotivo == eMotivo) return &f;
  return nullptr;
}

}  // namespace

std::string FallaLectura::Texto() const {
  const FilaMotivo* f = Fila(eMotivo);
  if (f == nullptr) return {};
  return cp1252::ToUtf8(f->cAntes) + cDetalle + cp1252::ToUtf8(f->cDespues);
}

std::string FallaLectura::EnFrase() const {
  const FilaMotivo* f = Fila(eMotivo);
  if (f == nullptr) return {};
  if (!f->cEnFrase.empty()) return cp1252::ToUtf8(f->cEnFrase);
  std::string frase = Texto();
  while (!frase.empty() && frase.back() == '.') frase.pop_back();
  if (!frase.empty() && frase[0] >= 'A' && frase[0] <= 'Z')
    frase[0] = static_cast<char>(frase[0] - 'A' + 'a');
  return frase;
}
