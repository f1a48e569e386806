#pragma once
#include <QObject>
#include <QPointer>
#include <QWidget>

namespace scankit {

// Swallows the user's input to every window but one (which may be none)
// while it lives, so the program stays painted but cannot be used meanwhile.
class InputBlocker final : public QObject {
 public:
  explicit InputBlocker(QWidget* allowed = nullptr);
  ~InputBlocker() override;
  void Allow(QWidget* allowed) { allowed_ = allowed; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QPointer<QWidget> allowed_;
};

}  // namespace scankit
