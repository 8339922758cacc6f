#include "abre_resultados.h"

#include <optional>

#include "cp1252.h"
#include "descriptor_zip.h"
#include "stream_unzip.h"
#include "zip.h"

namespace {

constexpr std::string_view kDanado = "¡¡¡ El archivo ZIP parece estar dañado !!!"_w;
constexpr std::string_view kCifrado =
    "El archivo comprimido está cifrado (protegido con contraseña) y no se puede analizar."_w;
constexpr std::string_view kMetodoAntes =
    "El archivo comprimido usa un método de compresión que no se puede leer (método "_w;
constexpr std::string_view kMetodoDespues =
    "). Solo se pueden analizar archivos guardados sin comprimir o comprimidos con Deflate."_w;
constexpr std::int64_t kBufferMiembro = 10000;

// Fills until the buffer is full or the source has nothing more: a single fill may stop short at
// the end of a read-ahead block, and a header must not look cut because of that.
void Llena(TStreamBase& stream) {
  for (std::int64_t antes = -1; stream.Len() < stream.nMax && stream.IsConnected() && stream.Len() != antes;) {
    antes = stream.Len();
    stream.Fill();
  }
}

// Nothing of the archive will be read: the run gets an empty stream, so no byte counts as read.
void SinLectura(ResultadosAbiertos& abiertos) {
  abiertos.comprimido = std::make_unique<TStreamBase>();
  abiertos.lectura = abiertos.comprimido.get();
  abiertos.lLeer = false;
}

bool EsCarpeta(const ZipHeader& h) { return !h.FILENAME.empty() && h.FILENAME.back() == '/'; }

}  // namespace

ResultadosAbiertos AbreResultados(const std::string& cArchivo, TStreamFile& archivo, std::int64_t nTotal,
                                  const std::function<void(std::string_view)>& informa) {
  ResultadosAbiertos abiertos;
  abiertos.lectura = &archivo;
  abiertos.nTotal = nTotal;
  Llena(archivo);
  if (!ZIP_ISHEADER(archivo)) return abiertos;

  // The damaged-archive message is shown once per run, whether the headers or the data show it.
  bool lDanadoMostrado = false;
  const auto danado = [&] {
    if (!lDanadoMostrado) informa(kDanado);
    lDanadoMostrado = true;
  };

  // Leading directory entries are passed over; the next local header must follow their data.
  std::optional<ZipHeader> miembro = ZIP_GETHEADER(archivo);
  while (miembro && EsCarpeta(*miembro)) {
    Llena(archivo);
    SaltaDatosCarpeta(archivo, *miembro);
    Llena(archivo);
    miembro = ZIP_GETHEADER(archivo);
  }
  if (!miembro) {
    danado();
    abiertos.nTotal = 0;
    SinLectura(abiertos);
    return abiertos;
  }

  ZipHeader& m = *miembro;
  const bool lZip64 = ZipApplyZip64(m);
  abiertos.lComprimido = true;
  abiertos.cMiembro = m.FILENAME;
  abiertos.nTotal = m.SIZE;
  if (m.ENCRYPTED || (m.METHOD != 0 && m.METHOD != 8)) {
    informa(m.ENCRYPTED ? std::string(kCifrado)
                        : std::string(kMetodoAntes) + std::to_string(m.METHOD) + std::string(kMetodoDespues));
    SinLectura(abiertos);
    return abiertos;
  }

  MiembroZip datos;
  datos.nMetodo = m.METHOD;
  if (!m.DESCRIPTOR) {
    // The local header holds the true sizes and CRC.
    datos.nComprimido = m.COMPRESSEDSIZE;
    datos.nCrc = static_cast<std::uint32_t>(m.CRC32);
  } else if (nTotal > 0) {
    // Without a file size (a pipe) the file cannot be read a second time: the descriptor stays
    // unknown and deflated data is read to its own end.
    if (const auto d = BuscaDescriptor(cArchivo, archivo.nPosition, lZip64)) {
      m.SIZE = d->nTamano;
      datos.nComprimido = d->nComprimido;
      datos.nCrc = d->nCrc;
    } else {
      danado();
    }
  }
  abiertos.nTotal = m.SIZE;
  if (datos.nMetodo == 0 && !datos.nComprimido) {
    // Stored data without a known length has no recognisable end.
    danado();
    SinLectura(abiertos);
    return abiertos;
  }

  auto unzip = std::make_unique<TStreamUnZip>();
  unzip->nMax = kBufferMiembro;
  if (!lDanadoMostrado) unzip->alDanarse = [informa] { informa(kDanado); };
  unzip->New(&archivo, datos);
  abiertos.lectura = unzip.get();
  abiertos.comprimido = std::move(unzip);
  return abiertos;
}
