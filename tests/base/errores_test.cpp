// Error numbers in Spanish: the texts that follow "No se pudo abrir el archivo X: " and
// "Error al escribir la salida: ", never the system's own (English on most servers).
#include <gtest/gtest.h>

#include <cerrno>
#include <string>

#include "plataforma.h"

namespace {

TEST(Errores, CommonErrnoValuesHaveSpanishTexts) {
  struct Case {
    int error;
    const char* text;
  } cases[] = {
      {ENOENT, "no existe"},
      {EISDIR, "es una carpeta"},
      {EACCES, "sin permiso"},
      {EPERM, "operación no permitida"},
      {ENOSPC, "no queda espacio en el disco"},
      {EIO, "error de entrada o salida del dispositivo"},
      {EROFS, "el sistema de archivos es de solo lectura"},
      {EMFILE, "demasiados archivos abiertos en este programa"},
      {ENAMETOOLONG, "el nombre es demasiado largo"},
      {ENOTDIR, "una parte de la ruta no es una carpeta"},
      {EPIPE, "quien leía la salida la ha cerrado"},
      {EBADF, "el archivo no está abierto"},
  };
  for (const auto& c : cases) EXPECT_EQ(plataforma::ErrnoText(c.error), c.text) << c.error;
}

// A number without a text of its own is still named, in Spanish.
TEST(Errores, AnUnknownNumberIsGivenAsANumber) {
  EXPECT_EQ(plataforma::ErrnoText(987654), "error del sistema número 987654");
  EXPECT_EQ(plataforma::ErrorText(987654), "error del sistema número 987654");
}

}  // namespace
