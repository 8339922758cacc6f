// A read that waits on a pipe, and the flag that ends the wait without any signal to wake it. Why
// an open failed.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <string>
#include <thread>

#include "archivo_temporal.h"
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

// A failed open leaves the reason for `LastError`, and a folder, which opens on POSIX but is no
// results file, says so instead of nothing at all.
TEST(PlataformaPosix, AFailedOpenSaysWhy) {
  const ArchivoTemporal f("abc\n");
  const std::string carpeta = Utf8(f.Dir());
  struct Case {
    const char* what;
    std::string name;
    int error;
    const char* text;
  } cases[] = {
      {"a missing file", carpeta + "/falta.txt", ENOENT, "no existe"},
      {"a folder", carpeta, EISDIR, "es una carpeta"},
      {"a folder with a trailing slash", carpeta + "/", EISDIR, "es una carpeta"},
      {"a file taken for a folder", f.Path() + "/x.txt", ENOTDIR,
       "una parte de la ruta no es una carpeta"},
      {"a name too long", carpeta + "/" + std::string(300, 'a'), ENAMETOOLONG,
       "el nombre es demasiado largo"},
  };
  for (const auto& c : cases) {
    errno = 0;
    EXPECT_EQ(plataforma::OpenRead(c.name), -1) << c.what;
    EXPECT_EQ(plataforma::LastError(), c.error) << c.what;
    EXPECT_EQ(plataforma::ErrorText(plataforma::LastError()), c.text) << c.what;
  }
}

}  // namespace
