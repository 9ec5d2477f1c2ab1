; The Windows setup of Ruvane Calendar, built by scripts/package with makensis.
; makensis -DVERSION=x.y.z -DSTAGE=folder -DOUTFILE=setup.exe [-DICON=file.ico] RuvaneCalendar.nsi
;
; Installs for the current user or for all users, adds a Start-menu shortcut,
; optionally starts the calendar in the task tray at log-on (the Run key with
; "/j"), and registers an uninstaller that keeps the user's memos, per-user
; holiday script and settings unless the user asks for their removal.
; Silent use: /S, with /CurrentUser or /AllUsers, /AUTOSTART (start at log-on);
; the uninstaller takes /S and /REMOVEDATA.

Unicode true
!define PRODUCT "Ruvane Calendar"
!define PRODUCT_JA "るばねカレンダー"
!define PUBLISHER "Orvath"
!define EXE "RuvaneCalendar.exe"
!define KEY "RuvaneCalendar"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\${KEY}"
!define RUN_KEY "Software\Microsoft\Windows\CurrentVersion\Run"
!define CLOSE_COMMAND 1025

!define MULTIUSER_EXECUTIONLEVEL Highest
!define MULTIUSER_MUI
!define MULTIUSER_INSTALLMODE_COMMANDLINE
!define MULTIUSER_INSTALLMODE_INSTDIR "${PRODUCT}"
!define MULTIUSER_INSTALLMODE_DEFAULT_REGISTRY_KEY "${UNINSTALL_KEY}"
!define MULTIUSER_INSTALLMODE_DEFAULT_REGISTRY_VALUENAME "InstallMode"
!define MULTIUSER_INSTALLMODE_INSTDIR_REGISTRY_KEY "${UNINSTALL_KEY}"
!define MULTIUSER_INSTALLMODE_INSTDIR_REGISTRY_VALUENAME "InstallLocation"
!include MultiUser.nsh
!include MUI2.nsh
!include FileFunc.nsh
!include LogicLib.nsh
!include WinMessages.nsh

Name "${PRODUCT} ${VERSION}"
OutFile "${OUTFILE}"
SetCompressor /SOLID lzma
RequestExecutionLevel user
BrandingText "${PUBLISHER}"
!ifdef ICON
  !define MUI_ICON "${ICON}"
  !define MUI_UNICON "${ICON}"
!endif

!insertmacro MULTIUSER_PAGE_INSTALLMODE
!insertmacro MUI_PAGE_COMPONENTS
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!define MUI_FINISHPAGE_RUN "$INSTDIR\${EXE}"
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_COMPONENTS
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "Japanese"
!insertmacro MUI_LANGUAGE "English"

LangString SecProgram ${LANG_ENGLISH} "${PRODUCT}"
LangString SecProgram ${LANG_JAPANESE} "${PRODUCT_JA}"
LangString SecAutostart ${LANG_ENGLISH} "Start in the task tray at log-on"
LangString SecAutostart ${LANG_JAPANESE} "ログオン時にタスクトレイで起動する"
LangString SecRemoveData ${LANG_ENGLISH} "Also remove my memos, holiday script and settings"
LangString SecRemoveData ${LANG_JAPANESE} "メモ、個人用の休日設定スクリプトと設定も削除する"
LangString ShortcutName ${LANG_ENGLISH} "${PRODUCT}"
LangString ShortcutName ${LANG_JAPANESE} "${PRODUCT_JA}"
LangString HelpName ${LANG_ENGLISH} "${PRODUCT} Help"
LangString HelpName ${LANG_JAPANESE} "${PRODUCT_JA} ヘルプ"

VIProductVersion "${VERSION}.0"
VIAddVersionKey /LANG=${LANG_ENGLISH} "ProductName" "${PRODUCT}"
VIAddVersionKey /LANG=${LANG_ENGLISH} "CompanyName" "${PUBLISHER}"
VIAddVersionKey /LANG=${LANG_ENGLISH} "FileDescription" "${PRODUCT} Setup"
VIAddVersionKey /LANG=${LANG_ENGLISH} "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_ENGLISH} "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_ENGLISH} "LegalCopyright" "Copyright (C) ${PUBLISHER}"

; Ends a running calendar: the "close" command hides a shown window and, sent
; again while hidden, ends the program even when it lives in the tray.
!macro CloseRunningCalendar
  StrCpy $R1 0
  ${Do}
    FindWindow $R0 "ruvanecalendar"
    ${If} $R0 == 0
    ${OrIf} $R1 >= 10
      ${Break}
    ${EndIf}
    SendMessage $R0 ${WM_COMMAND} ${CLOSE_COMMAND} 0 /TIMEOUT=2000
    Sleep 300
    IntOp $R1 $R1 + 1
  ${Loop}
!macroend

; The all-users holiday script is the one written in the system's code page:
; Korean, Chinese and Traditional Chinese systems get their country's script,
; other Western systems the English one, and Japanese whenever in doubt.
Function ChooseHolidayScript
  System::Call 'kernel32::GetACP() i .r0'
  StrCpy $1 "ja"
  ${If} $0 == 949
    StrCpy $1 "kr"
  ${ElseIf} $0 == 936
    StrCpy $1 "ch"
  ${ElseIf} $0 == 950
    StrCpy $1 "tw"
  ${ElseIf} $0 != 932
    StrCpy $1 "en"
  ${EndIf}
  ${IfNot} ${FileExists} "$INSTDIR\holidays-$1.txt"
    StrCpy $1 "ja"
  ${EndIf}
  CopyFiles /SILENT "$INSTDIR\holidays-$1.txt" "$INSTDIR\holidays.txt"
FunctionEnd

Section "!$(SecProgram)" SecMain
  SectionIn RO
  !insertmacro CloseRunningCalendar
  SetOutPath "$INSTDIR"
  File "${STAGE}\${EXE}"
  File "${STAGE}\rcal.exe"
  File "${STAGE}\RuvaneCalendar.chm"
  File "${STAGE}\holidays-*.txt"
  File "${STAGE}\readme.txt"
  SetOutPath "$INSTDIR\sample"
  File "${STAGE}\sample\format.txt"
  SetOutPath "$INSTDIR"
  Call ChooseHolidayScript

  WriteUninstaller "$INSTDIR\uninstall.exe"
  CreateDirectory "$SMPROGRAMS\${PRODUCT}"
  CreateShortCut "$SMPROGRAMS\${PRODUCT}\$(ShortcutName).lnk" "$INSTDIR\${EXE}"
  CreateShortCut "$SMPROGRAMS\${PRODUCT}\$(HelpName).lnk" "$INSTDIR\RuvaneCalendar.chm"

  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayName" "$(ShortcutName)"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\${EXE},0"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "InstallMode" "$MultiUser.InstallMode"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe" /$MultiUser.InstallMode'
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /$MultiUser.InstallMode /S'
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoRepair" 1
  ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "EstimatedSize" $0
SectionEnd

Section /o "$(SecAutostart)" SecAutostart
  WriteRegStr SHCTX "${RUN_KEY}" "${KEY}" '"$INSTDIR\${EXE}" /j'
SectionEnd

Function .onInit
  !insertmacro MULTIUSER_INIT
  ${GetParameters} $0
  ClearErrors
  ${GetOptions} $0 "/AUTOSTART" $1
  ${IfNot} ${Errors}
    SectionSetFlags ${SecAutostart} ${SF_SELECTED}
  ${EndIf}
FunctionEnd

Section "un.$(SecProgram)" UnSecMain
  SectionIn RO
  !insertmacro CloseRunningCalendar
  Delete "$INSTDIR\${EXE}"
  Delete "$INSTDIR\rcal.exe"
  Delete "$INSTDIR\RuvaneCalendar.chm"
  Delete "$INSTDIR\holidays.txt"
  Delete "$INSTDIR\holidays-*.txt"
  Delete "$INSTDIR\readme.txt"
  Delete "$INSTDIR\sample\format.txt"
  RMDir "$INSTDIR\sample"
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"
  Delete "$SMPROGRAMS\${PRODUCT}\*.lnk"
  RMDir "$SMPROGRAMS\${PRODUCT}"
  DeleteRegValue SHCTX "${RUN_KEY}" "${KEY}"
  DeleteRegKey SHCTX "${UNINSTALL_KEY}"
SectionEnd

Section /o "un.$(SecRemoveData)" UnSecRemoveData
  SetShellVarContext current
  Delete "$APPDATA\Orvath\Ruvane\memo.txt"
  Delete "$APPDATA\Orvath\Ruvane\memo.bak"
  Delete "$APPDATA\Orvath\Ruvane\holidays.txt"
  RMDir "$APPDATA\Orvath\Ruvane"
  RMDir "$APPDATA\Orvath"
  DeleteRegKey HKCU "Software\Orvath\RuvaneCalendar"
  DeleteRegKey /ifempty HKCU "Software\Orvath"
SectionEnd

Function un.onInit
  !insertmacro MULTIUSER_UNINIT
  ${GetParameters} $0
  ClearErrors
  ${GetOptions} $0 "/REMOVEDATA" $1
  ${IfNot} ${Errors}
    SectionSetFlags ${UnSecRemoveData} ${SF_SELECTED}
  ${EndIf}
FunctionEnd
