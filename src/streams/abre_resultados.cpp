#include "abre_resultados.h"

#include <algorithm>
#include <optional>

#include "cp1252.h"
#include "descriptor_zip.h"
#include "directorio_zip.h"
#include "formato.h"
#include "visible.h"
#include "zip.h"

namespace {

const FallaLectura kDanado{MotivoIncompleto::kDanado, {}};
const FallaLectura kSinArchivos{MotivoIncompleto::kSinArchivo, {}};
const FallaLectura kCifrado{MotivoIncompleto::kCifrado, {}};
const FallaLectura kSinLargo{MotivoIncompleto::kSinLargoEnTuberia, {}};
constexpr std::string_view kAvisoUtf8 =
    "El archivo se guardó como texto UTF-8: se pasó por alto la marca de 3 bytes (EF BB BF) que "
    "el editor puso al principio. Si al guardarlo se cambiaron letras con acento o eñes, esas "
    "líneas ya no miden 700 bytes."_w;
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

// The first bytes of `s`: what its first fill brought, which from a file is a whole block (all the
// signatures of other formats need), and from a pipe what the writer has given so far, never waited
// for beyond the few bytes of a signature.
std::string_view Comienzo(TStreamBase& s) {
  FillAtLeast(s, 8);
  return {s.Data(), static_cast<std::size_t>(std::min(s.Len(), kInicioFormato))};
}

// Why the first file member of an archive, whose stream `miembro` is, is not read as lines: it is
// an archive or a compressor's output itself, or UTF-16 text. `kNinguno` for a member to read.
// The reason quotes the member's name `cNombre` (UTF-8) as every face shows it.
FallaLectura RechazoDelMiembro(TStreamBase& miembro, const std::string& cNombre) {
  const Formato f = FormatoDe(Comienzo(miembro));
  if (f == Formato::kUtf16) return {MotivoIncompleto::kMiembroUtf16, NombreVisible(cNombre)};
  if (f != Formato::kTexto || Clasifica(miembro) != Inicio::kTexto)
    return {MotivoIncompleto::kMiembroComprimido, NombreVisible(cNombre)};
  return {};
}

// An editor that saved the text as UTF-8 may have put a byte order mark before the first line: it
// is passed over, so that the line is read as the service wrote it, and the user is told.
void SaltaMarcaUtf8(TStreamBase& s, ResultadosAbiertos& abiertos) {
  FillAtLeast(s, static_cast<std::int64_t>(kMarcaUtf8.size()));
  if (!ZipBeginsWith(s, kMarcaUtf8)) return;
  s.Remove(static_cast<std::int64_t>(kMarcaUtf8.size()));
  abiertos.cAviso = kAvisoUtf8;
}

// Nothing of the archive will be read: the run gets an empty stream, so no byte counts as read.
void SinLectura(ResultadosAbiertos& abiertos, std::int64_t nTotal) {
  abiertos.comprimido = std::make_unique<TStreamBase>();
  abiertos.lectura = abiertos.comprimido.get();
  abiertos.lLeer = false;
  abiertos.nTotal = nTotal;
}

// Some Windows tools end a folder's name with a backslash.
bool EsCarpeta(const ZipHeader& h) {
  return !h.FILENAME.empty() && (h.FILENAME.back() == '/' || h.FILENAME.back() == '\\');
}

// A symbolic link stored as such by a Unix writer: its data are the name it points to. Only the
// central directory tells (the Unix file type in the high half of the external attributes).
bool EsEnlace(const ZipHeader& central) {
  constexpr int kUnix = 3;
  constexpr std::int64_t kTipo = 0170000;
  constexpr std::int64_t kEnlace = 0120000;
  return (central.VERSIONMADEBY >> 8) == kUnix &&
         ((central.EXTERNALATTRIBUTES >> 16) & kTipo) == kEnlace;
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

// The local header agrees with the central directory on every figure it gives: the method, the
// sizes and the CRC-32. A disagreement is damage to one of them, such as a flag bit lost that
// leaves a member's sizes to a descriptor, and with it a local size of 0.
bool DiceLoMismo(const MiembroZip& local, const ZipHeader& central) {
  return local.nMetodo == central.METHOD &&
         (!local.nComprimido || *local.nComprimido == central.COMPRESSEDSIZE) &&
         (!local.nTamano || *local.nTamano == central.SIZE) &&
         (!local.nCrc || *local.nCrc == static_cast<std::uint32_t>(central.CRC32));
}

// The first member to read, its folders and symbolic links passed over, with its central header
// when the file has a directory; or, with no local header, why there is none to read.
struct MiembroElegido {
  std::optional<ZipHeader> local;
  std::optional<ZipHeader> central;
  FallaLectura motivo;
};

// Leading folder entries and symbolic links are passed over; the next local header must follow
// their data. A file gives the central header of the member chosen.
MiembroElegido EligeMiembro(TStreamFile& archivo, const std::atomic<bool>* cancelar) {
  MiembroElegido elegido;
  for (;;) {
    FillAtLeast(archivo, 4);
    const std::int64_t nInicio = archivo.nPosition;  // where the local header begins in the file
    if (!ZipBeginsWith(archivo, kZipLocalSignature)) {
      // The central directory or the end record right after the folders: no file in the archive.
      const bool lFin =
          ZipBeginsWith(archivo, kZipCentralSignature) || ZipBeginsWith(archivo, kZipEndSignature);
      elegido.motivo = lFin ? kSinArchivos : kDanado;
      elegido.local.reset();
      return elegido;
    }
    elegido.local = ZIP_GETHEADER(archivo);
    if (!elegido.local) {
      elegido.motivo = kDanado;
      return elegido;
    }
    if (!EsCarpeta(*elegido.local)) {
      elegido.central =
          archivo.CanSeek() ? BuscaEnDirectorio(archivo, nInicio, cancelar) : std::nullopt;
      if (!elegido.central || !EsEnlace(*elegido.central)) return elegido;
    }
    FillAtLeast(archivo, kVistaCarpeta);
    SaltaDatosCarpeta(archivo, *elegido.local);
  }
}

// A name marked UTF-8, or one that can only be UTF-8 (some writers do not mark it), is kept as it
// is, bytes that break its UTF-8 included (they are shown escaped); any other is read as
// Windows-1252 bytes, the code page of the results files, and converted to UTF-8 once, here.
std::string NombreDelMiembro(const ZipHeader& m) {
  return m.UTF8 || cp1252::IsUtf8(m.FILENAME) ? m.FILENAME : cp1252::ToUtf8(m.FILENAME);
}

// Why the member cannot be read however its data are: it is encrypted, or compressed by a method
// other than deflate. `kNinguno` for a member stored or deflated in the clear.
FallaLectura RechazoDelMetodo(const ZipHeader& m) {
  if (m.ENCRYPTED) return kCifrado;
  if (m.METHOD == 0 || m.METHOD == 8) return {};
  // The number as the archive holds it, and the name people know the method by.
  const std::string_view nombre = ZipMethodName(m.METHOD);
  return {MotivoIncompleto::kMetodo,
          std::to_string(m.METHOD) +
              (nombre.empty() ? std::string() : " (" + std::string(nombre) + ")")};
}

// Stored data need their length; any member, its size for the progress display. A file says
// them in its central directory, or in the descriptor that a search after the data (which stand
// at the front of `archivo`) finds; a descriptor that cannot be found is missed again at the end
// of the data, which says so.
void CompletaDatos(MiembroZip& datos, TStreamFile& archivo, const std::optional<ZipHeader>& central,
                   bool lZip64, const std::atomic<bool>* cancelar) {
  const bool lFaltaLargo = datos.nMetodo == 0 && !datos.nComprimido;
  if ((!lFaltaLargo && datos.nTamano) || !archivo.CanSeek()) return;
  if (central) {
    datos.nComprimido = central->COMPRESSEDSIZE;
    datos.nTamano = central->SIZE;
    datos.nCrc = static_cast<std::uint32_t>(central->CRC32);
  } else if (const auto d = BuscaDescriptor(archivo, archivo.nPosition, lZip64, cancelar)) {
    datos.nComprimido = d->nComprimido;
    datos.nTamano = d->nTamano;
    datos.nCrc = d->nCrc;
  }
}

// Reads the member, whose data stand at the front of `archivo`, through an unzip stream that
// `abiertos` then hands out, its total the member's size. Unless its first bytes refuse it: then
// nothing changes in `abiertos`, and the refusal is returned (`kNinguno` otherwise).
FallaLectura LeeMiembro(ResultadosAbiertos& abiertos, TStreamFile& archivo, const MiembroZip& datos,
                        const std::function<void(const FallaLectura&)>& falla, bool lSegundoHilo) {
  auto unzip = std::make_unique<TStreamUnZip>();
  unzip->nMax = kBufferMiembro;
  unzip->onDamaged = [falla] { falla(kDanado); };
  unzip->lSegundoHilo = lSegundoHilo;
  unzip->New(&archivo, datos);
  // A member found damaged while its start was looked at has said so; it is not refused twice.
  if (const FallaLectura motivo = RechazoDelMiembro(*unzip, abiertos.cMiembro);
      motivo.eMotivo != MotivoIncompleto::kNinguno && !unzip->lDamaged)
    return motivo;
  SaltaMarcaUtf8(*unzip, abiertos);
  abiertos.nTotal = datos.nTamano.value_or(0);
  abiertos.miembro = unzip.get();
  abiertos.lectura = unzip.get();
  abiertos.comprimido = std::move(unzip);
  return {};
}

}  // namespace

std::string RechazoDeFormato(TStreamBase& archivo) {
  const Formato f = FormatoDe(Comienzo(archivo));
  return f == Formato::kTexto ? std::string() : MotivoFormato(f);
}

std::int64_t ResultadosAbiertos::TotalFinal(std::int64_t nLeidos, bool lAgotado) const {
  const bool lFin =
      miembro != nullptr ? miembro->lDataEnded : lLeer && lAgotado && !Acortado(nLeidos, lAgotado);
  return lFin ? nLeidos : std::max(nTotal, nLeidos);
}

bool ResultadosAbiertos::Acortado(std::int64_t nLeidos, bool lAgotado) const {
  // A pipe has no size at opening (0), so it is never said to be cut.
  return !lComprimido && lLeer && lAgotado && nLeidos < nTotal;
}

ResultadosAbiertos AbreResultados(TStreamFile& archivo, std::int64_t nTotal,
                                  const std::function<void(const FallaLectura&)>& falla,
                                  const std::atomic<bool>* cancelar, bool lSegundoHilo) {
  ResultadosAbiertos abiertos;
  abiertos.lectura = &archivo;
  abiertos.nTotal = nTotal;
  const auto cancelado = [cancelar] { return cancelar != nullptr && cancelar->load(); };
  FillAtLeast(archivo, 8);
  const Inicio inicio = Clasifica(archivo);
  if (inicio == Inicio::kTexto) {
    SaltaMarcaUtf8(archivo, abiertos);
    return abiertos;
  }
  if (inicio == Inicio::kArchivoVacio) {
    falla(kSinArchivos);
    SinLectura(abiertos, 0);
    return abiertos;
  }
  if (inicio == Inicio::kArchivoPartido) archivo.Remove(4);

  // Nothing to read: the reason is said unless the user stopped the step.
  const auto termina = [&](const FallaLectura& motivo, std::int64_t total) {
    if (!cancelado()) falla(motivo);
    SinLectura(abiertos, total);
    return std::move(abiertos);
  };

  MiembroElegido elegido = EligeMiembro(archivo, cancelar);
  if (!elegido.local) return termina(elegido.motivo, 0);
  ZipHeader& m = *elegido.local;
  const bool lZip64 = ZipApplyZip64(m);
  abiertos.lComprimido = true;
  abiertos.cMiembro = NombreDelMiembro(m);
  if (const FallaLectura motivo = RechazoDelMetodo(m); motivo.eMotivo != MotivoIncompleto::kNinguno)
    return termina(motivo, m.SIZE);

  MiembroZip datos = DatosDelEncabezado(m);
  if (elegido.central && !DiceLoMismo(datos, *elegido.central))
    return termina(kDanado, elegido.central->SIZE);
  CompletaDatos(datos, archivo, elegido.central, lZip64, cancelar);
  const std::int64_t nTamano = datos.nTamano.value_or(0);
  if (cancelado()) return termina({}, nTamano);
  if (datos.nMetodo == 0 && !datos.nComprimido)
    return termina(archivo.CanSeek() ? kDanado : kSinLargo, nTamano);
  if (const FallaLectura motivo = LeeMiembro(abiertos, archivo, datos, falla, lSegundoHilo);
      motivo.eMotivo != MotivoIncompleto::kNinguno)
    return termina(motivo, nTamano);
  return abiertos;
}
