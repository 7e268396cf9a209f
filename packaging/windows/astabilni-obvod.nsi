; The installer of Astabilní obvod for Windows (64-bit, Unicode). It installs for all users
; (into Program Files, when run with administrator rights) or for the current user alone
; (into the user's own programs folder), adds a Start-menu entry and an uninstaller that
; Windows lists among the installed programs. /S installs and uninstalls silently;
; /AllUsers and /CurrentUser choose the kind of installation on the command line, and /D=
; (the last argument, without quotes) the folder. Neither replaces nor removes the files of a
; program that runs: it is asked to close first, and what cannot be changed ends the installer
; or the uninstaller with a non-zero exit status (below), nothing changed.
;   Beside the program it installs the licences, the teachers' guide ucitel.html (with a
; Start-menu entry of its own) and "ČTI MĚ.txt". Every text it shows is Czech; the size of the
; files comes from BuildInstaller.cmake, written the Czech way, since NSIS writes its own
; sizes with a decimal point.
; makensis -DVERSION=1.0.0 -DPROGRAM=astabilni-obvod.exe -DLICENCE=LICENSE
;          -DFONT_LICENCE=Liberation-Fonts.txt -DGUIDE=ucitel.html -DREADME=cti-me.txt
;          -DSIZE_TEXT="1,2 MB" -DSIZE_KB=1200 -DOUTFILE=setup.exe astabilni-obvod.nsi
Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma

!define NAME "Astabilní obvod"
!define KEY "AstabilniObvod"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\${KEY}"
!define PUBLISHER "Vývojáři programu ${NAME}"
!define README_NAME "ČTI MĚ.txt"
!define GUIDE_ENTRY "${NAME} – příručka pro učitele"
; The running program holds this mutex (platform/win32/main.cpp), seen from every session, and
; its window has this class (platform/win32/Win32Window.cpp).
!define RUNNING_MUTEX "Global\AstabilniObvodSpusteny"
!define WINDOW_CLASS "AstabilniObvod"
!define SYNCHRONIZE 0x00100000
; Exit statuses besides NSIS's own (0 done, 1 cancelled by the user, 2 stopped at start-up):
; the program still ran after it was asked to close; a file could not be written or removed.
!define STATUS_RUNNING 3
!define STATUS_FILE 4

!define MULTIUSER_EXECUTIONLEVEL Highest
!define MULTIUSER_MUI
!define MULTIUSER_INSTALLMODE_COMMANDLINE
!define MULTIUSER_USE_PROGRAMFILES64
!define MULTIUSER_INSTALLMODE_INSTDIR "${NAME}"
!define MULTIUSER_INSTALLMODE_DEFAULT_REGISTRY_KEY "Software\${KEY}"
!define MULTIUSER_INSTALLMODE_DEFAULT_REGISTRY_VALUENAME "InstallMode"
!define MULTIUSER_INSTALLMODE_INSTDIR_REGISTRY_KEY "Software\${KEY}"
!define MULTIUSER_INSTALLMODE_INSTDIR_REGISTRY_VALUENAME "InstallLocation"
; MultiUser sets the folder of each kind of installation, over what /D= gave.
!define MULTIUSER_INSTALLMODE_FUNCTION KeepGivenFolder
!include MultiUser.nsh
!include MUI2.nsh
!include LogicLib.nsh
!include WinMessages.nsh

Name "${NAME}"
SpaceTexts none
OutFile "${OUTFILE}"
RequestExecutionLevel user ; raised by MultiUser where the user chooses all users
BrandingText "${NAME} ${VERSION}"
VIProductVersion "${VERSION}.0"
VIAddVersionKey /LANG=1029 "ProductName" "${NAME}"
VIAddVersionKey /LANG=1029 "FileDescription" "Instalace programu ${NAME}"
VIAddVersionKey /LANG=1029 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1029 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=1029 "LegalCopyright" "MIT"
VIAddVersionKey /LANG=1029 "CompanyName" "${PUBLISHER}"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_FINISHPAGE_RUN "$INSTDIR\astabilni-obvod.exe"
!define MUI_FINISHPAGE_SHOWREADME "$INSTDIR\ucitel.html"
!define MUI_FINISHPAGE_SHOWREADME_TEXT "Otevřít příručku pro učitele"
!define MUI_FINISHPAGE_SHOWREADME_NOTCHECKED
; NSIS would write the space required and available as "609.0 KB"; the page says it instead.
!define MUI_DIRECTORYPAGE_TEXT_TOP "Program ${NAME} se nainstaluje do této složky. Chcete-li ho nainstalovat jinam, klepněte na Procházet a vyberte jinou složku. Program s příručkou zabere na disku ${SIZE_TEXT}. $_CLICK"
!insertmacro MUI_PAGE_LICENSE "${LICENCE}"
!insertmacro MULTIUSER_PAGE_INSTALLMODE
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "Czech"

; The folder of /D=, empty without it.
Var GivenFolder

Function .onInit
  StrCpy $GivenFolder $INSTDIR
  !insertmacro MULTIUSER_INIT
FunctionEnd

; Called whenever MultiUser has chosen the kind of installation and its folder: a folder given
; by /D= wins, for all users and for the current user alike.
Function KeepGivenFolder
  ${If} $GivenFolder != ""
    StrCpy $INSTDIR $GivenFolder
  ${EndIf}
FunctionEnd

Function un.onInit
  !insertmacro MULTIUSER_UNINIT
FunctionEnd

; The functions that find and close a running program, for the installer (PREFIX "") and for
; the uninstaller (PREFIX "un.").
!macro RUNNING_PROGRAM_FUNCTIONS PREFIX TEXT
  ; Sets $R0 to 1 while a copy of the program runs: its mutex exists (a copy of another user may
  ; refuse us more than a look, which tells as much) or a window of its class is open.
  Function ${PREFIX}FindRunningProgram
    StrCpy $R0 0
    System::Call 'kernel32::OpenMutexW(i ${SYNCHRONIZE}, i 0, w "${RUNNING_MUTEX}") p.R1 ?e'
    Pop $R2
    ${If} $R1 P<> 0
      System::Call 'kernel32::CloseHandle(p R1)'
      StrCpy $R0 1
    ${ElseIf} $R2 = 5 ; ERROR_ACCESS_DENIED
      StrCpy $R0 1
    ${Else}
      FindWindow $R1 "${WINDOW_CLASS}"
      ${If} $R1 P<> 0
        StrCpy $R0 1
      ${EndIf}
    ${EndIf}
  FunctionEnd

  ; Waits up to $R3 tenths of a second for the program to end; $R0 as above.
  Function ${PREFIX}WaitForProgramEnd
    ${Do}
      Call ${PREFIX}FindRunningProgram
      ${If} $R0 = 0
      ${OrIf} $R3 <= 0
        ${ExitDo}
      ${EndIf}
      Sleep 100
      IntOp $R3 $R3 - 1
    ${Loop}
  FunctionEnd

  ; Before any file is replaced or removed. Interactively the user is asked to close the program
  ; and may cancel; silently each of its windows gets the close message, as when the desktop
  ; closes it, and the program five seconds to end. One that still runs ends with
  ; STATUS_RUNNING, nothing changed.
  Function ${PREFIX}CloseRunningProgram
    Call ${PREFIX}FindRunningProgram
    ${If} $R0 = 0
      Return
    ${EndIf}
    ${If} ${Silent}
      StrCpy $R1 0
      ${Do}
        FindWindow $R1 "${WINDOW_CLASS}" "" 0 $R1
        ${If} $R1 P= 0
          ${ExitDo}
        ${EndIf}
        System::Call 'user32::PostMessageW(p R1, i ${WM_CLOSE}, p 0, p 0)'
      ${Loop}
      StrCpy $R3 50
      Call ${PREFIX}WaitForProgramEnd
    ${Else}
      ${Do}
        ${If} ${Cmd} `MessageBox MB_OKCANCEL|MB_ICONEXCLAMATION "${TEXT}" IDCANCEL`
          SetErrorLevel 1
          Abort
        ${EndIf}
        StrCpy $R3 30
        Call ${PREFIX}WaitForProgramEnd
      ${LoopUntil} $R0 = 0
    ${EndIf}
    ${If} $R0 = 1
      DetailPrint "${NAME} je stále spuštěný, nic se nezměnilo."
      SetErrorLevel ${STATUS_RUNNING}
      Abort
    ${EndIf}
    ; The program has ended; Windows releases its file a moment after its mutex.
    Sleep 500
  FunctionEnd
!macroend
!insertmacro RUNNING_PROGRAM_FUNCTIONS "" \
  "${NAME} je spuštěný. Zavřete ho, prosím, a pokračujte tlačítkem OK.$\r$\n$\r$\nPokud instalaci zrušíte, nic se nezmění."
!insertmacro RUNNING_PROGRAM_FUNCTIONS "un." \
  "${NAME} je spuštěný. Zavřete ho, prosím, a pokračujte tlačítkem OK.$\r$\n$\r$\nPokud odinstalaci zrušíte, nic se neodstraní."

; Ends the installer with STATUS_FILE when the instruction before it failed, which Windows
; reports for a file that another program holds open.
!macro STOP_ON_ERROR WHAT
  ${If} ${Errors}
    DetailPrint "${WHAT}"
    SetErrorLevel ${STATUS_FILE}
    Abort
  ${EndIf}
!macroend

; The program goes first: while it cannot be replaced, nothing else has been.
!macro INSTALL_FILE NAME SOURCE
  ClearErrors
  File "/oname=${NAME}" "${SOURCE}"
  !insertmacro STOP_ON_ERROR "Soubor $INSTDIR\${NAME} nelze zapsat."
!macroend

Section "${NAME}"
  Call CloseRunningProgram
  SetOutPath "$INSTDIR"
  SetOverwrite on
  !insertmacro INSTALL_FILE astabilni-obvod.exe "${PROGRAM}"
  !insertmacro INSTALL_FILE LICENSE.txt "${LICENCE}"
  !insertmacro INSTALL_FILE Liberation-Fonts.txt "${FONT_LICENCE}"
  !insertmacro INSTALL_FILE ucitel.html "${GUIDE}"
  !insertmacro INSTALL_FILE "${README_NAME}" "${README}"
  ClearErrors
  WriteUninstaller "$INSTDIR\uninstall.exe"
  !insertmacro STOP_ON_ERROR "Soubor $INSTDIR\uninstall.exe nelze zapsat."
  CreateShortcut "$SMPROGRAMS\${NAME}.lnk" "$INSTDIR\astabilni-obvod.exe"
  CreateShortcut "$SMPROGRAMS\${GUIDE_ENTRY}.lnk" "$INSTDIR\ucitel.html"
  WriteRegStr SHCTX "Software\${KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr SHCTX "Software\${KEY}" "InstallMode" "$MultiUser.InstallMode"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayName" "${NAME}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\astabilni-obvod.exe"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "UninstallString" \
    '"$INSTDIR\uninstall.exe" /$MultiUser.InstallMode'
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "QuietUninstallString" \
    '"$INSTDIR\uninstall.exe" /$MultiUser.InstallMode /S'
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoRepair" 1
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "EstimatedSize" ${SIZE_KB}
SectionEnd

Section "Uninstall"
  Call un.CloseRunningProgram
  ; The program goes first: while it cannot be removed, everything else stays, the uninstaller
  ; and the entry among the installed programs too.
  ClearErrors
  Delete "$INSTDIR\astabilni-obvod.exe"
  ${If} ${FileExists} "$INSTDIR\astabilni-obvod.exe"
    SetErrors
  ${EndIf}
  !insertmacro STOP_ON_ERROR "Soubor $INSTDIR\astabilni-obvod.exe nelze odstranit."
  Delete "$SMPROGRAMS\${NAME}.lnk"
  Delete "$SMPROGRAMS\${GUIDE_ENTRY}.lnk"
  Delete "$INSTDIR\LICENSE.txt"
  Delete "$INSTDIR\Liberation-Fonts.txt"
  Delete "$INSTDIR\ucitel.html"
  Delete "$INSTDIR\${README_NAME}"
  Delete "$INSTDIR\uninstall.exe"
  ; Run in place (_?=, so that the caller waits for its exit status) it cannot delete itself,
  ; and the folder with it stays for the caller to delete.
  RMDir "$INSTDIR"
  DeleteRegKey SHCTX "${UNINSTALL_KEY}"
  DeleteRegKey SHCTX "Software\${KEY}"
SectionEnd
