/*
 * Drives the Qt front end as a user would, with real dialogs and simulated clicks and keys.
 * AcquireImage blocks the test body but keeps serving Qt events, so the action runs from a 20 ms
 * timer: each timeout raises ticks and calls the test's onTick, which answers dialogs, cancels or
 * stops the helper process. Results are checked once the blocking call has returned. A second
 * fixture builds on the first and adds a short helper time limit, stall notices and a watchdog
 * thread.
 */
#include "ChildProcesses.h"
#include "HelperSane.h"
#include "KitFixture.h"
#include "qt/DeviceOptionsDialog.h"
#include "scankit/Acquisition.h"
#include "scankit/FrontEnd.h"
#include "scankit/Images.h"
#include "scankit/QtFrontEnd.h"
#include "scankit/Settings.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDialog>
#include <QElapsedTimer>
#include <QFormLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QMouseEvent>
#include <QProgressDialog>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QTranslator>
#include <QWindow>

#include <signal.h>

#include <atomic>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

namespace scankit {
namespace {

// Made once and never destroyed: Qt's input devices must not outlive it at exit.
QApplication& App() {
  // QApplication keeps references to argc and argv, so they are static and live as long as it
  // does.
  static int argc = 1;
  static char name[] = "scankit_device_qt_tests";
  static char* argv[] = {name, nullptr};
  static QApplication* app = new QApplication(argc, argv);
  return *app;
}

// A click as the user makes it: through the application's event filters.
void Click(QWidget* widget) {
  const QPointF at(widget->width() / 2.0, widget->height() / 2.0);
  QMouseEvent press(QEvent::MouseButtonPress, at, widget->mapToGlobal(at), Qt::LeftButton,
                    Qt::LeftButton, Qt::NoModifier);
  // By the time of a release the button is no longer held, so the set of pressed buttons is empty
  // while the left one is named as the cause.
  QMouseEvent release(QEvent::MouseButtonRelease, at, widget->mapToGlobal(at), Qt::LeftButton,
                      Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(widget, &press);
  QApplication::sendEvent(widget, &release);
}

template <class T>
T* FindTopLevel(const char* objectName) {
  for (QWidget* widget : QApplication::topLevelWidgets())
    if (auto* found = qobject_cast<T*>(widget); found && found->isVisible() &&
                                                (!objectName || found->objectName() == objectName))
      return found;
  // Null means not shown yet; callers look again on the next tick. A null objectName matches every
  // name.
  return nullptr;
}

class KitQtFrontEnd : public KitFixture {
 protected:
  void SetUp() override {
    App();
    KitFixture::SetUp();
    InstallQtFrontEnd();
    SetHideDeviceUI(true);
    watcher.setInterval(20);
    // Runs only while an event loop does, which in most tests means inside the kit's blocking
    // calls. onTick stays set until it is replaced, so whatever it captures by reference must live
    // that long.
    QObject::connect(&watcher, &QTimer::timeout, [this] { ++ticks; if (onTick) onTick(); });
    watcher.start();
  }
  void TearDown() override {
    // The timer stops first, because onTick may refer to locals of the test that has just ended.
    watcher.stop();
    KitFixture::TearDown();
    SetFrontEnd(nullptr);
  }

  // Each box shown as "title|text", closed at once.
  void AnswerMessageBoxes(QStringList& shown) {
    // Each tick closes at most the one active box, and accepting it lets the call that showed it
    // return. The list is captured by reference and must outlive the callback.
    onTick = [&shown] {
      if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        shown << box->windowTitle() + "|" + box->text();
        box->accept();
      }
    };
  }

  QTimer watcher;
  int ticks = 0;
  std::function<void()> onTick;
};

TEST_F(KitQtFrontEnd, ReportShowsOneMessageBoxUnderTheHeading) {
  QStringList shown;
  AnswerMessageBoxes(shown);
  EXPECT_FALSE(OpenSource("No such scanner"));
  ReportLastError("Unable to scan.");
  ReportLastError("Unable to scan.");
  // Two reports of the same error make one box.
  ASSERT_EQ(shown.size(), 1);
  EXPECT_TRUE(shown[0].startsWith("Unable to scan.|No scanner named")) << shown[0].toStdString();
}

// Stands in for a language's file: German for the kit's texts of one report.
class GermanKitTexts : public QTranslator {
 public:
  // An empty result means no translation here, so Qt goes on to other translators and at last to
  // the source text.
  QString translate(const char* context, const char* source, const char*, int) const override {
    if (QLatin1String(context) != QLatin1String("ScanKit")) return {};
    if (QLatin1String(source) == QLatin1String("en")) return "de";  // the gettext catalogue's language
    if (QLatin1String(source) == QLatin1String("The scanner \"%1\" could not be opened: %2"))
      return QString::fromUtf8("Der Scanner „%1“ konnte nicht geöffnet werden: %2");
    if (QLatin1String(source) == QLatin1String("No scanner named \"%1\" was found."))
      return QString::fromUtf8("Es wurde kein Scanner namens „%1“ gefunden.");
    return {};
  }
  // No file is loaded, so the base class would call itself empty, and Qt does not count installing
  // an empty translator as a success.
  bool isEmpty() const override { return false; }
};

TEST_F(KitQtFrontEnd, ReportsReadInTheInterfaceLanguageWithTheirValuesAsGiven) {
  GermanKitTexts german;
  QCoreApplication::installTranslator(&german);
  QStringList shown;
  AnswerMessageBoxes(shown);
  // The %2 in the name shows whether values go in untouched: filled in one after another, a later
  // value could land inside the name.
  EXPECT_FALSE(OpenSource("Scanner %2"));
  // The kit's own record stays English, for the log.
  EXPECT_EQ(LastErrorText(), "No scanner named \"Scanner %2\" was found.");
  ReportLastError("Scannen nicht möglich.");
  QCoreApplication::removeTranslator(&german);
  ASSERT_EQ(shown.size(), 1);
  EXPECT_EQ(shown[0], QString::fromUtf8("Scannen nicht möglich.|Es wurde kein Scanner namens „Scanner %2“ gefunden."));
}

TEST_F(KitQtFrontEnd, TheDeviceDialogShowsSanesTextsInTheInterfaceLanguage) {
  GermanKitTexts german;
  QCoreApplication::installTranslator(&german);
  Open(kTestFlatbed);
  {
    DeviceOptionsDialog dialog("Quillow Pro");
    auto* mode = dialog.findChild<QComboBox*>("mode");
    ASSERT_NE(mode, nullptr);
    // The label is not a child of the combo box; the form layout is what pairs the two.
    auto* form = qobject_cast<QFormLayout*>(mode->parentWidget()->layout());
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(qobject_cast<QLabel*>(form->labelForField(mode))->text(), QString("Scanmodus"));
    EXPECT_EQ(qobject_cast<QGroupBox*>(mode->parentWidget())->title(), QString("Scanmodus"));
    EXPECT_EQ(mode->currentText(), QString("Graustufen"));
    // The device is told its own word for the choice.
    mode->setCurrentText("Farbe");
    dialog.accept();
  }
  QCoreApplication::removeTranslator(&german);
  std::string chosen;
  for (const DeviceOption& option : ListDeviceOptions())
    if (option.name == "mode") chosen = option.value;
  // The user chose "Farbe" and the device holds "Color", so the dialog has to map the shown text
  // back to SANE's own value.
  EXPECT_EQ(chosen, "Color");
}

// Stands in for a language's file: only the gettext catalogue's language.
class CatalogueLanguage : public QTranslator {
 public:
  explicit CatalogueLanguage(QString code) : code_(std::move(code)) {}
  QString translate(const char* context, const char* source, const char*, int) const override {
    return QLatin1String(context) == QLatin1String("ScanKit") && QLatin1String(source) == QLatin1String("en") ? code_
                                                                                                            : QString();
  }
  bool isEmpty() const override { return false; }

 private:
  QString code_;
};

TEST_F(KitQtFrontEnd, TheDeviceDialogShowsEveryTitleAndValueWholeInEachLanguage) {
  Open(kTestFlatbed);
  for (const char* code : {"en", "de", "ru", "fr"}) {
    CatalogueLanguage language(code);
    QCoreApplication::installTranslator(&language);
    {
      DeviceOptionsDialog dialog("Quillow Pro");
      dialog.show();
      // Widths are final only once the show and layout events have run; measured earlier, they
      // would be default sizes.
      QApplication::processEvents();
      auto* scroll = dialog.findChild<QScrollArea*>();
      ASSERT_NE(scroll, nullptr);
      EXPECT_FALSE(scroll->horizontalScrollBar()->isVisible()) << code << ": the fields run off to the right";
      // Checks every entry, not just the current one, and leaves 30 pixels for the frame and
      // arrow: a text 120 wide needs a box of at least 150.
      for (auto* combo : dialog.findChildren<QComboBox*>())
        for (int i = 0; i < combo->count(); ++i)
          EXPECT_GE(combo->width() - 30, combo->fontMetrics().horizontalAdvance(combo->itemText(i)))
              << code << ": " << combo->itemText(i).toStdString();
      for (auto* label : dialog.findChildren<QLabel*>())
        EXPECT_GE(label->width(), label->sizeHint().width()) << code << ": " << label->text().toStdString();
    }
    QCoreApplication::removeTranslator(&language);
  }
}

TEST_F(KitQtFrontEnd, WaitKeepsTheWindowAliveBlocksInputAndCancelStopsThePage) {
  QWidget window;
  auto* button = new QPushButton("Scan", &window);
  int clicks = 0;
  QObject::connect(button, &QPushButton::clicked, [&] { ++clicks; });
  window.show();

  Open(kTestFlatbed);
  SlowDownTestDevice();
  SetIndicators(true);
  bool progressSeen = false;
  DibHandle nested = nullptr;
  onTick = [&] {
    // Ticks run inside the outer AcquireImage, so this call is nested in it. It must return null
    // and leave the running scan alone.
    if (ticks == 1) nested = AcquireImage(&window);  // a second scan while one runs
    if (ticks == 2) Click(button);  // the user tries the window behind
    auto* progress = FindTopLevel<QProgressDialog>("ScanProgressDialog");
    // Tick 4 is the earliest for the cancel, so the nested scan and the click on the window behind
    // have both been tried by then. The flag keeps it to one click.
    if (progress && ticks > 3 && !progressSeen) {
      progressSeen = true;
      Click(progress->findChild<QPushButton*>());
    }
  };
  DibHandle image = AcquireImage(&window);
  EXPECT_EQ(image, nullptr);
  EXPECT_EQ(nested, nullptr);
  // EXPECT_EQ carries on after a failure, so a page that came against expectation is still freed.
  FreeImage(image);
  EXPECT_TRUE(progressSeen);
  EXPECT_GT(ticks, 3);
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(LastErrorCode(), 0);
  EXPECT_TRUE(NoMoreImages());
  Click(button);  // input works again once the scan is over
  EXPECT_EQ(clicks, 1);
}

TEST_F(KitQtFrontEnd, AScannerThatStopsAnsweringLeavesTheWindowAliveAndItsCancelIsNoError) {
  // The limit belongs to the kit, not to this test, so it is kept here and put back before the
  // first assertion that could leave the test early.
  const auto defaultLimit = HelperTimeLimit();
  SetHelperTimeLimit(std::chrono::seconds(1));
  QWidget window;
  window.show();
  Open(kScripted);
  // With both options set, the page stops part way and the cancel gets no answer either, so the
  // wait can end only by the kit giving the helper up.
  ASSERT_TRUE(SetDeviceOption("stall-at-line", "100"));
  ASSERT_TRUE(SetDeviceOption("hang-on-cancel", "1"));
  SetIndicators(true);
  int cancelledAtTick = 0;
  onTick = [&] {
    auto* progress = FindTopLevel<QProgressDialog>("ScanProgressDialog");
    if (progress && !cancelledAtTick) {
      cancelledAtTick = ticks;
      Click(progress->findChild<QPushButton*>());
    }
  };
  DibHandle image = AcquireImage(&window);
  SetHelperTimeLimit(defaultLimit);
  EXPECT_EQ(image, nullptr);
  FreeImage(image);
  ASSERT_GT(cancelledAtTick, 0);
  // Ticks after the one that clicked prove that events were still served once the cancel was under
  // way.
  EXPECT_GT(ticks, cancelledAtTick);  // the window was still served while the kit waited
  // The user's cancel, however the scanner took it.
  EXPECT_EQ(LastErrorCode(), 0) << LastErrorText();
}

// The scanner helper of the open scanner, the only child of this process.
pid_t Helper() {
  // Gives 0 when there is no child or more than one. Callers must test for that before a kill,
  // since signalling pid 0 would reach this process's whole group.
  const std::vector<ChildProcess> children = Children();
  return children.size() == 1 ? children.front().pid : 0;
}

void PressEscape(QWidget* window) {
  QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
  QApplication::sendEvent(window, &press);
}

// Acquires from the scripted scanner at two milliseconds a line, so a page
// takes a few seconds; the helper can be stopped in the middle of it.
class KitQtStoppedHelper : public KitQtFrontEnd {
 protected:
  void SetUp() override {
    KitQtFrontEnd::SetUp();
    SetHelperTimeLimit(std::chrono::seconds(1));
    // The notice comes at 300 ms, well under the one-second limit, so silence is told before the
    // kit may give up.
    SetStallNotice(std::chrono::milliseconds(300), [this](bool stalled) { notices.push_back(stalled); });
    window = std::make_unique<QWidget>();
    window->show();
    Open(kScripted);
    ASSERT_TRUE(SetDeviceOption("line-delay", "2"));
    SetIndicators(false);
    // A failing test must not hang the suite, not even with the window
    // blocked: a helper still stopped after half a minute is killed.
    guard = std::jthread([this](std::stop_token stop) {
      // A round lasts a tenth of a second, so 300 of them make the half minute, counted from the
      // set-up.
      for (int tenths = 0; !stop.stop_requested(); ++tenths) {
        if (tenths > 300 && helper) ::kill(helper.exchange(0), SIGKILL);
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
      }
    });
  }
  void TearDown() override {
    // A helper left stopped by a failed test would hold the next one.
    if (const pid_t helper = Helper()) ::kill(helper, SIGKILL);
    // The callback writes to this fixture's notices, so it is taken back while the fixture still
    // exists.
    SetStallNotice({}, {});
    SetHelperTimeLimit(defaultLimit);
    KitQtFrontEnd::TearDown();
    // Checked after the kit's shutdown, because a running helper is normal until then. A zombie
    // counts as well, so the helper must also have been reaped.
    EXPECT_TRUE(ChildStates().empty()) << "a helper outlived the kit";
  }
  void StopHelper() {
    // Keeping the pid lets a test continue the helper later and lets the watchdog kill it.
    helper = Helper();
    ASSERT_GT(helper.load(), 0);
    ASSERT_EQ(::kill(helper, SIGSTOP), 0);
  }

  // Read when the fixture is built, before SetUp lowers the limit, so TearDown restores the former
  // value.
  const std::chrono::milliseconds defaultLimit = HelperTimeLimit();
  std::unique_ptr<QWidget> window;
  std::vector<bool> notices;
  // Atomic because the test's thread and the watchdog's both use it.
  std::atomic<pid_t> helper = 0;
  // Declared last and so destroyed first: its destructor asks the thread to stop and joins it
  // while the helper member is still there to read.
  std::jthread guard;
};

TEST_F(KitQtStoppedHelper, SilenceIsToldAndDataAgainEndsItThenEscCancelsWithoutIndicators) {
  // Stopped, then let go again: the page comes whole.
  onTick = [&] {
    if (ticks == 5) StopHelper();
    // Taking the pid out with exchange sends the SIGCONT just once, though this condition may hold
    // for several ticks.
    if (notices == std::vector<bool>{true} && helper) ::kill(helper.exchange(0), SIGCONT);
  };
  Image page(AcquireImage(window.get()));
  ASSERT_TRUE(page) << LastErrorText();
  EXPECT_EQ(GetImageRow(page.get(), ImageHeight(page.get()) / 2).back(), 192);
  EXPECT_EQ(notices, (std::vector<bool>{true, false}));

  // Stopped for good: Esc on the window, with no progress dialog, lets it go.
  ASSERT_TRUE(NoMoreImages());
  notices.clear();
  // Without a fresh count tick 5 would be past, and the helper would not be stopped in the second
  // scan.
  ticks = 0;
  QElapsedTimer sinceEscape;
  onTick = [&] {
    if (ticks == 5) StopHelper();
    // The timer is invalid until started, so it doubles as the flag that Esc has been pressed.
    if (notices == std::vector<bool>{true} && !sinceEscape.isValid()) {
      sinceEscape.start();
      PressEscape(window.get());
    }
  };
  EXPECT_FALSE(AcquireImage(window.get()));
  ASSERT_TRUE(sinceEscape.isValid());
  EXPECT_LT(sinceEscape.elapsed(), 20000) << "Esc was not heard";
  EXPECT_EQ(LastErrorCode(), 0) << LastErrorText();
  // A cancel ends the stall notice as returning data does: the false always follows the true here,
  // so a window can take its message down.
  EXPECT_EQ(notices, (std::vector<bool>{true, false}));
  EXPECT_TRUE(ChildStates().empty());
}

TEST_F(KitQtStoppedHelper, WaitingForTheNextSheetKeepsTheWindowAliveAndEscLetsAStuckStartGo) {
  ASSERT_TRUE(SetDeviceOption("line-delay", "0"));
  ASSERT_TRUE(SetDeviceOption("stall-at-page", "2"));
  UseFeeder(true);
  Image first(AcquireImage(window.get()));
  ASSERT_TRUE(first) << LastErrorText();
  // The second sheet is started ahead and its start never returns.
  QElapsedTimer sinceEscape;
  const int ticksBefore = ticks;
  // Only tells the watchdog whom to kill. This helper is not stopped by a signal; it gets stuck on
  // the second page by itself.
  helper = Helper();
  onTick = [&] {
    if (notices == std::vector<bool>{true} && !sinceEscape.isValid()) {
      sinceEscape.start();
      PressEscape(window.get());
    }
  };
  // This call waits for the second sheet, so the ticks and the Esc have to get through while it
  // blocks.
  NoMoreImages();
  ASSERT_TRUE(sinceEscape.isValid()) << "the window was not served while the sheet was awaited";
  EXPECT_LT(sinceEscape.elapsed(), 20000) << "Esc was not heard";
  EXPECT_GT(ticks, ticksBefore);
  EXPECT_FALSE(AcquireImage(window.get()));
  EXPECT_EQ(LastErrorCode(), 0) << LastErrorText();
  EXPECT_TRUE(NoMoreImages());
  EXPECT_EQ(notices, (std::vector<bool>{true, false}));
  EXPECT_TRUE(ChildStates().empty());
}

// Records a close request and stops the scan for it, as a main window would.
class ClosingWindow : public QWidget {
 public:
  int closes = 0;

 protected:
  void closeEvent(QCloseEvent* event) override {
    ++closes;
    // An accepted close would hide the window; ignoring it leaves the window up while the scan is
    // being ended.
    event->ignore();
    CancelForExit(std::chrono::milliseconds(500));
  }
};

TEST_F(KitQtStoppedHelper, TheWindowSystemsCloseReachesTheWaitingWindowWhichEndsAStoppedHelper) {
  ClosingWindow closing;
  closing.show();
  QElapsedTimer since;
  since.start();
  // Dialogs are allowed here, so an empty list of boxes shows that the kit itself kept quiet.
  SuppressKitDialogs(false);
  QStringList boxes;
  onTick = [&] {
    if (ticks == 5) StopHelper();
    // Five ticks after the stop, so the helper is already frozen. Closing the QWindow takes the
    // way of a title bar's close button, unlike QWidget::close().
    if (ticks == 10) closing.windowHandle()->close();
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      boxes << box->text();
      box->accept();
    }
  };
  EXPECT_FALSE(AcquireImage(&closing));
  EXPECT_EQ(closing.closes, 1);
  EXPECT_LT(since.elapsed(), 30000);
  EXPECT_TRUE(boxes.isEmpty()) << boxes.join(u';').toStdString();
  // Unlike a cancel with Esc, this end leaves an error code behind, though no box shows it.
  EXPECT_EQ(LastErrorCode(), kErrorNotResponding);
  EXPECT_TRUE(ChildStates().empty());
  // The kit stays quiet until it is shut down for the program's end.
  ReportLastError("Unable to scan.");
  EXPECT_TRUE(boxes.isEmpty());
}

TEST_F(KitQtFrontEnd, DeviceDialogChangesTheScanOrCancelsIt) {
  Open(kScripted);
  SetHideDeviceUI(false);
  onTick = [] {
    if (auto* dialog = FindTopLevel<QDialog>("DeviceOptionsDialog")) {
      // The image's resolution is checked below, so the choice must reach the device before the
      // page is scanned.
      dialog->findChild<QComboBox*>("resolution")->setCurrentText("150");
      dialog->accept();
    }
  };
  DibHandle image = AcquireImage(nullptr);
  ASSERT_NE(image, nullptr) << LastErrorText();
  EXPECT_EQ(ImageResolutionX(image), 150);
  FreeImage(image);

  onTick = [] {
    if (auto* dialog = FindTopLevel<QDialog>("DeviceOptionsDialog")) dialog->reject();
  };
  EXPECT_EQ(AcquireImage(nullptr), nullptr);
  // A rejected dialog gives a null image and error code 0, which is how a caller tells a cancel
  // from a failure.
  EXPECT_EQ(LastErrorCode(), 0);
}

}  // namespace
}  // namespace scankit
