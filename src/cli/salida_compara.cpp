/*
 * Turns a comparison of two files into CSV rows, JSON Lines or a readable report, written through
 * the block of the `Salida` it is given, whose error and Ctrl-C handling then apply here too. Rows
 * reach `Comparado` one at a time and are counted before and after the narrowing by situation,
 * while messages are held back. `Resumen` has to come last, since it reports those counts and
 * messages. Outside CSV its text may stay in the block, so the caller still has to call `Cierra`
 * on the output.
 */
#include "salida_compara.h"

#include <nlohmann/json.hpp>

#include "cp1252.h"
#include "detalle.h"
#include "exporta.h"
#include "json_linea.h"
#include "visible.h"
#include "vocabulario.h"

namespace {

std::string Utf8(std::string_view texto) {
  return cp1252::ToUtf8(texto);
}

// How the comparison ended: the worse of the two runs; a later file never read counts as the
// earlier one's end.
EstadoFinal EstadoComparacion(const TResumen& anterior, const TResumen& actual) {
  // The order ranks the ends: incomplete is looked for in both runs before cancelled, so a
  // cancelled earlier file with an incomplete later one gives `kIncompleto`.
  for (const EstadoFinal e : {EstadoFinal::kIncompleto, EstadoFinal::kCancelado}) {
    if (anterior.eEstado == e || (actual.lAbierto && actual.eEstado == e)) return e;
  }
  return EstadoFinal::kTerminado;
}

// A file that was not opened becomes null instead of an object of zeros, which tells it apart from
// an empty file.
nlohmann::ordered_json JsonArchivo(const TResumen& r) {
  if (!r.lAbierto) return nullptr;
  nlohmann::ordered_json j;
  j["lineas"] = r.nLineas;
  j["rechazadas"] = r.nRechazadas;
  j["estado"] = Nombre(r.eEstado).cClave;
  j["miembro"] = r.cMiembro.empty() ? nlohmann::ordered_json(nullptr)
                                    : nlohmann::ordered_json(NombreVisible(r.cMiembro));
  return j;
}

std::string LineaArchivo(int n, const TResumen& r) {
  std::string texto = std::string(kArchivosComparados[n]) + ": ";
  if (!r.lAbierto) return texto + "no se leyó.\n";
  return texto + std::string(Nombre(r.eEstado).cClave) + ", " + Agrupado(r.nLineas) + " líneas, " +
         Agrupado(r.nRechazadas) + " rechazadas.\n";
}

}  // namespace

SalidaComparacion::SalidaComparacion(Salida& salida, Salida::Formato formato)
    : salida_(salida), formato_(formato) {}

// Called before each row and again by `Resumen`: the flag lets the heading out once, and a
// comparison without rows still gets it.
void SalidaComparacion::Encabezado() {
  if (formato_ != Salida::Formato::kCsv || lEncabezado_) return;
  lEncabezado_ = true;
  std::string encabezado;
  AnexaEncabezadoComparacionCsv(encabezado);
  salida_.Escribe(encabezado);
}

void SalidaComparacion::Informa(std::string_view cMensaje) {
  avisos_.emplace_back(cMensaje);
}

void SalidaComparacion::Comparado(const TComparado& c) {
  Encabezado();
  // Counted before the narrowing, so that the summary can give both figures: 10 rows of which 3
  // match read "3 de 10". An empty `aSituaciones` lets every row through.
  ++nFilas_;
  if (!aSituaciones.empty() &&
      std::find(aSituaciones.begin(), aSituaciones.end(), c.eSituacion) == aSituaciones.end())
    return;
  // Raised for the readable report too, although it writes no rows, because `TextoListado` needs
  // the count.
  ++nListadas_;
  fila_.clear();
  if (formato_ == Salida::Formato::kCsv) {
    AnexaFilaComparacionCsv(fila_, c);
  } else if (formato_ == Salida::Formato::kJson) {
    using Valor = decltype(CampoJson::valor);
    // A line number of 0 or below is written as null. Both branches are wrapped in `Valor` because
    // the conditional needs one common type.
    const auto linea = [](std::int64_t n) { return n > 0 ? Valor(n) : Valor(nullptr); };
    AnexaObjetoJson(fila_, {{"tipo", c.clave.Tipo()},
                            {"curp", c.clave.Curp()},
                            {"clave", c.clave.Clave()},
                            {"codigo", c.nCodigo},
                            {"situacion", Nombre(c.eSituacion).cClave},
                            {"titulo", c.cTitulo},
                            {"linea_anterior", linea(c.nLineaAnterior)},
                            {"linea_actual", linea(c.nLineaActual)}});
    fila_ += '\n';
  } else {
    return;  // the readable report gives the counts only
  }
  salida_.Escribe(fila_);
}

std::string SalidaComparacion::TextoListado() const {
  if (aSituaciones.empty()) return {};
  std::string texto = "Listadas: " + Agrupado(nListadas_) + " de " + Agrupado(nFilas_) + " filas (";
  for (std::size_t i = 0; i < aSituaciones.size(); ++i)
    texto += (i == 0 ? "" : ", ") + std::string(Nombre(aSituaciones[i]).cClave);
  return texto + ")\n";
}

void SalidaComparacion::Resumen(const TResumenComparacion& r, const TResumen& anterior,
                                const TResumen& actual) {
  const EstadoFinal estado = EstadoComparacion(anterior, actual);
  if (formato_ == Salida::Formato::kCsv) {
    Encabezado();
    salida_.Cierra();  // the rows before the messages, when both go to one place
    std::string texto;
    for (const std::string& aviso : avisos_) texto += "Aviso: " + Visible(aviso) + "\n";
    if (estado == EstadoFinal::kCancelado) texto += Utf8(Nombre(estado).cComparacion) + "\n";
    texto += TextoListado();
    // Goes straight to standard error, past the block, which keeps the messages out of the CSV
    // rows.
    EscribeTodo(2, texto, salida_.pCtrlC);
    return;
  }
  if (formato_ == Salida::Formato::kJson) {
    nlohmann::ordered_json resumen;
    for (const NombreSituacionComparada& s : Situaciones())
      resumen[std::string(s.cClave)] = r.Cuenta(s.situacion);
    resumen["por_codigo"] = nlohmann::ordered_json::array();
    for (const TFilaComparacion& f : r.filas) {
      nlohmann::ordered_json fila;
      // The conversion is needed before `dump`, which by default throws on text that is not valid
      // UTF-8.
      fila["tipo"] = cp1252::ToUtf8(f.cTipo);
      fila["codigo"] = f.nCodigo;
      fila["antes"] = f.Antes();
      fila["ahora"] = f.Ahora();
      for (const NombreSituacionComparada& s : Situaciones())
        fila[std::string(s.cClave)] = f.Cuenta(s.situacion);
      fila["titulo"] = cp1252::ToUtf8(f.cTitulo);
      resumen["por_codigo"].push_back(std::move(fila));
    }
    resumen["estado"] = Nombre(estado).cClave;
    resumen["avisos"] = avisos_;
    resumen["anterior"] = JsonArchivo(anterior);
    resumen["actual"] = JsonArchivo(actual);
    if (!aSituaciones.empty()) {
      nlohmann::ordered_json listado;
      listado["filas"] = nListadas_;
      listado["de"] = nFilas_;
      listado["situaciones"] = nlohmann::ordered_json::array();
      for (const Situacion e : aSituaciones)
        listado["situaciones"].push_back(std::string(Nombre(e).cClave));
      resumen["listado"] = std::move(listado);
    }
    nlohmann::ordered_json j;
    j["resumen"] = std::move(resumen);
    salida_.Escribe(j.dump() + "\n");
    return;
  }
  std::string texto;
  for (const std::string& aviso : avisos_) texto += "Aviso: " + Visible(aviso) + "\n";
  texto += LineaArchivo(0, anterior) + LineaArchivo(1, actual);
  texto += Utf8(Nombre(estado).cComparacion) + "\n";
  for (const NombreSituacionComparada& s : Situaciones()) {
    std::string etiqueta = std::string(s.cEtiqueta) + ":";
    // Pads to column 20, counted in characters, not bytes: a label of 11 with its colon gets 9
    // spaces. The subtraction is unsigned, so a label and its colon must fit in 20.
    etiqueta.append(20 - Caracteres(etiqueta), ' ');
    texto += etiqueta + Agrupado(r.Cuenta(s.situacion)) + "\n";
  }
  if (r.filas.empty()) {
    texto += "\nRechazos por código: ninguno.\n";
  } else {
    std::size_t ancho = Caracteres("Código");  // or the widest code
    for (const TFilaComparacion& f : r.filas)
      ancho = std::max(ancho, Caracteres(Utf8(TextoCodigo(f.nCodigo))));
    texto += "\nRechazos por código:\n    Antes    Ahora  Corregidos   Nuevos  Tipo  " +
             Derecha("Código", ancho) + "  Título\n";
    // The widths 9, 9, 12 and 9 repeat those of the heading above, so change both together.
    // `Derecha` only pads: a longer number is kept whole and shifts the rest of its row. The type
    // column lines up for two-character types, 2 + 2 + 4 matching the 8 of "  Tipo  ".
    for (const TFilaComparacion& f : r.filas)
      texto += Derecha(Agrupado(f.Antes()), 9) + Derecha(Agrupado(f.Ahora()), 9) +
               Derecha(Agrupado(f.Cuenta(Situacion::kCorregido)), 12) +
               Derecha(Agrupado(f.Cuenta(Situacion::kNuevo)), 9) + "  " + Visible(Utf8(f.cTipo)) +
               "    " + Derecha(Utf8(TextoCodigo(f.nCodigo)), ancho) + "  " +
               Visible(Utf8(f.cTitulo)) + "\n";
  }
  salida_.Escribe(texto);
}
