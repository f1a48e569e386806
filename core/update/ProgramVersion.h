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

// The About window's version text without its "Version " prefix: the parts
// joined by dots, trailing zero parts left out (3.7.0.0 is "3.7", 3.0.1.0 "3.0.1").
QString VersionLabelText(const ProgramVersion& version);

// Whether `text` names a later version than `version`. The first four runs of
// digits are major, minor, release and build (missing ones are 0, anything
// between them is skipped); the parts compare in that order. A run too long
// for a 32-bit number makes the text name no version, so it is never newer.
bool IsNewerVersion(const QString& text, const ProgramVersion& version);
