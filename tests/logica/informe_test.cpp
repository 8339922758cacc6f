// "Guardar informe…" on the summary page: the HTML report of the last file analysed, written as
// the batch command writes it from the file read again, and opened in the browser.
#include "informe.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "archivo_temporal.h"
#include "prueba_logica.h"

namespace {

std::size_t Archivos(const std::filesystem::path& carpeta) {
  return static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator(carpeta), {}));
}

// The report the batch command writes of `ruta`, dated now.
std::string InformeEsperado(const std::string& ruta) {
  struct Muda : Vista {
    void Informa(std::string_view) override {}
    void Agrega(const std::shared_ptr<const TResultado>&) override {}
    void Final(const TProgreso&) override {}
  } vista;
  TAnalizador corrida(vista);
  corrida.nGuardaPorClase = kRechazosInforme;
  corrida.AnalizarArchivo2(ruta);
  return InformeHtml(DatosDeCorrida(corrida, ruta));
}

TEST(Informe, WritesTheReportOfTheLastFileAndOpensItInTheBrowser) {
  std::vector<std::string> lineas = Rechazadas(1600);
  lineas.push_back(Linea("02", "02013000000"));
  lineas.push_back("corta");
  const ArchivoTemporal f(Contenido(lineas), "nómina.rech");
  Ventana v;
  v.Analiza(f.Path());
  const std::string destino = Utf8(f.Dir()) + "/informe ñ.html";
  v.t.dialogos.respuestaGuardar = destino;
  bool medidorVisto = false;
  v.AlBombear([&](int) {
    // The meter shows on the summary page, where the button was pressed.
    if (v.t.AlaVista("TareaResumen") && !v.t.AlaVista("AvisoResumen") &&
        v.Texto("Aviso").starts_with("Preparando el informe… "))
      medidorVisto = true;
    EXPECT_FALSE(v.t.AlAlcance("Informe"));
  });
  v.t.ClicPestana("Tab", 5);
  const auto mensajes = v.t.dialogos.mensajes.size();
  const std::string antes = InformeEsperado(f.Path());
  v.t.ClicBoton("Informe");
  const std::string despues = InformeEsperado(f.Path());

  EXPECT_EQ(v.t.dialogos.titulo, "Guardar el informe");
  EXPECT_EQ(v.t.dialogos.propuesto,
            Utf8(f.Dir()) + static_cast<char>(std::filesystem::path::preferred_separator) +
                "nómina.html");
  // The page is the batch command's, made within the same minute.
  const std::string html = LeeArchivo(RutaUtf8(destino));
  EXPECT_TRUE(html == antes || html == despues);
  EXPECT_NE(html.find("1,601"), std::string::npos);
  // The browser shows it, and a box says where it was saved (no browser may open it), offering
  // its folder; nothing else is written.
  EXPECT_EQ(v.t.dialogos.direcciones, std::vector<std::string>{destino});
  EXPECT_EQ(v.t.dialogos.mensajes.size(), mensajes + 1);
  EXPECT_EQ(v.t.dialogos.mensajes.back(), "Se guardó el informe en " + destino + ".");
  EXPECT_EQ(v.t.dialogos.ofertasCarpeta, 1);
  EXPECT_EQ(Archivos(f.Dir()), 2u);
  EXPECT_TRUE(medidorVisto);
  EXPECT_FALSE(v.t.AlaVista("TareaResumen"));
  EXPECT_TRUE(v.t.AlaVista("AvisoResumen"));
  EXPECT_EQ(v.t.De("Tab").valor, 5);
  EXPECT_TRUE(v.t.AlAlcance("Informe"));
}

// "Abrir carpeta" in the box that tells where the file went shows it in its folder, after an
// export and after a report.
TEST(Informe, AbrirCarpetaShowsTheSavedFileInItsFolder) {
  const ArchivoTemporal f(Contenido(Rechazadas(3)));
  for (const char* boton : {"Exportar", "Informe"}) {
    SCOPED_TRACE(boton);
    Ventana v;
    v.Analiza(f.Path());
    const std::string destino = Utf8(f.Dir()) + "/guardado " + boton;
    v.t.dialogos.respuestaGuardar = destino;
    v.t.dialogos.lAbreCarpeta = true;
    v.t.ClicPestana("Tab", std::string_view(boton) == "Exportar" ? 4 : 5);
    v.t.ClicBoton(boton);
    EXPECT_EQ(v.t.dialogos.carpetas, std::vector<std::string>{destino});
    EXPECT_EQ(v.t.Enfocado(), boton);
  }
}

// What keeps the report from being written says so, writes nothing and opens nothing.
TEST(Informe, WritesNothingWhenItCannotOrShouldNot) {
  struct Caso {
    const char* nombre;
    std::function<void(Ventana&, const ArchivoTemporal&)> prepara;  // before the click
    std::string mensaje;
  };
  const Caso casos[] = {
      {"no file analysed yet", [](Ventana&, const ArchivoTemporal&) {},
       "Analice primero un archivo; después podrá guardar su informe."},
      {"the analysed file as the destination",
       [](Ventana& v, const ArchivoTemporal& f) {
         v.Analiza(f.Path());
         v.t.dialogos.respuestaGuardar = Utf8(f.Dir()) + "/./resultados.txt";
       },
       "No se puede guardar el informe sobre el archivo analizado: elija otro nombre."},
      {"stopped while the file is read again",
       [](Ventana& v, const ArchivoTemporal& f) {
         v.Analiza(f.Path());
         v.t.dialogos.respuestaGuardar = Utf8(f.Dir()) + "/informe.html";
         v.AlBombear([&v](int n) {
           if (n == 10 && v.t.AlaVista("Detener")) v.t.ClicBoton("Detener");
         });
       },
       "Informe cancelado: no se guardó el archivo."},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    const ArchivoTemporal f(Contenido(Rechazadas(50)));
    const std::string antes = LeeArchivo(RutaUtf8(f.Path()));
    Ventana v;
    c.prepara(v, f);
    v.t.ClicPestana("Tab", 5);
    v.t.ClicBoton("Informe");
    ASSERT_FALSE(v.t.dialogos.mensajes.empty());
    EXPECT_EQ(v.t.dialogos.mensajes.back(), c.mensaje);
    EXPECT_TRUE(v.t.dialogos.direcciones.empty());
    EXPECT_EQ(LeeArchivo(RutaUtf8(f.Path())), antes);
    EXPECT_EQ(Archivos(f.Dir()), 1u);
  }
}

}  // namespace
