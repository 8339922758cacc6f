#include "dialogos_win32.h"

#include "interno_win32.h"

std::wstring ListaDeFiltros(const std::vector<FiltroArchivo>& filtros) {
  std::wstring lista;
  for (const FiltroArchivo& f : filtros) {
    lista += win32::Amplia(f.cDescripcion);
    lista += L'\0';
    lista += win32::Amplia(f.cPatrones);
    lista += L'\0';
  }
  lista += L'\0';
  return lista;
}

void TDialogosWin32::Informa(const std::string& cTitulo, const std::string& cTexto,
                             Gravedad gravedad) {
  const UINT icono = gravedad == Gravedad::kError ? MB_ICONERROR : MB_ICONINFORMATION;
  MessageBoxW(propietaria_(), win32::Amplia(cTexto).c_str(), win32::Amplia(cTitulo).c_str(),
              MB_OK | icono | MB_SYSTEMMODAL);
}

// The buttons are the system's own, in the system's language.
bool TDialogosWin32::Pregunta(const std::string& cTitulo, const std::string& cTexto) {
  return MessageBoxW(propietaria_(), win32::Amplia(cTexto).c_str(), win32::Amplia(cTitulo).c_str(),
                     MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2 | MB_SYSTEMMODAL) == IDYES;
}

namespace {

// The file dialogs share their set-up: owner, filters from the first, a buffer for the longest
// path Windows takes (holding `inicial`), the title and the flags.
std::string DialogoArchivo(bool lGuardar, HWND propietaria, const std::string& cTitulo,
                           const std::vector<FiltroArchivo>& filtros, const std::string& cCarpeta,
                           const std::string& inicial, DWORD banderas) {
  const std::wstring lista = ListaDeFiltros(filtros);
  const std::wstring titulo = win32::Amplia(cTitulo);
  const std::wstring carpeta = win32::Amplia(cCarpeta);
  std::wstring ruta = win32::Amplia(inicial);
  ruta.resize(32768, L'\0');
  // A name typed without extension takes the first filter's, when it names one ("*.csv").
  std::wstring extension;
  if (!filtros.empty()) {
    const std::wstring patron = win32::Amplia(filtros.front().cPatrones);
    if (patron.rfind(L"*.", 0) == 0 && patron.find_first_of(L";*?", 2) == std::wstring::npos)
      extension = patron.substr(2);
  }
  OPENFILENAMEW ofn{};
  ofn.lStructSize = sizeof(ofn);
  ofn.hwndOwner = propietaria;
  ofn.lpstrFilter = lista.c_str();
  ofn.nFilterIndex = 1;
  ofn.lpstrFile = ruta.data();
  ofn.nMaxFile = static_cast<DWORD>(ruta.size());
  ofn.lpstrInitialDir = carpeta.empty() ? nullptr : carpeta.c_str();
  ofn.lpstrTitle = titulo.c_str();
  ofn.lpstrDefExt = extension.empty() ? nullptr : extension.c_str();
  ofn.Flags = banderas | OFN_PATHMUSTEXIST | OFN_NOCHANGEDIR | OFN_LONGNAMES | OFN_EXPLORER |
              OFN_HIDEREADONLY;
  if (!(lGuardar ? GetSaveFileNameW(&ofn) : GetOpenFileNameW(&ofn))) return {};
  ruta.resize(ruta.find(L'\0'));
  return win32::Estrecha(ruta);
}

}  // namespace

std::string TDialogosWin32::PideArchivo(const std::string& cTitulo,
                                        const std::vector<FiltroArchivo>& filtros,
                                        const std::string& cCarpeta) {
  return DialogoArchivo(false, propietaria_(), cTitulo, filtros, cCarpeta, {}, OFN_FILEMUSTEXIST);
}

std::string TDialogosWin32::GuardaArchivo(const std::string& cTitulo,
                                          const std::vector<FiltroArchivo>& filtros,
                                          const std::string& cNombre) {
  return DialogoArchivo(true, propietaria_(), cTitulo, filtros, {}, cNombre, OFN_OVERWRITEPROMPT);
}

void TDialogosWin32::AbreDireccion(const std::string& cDireccion) {
  ShellExecuteW(propietaria_(), L"open", win32::Amplia(cDireccion).c_str(), nullptr, nullptr,
                SW_SHOWNORMAL);
}
