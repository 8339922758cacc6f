// Flat storage for tables that grow to millions of entries in memory that stays close to what
// they hold, taken from the system in large zeroed blocks (`plataforma::AllocateLarge`):
//
// - `TTrozos` appends entries into blocks of a fixed size, so that growing never copies what it
//   holds and no moment holds it twice, as a doubling vector does;
// - `TIndiceAbierto` finds the entries 0, 1, 2… of such a store by hash: open addressing with
//   linear probing over 4-byte numbers and a byte of each hash beside them (a probe reads the
//   entry only when that byte matches), at most three quarters full. Entries are placed in the
//   order they were added, also when the table grows, so among entries of one hash that all match
//   a search the first one added is found first.
//
// A growth reads every entry again; given a flag to watch, it gives up as soon as the flag is set
// (the table stays as it was, fuller), so that a stop is obeyed in a few milliseconds however
// large the table. Only a table nearly full grows whatever the flag says.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <utility>
#include <vector>

#include "plataforma.h"

// `n` zeroed entries of a type that needs no construction.
template <class T>
class TBloque {
  static_assert(std::is_trivially_copyable_v<T> && std::is_trivially_destructible_v<T>);

 public:
  TBloque() = default;
  explicit TBloque(std::size_t n)
      : p_(static_cast<T*>(plataforma::AllocateLarge(n * sizeof(T)))), n_(n) {}
  TBloque(TBloque&& o) noexcept : p_(std::exchange(o.p_, nullptr)), n_(std::exchange(o.n_, 0)) {}
  TBloque& operator=(TBloque&& o) noexcept {
    std::swap(p_, o.p_);
    std::swap(n_, o.n_);
    return *this;
  }
  ~TBloque() { plataforma::FreeLarge(p_, n_ * sizeof(T)); }

  std::size_t size() const { return n_; }
  bool empty() const { return n_ == 0; }
  T& operator[](std::size_t i) { return p_[i]; }
  const T& operator[](std::size_t i) const { return p_[i]; }

 private:
  T* p_ = nullptr;
  std::size_t n_ = 0;
};

// Blocks of 2 MB, a huge page each where the system grants them.
template <class T>
class TTrozos {
  static constexpr std::size_t kPorTrozo = (std::size_t{2} << 20) / sizeof(T);

 public:
  std::size_t size() const { return n_; }
  T& operator[](std::size_t i) { return trozos_[i / kPorTrozo][i % kPorTrozo]; }
  const T& operator[](std::size_t i) const { return trozos_[i / kPorTrozo][i % kPorTrozo]; }
  T& push_back(const T& v) {
    if (n_ % kPorTrozo == 0) trozos_.emplace_back(kPorTrozo);
    T& nuevo = trozos_.back()[n_++ % kPorTrozo];
    nuevo = v;
    return nuevo;
  }

 private:
  std::vector<TBloque<T>> trozos_;
  std::size_t n_ = 0;
};

class TIndiceAbierto {
 public:
  static constexpr std::uint32_t kNinguna = UINT32_MAX;

  // Watched while the table grows; none unless set.
  const std::atomic<bool>* pCancelar = nullptr;

  std::size_t Tamano() const { return nEntradas_; }
  std::size_t Bytes() const { return numeros_.size() * (sizeof(std::uint32_t) + 1); }

  // The first entry added whose hash is `nHash` and for which `igual(entrada)` holds; kNinguna
  // when none does.
  template <class Igual>
  std::uint32_t Busca(std::uint64_t nHash, Igual igual) const {
    if (numeros_.empty()) return kNinguna;
    const std::uint8_t marca = Marca(nHash);
    for (std::size_t i = nHash & mascara_;; i = (i + 1) & mascara_) {
      if (marcas_[i] == 0) return kNinguna;
      if (marcas_[i] == marca && igual(numeros_[i])) return numeros_[i];
    }
  }

  // Indexes the next entry of the store (number `Tamano()`), of hash `nHash`. `hashDe(entrada)`
  // gives the hash of any entry already indexed, to place them again when the table grows.
  template <class HashDe>
  void Agrega(std::uint64_t nHash, HashDe hashDe) {
    const std::size_t nCeldas = numeros_.size();
    if (nEntradas_ + 1 > nCeldas - nCeldas / 4)
      Crece(hashDe, nCeldas == 0 || nEntradas_ + 1 > nCeldas - nCeldas / 16);
    Coloca(marcas_, numeros_, nHash, static_cast<std::uint32_t>(nEntradas_++));
  }

 private:
  static std::uint8_t Marca(std::uint64_t nHash) {
    return static_cast<std::uint8_t>((nHash >> 57) | 0x80);
  }
  static void Coloca(TBloque<std::uint8_t>& marcas, TBloque<std::uint32_t>& numeros,
                     std::uint64_t nHash, std::uint32_t nEntrada) {
    const std::size_t mascara = numeros.size() - 1;
    std::size_t i = nHash & mascara;
    while (marcas[i] != 0) i = (i + 1) & mascara;
    marcas[i] = Marca(nHash);
    numeros[i] = nEntrada;
  }
  // Doubles the table, placing the entries again in their order; false when the flag stopped it
  // (unless `lSiempre`), the table then as it was.
  template <class HashDe>
  bool Crece(HashDe hashDe, bool lSiempre) {
    if (!lSiempre && pCancelar != nullptr && pCancelar->load(std::memory_order_relaxed))
      return false;
    const std::size_t nCeldas = numeros_.empty() ? 16 : numeros_.size() * 2;
    TBloque<std::uint8_t> marcas(nCeldas);
    TBloque<std::uint32_t> numeros(nCeldas);
    for (std::size_t n = 0; n < nEntradas_; ++n) {
      if (n % 16384 == 16383 && !lSiempre && pCancelar != nullptr &&
          pCancelar->load(std::memory_order_relaxed))
        return false;
      Coloca(marcas, numeros, hashDe(static_cast<std::uint32_t>(n)), static_cast<std::uint32_t>(n));
    }
    marcas_ = std::move(marcas);
    numeros_ = std::move(numeros);
    mascara_ = nCeldas - 1;
    return true;
  }

  TBloque<std::uint8_t> marcas_;  // 0 for a free cell, else the top bits of the hash and 0x80
  TBloque<std::uint32_t> numeros_;
  std::size_t mascara_ = 0;
  std::size_t nEntradas_ = 0;
};
