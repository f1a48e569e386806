#pragma once
// A blocking HTTP(S) client over libcurl for the sharing services. TLS peers
// and host names are always verified; the CA bundle can be replaced (a setting).
// One client keeps its cookies and its connection for its whole life.
#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace http {

using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

struct HttpClientOptions {
    std::string caBundle;  // PEM file of trusted CAs; empty: the system's
    long connectTimeoutMs = 15000;
    long readTimeoutSeconds = 30;  // a transfer that moves no byte for this long fails
    long totalTimeoutSeconds = 0;  // the whole transfer; 0: no limit
    long maxRedirects = 0;         // redirects followed (to https only); 0: none
    bool redirectsToHttp = false;  // redirects may also lead to plain http
    std::size_t maxResponseBytes = 4 * 1024 * 1024;
    std::string userAgent = "QuillowPro";
};

// A request body read in pieces, so files are never held in memory. Rewind
// lets a redirect or a second attempt send it again from its first byte.
class RequestBody {
public:
    virtual ~RequestBody() = default;
    virtual std::int64_t Size() const = 0;
    virtual std::size_t Read(char* buffer, std::size_t size) = 0;  // 0 at the end
    virtual void Rewind() = 0;
    virtual std::string ContentType() const = 0;
};

class BytesBody : public RequestBody {
public:
    BytesBody(std::string bytes, std::string contentType);
    std::int64_t Size() const override;
    std::size_t Read(char* buffer, std::size_t size) override;
    void Rewind() override;
    std::string ContentType() const override;

private:
    std::string bytes_;
    std::string contentType_;
    std::size_t offset_ = 0;
};

// Opens the file at once: a file that cannot be read fails before anything is sent.
class FileBody : public RequestBody {
public:
    FileBody(const std::string& path, std::string contentType);
    ~FileBody() override;
    std::int64_t Size() const override;
    std::size_t Read(char* buffer, std::size_t size) override;
    void Rewind() override;
    std::string ContentType() const override;

private:
    std::FILE* file_ = nullptr;
    std::int64_t size_ = 0;
    std::string contentType_;
};

struct HttpRequest {
    std::string method = "GET";  // GET, HEAD, POST, PUT
    std::string url;
    HttpHeaders headers;
    std::shared_ptr<RequestBody> body;  // none: an empty body
};

struct HttpResponse {
    long status = 0;
    std::string statusLine;  // "HTTP/1.1 401 Unauthorized"
    HttpHeaders headers;
    std::string body;
    // The first header of that name (any letter case), or "".
    std::string Header(std::string_view name) const;
};

struct HttpProgress {
    std::int64_t sent = 0, sendTotal = 0, received = 0, receiveTotal = 0;
};
// Called during a transfer on the sending thread; returning false cancels it.
using ProgressHandler = std::function<bool(const HttpProgress&)>;

// While one lives, every transfer on its thread ends within a fraction of a
// second once `cancelled` says so (HttpError Cancelled), whichever step it is in.
class CancelScope {
public:
    explicit CancelScope(std::function<bool()> cancelled);
    ~CancelScope();
    CancelScope(const CancelScope&) = delete;
    CancelScope& operator=(const CancelScope&) = delete;

private:
    std::function<bool()> previous_;
};

// A transfer that failed: no connection, TLS refused, a time-out, a cancel, an
// answer over the size limit (status 0), or an error status (status >= 400,
// message the status line, body the provider's answer). Unanswered: the whole
// body went out (or some of it, and no answer began), then a cancel, a
// time-out or a break ended the transfer before its answer was read whole, so
// the server may or may not have acted on it.
class HttpError : public std::runtime_error {
public:
    enum class Kind { Transport, Certificate, Status, Cancelled, TooLarge, TimedOut, Unanswered };
    HttpError(Kind kind, const std::string& message, long status = 0, std::string body = {});
    Kind What() const { return kind_; }
    long Status() const { return status_; }
    const std::string& Body() const { return body_; }

private:
    Kind kind_;
    long status_;
    std::string body_;
};

class HttpClient {
public:
    explicit HttpClient(HttpClientOptions options = {});
    ~HttpClient();
    HttpClient(HttpClient&&) noexcept;
    HttpClient& operator=(HttpClient&&) noexcept;

    // Sends the request and returns a status below 400; throws HttpError otherwise.
    // A request with a method other than GET or HEAD goes out at most once: on a
    // connection of its own, never sent again after a break.
    HttpResponse Send(const HttpRequest& request, const ProgressHandler& progress = {});

    // Drops the kept connection (cookies stay).
    void CloseConnection();

private:
    struct Handle;
    HttpClientOptions options_;
    std::unique_ptr<Handle> handle_;
};

// The text with the values of secret parameters (tokens, codes, signatures,
// secrets, verifiers, states) replaced by "***", for logs.
std::string RedactForLog(std::string_view text);

// Where the clients log one line per request ("PUT <redacted url> -> 200").
// Empty: no log. Set once at start.
void SetHttpLog(std::function<void(std::string_view)> log);

}  // namespace http
