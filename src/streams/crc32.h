// CRC-32 of the ZIP format (the polynomial and conditioning of zlib's `crc32`), fast enough that
// checking an inflated member costs a fraction of inflating it: on x86 processors with carry-less
// multiplication the bulk of the bytes is folded 64 at a time, or 256 at a time where the
// multiplication takes 512-bit registers; the rest, and other processors, go through zlib's own.
#pragma once

#include <cstddef>
#include <cstdint>

// The CRC-32 of `n` bytes at `data` continued from `crc` (0 to start), as zlib's `crc32` gives,
// by the fastest way this processor has.
std::uint32_t Crc32(std::uint32_t crc, const void* data, std::size_t n);

// The ways, so that the tests can check each one the processor has.
enum class CrcMethod { kZlib, kClmul128, kClmul512 };
bool CrcMethodAvailable(CrcMethod m);
std::uint32_t Crc32With(CrcMethod m, std::uint32_t crc, const void* data, std::size_t n);
