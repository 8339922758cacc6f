// The data descriptor that follows a member's data when its writer could not seek back to put
// the sizes and CRC-32 into the local header. It has four layouts: an optional signature, the
// CRC-32, then the compressed and uncompressed sizes in 4 bytes each, or in 8 for a Zip64 member.
// Some writers give 8-byte sizes without marking the member Zip64 in its local header, so the
// width is told by the descriptor's length: the record that follows it begins where it ends.
#pragma once

#include <atomic>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "stream_file.h"
#include "zip.h"

struct Descriptor {
  std::uint32_t nCrc = 0;
  std::int64_t nComprimido = 0;
  std::int64_t nTamano = 0;
};

// The longest layout: signature, CRC-32 and two 8-byte sizes.
inline constexpr std::int64_t kDescriptorMaximo = 24;

// Whether `bytes`, the bytes that follow a member's data (as many as there are, up to
// `kDescriptorMaximo`), begin with a descriptor in any of its layouts that holds the values the
// data gave when read. Sizes of 4 bytes compare modulo 2^32.
bool DescriptorConfirma(std::string_view bytes, const Descriptor& leido);

// Looks for the descriptor of the member whose data begins at byte `nInicio` of the archive that
// `archivo` has open, through the same handle by a stream of its own (`TStreamFileAt`), so that
// `archivo` goes on reading where it was. The
// descriptor is the first signature whose compressed size equals its distance from the start of the
// data; a signature that merely occurs inside the data does not pass that test. `lZip64` (the local
// header has a Zip64 block) says which width to prefer when what follows does not tell. The search,
// which may read the whole file, ends with nothing as soon as `cancelar` turns true.
std::optional<Descriptor> BuscaDescriptor(TStreamFile& archivo, std::int64_t nInicio, bool lZip64,
                                          const std::atomic<bool>* cancelar = nullptr);

// Passes over the data of a directory entry whose local header `archivo` has just consumed, so
// that the next local header stands at the front: the size its local header gives, or, when that
// size follows in a descriptor, the bytes up to the end of a descriptor among those buffered.
// Writers that cannot seek put an empty descriptor after every entry, directories included.
// Nothing is passed over when no such descriptor is buffered.
void SaltaDatosCarpeta(TStreamFile& archivo, ZipHeader& carpeta);
