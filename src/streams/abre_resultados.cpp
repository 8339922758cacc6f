#include "streams/abre_resultados.h"

#include <cstring>
#include <optional>

#include "rules/cp1252.h"
#include "streams/stream_unzip.h"
#include "streams/zip.h"

namespace {

constexpr std::string_view kDanado = "¡¡¡ El archivo ZIP parece estar dañado !!!"_w;
constexpr std::string_view kCifrado =
    "El archivo comprimido está cifrado (protegido con contraseña) y no se puede analizar."_w;
constexpr std::string_view kMetodoAntes = "El archivo comprimido usa un método de compresión que no se puede leer (método "_w;
constexpr std::string_view kMetodoDespues =
    "). Solo se pueden analizar archivos guardados sin comprimir o comprimidos con Deflate."_w;
constexpr std::int64_t kBufferMiembro = 10000;
constexpr std::string_view kFirmaDescriptor{"PK\x07\x08", 4};

// What a data descriptor holds.
struct Descriptor {
  std::uint32_t nCrc = 0;
  std::int64_t nComprimido = 0;
  std::int64_t nTamano = 0;
};

// Fills until the buffer is full or the source has nothing more: a single fill may stop short at
// the end of a read-ahead block, and a header must not look cut because of that.
void Llena(TStreamBase& stream) {
  for (std::int64_t antes = -1; stream.Len() < stream.nMax && stream.IsConnected() && stream.Len() != antes;) {
    antes = stream.Len();
    stream.Fill();
  }
}

bool EsCarpeta(const ZipHeader& h) { return !h.FILENAME.empty() && h.FILENAME.back() == '/'; }

// Looks for the data descriptor of the member whose data begins at byte `nInicio` of the file,
// through a second stream on the same file so that the stream being read is not disturbed. The
// descriptor is the first signature whose compressed size equals its distance from the start of
// the data; a signature that merely occurs inside the data does not pass that test.
std::optional<Descriptor> BuscaDescriptor(const std::string& cArchivo, std::int64_t nInicio, bool lZip64) {
  TStreamFile busca;
  busca.nMax = kBufferMiembro;
  busca.New(cArchivo);
  busca.Skip(nInicio);
  if (!busca.IsActive() || busca.nPosition != nInicio) return std::nullopt;
  const std::int64_t nLargo = lZip64 ? 24 : 16;
  const std::size_t nAncho = lZip64 ? 8 : 4;
  std::int64_t desde = 0;
  for (;;) {
    busca.Fill();
    const char* datos = busca.Data();
    const std::int64_t n = busca.Len();
    const void* en = desde + 4 <= n ? memmem(datos + desde, static_cast<std::size_t>(n - desde), kFirmaDescriptor.data(), 4)
                                    : nullptr;
    if (en == nullptr) {
      if (!busca.IsConnected()) return std::nullopt;
      // The last three bytes may begin a signature that the next fill completes.
      busca.Remove(std::max<std::int64_t>(n - 3, 0));
      desde = 0;
      continue;
    }
    const std::int64_t i = static_cast<const char*>(en) - datos;
    if (n - i < nLargo) {
      if (!busca.IsConnected()) return std::nullopt;  // too close to the end of the file
      busca.Remove(i);
      desde = 0;
      continue;
    }
    const std::string_view d(datos + i, static_cast<std::size_t>(nLargo));
    const std::uint64_t distancia = static_cast<std::uint64_t>(busca.nPosition + i - nInicio);
    const std::uint64_t comprimido = ZipNumber(d, 8, nAncho);
    if (comprimido == (lZip64 ? distancia : distancia & 0xFFFFFFFF)) {
      return Descriptor{static_cast<std::uint32_t>(ZipNumber(d, 4, 4)), static_cast<std::int64_t>(distancia),
                        static_cast<std::int64_t>(ZipNumber(d, 8 + nAncho, nAncho) & 0x7FFFFFFFFFFFFFFF)};
    }
    desde = i + 1;
  }
}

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

  // Leading directory entries have no data: the next local header follows at once.
  std::optional<ZipHeader> miembro = ZIP_GETHEADER(archivo);
  while (miembro && EsCarpeta(*miembro)) {
    Llena(archivo);
    miembro = ZIP_GETHEADER(archivo);
  }
  if (!miembro) {
    danado();
    abiertos.nTotal = 0;
    abiertos.lLeer = false;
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
    abiertos.lLeer = false;
    return abiertos;
  }

  MiembroZip datos;
  datos.nMetodo = m.METHOD;
  if (!m.DESCRIPTOR) {
    // The local header holds the true sizes and CRC.
    datos.nComprimido = m.COMPRESSEDSIZE;
    datos.nCrc = static_cast<std::uint32_t>(m.CRC32);
  } else if (nTotal > 0) {
    if (const auto d = BuscaDescriptor(cArchivo, archivo.nPosition, lZip64)) {
      m.SIZE = d->nTamano;
      datos.nComprimido = d->nComprimido;
      datos.nCrc = d->nCrc;
    } else {
      danado();
    }
  }
  // Without a file size (a pipe) the file cannot be read twice: the descriptor stays unknown and
  // deflated data is read to its own end.
  abiertos.nTotal = m.SIZE;
  if (datos.nMetodo == 0 && !datos.nComprimido) {
    // Stored data without a known length has no recognisable end.
    danado();
    abiertos.lLeer = false;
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
