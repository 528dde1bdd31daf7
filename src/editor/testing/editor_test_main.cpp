// The editor's tests run inside one application object, offscreen unless a
// display is asked for, as the editor itself runs inside one.
#include <QApplication>
#include <gtest/gtest.h>

#include "trellis/trellis.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  Abif_Initialize(1033);
  return RUN_ALL_TESTS();
}
