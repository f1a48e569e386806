/*
 * Parses a Qt Linguist XML file into a flat list of messages and checks such lists for faults.
 * ReadTsFile walks the contexts and hands each message element to ReadMessage, which stores the
 * context's name in the message. The checks work on the parsed structs alone, keep no state
 * between calls and return their findings as text lines in message order. Read and parse errors
 * are thrown, while faults in the translations are returned.
 */
#include "TsFile.h"

#include <QFile>
#include <QRegularExpression>
#include <QXmlStreamReader>

#include <stdexcept>

namespace {

QString Describe(const TsMessage& message)
{
    return message.context + QStringLiteral(" \"") + message.source + QLatin1Char('"');
}

// Expects the reader on the start of a message element and leaves it on that element's end, so the
// caller's loop goes on with the next sibling.
TsMessage ReadMessage(QXmlStreamReader& xml, const QString& context)
{
    TsMessage message;
    message.context = context;
    message.numerus = xml.attributes().value(QStringLiteral("numerus")) == QLatin1String("yes");
    while (xml.readNextStartElement()) {
        if (xml.name() == QLatin1String("source")) {
            message.source = xml.readElementText();
        } else if (xml.name() == QLatin1String("comment")) {
            message.comment = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            message.type = xml.attributes().value(QStringLiteral("type")).toString();
            // A plural entry keeps its texts in numerusform children, and readElementText on the
            // parent would raise a parse error at the first child element.
            if (message.numerus) {
                while (xml.readNextStartElement()) {
                    if (xml.name() == QLatin1String("numerusform"))
                        message.translations << xml.readElementText();
                    else
                        xml.skipCurrentElement();
                }
            } else {
                message.translations << xml.readElementText();
            }
        } else {
            xml.skipCurrentElement();
        }
    }
    return message;
}

}  // namespace

TsFile ReadTsFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read " + path.toStdString());
    TsFile ts;
    QXmlStreamReader xml(&file);
    if (!xml.readNextStartElement() || xml.name() != QLatin1String("TS"))
        throw std::runtime_error(path.toStdString() + " is no translation file");
    ts.language = xml.attributes().value(QStringLiteral("language")).toString();
    while (xml.readNextStartElement()) {
        if (xml.name() != QLatin1String("context")) {
            xml.skipCurrentElement();
            continue;
        }
        // Messages take the name read so far, so the name element has to come before them; until
        // then the context is empty.
        QString context;
        while (xml.readNextStartElement()) {
            if (xml.name() == QLatin1String("name"))
                context = xml.readElementText();
            else if (xml.name() == QLatin1String("message"))
                ts.messages.push_back(ReadMessage(xml, context));
            else
                xml.skipCurrentElement();
        }
    }
    // A parse error makes readNextStartElement return false, just as the end of an element does.
    // Without this check a truncated file would pass as a shorter one.
    if (xml.hasError())
        throw std::runtime_error(path.toStdString() + ": " + xml.errorString().toStdString());
    return ts;
}

QStringList UnfinishedEntries(const TsFile& file)
{
    QStringList faults;
    for (const TsMessage& message : file.messages) {
        // The type is tested first, so an unfinished entry with an empty text gives one line, not
        // two.
        if (!message.type.isEmpty())
            faults << QStringLiteral("%1 is %2").arg(Describe(message), message.type);
        else if (message.translations.isEmpty() ||
                 std::any_of(message.translations.begin(), message.translations.end(),
                             [](const QString& text) { return text.isEmpty(); }))
            faults << QStringLiteral("%1 has an empty translation").arg(Describe(message));
    }
    return faults;
}

QStringList MismatchedMarkers(const TsFile& file)
{
    QStringList faults;
    for (const TsMessage& message : file.messages) {
        const QStringList expected = PlaceHolders(message.source);
        const int accelerators = AcceleratorMarkers(message.source);
        for (const QString& translation : message.translations) {
            if (translation.isEmpty())
                continue;  // reported as unfinished
            // Both lists are sorted, so a translation may reorder its place holders, but their
            // number counts: "%1 %1" does not match "%1".
            if (PlaceHolders(translation) != expected)
                faults << QStringLiteral("%1: place holders of \"%2\" differ").arg(Describe(message), translation);
            if (AcceleratorMarkers(translation) != accelerators)
                faults << QStringLiteral("%1: accelerators of \"%2\" differ").arg(Describe(message), translation);
        }
    }
    return faults;
}

QStringList MissingEntries(const TsFile& sources, const TsFile& file)
{
    QStringList faults;
    for (const TsMessage& wanted : sources.messages) {
        // Context, source and comment together identify an entry. An unfinished one counts as
        // present here, since UnfinishedEntries reports it.
        const bool present = std::any_of(file.messages.begin(), file.messages.end(), [&](const TsMessage& m) {
            return m.context == wanted.context && m.source == wanted.source && m.comment == wanted.comment &&
                   m.type != QLatin1String("vanished") && m.type != QLatin1String("obsolete");
        });
        if (!present)
            faults << QStringLiteral("%1 is missing").arg(Describe(wanted));
    }
    return faults;
}

QStringList PlaceHolders(const QString& text)
{
    // Takes up to two digits, so "%12" is one place holder and not "%1" followed by a 2; "%0" is
    // none.
    static const QRegularExpression placeHolder(QStringLiteral("%(n|[1-9][0-9]?)"));
    QStringList found;
    for (const QRegularExpressionMatch& match : placeHolder.globalMatch(text))
        found << match.captured();
    found.sort();
    return found;
}

int AcceleratorMarkers(const QString& text)
{
    int markers = 0;
    // Stopping one short keeps text[i + 1] in range, so a trailing & is not counted and an empty
    // text gives 0. Skipping the second half of "&&" keeps it from being read as a marker for the
    // next letter.
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != QLatin1Char('&'))
            continue;
        if (text[i + 1] == QLatin1Char('&'))
            ++i;  // "&&": a literal ampersand
        else if (!text[i + 1].isSpace())
            ++markers;
    }
    return markers;
}
