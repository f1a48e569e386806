/*
 * Builds the update feed's address and download options from the settings, and reads the offered
 * version out of the XML to compare it with a given one.
 */
#include "UpdateFeed.h"

#include "SettingsKey.h"
#include "WebAddresses.h"

#include <QDomDocument>

#include <stdexcept>

UpdateFeedSource StoredUpdateFeedSource()
{
    UpdateFeedSource source;
    QUrl server(WebAddress(WebPage::UpdateServer));
    // Replaces only the path, so the scheme, host and port of the server address stay.
    server.setPath(QStringLiteral("/download/quillow-pro.xml"));
    source.address = server;
    source.options.caBundle = SettingsKey().String(QStringLiteral("CABundle")).value_or(QString());
    return source;
}

QString FeedVersionText(const QByteArray& feed)
{
    QDomDocument document;
    QString message;
    int line = 0;
    if (!document.setContent(QString::fromUtf8(feed), &message, &line))
        throw std::runtime_error(
            QStringLiteral("The update information is unreadable (line %1: %2)").arg(line).arg(message).toStdString());
    // A missing element gives a null QDomElement, whose text is empty, so a feed without the
    // version yields an empty string, not an exception.
    return document.documentElement()
        .firstChildElement(QStringLiteral("Program_Info"))
        .firstChildElement(QStringLiteral("Program_Version"))
        .text();
}

bool FeedNamesNewerVersion(const QByteArray& feed, const ProgramVersion& version)
{
    return IsNewerVersion(FeedVersionText(feed), version);
}
