; The installer of both programs for Windows: per machine into Program Files, Start-menu
; shortcuts with the programs' Russian names, optional desktop shortcuts, and an uninstaller
; registered in "Programs and Features". Silent with /S, both ways.
;   makensis -DVERSION=1.0 -DDIST=<folder with both .exe> -DICON=<.ico> -DREADME=<read-me>
;            -DOUTFILE=<setup.exe> installer.nsi
; 64-bit: the programs are 64-bit, and so the installer writes the 64-bit registry and Program
; Files (and runs where there is no 32-bit subsystem).
Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma
ManifestDPIAware true
RequestExecutionLevel admin

!define PRODUCT "Уроки энергии"
!define PUBLISHER "Energy Lessons team"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\EnergyLessons"
!define UPTOSS_NAME "Бросок вверх"
!define SIDETOSS_NAME "Бросок горизонтально"

Name "${PRODUCT} ${VERSION}"
OutFile "${OUTFILE}"
InstallDir "$PROGRAMFILES64\${PRODUCT}"
ShowInstDetails show
BrandingText "${PRODUCT} ${VERSION}"
ShowUninstDetails show

VIProductVersion "${VERSION}.0.0"
VIAddVersionKey /LANG=1049 "ProductName" "${PRODUCT}"
VIAddVersionKey /LANG=1049 "FileDescription" "Установка: ${PRODUCT} ${VERSION}"
VIAddVersionKey /LANG=1049 "CompanyName" "${PUBLISHER}"
VIAddVersionKey /LANG=1049 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1049 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=1049 "LegalCopyright" "© 2026 ${PUBLISHER}"

!include "MUI2.nsh"
!include "x64.nsh"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_ABORTWARNING
!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_COMPONENTS
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "Russian"

Function .onInit
  SetShellVarContext all
  SetRegView 64
FunctionEnd

Function un.onInit
  SetShellVarContext all
  SetRegView 64
FunctionEnd

Section "Программы" SecPrograms
  SectionIn RO
  SetOutPath "$INSTDIR"
  File "${DIST}\uptoss.exe"
  File "${DIST}\sidetoss.exe"
  File "/oname=readme-ru.txt" "${README}"
  WriteUninstaller "$INSTDIR\uninstall.exe"

  CreateShortCut "$SMPROGRAMS\${UPTOSS_NAME}.lnk" "$INSTDIR\uptoss.exe"
  CreateShortCut "$SMPROGRAMS\${SIDETOSS_NAME}.lnk" "$INSTDIR\sidetoss.exe"

  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\uptoss.exe,0"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

Section "Ярлыки на столе" SecDesktop
  CreateShortCut "$DESKTOP\${UPTOSS_NAME}.lnk" "$INSTDIR\uptoss.exe"
  CreateShortCut "$DESKTOP\${SIDETOSS_NAME}.lnk" "$INSTDIR\sidetoss.exe"
SectionEnd

; The size "Programs and Features" shows, in KiB: that of the sections installed.
Section "-EstimatedSize"
  SectionGetSize ${SecPrograms} $0
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "EstimatedSize" $0
SectionEnd

!insertmacro MUI_FUNCTION_DESCRIPTION_BEGIN
  !insertmacro MUI_DESCRIPTION_TEXT ${SecPrograms} "«${UPTOSS_NAME}» и «${SIDETOSS_NAME}» в папке программ, их ярлыки в меню «Пуск» и программа удаления."
  !insertmacro MUI_DESCRIPTION_TEXT ${SecDesktop} "Ярлыки обеих программ на рабочем столе всех пользователей."
!insertmacro MUI_FUNCTION_DESCRIPTION_END

Section "Uninstall"
  Delete "$SMPROGRAMS\${UPTOSS_NAME}.lnk"
  Delete "$SMPROGRAMS\${SIDETOSS_NAME}.lnk"
  Delete "$DESKTOP\${UPTOSS_NAME}.lnk"
  Delete "$DESKTOP\${SIDETOSS_NAME}.lnk"
  Delete "$INSTDIR\uptoss.exe"
  Delete "$INSTDIR\sidetoss.exe"
  Delete "$INSTDIR\readme-ru.txt"
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"
  DeleteRegKey HKLM "${UNINSTALL_KEY}"
SectionEnd
