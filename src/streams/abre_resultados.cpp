#include "abre_resultados.h"

#include <algorithm>
#include <optional>

#include "cp1252.h"
#include "descriptor_zip.h"
#include "directorio_zip.h"
#include "zip.h"

namespace {

constexpr std::string_view kDanado = "¡¡¡ El archivo ZIP parece estar dañado !!!"_w;
constexpr std::string_view kSinArchivos = "El archivo ZIP no contiene ningún archivo."_w;
constexpr std::string_view kCifrado =
    "El archivo comprimido está cifrado (protegido con contraseña) y no se puede analizar."_w;
constexpr std::string_view kMetodoAntes = "El archivo comprimido usa el método de compresión "_w;
constexpr std::string_view kMetodoDespues =
    ", que esta herramienta no lee. Solo se pueden analizar archivos guardados sin comprimir o "
    "comprimidos con Deflate."_w;
constexpr std::string_view kSinLargo =
    "No se puede leer el archivo comprimido desde una tubería: está guardado sin compresión y su "
    "tamaño no consta antes de los datos. Analice el archivo ZIP por su nombre."_w;
constexpr std::int64_t kBufferMiembro = 10000;
// Bytes looked at after a folder's header: its empty data and descriptor are far fewer.
constexpr std::int64_t kVistaCarpeta = 4096;

// How a file begins.
enum class Inicio { kTexto, kArchivo, kArchivoPartido, kArchivoVacio };

Inicio Clasifica(const TStreamBase& archivo) {
  if (ZipBeginsWith(archivo, kZipLocalSignature)) return Inicio::kArchivo;
  if (ZipBeginsWith(archivo, kZipEndSignature)) return Inicio::kArchivoVacio;
  // A split archive's marker; a writer that meant to split and did not leaves it before the
  // first local header.
  if ((ZipBeginsWith(archivo, kZipDescriptorSignature) || ZipBeginsWith(archivo, "PK00")) &&
      archivo.Len() >= 8 && std::string_view(archivo.Data() + 4, 4) == kZipLocalSignature)
    return Inicio::kArchivoPartido;
  return Inicio::kTexto;
}

// Nothing of the archive will be read: the run gets an empty stream, so no byte counts as read.
void SinLectura(ResultadosAbiertos& abiertos, std::int64_t nTotal) {
  abiertos.comprimido = std::make_unique<TStreamBase>();
  abiertos.lectura = abiertos.comprimido.get();
  abiertos.lLeer = false;
  abiertos.nTotal = nTotal;
}

bool EsCarpeta(const ZipHeader& h) {
  return !h.FILENAME.empty() && h.FILENAME.back() == '/';
}

// What the local header says about the member's data. With a data descriptor, a field left 0 is
// one the writer did not know yet; some writers fill in those they did.
MiembroZip DatosDelEncabezado(const ZipHeader& m) {
  MiembroZip datos;
  datos.nMetodo = m.METHOD;
  datos.lDescriptor = m.DESCRIPTOR;
  if (!m.DESCRIPTOR || m.COMPRESSEDSIZE > 0) datos.nComprimido = m.COMPRESSEDSIZE;
  if (!m.DESCRIPTOR || m.SIZE > 0) datos.nTamano = m.SIZE;
  if (!m.DESCRIPTOR || m.CRC32 != 0) datos.nCrc = static_cast<std::uint32_t>(m.CRC32);
  return datos;
}

}  // namespace

std::int64_t ResultadosAbiertos::TotalFinal(std::int64_t nLeidos, bool lAgotado) const {
  const bool lFin = miembro != nullptr ? miembro->lFinDatos : lLeer && lAgotado;
  return lFin ? nLeidos : std::max(nTotal, nLeidos);
}

ResultadosAbiertos AbreResultados(const std::string& cArchivo, TStreamFile& archivo,
                                  std::int64_t nTotal,
                                  const std::function<void(std::string_view)>& falla,
                                  const std::atomic<bool>* cancelar) {
  ResultadosAbiertos abiertos;
  abiertos.lectura = &archivo;
  abiertos.nTotal = nTotal;
  const auto cancelado = [cancelar] { return cancelar != nullptr && cancelar->load(); };
  FillAtLeast(archivo, 8);
  const Inicio inicio = Clasifica(archivo);
  if (inicio == Inicio::kTexto) return abiertos;
  if (inicio == Inicio::kArchivoVacio) {
    falla(kSinArchivos);
    SinLectura(abiertos, 0);
    return abiertos;
  }
  if (inicio == Inicio::kArchivoPartido) archivo.Remove(4);

  // Nothing to read: the reason is said unless the user stopped the step.
  const auto termina = [&](std::string_view motivo, std::int64_t total) {
    if (!cancelado()) falla(motivo);
    SinLectura(abiertos, total);
    return std::move(abiertos);
  };

  // Leading folder entries are passed over; the next local header must follow their data.
  std::optional<ZipHeader> miembro;
  std::int64_t nInicio = 0;  // where the member's local header begins in the file
  for (;;) {
    FillAtLeast(archivo, 4);
    nInicio = archivo.nPosition;
    if (!ZipBeginsWith(archivo, kZipLocalSignature)) {
      // The central directory or the end record right after the folders: no file in the archive.
      const bool lFin =
          ZipBeginsWith(archivo, kZipCentralSignature) || ZipBeginsWith(archivo, kZipEndSignature);
      return termina(lFin ? kSinArchivos : kDanado, 0);
    }
    miembro = ZIP_GETHEADER(archivo);
    if (!miembro) return termina(kDanado, 0);
    if (!EsCarpeta(*miembro)) break;
    FillAtLeast(archivo, kVistaCarpeta);
    SaltaDatosCarpeta(archivo, *miembro);
  }

  ZipHeader& m = *miembro;
  const bool lZip64 = ZipApplyZip64(m);
  abiertos.lComprimido = true;
  // A name marked UTF-8, or one that can only be UTF-8 (some writers do not mark it), is made
  // Windows-1252; any other is taken as it is.
  abiertos.cMiembro =
      m.UTF8 || cp1252::IsUtf8(m.FILENAME) ? cp1252::FromUtf8(m.FILENAME) : m.FILENAME;
  if (m.ENCRYPTED) return termina(kCifrado, m.SIZE);
  if (m.METHOD != 0 && m.METHOD != 8) {
    // The number as the archive holds it, and the name people know the method by.
    const std::string_view nombre = ZipMethodName(m.METHOD);
    return termina(std::string(kMetodoAntes) + std::to_string(m.METHOD) +
                       (nombre.empty() ? std::string() : " (" + std::string(nombre) + ")") +
                       std::string(kMetodoDespues),
                   m.SIZE);
  }

  MiembroZip datos = DatosDelEncabezado(m);
  // Stored data need their length; any member, its size for the progress display. A file says
  // them in its central directory, or in the descriptor that a search after the data finds; a
  // descriptor that cannot be found is missed again at the end of the data, which says so.
  const bool lFaltaLargo = datos.nMetodo == 0 && !datos.nComprimido;
  if ((lFaltaLargo || !datos.nTamano) && archivo.CanSeek()) {
    if (const auto central = BuscaEnDirectorio(cArchivo, nInicio, cancelar)) {
      datos.nComprimido = central->COMPRESSEDSIZE;
      datos.nTamano = central->SIZE;
      datos.nCrc = static_cast<std::uint32_t>(central->CRC32);
    } else if (const auto d = BuscaDescriptor(cArchivo, archivo.nPosition, lZip64, cancelar)) {
      datos.nComprimido = d->nComprimido;
      datos.nTamano = d->nTamano;
      datos.nCrc = d->nCrc;
    }
  }
  const std::int64_t nTamano = datos.nTamano.value_or(0);
  if (cancelado()) return termina({}, nTamano);
  if (datos.nMetodo == 0 && !datos.nComprimido)
    return termina(archivo.CanSeek() ? kDanado : kSinLargo, nTamano);

  auto unzip = std::make_unique<TStreamUnZip>();
  unzip->nMax = kBufferMiembro;
  unzip->alDanarse = [falla] { falla(kDanado); };
  unzip->New(&archivo, datos);
  abiertos.nTotal = nTamano;
  abiertos.miembro = unzip.get();
  abiertos.lectura = unzip.get();
  abiertos.comprimido = std::move(unzip);
  return abiertos;
}
