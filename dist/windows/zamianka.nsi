; The Windows game's installer: for the user who runs it, with no
; administrator rights, into %LOCALAPPDATA%\Programs\zamianka, with a
; Start-menu shortcut and an entry in the list of installed apps. The player's
; folder (%APPDATA%\zamianka) is never touched, neither by an install over an
; older version nor by the uninstaller.
; makensis -DVERSION=1.0.0 -DSOURCE=<the installed folder> -DOUTFILE=<setup.exe> zamianka.nsi
Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel user
ManifestDPIAware true

!define APP_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\pl.zamianka.Zamianka"

Name "Zamianka"
OutFile "${OUTFILE}"
InstallDir "$LOCALAPPDATA\Programs\zamianka"
BrandingText "Zamianka ${VERSION}"
VIProductVersion "${VERSION}.0"
VIAddVersionKey /LANG=1045 "ProductName" "Zamianka"
VIAddVersionKey /LANG=1045 "FileDescription" "Instalator gry Zamianka"
VIAddVersionKey /LANG=1045 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1045 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=1045 "LegalCopyright" "Copyright (c) 2026 the zamianka developers, MIT License"

!include "MUI2.nsh"
!define MUI_ICON "${SOURCE}\zamianka.ico"
!define MUI_UNICON "${SOURCE}\zamianka.ico"
!define MUI_FINISHPAGE_RUN "$INSTDIR\zamianka.exe"
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "Polish"

; What the game installs, so that an install over an older version and the
; uninstaller remove exactly that.
!macro remove_game_files
  RMDir /r "$INSTDIR\grafika"
  RMDir /r "$INSTDIR\bajki"
  RMDir /r "$INSTDIR\muz"
  RMDir /r "$INSTDIR\licences"
  Delete "$INSTDIR\zamianka.exe"
  Delete "$INSTDIR\zamianka.ico"
  Delete "$INSTDIR\LICENSE.txt"
  Delete "$INSTDIR\NOTICE.txt"
!macroend

Section
  SetShellVarContext current
  !insertmacro remove_game_files
  SetOutPath "$INSTDIR"
  File /r "${SOURCE}\*.*"
  WriteUninstaller "$INSTDIR\uninstall.exe"
  CreateShortcut "$SMPROGRAMS\Zamianka.lnk" "$INSTDIR\zamianka.exe" "" "$INSTDIR\zamianka.exe" 0
  WriteRegStr HKCU "${APP_KEY}" "DisplayName" "Zamianka"
  WriteRegStr HKCU "${APP_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKCU "${APP_KEY}" "Publisher" "the zamianka developers"
  WriteRegStr HKCU "${APP_KEY}" "DisplayIcon" "$INSTDIR\zamianka.exe"
  WriteRegStr HKCU "${APP_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKCU "${APP_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKCU "${APP_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD HKCU "${APP_KEY}" "NoModify" 1
  WriteRegDWORD HKCU "${APP_KEY}" "NoRepair" 1
  WriteRegDWORD HKCU "${APP_KEY}" "EstimatedSize" ${SIZE_KB}
SectionEnd

Section "Uninstall"
  SetShellVarContext current
  Delete "$SMPROGRAMS\Zamianka.lnk"
  !insertmacro remove_game_files
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"
  DeleteRegKey HKCU "${APP_KEY}"
SectionEnd
