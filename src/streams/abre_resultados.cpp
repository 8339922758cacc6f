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
constexpr std::string_view kMetodoAntes =
    "El archivo comprimido usa un método de compresión que no se puede leer (método "_w;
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

// Nothing of the archive will be read: the run gets an empty stream, so no byte counts as read.
void SinLectura(ResultadosAbiertos& abiertos) {
  abiertos.comprimido = std::make_unique<TStreamBase>();
  abiertos.lectura = abiertos.comprimido.get();
  abiertos.lLeer = false;
}

bool EsCarpeta(const ZipHeader& h) { return !h.FILENAME.empty() && h.FILENAME.back() == '/'; }

std::int64_t LargoDescriptor(bool lZip64) { return lZip64 ? 24 : 16; }

// The data descriptor at the front of `d`, which stands `distancia` bytes after the start of its
// member's data; nothing when its compressed size does not equal that distance, as for a signature
// that merely occurs inside the data. `d` holds at least `LargoDescriptor` bytes.
std::optional<Descriptor> LeeDescriptor(std::string_view d, std::uint64_t distancia, bool lZip64) {
  if (d.substr(0, 4) != kFirmaDescriptor) return std::nullopt;
  const std::size_t nAncho = lZip64 ? 8 : 4;
  if (ZipNumber(d, 8, nAncho) != (lZip64 ? distancia : distancia & 0xFFFFFFFF)) return std::nullopt;
  return Descriptor{static_cast<std::uint32_t>(ZipNumber(d, 4, 4)), static_cast<std::int64_t>(distancia),
                    static_cast<std::int64_t>(ZipNumber(d, 8 + nAncho, nAncho) & 0x7FFFFFFFFFFFFFFF)};
}

// The next signature at or after `desde` in the buffered bytes, or -1.
std::int64_t BuscaFirma(const TStreamBase& stream, std::int64_t desde) {
  const std::int64_t n = stream.Len();
  if (desde + 4 > n) return -1;
  const void* en = memmem(stream.Data() + desde, static_cast<std::size_t>(n - desde), kFirmaDescriptor.data(), 4);
  return en == nullptr ? -1 : static_cast<const char*>(en) - stream.Data();
}

// Looks for the data descriptor of the member whose data begins at byte `nInicio` of the file,
// through a second stream on the same file so that the stream being read is not disturbed.
std::optional<Descriptor> BuscaDescriptor(const std::string& cArchivo, std::int64_t nInicio, bool lZip64) {
  TStreamFile busca;
  busca.nMax = kBufferMiembro;
  busca.New(cArchivo);
  busca.Skip(nInicio);
  if (!busca.IsActive() || busca.nPosition != nInicio) return std::nullopt;
  const std::int64_t nLargo = LargoDescriptor(lZip64);
  std::int64_t desde = 0;
  for (;;) {
    busca.Fill();
    const std::int64_t n = busca.Len();
    const std::int64_t i = BuscaFirma(busca, desde);
    if (i < 0) {
      if (!busca.IsConnected()) return std::nullopt;
      // The last three bytes may begin a signature that the next fill completes.
      busca.Remove(std::max<std::int64_t>(n - 3, 0));
      desde = 0;
      continue;
    }
    if (n - i < nLargo) {
      if (!busca.IsConnected()) return std::nullopt;  // too close to the end of the file
      busca.Remove(i);
      desde = 0;
      continue;
    }
    const std::string_view d(busca.Data() + i, static_cast<std::size_t>(nLargo));
    if (auto descriptor = LeeDescriptor(d, static_cast<std::uint64_t>(busca.nPosition + i - nInicio), lZip64))
      return descriptor;
    desde = i + 1;
  }
}

// Passes over the data of a directory entry, so that the next local header stands at the front:
// the size its local header gives, or, when that size follows in a data descriptor, the bytes up
// to the end of a descriptor among those buffered. Writers that cannot seek put an empty
// descriptor after every entry, directories included.
void SaltaDatosCarpeta(TStreamFile& archivo, ZipHeader& carpeta) {
  const bool lZip64 = ZipApplyZip64(carpeta);
  if (!carpeta.DESCRIPTOR) {
    if (carpeta.COMPRESSEDSIZE > 0) archivo.Skip(carpeta.COMPRESSEDSIZE);
    return;
  }
  const std::int64_t nLargo = LargoDescriptor(lZip64);
  for (std::int64_t i = BuscaFirma(archivo, 0); i >= 0 && archivo.Len() - i >= nLargo; i = BuscaFirma(archivo, i + 1)) {
    const std::string_view d(archivo.Data() + i, static_cast<std::size_t>(nLargo));
    if (LeeDescriptor(d, static_cast<std::uint64_t>(i), lZip64)) {
      archivo.Remove(i + nLargo);
      return;
    }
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
