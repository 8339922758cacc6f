#include "crc32.h"

#include <zlib.h>

#include <initializer_list>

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
// reduced to 32 by Barrett's method (`Reduce`). The constants are powers of x modulo the
// polynomial 0x104C11DB7, bit-reflected: for a stride of S bits, x^(S+32) and x^(S-32).
CRC32_TARGET std::uint32_t Reduce(__m128i x1, const unsigned char* p, std::size_t n);

CRC32_TARGET std::uint32_t Fold(std::uint32_t crc, const unsigned char* p, std::size_t n) {
  alignas(16) static const std::uint64_t k1k2[] = {0x0154442bd4, 0x01c6e41596};
  alignas(16) static const std::uint64_t k3k4[] = {0x01751997d0, 0x00ccaa009e};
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
  return Reduce(x1, p, n);
}

// One 128-bit lane folded up to `p`: the `n` bytes left (a multiple of 16) folded in 16 at a time,
// then 128 bits to 64, and Barrett's reduction to 32.
CRC32_TARGET std::uint32_t Reduce(__m128i x1, const unsigned char* p, std::size_t n) {
  alignas(16) static const std::uint64_t k3k4[] = {0x01751997d0, 0x00ccaa009e};
  alignas(16) static const std::uint64_t k5k0[] = {0x0163cd6124, 0x0000000000};
  alignas(16) static const std::uint64_t poly[] = {0x01db710641, 0x01f7011641};
  __m128i k = _mm_load_si128(reinterpret_cast<const __m128i*>(k3k4));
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

#define CRC32_TARGET512 __attribute__((target("avx512f,avx512vl,vpclmulqdq,pclmul,sse4.1")))

// Four 128-bit lanes at once, as `FoldLane` does one.
CRC32_TARGET512 inline __m512i FoldLanes(__m512i x, __m512i k, __m512i next) {
  return _mm512_ternarylogic_epi64(_mm512_clmulepi64_epi128(x, k, 0x11),
                                   _mm512_clmulepi64_epi128(x, k, 0x00), next, 0x96);
}

// The constant pair (low `lo`, high `hi`) in all four lanes.
CRC32_TARGET512 inline __m512i InEveryLane(long long hi, long long lo) {
  return _mm512_set_epi64(hi, lo, hi, lo, hi, lo, hi, lo);
}

CRC32_TARGET512 inline __m512i Load512(const unsigned char* at) {
  return _mm512_loadu_si512(at);
}

// `Fold` on processors with 512-bit carry-less multiplication, for `n` of at least 256 bytes (a
// multiple of 16): four registers of four lanes each are folded forward by x^2048 and x^2080 over
// 256 bytes at a time, then into one register by 512 bits, its lanes into one by 128, and that lane
// is reduced as `Fold`'s is.
CRC32_TARGET512 std::uint32_t Fold512(std::uint32_t crc, const unsigned char* p, std::size_t n) {
  const __m512i k2048 = InEveryLane(0x01322d1430, 0x011542778a);
  const __m512i k512 = InEveryLane(0x01c6e41596, 0x0154442bd4);
  __m512i x1 = Load512(p);
  __m512i x2 = Load512(p + 64);
  __m512i x3 = Load512(p + 128);
  __m512i x4 = Load512(p + 192);
  x1 = _mm512_xor_si512(x1, _mm512_zextsi128_si512(_mm_cvtsi32_si128(static_cast<int>(crc))));
  p += 256;
  n -= 256;
  for (; n >= 256; p += 256, n -= 256) {
    x1 = FoldLanes(x1, k2048, Load512(p));
    x2 = FoldLanes(x2, k2048, Load512(p + 64));
    x3 = FoldLanes(x3, k2048, Load512(p + 128));
    x4 = FoldLanes(x4, k2048, Load512(p + 192));
  }
  x1 = FoldLanes(x1, k512, x2);
  x1 = FoldLanes(x1, k512, x3);
  x1 = FoldLanes(x1, k512, x4);
  for (; n >= 64; p += 64, n -= 64) x1 = FoldLanes(x1, k512, Load512(p));
  const __m128i k = _mm_set_epi64x(0x00ccaa009e, 0x01751997d0);
  __m128i lane = _mm512_maskz_extracti32x4_epi32(0xF, x1, 0);
  lane = FoldLane(lane, k, _mm512_maskz_extracti32x4_epi32(0xF, x1, 1));
  lane = FoldLane(lane, k, _mm512_maskz_extracti32x4_epi32(0xF, x1, 2));
  lane = FoldLane(lane, k, _mm512_maskz_extracti32x4_epi32(0xF, x1, 3));
  return Reduce(lane, p, n);
}

#endif

CrcMethod Best() {
  for (const CrcMethod m : {CrcMethod::kClmul512, CrcMethod::kClmul128})
    if (CrcMethodAvailable(m)) return m;
  return CrcMethod::kZlib;
}

}  // namespace

bool CrcMethodAvailable(CrcMethod m) {
#ifdef CRC32_FOLD
  __builtin_cpu_init();
  const bool clmul = __builtin_cpu_supports("pclmul") && __builtin_cpu_supports("sse4.1");
  switch (m) {
    case CrcMethod::kZlib:
      return true;
    case CrcMethod::kClmul128:
      return clmul;
    case CrcMethod::kClmul512:
      return clmul && __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512vl") &&
             __builtin_cpu_supports("vpclmulqdq");
  }
  return false;
#else
  return m == CrcMethod::kZlib;
#endif
}

std::uint32_t Crc32With(CrcMethod m, std::uint32_t crc, const void* data, std::size_t n) {
  const auto* p = static_cast<const unsigned char*>(data);
#ifdef CRC32_FOLD
  const std::size_t bulk = n & ~std::size_t{15};
  if (m == CrcMethod::kClmul512 && n >= 256) {
    crc = ~Fold512(~crc, p, bulk);
  } else if (m != CrcMethod::kZlib && n >= 64) {
    crc = ~Fold(~crc, p, bulk);
  } else {
    return Zlib(crc, p, n);
  }
  p += bulk;
  n -= bulk;
#else
  (void)m;
#endif
  return n == 0 ? crc : Zlib(crc, p, n);
}

std::uint32_t Crc32(std::uint32_t crc, const void* data, std::size_t n) {
  static const CrcMethod best = Best();
  return Crc32With(best, crc, data, n);
}
