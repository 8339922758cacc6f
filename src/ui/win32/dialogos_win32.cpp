#include "dialogos_win32.h"

#include "interno_win32.h"
// After <windows.h>: the shell's item lists.
#include <shlobj.h>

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

// A task dialog, which takes a button of the program's own beside the system's "Aceptar". It is
// looked up rather than imported: only the version 6 common controls have it, and a program
// without their manifest must still start; there, a question box asks instead.
bool TDialogosWin32::OfreceCarpeta(const std::string& cTitulo, const std::string& cTexto) {
  using Funcion = HRESULT(WINAPI*)(const TASKDIALOGCONFIG*, int*, int*, BOOL*);
  const HMODULE comunes = GetModuleHandleW(L"comctl32.dll");
  const auto tarea = comunes == nullptr ? nullptr
                                        : reinterpret_cast<Funcion>(reinterpret_cast<void*>(
                                              GetProcAddress(comunes, "TaskDialogIndirect")));
  const std::wstring texto = win32::Amplia(cTexto);
  const std::wstring titulo = win32::Amplia(cTitulo);
  if (tarea == nullptr)
    return MessageBoxW(propietaria_(), (texto + L"\r\n\r\n¿Abrir la carpeta?").c_str(),
                       titulo.c_str(),
                       MB_YESNO | MB_ICONINFORMATION | MB_DEFBUTTON2 | MB_SYSTEMMODAL) == IDYES;
  constexpr int kAbrirCarpeta = 100;
  const TASKDIALOG_BUTTON boton{kAbrirCarpeta, L"Abrir &carpeta"};
  TASKDIALOGCONFIG config{};
  config.cbSize = sizeof(config);
  config.hwndParent = propietaria_();
  config.dwFlags = TDF_ALLOW_DIALOG_CANCELLATION;
  config.dwCommonButtons = TDCBF_OK_BUTTON;
  config.pszWindowTitle = titulo.c_str();
  config.pszMainIcon = TD_INFORMATION_ICON;
  config.pszContent = texto.c_str();
  config.cButtons = 1;
  config.pButtons = &boton;
  config.nDefaultButton = IDOK;
  int pulsado = 0;
  if (FAILED(tarea(&config, &pulsado, nullptr, nullptr))) return false;
  return pulsado == kAbrirCarpeta;
}

// Explorer with the file selected, through the shell rather than a command line built from the
// name; where the shell cannot, the folder opens.
void TDialogosWin32::AbreCarpeta(const std::string& cArchivo) {
  const std::wstring archivo = win32::Amplia(cArchivo);
  const HRESULT com = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE);
  bool abierta = false;
  if (PIDLIST_ABSOLUTE item = ILCreateFromPathW(archivo.c_str())) {
    abierta = SUCCEEDED(SHOpenFolderAndSelectItems(item, 0, nullptr, 0));
    ILFree(item);
  }
  if (SUCCEEDED(com)) CoUninitialize();
  if (abierta) return;
  const std::wstring carpeta = archivo.substr(0, archivo.find_last_of(L"\\/"));
  ShellExecuteW(propietaria_(), L"open", carpeta.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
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
