#include "tareas.h"

#include <memory>

#include "plataforma.h"
#include "texto.h"
#include "textos_corrida.h"
#include "visible.h"

namespace {

// The controls that start a run, off while one is in progress.
constexpr const char* kControlesDeArchivo[] = {"Analizar", "Revisar", "Archivo", "B_Archivo",
                                               "Exportar", "Informe", "Comparar"};

// The name proposed for what the window writes: the analysed file's, with `cExtension` (".csv")
// for its extension.
std::string NombreCon(const std::string& cAnalizado, const char* cExtension) {
  const auto carpeta = cAnalizado.find_last_of("/\\");
  const auto punto = cAnalizado.find_last_of('.');
  const bool extension =
      punto != std::string::npos && (carpeta == std::string::npos || punto > carpeta + 1);
  return (extension ? cAnalizado.substr(0, punto) : cAnalizado) + cExtension;
}

}  // namespace

void VistaTarea::Progreso(const TProgreso& p) {
  final_ = p;
  if (p.fase == TProgreso::Fase::kInicio) {
    muestra_({}, nullptr);
    return;
  }
  muestra_(cNombre_ + " " + Numero(p.resumen.nBytesLeidos) + " de " +
               Numero(p.resumen.nBytesTotal) + " bytes leídos.",
           &p);
}

bool TTareas::Corre(TAnalizador& analizador, const std::function<void()>& corrida) {
  for (const char* c : kControlesDeArchivo) ventana_.Control(c).Disable();
  ventana_.Control("Flecha").Hide();
  ventana_.Control("Detener").Show();
  enCurso_ = true;
  activo_ = &analizador;
  corrida();
  activo_ = nullptr;
  enCurso_ = false;
  ventana_.Control("Detener").Hide();
  for (const char* c : kControlesDeArchivo) ventana_.Control(c).Enable();
  if (alLiberar) alLiberar();
  if (!cerrar_) return true;
  cerrar_ = false;
  ventana_.Release();
  return false;
}

void TTareas::Detiene() {
  if (activo_ != nullptr) activo_->lCancelar = true;
}

bool TTareas::PuedeCerrar() {
  if (!enCurso_) return true;
  Detiene();
  cerrar_ = true;
  return false;
}

void TTareas::Informa(const std::string& cMensaje, Gravedad gravedad) {
  if (cerrar_) return;
  ventana_.Avisa(cMensaje, gravedad);
}

void TTareas::InformaGuardado(const std::string& cMensaje, const std::string& cArchivo) {
  if (cerrar_) return;
  Dialogos& d = ventana_.Dialogo();
  if (d.OfreceCarpeta(ventana_.Titulo(), cMensaje)) d.AbreCarpeta(cArchivo);
}

bool TTareas::EsElAnalizado(const std::string& cNombre) const {
  return cNombre == cAnalizado || plataforma::SameFile(cNombre, cAnalizado);
}

std::string TTareas::PideDestino(const TDestino& d) {
  const std::string destino =
      ventana_.Dialogo().GuardaArchivo(d.cTitulo, d.filtros, NombreCon(cAnalizado, d.cExtension));
  if (IsBlank(destino)) return {};
  if (EsElAnalizado(destino)) {
    Informa(d.cSobreAnalizado, Gravedad::kError);
    return {};
  }
  return destino;
}

void TTareas::Ejecuta(TTarea& tarea, TControl origen) {
  if (enCurso_ || cAnalizado.empty()) return;
  if (!Lee(tarea)) return;  // the window was closed
  // A task turns its starting control off while it runs: the focus goes back to it, not to
  // wherever the toolkit moved it meanwhile.
  if (origen.Visible() && origen.Enabled()) origen.SetFocus();
}

bool TTareas::Lee(TTarea& tarea) {
  std::unique_ptr<ArchivoDeSalida> salida;
  if (const TDestino* d = tarea.Destino()) {
    const std::string destino = PideDestino(*d);
    if (destino.empty()) return true;
    // The output goes to a file beside the chosen one, which takes its name only when
    // everything was written: a stopped or failed task leaves no half file, nor spoils the one
    // it replaces.
    salida = std::make_unique<ArchivoDeSalida>(destino);
    if (!salida->Abierto()) {
      Informa("No se pudo crear el archivo " + NombreVisible(destino) + ".", Gravedad::kError);
      return true;
    }
  }
  TFinCaso fin;
  if (!Corre(tarea.Corrida(), [&] { fin = tarea.Lee(salida.get()); })) return false;
  muestra_({}, nullptr);
  if (fin.Rechazado()) {
    Informa(tarea.SinAbrir(fin), Gravedad::kError);
  } else if (tarea.Corrida().Progreso().Fin() == EstadoFinal::kCancelado) {
    tarea.Cancelada();
  } else {
    tarea.Termina(salida.get(), tarea.Corrida().Progreso());
  }
  return true;
}
