// The editor's tests run inside one application object, offscreen unless a
// display is asked for, as the editor itself runs inside one.
#include <QApplication>
#include <gtest/gtest.h>

#include "editor_language.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  // English, with its own forms of counted texts ("1 entry").
  editor::UseLanguage(editor::EditorLanguages().first());
  return RUN_ALL_TESTS();
}
