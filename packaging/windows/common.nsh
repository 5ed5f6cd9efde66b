; What the installer and the uninstaller share: the names, the uninstall entry's key, and the
; removal of the programs, which waits until none of them runs. The programs and their names come
; from LESSONS_NSH (lessons.nsh.in, filled in by the build).
!include "LogicLib.nsh"
!include "FileFunc.nsh"

!define PRODUCT "Уроки энергии"
!define PUBLISHER "Energy Lessons team"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\EnergyLessons"
!include "${LESSONS_NSH}"

; Adds the program FILE of $INSTDIR, named NAME, to the list in $R0 (count $R1) when it runs, or
; when it is still there after a Delete (with DELETE 1).
; Windows maps a running program's file: it can then be neither opened for writing nor deleted
; (it can be renamed, which is why renaming tells nothing). Opening with "a" changes nothing in an
; existing file.
!macro _LESSON_RUNNING FILE NAME DELETE
  ${If} ${FileExists} "$INSTDIR\${FILE}"
    !if ${DELETE} == 1
      Delete "$INSTDIR\${FILE}"
      ${If} ${FileExists} "$INSTDIR\${FILE}"
        StrCpy $R2 1
      ${Else}
        StrCpy $R2 0
      ${EndIf}
    !else
      ClearErrors
      FileOpen $R2 "$INSTDIR\${FILE}" a
      ${If} ${Errors}
        StrCpy $R2 1
      ${Else}
        FileClose $R2
        StrCpy $R2 0
      ${EndIf}
    !endif
    ${If} $R2 == 1
      ${If} $R1 == 0
        StrCpy $R0 "«${NAME}»"
      ${Else}
        StrCpy $R0 "$R0 и «${NAME}»"
      ${EndIf}
      IntOp $R1 $R1 + 1
    ${EndIf}
  ${EndIf}
!macroend
!macro _LESSON_RUNNING_OPEN FILE NAME
  !insertmacro _LESSON_RUNNING "${FILE}" "${NAME}" 0
!macroend
!macro _LESSON_RUNNING_DELETED FILE NAME
  !insertmacro _LESSON_RUNNING "${FILE}" "${NAME}" 1
!macroend

; Function <UN>RemovePrograms: deletes the programs from $INSTDIR once none of them
; runs, before anything else is touched. While one runs it asks, in Russian, to close it (Retry,
; Cancel). On Cancel, and at once when silent, it stops the install or uninstall with status 2 and
; leaves everything as it was. Only a program started between the check and the deletion can be
; caught half way, one program deleted and the other not: the entry and the uninstaller are then
; still there, and the message asks about the one left.
; UN: "" in the installer, "un." in the uninstaller; ACTION: what closing the programs allows.
!macro LESSON_REMOVE_PROGRAMS UN ACTION
  Function ${UN}RemovePrograms
    Push $R0
    Push $R1
    Push $R2
    ${Do}
      StrCpy $R0 ""
      StrCpy $R1 0
      !insertmacro LESSON_EACH_PROGRAM _LESSON_RUNNING_OPEN
      ${If} $R1 == 0
        !insertmacro LESSON_EACH_PROGRAM _LESSON_RUNNING_DELETED
        ${If} $R1 == 0
          ${Break}
        ${EndIf}
      ${EndIf}
      ${If} $R1 == 1
        StrCpy $R0 "Программа $R0 ещё открыта. Закройте её, чтобы ${ACTION} «${PRODUCT}», и повторите попытку."
      ${Else}
        StrCpy $R0 "Программы $R0 ещё открыты. Закройте их, чтобы ${ACTION} «${PRODUCT}», и повторите попытку."
      ${EndIf}
      MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION "$R0" /SD IDCANCEL IDRETRY retry
      DetailPrint "$R0"
      SetErrorLevel 2
      Abort
      retry:
    ${Loop}
    Pop $R2
    Pop $R1
    Pop $R0
  FunctionEnd
!macroend
