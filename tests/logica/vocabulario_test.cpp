// One word for one thing: a code slot that holds no code reads the same in the window's lists,
// the CSV, the HTML report and the summary, never as the run's internal -1 to -3 (only the JSON
// gives those numbers); the window's counters and the reports share their labels.
#include "vocabulario.h"

#include <gtest/gtest.h>

#include <string>

#include "archivo_temporal.h"
#include "cp1252.h"
#include "exporta.h"
#include "informe.h"
#include "logica/prueba_logica.h"

namespace {

// A line whose first code slot holds letters, its second a code and its third nothing.
const std::string kLinea = Linea("02", "02ABC003000");

TEST(Vocabulario, ACodeSlotThatHoldsNoCodeReadsTheSameEverywhere) {
  const ArchivoTemporal f(Contenido({kLinea}));
  Ventana v;
  v.Analiza(f.Path());
  ASSERT_EQ(v.main.Analizador().aTodos.size(), 2u);
  const TResultado& malo = *v.main.Analizador().aTodos.front();
  ASSERT_EQ(malo.nCodigo, -1);

  // The results list and the summary by code.
  EXPECT_EQ(v.Columna(4), (std::vector<std::string>{"no válido", "003"}));
  const auto& resumen = v.t.De("PorCodigo").filas;
  ASSERT_GE(resumen.size(), 2u);
  std::vector<std::string> codigos;
  for (const auto& fila : resumen) codigos.push_back(fila.at(1));
  EXPECT_NE(std::find(codigos.begin(), codigos.end(), "no válido"), codigos.end());
  // The search finds it by what its cell says, accents or not.
  v.t.Escribe("Buscar", "no valido");
  EXPECT_EQ(v.Columna(4), std::vector<std::string>{"no válido"});
  v.t.Escribe("Buscar", "");

  // The CSV row.
  std::string csv;
  AnexaFilaCsv(csv, malo);
  EXPECT_EQ(csv.substr(0, csv.find(",02,")), "1,no válido,1");

  // The report's chart and tables.
  const std::string html = InformeHtml(DatosDeCorrida(v.main.Analizador(), f.Path()));
  EXPECT_NE(html.find("02 · no válido</text>"), std::string::npos);
  EXPECT_NE(html.find("<td class=\"num\">no válido</td>"), std::string::npos);
  for (const char* interno : {">-1<", " -1<", ">-2<", ">-3<"})
    EXPECT_EQ(html.find(interno), std::string::npos) << interno;
}

TEST(Vocabulario, TheWindowAndTheReportNameTheCountersFromOneTable) {
  const ArchivoTemporal f(Contenido({kLinea}));
  Ventana v;
  v.Analiza(f.Path());
  const std::string html = InformeHtml(DatosDeCorrida(v.main.Analizador(), f.Path()));
  struct Caso {
    Contador contador;
    const char* etiqueta;  // the window's caption
  } casos[] = {
      {Contador::kValidas, "L_Validas"},
      {Contador::kRechazadas, "L_Rechazadas"},
      {Contador::kNoAnalizadas, "L_NoAnalizadas"},
      {Contador::kNoValidas, "L_Erroneas"},
      {Contador::kLineas, "L_Total"},
      {Contador::kEmpleados, "L_Empleados"},
  };
  for (const Caso& c : casos) {
    EXPECT_EQ(v.Texto(c.etiqueta), cp1252::ToUtf8(Nombre(c.contador).cEtiqueta)) << c.etiqueta;
    EXPECT_NE(html.find("<span class=\"nombre\">" + cp1252::ToUtf8(Nombre(c.contador).cCorta) +
                        "</span>"),
              std::string::npos)
        << c.etiqueta;
  }
}

}  // namespace
