// The reasons a run ends incomplete: every one has a text for the user, with the figure it quotes,
// and a form that fits inside the window's sentence.
#include "motivo_incompleto.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using M = MotivoIncompleto;

// The sentence form is compared word for word, while the full text is only required to be
// non-empty and to hold the detail. A change of wording in the sentence form therefore has to be
// made in this table too.
TEST(MotivoIncompleto, TextAndSentenceFormOfEachReason) {
  struct Case {
    MotivoIncompleto motivo;
    // Quoted unchanged inside the message: "1,000 de 2,000" becomes "se leyeron 1,000 de 2,000
    // bytes". It is empty for reasons that quote nothing.
    const char* detalle;
    // Starts in lower case and has no final period, even where it holds two sentences, so that it
    // fits inside another one.
    const char* enFrase;
  } cases[] = {
      {M::kDanado, "", "el archivo ZIP está dañado"},
      {M::kAcortado, "1,000 de 2,000",
       "el archivo se acortó mientras se leía: se leyeron 1,000 de 2,000 bytes"},
      {M::kMetodo, "12 (BZIP2)",
       "el archivo comprimido usa el método de compresión 12 (BZIP2), que esta herramienta no lee. "
       "Solo se pueden analizar archivos guardados sin comprimir o comprimidos con Deflate"},
      {M::kCifrado, "",
       "el archivo comprimido está cifrado (protegido con contraseña) y no se puede analizar"},
      {M::kSinArchivo, "", "el archivo ZIP no contiene ningún archivo"},
      {M::kSinLargoEnTuberia, "",
       "no se puede leer el archivo comprimido desde una tubería: está guardado sin compresión y "
       "su "
       "tamaño no consta antes de los datos. Analice el archivo ZIP por su nombre"},
      {M::kMiembroUtf16, "r.txt",
       "el primer archivo del ZIP (r.txt) está guardado como texto UTF-16; guárdelo como texto "
       "Windows-1252 (ANSI) y comprímalo de nuevo"},
      {M::kMiembroComprimido, "interno.zip",
       "el primer archivo del ZIP es a su vez un archivo comprimido (interno.zip)"},
      {M::kErrorLectura, "error de entrada o salida",
       "error al leer el archivo: error de entrada o salida"},
  };
  for (const auto& c : cases) {
    const FallaLectura falla{c.motivo, c.detalle};
    const std::string texto = falla.Texto();
    EXPECT_EQ(falla.EnFrase(), c.enFrase) << texto;
    EXPECT_FALSE(texto.empty()) << c.enFrase;
    // An empty detail is found at position 0, so this check tells something only for the reasons
    // that quote one.
    EXPECT_NE(texto.find(c.detalle), std::string::npos) << texto;
  }
  // Without a reason set, both forms are empty.
  const FallaLectura ninguna;
  EXPECT_EQ(ninguna.Texto(), "");
  EXPECT_EQ(ninguna.EnFrase(), "");
}

}  // namespace
