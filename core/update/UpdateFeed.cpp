/*
 * Builds the feed's address and download limits, fetches the XML and compares the version it names
 * with the program's. The steps are separate functions passing plain bytes, so downloading can
 * happen on one thread and parsing on another.
 */
#include "UpdateFeed.h"

#include "core/settings/SettingsKey.h"
#include "core/desktop/WebAddresses.h"
#include <http/HttpClient.h>

#include <QDomDocument>

#include <stdexcept>

UpdateFeedSource StoredUpdateFeedSource()
{
    UpdateFeedSource source;
    QUrl server(WebAddress(WebPage::UpdateServer));
    // Replaces whatever path the server address has, keeping its scheme and host.
    server.setPath(QStringLiteral("/download/quillow-pro.xml"));
    source.address = server;
    source.caBundle = SettingsKey().String(QStringLiteral("CABundle")).value_or(QString());
    return source;
}

QByteArray DownloadFeed(const UpdateFeedSource& source)
{
    http::HttpClientOptions options;
    options.caBundle = source.caBundle.toStdString();
    // This limit is in milliseconds, the next two in seconds: 15 becomes 15000 here.
    options.connectTimeoutMs = source.timeoutSeconds * 1000L;
    options.readTimeoutSeconds = source.timeoutSeconds;
    options.totalTimeoutSeconds = source.timeoutSeconds;
    options.maxRedirects = 10;
    options.redirectsToHttp = true;
    options.maxResponseBytes = 64 * 1024;
    options.userAgent = "Mozilla/3.0 (compatible; Indy Library)";
    http::HttpRequest request;
    request.url = source.address.toEncoded().toStdString();
    request.headers = {{"Accept", "text/html, */*"}};
    const std::string body = http::HttpClient(options).Send(request).body;
    return QByteArray(body.data(), qsizetype(body.size()));
}

QString FeedVersionText(const QByteArray& feed)
{
    QDomDocument document;
    QString message;
    int line = 0;
    if (!document.setContent(QString::fromUtf8(feed), &message, &line))
        throw std::runtime_error(
            QStringLiteral("The update information is unreadable (line %1: %2)").arg(line).arg(message).toStdString());
    // A missing element yields a null one, whose text is empty, so no step needs its own check.
    return document.documentElement()
        .firstChildElement(QStringLiteral("Program_Info"))
        .firstChildElement(QStringLiteral("Program_Version"))
        .text();
}

bool FeedNamesNewerVersion(const QByteArray& feed, const ProgramVersion& version)
{
    return IsNewerVersion(FeedVersionText(feed), version);
}
