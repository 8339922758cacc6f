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
  EXPECT_EQ(r.falla.eMotivo, MotivoIncompleto::kErrorLectura);
  EXPECT_EQ(r.falla.Texto(), "Error al leer el archivo: error de entrada o salida del dispositivo");
  EXPECT_EQ(vista.mensajes, std::vector<std::string>{r.falla.Texto()});
  EXPECT_EQ(r.nLineas, 0);
}

}  // namespace
