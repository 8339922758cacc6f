#include "casos.h"

#include "cp1252.h"
#include "plataforma.h"
#include "visible.h"

namespace {

// A file named as the user named it: "-" is the standard input.
std::string Nombre(const std::string& cArchivo) {
  return cArchivo == "-" ? std::string(kEntradaEstandar) : cArchivo;
}

// Why `corrida` did not open `cArchivo`, as its view was told: the file's format or emptiness, or
// the reason the system gave.
TFinCaso SinAbrir(const TAnalizador& corrida, const std::string& cArchivo, int nArchivo = 0) {
  TFinCaso fin{Negativa::kSinAbrir, {}, nArchivo};
  fin.cMensaje = !corrida.MotivoRechazo().empty()
                     ? corrida.MotivoRechazo()
                     : MensajeSinAbrir(Nombre(cArchivo), corrida.Resumen().nErrorApertura);
  return fin;
}

TFinCaso Lee(TAnalizador& corrida, const std::string& cArchivo) {
  corrida.lEntradaEstandar = cArchivo == "-";
  corrida.AnalizarArchivo2(cArchivo);
  if (!corrida.Resumen().lAbierto) return SinAbrir(corrida, cArchivo);
  return {};
}

}  // namespace

TFinCaso Analizar(TAnalizador& corrida, const std::string& cArchivo) {
  corrida.lRevisar = false;
  return Lee(corrida, cArchivo);
}

TFinCaso Revisar(TAnalizador& corrida, const std::string& cArchivo) {
  corrida.lRevisar = true;
  corrida.lRechazaVacio = true;
  return Lee(corrida, cArchivo);
}

TFinCaso Comparar(TComparaArchivos& comparador, const std::string& cAnterior,
                  const std::string& cActual) {
  const bool mismo = cAnterior == cActual || plataforma::SameFile(cAnterior, cActual);
  if (mismo)
    return {Negativa::kMismoArchivo,
            "El archivo anterior y el actual son el mismo archivo: elija los resultados de un "
            "envío anterior.",
            1};
  const std::string* nombres[2] = {&cAnterior, &cActual};
  const bool leidos = comparador.Compara(cAnterior, cActual);
  const int archivo = comparador.Archivo();
  if (!leidos && comparador.Rechazado())
    return {Negativa::kSinResultados,
            "El archivo " + NombreVisible(Nombre(*nombres[archivo])) +
                " no trae resultados del validador: la comparación es entre archivos de "
                "resultados.",
            archivo};
  if (!leidos) return SinAbrir(comparador.Analizador(), *nombres[archivo], archivo);
  return {};
}

TFinCaso Informe(TAnalizador& corrida, const std::string& cArchivo, TDatosInforme& datos) {
  corrida.nGuardaPorClase = kRechazosInforme;
  TFinCaso fin = Lee(corrida, cArchivo);
  if (!fin.Rechazado()) datos = DatosDeCorrida(corrida, cArchivo);
  return fin;
}

TFinCaso InformeComparado(TComparaArchivos& comparador, const std::string& cAnterior,
                          const std::string& cActual, TDatosInforme& datos) {
  comparador.Analizador().nGuardaPorClase = kRechazosInforme;
  TFinCaso fin = Comparar(comparador, cAnterior, cActual);
  if (fin.Rechazado()) return fin;
  // Stopped while the earlier file was read: the run holds that file's start, and the later file
  // was never read, so a page would show the one under the other's name.
  if (comparador.Archivo() == 0)
    return {Negativa::kDetenida,
            "Comparación cancelada. " +
                cp1252::ToUtf8(HastaDondeSeLeyo(0, comparador.ResumenAnterior())) +
                " El archivo actual no se leyó: no se escribió el informe.",
            0};
  datos = DatosDeCorrida(comparador.Analizador(), cActual);
  datos.comparacion = comparador.Comparacion().Resumen();
  datos.cAnterior = Nombre(cAnterior);
  datos.anterior = comparador.ResumenAnterior();
  return fin;
}
