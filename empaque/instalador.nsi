; The Windows installer: per user, so that it runs without an administrator. It puts both programs
; and the LÉAME in the user's own program folder, adds a Start-menu shortcut (and, if asked, one on
; the desktop), offers the window in "Abrir con" for results files without taking over the default
; program of any other kind of file, and registers its uninstaller under "Aplicaciones".
;
; makensis -INPUTCHARSET UTF8 -DVERSION=1.0.0 -DORIGEN=FOLDER -DSALIDA=FILE.exe -DICONO=FILE.ico
;   instalador.nsi
; FOLDER holds analizador.exe, analizador-cli.exe and LÉAME.txt, as the ZIP does.

Unicode true
Target amd64-unicode
ManifestDPIAware true
RequestExecutionLevel user
SetCompressor /SOLID lzma

!macro Requiere SIMBOLO
  !ifndef ${SIMBOLO}
    !error "Falta ${SIMBOLO}: makensis -DVERSION=... -DORIGEN=... -DSALIDA=... -DICONO=..."
  !endif
!macroend
!insertmacro Requiere VERSION
!insertmacro Requiere ORIGEN
!insertmacro Requiere SALIDA
!insertmacro Requiere ICONO

!define NOMBRE "Analizador de resultados"
!define EDITOR "Analizador de resultados"
!define PROGRAMA "analizador.exe"
!define DESINSTALADOR "Desinstalar.exe"
!define CLAVE_APLICACION "Software\Microsoft\Windows\CurrentVersion\Uninstall\Analizador de resultados"
!define CLAVE_AJUSTES "Software\Analizador"
!define PROGID "Analizador.Resultados"
!define CLASES "Software\Classes"

Name "${NOMBRE}"
Caption "${NOMBRE} ${VERSION}"
OutFile "${SALIDA}"
InstallDir "$LOCALAPPDATA\Programs\${NOMBRE}"
InstallDirRegKey HKCU "${CLAVE_APLICACION}" "InstallLocation"
BrandingText "${NOMBRE} ${VERSION}"

VIProductVersion "${VERSION}.0"
VIFileVersion "${VERSION}.0"
VIAddVersionKey /LANG=3082 "ProductName" "${NOMBRE}"
VIAddVersionKey /LANG=3082 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=3082 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=3082 "FileDescription" "Instalador de ${NOMBRE} ${VERSION}"
VIAddVersionKey /LANG=3082 "CompanyName" "${EDITOR}"
VIAddVersionKey /LANG=3082 "LegalCopyright" "${EDITOR}"

!include "MUI2.nsh"
!include "FileFunc.nsh"

!define MUI_ICON "${ICONO}"
!define MUI_UNICON "${ICONO}"
!define MUI_ABORTWARNING

; The pages in the words our users use ("carpeta", "computadora"), and titles that fit.
!define MUI_WELCOMEPAGE_TITLE "Instalar ${NOMBRE} ${VERSION}"
!define MUI_WELCOMEPAGE_TEXT "Este asistente instala ${NOMBRE} ${VERSION} para su usuario de esta computadora: no hacen falta permisos de administrador.$\r$\n$\r$\nSi una versión anterior está abierta, ciérrela antes de continuar. Sus ajustes se conservan.$\r$\n$\r$\nPulse Siguiente para continuar."
!insertmacro MUI_PAGE_WELCOME
; The LÉAME, shown as a page to read: nothing to accept.
!define MUI_PAGE_HEADER_TEXT "Léame"
!define MUI_PAGE_HEADER_SUBTEXT "Qué hace ${NOMBRE} ${VERSION} y cómo se usa."
!define MUI_LICENSEPAGE_TEXT_TOP "Lea esto antes de instalar."
!define MUI_LICENSEPAGE_TEXT_BOTTOM "Pulse Siguiente para continuar."
!define MUI_LICENSEPAGE_BUTTON "&Siguiente >"
!insertmacro MUI_PAGE_LICENSE "${ORIGEN}\LÉAME.txt"
!insertmacro MUI_PAGE_COMPONENTS
!define MUI_PAGE_HEADER_TEXT "Carpeta de instalación"
!define MUI_PAGE_HEADER_SUBTEXT "Elija la carpeta donde instalar ${NOMBRE}."
!define MUI_DIRECTORYPAGE_TEXT_TOP "${NOMBRE} se instalará en la carpeta siguiente. Para instalarlo en otra, pulse Examinar y elíjala. Pulse Instalar para comenzar la instalación."
!define MUI_DIRECTORYPAGE_TEXT_DESTINATION "Carpeta de destino"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!define MUI_FINISHPAGE_TITLE "Instalación terminada"
!define MUI_FINISHPAGE_TEXT "${NOMBRE} ${VERSION} quedó instalado. Está en el menú Inicio, y en $\"Abrir con$\" de los archivos de resultados (.rech, .acep, .txt y .zip).$\r$\n$\r$\nPulse Terminar para cerrar el asistente."
!define MUI_FINISHPAGE_RUN "$INSTDIR\${PROGRAMA}"
!define MUI_FINISHPAGE_RUN_TEXT "Abrir ${NOMBRE}"
!insertmacro MUI_PAGE_FINISH

!define MUI_UNCONFIRMPAGE_TEXT_TOP "${NOMBRE} se desinstalará de la carpeta siguiente. Pulse Desinstalar para comenzar."
!define MUI_UNCONFIRMPAGE_TEXT_LOCATION "Se desinstalará de:"
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES

!insertmacro MUI_LANGUAGE "Spanish"
LangString ^DirBrowseText ${LANG_SPANISH} "Elija la carpeta donde instalar $(^NameDA):"
LangString ^CreateFolder ${LANG_SPANISH} "Creando la carpeta: "
LangString ^OutputFolder ${LANG_SPANISH} "Carpeta de destino: "
LangString ^RemoveFolder ${LANG_SPANISH} "Borrando la carpeta: "

Section "${NOMBRE}" SecPrograma
  SectionIn RO
  SetOutPath "$INSTDIR"
  File "${ORIGEN}\analizador.exe"
  File "${ORIGEN}\analizador-cli.exe"
  File "${ORIGEN}\LÉAME.txt"
  WriteUninstaller "$INSTDIR\${DESINSTALADOR}"
  CreateShortcut "$SMPROGRAMS\${NOMBRE}.lnk" "$INSTDIR\${PROGRAMA}"

  ; "Aplicaciones": how to remove it.
  WriteRegStr HKCU "${CLAVE_APLICACION}" "DisplayName" "${NOMBRE}"
  WriteRegStr HKCU "${CLAVE_APLICACION}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKCU "${CLAVE_APLICACION}" "Publisher" "${EDITOR}"
  WriteRegStr HKCU "${CLAVE_APLICACION}" "DisplayIcon" "$INSTDIR\${PROGRAMA},0"
  WriteRegStr HKCU "${CLAVE_APLICACION}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKCU "${CLAVE_APLICACION}" "UninstallString" '"$INSTDIR\${DESINSTALADOR}"'
  WriteRegStr HKCU "${CLAVE_APLICACION}" "QuietUninstallString" '"$INSTDIR\${DESINSTALADOR}" /S'
  WriteRegDWORD HKCU "${CLAVE_APLICACION}" "NoModify" 1
  WriteRegDWORD HKCU "${CLAVE_APLICACION}" "NoRepair" 1
  ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
  IntFmt $0 "0x%08X" $0
  WriteRegDWORD HKCU "${CLAVE_APLICACION}" "EstimatedSize" "$0"

  ; "Abrir con": a ProgID that opens a file in the window, named by the results files' own
  ; extensions; text and ZIP files list the program among theirs and keep their own default.
  WriteRegStr HKCU "${CLASES}\${PROGID}" "" "Resultados de la validación"
  WriteRegStr HKCU "${CLASES}\${PROGID}\DefaultIcon" "" "$INSTDIR\${PROGRAMA},0"
  WriteRegStr HKCU "${CLASES}\${PROGID}\shell\open\command" "" '"$INSTDIR\${PROGRAMA}" "%1"'
  WriteRegStr HKCU "${CLASES}\.rech" "" "${PROGID}"
  WriteRegStr HKCU "${CLASES}\.acep" "" "${PROGID}"
  WriteRegStr HKCU "${CLASES}\.rech\OpenWithProgids" "${PROGID}" ""
  WriteRegStr HKCU "${CLASES}\.acep\OpenWithProgids" "${PROGID}" ""
  WriteRegStr HKCU "${CLASES}\Applications\${PROGRAMA}" "FriendlyAppName" "${NOMBRE}"
  WriteRegStr HKCU "${CLASES}\Applications\${PROGRAMA}\shell\open\command" "" '"$INSTDIR\${PROGRAMA}" "%1"'
  WriteRegStr HKCU "${CLASES}\Applications\${PROGRAMA}\SupportedTypes" ".txt" ""
  WriteRegStr HKCU "${CLASES}\Applications\${PROGRAMA}\SupportedTypes" ".zip" ""
  WriteRegStr HKCU "${CLASES}\Applications\${PROGRAMA}\SupportedTypes" ".rech" ""
  WriteRegStr HKCU "${CLASES}\Applications\${PROGRAMA}\SupportedTypes" ".acep" ""
  ; SHCNE_ASSOCCHANGED: Explorer reads the associations again.
  System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'
SectionEnd

Section /o "Icono en el escritorio" SecEscritorio
  CreateShortcut "$DESKTOP\${NOMBRE}.lnk" "$INSTDIR\${PROGRAMA}"
SectionEnd

!insertmacro MUI_FUNCTION_DESCRIPTION_BEGIN
  !insertmacro MUI_DESCRIPTION_TEXT ${SecPrograma} "La ventana, la orden analizador-cli y el LÉAME."
  !insertmacro MUI_DESCRIPTION_TEXT ${SecEscritorio} "Un acceso directo a la ventana en el escritorio."
!insertmacro MUI_FUNCTION_DESCRIPTION_END

; An extension's default is removed only while it still names this program's ProgID.
!macro QuitaExtension EXTENSION
  DeleteRegValue HKCU "${CLASES}\${EXTENSION}\OpenWithProgids" "${PROGID}"
  DeleteRegKey /ifempty HKCU "${CLASES}\${EXTENSION}\OpenWithProgids"
  ReadRegStr $0 HKCU "${CLASES}\${EXTENSION}" ""
  StrCmp $0 "${PROGID}" 0 +2
    DeleteRegValue HKCU "${CLASES}\${EXTENSION}" ""
  DeleteRegKey /ifempty HKCU "${CLASES}\${EXTENSION}"
!macroend

Section "Uninstall"
  Delete "$INSTDIR\analizador.exe"
  Delete "$INSTDIR\analizador-cli.exe"
  Delete "$INSTDIR\LÉAME.txt"
  Delete "$INSTDIR\${DESINSTALADOR}"
  RMDir "$INSTDIR"
  Delete "$SMPROGRAMS\${NOMBRE}.lnk"
  Delete "$DESKTOP\${NOMBRE}.lnk"

  DeleteRegKey HKCU "${CLAVE_APLICACION}"
  DeleteRegKey HKCU "${CLASES}\${PROGID}"
  DeleteRegKey HKCU "${CLASES}\Applications\${PROGRAMA}"
  !insertmacro QuitaExtension ".rech"
  !insertmacro QuitaExtension ".acep"
  System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'

  ; The window's settings stay when asked to, and always in a silent removal (an upgrade by
  ; script keeps them).
  IfSilent fin
  MessageBox MB_YESNO|MB_ICONQUESTION|MB_DEFBUTTON1 \
    "¿Conservar los ajustes de la ventana (la carpeta del último archivo abierto y el lugar de la ventana)?" \
    IDYES fin
  DeleteRegKey HKCU "${CLAVE_AJUSTES}"
  fin:
SectionEnd
