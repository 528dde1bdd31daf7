// The moment a program's first frame has reached the screen, said on
// standard output ("painted"), so that a start-up benchmark can time the
// program from outside. Shared by the launcher, the editor and the yardstick
// program their start-up is measured against, so all are marked alike.
#pragma once
#include <QGuiApplication>
#include <QObject>
#include <QTimer>
#include <cstdio>
#include <functional>
#include <utility>

namespace trellis {

// Called from within the paint event of the frame to announce. A paint
// event only draws into the window's backing store; Qt copies that to the
// window after the event, in the same handling, so the announcement waits
// for that handling to end (a queued call runs after it) and then for the
// window system to have taken everything sent to it (sync(): on X11 a
// round trip to the server). `then` runs after the announcement.
inline void AnnounceFrameOnScreen(QObject* context, std::function<void()> then = {}) {
  QTimer::singleShot(0, context, [then = std::move(then)] {
    QGuiApplication::sync();
    std::fputs("painted\n", stdout);
    std::fflush(stdout);
    if (then) then();
  });
}

}  // namespace trellis
