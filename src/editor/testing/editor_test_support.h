// Test support of the editor: a private folder that the environment points
// into (XDG folders, the simulated device's state and driver), records made
// by field name, and answers to the modal dialogs that a step opens.
#pragma once
#include <QString>
#include <QTemporaryDir>
#include <QWidget>
#include <functional>

#include "address_book.h"

namespace editor::testing {

class CEditorTestFolder {
 public:
  CEditorTestFolder();
  ~CEditorTestFolder();
  QString Path() const { return m_dir.path(); }
  QString StatePath() const { return m_dir.path() + QStringLiteral("/device.state"); }
  // Installs the simulated device's driver where the library looks for it.
  void InstallDriver();
  void RemoveDriver();
  // Replaces the simulated device's state file.
  void WriteState(const QString& text);
  QString ReadState() const;

 private:
  QTemporaryDir m_dir;
  QList<QPair<QByteArray, QByteArray>> m_saved;
};

Record MakeRecord(ListId list, std::initializer_list<std::pair<const char*, QVariant>> fields);

// Runs `step` on each modal dialog that opens while `call` runs, in turn;
// a dialog nobody answers is rejected after 5 s so a failing test ends.
using DialogStep = std::function<void(QWidget*)>;
void WithDialogs(const QList<DialogStep>& steps, const std::function<void()>& call, int* answered = nullptr);

// Clicks a widget as a person does: press and release over its middle.
void Click(QWidget* widget);

}  // namespace editor::testing
