/*
 * Runs the window's tasks that read the analysed file again: an export, an HTML report, a search
 * over the whole file and a comparison with an earlier one. Each constructor prepares a run of its
 * own from the analysis on show, `Lee` does the reading, and `Termina` turns what was read into a
 * file, a list of matches or a comparison. `Termina` relies on state that `Lee` leaves in the
 * task, so it must come after it. `tareas_` gives the tasks the analysed file's name and takes
 * their messages.
 */
#include "tareas_ventana.h"

#include "textos_corrida.h"
#include "visible.h"

namespace {

// A task's run reads the file as the analysis last read it: analysed or checked before sending,
// with the same day of processing and the same pace of pumps.
void Como(TAnalizador& corrida, const TAnalizador& analizado) {
  corrida.dFechaProceso = analizado.dFechaProceso;
  corrida.nBombeoMs = analizado.nBombeoMs;
  // Taken from the summary of the analysis, not from its `lRevisar` setting; `LeeComo` later
  // chooses between a check and an analysis by this value.
  corrida.lRevisar = analizado.Resumen().lRevision;
}

// `Como` must have run first, because it sets the `lRevisar` tested here.
TFinCaso LeeComo(TAnalizador& corrida, const std::string& cArchivo) {
  return corrida.lRevisar ? Revisar(corrida, cArchivo) : Analizar(corrida, cArchivo);
}

// A file written whole, or the user told why not (the output is dropped then).
bool Cierra(TTareas& tareas, ArchivoDeSalida& salida, bool lEscrito, const std::string& cDestino) {
  // When the writing has already failed, `salida.Cierra()` is not tried: the output goes straight
  // to being dropped. A failure to close counts as a failure to write.
  if (lEscrito && salida.Cierra()) return true;
  salida.Descarta();
  tareas.Informa(
      "No se pudo escribir el archivo " + NombreVisible(cDestino) + ": " + salida.Falla(),
      Gravedad::kError);
  return false;
}

// Ends a success message with a warning when the reading stopped short, so a file saved from a
// partial reading says so. Gives "" in the other states.
std::string Incompleto(const TProgreso& fin) {
  return fin.Fin() == EstadoFinal::kIncompleto
             ? " El archivo analizado no se leyó completo: " + Motivo(fin) + "."
             : std::string();
}

}  // namespace

// `corrida_` is built on `vista_`, so `vista_` must stay declared before it in the class: members
// are initialised in the order of their declaration, not of this list.
TGuardado::TGuardado(TTareas& tareas, const TAnalizador& analizado, TDestino destino,
                     std::string cNombre)
    : tareas_(tareas),
      destino_(std::move(destino)),
      vista_(tareas.Vista(std::move(cNombre))),
      corrida_(vista_) {
  Como(corrida_, analizado);
}

void TGuardado::Cancelada() {
  tareas_.Informa(destino_.cCancelada + ": no se guardó el archivo.");
}

// ---- Exportar… ----

TExportacion::TExportacion(TTareas& tareas, const TAnalizador& analizado)
    : TGuardado(tareas, analizado,
                {"Exportar las entradas",
                 {{"Archivos CSV (*.csv)", "*.csv"}, {"Todos los archivos", "*.*"}},
                 ".csv",
                 "No se puede exportar sobre el archivo analizado: elija otro nombre.",
                 "Exportación cancelada"},
                "Exportando…"),
      modo_(TModo::De(analizado.Resumen().lRevision)) {
  // The entries go to the CSV one by one through `alAgregar`, so the run need not keep them.
  corrida_.nGuardaPorClase = 0;
}

// The writer holds the `salida` pointer from here until `Termina`, so the output must live at
// least that long. `csv_` is filled before the reading starts because the callback uses it without
// a check.
TFinCaso TExportacion::Lee(ArchivoDeSalida* salida) {
  csv_.emplace([salida](std::string_view bloque) { return salida->Escribe(bloque); }, modo_.filas);
  vista_.alAgregar = [this](const TResultado& e) { csv_->Agrega(e); };
  return LeeComo(corrida_, tareas_.cAnalizado);
}

void TExportacion::Termina(ArchivoDeSalida* salida, const TProgreso& fin) {
  // Copied now because the messages need the name after the output has been closed or dropped.
  const std::string destino = salida->Nombre();
  // `csv_->Termina()` is evaluated before the body of `Cierra`, so the CSV is finished before its
  // file is closed. A false result from either ends in the error message and no notice of success.
  if (!Cierra(tareas_, *salida, csv_->Termina(), destino)) return;
  tareas_.InformaGuardado("Se exportaron " + Numero(csv_->Filas()) + " " + modo_.cExportadas +
                              " a " + NombreVisible(destino) + "." + Incompleto(fin),
                          destino);
}

// ---- Guardar informe… ----

TInformeVentana::TInformeVentana(TTareas& tareas, const TAnalizador& analizado,
                                 const TComparacionMostrada* comparacion)
    : TGuardado(tareas, analizado,
                {"Guardar el informe",
                 {{"Páginas HTML (*.html;*.htm)", "*.html;*.htm"}, {"Todos los archivos", "*.*"}},
                 ".html",
                 "No se puede guardar el informe sobre el archivo analizado: elija otro nombre.",
                 "Informe cancelado"},
                "Preparando el informe…"),
      comparacion_(comparacion) {}

// The output is not touched while reading: `datos_` gathers the report's data, and `Termina`
// writes the page in one piece.
TFinCaso TInformeVentana::Lee(ArchivoDeSalida*) {
  return Informe(corrida_, tareas_.cAnalizado, datos_);
}

void TInformeVentana::Termina(ArchivoDeSalida* salida, const TProgreso& fin) {
  // The comparison the summary shows goes into the report too.
  if (comparacion_ != nullptr) {
    // `comparacion_` is a borrowed pointer that is read only here, at the end of the task, so what
    // it points to must last until then.
    datos_.comparacion = comparacion_->resumen;
    datos_.cAnterior = comparacion_->cAnterior;
  }
  const std::string destino = salida->Nombre();
  if (!Cierra(tareas_, *salida, salida->Escribe(InformeHtml(datos_)), destino)) return;
  // The report opens in the browser; where none opens it (no browser, or one that refuses to
  // run), the box still says where it is.
  tareas_.AbreDireccion(destino);
  tareas_.InformaGuardado(
      "Se guardó el informe en " + NombreVisible(destino) + "." + Incompleto(fin), destino);
}

// ---- A search over the whole file ----

TBusquedaEnArchivo::TBusquedaEnArchivo(TTareas& tareas, const TAnalizador& analizado,
                                       TListaResultados& lista)
    : tareas_(tareas),
      lista_(lista),
      vista_(tareas.Vista("Buscando en todo el archivo…")),
      corrida_(vista_) {
  Como(corrida_, analizado);
  // A copy of the criterion as it stands at the start; `Termina` compares it with the list's to
  // learn whether the user changed it during the reading.
  coincidencias_.criterio = lista.Criterio();
  corrida_.nGuardaPorClase = TListaResultados::kFilasMaximas;
  // Returning false turns the entry down. A match is counted here, apart from the rows kept, and
  // every class other than `kClaseNoValida` counts as a rejection.
  corrida_.alGuardar = [this](const TResultado& e, std::string_view cLinea) {
    if (!coincidencias_.criterio.Pasa(e, cLinea)) return false;
    ++coincidencias_.nPorClase[e.nClase == kClaseNoValida ? kClaseNoValida : kClaseRechazo];
    return true;
  };
}

TFinCaso TBusquedaEnArchivo::Lee(ArchivoDeSalida*) {
  return LeeComo(corrida_, tareas_.cAnalizado);
}

// The reason comes from the error number in this run's own summary, so the argument is not needed.
std::string TBusquedaEnArchivo::SinAbrir(const TFinCaso&) const {
  return "No se pudo abrir el archivo " + NombreVisible(tareas_.cAnalizado) + " para buscar en él" +
         MotivoSinAbrir(corrida_.Resumen().nErrorApertura) + ".";
}

void TBusquedaEnArchivo::Termina(ArchivoDeSalida*, const TProgreso&) {
  // A criterion that changed meanwhile leaves the list as it was.
  if (!(lista_.Criterio() == coincidencias_.criterio)) {
    lista_.ActualizaAviso();
    return;
  }
  // Moves the entries out of the run, whose `aTodos` must not be relied on afterwards.
  coincidencias_.aEntradas = std::move(corrida_.aTodos);
  lista_.FijaCoincidencias(std::move(coincidencias_));
}

// ---- Comparar con un análisis anterior… ----

TComparacionVentana::TComparacionVentana(
    TTareas& tareas, const TAnalizador& analizado, std::string cAnterior,
    std::function<void(TComparacionMostrada, const std::string&)> alComparar)
    : tareas_(tareas),
      analizado_(analizado),
      cAnterior_(std::move(cAnterior)),
      alComparar_(std::move(alComparar)),
      vista_(tareas.Vista("Leyendo el archivo anterior…")),
      comparador_(vista_, {}) {
  // A run has opened its file: the second one is the analysed file's.
  vista_.alReiniciar = [abiertos = 0](VistaTarea& v) mutable {
    // The count lives inside the callback: the first call leaves "Leyendo el archivo anterior…",
    // the second changes the name, and later ones do nothing.
    if (++abiertos == 2) v.Nombra("Comparando…");
  };
  comparador_.dFechaProceso = analizado.dFechaProceso;
  comparador_.Analizador().nBombeoMs = analizado.nBombeoMs;
  comparador_.Analizador().lRechazaVacio = true;
}

// The earlier file must go first: the change of name in `alReiniciar` counts on that order.
TFinCaso TComparacionVentana::Lee(ArchivoDeSalida*) {
  return Comparar(comparador_, cAnterior_, tareas_.cAnalizado);
}

void TComparacionVentana::Cancelada() {
  tareas_.Informa("Comparación cancelada: el resumen sigue como estaba.");
}

void TComparacionVentana::Termina(ArchivoDeSalida*, const TProgreso&) {
  const TResumen& antes = comparador_.ResumenAnterior();
  const TResumen& ahora = comparador_.ResumenActual();
  // The list and the counters are those of the analysis: a file that changed since would make
  // the comparison speak of other rejections than those listed.
  const TResumen& analizado = analizado_.Resumen();
  // Compared only when both readings reached the end, since a partial one has other counts without
  // any change in the file. If the analysis counted 1,000 lines and this reading 1,002, the
  // comparison is refused and `alComparar_` is not called.
  if (analizado.eEstado == EstadoFinal::kTerminado && ahora.eEstado == EstadoFinal::kTerminado &&
      (analizado.nLineas != ahora.nLineas || analizado.nCodigos != ahora.nCodigos)) {
    tareas_.Informa(
        "El archivo analizado cambió desde que se analizó: analícelo de nuevo y compare "
        "después.",
        Gravedad::kError);
    return;
  }
  // Gets one sentence for each file that was not read whole, so it may hold none, one or two; the
  // space goes in only before the second.
  std::string parcial;
  for (const auto& [resumen, cual] : {std::pair<const TResumen&, const char*>(antes, "anterior"),
                                      std::pair<const TResumen&, const char*>(ahora, "analizado")})
    if (resumen.eEstado == EstadoFinal::kIncompleto)
      parcial += std::string(parcial.empty() ? "" : " ") + "El archivo " + cual +
                 " no se leyó completo (" + resumen.falla.EnFrase() +
                 "): la comparación llega hasta su línea " + Numero(resumen.nLineas) + ".";
  std::shared_ptr<const TComparacion> comparacion = comparador_.Compartida();
  // Worked out before the call below, which moves `comparacion` away.
  TResumenComparacion resumen = comparacion->Resumen();
  // A partial comparison is still delivered, with its warning, and only then is the user told.
  alComparar_({std::move(comparacion), std::move(resumen), cAnterior_}, parcial);
  if (!parcial.empty()) tareas_.Informa(parcial, Gravedad::kError);
}
