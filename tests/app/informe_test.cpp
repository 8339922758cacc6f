// The HTML report: what a hostile line cannot do to the page, how many rejections it lists, the
// totals of the table by code and the bars of the chart.
#include "informe.h"

#include <gtest/gtest.h>

#include <string>

#include "app/vista_prueba.h"
#include "cp1252.h"

namespace {

std::size_t Cuenta(const std::string& texto, const std::string& que) {
  std::size_t n = 0;
  for (std::size_t i = texto.find(que); i != std::string::npos; i = texto.find(que, i + 1)) ++n;
  return n;
}

// The data of a run over `lineas`, as the batch command gathers them.
TDatosInforme Datos(const std::vector<std::string>& lineas) {
  VistaPrueba vista;
  TAnalizador analizador(vista);
  analizador.nGuardaPorClase = kRechazosInforme;
  analizador.dFechaProceso = DateFromDigits("20240615");
  std::string texto;
  for (const std::string& l : lineas) texto += l + "\r\n";
  const ArchivoTemporal archivo(texto);
  analizador.AnalizarArchivo2(archivo.Path());
  TDatosInforme d;
  d.cArchivo = "resultados.txt";
  d.resumen = analizador.Resumen();
  d.porCodigo = analizador.PorCodigo().Filas();
  d.rechazos = analizador.aTodos;
  return d;
}

TEST(Informe, TextFromTheFileIsEscapedNotObeyed) {
  const std::string html = InformeHtml(Datos({Linea("02", "02002000000", "<script>x</script>"),
                                              Linea("02", "02002000000", "A&B\x1b[2J\"'OOOOOOO")}));
  EXPECT_EQ(html.find("<script"), std::string::npos);
  EXPECT_NE(html.find("&lt;script&gt;x&lt;/script&gt;"), std::string::npos);
  EXPECT_NE(html.find("A&amp;B\\x1b[2J&quot;'OOOOOOO"), std::string::npos);
  EXPECT_EQ(html.find('\x1b'), std::string::npos);
}

TEST(Informe, ListsTheFirstRejectionsAndTotalsTheTableByCode) {
  std::vector<std::string> lineas;
  for (int i = 0; i < 125; ++i) lineas.push_back(Linea("02", "02003999000"));
  const TDatosInforme d = Datos(lineas);
  const std::string html = InformeHtml(d);
  EXPECT_NE(html.find("<h2>Los primeros 200 rechazos de 250</h2>"), std::string::npos);
  EXPECT_EQ(Cuenta(html, "<td class=\"curp\">"), 200u);
  // Two codes of 125 entries each: half of the rejections each, and the total row.
  EXPECT_EQ(Cuenta(html, "<td class=\"num\">125</td><td class=\"num\">50.0 %</td>"), 2u);
  EXPECT_NE(html.find("<th class=\"num\">250</th><th class=\"num\">100.0 %</th>"),
            std::string::npos);
  EXPECT_NE(html.find(cp1252::ToUtf8("El R.F.C. '…' no es válido."_w)), std::string::npos);
}

TEST(Informe, BarsAreScaledToTheLargestValue) {
  const std::string svg =
      GraficoBarras({{"02 013", {400}}, {"04 005", {100}}, {"06 001", {0}}}, "Rechazos");
  EXPECT_NE(svg.find("width=\"580\""), std::string::npos);
  EXPECT_NE(svg.find("width=\"145\""), std::string::npos);
  EXPECT_NE(svg.find("width=\"0\""), std::string::npos);
  EXPECT_EQ(Cuenta(svg, "<rect "), 3u);
  EXPECT_NE(svg.find("viewBox=\"0 0 760 80\""), std::string::npos);
}

}  // namespace
