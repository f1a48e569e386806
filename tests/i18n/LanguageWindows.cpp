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

#include <QImage>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>

#include <stdexcept>

Translations::Translations(const QString& languageCode)
{
    const TsFile file = ReadTsFile(qEnvironmentVariable("QUILLOW_SOURCE_DIR") + QStringLiteral("/i18n/quillowpro_") +
                                   languageCode + QStringLiteral(".ts"));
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
    messageBox_.reset();
    askOcr_.reset();
    StopProgram();
    SwitchLanguage(QStringLiteral("English"));
}

QList<QWidget*> OpenWindows::All() const
{
    return {frm_Main, frm_Settings, frm_About, frm_FileName, frm_PDFDialog, frm_Presets, askOcr_.get()};
}

void SwitchLanguage(const QString& name)
{
    if (!TranslationDispatcher::Instance().SetLanguage(name))
        throw std::runtime_error("unknown language " + name.toStdString());
    // Qt posts the change to every window.
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    QCoreApplication::processEvents();
}
