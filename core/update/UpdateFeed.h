#pragma once
// The update feed: an XML document on the maker's server whose document
// element holds Program_Info/Program_Version, the latest version's text.
#include "ProgramVersion.h"

#include <QByteArray>
#include <QString>
#include <QUrl>

// Where the feed is fetched from and how: the server and the CA bundle are
// settings ("UpdateServerURL", "CABundle").
struct UpdateFeedSource {
    QUrl address;
    QString caBundle;  // a file of CA certificates; empty: the system's
    int timeoutSeconds = 15;
};
UpdateFeedSource StoredUpdateFeedSource();

// The feed's bytes, fetched over HTTP(S) with redirects to http and https only
// and at most 64 KiB. Throws http::HttpError with a readable message on
// failure; an http::CancelScope on the calling thread abandons it.
QByteArray DownloadFeed(const UpdateFeedSource& source);

// The version text of a feed, "" when the feed has no Program_Version there.
// Throws std::runtime_error when the feed is not XML.
QString FeedVersionText(const QByteArray& feed);

// Whether the feed names a later version than `version` (throws as above).
bool FeedNamesNewerVersion(const QByteArray& feed, const ProgramVersion& version);
