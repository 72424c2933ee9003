; The Windows installer: kestrova.exe, kestrova-cli.exe and the help document
; in one folder (the window's F1 finds the document beside the .exe), a
; Start-menu entry, and an entry in Apps & Features. It installs for all users
; (Program Files, administrator rights) or for the current user alone
; (%LOCALAPPDATA%\Programs, no rights needed); /AllUsers and /CurrentUser
; choose on the command line, /S installs silently.
;
; scripts/package-windows builds it; makensis is given
;   /DVERSION_HEADER=  the generated kestrova_version.h (the version is read there)
;   /DBIN_DIR=         the folder holding kestrova.exe and kestrova-cli.exe
;   /DHELP_PDF=        the help document
;   /DICON=            the program's icon (.ico)
;   /DOUTFILE=         the installer to write

Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma
ManifestDPIAware true

!searchparse /file "${VERSION_HEADER}" `#define KESTROVA_VERSION "` VERSION `"`

!define PRODUCT "Kestrova"
!define DISPLAY_NAME "凯斯特罗瓦 Kestrova"
!define PUBLISHER "Kestrova project team"
!define HELP_DOCUMENT "凯斯特罗瓦帮助文档 Kestrova Help Document.pdf"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\${PRODUCT}"
!define UNINSTALLER "uninstall.exe"

Name "${DISPLAY_NAME}"
OutFile "${OUTFILE}"
BrandingText "${DISPLAY_NAME} ${VERSION}"

VIProductVersion "${VERSION}.0"
VIAddVersionKey /LANG=0 "ProductName" "${DISPLAY_NAME}"
VIAddVersionKey /LANG=0 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=0 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=0 "CompanyName" "${PUBLISHER}"
VIAddVersionKey /LANG=0 "FileDescription" "${DISPLAY_NAME} ${VERSION} 安装程序 Setup"
VIAddVersionKey /LANG=0 "LegalCopyright" "${PUBLISHER}"

; Highest: administrators install for all users by default, everyone else for
; themselves. A previous install's mode and folder are found in its
; uninstall key, so the uninstaller (and a reinstall) follows it.
!define MULTIUSER_EXECUTIONLEVEL Highest
!define MULTIUSER_MUI
!define MULTIUSER_INSTALLMODE_COMMANDLINE
!define MULTIUSER_USE_PROGRAMFILES64
!define MULTIUSER_INSTALLMODE_INSTDIR "${PRODUCT}"
!define MULTIUSER_INSTALLMODE_INSTDIR_REGISTRY_KEY "${UNINSTALL_KEY}"
!define MULTIUSER_INSTALLMODE_INSTDIR_REGISTRY_VALUENAME "InstallLocation"
!define MULTIUSER_INSTALLMODE_DEFAULT_REGISTRY_KEY "${UNINSTALL_KEY}"
!define MULTIUSER_INSTALLMODE_DEFAULT_REGISTRY_VALUENAME "InstallLocation"
!include MultiUser.nsh
!include MUI2.nsh
!include FileFunc.nsh

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_ABORTWARNING

!insertmacro MUI_PAGE_WELCOME
!insertmacro MULTIUSER_PAGE_INSTALLMODE
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!define MUI_FINISHPAGE_RUN "$INSTDIR\kestrova.exe"
!insertmacro MUI_PAGE_FINISH

!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES

; Windows picks the texts of the user's language; the program's own names
; stay bilingual in both.
!insertmacro MUI_LANGUAGE "SimpChinese"
!insertmacro MUI_LANGUAGE "English"

; MultiUser sets the mode's default folder; a folder given with /D= wins.
Var GivenFolder
Function .onInit
  StrCpy $GivenFolder $INSTDIR
  !insertmacro MULTIUSER_INIT
  ${If} $GivenFolder != ""
    StrCpy $INSTDIR $GivenFolder
  ${EndIf}
FunctionEnd

Function un.onInit
  !insertmacro MULTIUSER_UNINIT
FunctionEnd

Section "Kestrova"
  SetOutPath "$INSTDIR"
  File "${BIN_DIR}\kestrova.exe"
  File "${BIN_DIR}\kestrova-cli.exe"
  File "/oname=${HELP_DOCUMENT}" "${HELP_PDF}"
  WriteUninstaller "$INSTDIR\${UNINSTALLER}"

  ; The shortcut starts in the install folder (its working directory is the
  ; output path).
  CreateShortcut "$SMPROGRAMS\${DISPLAY_NAME}.lnk" "$INSTDIR\kestrova.exe"

  ; SHCTX: HKLM for all users, HKCU for the current user (MultiUser sets it).
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayName" "${DISPLAY_NAME}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\kestrova.exe,0"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "UninstallString" \
    "$\"$INSTDIR\${UNINSTALLER}$\" /$MultiUser.InstallMode"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "QuietUninstallString" \
    "$\"$INSTDIR\${UNINSTALLER}$\" /$MultiUser.InstallMode /S"
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoRepair" 1
  ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
  IntFmt $0 "0x%08X" $0
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "EstimatedSize" "$0"
SectionEnd

Section "Uninstall"
  Delete "$SMPROGRAMS\${DISPLAY_NAME}.lnk"
  Delete "$INSTDIR\kestrova.exe"
  Delete "$INSTDIR\kestrova-cli.exe"
  Delete "$INSTDIR\${HELP_DOCUMENT}"
  Delete "$INSTDIR\${UNINSTALLER}"
  ; Only when empty: files the user put there stay. A per-user install made
  ; %LOCALAPPDATA%\Programs if it was missing; it goes too when empty.
  RMDir "$INSTDIR"
  ${If} $MultiUser.InstallMode == CurrentUser
    RMDir "$LOCALAPPDATA\Programs"
  ${EndIf}
  DeleteRegKey SHCTX "${UNINSTALL_KEY}"
  ; The window's settings (last folder, recent files, the check window's
  ; place) of the user who uninstalls.
  DeleteRegKey HKCU "Software\${PRODUCT}\${PRODUCT}"
  DeleteRegKey /ifempty HKCU "Software\${PRODUCT}"
SectionEnd
