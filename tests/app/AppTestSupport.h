#pragma once
// Shared set-up of the program tests: one application object per test binary,
// with the user's folders pointed at a private temporary folder first.
#include <QString>
#include <QStringList>

#include <functional>
#include <ostream>

// Readable test failures for Qt strings.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

class QFileDialog;
class QWidget;

// Creates the application on first use; later calls return at once.
void EnsureApplication();

// The private folder that stands in for the user's home, config and data folders.
QString TestHome();

// Empties the program's settings key and stores "Lang" (so that the start is no
// first run) unless told otherwise.
void ResetSettings(bool firstRun = false);

// Creates every window with the given arguments, shows the main window and
// waits until its first-show work has run.
void StartProgram(const QStringList& arguments = {});
void StopProgram();

// Runs `answer` on the next modal dialog that opens (within a few seconds).
void AnswerNextModal(std::function<void(QWidget*)> answer);

// Types `name` (a name or a whole path) into a file dialog's name field, as a
// user would. QFileDialog::selectFile leaves the field alone while it has the
// keyboard focus, which a shown dialog gets at a moment tests cannot know.
void TypeFileName(QFileDialog* dialog, const QString& name);

// Answers the next message box with `button` and records its text (with its
// details, if any) and its icon (a QMessageBox::Icon) where asked.
void AnswerNextMessageBox(int button, QString* text = nullptr, int* icon = nullptr);

// Creates every window without the first show (which would look for
// scanners), with numbers written in US English.
void CreateWindowsUnshown();
