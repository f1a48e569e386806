/*
 * Filters the events of the whole application from construction to destruction. eventFilter first
 * lets through what is not user input, then tests the exceptions in a fixed order: the closable
 * window's close, Escape, widgets of the allowed window.
 */
#include "InputBlocker.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QWindow>

namespace scankit {
namespace {

// Paint, timer and resize events are not listed, so blocked windows keep drawing.
bool IsUserInput(QEvent::Type type) {
  switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Shortcut:
    case QEvent::ShortcutOverride:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::DragEnter:
    case QEvent::Drop:
    case QEvent::Close:
      return true;
    default:
      return false;
  }
}

// The type is tested first because the cast holds only for key events.
bool IsEscape(QEvent* event) {
  const QEvent::Type type = event->type();
  return (type == QEvent::KeyPress || type == QEvent::KeyRelease || type == QEvent::ShortcutOverride) &&
         static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape;
}

}  // namespace

InputBlocker::InputBlocker(QWidget* allowed) : allowed_(allowed) {
  qApp->installEventFilter(this);
}

InputBlocker::~InputBlocker() { qApp->removeEventFilter(this); }

// closable_ becomes null when its widget is destroyed, and then no close matches.
bool InputBlocker::IsCloseOfClosable(QObject* watched) const {
  // The window system's close reaches the window handle before the widget.
  return closable_ && (watched == closable_ || watched == closable_->windowHandle());
}

bool InputBlocker::eventFilter(QObject* watched, QEvent* event) {
  if (!IsUserInput(event->type())) return false;
  if (event->type() == QEvent::Close && IsCloseOfClosable(watched)) return false;
  // Tested before the allowed window, so Escape pressed there runs the handler too. The release is
  // swallowed without a second call.
  if (escape_ && IsEscape(event)) {
    // Claimed before the shortcuts see it, so the key press comes here.
    if (event->type() == QEvent::ShortcutOverride) event->accept();
    if (event->type() == QEvent::KeyPress) escape_();
    return true;
  }
  auto* widget = qobject_cast<QWidget*>(watched);
  if (allowed_ && widget && widget->window() == allowed_) return false;
  if (event->type() == QEvent::Close && widget && !widget->isWindow()) return false;
  // A close event starts out accepted, and swallowing it alone would let the window close.
  if (event->type() == QEvent::Close) event->ignore();
  return widget != nullptr || watched->isWindowType();
}

}  // namespace scankit
