// Runs that meet what only a POSIX system makes easy to arrange: a read that fails, a pipe that
// stalls and stays open.
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "analizador.h"
#include "app/vista_prueba.h"
#include "cp1252.h"
#include "streams/zip_prueba.h"

namespace {

// The process's own memory read from its start: the kernel opens it and then fails the read.
TEST(RunPosix, AReadErrorEndsTheRunIncomplete) {
  VistaPrueba vista;
  TAnalizador a(vista);
  a.AnalizarArchivo2("/proc/self/mem");
  const TResumen& r = a.Resumen();
  EXPECT_TRUE(r.lAbierto);
  EXPECT_EQ(r.eEstado, EstadoFinal::kIncompleto);
  EXPECT_EQ(r.falla.eMotivo, MotivoIncompleto::kErrorLectura);
  EXPECT_EQ(r.falla.Texto(), "Error al leer el archivo: error de entrada o salida del dispositivo");
  EXPECT_EQ(vista.mensajes, std::vector<std::string>{r.falla.Texto()});
  EXPECT_EQ(r.nLineas, 0);
}

// A view that lets another thread wait until the run has counted a number of lines.
class VistaLineas : public Vista {
 public:
  void Progreso(const TProgreso& p) override {
    std::lock_guard<std::mutex> l(m_);
    lineas_ = p.resumen.nLineas;
    cambio_.notify_all();
  }
  void Informa(std::string_view) override {}
  void Agrega(const std::shared_ptr<const TResultado>&) override {}
  void Final(const TProgreso&) override {}

  bool EsperaLineas(std::int64_t n, std::chrono::seconds plazo) {
    std::unique_lock<std::mutex> l(m_);
    return cambio_.wait_for(l, plazo, [&] { return lineas_ >= n; });
  }

 private:
  std::mutex m_;
  std::condition_variable cambio_;
  std::int64_t lineas_ = 0;
};

// A deflated member that stops coming halfway, its pipe kept open: every whole line that arrived
// is analysed while the run waits for the rest, not only those inflated before the wait began.
// The data end at a flush point, so what arrived inflates to exactly those lines; there are far
// more of them than one inflated block holds.
TEST(RunPosix, AStalledArchiveHasEveryLineThatArrivedAnalysed) {
  using namespace zip_prueba;
  std::string llegan, faltan;
  for (int i = 0; i < 255; ++i) llegan += Linea("02", "000000000") + "\r\n";
  for (int i = 0; i < 20; ++i) faltan += Linea("03", "000000000") + "\r\n";
  const DeflatedInTwo datos = DeflateInTwo(llegan, faltan);
  const std::string bytes =
      LocalHeader(Local{.name = "r.txt", .flags = 8}) + datos.data.substr(0, datos.flush);
  ASSERT_LT(bytes.size(), 4096u);  // the pipe takes it all at once

  int extremos[2];
  ASSERT_EQ(pipe(extremos), 0);
  ASSERT_EQ(write(extremos[1], bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));

  VistaLineas vista;
  TAnalizador a(vista);
  a.nBombeoMs = 0;  // the view hears of every line
  std::thread run([&] { a.AnalizarArchivo2("/dev/fd/" + std::to_string(extremos[0])); });
  // Generous: the run takes milliseconds; a run that never gets there fails here, not by hanging.
  EXPECT_TRUE(vista.EsperaLineas(255, std::chrono::seconds(20)));
  a.lCancelar = true;
  run.join();
  close(extremos[0]);
  close(extremos[1]);
  const TResumen& r = a.Resumen();
  EXPECT_EQ(r.nLineas, 255);
  EXPECT_EQ(r.eEstado, EstadoFinal::kCancelado);
}

}  // namespace
