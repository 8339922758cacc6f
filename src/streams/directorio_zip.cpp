#include "directorio_zip.h"

#include <algorithm>
#include <string_view>

#include "stream_file_at.h"

namespace {

constexpr std::int64_t kComentarioMaximo = 65535;
constexpr std::string_view kFirmaLocalizador{"PK\x06\x07", 4};
constexpr std::string_view kFirmaFin64{"PK\x06\x06", 4};
constexpr std::int64_t kBufferDirectorio = 10000;
// Offsets are read as signed 64-bit numbers: the top bit is dropped.
constexpr std::uint64_t kSinSigno = 0x7FFFFFFFFFFFFFFF;

// A figure of a record: where it sits from the record's signature and its width in bytes.
struct Campo {
  std::size_t nDesde;
  std::size_t nAncho;
};

std::uint64_t Lee(std::string_view registro, const Campo& campo) {
  return ZipNumber(registro, campo.nDesde, campo.nAncho);
}

// The end record and the Zip64 end record: their length (the end record's without its comment)
// and the two figures read of each, the central directory's headers and its start.
struct FormaFin {
  std::int64_t nLargo;
  Campo entradas;
  Campo directorio;
};

constexpr FormaFin kFin{22, {10, 2}, {16, 4}};
constexpr FormaFin kFin64{56, {32, 8}, {48, 8}};
constexpr Campo kFinComentario{20, 2};  // the end record's comment length
// The Zip64 locator, right before the end record, and where it says the Zip64 end record is.
constexpr std::int64_t kLocalizadorLargo = 20;
constexpr Campo kLocalizadorFin64{8, 8};

// Where the central directory begins and how many headers it holds.
struct Directorio {
  std::int64_t nInicio = 0;
  std::uint64_t nEntradas = 0;
};

Directorio LeeDirectorio(std::string_view registro, const FormaFin& forma) {
  return {static_cast<std::int64_t>(Lee(registro, forma.directorio) & kSinSigno),
          Lee(registro, forma.entradas)};
}

// `f` reading the archive from byte `desde`, with `n` bytes buffered (or as many as the file has
// from there).
bool Abre(TStreamFileAt& f, TStreamFile& archivo, std::int64_t desde, std::int64_t n) {
  f.nMax = std::max<std::int64_t>(n, kBufferDirectorio);
  f.New(archivo, desde);
  FillAtLeast(f, n);
  return f.IsActive();
}

bool Es(std::string_view bytes, std::size_t at, std::string_view firma) {
  return at + firma.size() <= bytes.size() && bytes.substr(at, firma.size()) == firma;
}

// The Zip64 end record at byte `desde` says where the directory is when the end record could not.
std::optional<Directorio> LeeFin64(TStreamFile& archivo, std::int64_t desde) {
  TStreamFileAt f;
  if (!Abre(f, archivo, desde, kFin64.nLargo) || f.Len() < kFin64.nLargo) return std::nullopt;
  const std::string_view r(f.Data(), static_cast<std::size_t>(kFin64.nLargo));
  if (!Es(r, 0, kFirmaFin64)) return std::nullopt;
  return LeeDirectorio(r, kFin64);
}

// The end record is the last one whose comment fits in the file; it may be preceded by the
// locator of a Zip64 end record, which then holds the values the end record could not.
std::optional<Directorio> LeeFin(TStreamFile& archivo) {
  const std::int64_t nTamano = archivo.FileSize();
  const std::int64_t nCola = std::min(nTamano, kFin.nLargo + kComentarioMaximo + kLocalizadorLargo);
  TStreamFileAt f;
  if (nCola < kFin.nLargo || !Abre(f, archivo, nTamano - nCola, nCola) || f.Len() < nCola)
    return std::nullopt;
  const std::string_view cola(f.Data(), static_cast<std::size_t>(nCola));
  for (std::size_t p = cola.rfind(kZipEndSignature); p != std::string_view::npos;
       p = p == 0 ? std::string_view::npos : cola.rfind(kZipEndSignature, p - 1)) {
    const std::string_view fin = cola.substr(p);
    const std::size_t nLargo = static_cast<std::size_t>(kFin.nLargo);
    if (nLargo > fin.size() || nLargo + Lee(fin, kFinComentario) > fin.size()) continue;
    const Directorio d = LeeDirectorio(fin, kFin);
    const bool lDesborda = d.nInicio == kZip32Overflow || d.nEntradas == 0xFFFF;
    if (lDesborda && p >= kLocalizadorLargo && Es(cola, p - kLocalizadorLargo, kFirmaLocalizador))
      return LeeFin64(archivo,
                      static_cast<std::int64_t>(
                          Lee(cola.substr(p - kLocalizadorLargo), kLocalizadorFin64) & kSinSigno));
    return d;
  }
  return std::nullopt;
}

}  // namespace

std::optional<ZipHeader> BuscaEnDirectorio(TStreamFile& archivo, std::int64_t nInicio,
                                           const std::atomic<bool>* cancelar) {
  const std::optional<Directorio> d = LeeFin(archivo);
  if (!d) return std::nullopt;
  TStreamFileAt f;
  if (!Abre(f, archivo, d->nInicio, kZipCentralFixed)) return std::nullopt;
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
