#include "crc32.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdio>
#include <random>
#include <string>

namespace {

std::uint32_t Reference(std::uint32_t crc, const std::string& s, std::size_t from, std::size_t n) {
  return static_cast<std::uint32_t>(
      crc32(crc, reinterpret_cast<const Bytef*>(s.data() + from), static_cast<uInt>(n)));
}

// Every way this processor has, over every length around the folding's steps (16, 64 and 256
// bytes), at every alignment, continued from several values: always what zlib gives. Then the
// fastest way over long data split at random points.
TEST(Crc32, AgreesWithZlib) {
  std::mt19937 random(3);
  std::string bytes(70000, '\0');
  for (char& c : bytes) c = static_cast<char>(random());
  for (const CrcMethod m : {CrcMethod::kZlib, CrcMethod::kClmul128, CrcMethod::kClmul512}) {
    if (!CrcMethodAvailable(m)) {
      std::printf("CRC-32 way %d: not on this processor\n", static_cast<int>(m));
      continue;
    }
    for (std::size_t n = 0; n <= 1100; ++n) {
      for (std::size_t from = 0; from < 16; from += (n < 300 ? 1 : 5)) {
        for (const std::uint32_t start : {0u, 1u, 0xFFFFFFFFu, 0x12345678u}) {
          ASSERT_EQ(Crc32With(m, start, bytes.data() + from, n), Reference(start, bytes, from, n))
              << "way " << static_cast<int>(m) << ", " << n << " bytes from " << from << ", from "
              << start;
        }
      }
    }
    EXPECT_EQ(Crc32With(m, 0, bytes.data(), bytes.size()), Reference(0, bytes, 0, bytes.size()));
  }
  EXPECT_EQ(Crc32(0, bytes.data(), bytes.size()), Reference(0, bytes, 0, bytes.size()));
  for (int round = 0; round < 50; ++round) {
    std::uint32_t crc = 0;
    for (std::size_t at = 0; at < bytes.size();) {
      const std::size_t n = std::min<std::size_t>(random() % 5000, bytes.size() - at);
      crc = Crc32(crc, bytes.data() + at, n);
      at += n;
    }
    ASSERT_EQ(crc, Reference(0, bytes, 0, bytes.size())) << round;
  }
  // Text such as the members hold, and the known value of the classic check string.
  EXPECT_EQ(Crc32(0, "123456789", 9), 0xCBF43926u);
  const std::string lines(7020, '0');
  EXPECT_EQ(Crc32(0, lines.data(), lines.size()), Reference(0, lines, 0, lines.size()));
}

}  // namespace
