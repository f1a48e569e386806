#include "LanguageWindows.h"

#include "AppTestSupport.h"
#include "Forms.h"
#include "UnitAbout.h"
#include "UnitFileName.h"
#include "UnitMain.h"
#include "UnitMessage.h"
#include "UnitPDFDialog.h"
#include "UnitPresets.h"
#include "UnitProgress.h"
#include "UnitSettings.h"
#include "core/Languages.h"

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
