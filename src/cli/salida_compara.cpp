#include "salida_compara.h"

#include <nlohmann/json.hpp>

#include "cp1252.h"
#include "detalle.h"
#include "exporta.h"
#include "json_linea.h"
#include "visible.h"

namespace {

constexpr const char* kArchivos[2] = {"Archivo anterior", "Archivo actual"};

// How the comparison ended: the worse of the two runs; a later file never read counts as the
// earlier one's end.
EstadoFinal EstadoComparacion(const TResumen& anterior, const TResumen& actual) {
  for (const EstadoFinal e : {EstadoFinal::kIncompleto, EstadoFinal::kCancelado}) {
    if (anterior.eEstado == e || (actual.lAbierto && actual.eEstado == e)) return e;
  }
  return EstadoFinal::kTerminado;
}

nlohmann::ordered_json JsonArchivo(const TResumen& r) {
  if (!r.lAbierto) return nullptr;
  nlohmann::ordered_json j;
  j["lineas"] = r.nLineas;
  j["rechazadas"] = r.nRechazadas;
  j["estado"] = NombreEstado(r.eEstado);
  j["miembro"] = r.cMiembro.empty() ? nlohmann::ordered_json(nullptr)
                                    : nlohmann::ordered_json(NombreVisible(r.cMiembro));
  return j;
}

std::string Derecha(std::string texto, std::size_t ancho) {
  if (texto.size() < ancho) texto.insert(0, ancho - texto.size(), ' ');
  return texto;
}

std::string Codigo(int nCodigo) {
  return nCodigo > 0 ? ZeroPadded(nCodigo, 3) : std::to_string(nCodigo);
}

std::string LineaArchivo(int n, const TResumen& r) {
  std::string texto = std::string(kArchivos[n]) + ": ";
  if (!r.lAbierto) return texto + "no se leyó.\n";
  return texto + NombreEstado(r.eEstado) + ", " + Agrupado(r.nLineas) + " líneas, " +
         Agrupado(r.nRechazadas) + " rechazadas.\n";
}

}  // namespace

SalidaComparacion::SalidaComparacion(Salida& salida, Salida::Formato formato)
    : salida_(salida), formato_(formato) {
  if (formato_ == Salida::Formato::kCsv) {
    AnexaEncabezadoComparacionCsv(fila_);
    salida_.Escribe(fila_);
  }
}

void SalidaComparacion::Informa(std::string_view cMensaje) {
  avisos_.push_back(std::string(kArchivos[nArchivo]) + ": " + std::string(cMensaje));
}

void SalidaComparacion::Comparado(const TComparado& c) {
  fila_.clear();
  if (formato_ == Salida::Formato::kCsv) {
    AnexaFilaComparacionCsv(fila_, c);
  } else if (formato_ == Salida::Formato::kJson) {
    using Valor = decltype(CampoJson::valor);
    const auto linea = [](std::int64_t n) { return n > 0 ? Valor(n) : Valor(nullptr); };
    AnexaObjetoJson(fila_, {{"tipo", c.clave.Tipo()},
                            {"curp", c.clave.Curp()},
                            {"clave", c.clave.Clave()},
                            {"codigo", c.nCodigo},
                            {"situacion", NombreSituacion(c.eSituacion)},
                            {"titulo", c.cTitulo},
                            {"linea_anterior", linea(c.nLineaAnterior)},
                            {"linea_actual", linea(c.nLineaActual)}});
    fila_ += '\n';
  } else {
    return;  // the readable report gives the counts only
  }
  salida_.Escribe(fila_);
}

void SalidaComparacion::Resumen(const TResumenComparacion& r, const TResumen& anterior,
                                const TResumen& actual) {
  const EstadoFinal estado = EstadoComparacion(anterior, actual);
  if (formato_ == Salida::Formato::kCsv) {
    salida_.Cierra();  // the rows before the messages, when both go to one place
    std::string texto;
    for (const std::string& aviso : avisos_) texto += "Aviso: " + Visible(aviso) + "\n";
    if (estado == EstadoFinal::kCancelado) texto += "Comparación cancelada.\n";
    EscribeTodo(2, texto, salida_.pCtrlC);
    return;
  }
  if (formato_ == Salida::Formato::kJson) {
    nlohmann::ordered_json resumen;
    for (int i = 0; i < kSituaciones; ++i)
      resumen[NombreSituacion(static_cast<Situacion>(i))] = r.nSituacion[i];
    resumen["por_codigo"] = nlohmann::ordered_json::array();
    for (const TFilaComparacion& f : r.filas) {
      nlohmann::ordered_json fila;
      fila["tipo"] = cp1252::ToUtf8(f.cTipo);
      fila["codigo"] = f.nCodigo;
      fila["antes"] = f.Antes();
      fila["ahora"] = f.Ahora();
      for (int i = 0; i < kSituaciones; ++i)
        fila[NombreSituacion(static_cast<Situacion>(i))] = f.nSituacion[i];
      fila["titulo"] = cp1252::ToUtf8(f.cTitulo);
      resumen["por_codigo"].push_back(std::move(fila));
    }
    resumen["estado"] = NombreEstado(estado);
    resumen["avisos"] = avisos_;
    resumen["anterior"] = JsonArchivo(anterior);
    resumen["actual"] = JsonArchivo(actual);
    nlohmann::ordered_json j;
    j["resumen"] = std::move(resumen);
    salida_.Escribe(j.dump() + "\n");
    return;
  }
  std::string texto;
  for (const std::string& aviso : avisos_) texto += "Aviso: " + Visible(aviso) + "\n";
  texto += LineaArchivo(0, anterior) + LineaArchivo(1, actual);
  texto += estado == EstadoFinal::kCancelado
               ? "Comparación cancelada: los resultados son parciales.\n"
           : estado == EstadoFinal::kIncompleto
               ? "Comparación incompleta: los resultados son parciales.\n"
               : "Comparación terminada.\n";
  texto += "Corregidos:         " + Agrupado(r.Cuenta(Situacion::kCorregido));
  texto += "\nPersisten:          " + Agrupado(r.Cuenta(Situacion::kPersiste));
  texto += "\nNuevos:             " + Agrupado(r.Cuenta(Situacion::kNuevo));
  texto += "\nNo reenviados:      " + Agrupado(r.Cuenta(Situacion::kNoReenviado)) + "\n";
  if (r.filas.empty()) {
    texto += "\nRechazos por código: ninguno.\n";
  } else {
    texto +=
        "\nRechazos por código:\n    Antes    Ahora  Corregidos   Nuevos  Tipo  Código  Título\n";
    for (const TFilaComparacion& f : r.filas)
      texto += Derecha(Agrupado(f.Antes()), 9) + Derecha(Agrupado(f.Ahora()), 9) +
               Derecha(Agrupado(f.Cuenta(Situacion::kCorregido)), 12) +
               Derecha(Agrupado(f.Cuenta(Situacion::kNuevo)), 9) + "  " +
               Visible(cp1252::ToUtf8(f.cTipo)) + "    " + Derecha(Codigo(f.nCodigo), 6) + "  " +
               Visible(cp1252::ToUtf8(f.cTitulo)) + "\n";
  }
  salida_.Escribe(texto);
}
