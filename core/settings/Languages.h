#pragma once
// The interface languages. The English names are what the settings store; the
// settings window lists each in its own name. Each maps to one translation file.
#include <QString>
#include <QStringList>

#include <memory>

class QTranslator;

// The twelve names in their fixed order ("English" first).
const QStringList& LanguageNames();

// A language in its own name, as its speakers read it in a list of languages
// ("Russian" -> "Русский"); empty for an unknown name.
QString LanguageOwnName(const QString& name);

// The file tag of a language name ("Russian" -> "ru"); empty for an unknown name.
QString LanguageCode(const QString& name);

// Switches the whole program's language at run time: installs the translator of
// the chosen language, which makes Qt send LanguageChange to every window, and
// makes the language's locale the default one.
class TranslationDispatcher {
public:
    explicit TranslationDispatcher(QString translationsFolder = QStringLiteral(":/i18n"));
    ~TranslationDispatcher();

    // Unknown names are refused and leave the language as it was: the stored
    // name never becomes part of a file path.
    bool SetLanguage(const QString& name);
    QString Language() const { return language_; }

    static TranslationDispatcher& Instance();

private:
    QString folder_;
    QString language_ = QStringLiteral("English");
    std::unique_ptr<QTranslator> translator_;
    std::unique_ptr<QTranslator> qtTranslator_;
};
