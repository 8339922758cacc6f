// A POSIX name is any bytes: the run opens a file whose name is not UTF-8 by the bytes it was
// given, and every message and the report show those bytes escaped, never decoded (C0 BC is an
// overlong "<").
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "analizador.h"
#include "app/vista_prueba.h"
#include "informe.h"

namespace {

using V = std::vector<std::string>;

// A file named by raw bytes in a fresh temporary folder.
class ArchivoCrudo {
 public:
  ArchivoCrudo(const std::string& nombre, const std::string& contenido) : carpeta_("", "x") {
    path_ = Utf8(carpeta_.Dir()) + "/" + nombre;
    std::FILE* f = std::fopen(path_.c_str(), "wb");
    if (f == nullptr) return;
    std::fwrite(contenido.data(), 1, contenido.size(), f);
    std::fclose(f);
  }
  const std::string& Path() const { return path_; }
  std::string Carpeta() const { return Utf8(carpeta_.Dir()); }

 private:
  ArchivoTemporal carpeta_;
  std::string path_;
};

TEST(NombresPosix, BytesThatAreNotUtf8AreOpenedAsGivenAndShownEscaped) {
  const ArchivoCrudo f("a\xC0\xBC\xFF.txt", Linea("02", "02012000000") + "\r\n");
  const ArchivoCrudo vacio("v\xC0\xBC.txt", "");
  const std::string kMostrado = f.Carpeta() + "/a\\xc0\\xbc\\xff.txt";
  VistaPrueba vista;
  TAnalizador a(vista);
  a.lRechazaVacio = true;
  a.nGuardaPorClase = kRechazosInforme;
  a.AnalizarArchivo2(f.Path());
  ASSERT_TRUE(a.Resumen().lAbierto);
  EXPECT_EQ(a.Resumen().nLineas, 1);
  EXPECT_EQ(vista.final.cArchivo, f.Path());  // the bytes as given

  const std::string html = InformeHtml(DatosDeCorrida(a, f.Path()));
  EXPECT_NE(html.find("Archivo: <b>" + kMostrado + "</b>"), std::string::npos);
  EXPECT_EQ(html.find("a&lt;"), std::string::npos);

  a.AnalizarArchivo2(f.Path() + ".falta");
  a.AnalizarArchivo2(vacio.Path());
  EXPECT_EQ(vista.mensajes, (V{"No se pudo abrir el archivo " + kMostrado + ".falta: no existe",
                               "El archivo " + vacio.Carpeta() +
                                   "/v\\xc0\\xbc.txt está vacío: no hay nada que analizar."}));
}

}  // namespace
