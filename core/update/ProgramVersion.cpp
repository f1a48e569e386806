#include "ProgramVersion.h"

#include <QRegularExpression>

#include <array>
#include <tuple>

ProgramVersion ReadProgramVersion()
{
    return {QUILLOW_VERSION_MAJOR, QUILLOW_VERSION_MINOR, QUILLOW_VERSION_PATCH, QUILLOW_VERSION_TWEAK};
}

QString VersionLogLine(const ProgramVersion& version)
{
    return QStringLiteral("Version:\t\"%1.%2.%3\"").arg(version.Major).arg(version.Minor).arg(version.Release);
}

QString VersionLabelText(const ProgramVersion& version)
{
    const std::array parts{version.Major, version.Minor, version.Release, version.Build};
    qsizetype shown = parts.size();
    while (shown > 1 && parts[shown - 1] == 0)
        --shown;
    QStringList texts;
    for (qsizetype i = 0; i < shown; ++i)
        texts << QString::number(parts[i]);
    return texts.join(QLatin1Char('.'));
}

bool IsNewerVersion(const QString& text, const ProgramVersion& version)
{
    // ASCII digits only: a version number is never written in other scripts.
    static const QRegularExpression digits(QStringLiteral("[0-9]+"));
    std::array<int, 4> feed{};
    auto match = digits.globalMatch(text);
    for (int& part : feed) {
        if (!match.hasNext())
            break;
        bool fits = false;
        part = match.next().captured().toInt(&fits);
        if (!fits)
            return false;
    }
    // Compared part by part: weighted sums would let a minor of 100 or more
    // count as a major step.
    return std::tie(feed[0], feed[1], feed[2], feed[3]) >
           std::tie(version.Major, version.Minor, version.Release, version.Build);
}
