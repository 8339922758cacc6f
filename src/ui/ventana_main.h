// The window "Main": the file box with its browse button, the tab pages (read-me, instructions,
// "Análisis", "Resultados", "Resumen") and the Detener, Analizar, Revisar and Salir buttons. It
// frames the analysis run, which writes to it through `Vista`, and hands each page what it shows;
// the pages (pagina_*.h) lay out and keep their own controls, and the tasks that read the file
// again go through one runner (tareas.h).
//
// The logic is written once over the toolkit layer (`TVentana`); the program hands it the window
// of the platform's toolkit.
#pragma once

#include <string>
#include <vector>

#include "analizador.h"
#include "pagina_analisis.h"
#include "pagina_resultados.h"
#include "pagina_resumen.h"
#include "tareas.h"
#include "ventana.h"

// The pages of the window's tab control, in their order.
enum class Pagina { kLeame = 1, kInstrucciones, kAnalisis, kResultados, kResumen };

class TVentanaMain : public Vista {
 public:
  explicit TVentanaMain(TVentana& ventana);
  ~TVentanaMain() override;

  // Builds the window, puts it where it was left (or where it fits, the first time) and runs its
  // message loop until it is closed; the window's place is kept for the next time. A file name
  // given here is put in the file box and analysed as soon as the window shows.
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
  // Enter in "Buscar": the search met over the whole file when what the window keeps is not all
  // of it.
  void BuscaEnArchivo() { BuscaEnArchivo(ventana_.Control("Buscar")); }

  TVentana& Ventana() { return ventana_; }
  TAnalizador& Analizador() { return analizador_; }
  TListaResultados& Lista() { return resultados_.Lista(); }
  bool EnCurso() const { return tareas_.EnCurso(); }

  // What the run shows.
  void Progreso(const TProgreso& progreso) override;
  void Informa(std::string_view cMensaje) override;
  void Reinicia() override;
  void Abierto() override;
  void Agrega(const std::shared_ptr<const TResultado>& entrada) override;
  void Bombea() override;
  void Final(const TProgreso& progreso) override;

 private:
  void DefineBotones();
  // Where the window opens and how small it may get on the screen it opens on.
  void Situa();
  // The tasks over the analysed file, each from the control that started it.
  void Exportar(TControl origen);
  void GuardarInforme(TControl origen);
  void CompararConAnterior(TControl origen);
  void BuscaEnArchivo(TControl origen);
  // Whether a task can start: a file analysed (else `cAntes` says what to do first) and, for a
  // task the run's mode does not offer (`cNoOfrecido`), not in that mode.
  bool PuedeLeer(const char* cAntes, const char* cNoOfrecido = nullptr);
  // A row of the summary: its entries on the results page.
  void ListaCodigo(const std::string* cTipo, int nCodigo);
  // A task's progress under the list and on the summary, or (null) none.
  void MuestraTarea(const std::string& cTarea, const TProgreso* progreso);
  void AlCambiarArchivo();
  // Ctrl+Tab and its kin: the next page (`nPaso` 1) or the previous one (-1), round the ends.
  void PasaPagina(int nPaso);
  void MuestraPagina(Pagina pagina);
  void EnfocaPagina();
  Pagina PaginaMostrada();
  void InformaUtf8(const std::string& cMensaje, Gravedad gravedad = Gravedad::kInformacion) {
    tareas_.Informa(cMensaje, gravedad);
  }

  TVentana& ventana_;
  // The controls of the frame, as `Construye` defines them.
  TControl archivo_, analizar_, revisar_, detener_, flecha_, pestanas_;
  Medida diseno_;  // the outer size the window is laid out for
  TAnalizador analizador_;
  TTareas tareas_;
  TPaginaAnalisis analisis_;
  TPaginaResultados resultados_;
  TPaginaResumen resumen_;
  // The check in progress follows an analysis that found its file never went through the
  // validator: its final message says so first.
  bool lRevisionTrasAnalisis_ = false;
};
