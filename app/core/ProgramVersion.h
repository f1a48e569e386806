#pragma once
// The program's four-part version, taken from the project version at build time.
#include <QString>

struct ProgramVersion {
    int Major = 0;
    int Minor = 0;
    int Release = 0;
    int Build = 0;
};

ProgramVersion ReadProgramVersion();

// The kit log line written at every start: Version:<TAB>"Major.Minor.Release".
QString VersionLogLine(const ProgramVersion& version);
