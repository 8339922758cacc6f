// Windows' own conversations with the user: a system-modal information box, the open-file
// dialog with the program's filters, and the shell's handler for an address.
#pragma once

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include "ventana.h"

class TDialogosWin32 : public Dialogos {
 public:
  // `propietaria` gives the window that owns the dialogs when they open (it may not exist yet).
  explicit TDialogosWin32(std::function<HWND()> propietaria)
      : propietaria_(std::move(propietaria)) {}

  void Informa(const std::string& cTitulo, const std::string& cTexto, Gravedad gravedad) override;
  bool Pregunta(const std::string& cTitulo, const std::string& cTexto) override;
  bool OfreceCarpeta(const std::string& cTitulo, const std::string& cTexto) override;
  void AbreCarpeta(const std::string& cArchivo) override;
  std::string PideArchivo(const std::string& cTitulo, const std::vector<FiltroArchivo>& filtros,
                          const std::string& cCarpeta) override;
  std::string GuardaArchivo(const std::string& cTitulo, const std::vector<FiltroArchivo>& filtros,
                            const std::string& cNombre) override;
  void AbreDireccion(const std::string& cDireccion) override;

 private:
  std::function<HWND()> propietaria_;
};

// The filter list as the open-file dialog takes it: description and patterns, each ended by a
// NUL, the whole list ended by one more.
std::wstring ListaDeFiltros(const std::vector<FiltroArchivo>& filtros);
