// Runs that meet what only a POSIX system makes easy to arrange: a read that fails.
#include <gtest/gtest.h>

#include "analizador.h"
#include "app/vista_prueba.h"
#include "cp1252.h"

namespace {

// The process's own memory read from its start: the kernel opens it and then fails the read.
TEST(RunPosix, AReadErrorEndsTheRunIncomplete) {
  VistaPrueba vista;
  TAnalizador a(vista);
  a.AnalizarArchivo2("/proc/self/mem");
  const TResumen& r = a.Resumen();
  EXPECT_TRUE(r.lAbierto);
  EXPECT_EQ(r.eEstado, EstadoFinal::kIncompleto);
  EXPECT_EQ(r.cMotivo, "Error al leer el archivo: error de entrada o salida del dispositivo");
  EXPECT_EQ(vista.mensajes, std::vector<std::string>{r.cMotivo});
  EXPECT_EQ(r.nLineas, 0);
}

}  // namespace
