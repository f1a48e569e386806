/*
 * Runs the whole program for the language tests and gives them something to compare with.
 * OpenWindows starts the program and must stay alive while a test uses the frm_ windows, since its
 * destructor stops it again. SwitchLanguage changes the language under those windows and delivers
 * the resulting events before it returns, so texts can be read straight afterwards.
 * LookAtPrintDialog needs frm_Main as its parent, and Translations reads the .ts files without the
 * running program. Whatever cannot be found or opened is thrown as std::runtime_error.
 */
#include "LanguageWindows.h"

#include "AppTestSupport.h"
#include "application/Forms.h"
#include "about/UnitAbout.h"
#include "filename/UnitFileName.h"
#include "main/UnitMain.h"
#include "message/UnitMessage.h"
#include "pdf/UnitPDFDialog.h"
#include "presets/UnitPresets.h"
#include "UnitProgress.h"
#include "settings/UnitSettings.h"
#include "core/settings/Languages.h"
#include "core/pages/Thumbnail.h"

#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <stdexcept>

Translations::Translations(const QString& languageCode)
{
    // The source folder comes from the environment variable QUILLOW_SOURCE_DIR, which has to be
    // set for the tests.
    const TsFile file = ReadTsFile(qEnvironmentVariable("QUILLOW_SOURCE_DIR") + QStringLiteral("/i18n/quillowpro_") +
                                   languageCode + QStringLiteral(".ts"));
    // Plural messages are left out, as are those whose type marks them unfinished or retired;
    // looking one up throws.
    for (const TsMessage& message : file.messages)
        if (!message.numerus && message.type.isEmpty() && !message.translations.isEmpty())
            texts_.insert({message.context, message.source}, message.translations.first());
}

QString Translations::operator()(const char* context, const char* source) const
{
    const auto found = texts_.constFind({QString::fromUtf8(context), QString::fromUtf8(source)});
    if (found == texts_.constEnd())
        throw std::runtime_error(std::string("no translation of ") + context + " \"" + source + '"');
    return *found;
}

OpenWindows::OpenWindows()
{
    ResetSettings();
    StartProgram();
    // Fixed texts where the test's private folders would show.
    frm_Main->edt_Destination->setText(QStringLiteral("/home/user/Pictures/Quillow Pro"));
    // One page in the list, for its hint and the page count.
    QImage thumbnail(100, 100, QImage::Format_RGB32);
    thumbnail.fill(Qt::white);
    frm_Main->NewImageItem(QStringLiteral("/nowhere/page.bmp"), QStringLiteral("page.jpg"),
                           QStringLiteral("/nowhere/page.jpg"), 1234.5, {thumbnail, QSize(1000, 2000)});
    // show() returns at once where exec() would block, so all the dialogs can be open together.
    for (QDialog* dialog : std::initializer_list<QDialog*>{frm_Settings, frm_About, frm_FileName, frm_PDFDialog,
                                                           frm_Presets, frm_Progress})
        dialog->show();
    askOcr_ = std::make_unique<Tfrm_AskOCR>(frm_Main);
    askOcr_->show();
    messageBox_ = std::make_unique<QMessageBox>(QMessageBox::Question, QStringLiteral("Quillow Pro"),
                                                QStringLiteral("?"),
                                                QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, frm_Main);
    messageBox_->show();
    QTest::qWait(20);
}

OpenWindows::~OpenWindows()
{
    // The message box is a child of frm_Main. Both dialogs go before the program stops, so that a
    // parent cannot delete what these pointers still own.
    messageBox_.reset();
    askOcr_.reset();
    StopProgram();
    SwitchLanguage(QStringLiteral("English"));
}

QList<QWidget*> OpenWindows::All() const
{
    return {frm_Main, frm_Settings, frm_About, frm_FileName, frm_PDFDialog, frm_Presets, askOcr_.get()};
}

namespace {

void LookAtEachTab(QWidget* window, const std::function<void(QWidget*)>& look)
{
    auto* tabs = window->findChild<QTabWidget*>();
    // A window without tabs is looked at once, as it stands.
    for (int i = 0; i < (tabs ? tabs->count() : 1); ++i) {
        if (tabs)
            tabs->setCurrentIndex(i);
        QTest::qWait(20);  // the dialog grows to its options' size
        look(window);
    }
}

}  // namespace

void LookAtPrintDialog(const std::function<void(QWidget* window)>& look)
{
    QPrinter printer;
    QPrintDialog dialog(&printer, frm_Main);
    dialog.setObjectName(QStringLiteral("print dialog"));
    dialog.show();
    QPushButton* options = nullptr;
    // The button is found by its caption in the current language, so the search works after any
    // switch.
    for (QPushButton* button : dialog.findChildren<QPushButton*>())
        if (button->text() == QCoreApplication::translate("QPrintDialog", "&Options >>"))
            options = button;
    if (!options)
        throw std::runtime_error("the print dialog has no options button");
    options->click();
    LookAtEachTab(&dialog, look);
    // The properties run their own modal loop: look from inside it.
    bool opened = false;
    // Queued before the click below, because that click does not return until the properties
    // close. The timer then fires inside their modal loop, and close() ends that loop and lets the
    // click return.
    QTimer::singleShot(0, &dialog, [&] {
        QWidget* properties = QApplication::activeModalWidget();
        if (!properties || properties == &dialog)
            return;
        opened = true;
        properties->setObjectName(QStringLiteral("printer properties"));
        LookAtEachTab(properties, look);
        properties->close();
    });
    dialog.findChild<QPushButton*>(QStringLiteral("properties"))->click();
    if (!opened)
        throw std::runtime_error("the printer properties did not open");
}

void SwitchLanguage(const QString& name)
{
    if (!TranslationDispatcher::Instance().SetLanguage(name))
        throw std::runtime_error("unknown language " + name.toStdString());
    // Qt posts the change to every window.
    QCoreApplication::processEvents();
    // Delivers language changes still waiting for any object; the last processEvents() handles
    // what the windows post in answer.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    QCoreApplication::processEvents();
}
