#pragma once
// One blocking HTTP(S) GET with libcurl, for small documents such as the
// update feed. Redirects are followed (to http and https only), cookies are
// kept for the request's redirects, TLS certificates are always verified.
#include <QByteArray>
#include <QString>
#include <QUrl>

#include <atomic>
#include <stdexcept>

struct HttpGetOptions {
    QString caBundle;  // a file of CA certificates; empty: the system's
    int timeoutSeconds = 15;
    qsizetype maxBytes = 64 * 1024;
    // Set from another thread to abandon the transfer (checked about once a second).
    const std::atomic<bool>* cancel = nullptr;
};

// No connection, an error status, a time-out, a body over the limit, a cancel.
class HttpGetError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The response body; throws HttpGetError with a readable message on failure.
QByteArray HttpGet(const QUrl& url, const HttpGetOptions& options = {});
