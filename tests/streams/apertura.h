// What the run gets from opening a results file and reading every line of what it hands back,
// for the tests of the archive step over a file and over a pipe.
#pragma once

#include <atomic>
#include <string>
#include <vector>

#include "abre_resultados.h"
#include "streams/fuente_trozos.h"

namespace prueba {

inline const std::string kDanado{"¡¡¡ El archivo ZIP parece estar dañado !!!"};
inline const std::string kSinArchivos{"El archivo ZIP no contiene ningún archivo."};
inline const std::string kSinLargo{
    "No se puede leer el archivo comprimido desde una tubería: está guardado sin compresión y su "
    "tamaño no consta antes de los datos. Analice el archivo ZIP por su nombre."};

struct Apertura {
  bool comprimido = false;
  bool leer = true;
  std::string miembro;
  std::int64_t total = 0;       // as known at opening
  std::int64_t totalFinal = 0;  // once every line was read
  std::vector<std::string> lines;
  std::int64_t leidos = 0;
  std::vector<std::string> mensajes;
};

// Hands `archivo`, open and not yet read, to the archive step as the run does and reads what it
// gives to its end.
inline Apertura Lee(TStreamFile& archivo, const std::atomic<bool>* cancelar = nullptr) {
  Apertura r;
  ResultadosAbiertos a = AbreResultados(
      archivo, archivo.FileSize(), [&r](const FallaLectura& f) { r.mensajes.push_back(f.Texto()); },
      cancelar);
  r.comprimido = a.lComprimido;
  r.leer = a.lLeer;
  r.miembro = a.cMiembro;
  r.total = a.nTotal;
  if (a.lLeer) {
    a.lectura->nLineLength = 3000;
    r.lines = Lines(*a.lectura);
  }
  r.leidos = a.lectura->nPosition;
  r.totalFinal = a.TotalFinal(r.leidos, !a.lectura->IsActive());
  a.lectura->Close();
  archivo.Close();
  return r;
}

// Opens `path` (a file or a pipe) as the run does and reads it to its end.
inline Apertura AbreRuta(const std::string& path, const std::atomic<bool>* cancelar = nullptr) {
  TStreamFile archivo;
  archivo.nMax = 10000;
  archivo.New(path);
  return Lee(archivo, cancelar);
}

}  // namespace prueba
