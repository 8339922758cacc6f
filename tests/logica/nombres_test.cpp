// Cyrillic and CJK names in the window: the title, the "Análisis" page's file and member, the
// message boxes, the comparison's earlier file and the report it saves name them whole.
#include <gtest/gtest.h>

#include <filesystem>

#include "archivo_temporal.h"
#include "prueba_logica.h"
#include "streams/zip_prueba.h"
#include "textos_ventana.h"

namespace {

TEST(Nombres, CyrillicAndCjkNamesShowWhole) {
  using namespace zip_prueba;
  const std::string texto = Contenido(Rechazadas(2));
  const ArchivoTemporal anterior(texto, "結果/отчёт.txt");
  const ArchivoTemporal zip(Member("отчёт 結果.txt", texto, 0, 0x800), "Nómina/結果.zip");
  Ventana v;
  v.Analiza(zip.Path());
  EXPECT_EQ(v.t.dialogos.mensajes, std::vector<std::string>{"Análisis terminado."});
  EXPECT_EQ(v.t.cTitulo, "結果.zip — " + TituloVentana());
  EXPECT_EQ(v.Texto("L_Archivo1"), "Archivo: " + zip.Path());
  EXPECT_EQ(v.Texto("L_Archivo2"), "Comprimido: отчёт 結果.txt");
  // The folder of the last file, for the next open dialog.
  EXPECT_TRUE(v.t.ajustes["carpeta"].starts_with(Utf8(zip.Dir())));
  EXPECT_TRUE(v.t.ajustes["carpeta"].ends_with("Nómina/")) << v.t.ajustes["carpeta"];

  v.Analiza(anterior.Path() + ".falta");
  EXPECT_EQ(v.t.dialogos.mensajes.back(),
            "No se pudo abrir el archivo " + anterior.Path() + ".falta: no existe");

  v.t.dialogos.respuesta = anterior.Path();
  v.t.ClicPestana("Tab", 5);
  v.t.ClicBoton("Comparar");
  v.t.Redimensiona(Medida{v.t.Exterior().nAncho + 2000, v.t.Exterior().nAlto});
  EXPECT_EQ(v.Texto("L_Comparacion"), "Frente al archivo anterior " + anterior.Path() + ":");
  EXPECT_EQ(v.t.De("L_Comparacion").ayuda, anterior.Path());

  const std::string destino = Utf8(zip.Dir()) + "/Nómina/отчёт.html";
  v.t.dialogos.respuestaGuardar = destino;
  v.t.ClicBoton("Informe");
  const std::string html = LeeArchivo(RutaUtf8(destino));
  EXPECT_NE(html.find("Archivo: <b>" + zip.Path() + "</b>"), std::string::npos);
  EXPECT_NE(html.find("archivo dentro del ZIP: <b>отчёт 結果.txt</b>"), std::string::npos);
  EXPECT_NE(html.find("Archivo anterior: <b>" + anterior.Path() + "</b>"), std::string::npos);
}

}  // namespace
