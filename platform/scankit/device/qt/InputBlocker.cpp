#include "InputBlocker.h"

#include <QApplication>
#include <QEvent>

namespace scankit {
namespace {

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

}  // namespace

InputBlocker::InputBlocker(QWidget* allowed) : allowed_(allowed) {
  qApp->installEventFilter(this);
}

InputBlocker::~InputBlocker() { qApp->removeEventFilter(this); }

bool InputBlocker::eventFilter(QObject* watched, QEvent* event) {
  if (!IsUserInput(event->type())) return false;
  auto* widget = qobject_cast<QWidget*>(watched);
  if (allowed_ && widget && widget->window() == allowed_) return false;
  if (event->type() == QEvent::Close && widget && !widget->isWindow()) return false;
  if (event->type() == QEvent::Close) event->ignore();
  return widget != nullptr || watched->isWindowType();
}

}  // namespace scankit
