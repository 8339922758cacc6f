// The run in progress, and the tasks that read the analysed file again.
//
// One run at a time: while it reads, the controls that start a run are off and "Detener" shows;
// closing the window stops it, and the window closes once it has ended. Every task (an export,
// the report, a search over the whole file, a comparison) goes through the same steps, written
// here once: the destination asked for, its output opened, its runs with their meter and
// "Detener", what they read checked, the output kept only when whole (a stopped or failed task
// leaves no file behind), and the focus given back to the control that started it.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "analizador.h"
#include "archivo_salida.h"
#include "casos.h"
#include "ventana.h"

// What a task's runs show: their own progress, never the analysis's counters or messages, which
// stay those of the analysis. Every entry goes to `alAgregar` and nowhere else.
class VistaTarea : public Vista {
 public:
  // Shows the task's progress (`cNombre` its words: "Exportando…"); a null progress hides it.
  using Muestra = std::function<void(const std::string& cNombre, const TProgreso* progreso)>;
  VistaTarea(Muestra muestra, std::function<void()> bombea, std::string cNombre)
      : muestra_(std::move(muestra)), bombea_(std::move(bombea)), cNombre_(std::move(cNombre)) {}

  std::function<void(const TResultado&)> alAgregar;
  // A run opened its file: a comparison's second run names itself anew.
  std::function<void(VistaTarea&)> alReiniciar;
  void Nombra(std::string cNombre) { cNombre_ = std::move(cNombre); }

  void Progreso(const TProgreso& p) override;
  void Informa(std::string_view) override {}  // the use case says what went wrong
  void Reinicia() override {
    if (alReiniciar) alReiniciar(*this);
  }
  void Agrega(const std::shared_ptr<const TResultado>& e) override {
    if (alAgregar) alAgregar(*e);
  }
  void Bombea() override { bombea_(); }
  void Final(const TProgreso& p) override { final_ = p; }

  const TProgreso& Ultimo() const { return final_; }

 private:
  Muestra muestra_;
  std::function<void()> bombea_;
  std::string cNombre_;
  TProgreso final_;
};

// A file a task writes: how the save dialog asks for it, and what a stopped task says.
struct TDestino {
  std::string cTitulo;
  std::vector<FiltroArchivo> filtros;
  const char* cExtension;       // of the name proposed: the analysed file's with this one
  std::string cSobreAnalizado;  // when the user names the analysed file
  std::string cCancelada;       // "Exportación cancelada"
};

// One task. The runner owns its steps; the task says what it reads and what it makes of it.
class TTarea {
 public:
  virtual ~TTarea() = default;
  // The file it writes, or nullptr.
  virtual const TDestino* Destino() const { return nullptr; }
  // The run that "Detener" stops.
  virtual TAnalizador& Corrida() = 0;
  // Reads, writing into `salida` as it goes when the task has a destination.
  virtual TFinCaso Lee(ArchivoDeSalida* salida) = 0;
  // How a file the task could not open is told (`fin.cMensaje` is the use case's words).
  virtual std::string SinAbrir(const TFinCaso& fin) const { return fin.cMensaje; }
  // After a stopped run: what the task says (a file that was to be written says it was not).
  virtual void Cancelada() {}
  // After a run read (whole or not): finishes the output (it is dropped unless the task closes it)
  // and tells the user.
  virtual void Termina(ArchivoDeSalida* salida, const TProgreso& fin) = 0;
};

class TTareas {
 public:
  // `muestra` shows a task's progress (on the results and the summary pages) or hides it.
  TTareas(TVentana& ventana, VistaTarea::Muestra muestra, std::function<void()> bombea)
      : ventana_(ventana), muestra_(std::move(muestra)), bombea_(std::move(bombea)) {}

  // The file the tasks read again: the last one analysed (UTF-8), "" before any.
  std::string cAnalizado;
  // After a run, once the controls that start one are on again: turns off those the results shown
  // do not offer.
  std::function<void()> alLiberar;

  bool EnCurso() const { return enCurso_; }
  // Runs `corrida` as the run in progress (an analysis, or a task's runs). False when the window
  // was closed meanwhile; it is closed then.
  bool Corre(TAnalizador& analizador, const std::function<void()>& corrida);
  // "Detener": stops whichever run is in progress.
  void Detiene();
  // Closing during a run stops it like "Detener"; the window closes when the run has ended, with
  // no final message, so no control disappears under the run.
  bool PuedeCerrar();
  bool Cerrando() const { return cerrar_; }

  // A view for a task's runs, named by its meter's words.
  VistaTarea Vista(std::string cNombre) const { return VistaTarea(muestra_, bombea_, cNombre); }
  // Runs `tarea`, which `origen` started; `origen` has the focus again afterwards.
  void Ejecuta(TTarea& tarea, TControl origen);

  // Whether `cNombre` names the analysed file, which the window never writes over.
  bool EsElAnalizado(const std::string& cNombre) const;
  // A message to the user, unless the window is closing.
  void Informa(const std::string& cMensaje, Gravedad gravedad = Gravedad::kInformacion);
  // Where a file was saved (the message `cMensaje`), with "Abrir carpeta", which shows
  // `cArchivo` in its folder; nothing while the window is closing.
  void InformaGuardado(const std::string& cMensaje, const std::string& cArchivo);
  // A file opened with the system's handler for its kind (the report, in the browser).
  void AbreDireccion(const std::string& cDireccion) {
    ventana_.Dialogo().AbreDireccion(cDireccion);
  }

 private:
  // The file the user names in the save dialog for what `destino` writes; "" when the dialog was
  // cancelled, or when it named the analysed file, which the user is then told.
  std::string PideDestino(const TDestino& destino);
  // The task's steps up to telling the user how it went; false when the window was closed.
  bool Lee(TTarea& tarea);

  TVentana& ventana_;
  VistaTarea::Muestra muestra_;
  std::function<void()> bombea_;
  TAnalizador* activo_ = nullptr;  // the run in progress, if any
  bool enCurso_ = false;
  bool cerrar_ = false;
};
