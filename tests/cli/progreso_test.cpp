// The progress line of the batch command: its text, and how often it is drawn.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

#include "app/vista_prueba.h"
#include "estimacion.h"
#include "progreso_terminal.h"
#include "reloj_falso.h"

namespace {

// A progress record as the run hands it over: `leidos` of `total` bytes `ms` milliseconds after
// its start, while it reads or once it has ended as `final` says, with the figures the run works
// out from them.
TProgreso Registro(std::int64_t leidos, std::int64_t total, std::int64_t ms,
                   std::optional<EstadoFinal> final = std::nullopt) {
  TProgreso p;
  p.fase = final ? TProgreso::Fase::kFinal : TProgreso::Fase::kLeyendo;
  p.resumen.nBytesLeidos = leidos;
  p.resumen.nBytesTotal = total;
  if (final) p.resumen.eEstado = *final;
  static_cast<Estimacion&>(p) =
      Estima({0, ms, leidos, total, final.has_value(), final == EstadoFinal::kTerminado});
  return p;
}

TEST(Progreso, LineText) {
  struct Case {
    const char* name;
    std::int64_t leidos, total;
    double segundos;
    std::optional<EstadoFinal> final;
    std::string linea;
  } cases[] = {
      {"at the start: no speed yet",
       0,
       200'000'000,
       0.0,
       {},
       "  0 %  0.0 de 200.0 MB  -- MB/s  faltan --:--:--"},
      {"too soon for a speed",
       1'000'000,
       200'000'000,
       0.01,
       {},
       "  0 %  1.0 de 200.0 MB  -- MB/s  faltan --:--:--"},
      {"a quarter: time left rounded up",
       50'000'000,
       200'000'000,
       0.5,
       {},
       " 25 %  50.0 de 200.0 MB  100.0 MB/s  faltan 00:00:02"},
      {"percent rounded down",
       199'999'999,
       200'000'000,
       2.0,
       {},
       " 99 %  200.0 de 200.0 MB  100.0 MB/s  faltan 00:00:01"},
      {"gigabytes",
       1'500'000'000,
       3'000'000'000,
       5.0,
       {},
       " 50 %  1.5 de 3.0 GB  0.3 GB/s  faltan 00:00:05"},
      {"completed: the time it took", 200'000'000, 200'000'000, 2.4, EstadoFinal::kTerminado,
       "100 %  200.0 de 200.0 MB  83.3 MB/s  terminado en 00:00:02"},
      {"cancelled", 70'000'000, 200'000'000, 1.0, EstadoFinal::kCancelado,
       " 35 %  70.0 de 200.0 MB  70.0 MB/s  cancelado en 00:00:01"},
      {"a small file in kilobytes", 5'626, 5'626, 0.001, EstadoFinal::kTerminado,
       "100 %  5.6 de 5.6 kB  -- kB/s  terminado en 00:00:00"},
      {"an empty file", 0, 0, 0.0, EstadoFinal::kTerminado,
       "100 %  0.0 de 0.0 kB  -- kB/s  terminado en 00:00:00"},
      {"incomplete: its state, not 'terminado'", 70'000'000, 200'000'000, 1.0,
       EstadoFinal::kIncompleto, " 35 %  70.0 de 200.0 MB  70.0 MB/s  incompleto en 00:00:01"},
      {"an empty archive that could not be read: no 100 %", 0, 0, 0.0, EstadoFinal::kIncompleto,
       " -- %  0.0 de 0.0 kB  -- kB/s  incompleto en 00:00:00"},
      {"a total not known while reading",
       5'000'000,
       0,
       2.0,
       {},
       " -- %  5.0 MB leídos, total desconocido  2.5 MB/s"},
      {"incomplete, its total never known", 5'000'000, -1, 2.0, EstadoFinal::kIncompleto,
       " -- %  5.0 MB leídos, total desconocido  2.5 MB/s  incompleto en 00:00:02"},
      {"a file that grew while read: never full before the end",
       300,
       200,
       1.0,
       {},
       " 99 %  0.3 de 0.2 kB  0.3 kB/s  faltan 00:00:00"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(LineaProgreso(Registro(c.leidos, c.total, std::llround(c.segundos * 1000), c.final),
                            c.total),
              c.linea)
        << c.name;
}

// The clock the progress line spaces its drawings by, and the run's, both moved by hand.
RelojFalso gReloj;

// The record of a run of 1 MB that has read `leidos` bytes by now.
TProgreso Leyendo(std::int64_t leidos) {
  return Registro(leidos, 1'000'000, gReloj.nMilisegundos);
}

void Mueve(int ms) {
  gReloj.nMilisegundos = ms;
}

// Progress records every 10 ms for a second: the first is drawn at once, then one every 100 ms at
// most, in place; the end is drawn always and ends the line. The view behind sees every call.
TEST(Progreso, DrawsAtMostTenTimesASecondAndEndsTheLine) {
  std::string terminal;
  VistaPrueba interior;
  ProgresoTerminal medidor(
      interior, [&](std::string_view t) { terminal += t; }, gReloj);
  Mueve(0);
  medidor.Progreso(TProgreso{});
  EXPECT_EQ(terminal, "");  // nothing until the file is read
  for (int ms = 0; ms < 1000; ms += 10) {
    Mueve(ms);
    medidor.Progreso(Leyendo(ms * 1000));
  }
  medidor.Agrega(std::make_shared<const TResultado>());
  const std::string texto = terminal;
  int dibujos = 0;
  for (const char c : texto) dibujos += c == '\r';
  EXPECT_EQ(dibujos, 10) << texto;
  EXPECT_EQ(texto.substr(texto.rfind('\r')), "\r 90 %  0.9 de 1.0 MB  1.0 MB/s  faltan 00:00:01");
  EXPECT_EQ(texto.find('\n'), std::string::npos);

  Mueve(2990);
  const TProgreso fin = Registro(1'000'000, 1'000'000, 2990, EstadoFinal::kTerminado);
  medidor.Progreso(fin);
  medidor.Final(fin);
  EXPECT_EQ(terminal.substr(texto.size()),
            "\r100 %  1.0 de 1.0 MB  0.3 MB/s  terminado en 00:00:03\n");

  EXPECT_EQ(interior.progresos, 102);
  EXPECT_EQ(interior.entradas.size(), 1u);
  EXPECT_EQ(interior.finales, 1);
}

// An incomplete run ends measured against the total it read towards, never against the bytes it
// read, which the summary's total is raised to: a total it did not know is said to be unknown.
TEST(Progreso, AnIncompleteRunIsNotDrawnFull) {
  struct Case {
    const char* name;
    std::int64_t totalLeyendo;
    std::string linea;
  } cases[] = {
      {"total known", 1'000'000, "\r 50 %  0.5 de 1.0 MB  0.2 MB/s  incompleto en 00:00:02\n"},
      {"total not known", 0,
       "\r -- %  500.0 kB leídos, total desconocido  250.0 kB/s  incompleto en 00:00:02\n"},
  };
  for (const auto& c : cases) {
    std::string terminal;
    VistaPrueba interior;
    ProgresoTerminal medidor(
        interior, [&](std::string_view t) { terminal += t; }, gReloj);
    Mueve(0);
    medidor.Progreso(Registro(0, c.totalLeyendo, 0));
    const std::size_t antes = terminal.size();
    Mueve(2000);
    // The run measures what it read against the total it read towards, and raises the
    // summary's total to the bytes read.
    TProgreso p = Registro(500'000, c.totalLeyendo, 2000, EstadoFinal::kIncompleto);
    p.resumen.nBytesTotal = std::max<std::int64_t>(c.totalLeyendo, 500'000);
    medidor.Progreso(p);
    medidor.Final(p);
    EXPECT_EQ(terminal.substr(antes), c.linea) << c.name;
  }
}

// The line left on the terminal names how the run really ended, as the summary's "estado" does.
TEST(Progreso, TheLastLineSaysTheRunsEndState) {
  struct Case {
    EstadoFinal estado;
    const char* fin;
  } cases[] = {
      {EstadoFinal::kTerminado, "  terminado en 00:00:02\n"},
      {EstadoFinal::kCancelado, "  cancelado en 00:00:02\n"},
      {EstadoFinal::kIncompleto, "  incompleto en 00:00:02\n"},
  };
  for (const auto& c : cases) {
    std::string terminal;
    VistaPrueba interior;
    ProgresoTerminal medidor(
        interior, [&](std::string_view t) { terminal += t; }, gReloj);
    Mueve(0);
    medidor.Progreso(Leyendo(0));
    Mueve(2000);
    medidor.Final(Registro(400'000, 1'000'000, 2000, c.estado));
    const std::string fin_esperado = c.fin;
    ASSERT_GE(terminal.size(), fin_esperado.size()) << terminal;
    EXPECT_EQ(terminal.substr(terminal.size() - fin_esperado.size()), fin_esperado) << terminal;
    EXPECT_EQ(interior.finales, 1);
  }
}

// A line shorter than the one on screen blanks what the longer one leaves.
TEST(Progreso, AShorterLineBlanksTheRestOfTheLongerOne) {
  std::string terminal;
  VistaPrueba interior;
  ProgresoTerminal medidor(
      interior, [&](std::string_view t) { terminal += t; }, gReloj);
  Mueve(0);
  medidor.Progreso(Leyendo(0));
  Mueve(100);
  medidor.Progreso(Leyendo(999'000));
  Mueve(10'000);
  medidor.Progreso(Leyendo(999'500));
  EXPECT_EQ(terminal,
            "\r  0 %  0.0 de 1.0 MB  -- MB/s  faltan --:--:--"
            "\r 99 %  1.0 de 1.0 MB  10.0 MB/s  faltan 00:00:01"
            "\r 99 %  1.0 de 1.0 MB  0.1 MB/s  faltan 00:00:01 ");
}

}  // namespace
