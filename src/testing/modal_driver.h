// Test support: answers the library's modal dialogs while a library call
// runs, by identifier, as a person would (offscreen platform included).
//
//   trellis::testing::CModalScript script;
//   script.Then(IDD_PASSWORD, [](QWidget* d) {
//     trellis::testing::SetControlText(d, IDC_PASSWORD, "1234");
//     trellis::testing::PressButton(d, IDOK);
//   });
//   uint32_t rc = script.Run([&] { return AbifDevice_CertificationPassword(...); });
//   EXPECT_TRUE(script.Finished());
#pragma once
#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <utility>
#include <vector>

class QApplication;

namespace trellis::testing {

// The test program's application object, created once on the calling
// thread (offscreen when there is no display and no QT_QPA_PLATFORM).
QApplication& TestApplication();

// The modal dialog that waits for an answer now (top of the modal stack).
QWidget* ActiveModalDialog();

// Controls of a dialog (or page, or sheet) by identifier.
QWidget* FindControl(QWidget* dialog, int id);
QString ControlText(QWidget* dialog, int id);
// Sets the text of an edit or label; false when there is no such control.
bool SetControlText(QWidget* dialog, int id, const QString& text);
// Ticks or unticks a check box or radio button (as a click does).
bool SetChecked(QWidget* dialog, int id, bool checked);
// Selects row `row` of a list box or list view (only that row).
bool SelectRow(QWidget* dialog, int id, int row);
// Clicks button `id`; false when it is missing, hidden or disabled.
bool PressButton(QWidget* dialog, int id);
// Clicks the middle of column `column`'s header in list view `id` with the
// left button, as a person does: a press and a release at that point of the
// window, which go to whatever widget lies under it. False when the list or
// its header is missing or hidden, or the column is off the header.
bool ClickHeader(QWidget* dialog, int id, int column);

// Steps run against the modal dialogs that open during a call, in order.
class CModalScript {
 public:
  using Step = std::function<void(QWidget* dialog)>;

  // The next modal dialog must have objectName `name` (empty: any).
  CModalScript& Then(const QString& name, Step step);
  // The next modal dialog must be built from template `templateId`.
  CModalScript& Then(int templateId, Step step) { return Then(QString::number(templateId), std::move(step)); }
  // The next modal dialog must be one of the library's message boxes.
  CModalScript& ThenMessageBox(Step step);
  // A message box whose button `buttonId` (1 OK, 2 Cancel) is pressed; its
  // text is appended to MessageTexts().
  CModalScript& ThenAnswerMessageBox(int buttonId);

  // Runs `call` with the script armed and returns its result. A dialog that
  // opens when no step is left, or that does not match the next step, is
  // rejected (closed as with Escape) after the timeout and recorded in
  // Unexpected(), so a failing test never hangs.
  template <typename F>
  auto Run(F&& call) -> decltype(call()) {
    Arm();
    struct Disarm {
      CModalScript* self;
      ~Disarm() { self->Stop(); }
    } disarm{this};
    return call();
  }

  void SetTimeoutMs(int ms) { m_nTimeoutMs = ms; }

  bool Finished() const { return m_nNext == m_steps.size(); }
  // objectNames of the dialogs the script answered, in order.
  const QStringList& Seen() const { return m_seen; }
  const QStringList& Unexpected() const { return m_unexpected; }
  const QStringList& MessageTexts() const { return m_messages; }

 private:
  struct Entry {
    QString name;
    Step step;
  };
  void Arm();
  void Stop();
  void Poll();

  std::vector<Entry> m_steps;
  size_t m_nNext = 0;
  int m_nTimeoutMs = 5000;
  QStringList m_seen;
  QStringList m_unexpected;
  QStringList m_messages;
  class CPoller;
  CPoller* m_pPoller = nullptr;
};

}  // namespace trellis::testing
