// The tasks that read the analysed file again all go through one runner: whatever started them,
// the focus goes back to that control afterwards (the control is off while the task reads, so the
// toolkit would leave the focus anywhere), whether the task wrote its file, was stopped or was
// refused; and a stopped task leaves no file behind.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "archivo_temporal.h"
#include "logica/prueba_logica.h"

namespace {

struct Caso {
  const char* nombre;
  int pagina;          // the page the user is on
  const char* origen;  // the control that starts the task and gets the focus back
  std::function<void(Ventana&, const ArchivoTemporal&)> inicia;
  const char* archivo;  // the file the task writes, "" for none
};

TEST(Tareas, EveryTaskGivesTheFocusBackToTheControlThatStartedIt) {
  const Caso casos[] = {
      {"Exportar…", 4, "Exportar",
       [](Ventana& v, const ArchivoTemporal& f) {
         v.t.dialogos.respuestaGuardar = Utf8(f.Dir()) + "/salida.csv";
         v.t.ClicBoton("Exportar");
       },
       "salida.csv"},
      {"the list's menu", 4, "Resultados",
       [](Ventana& v, const ArchivoTemporal& f) {
         v.t.dialogos.respuestaGuardar = Utf8(f.Dir()) + "/menu.csv";
         const auto& menu = v.t.De("Resultados").menu;
         ASSERT_EQ(menu.size(), 3u);
         menu[2].accion();
       },
       "menu.csv"},
      {"Guardar informe…", 5, "Informe",
       [](Ventana& v, const ArchivoTemporal& f) {
         v.t.dialogos.respuestaGuardar = Utf8(f.Dir()) + "/informe.html";
         v.t.ClicBoton("Informe");
       },
       "informe.html"},
      {"Comparar…", 5, "Comparar",
       [](Ventana& v, const ArchivoTemporal& f) {
         v.t.dialogos.respuesta = f.Path();
         // The analysed file itself is refused, and the focus comes back all the same.
         v.t.ClicBoton("Comparar");
         ASSERT_EQ(v.t.Enfocado(), "Comparar");
         const std::string anterior = Utf8(f.Dir()) + "/anterior.txt";
         std::ofstream(RutaUtf8(anterior), std::ios::binary) << Contenido(Rechazadas(3));
         v.t.dialogos.respuesta = anterior;
         v.t.Control("Comparar").SetFocus();
         v.t.ClicBoton("Comparar");
       },
       ""},
      {"a search over the whole file", 4, "Buscar",
       [](Ventana& v, const ArchivoTemporal&) {
         v.t.Escribe("Buscar", "NADIE");
         v.t.Intro("Buscar");
         EXPECT_NE(v.Texto("Aviso").find("de todo el archivo"), std::string::npos);
       },
       ""},
      {"a stopped export", 4, "Exportar",
       [](Ventana& v, const ArchivoTemporal& f) {
         v.t.dialogos.respuestaGuardar = Utf8(f.Dir()) + "/detenida.csv";
         v.AlBombear([&v](int n) {
           if (n == 100 && v.t.AlaVista("Detener")) v.t.ClicBoton("Detener");
         });
         v.t.ClicBoton("Exportar");
         v.AlBombear([](int) {});
       },
       ""},
  };
  // More rejections than the window keeps, so that a search reads the whole file.
  const ArchivoTemporal f(Contenido(Rechazadas(TListaResultados::kFilasMaximas + 100)));
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    Ventana v;
    v.Analiza(f.Path());
    v.t.ClicPestana("Tab", c.pagina);
    v.t.Control(c.origen).SetFocus();
    ASSERT_EQ(v.t.Enfocado(), c.origen);
    c.inicia(v, f);
    EXPECT_EQ(v.t.Enfocado(), c.origen);
    EXPECT_FALSE(v.main.EnCurso());
    EXPECT_TRUE(v.t.AlAlcance(c.origen));
    if (*c.archivo != '\0') {
      EXPECT_TRUE(std::filesystem::exists(RutaUtf8(Utf8(f.Dir()) + "/" + c.archivo)));
    }
  }
  // Nothing half written is left beside the file.
  for (const auto& entrada : std::filesystem::directory_iterator(f.Dir()))
    EXPECT_EQ(entrada.path().filename().string().find("detenida"), std::string::npos)
        << entrada.path();
}

}  // namespace
