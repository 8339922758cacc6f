#include "descriptor_zip.h"

#include <algorithm>

#include "stream_file_at.h"

namespace {

constexpr std::int64_t kBufferBusqueda = 10000;

// One layout of the descriptor.
struct Forma {
  bool lFirma;
  std::size_t nAncho;  // bytes of each size
  std::size_t Largo() const { return (lFirma ? 4 : 0) + 4 + 2 * nAncho; }
};

constexpr Forma kFormas[] = {{true, 4}, {true, 8}, {false, 4}, {false, 8}};

std::uint64_t Mascara(std::size_t nAncho) {
  return nAncho == 4 ? 0xFFFFFFFF : ~std::uint64_t{0};
}

// A descriptor's fields as its bytes hold them.
struct Campos {
  std::uint64_t nCrc;
  std::uint64_t nComprimido;
  std::uint64_t nTamano;
};

// The fields of a descriptor in layout `forma` at the front of `d`; nothing when `d` is shorter
// than the layout or, for a signed layout, does not begin with the signature.
std::optional<Campos> Decodifica(std::string_view d, const Forma& forma) {
  if (d.size() < forma.Largo()) return std::nullopt;
  if (forma.lFirma && d.substr(0, 4) != kZipDescriptorSignature) return std::nullopt;
  const std::size_t at = forma.lFirma ? 4 : 0;
  return Campos{ZipNumber(d, at, 4), ZipNumber(d, at + 4, forma.nAncho),
                ZipNumber(d, at + 4 + forma.nAncho, forma.nAncho)};
}

// The records that may follow a member's data and its descriptor: the next local header, the
// central directory and what may stand instead of it.
bool EmpiezaRegistro(std::string_view d) {
  if (d.size() < 4 || d[0] != 'P' || d[1] != 'K') return false;
  const std::string_view par = d.substr(2, 2);
  for (const std::string_view firma :
       {std::string_view("\x03\x04", 2), std::string_view("\x01\x02", 2),
        std::string_view("\x05\x06", 2), std::string_view("\x06\x06", 2),
        std::string_view("\x05\x05", 2), std::string_view("\x06\x08", 2)})
    if (par == firma) return true;
  return false;
}

struct Leido {
  Descriptor descriptor;
  std::int64_t nLargo;
};

// The signed descriptor at the front of `d` (the bytes from its signature on, as many as are known;
// `lFin`: none follow them), whose member's data took `distancia` bytes; nothing when its
// compressed size is not that distance, as for a signature that merely occurs inside the data. Of
// the two widths, the one after which a record begins (or the data end) wins; else `lZip64`'s.
std::optional<Leido> LeeFirmado(std::string_view d, std::uint64_t distancia, bool lZip64,
                                bool lFin) {
  std::optional<Leido> preferido;
  for (const std::size_t nAncho : {lZip64 ? 8u : 4u, lZip64 ? 4u : 8u}) {
    const Forma forma{true, nAncho};
    const std::size_t nLargo = forma.Largo();
    const auto campos = Decodifica(d, forma);
    if (!campos || campos->nComprimido != (distancia & Mascara(nAncho))) continue;
    const Leido leido{
        {static_cast<std::uint32_t>(campos->nCrc), static_cast<std::int64_t>(distancia),
         static_cast<std::int64_t>(campos->nTamano & 0x7FFFFFFFFFFFFFFF)},
        static_cast<std::int64_t>(nLargo)};
    if ((lFin && d.size() == nLargo) || EmpiezaRegistro(d.substr(nLargo))) return leido;
    if (!preferido) preferido = leido;
  }
  return preferido;
}

// The next signature at or after `desde` in the buffered bytes, or -1.
std::int64_t BuscaFirma(const TStreamBase& stream, std::int64_t desde) {
  const std::int64_t n = stream.Len();
  if (desde + 4 > n) return -1;
  const std::size_t en = std::string_view(stream.Data(), static_cast<std::size_t>(n))
                             .find(kZipDescriptorSignature, desde);
  return en == std::string_view::npos ? -1 : static_cast<std::int64_t>(en);
}

}  // namespace

bool DescriptorConfirma(std::string_view bytes, const Descriptor& leido) {
  for (const Forma& forma : kFormas) {
    const auto campos = Decodifica(bytes, forma);
    const std::uint64_t mascara = Mascara(forma.nAncho);
    if (campos && campos->nCrc == leido.nCrc &&
        campos->nComprimido == (static_cast<std::uint64_t>(leido.nComprimido) & mascara) &&
        campos->nTamano == (static_cast<std::uint64_t>(leido.nTamano) & mascara))
      return true;
  }
  return false;
}

std::optional<Descriptor> BuscaDescriptor(TStreamFile& archivo, std::int64_t nInicio, bool lZip64,
                                          const std::atomic<bool>* cancelar) {
  TStreamFileAt busca;
  busca.nMax = kBufferBusqueda;
  busca.New(archivo, nInicio);
  if (!busca.IsActive()) return std::nullopt;
  // Enough to see which record follows the longest layout.
  constexpr std::int64_t kVista = kDescriptorMaximo + 4;
  std::int64_t desde = 0;
  for (;;) {
    if (cancelar != nullptr && cancelar->load()) return std::nullopt;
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
    if (n - i < kVista && busca.IsConnected()) {
      busca.Remove(i);
      desde = 0;
      continue;
    }
    const std::string_view d(busca.Data() + i, static_cast<std::size_t>(std::min(n - i, kVista)));
    if (auto leido = LeeFirmado(d, static_cast<std::uint64_t>(busca.nPosition + i - nInicio),
                                lZip64, !busca.IsConnected() && n - i <= kVista))
      return leido->descriptor;
    desde = i + 1;
  }
}

void SaltaDatosCarpeta(TStreamFile& archivo, ZipHeader& carpeta) {
  const bool lZip64 = ZipApplyZip64(carpeta);
  if (!carpeta.DESCRIPTOR) {
    if (carpeta.COMPRESSEDSIZE > 0) archivo.Skip(carpeta.COMPRESSEDSIZE);
    return;
  }
  const std::int64_t n = archivo.Len();
  for (std::int64_t i = BuscaFirma(archivo, 0); i >= 0; i = BuscaFirma(archivo, i + 1)) {
    const std::string_view d(archivo.Data() + i, static_cast<std::size_t>(n - i));
    if (const auto leido =
            LeeFirmado(d, static_cast<std::uint64_t>(i), lZip64, !archivo.IsConnected())) {
      archivo.Remove(i + leido->nLargo);
      return;
    }
  }
}
