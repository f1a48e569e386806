/*
 * Proposes a path for the merged PDF and checks a typed one. PdfPathRefusal runs CheckPathName
 * first and then adds the absolute-path rule; RefusedCharacter turns its non-zero result, with the
 * same text, into the character to show. CheckPathName stops at the first rule that matches, so
 * the order of its tests decides which code a text with several faults gets.
 */
#include "core/pages/PdfOutputPath.h"

#include <QDir>
#include <QStringList>

#include <algorithm>

namespace quillow {
namespace {

constexpr int kNameMax = 255;   // bytes of one name in a folder
constexpr int kPathMax = 4096;  // bytes of a whole path

bool IsInvalidCharacter(QChar c, int index)
{
    const char16_t code = c.unicode();
    if (code < 32)
        return true;
    if (code == u':')
        return index != 1;
    return code == u'"' || code == u'*' || code == u'<' || code == u'>' || code == u'?' || code == u'|';
}

bool IsTooLong(const QString& text)
{
    // Lengths count UTF-8 bytes, not characters: 128 letters of two bytes make 256 and exceed
    // kNameMax. The path must stay below kPathMax, which leaves a byte for the closing NUL.
    if (text.toUtf8().size() >= kPathMax)
        return true;
    const QStringList names = text.split(u'/');
    return std::any_of(names.begin(), names.end(), [](const QString& name) { return name.toUtf8().size() > kNameMax; });
}

int DeviceNameCode(const QString& stem)
{
    const QString upper = stem.toUpper();
    if (upper.size() == 3) {
        static const QStringList devices{QStringLiteral("AUX"), QStringLiteral("CON"), QStringLiteral("NUL"),
                                         QStringLiteral("PRN")};
        const int device = int(devices.indexOf(upper));
        // The list's order sets the codes: AUX at 0 gives -3, PRN at 3 gives -6.
        return device < 0 ? 0 : -3 - device;
    }
    if (upper.size() == 4 && upper[3] >= u'1' && upper[3] <= u'9') {
        const int digit = upper[3].unicode() - u'0';
        if (upper.startsWith(QStringLiteral("COM")))
            return -7 - (digit - 1);
        if (upper.startsWith(QStringLiteral("LPT")))
            return -16 - (digit - 1);
    }
    return upper == QStringLiteral("CLOCK$") ? -2 : 0;
}

}  // namespace

QString WithPdfExtension(const QString& path)
{
    return path.endsWith(QStringLiteral(".pdf")) ? path : path + QStringLiteral(".pdf");
}

QString ProposedPdfPath(const QString& folder, const QString& name)
{
    QString base = folder;
    // The root "/" shrinks to an empty text, and the slash added below restores it.
    while (base.endsWith(u'/'))
        base.chop(1);
    return base + u'/' + WithPdfExtension(name);
}

int CheckPathName(const QString& text)
{
    if (text.isEmpty())
        return -1;
    for (int i = 0; i < text.size(); ++i) {
        // An index of 0 would read as acceptable, so a bad first character gives -1.
        if (IsInvalidCharacter(text[i], i))
            return i == 0 ? -1 : i;
    }
    if (IsTooLong(text))
        return -1;
    if (std::all_of(text.begin(), text.end(), [](QChar c) { return c == u'.'; }))
        return 46;
    if (text.startsWith(u'.'))
        return 0;
    // The stem is the text before the first dot, folders included: "con.pdf" gives -4,
    // "/tmp/con.pdf" gives 0.
    return DeviceNameCode(text.section(u'.', 0, 0));
}

int PdfPathRefusal(const QString& text)
{
    const int check = CheckPathName(text);
    if (check != 0)
        return check;
    return QDir::isAbsolutePath(text) ? 0 : -1;
}

QString RefusedCharacter(const QString& text, int refusal)
{
    // Negative codes fall back to the first character: -4 gives position 1, while 5 gives position
    // 6, which is text[5].
    const int position = std::max(refusal + 1, 1);
    return position <= text.size() ? QString(text[position - 1]) : QString();
}

}  // namespace quillow
