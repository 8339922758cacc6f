// The dialog seam for the Windows window's tests and tools: every box and address is recorded and
// answered at once, so no modal loop waits for a person; the file dialogs return what was set.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "ventana.h"

class DialogosAnotados : public Dialogos {
 public:
  void Informa(const std::string& cTitulo, const std::string& cTexto, Gravedad g) override {
    mensajes.push_back(cTexto);
    titulos.push_back(cTitulo);
    gravedades.push_back(g);
    if (alInformar) alInformar();
  }
  bool Pregunta(const std::string&, const std::string& cTexto) override {
    preguntas.push_back(cTexto);
    return lSi;
  }
  std::string PideArchivo(const std::string&, const std::vector<FiltroArchivo>& f,
                          const std::string& cCarpeta) override {
    filtros = f;
    carpeta = cCarpeta;
    return respuesta;
  }
  std::string GuardaArchivo(const std::string&, const std::vector<FiltroArchivo>& f,
                            const std::string&) override {
    filtros = f;
    return {};
  }
  void AbreDireccion(const std::string& cDireccion) override { direcciones.push_back(cDireccion); }
  bool OfreceCarpeta(const std::string& cTitulo, const std::string& cTexto) override {
    Informa(cTitulo, cTexto, Gravedad::kInformacion);
    return false;
  }
  void AbreCarpeta(const std::string& cArchivo) override { carpetas.push_back(cArchivo); }

  std::vector<std::string> mensajes;
  std::vector<std::string> preguntas;
  bool lSi = true;  // the answer to every question
  std::vector<std::string> titulos;
  std::vector<Gravedad> gravedades;
  std::function<void()> alInformar;  // after each box
  std::vector<FiltroArchivo> filtros;
  std::string carpeta;
  std::string respuesta;  // what the open-file dialog returns
  std::vector<std::string> direcciones;
  std::vector<std::string> carpetas;
};
