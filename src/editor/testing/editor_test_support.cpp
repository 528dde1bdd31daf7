/*
 * Gives the editor's tests a private environment, ready-made records and hands for the dialogs.
 * The folder object redirects the environment on construction and puts it back on destruction, so
 * it must outlive whatever reads those paths. Code that blocks in a modal dialog is driven from a
 * timer inside the dialog's own event loop, where steps such as the one from Unexpected() receive
 * the window. The waiting helpers run the event loop too, so timers and repaints go on meanwhile.
 */
#include "editor_test_support.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>

namespace editor::testing {

namespace {

// Every variable the constructor sets must be listed here, since the destructor restores only
// these.
const char* const kVariables[] = {"HOME",   "XDG_CONFIG_HOME", "XDG_DATA_HOME",      "XDG_STATE_HOME", "XDG_CACHE_HOME",
                                  "WINDIR", "SKOLDRIN_STATE",  "VARNO_REGISTRY_DIR", "XDG_RUNTIME_DIR"};

}  // namespace

CEditorTestFolder::CEditorTestFolder() {
  // Saved before the first one is overwritten. An unset variable is kept as a null array, which
  // differs from one set to an empty text.
  for (const char* v : kVariables) m_saved.append({v, qgetenv(v)});
  const QByteArray root = m_dir.path().toUtf8();
  for (const char* v : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_STATE_HOME", "XDG_CACHE_HOME",
                        "VARNO_REGISTRY_DIR", "XDG_RUNTIME_DIR"}) {
    qputenv(v, root);
  }
  qputenv("WINDIR", root + "/windows");
  qputenv("SKOLDRIN_STATE", root + "/device.state");
}

CEditorTestFolder::~CEditorTestFolder() {
  for (const auto& [name, value] : m_saved) {
    // Null means the variable did not exist before, so it is removed again instead of being left
    // behind empty.
    if (value.isNull()) qunsetenv(name.constData());
    else qputenv(name.constData(), value);
  }
}

void CEditorTestFolder::InstallDriver() {
  const QString dir = m_dir.path() + QStringLiteral("/windows/twain_32/Varno Quorin 2950MFP");
  QDir().mkpath(dir);
  // QFile::copy() does not overwrite, so a driver left by an earlier call has to go first.
  QFile::remove(dir + QStringLiteral("/SKOLDRIN.so"));
  QFile::copy(QStringLiteral(EDITOR_DRIVER), dir + QStringLiteral("/SKOLDRIN.so"));
}

void CEditorTestFolder::RemoveDriver() {
  QFile::remove(m_dir.path() + QStringLiteral("/windows/twain_32/Varno Quorin 2950MFP/SKOLDRIN.so"));
}

void CEditorTestFolder::WriteState(const QString& text) {
  QFile f(StatePath());
  f.open(QIODevice::WriteOnly | QIODevice::Truncate);
  f.write(text.toUtf8());
}

QString CEditorTestFolder::ReadState() const {
  QFile f(StatePath());
  f.open(QIODevice::ReadOnly);
  return QString::fromUtf8(f.readAll());
}

// Starts from NewRecord(), so fields that are not named keep what it gave them. A key the list has
// no field for is skipped without failing the test.
Record MakeRecord(ListId list, std::initializer_list<std::pair<const char*, QVariant>> fields) {
  const ListSpec& spec = Spec(list);
  Record r = NewRecord(list);
  for (const auto& [key, value] : fields) {
    const FieldSpec* f = spec.Field(key);
    if (f == nullptr) continue;
    switch (f->type) {
      case FieldType::Text: SetText(r, *f, value.toString()); break;
      case FieldType::Members: {
        QList<uint16_t> members;
        for (const QVariant& m : value.toList()) members.append(static_cast<uint16_t>(m.toInt()));
        SetMembers(r, spec, members);
        break;
      }
      case FieldType::Time: SetTime(r, *f, value.toLongLong()); break;
      default: SetUnsigned(r, *f, value.toULongLong());
    }
  }
  return r;
}

// The timer must run before `call`, because `call` returns only once its dialogs are closed. Each
// tick looks at the active modal widget and hands a new one to the next step.
void WithDialogs(const QList<DialogStep>& steps, const std::function<void()>& call, int* answered) {
  int next = 0;
  // A QPointer turns null when its dialog is deleted, so a later dialog at the same address still
  // counts as new.
  QPointer<QWidget> last;
  QTimer timer;
  timer.setInterval(30);
  int waited = 0;
  QObject::connect(&timer, &QTimer::timeout, [&] {
    QWidget* modal = QApplication::activeModalWidget();
    // The library's progress window closes by itself when its job is done.
    if (modal != nullptr && modal->objectName() == QLatin1String("101")) return;
    // A dialog already given to its step is not answered again, only timed: 5000 / 30 is 166, so
    // the 167th tick in a row, after about 5 s, rejects it.
    if (modal == nullptr || modal == last) {
      if (modal != nullptr && ++waited > 5000 / 30) {
        waited = 0;
        QMetaObject::invokeMethod(modal, "reject");
      }
      return;
    }
    waited = 0;
    last = modal;
    if (next < steps.size()) {
      steps[next++](modal);
    } else {
      // More dialogs than steps: the surplus ones are rejected at once and not counted in
      // `answered`.
      QMetaObject::invokeMethod(modal, "reject");
    }
  });
  timer.start();
  call();
  timer.stop();
  if (answered) *answered = next;
}

bool WaitFor(const std::function<bool()>& condition, int ms) {
  for (int waited = 0; waited < ms; waited += 20) {
    if (condition()) return true;
    QTest::qWait(20);
  }
  // One last look after the final pause; with `ms` of 0 this is the only check.
  return condition();
}

void TypeIntoFileDialog(QWidget* dialog, const QString& path) {
  auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
  ASSERT_TRUE(name);
  // The folder's names, listed while the test types, would offer themselves
  // to Enter in a popup at a moment that depends on the machine's load.
  name->setCompleter(nullptr);
  // At most five tries. Selecting everything first makes the typed path replace what is there, and
  // Enter is pressed only if the whole path is still in the field after the pause.
  for (int attempt = 0; attempt < 5 && dialog->isVisible(); ++attempt) {
    name->selectAll();
    QTest::keyClicks(name, path);
    QTest::qWait(50);
    if (name->text() != path) continue;
    QTest::keyClick(name, Qt::Key_Return);
  }
  EXPECT_FALSE(dialog->isVisible()) << "the file dialog took no " << path.toStdString();
}

DialogStep Unexpected() {
  return [](QWidget* d) {
    const auto* box = qobject_cast<QMessageBox*>(d);
    // ADD_FAILURE() does not leave the function, so the dialog is still rejected and the blocked
    // caller can go on.
    ADD_FAILURE() << "unexpected window " << d->objectName().toStdString() << ": "
                  << (box ? box->text() : d->windowTitle()).toStdString();
    QMetaObject::invokeMethod(d, "reject");
  };
}

bool ShowAndRead(QWidget* window, const std::function<bool()>& read) {
  window->show();
  window->activateWindow();
  if (!QTest::qWaitForWindowActive(window) || !read()) return false;
  window->activateWindow();
  return QTest::qWaitForWindowActive(window);
}

void Click(QWidget* widget) { QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, widget->rect().center()); }

}  // namespace editor::testing
