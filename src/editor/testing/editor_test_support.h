// Test support of the editor: a private folder that the environment points
// into (XDG folders, the simulated device's state and driver), records made
// by field name, and answers to the modal dialogs that a step opens.
#pragma once
#include <QString>
#include <QTemporaryDir>
#include <QWidget>
#include <functional>
#include <ostream>

#include "address_book.h"

// Texts in test failures as text.
inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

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

// The simulated device's book most tests start from.
inline constexpr char kDeviceBook[] =
    "fax=1|Lab|0123\n"
    "fax=2|Office|0456\n"
    "fax=5|Ann Example|0789\n"
    "fax_group=1|Team|1,2\n"
    "email=3|Ann|ann@example.org\n"
    "subject=Scan\n";

// Waits, running the event loop, until `condition` holds (or `ms` passed).
bool WaitFor(const std::function<bool()>& condition, int ms = 10000);

// Shows `window`, lets it read the device and waits until it has the keys
// again after the library's progress window; false when it did not read.
bool ShowAndRead(QWidget* window, const std::function<bool()>& read);

// Types `path` into a file dialog's name field and presses Enter, as a
// person does; again when the dialog, still reading its folder, emptied the
// field meanwhile (a person sees that and types it once more).
void TypeIntoFileDialog(QWidget* dialog, const QString& path);

// A step for a dialog that should not have come: the test fails with its
// text, and the dialog is closed.
DialogStep Unexpected();

// Clicks a widget as a person does: press and release over its middle.
void Click(QWidget* widget);

}  // namespace editor::testing
