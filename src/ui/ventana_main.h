// The window "Main": the file box with its browse button, the tab pages (read-me, instructions,
// analysis counters and progress, results) and the Detener, Analizar and Salir buttons. It frames
// and shows the analysis run: the run writes to it through `Vista`.
//
// The logic is written once over the toolkit layer (`TVentana`); the program hands it the window
// of the platform's toolkit.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "analizador.h"
#include "compara.h"
#include "resultados.h"
#include "ventana.h"

class ArchivoDeSalida;

// The pages of the window's tab control, in their order.
enum class Pagina { kLeame = 1, kInstrucciones, kAnalisis, kResultados, kResumen };

class TVentanaMain : public Vista {
 public:
  explicit TVentanaMain(TVentana& ventana);
  ~TVentanaMain() override;

  // Builds the window, centres it and runs its message loop until it is closed. A file name given
  // here is put in the file box and analysed as soon as the window shows.
  void New(const std::string& cArchivo = {});
  // Sets the default font and builds the window with all its controls (the first step of `New`).
  void Construye();

  // The action of "..." (B_Archivo).
  void SeleccionarArchivo();
  // The action of "Analizar" and of Enter in the file box: frames one run. A file that has never
  // been through the validator (no line carries a status area) is then checked as a file to send.
  // `lRevisar`: the action of "Revisar", the check of a movement file before it is sent.
  void AnalizarArchivo(bool lRevisar = false);
  // Files dropped on the window.
  void AlSoltar(const std::vector<std::string>& rutas);
  // Enter in "Buscar", and a code chosen on the summary page: the search met over the whole file
  // when what the window keeps is not all of it.
  void BuscaEnArchivo();

  TVentana& Ventana() { return ventana_; }
  TAnalizador& Analizador() { return analizador_; }
  TListaResultados& Lista() { return lista_; }
  bool EnCurso() const { return enCurso_; }

  // What the run shows.
  void Progreso(const TProgreso& progreso) override;
  void Informa(std::string_view cMensaje) override;
  void Reinicia() override;
  void Abierto() override;
  void Agrega(const std::shared_ptr<const TResultado>& entrada) override;
  void Bombea() override;
  void Final(const TProgreso& progreso) override;
  // What a task that reads the file again (`cNombre`: "Exportando…") shows under the list.
  void ProgresoTarea(const std::string& cNombre, const TProgreso& progreso);

 private:
  void DefinePaginaAnalisis(Contenedor pagina);
  void DefinePaginaResultados(Contenedor pagina);
  void DefinePaginaResumen(Contenedor pagina);
  // The summary page's rows from the run's count by code; a row's entries on the results page.
  void LlenaResumen();
  void MuestraResumen();
  void OrdenaResumen(int nColumna);
  void MuestraCodigo(int n);
  // The rejections with one code of one record type (every rejection for none) on the results page.
  void ListaCodigo(const std::string* cTipo, int nCodigo);
  // The detail's share of the height the window gains.
  void RepartePaginaResultados();
  // Runs a task over the analysed file (see `ProgresoTarea`); false when the window was closed.
  bool CorreTarea(TAnalizador& corrida);
  // The task's meters gone, the summary's notice back.
  void OcultaTarea();
  // "Exportar…": every entry of the last file analysed, written as CSV to a file the user names.
  void Exportar();
  // "Guardar informe…": the HTML report of the last file analysed, opened in the browser.
  void GuardarInforme();
  // "Comparar con un análisis anterior…": the rejections of an earlier results file the user picks
  // against those of the analysed file, on the summary page; the results list can then be narrowed
  // to what persists or is new. "Quitar la comparación" takes it away again.
  void CompararConAnterior();
  void QuitaComparacion();
  void MuestraComparacion();
  void NombraAnterior();
  // The summary page's comparison rows: a row's entries on the results page.
  void MuestraCodigoComparado(int n);
  // The change action of the situation filter on the results page.
  void FiltraSituacion();
  // The file the user names in the save dialog (proposed: the analysed file's name with
  // `cExtension`) for what the window writes of the analysed file; "" when the dialog was
  // cancelled, or when it named the analysed file, which `cSobreAnalizado` then says.
  std::string PideDestino(const std::string& cTitulo, const std::vector<FiltroArchivo>& filtros,
                          const char* cExtension, const std::string& cSobreAnalizado);
  // Whether `cDestino` names the analysed file, which the window never writes over.
  bool EsElAnalizado(const std::string& cDestino) const;
  // After a task read the analysed file again to write `salida`: false, with the user told and
  // nothing kept, when the file could not be opened or the task was stopped.
  bool LeyoParaGuardar(const TAnalizador& corrida, const TProgreso& fin, ArchivoDeSalida& salida,
                       const std::string& cCancelada);
  // "Detener" and closing stop whichever run is in progress (an analysis or an export).
  void Detiene();
  // Runs `corrida` as the run in progress; false when the window was closed meanwhile.
  bool Corre(TAnalizador& analizador, const std::function<void()>& corrida);
  void AlCambiarArchivo();
  // Ctrl+Tab and its kin: the next page (`nPaso` 1) or the previous one (-1), round the ends.
  void PasaPagina(int nPaso);
  void MuestraPagina(Pagina pagina);
  Pagina PaginaMostrada();
  // The end of a check before sending.
  void FinalRevision(const TProgreso& progreso);
  // The captions that say what the run counts: an analysis's classes or a check's findings.
  void MuestraModo(bool lRevision);
  // The filter's options with their counts.
  void MuestraConteos();
  // The file and member lines: shortened in the middle to fit, whole in their tooltips.
  void MuestraArchivo();
  // Closing during a run stops it like "Detener"; the window closes when the run has ended, with
  // no final message, so no control disappears under the run.
  bool PuedeCerrar();
  void InformaUtf8(const std::string& cMensaje, Gravedad gravedad = Gravedad::kInformacion);

  TVentana& ventana_;
  // The controls the logic uses, as `Construye` defines them.
  TControl archivo_, analizar_, revisar_, detener_, flecha_, pestanas_;
  TControl medidor_;                                                                // "Análisis"
  TControl mostrar_, situacion_, etiquetaSituacion_, buscar_, resultados_, tarea_;  // "Resultados"
  TControl comentario_, linea_;
  TControl porCodigo_, avisoResumen_, tareaResumen_, comparar_;  // "Resumen"
  TControl etiquetaComparacion_, totales_, rejillaComparacion_;
  TAnalizador analizador_;
  TListaResultados lista_;
  TAnalizador* activo_ = nullptr;        // the run in progress, if any
  std::string cAnalizado_;               // the last file a run opened
  std::vector<TFilaCodigo> aPorCodigo_;  // the summary page's rows
  // The comparison with an earlier results file, while the summary page shows it.
  std::shared_ptr<const TComparacion> comparacion_;
  TResumenComparacion resumenComparacion_;
  std::string cAnterior_;
  std::string aOpcionesMostradas_[3];  // the filter's captions as last written
  TProgreso ultimo_;                   // the last state the run showed
  bool lMostrado_ = false;             // whether any run has shown its state yet
  std::string aArchivoMostrado_[2];    // what the file and member lines were last laid out for
  bool enCurso_ = false;
  bool cerrar_ = false;
  bool lCorridaAbierta_ = false;    // the run in progress opened its file
  bool lSinResultados_ = false;     // the analysis just ended found no line of the validator's
  bool lRevisionSola_ = false;      // the check in progress follows such an analysis
  bool lModoRevision_ = false;      // the captions shown are those of a check
  std::int64_t nTotalLectura_ = 0;  // the byte total the run read towards
  int nOrdenResumen_ = 0;           // the summary's sort column, 0 for the count's order
  bool lAscendenteResumen_ = true;
  // The results page's places as defined, and the height the detail took of a taller window.
  bool lSitiosResultados_ = false;
  Rect aSitiosResultados_[4];
  Rect sitioLista_;
  Rect sitioDetalle_;
  int nDetalleExtra_ = 0;
};

// `cTexto` (UTF-8) shortened in the middle with "…" until `mide` finds it no wider than `nAncho`,
// keeping its end (a file's name) whole as long as it can: "/home/ana/…/resultados.txt".
std::string AbreviaEnMedio(const std::string& cTexto, int nAncho,
                           const std::function<int(const std::string&)>& mide);
