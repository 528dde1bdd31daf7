// The editor's tests run inside one application object, offscreen unless a
// display is asked for, as the editor itself runs inside one.
#include <gtest/gtest.h>

#include <QApplication>
#include <QThreadPool>

#include "editor_language.h"
#include "platform/process.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  const int threadsAtStart = platform::RunningThreadCount();
  // English, with its own forms of counted texts ("1 entry").
  editor::UseLanguage(editor::EditorLanguages().first());
  const int result = RUN_ALL_TESTS();
  // Qt draws large areas with threads of its global pool; they end with
  // the pool at exit, while the leak check already looks, unless they are
  // ended here.
  QThreadPool::globalInstance()->waitForDone();
  // waitForDone() deletes each pool thread once its run has ended, but the
  // thread frees Qt's data of it only on its own way out; were the process
  // to end first, the leak check would find that data lost.
  platform::AwaitThreadCount(threadsAtStart, std::chrono::seconds(2));
  return result;
}
