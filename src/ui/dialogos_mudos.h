// Dialogs that answer at once and show nothing, for the programs that run the window without a
// user (the screenshot tool, the window benchmark, tests): messages and opened addresses are kept,
// a question is answered `lSi`, the open-file dialog answers `respuesta` ("" cancels it) and the
// save dialog is cancelled.
#pragma once

#include <string>
#include <vector>

#include "ventana.h"

class DialogosMudos : public Dialogos {
 public:
  void Informa(const std::string&, const std::string& cTexto, Gravedad) override {
    mensajes.push_back(cTexto);
  }
  bool Pregunta(const std::string&, const std::string& cTexto) override {
    preguntas.push_back(cTexto);
    return lSi;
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
  bool OfreceCarpeta(const std::string&, const std::string& cTexto) override {
    mensajes.push_back(cTexto);
    return false;
  }
  void AbreCarpeta(const std::string& cArchivo) override { carpetas.push_back(cArchivo); }

  std::string respuesta;
  bool lSi = true;  // the answer to every question
  std::vector<std::string> mensajes;
  std::vector<std::string> preguntas;
  std::vector<std::string> direcciones;
  std::vector<std::string> carpetas;
};
