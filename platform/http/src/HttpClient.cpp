/*
 * Runs one blocking request at a time on a libcurl easy handle that is driven through a multi
 * handle, so a cancel can be asked for between socket waits. The constructor sets the options
 * common to all requests; Send adds those of one request and points the callbacks at a Transfer on
 * its own stack. Perform then runs the transfer while the callbacks fill in the response and note
 * why they stopped it, and Send turns the outcome into a response or an HttpError. The cancel
 * question belongs to a thread, while the log handler is shared by all clients behind a mutex.
 */
#include <http/HttpClient.h>

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <mutex>

namespace http {

namespace {

std::mutex logMutex;
std::function<void(std::string_view)> httpLog;

// The cancel question of the CancelScope living on this thread, if any.
thread_local std::function<bool()> cancelQuestion;
// How long a transfer waits for its sockets before asking again.
constexpr int CancelPollMs = 100;

// A thread without a scope has an empty function here, which must be tested first: calling it
// would throw std::bad_function_call.
bool CancelRequested() { return cancelQuestion && cancelQuestion(); }

void Log(const std::string& line)
{
    // Held while the handler runs, so lines from several threads come one after another. The mutex
    // is not recursive: a handler must not send a request or call SetHttpLog itself.
    std::lock_guard lock(logMutex);
    if (httpLog)
        httpLog(line);
}

void InitialiseCurl()
{
    // Clients may be built on several threads at once; call_once makes the later ones wait until
    // the global set-up is complete.
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b)
{
    // The sizes are compared first because std::equal takes no end for b and would read past a
    // shorter one.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               // tolower is undefined for negative values, which a plain char above 127 can be.
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

std::string Trimmed(std::string_view text)
{
    const auto first = text.find_first_not_of(" \t\r\n");
    // Blank text has no first character to keep, and substr would throw on npos.
    if (first == std::string_view::npos)
        return {};
    const auto last = text.find_last_not_of(" \t\r\n");
    // For " a b\r\n" first is 1 and last is 3, so 3 characters are kept: "a b".
    return std::string(text.substr(first, last - first + 1));
}

// The state of one request, shared between Send and the callbacks. Body and progress are borrowed
// and must outlive the transfer. The flags are needed because libcurl's result code says only that
// a callback stopped it, not why.
struct Transfer {
    RequestBody* body = nullptr;
    HttpResponse response;
    std::size_t maxBytes = 0;
    bool tooLarge = false;
    bool cancelled = false;
    bool bodyStarted = false;  // some of the body was handed to the connection
    const ProgressHandler* progress = nullptr;
};

size_t ReadBody(char* buffer, size_t size, size_t count, void* user)
{
    auto* transfer = static_cast<Transfer*>(user);
    const std::size_t read = transfer->body->Read(buffer, size * count);
    // CURL_READFUNC_ABORT is itself a positive number, so without the second test a failed read
    // would count as body sent and turn the failure into Unanswered.
    if (read > 0 && read != CURL_READFUNC_ABORT)
        transfer->bodyStarted = true;
    return read;
}

int SeekBody(void* user, curl_off_t offset, int origin)
{
    auto* transfer = static_cast<Transfer*>(user);
    // A body once on its way is never sent again by the transport: the
    // server may already have acted on it.
    if (offset != 0 || origin != SEEK_SET || transfer->bodyStarted)
        return CURL_SEEKFUNC_CANTSEEK;
    // Reached only while no byte has been handed over, so going back to the start cannot send
    // anything twice.
    transfer->body->Rewind();
    return CURL_SEEKFUNC_OK;
}

size_t WriteBody(char* data, size_t size, size_t count, void* user)
{
    auto* transfer = static_cast<Transfer*>(user);
    const size_t bytes = size * count;
    // Tested before appending, so the body never grows past the limit, though it may reach it:
    // with a limit of 10 and 8 bytes held, a piece of 2 is taken and one of 3 refused.
    if (transfer->response.body.size() + bytes > transfer->maxBytes) {
        transfer->tooLarge = true;
        // Accepting fewer bytes than offered makes libcurl end the transfer with a write error;
        // Send checks tooLarge before it looks at that code.
        return 0;
    }
    transfer->response.body.append(data, bytes);
    return bytes;
}

size_t WriteHeader(char* data, size_t size, size_t count, void* user)
{
    auto* transfer = static_cast<Transfer*>(user);
    const std::string_view line(data, size * count);
    if (line.starts_with("HTTP/")) {
        // A new response (after a redirect or an interim answer) starts over.
        transfer->response.statusLine = Trimmed(line);
        // Without this, Header could return a field of the redirect instead of one of the final
        // answer.
        transfer->response.headers.clear();
    } else if (const auto colon = line.find(':'); colon != std::string_view::npos) {
        // Split at the first colon only, so "X: a:b" gives "X" and "a:b". The blank line that ends
        // the headers has no colon and is passed over.
        transfer->response.headers.emplace_back(Trimmed(line.substr(0, colon)), Trimmed(line.substr(colon + 1)));
    }
    return size * count;
}

int ReportProgress(void* user, curl_off_t receiveTotal, curl_off_t received, curl_off_t sendTotal, curl_off_t sent)
{
    auto* transfer = static_cast<Transfer*>(user);
    if (!transfer->progress || !*transfer->progress)
        return 0;
    // libcurl passes the receive counts first and each total before its count; HttpProgress has
    // them the other way round.
    const HttpProgress progress{sent, sendTotal, received, receiveTotal};
    if ((*transfer->progress)(progress))
        return 0;
    transfer->cancelled = true;
    // Any value but 0 makes libcurl abort the transfer.
    return 1;
}

bool IsCertificateError(CURLcode code)
{
    return code == CURLE_PEER_FAILED_VERIFICATION || code == CURLE_SSL_CACERT_BADFILE ||
           code == CURLE_SSL_ISSUER_ERROR || code == CURLE_SSL_PINNEDPUBKEYNOTMATCH;
}

// The order decides. If 40 of 100 bytes went out and a time-out came before any status line, the
// kind is Unanswered, since the server may have acted; with nothing sent, or with a status line
// already in, the same time-out is TimedOut.
HttpError::Kind FailureKind(CURLcode code, const Transfer& transfer, bool wholeBodyOut)
{
    if (IsCertificateError(code))
        return HttpError::Kind::Certificate;
    if (wholeBodyOut || (transfer.bodyStarted && transfer.response.statusLine.empty()))
        return HttpError::Kind::Unanswered;
    return code == CURLE_OPERATION_TIMEDOUT ? HttpError::Kind::TimedOut : HttpError::Kind::Transport;
}

// Every byte of a non-empty body reached the connection: the server may act on
// it whatever becomes of its answer.
bool WholeBodyOut(CURL* curl, curl_off_t size)
{
    curl_off_t uploaded = 0;
    curl_easy_getinfo(curl, CURLINFO_SIZE_UPLOAD_T, &uploaded);
    // An empty body never counts as out, so a GET or an empty POST that is cancelled is reported
    // as Cancelled, not Unanswered.
    return size > 0 && uploaded >= size;
}

}  // namespace

// Scopes nest: the new question hides the outer one, which is kept in previous_ and asked again
// once this scope ends. They must therefore end in reverse order, on the thread that made them.
CancelScope::CancelScope(std::function<bool()> cancelled) : previous_(std::exchange(cancelQuestion, std::move(cancelled)))
{
}
CancelScope::~CancelScope() { cancelQuestion = std::move(previous_); }

BytesBody::BytesBody(std::string bytes, std::string contentType)
    : bytes_(std::move(bytes)), contentType_(std::move(contentType))
{
}
std::int64_t BytesBody::Size() const { return std::int64_t(bytes_.size()); }
std::size_t BytesBody::Read(char* buffer, std::size_t size)
{
    // offset_ never passes the size, so the subtraction cannot wrap. Five bytes read through a
    // buffer of 4 give 4, then 1, then 0, which marks the end.
    const std::size_t n = std::min(size, bytes_.size() - offset_);
    std::copy_n(bytes_.data() + offset_, n, buffer);
    offset_ += n;
    return n;
}
void BytesBody::Rewind() { offset_ = 0; }
std::string BytesBody::ContentType() const { return contentType_; }

FileBody::FileBody(const std::string& path, std::string contentType) : contentType_(std::move(contentType))
{
    file_ = std::fopen(path.c_str(), "rb");
    // The size is found by seeking to the end, then the position goes back to the start for the
    // first Read.
    if (!file_ || std::fseek(file_, 0, SEEK_END) != 0 || (size_ = ftello(file_)) < 0 || std::fseek(file_, 0, SEEK_SET) != 0) {
        if (file_)
            std::fclose(file_);
        // A constructor that throws gets no destructor call, hence the fclose just before.
        throw HttpError(HttpError::Kind::Transport, "Cannot read the file " + path);
    }
}
FileBody::~FileBody() { std::fclose(file_); }
std::int64_t FileBody::Size() const { return size_; }
std::size_t FileBody::Read(char* buffer, std::size_t size)
{
    const std::size_t n = std::fread(buffer, 1, size, file_);
    // fread returns 0 both at the end and on failure. Only ferror tells them apart, and a failure
    // must abort the transfer, not pass for the end of the body.
    return n > 0 || !std::ferror(file_) ? n : CURL_READFUNC_ABORT;
}
void FileBody::Rewind() { std::fseek(file_, 0, SEEK_SET); }
std::string FileBody::ContentType() const { return contentType_; }

std::string HttpResponse::Header(std::string_view name) const
{
    // Repeated fields such as Set-Cookie stay separate entries; a caller that needs them all has
    // to walk the list itself.
    for (const auto& [key, value] : headers)
        if (EqualsIgnoringCase(key, name))
            return value;
    return {};
}

HttpError::HttpError(Kind kind, const std::string& message, long status, std::string body)
    : std::runtime_error(message), kind_(kind), status_(status), body_(std::move(body))
{
}

struct HttpClient::Handle {
    CURLM* multi = nullptr;  // holds the kept connection
    CURL* curl = nullptr;
    bool freshConnection = false;  // the next request opens a new connection
    ~Handle()
    {
        // Either pointer may be null when the client's constructor threw; libcurl's clean-up calls
        // accept that.
        curl_easy_cleanup(curl);
        curl_multi_cleanup(multi);
    }

    // Runs the transfer, asking for a cancel between waits on its sockets.
    CURLcode Perform(Transfer& transfer)
    {
        curl_multi_add_handle(multi, curl);
        CURLcode result = CURLE_OK;
        for (int running = 1; running;) {
            if (curl_multi_perform(multi, &running) != CURLM_OK) {
                // A failure of the multi handle comes without a CURLcode of the transfer, so one
                // is chosen here to make Send throw.
                result = CURLE_OUT_OF_MEMORY;
                break;
            }
            // Asked only while the transfer still runs: one that finished in this very step keeps
            // its result.
            if (running && CancelRequested()) {
                transfer.cancelled = true;
                result = CURLE_ABORTED_BY_CALLBACK;
                break;
            }
            // Returns early when a socket is ready, so the limit matters only for a stalled
            // transfer, which then asks for a cancel about ten times a second.
            if (running)
                curl_multi_poll(multi, nullptr, 0, CancelPollMs, nullptr);
        }
        int left = 0;
        // The transfer's own result arrives only as a message. After a cancel there is none for
        // it, and the code set above stands.
        while (CURLMsg* message = curl_multi_info_read(multi, &left))
            if (message->msg == CURLMSG_DONE)
                result = message->data.result;
        // Needed on every way out of the loop: the next Perform could not add a handle that is
        // still attached.
        curl_multi_remove_handle(multi, curl);
        return result;
    }
};

HttpClient::HttpClient(HttpClientOptions options) : options_(std::move(options)), handle_(std::make_unique<Handle>())
{
    // Has to come before the handles are made, as libcurl needs its global state first.
    InitialiseCurl();
    handle_->multi = curl_multi_init();
    CURL* h = handle_->curl = curl_easy_init();
    if (!h || !handle_->multi)
        throw HttpError(HttpError::Kind::Transport, "Unable to start an HTTP client");
    // The handle is never reset (curl_easy_reset loses the pending cookie-file
    // list), so what every request shares is set here once.
    curl_easy_setopt(h, CURLOPT_COOKIEFILE, "");  // the cookie engine, in memory
    curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(h, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(h, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!options_.caBundle.empty())
        curl_easy_setopt(h, CURLOPT_CAINFO, options_.caBundle.c_str());
    // Otherwise libcurl follows nothing, and a 3xx answer goes back to the caller as an ordinary
    // response, being below 400.
    if (options_.maxRedirects > 0) {
        curl_easy_setopt(h, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(h, CURLOPT_MAXREDIRS, options_.maxRedirects);
        curl_easy_setopt(h, CURLOPT_REDIR_PROTOCOLS_STR, options_.redirectsToHttp ? "http,https" : "https");
    }
    // Keeps libcurl from using signals for its time-outs, which does not go with several threads.
    curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT_MS, options_.connectTimeoutMs);
    // Works together with the next option: under 1 byte a second for readTimeoutSeconds ends the
    // transfer as a time-out.
    curl_easy_setopt(h, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(h, CURLOPT_LOW_SPEED_TIME, options_.readTimeoutSeconds);
    curl_easy_setopt(h, CURLOPT_TIMEOUT, options_.totalTimeoutSeconds);
    curl_easy_setopt(h, CURLOPT_BUFFERSIZE, 32768L);
    curl_easy_setopt(h, CURLOPT_UPLOAD_BUFFERSIZE, 32768L);
    curl_easy_setopt(h, CURLOPT_USERAGENT, options_.userAgent.c_str());
    curl_easy_setopt(h, CURLOPT_HEADERFUNCTION, WriteHeader);
    curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, WriteBody);
    curl_easy_setopt(h, CURLOPT_READFUNCTION, ReadBody);
    curl_easy_setopt(h, CURLOPT_SEEKFUNCTION, SeekBody);
    // Progress is off by default in libcurl, and ReportProgress would not be called.
    curl_easy_setopt(h, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(h, CURLOPT_XFERINFOFUNCTION, ReportProgress);
}

HttpClient::~HttpClient() = default;
// A client that was moved from has no Handle left and may only be destroyed or assigned to.
HttpClient::HttpClient(HttpClient&&) noexcept = default;
HttpClient& HttpClient::operator=(HttpClient&&) noexcept = default;

// Sets a flag only: the next Send turns it into CURLOPT_FRESH_CONNECT and clears it, so it affects
// one request.
void HttpClient::CloseConnection() { handle_->freshConnection = true; }

HttpResponse HttpClient::Send(const HttpRequest& request, const ProgressHandler& progress)
{
    CURL* h = handle_->curl;
    Transfer transfer;
    transfer.maxBytes = options_.maxResponseBytes;
    transfer.progress = &progress;
    BytesBody empty({}, {});
    transfer.body = request.body ? request.body.get() : &empty;
    // Lets a caller send the same request object again after an earlier attempt read part of its
    // body.
    transfer.body->Rewind();

    curl_slist* headers = nullptr;
    for (const auto& [name, value] : request.headers)
        headers = curl_slist_append(headers, (name + ": " + value).c_str());
    if (request.body && !request.body->ContentType().empty())
        headers = curl_slist_append(headers, ("Content-Type: " + request.body->ContentType()).c_str());
    // A header without a value tells libcurl to leave it out, so an upload does not wait for a
    // "100 Continue" first.
    headers = curl_slist_append(headers, "Expect:");
    // libcurl keeps only the pointer, so the list must live until the transfer is over; the holder
    // also frees it when Send throws.
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headerList(headers, curl_slist_free_all);

    char error[CURL_ERROR_SIZE] = {};
    curl_easy_setopt(h, CURLOPT_URL, request.url.c_str());
    // libcurl sends a request again on a new connection when a kept one breaks
    // before the answer; only a request on a connection of its own is never repeated.
    const bool once = request.method != "GET" && request.method != "HEAD";
    curl_easy_setopt(h, CURLOPT_FRESH_CONNECT, handle_->freshConnection || once ? 1L : 0L);
    // Closes the connection afterwards, so that no later request picks it up.
    curl_easy_setopt(h, CURLOPT_FORBID_REUSE, once ? 1L : 0L);
    handle_->freshConnection = false;
    curl_easy_setopt(h, CURLOPT_HTTPHEADER, headerList.get());
    curl_easy_setopt(h, CURLOPT_ERRORBUFFER, error);
    curl_easy_setopt(h, CURLOPT_HEADERDATA, &transfer);
    curl_easy_setopt(h, CURLOPT_WRITEDATA, &transfer);
    curl_easy_setopt(h, CURLOPT_READDATA, &transfer);
    curl_easy_setopt(h, CURLOPT_SEEKDATA, &transfer);
    curl_easy_setopt(h, CURLOPT_XFERINFODATA, &transfer);
    // The handle remembers the last request. These three are undone before the method is chosen,
    // or a GET after a DELETE would still carry that name.
    curl_easy_setopt(h, CURLOPT_CUSTOMREQUEST, nullptr);
    curl_easy_setopt(h, CURLOPT_UPLOAD, 0L);
    curl_easy_setopt(h, CURLOPT_NOBODY, 0L);

    const curl_off_t size = transfer.body->Size();
    if (request.method == "GET") {
        curl_easy_setopt(h, CURLOPT_HTTPGET, 1L);
    } else if (request.method == "HEAD") {
        curl_easy_setopt(h, CURLOPT_NOBODY, 1L);
    } else if (request.method == "PUT") {
        curl_easy_setopt(h, CURLOPT_UPLOAD, 1L);
        curl_easy_setopt(h, CURLOPT_INFILESIZE_LARGE, size);
    } else {
        curl_easy_setopt(h, CURLOPT_POST, 1L);
        curl_easy_setopt(h, CURLOPT_POSTFIELDSIZE_LARGE, size);
        // Any other method goes out as a POST under its own name, body and length included.
        if (request.method != "POST")
            curl_easy_setopt(h, CURLOPT_CUSTOMREQUEST, request.method.c_str());
    }

    const CURLcode result = handle_->Perform(transfer);
    // Nothing of this request may outlive it in the handle.
    curl_easy_setopt(h, CURLOPT_HTTPHEADER, nullptr);
    // The buffer is a local array that libcurl must not write to after Send; its text is still
    // read below.
    curl_easy_setopt(h, CURLOPT_ERRORBUFFER, nullptr);
    long status = 0;
    curl_easy_getinfo(h, CURLINFO_RESPONSE_CODE, &status);
    transfer.response.status = status;
    // Logged before any throw, so failed requests leave a line too, with libcurl's general text in
    // place of the status.
    Log(request.method + " " + RedactForLog(request.url) + " -> " +
        (result == CURLE_OK ? std::to_string(status) : std::string(curl_easy_strerror(result))));

    const bool wholeBodyOut = WholeBodyOut(h, size);
    // The callbacks' own reasons come before the result code, since both also make the transfer
    // fail. A cancel after the whole body went out is Unanswered: the server may still act on it.
    if (transfer.cancelled)
        throw HttpError(wholeBodyOut ? HttpError::Kind::Unanswered : HttpError::Kind::Cancelled,
                        "The transfer was cancelled");
    if (transfer.tooLarge)
        throw HttpError(HttpError::Kind::TooLarge, "The server's answer is larger than expected");
    if (result != CURLE_OK)
        throw HttpError(FailureKind(result, transfer, wholeBodyOut), error[0] ? error : curl_easy_strerror(result));
    if (status >= 400)
        throw HttpError(HttpError::Kind::Status, transfer.response.statusLine, status, transfer.response.body);
    // A member of a local is not moved on return by itself; without std::move the whole body would
    // be copied.
    return std::move(transfer.response);
}

std::string RedactForLog(std::string_view text)
{
    static constexpr std::string_view secretNames[] = {
        "oauth_token", "oauth_token_secret", "oauth_signature", "oauth_verifier", "oauth_nonce", "code",
        "access_token", "refresh_token", "client_secret", "state", "code_verifier", "token", "secret"};
    std::string out;
    std::size_t i = 0;
    while (i < text.size()) {
        // A parameter starts the text or follows one of ? & , or a blank.
        const bool atStart = i == 0 || std::string_view("?&, \"").find(text[i - 1]) != std::string_view::npos;
        const auto equals = text.find('=', i);
        if (atStart && equals != std::string_view::npos) {
            // The name runs to the next "=", so in "a&code=1" the first try is "a&code", which
            // matches nothing; the characters are copied until the scan stands after the "&" and
            // finds "code".
            const std::string_view name = text.substr(i, equals - i);
            if (std::find(std::begin(secretNames), std::end(secretNames), name) != std::end(secretNames)) {
                out.append(name).append("=***");
                // Goes on at the separator, which is copied and lets the next parameter be
                // recognised: "?code=ab&x=1" becomes "?code=***&x=1". A value without a separator
                // after it runs to the end of the text.
                i = text.find_first_of("&, \"", equals + 1);
                if (i == std::string_view::npos)
                    break;
                continue;
            }
        }
        out.push_back(text[i++]);
    }
    return out;
}

void SetHttpLog(std::function<void(std::string_view)> log)
{
    // Waits for a handler that is running, so once this returns no thread is still inside the old
    // one.
    std::lock_guard lock(logMutex);
    httpLog = std::move(log);
}

}  // namespace http
