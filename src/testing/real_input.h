// Real input events as a person makes them, for the tests that drive the
// library's windows: the left button pressed and released over a widget or
// a row, sent to the widget's window at that point, so that the window
// delivers them to whatever is under the pointer there; and keys sent to the
// window, which hands them to the widget that has the focus. A widget the
// person could not click (hidden, covered by another) is reported, never
// reached around. Test programs that use it link Qt's test library.
#pragma once
#include <QAbstractItemView>
#include <QTest>
#include <QWidget>
#include <QWindow>

namespace trellis::testing {

// The widget of `window` under `point` (in the window's coordinates).
inline QWidget* WidgetUnder(QWidget* window, QPoint point) {
  QWidget* hit = window->childAt(point);
  return hit != nullptr ? hit : window;
}

// Clicks at `point` of `target`'s coordinates; false when something else
// than `target` (or a child of it) is under the pointer there.
inline bool ClickAt(QWidget* target, QPoint point, Qt::KeyboardModifiers modifiers = {}) {
  if (target == nullptr || !target->isVisible()) return false;
  QWidget* window = target->window();
  const QPoint at = target->mapTo(window, point);
  QWidget* hit = WidgetUnder(window, at);
  if (hit != target && !target->isAncestorOf(hit)) return false;
  QTest::mouseClick(window->windowHandle(), Qt::LeftButton, modifiers, at);
  return true;
}

// A click at the widget's centre: a button, a check box, a list.
inline bool Click(QWidget* widget) { return widget != nullptr && ClickAt(widget, widget->rect().center()); }

// A click on row `row` of a list or report list.
inline bool ClickRow(QAbstractItemView* view, int row, Qt::KeyboardModifiers modifiers = {}) {
  if (view == nullptr) return false;
  const QModelIndex index = view->model()->index(row, 0);
  if (!index.isValid()) return false;
  view->scrollTo(index);
  return ClickAt(view->viewport(), view->visualRect(index).center(), modifiers);
}

// A key (with modifiers) as the keyboard sends it to `widget`'s window.
inline void PressKey(QWidget* widget, Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
  QTest::keyClick(widget->window()->windowHandle(), key, modifiers);
}

}  // namespace trellis::testing
