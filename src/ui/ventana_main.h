// The window "Main": the file box with its browse button, the four tab pages (read-me,
// instructions, analysis counters and progress, results) and the Detener, Analizar and Salir
// buttons. It frames and shows the analysis run: the run writes to it through `Vista`.
#pragma once

#include <QString>
#include <QStringList>

#include "analizador.h"
#include "resultados.h"
#include "ventana.h"

class TVentanaMain : public TVentana, public Vista {
 public:
  TVentanaMain();
  ~TVentanaMain() override;

  // Builds the window, centres it and runs its message loop until it is closed.
  void New();
  // Sets the default font and builds the window with all its controls (the first step of `New`).
  void Construye();

  // The action of "..." (B_Archivo).
  void SeleccionarArchivo();
  // The action of "Analizar" and of Enter in the file box: frames one run.
  void AnalizarArchivo();

  TAnalizador& Analizador() { return analizador_; }
  TListaResultados& Lista() { return lista_; }
  bool EnCurso() const { return enCurso_; }

  // What the run shows.
  void Muestra(std::string_view cControl, std::string_view cValor) override;
  void Medidor(std::int64_t nValor, std::int64_t nMaximo) override;
  void Informa(std::string_view cMensaje) override;
  void Reinicia() override;
  void Abierto() override;
  void Agrega(const std::shared_ptr<const TResultado>& entrada) override;
  void Bombea() override;
  void Final(std::string_view cMensaje, bool lCancelado) override;

 protected:
  // Closing during a run stops it like "Detener"; the window closes when the run has ended, with
  // no final message, so no control disappears under the run.
  void closeEvent(QCloseEvent* e) override;

 private:
  void DefinePaginaAnalisis(QWidget* pagina);
  void DefinePaginaResultados(QWidget* pagina);
  void AlCambiarArchivo();
  void AlSoltar(const QStringList& rutas);

  TAnalizador analizador_;
  TListaResultados lista_;
  bool enCurso_ = false;
  bool cerrar_ = false;
};
