/*
 * Fetches one document into memory and turns every failure into an HttpGetError. HttpGet sets up a
 * curl handle and blocks while curl calls back into WriteBody and CheckCancel. All three share one
 * Transfer on HttpGet's stack, which carries the limits in and the body out.
 */
#include "HttpGet.h"

#include <curl/curl.h>

#include <memory>
#include <mutex>

namespace {

struct Transfer {
    QByteArray body;
    qsizetype maxBytes = 0;
    bool tooLarge = false;
    const std::atomic<bool>* cancel = nullptr;
};

// Tests the limit before appending: with 60000 bytes held and a limit of 65536, a block of 8000 is
// refused whole. A body of exactly the limit passes.
size_t WriteBody(char* data, size_t size, size_t count, void* user)
{
    auto* transfer = static_cast<Transfer*>(user);
    const size_t bytes = size * count;
    if (transfer->body.size() + qsizetype(bytes) > transfer->maxBytes) {
        transfer->tooLarge = true;
        return 0;  // makes curl stop with a write error
    }
    transfer->body.append(data, qsizetype(bytes));
    return bytes;
}

// Any result but 0 makes curl abort the transfer.
int CheckCancel(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
{
    const auto* transfer = static_cast<const Transfer*>(user);
    return transfer->cancel && transfer->cancel->load() ? 1 : 0;
}

void InitialiseCurl()
{
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

struct CurlDeleter {
    void operator()(CURL* handle) const { curl_easy_cleanup(handle); }
    void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};

}  // namespace

QByteArray HttpGet(const QUrl& url, const HttpGetOptions& options)
{
    InitialiseCurl();
    std::unique_ptr<CURL, CurlDeleter> curl(curl_easy_init());
    if (!curl)
        throw HttpGetError("Unable to start an HTTP request");
    // Curl keeps only a pointer to this list, so it must live until the transfer ends.
    std::unique_ptr<curl_slist, CurlDeleter> headers(curl_slist_append(nullptr, "Accept: text/html, */*"));

    Transfer transfer;
    transfer.maxBytes = options.maxBytes;
    transfer.cancel = options.cancel;
    char error[CURL_ERROR_SIZE] = {};
    const QByteArray address = url.toEncoded();
    const QByteArray caBundle = options.caBundle.toLocal8Bit();

    CURL* h = curl.get();
    curl_easy_setopt(h, CURLOPT_URL, address.constData());
    curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(h, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(h, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(h, CURLOPT_MAXREDIRS, 10L);
    curl_easy_setopt(h, CURLOPT_COOKIEFILE, "");  // cookies kept in memory for this request
    curl_easy_setopt(h, CURLOPT_HTTPHEADER, headers.get());
    curl_easy_setopt(h, CURLOPT_USERAGENT, "Mozilla/3.0 (compatible; Indy Library)");
    // A status of 400 or above becomes an error, so no error page is returned as the body.
    curl_easy_setopt(h, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(h, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(h, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!caBundle.isEmpty())
        curl_easy_setopt(h, CURLOPT_CAINFO, caBundle.constData());
    curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(h, CURLOPT_TIMEOUT, long(options.timeoutSeconds));
    curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, WriteBody);
    curl_easy_setopt(h, CURLOPT_WRITEDATA, &transfer);
    // Without this curl never calls CheckCancel.
    curl_easy_setopt(h, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(h, CURLOPT_XFERINFOFUNCTION, CheckCancel);
    curl_easy_setopt(h, CURLOPT_XFERINFODATA, &transfer);
    curl_easy_setopt(h, CURLOPT_ERRORBUFFER, error);

    const CURLcode result = curl_easy_perform(h);
    if (result == CURLE_OK)
        return transfer.body;
    // Asked first, because curl itself would report only a failed write.
    if (transfer.tooLarge)
        throw HttpGetError("The server's answer is larger than expected");
    throw HttpGetError(error[0] ? error : curl_easy_strerror(result));
}
