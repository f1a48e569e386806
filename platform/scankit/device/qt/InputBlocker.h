#pragma once
#include <QObject>
#include <QPointer>
#include <QWidget>

#include <functional>

namespace scankit {

// Swallows the user's input to every window but one (which may be none)
// while it lives, so the program stays painted but cannot be used meanwhile.
// Esc runs the escape handler, and the window that may close gets its close
// request: the program must never be held by a scanner.
class InputBlocker final : public QObject {
 public:
  explicit InputBlocker(QWidget* allowed = nullptr);
  ~InputBlocker() override;
  void Allow(QWidget* allowed) { allowed_ = allowed; }
  void LetClose(QWidget* window) { closable_ = window; }
  void OnEscape(std::function<void()> escape) { escape_ = std::move(escape); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool IsCloseOfClosable(QObject* watched) const;

  QPointer<QWidget> allowed_;
  QPointer<QWidget> closable_;
  std::function<void()> escape_;
};

}  // namespace scankit
