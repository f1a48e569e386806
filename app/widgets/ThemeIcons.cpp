#include "ThemeIcons.h"

#include <QApplication>
#include <QStandardPaths>
#include <QStringList>

namespace {

// Installed by scripts/install-deps; its legacy set has every standard action in colour.
constexpr char kFallbackIconTheme[] = "Adwaita";

}  // namespace

// The pictures live in a static library, whose resources load only when asked.
static void LoadOwnPictures()
{
    static const bool loaded = [] {
        Q_INIT_RESOURCE(icons);
        return true;
    }();
    (void)loaded;
}

void UseProgramIcons()
{
    // Platforms without a desktop theme (offscreen, bare X) give no search path.
    QStringList searchPaths = QIcon::themeSearchPaths();
    for (const QString& data : QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation))
        if (!searchPaths.contains(data + QStringLiteral("/icons")))
            searchPaths.append(data + QStringLiteral("/icons"));
    QIcon::setThemeSearchPaths(searchPaths);
    QIcon::setFallbackThemeName(QString::fromLatin1(kFallbackIconTheme));
    // Without a desktop (or with only the bare base theme) nothing would show.
    const QString desktopTheme = QIcon::themeName();
    if (desktopTheme.isEmpty() || desktopTheme == QLatin1String("hicolor"))
        QIcon::setThemeName(QString::fromLatin1(kFallbackIconTheme));
    QApplication::setWindowIcon(OwnIcon("quillowpro"));
}

QIcon ThemeIcon(std::initializer_list<const char*> names, const QString& ownPicture)
{
    for (const char* name : names) {
        const QString themeName = QString::fromLatin1(name);
        if (QIcon::hasThemeIcon(themeName))
            return QIcon::fromTheme(themeName);
    }
    if (ownPicture.isEmpty())
        return {};
    LoadOwnPictures();
    return QIcon(ownPicture);
}

QIcon OwnIcon(const char* name)
{
    LoadOwnPictures();
    return QIcon(QStringLiteral(":/icons/%1.svg").arg(QString::fromLatin1(name)));
}
