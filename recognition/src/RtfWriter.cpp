#include "recognition/RtfWriter.h"

#include "recognition/XmlText.h"

namespace recognition {
namespace {

// The header names the window's editor font; \uc1 and "?" give readers
// without Unicode one replacement character.
constexpr char kHeader[] =
    "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1{\\fonttbl{\\f0\\fswiss\\fcharset0 Tahoma;}}\n\\f0\\fs22 ";

void AppendCharacter(QByteArray& rtf, QChar c)
{
    const char16_t u = c.unicode();
    if (u == '\\' || u == '{' || u == '}')
        rtf.append('\\').append(char(u));
    else if (u == '\t')
        rtf.append("\\tab ");
    else if (u >= 0x20 && u < 0x7F)
        rtf.append(char(u));
    else if (u >= 0x80)  // RTF's \u takes a signed 16-bit number
        rtf.append("\\u").append(QByteArray::number(int(int16_t(u)))).append('?');
}

}  // namespace

QByteArray RtfDocument(const QString& text)
{
    QByteArray rtf(kHeader);
    const QStringList lines = SplitLines(text);
    for (qsizetype i = 0; i < lines.size(); i++) {
        if (i > 0)
            rtf.append("\\par\n");
        for (const QChar c : lines[i])
            AppendCharacter(rtf, c);
    }
    rtf.append("\\par\n}\n");
    return rtf;
}

}  // namespace recognition
