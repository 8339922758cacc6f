// The data descriptor that follows a member's data when its writer could not seek back to put
// the sizes and CRC-32 into the local header: 16 bytes (signature, CRC-32, compressed and
// uncompressed size), or 24 with 8-byte sizes when the local header has a Zip64 block.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "stream_file.h"
#include "zip.h"

struct Descriptor {
  std::uint32_t nCrc = 0;
  std::int64_t nComprimido = 0;
  std::int64_t nTamano = 0;
};

// Looks for the descriptor of the member whose data begins at byte `nInicio` of the file `cArchivo`,
// through a stream of its own, so that the stream being read is not disturbed. The descriptor is
// the first signature whose compressed size equals its distance from the start of the data; a
// signature that merely occurs inside the data does not pass that test.
std::optional<Descriptor> BuscaDescriptor(const std::string& cArchivo, std::int64_t nInicio, bool lZip64);

// Passes over the data of a directory entry whose local header `archivo` has just consumed, so
// that the next local header stands at the front: the size its local header gives, or, when that
// size follows in a descriptor, the bytes up to the end of a descriptor among those buffered.
// Writers that cannot seek put an empty descriptor after every entry, directories included.
// Nothing is passed over when no such descriptor is buffered.
void SaltaDatosCarpeta(TStreamFile& archivo, ZipHeader& carpeta);
