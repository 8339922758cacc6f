#include "directorio_zip.h"

#include <algorithm>
#include <string_view>

#include "stream_file.h"

namespace {

constexpr std::int64_t kFinLargo = 22;  // the end record without its comment
constexpr std::int64_t kComentarioMaximo = 65535;
constexpr std::int64_t kLocalizadorLargo = 20;  // the Zip64 locator, right before the end record
constexpr std::int64_t kFin64Largo = 56;
constexpr std::string_view kFirmaLocalizador{"PK\x06\x07", 4};
constexpr std::string_view kFirmaFin64{"PK\x06\x06", 4};
constexpr std::int64_t kBufferDirectorio = 10000;

// Where the central directory begins and how many headers it holds.
struct Directorio {
  std::int64_t nInicio = 0;
  std::uint64_t nEntradas = 0;
};

// `f` open on the file, standing at byte `desde` with `n` bytes buffered (or as many as the file
// has from there).
bool Abre(TStreamFile& f, const std::string& cArchivo, std::int64_t desde, std::int64_t n,
          const std::atomic<bool>* cancelar) {
  f.pCancelar = cancelar;
  f.nMax = std::max<std::int64_t>(n, kBufferDirectorio);
  f.New(cArchivo);
  f.Skip(desde);
  FillAtLeast(f, n);
  return f.IsActive() && f.nPosition == desde;
}

bool Es(std::string_view bytes, std::size_t at, std::string_view firma) {
  return at + firma.size() <= bytes.size() && bytes.substr(at, firma.size()) == firma;
}

// The Zip64 end record at byte `desde` says where the directory is when the end record could not.
std::optional<Directorio> LeeFin64(const std::string& cArchivo, std::int64_t desde,
                                   const std::atomic<bool>* cancelar) {
  TStreamFile f;
  if (!Abre(f, cArchivo, desde, kFin64Largo, cancelar) || f.Len() < kFin64Largo) return std::nullopt;
  const std::string_view r(f.Data(), static_cast<std::size_t>(kFin64Largo));
  if (!Es(r, 0, kFirmaFin64)) return std::nullopt;
  return Directorio{static_cast<std::int64_t>(ZipNumber(r, 48, 8) & 0x7FFFFFFFFFFFFFFF), ZipNumber(r, 32, 8)};
}

// The end record is the last one whose comment fits in the file; it may be preceded by the
// locator of a Zip64 end record, which then holds the values the end record could not.
std::optional<Directorio> LeeFin(const std::string& cArchivo, const std::atomic<bool>* cancelar) {
  TStreamFile f;
  f.New(cArchivo);
  const std::int64_t nTamano = f.FileSize();
  f.Close();
  const std::int64_t nCola = std::min(nTamano, kFinLargo + kComentarioMaximo + kLocalizadorLargo);
  if (nCola < kFinLargo || !Abre(f, cArchivo, nTamano - nCola, nCola, cancelar) || f.Len() < nCola)
    return std::nullopt;
  const std::string_view cola(f.Data(), static_cast<std::size_t>(nCola));
  for (std::size_t p = cola.rfind(kZipEndSignature); p != std::string_view::npos;
       p = p == 0 ? std::string_view::npos : cola.rfind(kZipEndSignature, p - 1)) {
    if (p + kFinLargo > cola.size() || p + kFinLargo + ZipNumber(cola, p + 20, 2) > cola.size()) continue;
    const Directorio d{static_cast<std::int64_t>(ZipNumber(cola, p + 16, 4)), ZipNumber(cola, p + 10, 2)};
    const bool lDesborda = d.nInicio == kZip32Overflow || d.nEntradas == 0xFFFF;
    if (lDesborda && p >= kLocalizadorLargo && Es(cola, p - kLocalizadorLargo, kFirmaLocalizador))
      return LeeFin64(cArchivo, static_cast<std::int64_t>(ZipNumber(cola, p - kLocalizadorLargo + 8, 8) & 0x7FFFFFFFFFFFFFFF),
                      cancelar);
    return d;
  }
  return std::nullopt;
}

}  // namespace

std::optional<ZipHeader> BuscaEnDirectorio(const std::string& cArchivo, std::int64_t nInicio,
                                           const std::atomic<bool>* cancelar) {
  const std::optional<Directorio> d = LeeFin(cArchivo, cancelar);
  if (!d) return std::nullopt;
  TStreamFile f;
  if (!Abre(f, cArchivo, d->nInicio, kZipCentralFixed, cancelar)) return std::nullopt;
  // Each header takes at least its fixed part, so a false count ends with the file.
  for (std::uint64_t k = 0; k < d->nEntradas; ++k) {
    if (cancelar != nullptr && cancelar->load()) return std::nullopt;
    std::optional<ZipHeader> h = ZIP_GETCENTRALHEADER(f);
    if (!h) return std::nullopt;
    ZipApplyZip64(*h);
    if (h->OFFSETHEADER == nInicio) return h;
  }
  return std::nullopt;
}
