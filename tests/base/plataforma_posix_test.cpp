// A read that waits on a pipe, and the flag that ends the wait without any signal to wake it.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>

#include "plataforma.h"

namespace {

using Reloj = std::chrono::steady_clock;

TEST(PlataformaPosix, AWaitOnAPipeEndsWhenCancelled) {
  int extremos[2];
  ASSERT_EQ(pipe(extremos), 0);
  const plataforma::Handle h = plataforma::OpenRead("/dev/fd/" + std::to_string(extremos[0]));
  ASSERT_GT(h, 1);
  char buffer[100];
  std::atomic<bool> cancelar{false};

  // Bytes waiting are read; a flag raised while nothing comes ends the wait within a few
  // milliseconds, although no signal interrupts it.
  ASSERT_EQ(write(extremos[1], "abc", 3), 3);
  EXPECT_EQ(plataforma::Read(h, buffer, sizeof buffer, &cancelar), 3);
  const auto antes = Reloj::now();
  std::thread alza([&cancelar] {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    cancelar = true;
  });
  EXPECT_EQ(plataforma::Read(h, buffer, sizeof buffer, &cancelar), plataforma::kInterrupted);
  const auto ms =
      std::chrono::duration_cast<std::chrono::milliseconds>(Reloj::now() - antes).count();
  alza.join();
  EXPECT_GE(ms, 45);
  EXPECT_LT(ms, 150);

  // Once raised, nothing is read; without a flag, the end of the pipe reads as the end.
  ASSERT_EQ(write(extremos[1], "d", 1), 1);
  EXPECT_EQ(plataforma::Read(h, buffer, sizeof buffer, &cancelar), plataforma::kInterrupted);
  close(extremos[1]);
  EXPECT_EQ(plataforma::Read(h, buffer, sizeof buffer), 1);
  EXPECT_EQ(plataforma::Read(h, buffer, sizeof buffer), 0);
  plataforma::Close(h);
  close(extremos[0]);
}

}  // namespace
