; The installer of the Windows programs: for the current user only, without an administrator,
; into %LOCALAPPDATA%\Programs\Ostrogar, with Start-menu entries for both programs, the file type
; of character files, and an uninstaller that removes everything it added.
; makensis -DNAMES=<the build's installer_names.nsh> -DSTAGE=<folder with the programs>
; -DFILES=<folder of install.nsh and uninstall.nsh, which list the files> -DOUTPUT=<setup.exe>
; installer.nsi
; A 64-bit installer for 64-bit programs: it also runs where only 64-bit programs run (a wine
; without its 32-bit half).
Target amd64-unicode
RequestExecutionLevel user
SetCompressor /SOLID lzma

!include "MUI2.nsh"
!include "${NAMES}"

; The folder of the programs and of their Start-menu entries.
!define PRODUCT "Ostrogar"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Ostrogar"
!define CLASSES "Software\Classes"

Name "${PRODUCT_NAME} ${VERSION}"
OutFile "${OUTPUT}"
InstallDir "$LOCALAPPDATA\Programs\${PRODUCT}"
InstallDirRegKey HKCU "${UNINSTALL_KEY}" "InstallLocation"

!define MUI_ICON "${STAGE}/ostrogar.ico"
!define MUI_UNICON "${STAGE}/ostrogar.ico"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "Polish"

Section "Ostrogar"
  SetShellVarContext current
  !include "${FILES}/install.nsh"
  SetOutPath "$INSTDIR"
  WriteUninstaller "$INSTDIR\odinstaluj.exe"

  CreateDirectory "$SMPROGRAMS\${PRODUCT}"
  CreateShortcut "$SMPROGRAMS\${PRODUCT}\Ostrogar.lnk" "$INSTDIR\${GENERATOR_EXE}"
  CreateShortcut "$SMPROGRAMS\${PRODUCT}\Otvedytor.lnk" "$INSTDIR\${EDITOR_EXE}"

  ; The same keys the generator writes at every start, so that character files open with it
  ; before its first start.
  WriteRegStr HKCU "${CLASSES}\${FILE_EXTENSION}" "" "${FILE_TYPE}"
  WriteRegStr HKCU "${CLASSES}\${FILE_TYPE}" "" "${FILE_TYPE_NAME}"
  WriteRegStr HKCU "${CLASSES}\${FILE_TYPE}\DefaultIcon" "" "$INSTDIR\${GENERATOR_EXE},0"
  WriteRegStr HKCU "${CLASSES}\${FILE_TYPE}\Shell" "" "${FILE_VERB}"
  WriteRegStr HKCU "${CLASSES}\${FILE_TYPE}\Shell\${FILE_VERB}" "" "${FILE_VERB_CAPTION}"
  WriteRegStr HKCU "${CLASSES}\${FILE_TYPE}\Shell\${FILE_VERB}\command" "" '"$INSTDIR\${GENERATOR_EXE}" "%1"'
  System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'

  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT_NAME}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\${GENERATOR_EXE},0"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\odinstaluj.exe"'
  WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\odinstaluj.exe" /S'
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

; The characters, the settings and the copies of unsaved characters are the user's: they stay.
Section "Uninstall"
  SetShellVarContext current
  Delete "$SMPROGRAMS\${PRODUCT}\Ostrogar.lnk"
  Delete "$SMPROGRAMS\${PRODUCT}\Otvedytor.lnk"
  RMDir "$SMPROGRAMS\${PRODUCT}"

  ; The file type is removed only while it still names this copy of the program.
  ReadRegStr $0 HKCU "${CLASSES}\${FILE_TYPE}\DefaultIcon" ""
  StrCmp $0 "$INSTDIR\${GENERATOR_EXE},0" 0 +4
    DeleteRegKey HKCU "${CLASSES}\${FILE_TYPE}"
    DeleteRegKey HKCU "${CLASSES}\${FILE_EXTENSION}"
    System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'
  DeleteRegKey HKCU "${UNINSTALL_KEY}"

  ; Only what was installed is removed, file by file: the user may have chosen a folder that
  ; holds files of their own.
  !include "${FILES}/uninstall.nsh"
  Delete "$INSTDIR\odinstaluj.exe"
  RMDir "$INSTDIR"
SectionEnd
