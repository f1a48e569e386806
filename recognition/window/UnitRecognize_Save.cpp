// Saving the editor's page or every page's text as RTF, plain text or .docx.
#include <recognition/DocumentWriteError.h>
#include <recognition/DocumentWriters.h>
#include <recognition/EditorText.h>

#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>

#include "UnitRecognize.h"

namespace {

// In the same order as the name filters in AskSavePath, which uses a filter's position as the
// index here: position 1, plain text, gives PlainText. A new format has to be put at the same
// place in both.
constexpr recognition::TextFileKind kFilterKinds[] = {recognition::TextFileKind::Rtf, recognition::TextFileKind::PlainText,
                                                      recognition::TextFileKind::Docx};

// Writes by the name's extension; a write error reaches the user, never as success.
template <typename Save>
bool SaveReporting(QWidget* window, const QString& path, Save save)
{
    // Only DocumentWriteError is turned into a message; any other exception passes on to the
    // caller.
    try {
        save(path);
        return true;
    } catch (const recognition::DocumentWriteError& error) {
        QMessageBox::critical(window, window->windowTitle(), QString::fromStdString(error.what()));
        return false;
    }
}

}  // namespace

QString Tfrm_Recognize::AskSavePath()
{
    const QStringList filters{tr("Rich text format (RTF)") + QStringLiteral(" (*.rtf)"),
                              tr("Plain text (TXT)") + QStringLiteral(" (*.txt)"),
                              tr("Microsoft Word Document (DOCX)") + QStringLiteral(" (*.docx)")};
    QFileDialog dialog(this, tr("Save As"), host_.DestinationFolder());
    dialog.setObjectName(QStringLiteral("FileSaveDialog1"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilters(filters);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    // indexOf gives -1 for a filter that is not in the list, and max turns that into 0, so the
    // kind falls back to RTF.
    const recognition::TextFileKind kind = kFilterKinds[std::max<int>(0, filters.indexOf(dialog.selectedNameFilter()))];
    // The filter's extension is added here rather than by the dialog, so that
    // a name with any other extension gets it too; the dialog only asked
    // about the name as typed.
    const QString path = recognition::TextSavePath(dialog.selectedFiles().constFirst(), kind);
    // Answering No returns the same empty path as Cancel, so the callers need just one test.
    if (path != dialog.selectedFiles().constFirst() && QFileInfo::exists(path) &&
        !SaysYes(tr("%1 already exists.\nDo you want to replace it?").arg(path)))
        return {};
    return path;
}

// Saves what the editor shows, not the page's record. The emptiness test comes first, so the user
// is not asked for a file name in vain.
void Tfrm_Recognize::ActionEdtSaveExecute()
{
    const QString text = RichEdit1->toPlainText();
    if (recognition::EditorLines(text).isEmpty()) {
        QMessageBox::critical(this, windowTitle(), tr("There is no text in the editor"));
        return;
    }
    const QString path = AskSavePath();
    // The page counts as saved only after the write succeeded. The test for a selected page
    // matters because SelectedPage() gives -1 for none, and MarkSaved(-1) is the call SaveAllPages
    // makes for all pages.
    if (!path.isEmpty() && SaveReporting(this, path, [&](const QString& to) { recognition::SavePageText(to, text); }) &&
        SelectedPage() >= 0)
        session_->MarkSaved(SelectedPage());
}

void Tfrm_Recognize::ActionSaveAllExecute()
{
    SaveAllPages();
}

bool Tfrm_Recognize::SaveAllPages()
{
    if (!HasRecognizedText()) {
        QMessageBox::critical(this, windowTitle(), tr("There is no recognized text"));
        return false;
    }
    const QString path = AskSavePath();
    if (path.isEmpty())
        return false;
    // Pages without text are collected too, so the position in texts stays the page's index.
    std::vector<QString> texts;
    for (int i = 0; i < session_->PageCount(); ++i)
        texts.push_back(recognition::JoinedText(session_->Page(i).record));
    if (!SaveReporting(this, path, [&](const QString& to) { recognition::SaveAllPages(to, texts); }))
        return false;
    // Reached only after a successful write; a cancelled or failed save returns earlier and leaves
    // the pages' saved state as it was.
    session_->MarkSaved(-1);
    return true;
}
