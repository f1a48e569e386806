#pragma once
// Runs a checking program (opj_decompress, identify, tiffinfo, pdfinfo) and
// returns what it printed; the test fails when the program fails.
#include <QString>
#include <QStringList>

namespace quillow::test {

struct ToolResult {
    int exitCode = -1;
    QString output;  // standard output and standard error together
};

ToolResult RunTool(const QString& program, const QStringList& arguments);

}  // namespace quillow::test
