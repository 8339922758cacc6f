/*
 * Holds the program's wording in constant tables and looks it up by using an enumerator's value as
 * the row number. That works only while each table follows its enumeration without gaps, which the
 * compile-time checks below the tables enforce. The lookups return references, views or spans into
 * these tables, so nothing is copied and the results stay valid for the whole run. Counter values
 * come from a separate switch over the run's summary, which has to grow along with the counter
 * table.
 */
#include "vocabulario.h"

#include <iterator>

#include "cp1252.h"
#include "texto.h"

namespace {

// clang-format off
// counter, JSON key, the window's caption, the reports' label
constexpr NombreContador kContadores[] = {
    {Contador::kLineas,       "lineas",               "Total de líneas"_w,         "Líneas leídas"_w},
    {Contador::kValidas,      "validas",              "Líneas válidas"_w,          "Válidas"_w},
    {Contador::kRechazadas,   "rechazadas",           "Líneas rechazadas"_w,       "Rechazadas"_w},
    {Contador::kNoAnalizadas, "no_analizadas",        "Líneas no analizadas"_w,    "No analizadas"_w},
    {Contador::kNoValidas,    "no_validas",           "Líneas no válidas"_w,       "No válidas"_w},
    {Contador::kEmpleados,    "empleados",            "Empleados en el archivo"_w, "Empleados"_w},
    {Contador::kCodigos,      "",                     "Rechazos (códigos)"_w,      "Rechazos (códigos)"_w},
    {Contador::kConHallazgos, "lineas_con_hallazgos", "Líneas con hallazgos"_w,    "Líneas con hallazgos"_w},
    {Contador::kSinHallazgos, "",                     "Líneas sin hallazgos"_w,    "Líneas sin hallazgos"_w},
    {Contador::kHallazgos,    "hallazgos",            "Hallazgos"_w,               "Hallazgos"_w},
    {Contador::kReconocidas,  "",                     "Líneas de tipo conocido"_w, "Líneas de tipo conocido"_w},
    {Contador::kBytesLeidos,  "bytes_leidos",         "Bytes leídos"_w,            "Bytes leídos"_w},
    {Contador::kBytesTotal,   "bytes_total",          "Total de bytes"_w,          "Total de bytes"_w},
};

// situation, key, a count's label
constexpr NombreSituacionComparada kSituacionesComparadas[] = {
    {Situacion::kCorregido,   "corregido",    "Corregidos"},
    {Situacion::kPersiste,    "persiste",     "Persisten"},
    {Situacion::kNuevo,       "nuevo",        "Nuevos"},
    {Situacion::kNoReenviado, "no_reenviado", "No reenviados"},
};

// end, key, an analysis's sentence, a check's, a comparison's, what a report says of partial results
constexpr NombreEstadoFinal kEstados[] = {
    {EstadoFinal::kTerminado,  "terminado",  "Análisis terminado."_w,  "Revisión terminada."_w,
     "Comparación terminada."_w, ""},
    {EstadoFinal::kCancelado,  "cancelado",  "Análisis cancelado."_w,  "Revisión cancelada."_w,
     "Comparación cancelada: los resultados son parciales."_w,
     "El análisis se detuvo antes del final: los resultados son parciales."_w},
    {EstadoFinal::kIncompleto, "incompleto", "Análisis incompleto."_w, "Revisión incompleta."_w,
     "Comparación incompleta: los resultados son parciales."_w,
     "El archivo no se pudo leer completo: los resultados son parciales."_w},
};
// clang-format on

// Every table holds one row per value, in the order of its enumeration.
template <typename Fila, std::size_t N, typename Valor>
constexpr bool EnOrden(const Fila (&tabla)[N], Valor Fila::*campo) {
  // Compares each row's position with the numeric value of its enumerator, so two swapped rows or
  // one left out in the middle stop the build.
  for (std::size_t i = 0; i < N; ++i)
    if (static_cast<std::size_t>(tabla[i].*campo) != i) return false;
  return true;
}
static_assert(EnOrden(kContadores, &NombreContador::contador));
// The order check alone would accept a table cut short at its end, so the size is checked too. It
// is measured from the last enumerator: a counter added after `kBytesTotal` must be named here
// instead.
static_assert(std::size(kContadores) == static_cast<std::size_t>(Contador::kBytesTotal) + 1);
static_assert(EnOrden(kSituacionesComparadas, &NombreSituacionComparada::situacion));
static_assert(std::size(kSituacionesComparadas) == kSituaciones);
static_assert(EnOrden(kEstados, &NombreEstadoFinal::estado));
// The same holds here for an ending added after `kIncompleto`.
static_assert(std::size(kEstados) == static_cast<std::size_t>(EstadoFinal::kIncompleto) + 1);

}  // namespace

// There is no range check, so `c` must be one of the declared enumerators; a number cast from
// elsewhere could read past the table.
const NombreContador& Nombre(Contador c) {
  return kContadores[static_cast<std::size_t>(c)];
}

std::int64_t Valor(Contador c, const TResumen& r) {
  // With no default label, compilers that warn about unhandled enumerators can point out a counter
  // missing here.
  switch (c) {
    case Contador::kLineas:
      return r.nLineas;
    case Contador::kValidas:
      return r.nValidas;
    case Contador::kRechazadas:
      return r.nRechazadas;
    case Contador::kNoAnalizadas:
      return r.nNoAnalizadas;
    case Contador::kNoValidas:
      return r.nNoValidas;
    case Contador::kEmpleados:
      return r.nEmpleados;
    case Contador::kCodigos:
      return r.nCodigos;
    case Contador::kConHallazgos:
      return r.nConHallazgos;
    case Contador::kSinHallazgos:
      // The one value worked out instead of stored: 1000 lines of which 40 have findings give 960.
      // It counts lines, not findings, so a line with three findings is subtracted once.
      return r.nLineas - r.nConHallazgos;
    case Contador::kHallazgos:
      return r.nHallazgos;
    case Contador::kReconocidas:
      return r.nReconocidas;
    case Contador::kBytesLeidos:
      return r.nBytesLeidos;
    case Contador::kBytesTotal:
      return r.nBytesTotal;
  }
  // Reached only when `c` holds none of the listed values.
  return 0;
}

const NombreSituacionComparada& Nombre(Situacion e) {
  return kSituacionesComparadas[static_cast<std::size_t>(e)];
}

std::span<const NombreSituacionComparada> Situaciones() {
  return kSituacionesComparadas;
}

std::string TextoCodigo(int nCodigo) {
  // Code 7 becomes "007".
  if (nCodigo > 0) return ZeroPadded(nCodigo, 3);
  // Both branches build a `std::string` because the conditional needs one common type. Every
  // negative code gives the same words, so -1 and -3 can't be told apart in this text.
  return nCodigo < 0 ? std::string("no válido"_w) : std::string();
}

const NombreEstadoFinal& Nombre(EstadoFinal e) {
  return kEstados[static_cast<std::size_t>(e)];
}

// Both sentences sit in the same row: `kCancelado` gives "Revisión cancelada." for a check and
// "Análisis cancelado." otherwise.
std::string_view FraseFinal(EstadoFinal e, bool lRevision) {
  return lRevision ? Nombre(e).cRevision : Nombre(e).cAnalisis;
}

// The empty test must come first, as `front()` on an empty view is undefined. Only the first
// character counts: "-5" gives true, "5-3" false. A match on "=" is at position 0, hence the
// comparison with `npos`. The text itself is left as it is; adding the apostrophe is up to the
// caller.
bool PareceFormula(std::string_view cTexto) {
  return !cTexto.empty() &&
         std::string_view("=+-@\t").find(cTexto.front()) != std::string_view::npos;
}
