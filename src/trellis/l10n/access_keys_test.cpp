// Within one window no two texts share an access key (the letter after
// "&"), so that every key reaches one control, in every language.
#include <gtest/gtest.h>

#include <QString>
#include <map>
#include <vector>

#include "trellis/l10n/resource_catalog.h"
#include "trellis/l10n/string_table.h"

namespace trellis {
namespace {

QChar AccessKey(const char16_t* text) {
  const QString s = QString::fromUtf16(text);
  for (qsizetype i = 0; i + 1 < s.size(); ++i) {
    if (s[i] != u'&') continue;
    if (s[i + 1] == u'&') {
      ++i;
      continue;
    }
    return s[i + 1].toLower();
  }
  return {};
}

// Texts shown together, with where they come from.
using Window = std::vector<std::pair<QString, const char16_t*>>;

std::vector<Window> WindowsOf(const LanguageResources& lang) {
  const CResourceCatalog& catalog = CResourceCatalog::Library();
  std::vector<Window> windows;
  for (const DialogTexts& dialog : lang.dialogs) {
    Window texts;
    for (const ControlText& t : dialog.controls) texts.push_back({QStringLiteral("control %1").arg(t.id), t.text});
    const DialogTemplate* tmpl = catalog.FindTemplate(dialog.templateId);
    if (tmpl && tmpl->kind == DialogKind::Page) {
      texts.push_back({QStringLiteral("Back"), lang.platform.back});
      texts.push_back({QStringLiteral("Next"), lang.platform.next});
      texts.push_back({QStringLiteral("Finish"), lang.platform.finish});
      texts.push_back({QStringLiteral("Help"), lang.platform.help});
    }
    if (dialog.templateId != 107) {
      windows.push_back(texts);
      continue;
    }
    // The field page shows the row labels of one destination at a time.
    static const std::vector<std::vector<uint32_t>> kRows = {{37, 39}, {19, 21, 23, 25}, {29, 31}, {33, 35}};
    static std::vector<std::u16string> keep;  // the loaded labels outlive the windows
    for (const auto& rows : kRows) {
      Window withRows = texts;
      for (uint32_t id : rows) {
        keep.push_back(LoadL10nString(catalog, id, lang.langId));
        withRows.push_back({QStringLiteral("string %1").arg(id), keep.back().c_str()});
      }
      windows.push_back(withRows);
    }
  }
  return windows;
}

TEST(AccessKeysTest, NoTwoTextsOfAWindowShareAnAccessKey) {
  for (const LanguageResources* lang : CResourceCatalog::Library().Languages()) {
    for (const Window& window : WindowsOf(*lang)) {
      std::map<QChar, QString> owners;
      for (const auto& [where, text] : window) {
        const QChar key = AccessKey(text);
        if (key.isNull()) continue;
        const auto [it, fresh] = owners.emplace(key, where);
        EXPECT_TRUE(fresh) << "language " << lang->langId << ": " << where.toStdString() << " and "
                           << it->second.toStdString() << " share '" << QString(key).toStdString() << "'";
      }
    }
  }
}

}  // namespace
}  // namespace trellis
