#include "Languages.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {

struct Language {
    const char* name;
    const char* code;
    const char* ownName;  // as the language's speakers write it, UTF-8
};

constexpr Language kLanguages[] = {
    {"English", "en", "English"},
    {"Russian", "ru", "Русский"},
    {"German", "de", "Deutsch"},
    {"Italian", "it", "Italiano"},
    {"Spanish", "es", "Español"},
    {"French", "fr", "Français"},
    {"Portuguese", "pt", "Português"},
    {"Armenian", "hy", "Հայերեն"},
    {"Hungarian", "hu", "Magyar"},
    {"Latvian", "lv", "Latviešu"},
    {"Slovenian", "sl", "Slovenščina"},
    {"Polish", "pl", "Polski"},
};

const Language* FindLanguage(const QString& name)
{
    for (const Language& language : kLanguages)
        if (name == QLatin1StringView(language.name))
            return &language;
    return nullptr;
}

}  // namespace

const QStringList& LanguageNames()
{
    static const QStringList names = [] {
        QStringList list;
        for (const Language& language : kLanguages)
            list << QString::fromLatin1(language.name);
        return list;
    }();
    return names;
}

QString LanguageOwnName(const QString& name)
{
    const Language* language = FindLanguage(name);
    return language ? QString::fromUtf8(language->ownName) : QString();
}

QString LanguageCode(const QString& name)
{
    const Language* language = FindLanguage(name);
    return language ? QString::fromLatin1(language->code) : QString();
}

TranslationDispatcher::TranslationDispatcher(QString translationsFolder) : folder_(std::move(translationsFolder)) {}

TranslationDispatcher::~TranslationDispatcher()
{
    // After the application object has gone its translators have gone with it.
    for (auto* translator : {translator_.get(), qtTranslator_.get()})
        if (translator && QCoreApplication::instance())
            QCoreApplication::removeTranslator(translator);
}

bool TranslationDispatcher::SetLanguage(const QString& name)
{
    const QString code = LanguageCode(name);
    if (code.isEmpty())
        return false;
    if (name == language_ && translator_)
        return true;
    auto translator = std::make_unique<QTranslator>();
    // A language without a file (or with an empty one) falls back to the source texts.
    const bool loaded = translator->load(QStringLiteral("quillowpro_") + code, folder_);
    // Qt's own texts (file dialogs, context menus); Portuguese finds Qt's Brazilian file.
    auto qtTranslator = std::make_unique<QTranslator>();
    const bool qtLoaded = qtTranslator->load(QLocale(code), QStringLiteral("qtbase"), QStringLiteral("_"),
                                             QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    for (auto* old : {translator_.get(), qtTranslator_.get()})
        if (old)
            QCoreApplication::removeTranslator(old);
    translator_.reset();
    qtTranslator_.reset();
    // The translator installed last is asked first: ours holds the standard
    // button texts for languages Qt does not ship, and wins where both have them.
    if (qtLoaded) {
        QCoreApplication::installTranslator(qtTranslator.get());
        qtTranslator_ = std::move(qtTranslator);
    }
    if (loaded) {
        QCoreApplication::installTranslator(translator.get());
        translator_ = std::move(translator);
    }
    language_ = name;
    // Numbers, dates and sizes, ours and Qt's, as the language writes them;
    // what is stored is written in the C locale's form.
    QLocale::setDefault(QLocale(code));
    if (!loaded && !qtLoaded) {
        // Nothing installed or removed means no event from Qt: tell the windows anyway.
        QEvent change(QEvent::LanguageChange);
        QCoreApplication::sendEvent(QCoreApplication::instance(), &change);
    }
    return true;
}

TranslationDispatcher& TranslationDispatcher::Instance()
{
    static TranslationDispatcher dispatcher;
    return dispatcher;
}
