// CRC-32 of the ZIP format (the polynomial and conditioning of zlib's `crc32`), fast enough that
// checking an inflated member costs a fraction of inflating it: on x86 processors with carry-less
// multiplication the bulk of the bytes is folded 64 at a time; the rest, and other processors, go
// through zlib's own.
#pragma once

#include <cstddef>
#include <cstdint>

// The CRC-32 of `n` bytes at `data` continued from `crc` (0 to start), as zlib's `crc32` gives.
std::uint32_t Crc32(std::uint32_t crc, const void* data, std::size_t n);
