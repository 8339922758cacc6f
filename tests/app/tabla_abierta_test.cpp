// The flat tables behind the comparison: entries found by hash whatever their collisions, the
// first added found first among equals, also after growing; a growth given up when the watched
// flag is set, leaving the table whole, and forced only when the table is nearly full.
#include "tabla_abierta.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <functional>
#include <vector>

namespace {

// Entries are (hash, value); a search looks for a value under its hash.
struct Tabla {
  TTrozos<std::uint64_t> hashes;
  TTrozos<int> valores;
  TIndiceAbierto indice;
  std::function<void()> alReleer;  // called for every entry placed again by a growth

  void Agrega(std::uint64_t nHash, int valor) {
    hashes.push_back(nHash);
    valores.push_back(valor);
    indice.Agrega(nHash, [this](std::uint32_t n) {
      if (alReleer) alReleer();
      return hashes[n];
    });
  }
  std::uint32_t Busca(std::uint64_t nHash, int valor) const {
    return indice.Busca(nHash, [&](std::uint32_t n) { return valores[n] == valor; });
  }
};

TEST(TablaAbierta, FindsEveryEntryWhateverItsHashesShare) {
  struct Caso {
    const char* nombre;
    std::uint64_t (*hash)(int);
    int n;  // fewer where every entry lands in one run of cells
  };
  const Caso casos[] = {
      {"spread hashes",
       [](int v) -> std::uint64_t { return static_cast<std::uint64_t>(v) * 0x9E3779B97F4A7C15ull; },
       100000},
      {"one hash for all", [](int) -> std::uint64_t { return 42; }, 2000},
      {"same low bits, other top byte",
       [](int v) -> std::uint64_t { return static_cast<std::uint64_t>(v % 7) << 57 | 5; }, 2000},
      {"neighbouring cells", [](int v) -> std::uint64_t { return static_cast<std::uint64_t>(v); },
       100000},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    Tabla t;
    const int n = c.n;
    for (int v = 0; v < n; ++v) t.Agrega(c.hash(v), v);
    EXPECT_EQ(t.indice.Tamano(), static_cast<std::size_t>(n));
    for (int v = 0; v < n; ++v) ASSERT_EQ(t.Busca(c.hash(v), v), static_cast<std::uint32_t>(v));
    EXPECT_EQ(t.Busca(c.hash(n), n), TIndiceAbierto::kNinguna);
  }
}

TEST(TablaAbierta, AmongMatchingEntriesTheFirstAddedIsFoundAlsoAfterGrowing) {
  Tabla t;
  // Records of three entries each under one hash; a search for the record (any of its values)
  // finds its first one, through every growth.
  for (int r = 0; r < 20000; ++r)
    for (int k = 0; k < 3; ++k) t.Agrega(static_cast<std::uint64_t>(r) * 2654435761u, r * 3 + k);
  for (int r = 0; r < 20000; ++r) {
    const std::uint32_t n = t.indice.Busca(static_cast<std::uint64_t>(r) * 2654435761u,
                                           [&](std::uint32_t i) { return t.valores[i] / 3 == r; });
    ASSERT_EQ(n, static_cast<std::uint32_t>(r * 3));
  }
}

TEST(TablaAbierta, AGrowthStopsWhenTheFlagIsSetAndIsForcedOnlyWhenNearlyFull) {
  std::atomic<bool> cancelar = false;
  Tabla t;
  t.indice.pCancelar = &cancelar;
  int v = 0;
  auto agrega = [&] { t.Agrega(static_cast<std::uint64_t>(v) * 0x9E3779B97F4A7C15ull, v), ++v; };
  while (t.indice.Tamano() < 100000) agrega();
  const std::size_t bytes = t.indice.Bytes();
  // Fill to three quarters, where the next entry would make it grow.
  while (t.indice.Bytes() == bytes) agrega();
  const std::size_t celdas = t.indice.Bytes() / 5;
  while (t.indice.Tamano() < celdas - celdas / 4) agrega();
  ASSERT_EQ(t.indice.Bytes(), celdas * 5);

  // Set while the growth goes on, the flag stops it within a few thousand entries.
  int releidas = 0;
  t.alReleer = [&] {
    if (++releidas == 20000) cancelar = true;
  };
  agrega();
  EXPECT_EQ(t.indice.Bytes(), celdas * 5) << "a growth stopped goes on";
  EXPECT_LT(releidas, 20000 + 16384);
  t.alReleer = nullptr;
  agrega();
  EXPECT_EQ(t.indice.Bytes(), celdas * 5) << "a growth while the flag is set goes on";
  while (t.indice.Tamano() < celdas - celdas / 16) agrega();
  EXPECT_EQ(t.indice.Bytes(), celdas * 5);
  agrega();
  EXPECT_EQ(t.indice.Bytes(), celdas * 10) << "a nearly full table must grow";
  for (int w = 0; w < v; ++w)
    ASSERT_EQ(t.Busca(static_cast<std::uint64_t>(w) * 0x9E3779B97F4A7C15ull, w),
              static_cast<std::uint32_t>(w));
}

TEST(TablaAbierta, BlocksKeepTheirEntriesWhereTheyAre) {
  TTrozos<std::uint64_t> t;
  const std::uint64_t* primero = &t.push_back(7);
  for (std::uint64_t n = 1; n < 1000000; ++n) t.push_back(n * 3);
  EXPECT_EQ(primero, &t[0]);
  EXPECT_EQ(t[0], 7u);
  EXPECT_EQ(t[999999], 2999997u);
  EXPECT_EQ(t.size(), 1000000u);
}

}  // namespace
