#include "launcher/launcher_resources.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QResource>
#include <deque>
#include <vector>

namespace launcher {
namespace {

// Where the program's own set and a loaded language file appear.
const QString kOwnRoot = QStringLiteral(":/launcher/own");
const QString kLanguageRoot = QStringLiteral("/launcher/language");

QJsonObject ReadJson(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  return QJsonDocument::fromJson(file.readAll()).object();
}

}  // namespace

// One dialog's texts in the form the template builder reads; the texts live
// as long as the set.
struct DialogStore {
  std::u16string caption;
  std::deque<std::u16string> texts;
  std::vector<trellis::ControlText> controls;
  trellis::DialogTexts view{};
};

struct CLauncherResources::TextSet {
  std::map<uint32_t, QString> strings;
  std::map<int, std::unique_ptr<DialogStore>> dialogs;
  std::map<int, std::map<QString, QString>> menus;
};

std::unique_ptr<CLauncherResources::TextSet> CLauncherResources::ReadTexts(const QString& root) {
  auto set = std::make_unique<TextSet>();
  // The untranslated names (registry keys, the class name) and the
  // translated texts sit in two files of the same set.
  for (const QString& name : {QStringLiteral("/common.json"), QStringLiteral("/texts.json")}) {
    const QJsonObject json = ReadJson(root + name);
    const QJsonObject strings = json.value(QStringLiteral("strings")).toObject();
    for (auto it = strings.begin(); it != strings.end(); ++it) {
      bool ok = false;
      const uint32_t id = it.key().toUInt(&ok);
      if (ok && it.value().isString()) set->strings[id] = it.value().toString();
    }
    const QJsonObject dialogs = json.value(QStringLiteral("dialogs")).toObject();
    for (auto it = dialogs.begin(); it != dialogs.end(); ++it) {
      bool ok = false;
      const int id = it.key().toInt(&ok);
      if (!ok) continue;
      const QJsonObject dialog = it.value().toObject();
      auto store = std::make_unique<DialogStore>();
      store->caption = dialog.value(QStringLiteral("caption")).toString().toStdU16String();
      const QJsonObject controls = dialog.value(QStringLiteral("controls")).toObject();
      for (auto c = controls.begin(); c != controls.end(); ++c) {
        bool idOk = false;
        const int controlId = c.key().toInt(&idOk);
        if (!idOk) continue;
        store->texts.push_back(c.value().toString().toStdU16String());
        store->controls.push_back({controlId, store->texts.back().c_str()});
      }
      store->view = trellis::DialogTexts{id, store->caption.c_str(), store->controls, {}};
      set->dialogs[id] = std::move(store);
    }
    const QJsonObject menus = json.value(QStringLiteral("menus")).toObject();
    for (auto it = menus.begin(); it != menus.end(); ++it) {
      const QJsonObject items = it.value().toObject();
      auto& menu = set->menus[it.key().toInt()];
      for (auto item = items.begin(); item != items.end(); ++item) menu[item.key()] = item.value().toString();
    }
  }
  return set;
}

CLauncherResources::CLauncherResources() : m_root(kOwnRoot) {
  m_own = ReadTexts(kOwnRoot);
  m_active = ReadTexts(kOwnRoot);
}

CLauncherResources::~CLauncherResources() {
  if (FileLoaded()) QResource::unregisterResource(m_registeredFile, kLanguageRoot);
}

bool CLauncherResources::LoadFile(const QString& path) {
  if (FileLoaded() || !QFile::exists(path)) return false;
  if (!QResource::registerResource(path, kLanguageRoot)) return false;
  m_registeredFile = path;
  m_root = QLatin1Char(':') + kLanguageRoot;
  m_active = ReadTexts(m_root);
  return true;
}

QString CLauncherResources::String(uint32_t id) const {
  const auto it = m_active->strings.find(id);
  return it == m_active->strings.end() ? QString() : it->second;
}

QString CLauncherResources::OwnString(uint32_t id) const {
  const auto it = m_own->strings.find(id);
  return it == m_own->strings.end() ? QString() : it->second;
}

QString CLauncherResources::PicturePath(int id) const {
  return QStringLiteral("%1/pictures/%2.png").arg(m_root).arg(id);
}

QPixmap CLauncherResources::Bitmap(int id) const { return QPixmap(PicturePath(id)); }

QIcon CLauncherResources::Icon(int id) const {
  const QPixmap picture = Bitmap(id);
  return picture.isNull() ? QIcon() : QIcon(picture);
}

QPixmap CLauncherResources::OwnIcon(int id) const {
  return QPixmap(QStringLiteral("%1/pictures/%2.png").arg(kOwnRoot).arg(id));
}

const trellis::DialogTexts* CLauncherResources::DialogTexts(int templateId) const {
  const auto it = m_active->dialogs.find(templateId);
  return it == m_active->dialogs.end() ? nullptr : &it->second->view;
}

QString CLauncherResources::MenuText(int menuId, const QString& key) const {
  const auto menu = m_active->menus.find(menuId);
  if (menu == m_active->menus.end()) return {};
  const auto it = menu->second.find(key);
  return it == menu->second.end() ? QString() : it->second;
}

}  // namespace launcher
