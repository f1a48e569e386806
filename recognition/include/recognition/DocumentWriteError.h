#pragma once
#include <QString>

#include <stdexcept>

namespace recognition {

// A document that could not be written; the message names the file.
class DocumentWriteError : public std::runtime_error {
public:
    explicit DocumentWriteError(const QString& message) : std::runtime_error(message.toStdString()) {}
};

// Throws "Can't save <path>: <reason>".
[[noreturn]] void ThrowCannotSave(const QString& path, const QString& reason);

}  // namespace recognition
