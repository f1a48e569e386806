// Naming a page's files and writing its final file, over the core's rules.
#include "application/Forms.h"
#include "widgets/SpinEdit64.h"
#include "filename/UnitFileName.h"
#include "UnitMain.h"
#include "core/pages/FileNameTemplate.h"
#include "core/pages/OutputFileName.h"
#include "core/pages/PageSaving.h"
#include "core/pages/TiffCompression.h"

#include <QComboBox>
#include <QDateTime>
#include <QLineEdit>
#include <QMessageBox>

#include <paths/TemporaryFolder.h>

using quillow::FinalFileName;

// Returns the path to write to. For a final name, an empty string means skip this page and "-1"
// means the user cancelled or the name was refused, so a caller must test for both before using
// the result as a path.
QString Tfrm_Main::MakeOutputFileName(bool working)
{
    const QString fileNameTemplate = edt_FNTemplate->text();
    const QDateTime now = QDateTime::currentDateTime();
    const qint64 sequence = JvSpinEdit1->value();
    // A working copy name takes the sequence number as it stands and leaves the spin box alone;
    // only the final name below can move it.
    if (working) {
        return quillow::MakeWorkingCopyName(fileNameTemplate, sequence, now, paths::TempFolder());
    }
    quillow::NamingState state{sequence, quillow::FileExistsChoice(FileExistsChoice)};
    const FinalFileName name = quillow::MakeFinalFileName(
        {fileNameTemplate, edt_Destination->text(), cmb_Format->currentData().toString(), now}, state,
        [](quillow::FileExistsChoice& choice) { return frm_FileName->Ask(choice); });
    // Both values go back before the outcome is looked at, so a changed number or file-exists
    // choice carries over to the next page even when this one is skipped or refused.
    JvSpinEdit1->setValue(state.sequence);
    FileExistsChoice = int(state.fileExistsChoice);
    switch (name.outcome) {
    case FinalFileName::Outcome::Path:
        return name.path;
    case FinalFileName::Outcome::Skip:
        return {};
    case FinalFileName::Outcome::Cancel:
    case FinalFileName::Outcome::Refused:
        break;
    }
    return QStringLiteral("-1");
}

bool Tfrm_Main::IsFileNameTemplateValid() const
{
    return quillow::IsFileNameTemplateValid(edt_FNTemplate->text());
}

// The multi-page merge is given no compression of its own, so this has to run before a TIFF is
// merged.
void Tfrm_Main::ApplyTiffCompression()
{
    quillow::ApplyTiffCompression(TIFFCompression);
}

// Returns the final file's size in kilobytes, or -1.0 once the failure has been reported. Both
// files must succeed: a written final file with a failed working copy still gives -1.0.
double Tfrm_Main::SaveScannedPage(const QString& finalPath, const QString& workingPath, scankit::KitImage* page)
{
    const quillow::ScannedPageFiles files =
        quillow::WriteScannedPage(page, finalPath, workingPath, {JPEGCompression, TIFFCompression});
    if (files.workingError.isEmpty() && files.final.written)
        return files.final.kilobytes;
    // When both files failed, the working copy's error is the one shown.
    const QString message = files.workingError.isEmpty()
                                ? quillow::PageNotSavedMessage(finalPath, workingPath, files.final.error)
                                : quillow::WorkingCopyNotWrittenMessage(workingPath, files.workingError);
    SetStatusText(message.section(u'\n', 0, 0), true);
    QMessageBox::critical(this, windowTitle(), message);
    return -1.0;
}
