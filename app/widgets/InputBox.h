#pragma once
// A modal one-line input box: caption, prompt and initial text.
#include <QString>

#include <optional>

class QWidget;

// The typed text (the empty one included), or nothing when cancelled.
std::optional<QString> InputBox(QWidget* owner, const QString& objectName, const QString& caption,
                                const QString& prompt, const QString& text);
