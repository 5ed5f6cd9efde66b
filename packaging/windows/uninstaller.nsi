; The uninstaller, uninstall.exe in the install folder, which the installer ships.
;   makensis -DVERSION=1.0 -DICON=<.ico> -DLESSONS_NSH=<lessons.nsh> -DOUTFILE=<uninstall.exe>
;            uninstaller.nsi
; A program cannot delete its own file while it runs, so NSIS's own uninstaller copies itself
; away and ends at once, with status 0 whatever the copy then does. uninstall.exe instead writes
; that uninstaller (the "Uninstall" section below) into its temporary folder, runs it on its own
; folder, waits for it and ends with its status: 0 when all is removed, 2 when a lesson program
; still runs (and nothing was removed). The uninstaller removes all but uninstall.exe and its
; folder, and leaves those to a copy of itself that waits until uninstall.exe has ended. /S
; passes on: silent.
Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma
ManifestDPIAware true
RequestExecutionLevel admin
SilentInstall silent

!addincludedir "${__FILEDIR__}"
!include "common.nsh"

Name "${PRODUCT} ${VERSION}"
OutFile "${OUTFILE}"
BrandingText "${PRODUCT} ${VERSION}"
ShowUninstDetails show

VIProductVersion "${VERSION}.0.0"
VIAddVersionKey /LANG=1049 "ProductName" "${PRODUCT}"
VIAddVersionKey /LANG=1049 "FileDescription" "Удаление: ${PRODUCT} ${VERSION}"
VIAddVersionKey /LANG=1049 "CompanyName" "${PUBLISHER}"
VIAddVersionKey /LANG=1049 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1049 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=1049 "LegalCopyright" "© 2026 ${PUBLISHER}"

!include "MUI2.nsh"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!insertmacro MUI_UNPAGE_CONFIRM
; The uninstall stops only while a lesson program runs, before anything is removed.
!define MUI_INSTFILESPAGE_ABORTHEADER_TEXT "Удаление отменено"
!define MUI_INSTFILESPAGE_ABORTHEADER_SUBTEXT "Программы остаются на компьютере: урок ещё открыт."
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "Russian"

!insertmacro LESSON_REMOVE_PROGRAMS "un." "удалить"

; uninstall.exe: starts the uninstaller on its own folder and waits for it.
Section
  InitPluginsDir
  WriteUninstaller "$PLUGINSDIR\uninstaller.exe"
  ${GetParameters} $0
  ClearErrors
  ${GetOptions} $0 "/S" $1
  ${If} ${Errors}
    StrCpy $1 ""
  ${Else}
    StrCpy $1 "/S"
  ${EndIf}
  ClearErrors
  ; _?= comes last and unquoted; NSIS's uninstaller then runs where it is, on that folder.
  ExecWait '"$PLUGINSDIR\uninstaller.exe" $1 _?=$EXEDIR' $0
  ${If} ${Errors}
    SetErrorLevel 3
  ${Else}
    SetErrorLevel $0
  ${EndIf}
SectionEnd

; With /CLEANUP=<levels> (started by the uninstaller below): waits for uninstall.exe to end,
; deletes it, then removes $INSTDIR and as many of its parents as <levels> says (-1: none), each
; only when empty, stopping at the first one that is not.
Function un.onInit
  SetShellVarContext all
  SetRegView 64
  ${GetParameters} $0
  ClearErrors
  ${GetOptions} $0 "/CLEANUP=" $0
  ${IfNot} ${Errors}
    ${For} $1 1 300
      Delete "$INSTDIR\uninstall.exe"
      ${IfNot} ${FileExists} "$INSTDIR\uninstall.exe"
        ${Break}
      ${EndIf}
      Sleep 100
    ${Next}
    ${If} ${FileExists} "$INSTDIR\uninstall.exe"
      Delete /REBOOTOK "$INSTDIR\uninstall.exe"
      RMDir /REBOOTOK "$INSTDIR"
    ${ElseIf} $0 >= 0
      StrCpy $1 "$INSTDIR"
      ${Do}
        RMDir "$1"
        ${If} ${FileExists} "$1\*.*"
        ${OrIf} $0 == 0
          ${Break}
        ${EndIf}
        IntOp $0 $0 - 1
        ${GetParent} $1 $1
      ${Loop}
    ${EndIf}
    ; This copy, in uninstall.exe's temporary folder, once Windows starts again.
    Delete /REBOOTOK "$EXEPATH"
    RMDir /REBOOTOK "$EXEDIR"
    Quit
  ${EndIf}
FunctionEnd

; Sets $0 to the number of $INSTDIR's parents the installer created, from the top one it recorded
; in the entry: -1 when it made not even $INSTDIR (a folder that was there before); 0, the install
; folder only, without a record (an older installer) or with one that is not above $INSTDIR.
Function un.CreatedLevels
  ClearErrors
  ReadRegStr $1 HKLM "${UNINSTALL_KEY}" "CreatedFolder"
  ${If} ${Errors}
    StrCpy $0 0
    Return
  ${ElseIf} $1 == ""
    StrCpy $0 -1
    Return
  ${EndIf}
  StrCpy $0 0
  StrCpy $2 "$INSTDIR"
  ${DoUntil} $2 == $1
    ${GetParent} $2 $2
    ${If} $2 == ""
      StrCpy $0 0
      ${Break}
    ${EndIf}
    IntOp $0 $0 + 1
  ${Loop}
FunctionEnd

; Each program's shortcuts, in the Start menu and on the desktop.
!macro _LESSON_DELETE_SHORTCUTS FILE NAME
  Delete "$SMPROGRAMS\${NAME}.lnk"
  Delete "$DESKTOP\${NAME}.lnk"
!macroend

Section "Uninstall"
  ; First the programs: while one runs, this stops here with nothing removed.
  Call un.RemovePrograms
  Delete "$INSTDIR\readme-ru.txt"
  !insertmacro LESSON_EACH_PROGRAM _LESSON_DELETE_SHORTCUTS
  Call un.CreatedLevels
  DeleteRegKey HKLM "${UNINSTALL_KEY}"
  ; uninstall.exe, which waits for this, and the folders: by a copy of this that outlives it.
  Exec '"$EXEPATH" /CLEANUP=$0 _?=$INSTDIR'
SectionEnd
