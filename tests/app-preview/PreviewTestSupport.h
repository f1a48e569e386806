#pragma once
// One application per test binary, with the user's folders and TEMP pointed
// at a private temporary folder before anything reads them.
#include <ostream>

#include <QString>

inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

void EnsureApplication();
QString TestHome();
