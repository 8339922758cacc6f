// A clock the tests move by hand, for the run and the progress line: it stands where it is set and
// moves on only when told, or by `nPaso` milliseconds after every reading of its milliseconds.
#pragma once

#include <cstdint>

#include "tiempo.h"

class RelojFalso : public Reloj {
 public:
  // `nHoraInicial`: the hour of the day, in seconds, when its milliseconds read 0.
  explicit RelojFalso(std::int64_t nHoraInicial = 0) : nHoraInicial_(nHoraInicial) {}

  std::int64_t nMilisegundos = 0;
  std::int64_t nPaso = 0;

  std::int64_t Milisegundos() override {
    const std::int64_t ahora = nMilisegundos;
    nMilisegundos += nPaso;
    return ahora;
  }
  std::int64_t HoraDelDia() override { return (nHoraInicial_ + nMilisegundos / 1000) % 86400; }
  void Avanza(std::int64_t ms) { nMilisegundos += ms; }

 private:
  std::int64_t nHoraInicial_;
};
