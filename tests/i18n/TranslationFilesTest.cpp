// The shipped translation files: every text the sources show is in every
// language's file, finished, with the source's place holders and accelerators.
#include "TsFile.h"

#include <QDir>
#include <QFile>
#include <QDirIterator>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <ostream>

// It stands outside the unnamed namespace because GoogleTest looks up PrintTo through the
// namespace of the argument's type, and QStringList belongs to the global one.
inline void PrintTo(const QStringList& list, std::ostream* out)
{
    *out << list.join(QLatin1Char('\n')).toStdString();
}

namespace {

// Read at run time, while the directory list and the lupdate path are macros fixed at build time.
// An unset variable gives an empty string, so paths built from it start at the root of the file
// system.
QString SourceDir()
{
    return qEnvironmentVariable("QUILLOW_SOURCE_DIR");
}

QStringList TranslationFiles()
{
    QStringList files;
    const QDir folder(SourceDir() + QStringLiteral("/i18n"));
    for (const QString& name : folder.entryList({QStringLiteral("quillowpro_*.ts")}, QDir::Files, QDir::Name))
        files << folder.filePath(name);
    return files;
}

// What lupdate finds in the sources now, whether or not anyone ran it.
const TsFile& SourceTexts()
{
    // The lambda runs lupdate on the first call, and later calls reuse the parsed result. If it
    // throws, the static stays uninitialised and the next call tries again. The output must be
    // parsed before the lambda returns, because scratch deletes its folder then.
    static const TsFile texts = [] {
        QTemporaryDir scratch;
        const QString output = scratch.filePath(QStringLiteral("quillowpro_en.ts"));
        QStringList arguments{QStringLiteral("-silent"), QStringLiteral("-no-obsolete"), QStringLiteral("-locations"),
                              QStringLiteral("none")};
        for (const QString& dir : QString::fromUtf8(QUILLOW_TRANSLATED_DIRS).split(QLatin1Char(',')))
            if (QDir(SourceDir() + QLatin1Char('/') + dir).exists())
                arguments << SourceDir() + QLatin1Char('/') + dir;
        arguments << QStringLiteral("-ts") << output;
        QProcess lupdate;
        lupdate.start(QString::fromUtf8(QUILLOW_LUPDATE), arguments);
        // waitForFinished also returns false when lupdate could not be started, so a wrong path
        // ends here just like a run over two minutes.
        if (!lupdate.waitForFinished(120000) || lupdate.exitCode() != 0)
            throw std::runtime_error("lupdate failed: " + lupdate.readAllStandardError().toStdString());
        return ReadTsFile(output);
    }();
    return texts;
}

TEST(TranslationFiles, EveryLanguageHasEveryTextOfTheSourcesFinished)
{
    // Both size checks keep the test from passing on nothing: an empty folder or a scan without
    // texts would yield no faults. The file count is exact, so adding or removing a language means
    // changing it here.
    ASSERT_EQ(TranslationFiles().size(), 12);
    ASSERT_GT(SourceTexts().messages.size(), 200u);
    for (const QString& path : TranslationFiles()) {
        SCOPED_TRACE(path.toStdString());
        const TsFile file = ReadTsFile(path);
        // The language declared inside must agree with the file's name: quillowpro_de.ts has to
        // declare "de".
        EXPECT_EQ(QStringLiteral("quillowpro_") + file.language + QStringLiteral(".ts"), QFileInfo(path).fileName());
        EXPECT_EQ(MissingEntries(SourceTexts(), file), QStringList());
        EXPECT_EQ(UnfinishedEntries(file), QStringList());
        EXPECT_EQ(MismatchedMarkers(file), QStringList());
    }
}

const QRegularExpression& MarkedContext()
{
    // Group 1 is the context, the macro's first argument. The raw string needs its own delimiter
    // because the pattern contains a parenthesis followed by a quote, which would end a plain one.
    static const QRegularExpression marked(QStringLiteral(R"re(\bQT_TRANSLATE_NOOP\(\s*"([^"]*)")re"));
    return marked;
}

// Calls that translate a text lupdate cannot read: a variable where the
// source text should be, as a private wrapper around translate() has. Such a
// text never reaches the translation files and shows in English. A variable
// is fine only for texts marked with a NOOP macro: in a context that has
// marked texts, or for tr() in a file that marks its texts.
QStringList TextsHiddenFromLupdate(const QString& code, const QSet<QString>& markedContexts)
{
    // Excluding white space in the lookahead matters: in tr( "Spaced" ) the \s* could otherwise
    // give back the blank and let the lookahead succeed on it. Excluding the closing parenthesis
    // passes over tr(). The tail stops before the next comma or parenthesis, so a hit reads like
    // translate("Saving", text without its end.
    static const QRegularExpression hidden(
        QStringLiteral(R"re((?:\btranslate\(\s*"([^"]*)"\s*,|\btr\()\s*(?!["\s)])[^,)]*)re"));
    static const QRegularExpression markedHere(QStringLiteral(R"re(\bQT_TR(?:ANSLATE)?_NOOP\()re"));
    const bool marksTexts = code.contains(markedHere);
    QStringList calls;
    for (auto found = hidden.globalMatch(code); found.hasNext();) {
        const auto call = found.next();
        // Only the translate branch sets group 1, and it does so even for an empty context, so
        // presence is tested and not the text.
        const bool isTr = !call.hasCaptured(1);
        if (isTr ? !marksTexts : !markedContexts.contains(call.captured(1)))
            calls << call.captured(0);
    }
    return calls;
}

QSet<QString> MarkedContexts(const QString& code)
{
    QSet<QString> contexts;
    for (auto found = MarkedContext().globalMatch(code); found.hasNext();)
        contexts << found.next().captured(1);
    return contexts;
}

TEST(TranslationFiles, EveryTranslatedTextIsOneLupdateCanRead)
{
    // All files are loaded before the first is judged, since a context may be marked in one file
    // and used in another.
    QHash<QString, QString> sources;
    for (const QString& dir : QString::fromUtf8(QUILLOW_TRANSLATED_DIRS).split(QLatin1Char(','))) {
        QDirIterator files(SourceDir() + QLatin1Char('/') + dir, {QStringLiteral("*.cpp"), QStringLiteral("*.h")},
                           QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            QFile file(files.next());
            ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
            sources.insert(file.fileName().mid(SourceDir().size() + 1), QString::fromUtf8(file.readAll()));
        }
    }
    // Guards against a wrong directory, where no file would be read and so no fault found.
    ASSERT_GT(sources.size(), 100);
    QSet<QString> marked;
    for (const QString& code : std::as_const(sources))
        marked |= MarkedContexts(code);
    QStringList faults;
    for (auto file = sources.cbegin(); file != sources.cend(); ++file)
        for (const QString& call : TextsHiddenFromLupdate(file.value(), marked))
            faults << file.key() + QStringLiteral(": ") + call;
    // QHash iterates in no fixed order; sorting keeps the failure text the same between runs.
    faults.sort();
    EXPECT_EQ(faults, QStringList());
}

TEST(TranslationChecks, TextsHiddenFromLupdateAreFound)
{
    struct Case {
        const char* code;
        QStringList hidden;
    };
    // An empty list means the snippet must pass. str(x) passes because tr must start a word,
    // painter.translate(1, 2) because no quoted context follows, and tr(k[0]) because its own
    // snippet has a QT_TR_NOOP.
    const Case cases[] = {
        {R"(return QCoreApplication::translate("Saving", text);)", {R"(translate("Saving", text)"}},
        {R"(label->setText(tr(caption));)", {"tr(caption"}},
        {R"(tr("Scan"); QCoreApplication::translate("W", "Cancel"); tr( "Spaced" ); tr();)", {}},
        {R"(painter.translate(1, 2); str(x); QCoreApplication::translate(context, "x");)", {}},
        {"const char* k[] = {QT_TR_NOOP(\"A\")};\nbox->addItem(tr(k[0]));", {}},
        {R"(QCoreApplication::translate("Kit", form.c_str()); translate("Kit2", form);)", {R"(translate("Kit2", form)"}},
    };
    // Kit is the one marked context here, so the call with form.c_str() passes while Kit2 in the
    // same snippet is reported.
    for (const Case& c : cases)
        EXPECT_EQ(TextsHiddenFromLupdate(QString::fromUtf8(c.code), {QStringLiteral("Kit")}), c.hidden) << c.code;
    EXPECT_EQ(MarkedContexts(R"(QT_TRANSLATE_NOOP("A", "x"), QT_TRANSLATE_NOOP( "B" ,"y"))"),
              (QSet<QString>{"A", "B"}));
}

TEST(TranslationChecks, PlaceHoldersAndAcceleratorsAreCountedAsQtReadsThem)
{
    struct Case {
        const char* text;
        QStringList placeHolders;
        int accelerators;
    };
    // In "100%" neither a digit nor n follows the sign, so it is no place holder. "&&&Save" is a
    // literal ampersand from the first pair, then one marker before the S.
    const Case cases[] = {
        {"Unable to create %1 Error:%2", {"%1", "%2"}, 0},
        {"%2 of %1, %n file(s), 100%", {"%1", "%2", "%n"}, 0},
        {"E&xit", {}, 1},
        {"JPEG && PDF Settings", {}, 0},
        {"Black & White", {}, 0},
        {"Trailing &", {}, 0},
        {"&&&Save", {}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(PlaceHolders(QString::fromUtf8(c.text)), c.placeHolders);
        EXPECT_EQ(AcceleratorMarkers(QString::fromUtf8(c.text)), c.accelerators);
    }
}

TEST(TranslationChecks, EachKindOfFaultIsReportedForItsEntry)
{
    QTemporaryDir scratch;
    const QString path = scratch.filePath(QStringLiteral("quillowpro_de.ts"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Apart from the first, each message carries one fault. The page entry has one filled and one
    // empty plural form, which is enough to be reported as empty.
    file.write(R"(<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>W</name>
    <message><source>Good %1</source><translation>Gut %1</translation></message>
    <message><source>Unfinished</source><translation type="unfinished">Offen</translation></message>
    <message><source>Empty</source><translation></translation></message>
    <message><source>Dropped %1</source><translation>Weg</translation></message>
    <message><source>Added</source><translation>Dazu %2</translation></message>
    <message><source>&amp;Marked</source><translation>Ohne</translation></message>
    <message><source>Plain</source><translation>&amp;Mit</translation></message>
    <message numerus="yes"><source>%n page(s)</source><translation><numerusform>%n Seite</numerusform><numerusform></numerusform></translation></message>
    <message><source>Gone</source><translation type="vanished">Fort</translation></message>
</context>
</TS>
)");
    // Closing flushes the buffered text, which ReadTsFile then reads through a handle of its own.
    file.close();
    const TsFile ts = ReadTsFile(path);
    EXPECT_EQ(UnfinishedEntries(ts), (QStringList{"W \"Unfinished\" is unfinished", "W \"Empty\" has an empty translation",
                                                   "W \"%n page(s)\" has an empty translation",
                                                   "W \"Gone\" is vanished"}));
    // The XML reader decodes &amp;, so a bare & is expected here. The empty plural form adds no
    // line, as empty translations are skipped in this check.
    EXPECT_EQ(MismatchedMarkers(ts),
              (QStringList{"W \"Dropped %1\": place holders of \"Weg\" differ",
                           "W \"Added\": place holders of \"Dazu %2\" differ",
                           "W \"&Marked\": accelerators of \"Ohne\" differ",
                           "W \"Plain\": accelerators of \"&Mit\" differ"}));

    // Built by hand in the field order context, source, comment, type, translations, numerus.
    // "Good %1" is found under W but not under Other, and "Gone" is missing although the file has
    // it, because its entry there is vanished.
    TsFile sources;
    sources.messages.push_back({QStringLiteral("W"), QStringLiteral("Good %1"), {}, {}, {}, false});
    sources.messages.push_back({QStringLiteral("W"), QStringLiteral("New text"), {}, {}, {}, false});
    sources.messages.push_back({QStringLiteral("Other"), QStringLiteral("Good %1"), {}, {}, {}, false});
    sources.messages.push_back({QStringLiteral("W"), QStringLiteral("Gone"), {}, {}, {}, false});
    EXPECT_EQ(MissingEntries(sources, ts), (QStringList{"W \"New text\" is missing", "Other \"Good %1\" is missing",
                                                        "W \"Gone\" is missing"}));
}

}  // namespace
