// Dialogs that answer at once and show nothing, for the programs that run the window without a
// user (the screenshot tool, the window benchmark, tests): messages and opened addresses are kept,
// the open-file dialog answers `respuesta` ("" cancels it) and the save dialog is cancelled.
#pragma once

#include <string>
#include <vector>

#include "ventana.h"

class DialogosMudos : public Dialogos {
 public:
  void Informa(const std::string&, const std::string& cTexto, Gravedad) override {
    mensajes.push_back(cTexto);
  }
  std::string PideArchivo(const std::string&, const std::vector<FiltroArchivo>&,
                          const std::string&) override {
    return respuesta;
  }
  std::string GuardaArchivo(const std::string&, const std::vector<FiltroArchivo>&,
                            const std::string&) override {
    return {};
  }
  void AbreDireccion(const std::string& cDireccion) override { direcciones.push_back(cDireccion); }

  std::string respuesta;
  std::vector<std::string> mensajes;
  std::vector<std::string> direcciones;
};
