/*
 * Builds the results report as one HTML page with its style sheet and SVG charts inline, so it
 * needs no other file. `DatosDeCorrida` gathers the data of a run, and `InformeHtml` passes it to
 * one function per section, each appending to the same string in page order. Two encodings meet
 * here: literals written straight into the page are UTF-8, while texts from the entries and the
 * vocabulary are Windows-1252 and must go through `Html`, and names of files through `HtmlNombre`.
 */
#include "informe.h"

#include <algorithm>
#include <cstdio>

#include "cp1252.h"
#include "detalle.h"
#include "visible.h"
#include "vocabulario.h"

namespace {

// Rows of a chart; the rest of the codes are in the table beside it.
constexpr std::size_t kBarrasGrafico = 15;

// The class names must match those the functions below write. `Comparacion` uses each situation's
// `cClave` as the card's class, and `GraficoBarras` numbers its series "barra-0", "barra-1"; a
// card whose class has no rule keeps the blue border, and a third series would have no colour of
// its own. `pre-line` keeps the line breaks of an explanation. In print each section starts a page
// except the one marked "primera", and `table-header-group` repeats a table's header on each page
// it spans.
constexpr const char* kEstilo = R"(
:root { --tinta: #1d2733; --suave: #5b6776; --linea: #d5dbe3; --fondo: #f3f6f9;
        --azul: #2f6f9f; --gris: #9aa7b5; --verde: #2e7d4f; --ambar: #b7791f; --rojo: #b03a2e; }
* { box-sizing: border-box; }
body { font-family: "Liberation Sans", Arial, Helvetica, sans-serif; color: var(--tinta);
       margin: 0 auto; max-width: 60rem; padding: 1.5rem 2rem 3rem; line-height: 1.4;
       font-size: 11pt; }
header { border-bottom: 3px solid var(--azul); padding-bottom: .6rem; margin-bottom: 1.2rem; }
h1 { font-size: 1.6rem; margin: 0 0 .3rem; }
h2 { font-size: 1.2rem; margin: 1.8rem 0 .6rem; color: var(--azul); }
.datos { margin: 0; color: var(--suave); }
.tarjetas + .datos { margin-top: .5rem; }
.datos + .tarjetas { margin-top: .5rem; }
.datos b { color: var(--tinta); font-weight: 600; }
.tarjetas { display: grid; grid-template-columns: repeat(auto-fit, minmax(7rem, 1fr)); gap: .6rem; }
.tarjeta { background: var(--fondo); border-left: 4px solid var(--azul); padding: .5rem .7rem; }
.tarjeta .cifra { font-size: 1.35rem; font-weight: 700; display: block; }
.tarjeta .nombre { color: var(--suave); font-size: .85rem; }
.tarjeta.rechazo { border-color: var(--rojo); }
.tarjeta.corregido { border-color: var(--verde); }
.tarjeta.persiste { border-color: var(--ambar); }
.tarjeta.nuevo { border-color: var(--rojo); }
.tarjeta.no_reenviado { border-color: var(--gris); }
.estado { margin: .6rem 0 0; padding: .4rem .7rem; background: #fdf3e1; border-left: 4px solid var(--ambar); }
table { border-collapse: collapse; width: 100%; font-size: .9rem; }
th, td { text-align: left; padding: .3rem .45rem; border-bottom: 1px solid var(--linea); vertical-align: top; }
th { background: var(--fondo); font-weight: 600; }
td.num, th.num { text-align: right; white-space: nowrap; font-variant-numeric: tabular-nums; }
td.curp { font-family: "Liberation Mono", monospace; font-size: .85rem; white-space: nowrap; }
.explicacion { white-space: pre-line; color: var(--suave); display: block; margin-top: .15rem; }
figure { margin: .4rem 0 1rem; }
figcaption { color: var(--suave); font-size: .85rem; margin-top: .2rem; }
svg.grafico { width: 100%; height: auto; display: block; }
svg.grafico text { font-family: "Liberation Sans", Arial, sans-serif; font-size: 12px; fill: var(--tinta); }
svg.grafico text.valor { fill: var(--suave); }
.barra-0 { fill: var(--azul); }
.barra-1 { fill: var(--ambar); }
.leyenda { display: inline-block; width: .8em; height: .8em; margin: 0 .3em 0 .8em; vertical-align: -.05em; }
.leyenda.barra-0 { background: var(--azul); }
.leyenda.barra-1 { background: var(--ambar); }
footer { margin-top: 2rem; color: var(--suave); font-size: .8rem; border-top: 1px solid var(--linea); padding-top: .4rem; }
@page { margin: 15mm 12mm; }
@media print {
  body { max-width: none; padding: 0; font-size: 10pt; }
  * { -webkit-print-color-adjust: exact; print-color-adjust: exact; }
  section { break-before: page; }
  section.primera { break-before: auto; }
  h2 { break-after: avoid; }
  figure, .tarjetas, tr { break-inside: avoid; }
  thead { display: table-header-group; }
}
)";

// UTF-8 text as HTML text: the markup characters escaped.
std::string HtmlUtf8(std::string_view utf8) {
  // Going byte by byte is sound in UTF-8, because the bytes of a multibyte character are all above
  // 0x7F and cannot be taken for markup. The double quote is escaped so that the result also fits
  // inside a double-quoted attribute.
  std::string out;
  out.reserve(utf8.size());
  for (const char c : utf8) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      default:
        out += c;
    }
  }
  return out;
}

// Windows-1252 text from the program or the file as HTML text: UTF-8, the markup characters
// escaped and control characters shown, not obeyed.
std::string Html(std::string_view cp1252Texto) {
  // The steps run in this order because `HtmlUtf8` must see the final text: it comes last so that
  // whatever `Visible` puts in is escaped too.
  return HtmlUtf8(Visible(cp1252::ToUtf8(cp1252Texto), true));
}

// A file's or a member's name (UTF-8, any bytes) as HTML text, as every face shows it.
std::string HtmlNombre(std::string_view cNombre) {
  return HtmlUtf8(NombreVisible(cNombre));
}

std::string Fecha(const plataforma::LocalTime& t) {
  char texto[32];
  // The remainders hold each part to its printed width, so the 16 characters of "05/03/2024 09:07"
  // fit the buffer with room to spare.
  std::snprintf(texto, sizeof texto, "%02d/%02d/%04d %02d:%02d", t.day % 100, t.month % 100,
                t.year % 10000, t.hour % 100, t.minute % 100);
  return texto;
}

// A code as a person reads it.
std::string Codigo(int nCodigo) {
  return Html(TextoCodigo(nCodigo));
}

// A figure and its name (Windows-1252), in the style class `clase`.
std::string Tarjeta(std::string_view clase, std::int64_t cifra, std::string_view nombre) {
  // `clase` goes into the attribute as it is, so it must be a plain class name; only `nombre` is
  // converted and escaped.
  return "<div class=\"tarjeta " + std::string(clase) + "\"><span class=\"cifra\">" +
         Agrupado(cifra) + "</span><span class=\"nombre\">" + Html(nombre) + "</span></div>\n";
}

void Contadores(std::string& html, const TDatosInforme& d) {
  const TResumen& r = d.resumen;
  html +=
      "<section class=\"primera\" id=\"analisis\">\n<h2>Análisis</h2>\n<div class=\"tarjetas\">\n";
  // The rejections are marked in red.
  const std::pair<Contador, const char*> tarjetas[] = {{Contador::kLineas, ""},
                                                       {Contador::kValidas, ""},
                                                       {Contador::kRechazadas, "rechazo"},
                                                       {Contador::kNoAnalizadas, ""},
                                                       {Contador::kNoValidas, "rechazo"},
                                                       {Contador::kEmpleados, ""},
                                                       {Contador::kCodigos, ""}};
  for (const auto& [contador, clase] : tarjetas)
    html += Tarjeta(clase, Valor(contador, r), Nombre(contador).cCorta);
  html += "</div>\n<p class=\"datos\">Bytes leídos: <b>" + Agrupado(r.nBytesLeidos) +
          "</b> de <b>" + Agrupado(r.nBytesTotal) + "</b>";
  if (!r.cMiembro.empty())
    html += " · archivo dentro del ZIP: <b>" + HtmlNombre(r.cMiembro) + "</b>";
  html += "</p>\n";
  // A state with no `cParcial` phrase adds no paragraph.
  if (const std::string_view frase = Nombre(r.eEstado).cParcial; !frase.empty())
    html += "<p class=\"estado\">" + Html(frase) + "</p>\n";
  html += "</section>\n";
}

void Comparacion(std::string& html, const TDatosInforme& d) {
  // Needs `d.comparacion` to hold a value; `InformeHtml` checks that before calling.
  const TResumenComparacion& c = *d.comparacion;
  html += "<section id=\"comparacion\">\n<h2>Comparación con el archivo anterior</h2>\n";
  html += "<p class=\"datos\">Archivo anterior: <b>" + HtmlNombre(d.cAnterior) + "</b></p>\n";
  // A file not read whole leaves the comparison partial: which one, and how far it was read.
  const TResumen* leidos[2] = {&d.anterior, &d.resumen};
  for (int n = 0; n < 2; ++n) {
    const std::string hasta = HastaDondeSeLeyo(n, *leidos[n]);
    if (hasta.empty()) continue;
    html += "<p class=\"estado\">" + Html(Nombre(leidos[n]->eEstado).cComparacion) + " " +
            Html(hasta) + "</p>\n";
  }
  html += "<div class=\"tarjetas\">\n";
  for (const NombreSituacionComparada& s : Situaciones())
    html += Tarjeta(s.cClave, c.Cuenta(s.situacion), s.cEtiqueta);
  html += "</div>\n";
  // Without rows there is nothing to scale or tabulate, so the section is closed here; each early
  // return has to close the tags it leaves open.
  if (c.filas.empty()) {
    html += "<p>Ningún archivo tiene rechazos.</p>\n</section>\n";
    return;
  }
  std::vector<TBarra> barras;
  // The chart takes the first rows as they come, and its caption calls them the ones with most
  // rejections, so `filas` must arrive ordered by that figure. With 20 rows the chart shows 15 and
  // the table all 20.
  for (std::size_t i = 0; i < c.filas.size() && i < kBarrasGrafico; ++i) {
    const TFilaComparacion& f = c.filas[i];
    // The label is Windows-1252, hence the `_w` on the separator: `GraficoBarras` converts it
    // later, and a UTF-8 separator would be converted twice. The two values are the series
    // "before" and "now", in the order of the legend's colours.
    barras.push_back(
        {f.cTipo + std::string(" · "_w) + TextoCodigo(f.nCodigo), {f.Antes(), f.Ahora()}});
  }
  html += "<figure>\n" + GraficoBarras(barras, "Rechazos por código, antes y ahora");
  html +=
      "<figcaption><span class=\"leyenda barra-0\"></span>Antes<span class=\"leyenda "
      "barra-1\"></span>Ahora";
  if (c.filas.size() > kBarrasGrafico)
    html +=
        " · los " + std::to_string(kBarrasGrafico) + " códigos con más rechazos; todos en la tabla";
  html += "</figcaption>\n</figure>\n";
  html +=
      "<table>\n<thead><tr><th>Tipo</th><th class=\"num\">Código</th><th class=\"num\">Antes</th>"
      "<th class=\"num\">Ahora</th><th class=\"num\">Corregidos</th><th class=\"num\">Nuevos</th>"
      "<th>Título</th></tr></thead>\n<tbody>\n";
  for (const TFilaComparacion& f : c.filas)
    html += "<tr><td>" + Html(f.cTipo) + "</td><td class=\"num\">" + Codigo(f.nCodigo) +
            "</td><td class=\"num\">" + Agrupado(f.Antes()) + "</td><td class=\"num\">" +
            Agrupado(f.Ahora()) + "</td><td class=\"num\">" +
            Agrupado(f.Cuenta(Situacion::kCorregido)) + "</td><td class=\"num\">" +
            Agrupado(f.Cuenta(Situacion::kNuevo)) + "</td><td>" + Html(f.cTitulo) + "</td></tr>\n";
  html += "</tbody>\n</table>\n</section>\n";
}

void PorCodigo(std::string& html, const TDatosInforme& d) {
  html += "<section id=\"por-codigo\">\n<h2>Rechazos por código</h2>\n";
  // Returning here also keeps an empty list from reaching the percentages, which would have a
  // total of 0.
  if (d.porCodigo.empty()) {
    html += "<p>El archivo no tiene rechazos.</p>\n</section>\n";
    return;
  }
  // Every row's share is measured against this sum of all the rows, including those left out of
  // the chart.
  const std::int64_t total = TotalEntradas(d.porCodigo);
  std::vector<TBarra> barras;
  // As in the comparison, the rows must come with the most frequent first for the caption to hold.
  for (std::size_t i = 0; i < d.porCodigo.size() && i < kBarrasGrafico; ++i) {
    const TFilaCodigo& f = d.porCodigo[i];
    barras.push_back({f.cTipo + std::string(" · "_w) + TextoCodigo(f.nCodigo), {f.nEntradas}});
  }
  html += "<figure>\n" + GraficoBarras(barras, "Rechazos por tipo de registro y código");
  html += "<figcaption>Tipo de registro · código, por número de rechazos";
  if (d.porCodigo.size() > kBarrasGrafico)
    html += "; los " + std::to_string(kBarrasGrafico) + " más frecuentes, todos en la tabla";
  html += ".</figcaption>\n</figure>\n";
  html +=
      "<table>\n<thead><tr><th>Tipo</th><th class=\"num\">Código</th><th "
      "class=\"num\">Rechazos</th>"
      "<th class=\"num\">%</th><th class=\"num\">Primera línea</th><th>Título</th></tr></thead>\n"
      "<tbody>\n";
  for (const TFilaCodigo& f : d.porCodigo)
    html += "<tr><td>" + Html(f.cTipo) + "</td><td class=\"num\">" + Codigo(f.nCodigo) +
            "</td><td class=\"num\">" + Agrupado(f.nEntradas) + "</td><td class=\"num\">" +
            PorCiento(f.nEntradas, total) + "</td><td class=\"num\">" + Agrupado(f.nPrimeraLinea) +
            "</td><td>" + Html(f.cTituloCodigo) + "</td></tr>\n";
  // The 100.0 % is written as a fixed text, not added up from the rows, whose rounded shares may
  // not sum to it exactly.
  html += "<tr><th>Total</th><td></td><th class=\"num\">" + Agrupado(total) +
          "</th><th class=\"num\">100.0 %</th><td></td><td></td></tr>\n";
  html += "</tbody>\n</table>\n</section>\n";
}

void Rechazos(std::string& html, const TDatosInforme& d) {
  // `rechazos` may hold entries of other classes, so the rejections are counted first and then
  // capped; the heading needs the figure before any row is written.
  std::int64_t n = 0;
  for (const auto& e : d.rechazos) n += e->nClase == kClaseRechazo ? 1 : 0;
  n = std::min(n, kRechazosInforme);
  html += "<section id=\"rechazos\">\n<h2>";
  // The heading tells a partial list from a whole one by comparing what will be shown with the
  // run's own count of codes: 500 shown of 1,200 gives "Los primeros 500 rechazos de 1,200", and
  // 1,200 of 1,200 just "Rechazos".
  html += n < d.resumen.nCodigos
              ? "Los primeros " + Agrupado(n) + " rechazos de " + Agrupado(d.resumen.nCodigos)
              : std::string("Rechazos");
  html += "</h2>\n";
  if (n == 0) {
    html += "<p>El archivo no tiene rechazos.</p>\n</section>\n";
    return;
  }
  html +=
      "<table>\n<thead><tr><th class=\"num\">Línea</th><th>Tipo</th><th>CURP</th>"
      "<th class=\"num\">Código</th><th>Rechazo</th></tr></thead>\n<tbody>\n";
  std::int64_t escritos = 0;
  for (const auto& e : d.rechazos) {
    // The class is tested before counting, so skipped entries do not use up the limit and the
    // table ends up with exactly the `n` rows of the heading.
    if (e->nClase != kClaseRechazo) continue;
    if (++escritos > kRechazosInforme) break;
    html += "<tr><td class=\"num\">" + Agrupado(e->nLinea) + "</td><td>" + Html(e->cTipo) +
            "</td><td class=\"curp\">" + Html(e->cCurp) + "</td><td class=\"num\">" +
            Codigo(e->nCodigo) + "</td><td>" + Html(e->cTitulo);
    // A blank explanation gets no element, which would otherwise add an empty line to the row,
    // since its style is a block.
    if (!IsBlank(e->cExplicacion))
      html += "<span class=\"explicacion\">" + Html(e->cExplicacion) + "</span>";
    html += "</td></tr>\n";
  }
  html += "</tbody>\n</table>\n</section>\n";
}

}  // namespace

// Draws one group of horizontal bars per `TBarra`, one bar per value, in a fixed width of 760
// units that the style sheet stretches to the page. `cTitulo` is UTF-8 and is only escaped, while
// the labels are Windows-1252 and are converted as well.
std::string GraficoBarras(const std::vector<TBarra>& barras, const std::string& cTitulo) {
  constexpr int kAncho = 760;
  constexpr int kEtiqueta = 110;  // the labels' column
  constexpr int kCifra = 70;      // room for the value after the longest bar
  constexpr int kAlto = 16;       // one bar
  constexpr int kEntreFilas = 8;
  std::size_t series = 1;
  // Starting at 1 keeps the scale from dividing by zero when there are no bars or all the values
  // are 0.
  std::int64_t mayor = 1;
  for (const TBarra& b : barras) {
    series = std::max(series, b.valores.size());
    for (const std::int64_t v : b.valores) mayor = std::max(mayor, v);
  }
  // Every group takes the height of the one with most series, so that rows stay evenly spaced.
  // With two series a row is 2 × 16 + 8 = 40, and three rows need 3 × 40 + 8 = 128.
  const int fila = static_cast<int>(series) * kAlto + kEntreFilas;
  const int alto = static_cast<int>(barras.size()) * fila + kEntreFilas;
  const double escala =
      static_cast<double>(kAncho - kEtiqueta - kCifra) / static_cast<double>(mayor);
  std::string svg = "<svg class=\"grafico\" xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 " +
                    std::to_string(kAncho) + " " + std::to_string(alto) +
                    "\" role=\"img\"><title>" + HtmlUtf8(cTitulo) + "</title>\n";
  for (std::size_t i = 0; i < barras.size(); ++i) {
    const int y = kEntreFilas + static_cast<int>(i) * fila;
    // The label ends 8 units before the bars and is centred on its group; the 4 lowers the text's
    // baseline so that the letters sit around the middle. For the second group of two series, y =
    // 48 and the baseline is 48 + 16 + 4 = 68.
    svg += "<text x=\"" + std::to_string(kEtiqueta - 8) + "\" y=\"" +
           std::to_string(y + static_cast<int>(series) * kAlto / 2 + 4) +
           "\" text-anchor=\"end\">" + Html(barras[i].cEtiqueta) + "</text>\n";
    for (std::size_t s = 0; s < barras[i].valores.size(); ++s) {
      const std::int64_t v = barras[i].valores[s];
      // A positive value always gets at least one unit, so it can be told from 0. With a largest
      // value of 1,160 the scale is 580 / 1,160 = 0.5: a value of 1 comes to 0 and is raised to 1,
      // and 1,160 fills the 580 units, its figure starting at 110 + 580 + 6 = 696.
      const int largo = v > 0 ? std::max(1, static_cast<int>(static_cast<double>(v) * escala)) : 0;
      const int yb = y + static_cast<int>(s) * kAlto;
      svg += "<rect class=\"barra barra-" + std::to_string(s) + "\" x=\"" +
             std::to_string(kEtiqueta) + "\" y=\"" + std::to_string(yb + 1) + "\" width=\"" +
             std::to_string(largo) + "\" height=\"" + std::to_string(kAlto - 2) + "\" rx=\"2\"/>";
      svg += "<text class=\"valor\" x=\"" + std::to_string(kEtiqueta + largo + 6) + "\" y=\"" +
             std::to_string(yb + kAlto - 4) + "\">" + Agrupado(v) + "</text>\n";
    }
  }
  return svg + "</svg>\n";
}

// Leaves the comparison unset: a caller that wants that section must fill in `comparacion`,
// `anterior` and `cAnterior` before calling `InformeHtml`.
TDatosInforme DatosDeCorrida(const TAnalizador& corrida, const std::string& cArchivo) {
  TDatosInforme datos;
  datos.cArchivo = corrida.lEntradaEstandar ? std::string(kEntradaEstandar) : cArchivo;
  // Standard input has no file to ask for a date, so the field stays unset and the heading leaves
  // the date out.
  if (!corrida.lEntradaEstandar) datos.fechaArchivo = plataforma::ModifiedTime(cArchivo);
  datos.fechaInforme = plataforma::Now();
  datos.resumen = corrida.Resumen();
  datos.porCodigo = corrida.PorCodigo().Filas();
  // Entries of every class go in; `Rechazos` picks out the rejections and applies the limit.
  datos.rechazos = corrida.aTodos;
  return datos;
}

std::string HastaDondeSeLeyo(int nArchivo, const TResumen& r) {
  // The empty text is the sign that the file was read whole, which `Comparacion` relies on to
  // write no notice.
  if (r.eEstado == EstadoFinal::kTerminado) return {};
  std::string texto = nArchivo == 0 ? "El archivo anterior " : "El archivo actual ";
  texto += r.eEstado == EstadoFinal::kIncompleto ? "no se pudo leer completo: se leyó"_w
                                                 : "se detuvo: se leyó"_w;
  // The result is Windows-1252, so it must pass through `Html` before it enters the page. A run
  // stopped early reads, for example, "El archivo actual se detuvo: se leyó hasta la línea 1,234
  // (56,789 de 100,000 bytes)."
  return texto + std::string(" hasta la línea "_w) + Agrupado(r.nLineas) + " (" +
         Agrupado(r.nBytesLeidos) + " de " + Agrupado(r.nBytesTotal) + " bytes).";
}

std::string InformeHtml(const TDatosInforme& d) {
  std::string html =
      "<!DOCTYPE html>\n<html lang=\"es\">\n<head>\n<meta charset=\"utf-8\">\n"
      "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n<title>Informe "
      "de resultados: " +
      HtmlNombre(d.cArchivo) + "</title>\n<style>" + kEstilo +
      "</style>\n</head>\n<body>\n<header>\n";
  html += "<h1>Informe de resultados de la validación</h1>\n<p class=\"datos\">Archivo: <b>" +
          HtmlNombre(d.cArchivo) + "</b>";
  if (d.fechaArchivo) html += " · fecha del archivo: <b>" + Fecha(*d.fechaArchivo) + "</b>";
  html += "</p>\n</header>\n";
  // `Contadores` goes first because its section is the one marked "primera", which prints on the
  // same page as the heading.
  Contadores(html, d);
  if (d.comparacion) Comparacion(html, d);
  PorCodigo(html, d);
  Rechazos(html, d);
  html += "<footer>Informe generado el " + Fecha(d.fechaInforme) + ".</footer>\n</body>\n</html>\n";
  return html;
}
