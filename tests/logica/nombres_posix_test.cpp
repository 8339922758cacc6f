// A POSIX name that is not UTF-8 in the window: the file opens by its bytes, and the title, the
// "Análisis" page, the message boxes and the comparison show those bytes escaped, never the "<"
// that the overlong form C0 BC would spell.
#include <gtest/gtest.h>

#include <cstdio>

#include "archivo_temporal.h"
#include "prueba_logica.h"
#include "textos_ventana.h"

namespace {

std::string Crudo(const ArchivoTemporal& carpeta, const std::string& nombre,
                  const std::string& contenido) {
  const std::string ruta = Utf8(carpeta.Dir()) + "/" + nombre;
  if (std::FILE* f = std::fopen(ruta.c_str(), "wb")) {
    std::fwrite(contenido.data(), 1, contenido.size(), f);
    std::fclose(f);
  }
  return ruta;
}

TEST(NombresPosix, BytesThatAreNotUtf8ShowEscaped) {
  const ArchivoTemporal carpeta("", "x");
  const std::string dir = Utf8(carpeta.Dir());
  const std::string archivo = Crudo(carpeta, "a\xC0\xBC.txt", Contenido(Rechazadas(2)));
  const std::string anterior = Crudo(carpeta, "b\xC0\xBC\xFF.txt", Contenido(Rechazadas(1)));
  Ventana v;
  v.Analiza(archivo);
  EXPECT_EQ(v.t.dialogos.mensajes, std::vector<std::string>{"Análisis terminado."});
  EXPECT_EQ(v.t.cTitulo, "a\\xc0\\xbc.txt — " + TituloVentana());
  EXPECT_EQ(v.Texto("L_Archivo1"), "Archivo: " + dir + "/a\\xc0\\xbc.txt");
  EXPECT_EQ(v.t.De("L_Archivo1").ayuda, "Archivo: " + dir + "/a\\xc0\\xbc.txt");

  v.Analiza(archivo + ".falta");
  EXPECT_EQ(v.t.dialogos.mensajes.back(),
            "No se pudo abrir el archivo " + dir + "/a\\xc0\\xbc.txt.falta: no existe");

  v.t.dialogos.respuesta = anterior;
  v.t.ClicPestana("Tab", 5);
  v.t.ClicBoton("Comparar");
  v.t.Redimensiona(Medida{v.t.Exterior().nAncho + 2000, v.t.Exterior().nAlto});
  EXPECT_EQ(v.Texto("L_Comparacion"),
            "Frente al archivo anterior " + dir + "/b\\xc0\\xbc\\xff.txt:");
  EXPECT_EQ(v.t.De("L_Comparacion").ayuda, dir + "/b\\xc0\\xbc\\xff.txt");
}

}  // namespace
