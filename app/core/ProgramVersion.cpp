/*
 * Packs the build-time version numbers into a struct and formats the first three for the log.
 */
#include "ProgramVersion.h"

ProgramVersion ReadProgramVersion()
{
    return {QUILLOW_VERSION_MAJOR, QUILLOW_VERSION_MINOR, QUILLOW_VERSION_PATCH, QUILLOW_VERSION_TWEAK};
}

QString VersionLogLine(const ProgramVersion& version)
{
    return QStringLiteral("Version:\t\"%1.%2.%3\"").arg(version.Major).arg(version.Minor).arg(version.Release);
}
