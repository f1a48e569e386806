/*
 * Prepares the main window for scan tests, runs the real kit with extra device options and answers
 * message boxes from a timer. A test calls StartScanProgram first, may then point the window's
 * ScanDeviceOverride at a ScriptedKitDevice, scans, looks at FilesIn and ends with
 * StopScanProgram.
 */
#include "ScanTestSupport.h"

#include "AppTestSupport.h"
#include "application/Forms.h"
#include "main/UnitMain.h"
#include "scankit/DeviceOptions.h"
#include "scankit/QtFrontEnd.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QMessageBox>
#include <QTimer>

#include "widgets/SpinEdit64.h"

ScriptedKitDevice::ScriptedKitDevice(std::initializer_list<std::pair<std::string, std::string>> options)
    : quillow::KitScanDevice([] { frm_Main->SetFullPageRegion(); }), options_(options)
{
}

bool ScriptedKitDevice::OpenSource(const std::string& name)
{
    if (!KitScanDevice::OpenSource(name))
        return false;
    for (const auto& [option, value] : options_)
        scankit::SetDeviceOption(option, value);
    return true;
}

MessageBoxWatcher::MessageBoxWatcher() : timer_(std::make_unique<QTimer>())
{
    QObject::connect(timer_.get(), &QTimer::timeout, [this] {
        // A modal box blocks the code that opened it, but its event loop still runs this timer.
        // Modal windows that are not message boxes are left open.
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            seen << box->windowTitle() + QLatin1Char('|') + box->text();
            box->done(QMessageBox::Ok);
        }
    });
    timer_->start(10);
}

MessageBoxWatcher::~MessageBoxWatcher() = default;

void StartScanProgram(const QString& destination, const QString& source)
{
    ResetSettings();
    StartProgram();
    // A static, so the front end is installed once per process, however many tests start the
    // program.
    static const bool frontEnd = (scankit::InstallQtFrontEnd(), true);
    Q_UNUSED(frontEnd);
    Tfrm_Main* w = frm_Main;
    for (int i = 0; i < w->cmb_Sources->count(); ++i) {
        if (w->cmb_Sources->itemText(i).startsWith(source)) {
            w->cmb_Sources->setCurrentIndex(i);
            // Setting the index from code does not emit activated, so the handler is called by
            // hand.
            w->cmb_SourcesChange();
            break;
        }
    }
    w->edt_Destination->setText(destination);
    w->edt_FNTemplate->setText(QStringLiteral("Quillow_<D>_<###>"));
    w->JvSpinEdit1->setValue(1);
    w->cmb_Format->setCurrentIndex(w->cmb_Format->findText(QStringLiteral("JPG (JPEG)")));
    w->cmb_Mode->setCurrentIndex(1);
    w->cmb_Resolution->setCurrentIndex(w->cmb_Resolution->findText(QStringLiteral("75")));
    w->cb_Size->setChecked(true);
    w->cmb_Size->setCurrentIndex(0);
    const float inch = float(w->PreviewDpi);
    w->SetScanArea({0, 0, inch, inch});
    w->cb_ADF->setChecked(false);
    w->cb_Duplex->setChecked(false);
}

void StopScanProgram()
{
    // The override points at a test's local device, already destroyed when TearDown runs.
    frm_Main->ScanDeviceOverride = nullptr;
    StopProgram();
}

QStringList FilesIn(const QString& folder)
{
    // Hidden files count too, so a leftover one would show.
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}
