#pragma once
// The application object. An exception that escapes an event handler is shown
// in an error box and the program goes on.
#include <QApplication>

#include <functional>

class QuillowApplication : public QApplication {
    Q_OBJECT
public:
    QuillowApplication(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;

    // The error box; anything that is not an exception shows an empty message.
    static void ShowException(const QString& message);

    // Tests replace the box to record the message instead.
    using ExceptionDisplay = std::function<void(const QString&)>;
    static ExceptionDisplay SetExceptionDisplay(ExceptionDisplay display);
};
