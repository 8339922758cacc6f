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

void TDialogosWin32::Informa(const std::string& cTexto) {
  MessageBoxW(propietaria_(), win32::Amplia(cTexto).c_str(), L"",
              MB_OK | MB_ICONINFORMATION | MB_SYSTEMMODAL);
}

std::string TDialogosWin32::PideArchivo(const std::string& cTitulo,
                                        const std::vector<FiltroArchivo>& filtros) {
  const std::wstring lista = ListaDeFiltros(filtros);
  const std::wstring titulo = win32::Amplia(cTitulo);
  // Room for the longest path Windows takes.
  std::wstring ruta(32768, L'\0');
  OPENFILENAMEW ofn{};
  ofn.lStructSize = sizeof(ofn);
  ofn.hwndOwner = propietaria_();
  ofn.lpstrFilter = lista.c_str();
  ofn.nFilterIndex = 1;
  ofn.lpstrFile = ruta.data();
  ofn.nMaxFile = static_cast<DWORD>(ruta.size());
  ofn.lpstrTitle = titulo.c_str();
  ofn.Flags = OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST | OFN_NOCHANGEDIR | OFN_LONGNAMES |
              OFN_EXPLORER | OFN_HIDEREADONLY;
  if (!GetOpenFileNameW(&ofn)) return {};
  ruta.resize(ruta.find(L'\0'));
  return win32::Estrecha(ruta);
}

void TDialogosWin32::AbreDireccion(const std::string& cDireccion) {
  ShellExecuteW(propietaria_(), L"open", win32::Amplia(cDireccion).c_str(), nullptr, nullptr,
                SW_SHOWNORMAL);
}
