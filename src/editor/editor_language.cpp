/*
 * Picks one of the supported languages from the environment and switches the translators, the
 * default locale and the library to it together. The table is the common base: lookups return
 * pointers or references into it, which stay valid because it is built once and never changed.
 * UseLanguage needs the application object, since translators are installed there.
 */
#include "editor_language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <memory>

#include "trellis/trellis.h"

namespace editor {

// English has to stay first, because DesktopLanguage falls back to the first entry.
const QList<CEditorLanguage>& EditorLanguages() {
  static const QList<CEditorLanguage> kLanguages = {
      {1033, "en", "English"},
      {1029, "cs", "Čeština"},
      {1030, "da", "Dansk"},
      {1031, "de", "Deutsch"},
      {3082, "es", "Español"},
      {1036, "fr", "Français"},
      {1040, "it", "Italiano"},
      {1038, "hu", "Magyar"},
      {1043, "nl", "Nederlands"},
      {1045, "pl", "Polski"},
      {1046, "pt_BR", "Português (Brasil)"},
      {1053, "sv", "Svenska"},
      {1055, "tr", "Türkçe"},
      {1049, "ru", "Русский"},
  };
  return kLanguages;
}

// Cuts the name at the first separator and compares two letters: "pt_PT.UTF-8" gives "pt" and
// finds "pt_BR", while "C.UTF-8" gives "C" and finds nothing.
const CEditorLanguage* LanguageOfLocale(const QString& name) {
  // "ll", "ll_CC", "ll_CC.charset@modifier": the language decides, as in the
  // library (Portuguese is the Brazilian one it carries).
  const QString code = name.section(QLatin1Char('_'), 0, 0)
                           .section(QLatin1Char('.'), 0, 0)
                           .section(QLatin1Char('@'), 0, 0)
                           .section(QLatin1Char('-'), 0, 0);
  for (const CEditorLanguage& l : EditorLanguages()) {
    if (code == QLatin1String(l.code).left(2)) return &l;
  }
  return nullptr;
}

const CEditorLanguage& DesktopLanguage() {
  const QString list = qEnvironmentVariable("LANGUAGE");
  // An unsupported entry is passed over here: "fi:sv" gives Swedish, and "fi" alone goes on to the
  // variables below.
  for (const QString& entry : list.split(QLatin1Char(':'), Qt::SkipEmptyParts)) {
    if (const CEditorLanguage* l = LanguageOfLocale(entry)) return *l;
  }
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const QString value = qEnvironmentVariable(variable);
    if (value.isEmpty()) continue;
    if (const CEditorLanguage* l = LanguageOfLocale(value)) return *l;
    // The first variable that is not empty decides even when its language is unsupported: LC_ALL=C
    // with LANG=de_DE gives English.
    break;
  }
  return EditorLanguages().first();
}

void UseLanguage(const CEditorLanguage& language) {
  static std::unique_ptr<QTranslator> own, qt;
  for (auto* t : {&own, &qt}) {
    if (*t) QCoreApplication::removeTranslator(t->get());
    // A fresh translator for each call, so that a failed load leaves no texts of the previous
    // language behind.
    t->reset(new QTranslator);
  }
  const QString code = QString::fromLatin1(language.code);
  // The editor's texts are built into it; Qt's own (its dialogs' buttons)
  // come with Qt where its translations are installed.
  if (own->load(QStringLiteral(":/i18n/roster-desk_%1.qm").arg(code))) QCoreApplication::installTranslator(own.get());
  if (qt->load(QStringLiteral("qtbase_%1").arg(code), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QCoreApplication::installTranslator(qt.get());
  }
  QLocale::setDefault(QLocale(code));
  Abif_Initialize(language.langId);
}

}  // namespace editor
