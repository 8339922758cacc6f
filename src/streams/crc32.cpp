#include "crc32.h"

#include <zlib.h>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#define CRC32_FOLD 1
#endif

namespace {

std::uint32_t Zlib(std::uint32_t crc, const unsigned char* p, std::size_t n) {
  while (n > 0) {
    const auto part = static_cast<uInt>(n > (1u << 30) ? (1u << 30) : n);
    crc = static_cast<std::uint32_t>(crc32(crc, p, part));
    p += part;
    n -= part;
  }
  return crc;
}

#ifdef CRC32_FOLD

#define CRC32_TARGET __attribute__((target("pclmul,sse4.1")))

CRC32_TARGET inline __m128i Load(const unsigned char* at) {
  return _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
}

// One lane multiplied forward by the two halves of `k`, plus the next 128 bits.
CRC32_TARGET inline __m128i FoldLane(__m128i x, __m128i k, __m128i next) {
  return _mm_xor_si128(
      _mm_xor_si128(_mm_clmulepi64_si128(x, k, 0x11), _mm_clmulepi64_si128(x, k, 0x00)), next);
}

// Folds `n` bytes (at least 64, a multiple of 16) into the bit-reflected remainder `crc` (the
// conditioned value, not zlib's): four 128-bit lanes are multiplied forward by x^512 and x^576
// modulo the polynomial and added to the next 64 bytes, then folded into one lane, to 64 bits and
// reduced to 32 by Barrett's method. The constants are those powers of x modulo the polynomial
// 0x104C11DB7, bit-reflected.
CRC32_TARGET std::uint32_t Fold(std::uint32_t crc, const unsigned char* p, std::size_t n) {
  alignas(16) static const std::uint64_t k1k2[] = {0x0154442bd4, 0x01c6e41596};
  alignas(16) static const std::uint64_t k3k4[] = {0x01751997d0, 0x00ccaa009e};
  alignas(16) static const std::uint64_t k5k0[] = {0x0163cd6124, 0x0000000000};
  alignas(16) static const std::uint64_t poly[] = {0x01db710641, 0x01f7011641};
  __m128i x1 = Load(p);
  __m128i x2 = Load(p + 16);
  __m128i x3 = Load(p + 32);
  __m128i x4 = Load(p + 48);
  x1 = _mm_xor_si128(x1, _mm_cvtsi32_si128(static_cast<int>(crc)));
  __m128i k = _mm_load_si128(reinterpret_cast<const __m128i*>(k1k2));
  p += 64;
  n -= 64;
  for (; n >= 64; p += 64, n -= 64) {
    x1 = FoldLane(x1, k, Load(p));
    x2 = FoldLane(x2, k, Load(p + 16));
    x3 = FoldLane(x3, k, Load(p + 32));
    x4 = FoldLane(x4, k, Load(p + 48));
  }
  k = _mm_load_si128(reinterpret_cast<const __m128i*>(k3k4));
  x1 = FoldLane(x1, k, x2);
  x1 = FoldLane(x1, k, x3);
  x1 = FoldLane(x1, k, x4);
  for (; n >= 16; p += 16, n -= 16) x1 = FoldLane(x1, k, Load(p));

  // 128 bits to 64.
  const __m128i low32 = _mm_setr_epi32(~0, 0, ~0, 0);
  x1 = _mm_xor_si128(_mm_srli_si128(x1, 8), _mm_clmulepi64_si128(x1, k, 0x10));
  k = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(k5k0));
  x1 =
      _mm_xor_si128(_mm_clmulepi64_si128(_mm_and_si128(x1, low32), k, 0x00), _mm_srli_si128(x1, 4));
  // Barrett's reduction to 32 bits.
  k = _mm_load_si128(reinterpret_cast<const __m128i*>(poly));
  __m128i q = _mm_clmulepi64_si128(_mm_and_si128(x1, low32), k, 0x10);
  q = _mm_clmulepi64_si128(_mm_and_si128(q, low32), k, 0x00);
  x1 = _mm_xor_si128(x1, q);
  return static_cast<std::uint32_t>(_mm_extract_epi32(x1, 1));
}

bool CanFold() {
  __builtin_cpu_init();
  return __builtin_cpu_supports("pclmul") && __builtin_cpu_supports("sse4.1");
}

#endif

}  // namespace

std::uint32_t Crc32(std::uint32_t crc, const void* data, std::size_t n) {
  const auto* p = static_cast<const unsigned char*>(data);
#ifdef CRC32_FOLD
  static const bool fold = CanFold();
  if (fold && n >= 64) {
    const std::size_t bulk = n & ~std::size_t{15};
    crc = ~Fold(~crc, p, bulk);
    p += bulk;
    n -= bulk;
  }
#endif
  return n == 0 ? crc : Zlib(crc, p, n);
}
