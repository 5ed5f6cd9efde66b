; The installer of both programs for Windows: per machine into Program Files, Start-menu
; shortcuts with the programs' Russian names, optional desktop shortcuts, and the uninstaller
; (uninstaller.nsi) registered in "Programs and Features". Silent with /S, both ways. Over an
; existing install it replaces the programs only once neither runs; silent, it fails with status 2
; and leaves that install as it was.
;   makensis -DVERSION=1.0 -DDIST=<folder with the .exe> -DICON=<.ico> -DREADME=<read-me>
;            -DUNINSTALLER=<uninstall.exe> -DLESSONS_NSH=<lessons.nsh> -DOUTFILE=<setup.exe>
;            installer.nsi
; 64-bit: the programs are 64-bit, and so the installer writes the 64-bit registry and Program
; Files (and runs where there is no 32-bit subsystem).
Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma
ManifestDPIAware true
RequestExecutionLevel admin

!addincludedir "${__FILEDIR__}"
!include "common.nsh"

Name "${PRODUCT} ${VERSION}"
OutFile "${OUTFILE}"
InstallDir "$PROGRAMFILES64\${PRODUCT}"
; Over an existing install, by default into its folder.
InstallDirRegKey HKLM "${UNINSTALL_KEY}" "InstallLocation"
ShowInstDetails show
BrandingText "${PRODUCT} ${VERSION}"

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
!define MUI_ABORTWARNING
!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_COMPONENTS
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_LANGUAGE "Russian"

Function .onInit
  SetShellVarContext all
  SetRegView 64
FunctionEnd

!insertmacro LESSON_REMOVE_PROGRAMS "" "установить"

; Sets $R0 to the top folder this install creates: $INSTDIR or one of its parents. Over an
; existing install in $INSTDIR, the one recorded then (by an earlier installer, which recorded
; none: $INSTDIR, which its uninstaller removed); "" for a folder that was there before, not made
; by an install. The uninstaller removes the folders up to that one, when empty.
Function FindCreatedFolder
  ${If} ${FileExists} "$INSTDIR\*.*"
    ReadRegStr $R1 HKLM "${UNINSTALL_KEY}" "InstallLocation"
    ${If} $R1 != $INSTDIR
      StrCpy $R0 ""
    ${Else}
      ClearErrors
      ReadRegStr $R0 HKLM "${UNINSTALL_KEY}" "CreatedFolder"
      ${If} ${Errors}
        StrCpy $R0 "$INSTDIR"
      ${EndIf}
    ${EndIf}
  ${Else}
    StrCpy $R0 "$INSTDIR"
    ${Do}
      ${GetParent} $R0 $R1
      ${If} $R1 == ""
      ${OrIf} ${FileExists} "$R1\*.*"
        ${Break}
      ${EndIf}
      StrCpy $R0 $R1
    ${Loop}
  ${EndIf}
FunctionEnd

; An install in a folder other than $INSTDIR is uninstalled first, so that it is not left behind
; without its entry: its programs removed here, once neither runs, and the rest by its own
; uninstaller. An uninstaller of an earlier installer (NSIS's own, which would end at once) runs
; where it is (_?=) and waits; its file and folder are then removed here.
Function UninstallElsewhere
  ReadRegStr $R1 HKLM "${UNINSTALL_KEY}" "InstallLocation"
  ${If} $R1 == ""
  ${OrIf} $R1 == $INSTDIR
  ${OrIfNot} ${FileExists} "$R1\uninstall.exe"
    Return
  ${EndIf}
  StrCpy $R3 "$INSTDIR"
  StrCpy $INSTDIR "$R1"
  Call RemovePrograms
  StrCpy $INSTDIR "$R3"
  ClearErrors
  ExecWait '"$R1\uninstall.exe" /S _?=$R1' $R2
  ${If} ${Errors}
  ${OrIf} $R2 != 0
    StrCpy $R2 "Не удалось удалить «${PRODUCT}» из папки $R1."
    MessageBox MB_OK|MB_ICONSTOP "$R2" /SD IDOK
    DetailPrint "$R2"
    SetErrorLevel 2
    Abort
  ${EndIf}
  ${For} $R2 1 50
    ${IfNot} ${FileExists} "$R1\uninstall.exe"
      ${Break}
    ${EndIf}
    Sleep 100
  ${Next}
  ${If} ${FileExists} "$R1\uninstall.exe"
    Delete "$R1\uninstall.exe"
    RMDir "$R1"
  ${EndIf}
FunctionEnd

; Each program's file, its shortcut in the Start menu and on the desktop.
!macro _LESSON_FILE FILE NAME
  File "${DIST}\${FILE}"
!macroend
!macro _LESSON_MENU_SHORTCUT FILE NAME
  CreateShortCut "$SMPROGRAMS\${NAME}.lnk" "$INSTDIR\${FILE}"
!macroend
!macro _LESSON_DESKTOP_SHORTCUT FILE NAME
  CreateShortCut "$DESKTOP\${NAME}.lnk" "$INSTDIR\${FILE}"
!macroend

Section "Программы" SecPrograms
  SectionIn RO
  Call UninstallElsewhere
  Call FindCreatedFolder
  ; An install there already: its programs first, once neither runs.
  Call RemovePrograms
  SetOutPath "$INSTDIR"
  !insertmacro LESSON_EACH_PROGRAM _LESSON_FILE
  File "/oname=readme-ru.txt" "${README}"
  File "/oname=uninstall.exe" "${UNINSTALLER}"

  !insertmacro LESSON_EACH_PROGRAM _LESSON_MENU_SHORTCUT

  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\${LESSON_FIRST_PROGRAM},0"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
  WriteRegStr HKLM "${UNINSTALL_KEY}" "CreatedFolder" "$R0"
SectionEnd

Section "Ярлыки на столе" SecDesktop
  !insertmacro LESSON_EACH_PROGRAM _LESSON_DESKTOP_SHORTCUT
SectionEnd

; The size "Programs and Features" shows, in KiB: that of the sections installed.
Section "-EstimatedSize"
  SectionGetSize ${SecPrograms} $0
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "EstimatedSize" $0
SectionEnd

!insertmacro MUI_FUNCTION_DESCRIPTION_BEGIN
  !insertmacro MUI_DESCRIPTION_TEXT ${SecPrograms} "${LESSON_PROGRAM_NAMES} в папке программ, их ярлыки в меню «Пуск» и программа удаления."
  !insertmacro MUI_DESCRIPTION_TEXT ${SecDesktop} "Ярлыки обеих программ на рабочем столе всех пользователей."
!insertmacro MUI_FUNCTION_DESCRIPTION_END
