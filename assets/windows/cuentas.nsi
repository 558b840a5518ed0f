; The installer of cuentas for Windows (makensis 3, 64-bit): for the user alone or for everyone
; on the computer, with a Start-menu entry, the licences and an uninstaller. cmake passes
; VERSION, FILES (the folder of the portable program) and OUTPUT.
Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel user
ManifestDPIAware true

!define MULTIUSER_EXECUTIONLEVEL Highest
!define MULTIUSER_MUI
!define MULTIUSER_INSTALLMODE_COMMANDLINE
!define MULTIUSER_USE_PROGRAMFILES64
!define MULTIUSER_INSTALLMODE_INSTDIR "cuentas"
!define MULTIUSER_INSTALLMODE_DEFAULT_CURRENTUSER
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\cuentas"
!include MultiUser.nsh
!include MUI2.nsh

Name "cuentas ${VERSION}"
OutFile "${OUTPUT}"
BrandingText "cuentas ${VERSION}"
!define MUI_ICON "cuentas.ico"
!define MUI_UNICON "cuentas.ico"

!insertmacro MUI_PAGE_LICENSE "${FILES}\licencias\COPYING.txt"
!insertmacro MULTIUSER_PAGE_INSTALLMODE
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "Spanish"

Function .onInit
    !insertmacro MULTIUSER_INIT
FunctionEnd

Function un.onInit
    !insertmacro MULTIUSER_UNINIT
FunctionEnd

Section "cuentas"
    SetOutPath "$INSTDIR"
    File /r "${FILES}\*"
    WriteUninstaller "$INSTDIR\desinstalar.exe"
    ; The information page is looked for in the current folder: the entry starts there.
    CreateShortCut "$SMPROGRAMS\cuentas.lnk" "$INSTDIR\cuentas.exe" "" "$INSTDIR\cuentas.exe" 0
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayName" "cuentas"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "Publisher" "Velarmo"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\cuentas.exe"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\desinstalar.exe" /$MultiUser.InstallMode'
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\desinstalar.exe" /$MultiUser.InstallMode /S'
    WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

Section "Uninstall"
    Delete "$SMPROGRAMS\cuentas.lnk"
    ; Only what the installer put there; a folder the user filled stays with the user's files.
    !include "${FILELIST}"
    Delete "$INSTDIR\desinstalar.exe"
    RMDir "$INSTDIR"
    DeleteRegKey SHCTX "${UNINSTALL_KEY}"
    ; The settings of the user who uninstalls, pupils' names among them (Qt keeps them in
    ; HKCU\Software\<organisation>\<program>).
    DeleteRegKey HKCU "Software\cuentas"
SectionEnd
