#include "descriptor_zip.h"

#include <algorithm>
#include <string_view>

namespace {

constexpr std::string_view kFirmaDescriptor{"PK\x07\x08", 4};
constexpr std::int64_t kBufferBusqueda = 10000;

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
  const std::size_t en = std::string_view(stream.Data(), static_cast<std::size_t>(n)).find(kFirmaDescriptor, desde);
  return en == std::string_view::npos ? -1 : static_cast<std::int64_t>(en);
}

}  // namespace

std::optional<Descriptor> BuscaDescriptor(const std::string& cArchivo, std::int64_t nInicio, bool lZip64) {
  TStreamFile busca;
  busca.nMax = kBufferBusqueda;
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
