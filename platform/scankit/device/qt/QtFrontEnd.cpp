/*
 * Waits for pages and shows dialogs and errors through Qt. WaitForPage runs a nested event loop
 * under an InputBlocker; a timer polls the page for its bytes and percent, and the page's finish
 * callback ends the loop. The cancel and stall notices are statics shared by all waits, filled by
 * SetCancelNotice and SetStallNotice.
 */
#include "scankit/QtFrontEnd.h"

#include "DeviceOptionsDialog.h"
#include "InputBlocker.h"
#include "SaneCatalogue.h"
#include "scankit/FrontEnd.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QMessageBox>
#include <QPointer>
#include <QProgressDialog>
#include <QTimer>

#include <memory>

namespace scankit {
namespace {

// Returned by reference, so the setter and CancelByUser use the same function. It is empty until
// set, hence the test before the call.
std::function<void()>& CancelNotice() {
  static std::function<void()> notice;
  return notice;
}

// The user's stop: told at once, as the scanner may take its time.
void CancelByUser(PageInProgress& page) {
  page.Cancel();
  if (CancelNotice()) CancelNotice()();
}

// The window must be a QWidget or null, as the cast checks nothing. The result can still be null
// when no window is active.
QWidget* ParentFor(void* window) {
  auto* widget = static_cast<QWidget*>(window);
  return widget ? widget : QApplication::activeWindow();
}

// The indicators: how far the page is, and Cancel, which stops the scanner.
std::unique_ptr<QProgressDialog> MakeProgress(QWidget* parent, PageInProgress& page,
                                              const std::string& title) {
  auto progress = std::make_unique<QProgressDialog>(
      QCoreApplication::translate("ScanProgressDialog", "Scanning..."),
      QCoreApplication::translate("ScanProgressDialog", "Cancel"), 0, 100, parent);
  progress->setObjectName("ScanProgressDialog");
  progress->setWindowTitle(QString::fromStdString(title));
  // With its defaults the dialog would reset and hide at 100 percent, though the wait lasts until
  // the page reports its finish.
  progress->setAutoClose(false);
  progress->setAutoReset(false);
  progress->setMinimumDuration(0);
  QObject::connect(progress.get(), &QProgressDialog::canceled, [&page] { CancelByUser(page); });
  progress->show();
  return progress;
}

// The notice gets true when a stall begins and false when it ends.
struct StallNotice {
  std::chrono::milliseconds after{0};
  std::function<void(bool)> notice;
};

StallNotice& Stalls() {
  static StallNotice stalls;
  return stalls;
}

// Tells the stall notice when the page has brought no data for its time,
// and again when data comes or the wait ends.
class StallWatch {
 public:
  // Counts from what has already arrived, so only data that comes during this wait ends the quiet
  // time.
  explicit StallWatch(const PageInProgress& page) : page_(page), bytes_(page.BytesReceived()) { quiet_.start(); }
  ~StallWatch() { Tell(false); }
  StallWatch(const StallWatch&) = delete;
  StallWatch& operator=(const StallWatch&) = delete;

  // Sees a stall only when called: with polls 100 ms apart, a limit of 2000 ms is noticed at the
  // first poll at or after it.
  void Look() {
    const long long bytes = page_.BytesReceived();
    if (bytes != bytes_) {
      bytes_ = bytes;
      quiet_.restart();
      Tell(false);
    } else if (Stalls().notice && quiet_.elapsed() >= Stalls().after.count()) {
      Tell(true);
    }
  }

 private:
  // Passes on changes only, so a long stall is told once, and the destructor stays silent when
  // there was none.
  void Tell(bool stalled) {
    if (stalled == stalled_) return;
    stalled_ = stalled;
    if (Stalls().notice) Stalls().notice(stalled);
  }

  const PageInProgress& page_;
  long long bytes_;
  QElapsedTimer quiet_;
  bool stalled_ = false;
};
// A value of a kit text is often a kit text itself, such as why a page
// failed, or SANE's word for what went wrong.
QString TranslatedValue(const std::string& value) {
  // translate returns its source text when it has no translation, so a different result means the
  // kit knows the text.
  const QString kit = QCoreApplication::translate("ScanKit", value.c_str());
  return kit != QString::fromStdString(value) ? kit : InterfaceSaneCatalogue().Translate(value);
}

// Values go in in one pass, so a scanner named "%2" stays as it is named.
QString Translated(const KitText& text) {
  const QString form = QCoreApplication::translate("ScanKit", text.form.c_str());
  const std::vector<std::string>& v = text.values;
  switch (v.size()) {
    case 0:
      return form;
    case 1:
      return form.arg(TranslatedValue(v[0]));
    default:
      return form.arg(TranslatedValue(v[0]), TranslatedValue(v[1]));
  }
}

class QtFrontEnd final : public FrontEnd {
 public:
  void WaitForPage(void* window, PageInProgress& page, bool showProgress,
                   const std::string& title) override {
    QEventLoop loop;
    QPointer<QEventLoop> guard(&loop);
    InputBlocker blocker;
    blocker.LetClose(static_cast<QWidget*>(window));
    blocker.OnEscape([&page] { CancelByUser(page); });
    std::unique_ptr<QProgressDialog> progress;
    if (showProgress) {
      progress = MakeProgress(ParentFor(window), page, title);
      blocker.Allow(progress.get());
    }
    StallWatch stalls(page);
    // Declared after the watch and the dialog, so it is destroyed before them and its callback
    // cannot meet either one gone.
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
      // Comes before the return below, so stalls are also watched in a wait without a dialog.
      stalls.Look();
      if (!progress) return;
      const int percent = page.Percent();
      progress->setMaximum(percent < 0 ? 0 : 100);  // 0..0 = busy
      progress->setValue(std::max(percent, 0));
    });
    poll.start(100);
    // Queued, so the callback may come from another thread, and a finish reported before exec is
    // handled once the loop runs; a direct quit would be lost there.
    page.OnFinished([&loop] { QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection); });
    loop.exec();
  }

  // The same wait without a dialog: input is blocked, and Escape still cancels.
  void WaitForStart(void* window, PageInProgress& start) override { WaitForPage(window, start, false, {}); }

  bool ShowDeviceDialog(void* window, const std::string& title) override {
    DeviceOptionsDialog dialog(QString::fromStdString(title), ParentFor(window));
    return dialog.exec() == QDialog::Accepted;
  }

  void ShowError(const std::string& heading, const KitText& text) override {
    QMessageBox::warning(QApplication::activeWindow(), QString::fromStdString(heading), Translated(text));
  }
};

}  // namespace

void InstallQtFrontEnd() { SetFrontEnd(std::make_shared<QtFrontEnd>()); }

// An empty notice turns the watch off. With a time of zero, the first poll without new bytes
// counts as a stall.
void SetStallNotice(std::chrono::milliseconds after, std::function<void(bool stalled)> notice) {
  Stalls() = {after, std::move(notice)};
}

void SetCancelNotice(std::function<void()> notice) { CancelNotice() = std::move(notice); }

}  // namespace scankit
