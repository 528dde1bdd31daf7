// The language Roster Desk speaks: the desktop's, found as the library
// finds it (the first of LANGUAGE, LC_ALL, LC_MESSAGES and LANG that is
// set decides; a language that is none of the library's 14 gives English),
// so that the editor's own texts and the library's dialogs are in one
// language.
#pragma once
#include <QList>
#include <QString>
#include <cstdint>

class QCoreApplication;

namespace editor {

struct CEditorLanguage {
  uint16_t langId;     // the Windows language identifier Abif_Initialize takes
  const char* code;    // the translations' code: "de", "pt_BR"
  const char* native;  // the language's own name
};

// The 14 languages, English first.
const QList<CEditorLanguage>& EditorLanguages();

// The language of a locale name ("de", "de_CH.UTF-8", "pt_BR", "C"); null
// when it is none of the 14.
const CEditorLanguage* LanguageOfLocale(const QString& name);

// The desktop's language from the environment, as the library looks it up.
const CEditorLanguage& DesktopLanguage();

// Installs the editor's translations and Qt's own for `language`, sets the
// default locale to it (dates and numbers) and tells the library to speak
// it (Abif_Initialize). Replaces what an earlier call installed.
void UseLanguage(const CEditorLanguage& language);

}  // namespace editor
