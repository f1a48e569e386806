/*
 * Follows one authorisation from the page through the token exchange to Drive uploads, each step
 * accepting what the one before it stored. The page files a code with its redirect address and
 * PKCE challenge, the exchange hashes the verifier to match that challenge and issues a token, and
 * the upload route checks the token before it reads the body. One chosen upload can be held
 * unanswered through hold_, whose own mutex lets a test watch and release it while the handler
 * keeps mutex_.
 */
#include "FakeGoogle.h"

#include "FakeRequestParsing.h"
#include "TestCertificateAuthority.h"

#include <nlohmann/json.hpp>
#include <openssl/evp.h>

namespace cloudtest {
namespace {

const char* const DriveFileScope = "https://www.googleapis.com/auth/drive.file";

// base64url(SHA-256(verifier)) without padding, as RFC 7636 defines S256.
std::string S256(const std::string& verifier)
{
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    EVP_Digest(verifier.data(), verifier.size(), digest, &length, EVP_sha256(), nullptr);
    unsigned char base64[64];
    // SHA-256 gives 32 bytes, which encode to 44 characters ending in one "="; trimming leaves the
    // 43 that the authorisation page demands of a challenge. The buffer also has room for the zero
    // byte EVP_EncodeBlock writes after them.
    std::string out(reinterpret_cast<char*>(base64), std::size_t(EVP_EncodeBlock(base64, digest, int(length))));
    out.erase(out.find_last_not_of('=') + 1);
    for (char& c : out)
        c = c == '+' ? '-' : c == '/' ? '_' : c;
    return out;
}

std::string ContentTypeOf(const std::string& title)
{
    // The last dot decides and case does not matter: "a.b.PDF" is application/pdf, while
    // "scan.jpeg" or a name without a dot falls through to application/octet-stream.
    const auto dot = title.rfind('.');
    std::string extension = dot == std::string::npos ? "" : title.substr(dot);
    for (char& c : extension)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    if (extension == ".jpg")
        return "image/jpeg";
    if (extension == ".png")
        return "image/png";
    if (extension == ".tiff")
        return "image/tiff";
    if (extension == ".pdf")
        return "application/pdf";
    return "application/octet-stream";
}

}  // namespace

FakeGoogle::FakeGoogle(const TestCertificateAuthority& ca, std::string clientId, std::string clientSecret)
    : server_(ca.CertificateFile(), ca.KeyFile()), clientId_(std::move(clientId)),
      clientSecret_(std::move(clientSecret))
{
    httplib::Server& routes = server_.Routes();
    routes.Get("/o/oauth2/auth", Checked(400, [this](const auto& request, auto& response) {
        const Fields fields = QueryFields(request.target);
        // The order counts here, unlike in the token exchange below, which asks just that each
        // field it reads is sent once.
        if (FieldNames(fields) != std::vector<std::string>{"client_id", "redirect_uri", "scope", "response_type",
                                                           "state", "code_challenge", "code_challenge_method"})
            throw std::runtime_error("authorisation page fields are not the expected ones");
        const std::string challenge = OnlyField(fields, "code_challenge");
        if (OnlyField(fields, "client_id") != clientId_ || OnlyField(fields, "scope") != DriveFileScope ||
            OnlyField(fields, "response_type") != "code" || OnlyField(fields, "state").size() < 16 ||
            OnlyField(fields, "code_challenge_method") != "S256" || challenge.size() != 43)
            throw std::runtime_error("wrong client, scope, state or PKCE challenge");
        const std::string redirect = OnlyField(fields, "redirect_uri");
        response.status = 302;
        if (Fault(request.path) == FakeFault::Decline) {
            response.set_header("Location", redirect + "?error=access_denied&state=" +
                                                Rfc3986(OnlyField(fields, "state")));
            return;
        }
        const std::string code = NewToken("code");
        codes_[code] = {redirect, challenge};
        response.set_header("Location", redirect + "?code=" + Rfc3986(code) + "&state=" +
                                            Rfc3986(OnlyField(fields, "state")));
    }));
    routes.Post("/o/oauth2/token", Checked(400, [this](const auto& request, auto& response) {
        // An exact match, so a charset parameter after the type is refused.
        if (request.get_header_value("Content-Type") != "application/x-www-form-urlencoded")
            throw std::runtime_error("token exchange is not a form");
        if (request.has_header("Authorization"))
            throw std::runtime_error("token exchange with an Authorization header");
        const Fields fields = FormBodyFields(request.body);
        const auto grant = codes_.find(OnlyField(fields, "code"));
        if (grant == codes_.end())
            throw std::runtime_error("unknown or used code");
        // Copied because the erase ends the entry. A wrong secret or verifier below still costs
        // the client its code.
        const Grant expected = grant->second;
        codes_.erase(grant);  // a code is good once
        if (OnlyField(fields, "client_id") != clientId_ || OnlyField(fields, "client_secret") != clientSecret_ ||
            OnlyField(fields, "grant_type") != "authorization_code" ||
            OnlyField(fields, "redirect_uri") != expected.redirectUri ||
            S256(OnlyField(fields, "code_verifier")) != expected.challenge)
            throw std::runtime_error("wrong client, redirect address or PKCE verifier");
        const std::string token = NewToken("ya29");
        accessTokens_.insert(token);
        // Spread over lines, refresh_token last, as the provider writes it.
        response.set_content("{\n  \"access_token\" : \"" + token +
                                 "\",\n  \"token_type\" : \"Bearer\",\n  \"expires_in\" : 3599,\n"
                                 "  \"refresh_token\" : \"1/refresh\"\n}",
                             "application/json");
    }));
    routes.Post("/upload/drive/v2/files", Checked(401, [this](const auto& request, auto& response) {
        const std::string authorization = request.get_header_value("Authorization");
        // The prefix is 7 characters long, and substr runs only once it has matched, so a shorter
        // header cannot make it throw.
        if (request.get_header_value_count("Authorization") != 1 || authorization.rfind("Bearer ", 0) != 0 ||
            !accessTokens_.contains(authorization.substr(7)))
            throw std::runtime_error("no valid Bearer token");
        if (request.target != "/upload/drive/v2/files?uploadType=multipart")
            throw std::runtime_error("upload address is not the multipart one");
        const std::string contentType = request.get_header_value("Content-Type");
        if (contentType.rfind("multipart/related; boundary=", 0) != 0)
            throw std::runtime_error("upload is not multipart/related");
        const auto parts = MultipartParts(contentType, request.body);
        if (parts.size() != 2 || parts[0].headers.at("content-type").rfind("application/json", 0) != 0)
            throw std::runtime_error("upload wants JSON metadata then the file");
        // Gives an empty string for a missing header, so the comparisons below fail with their own
        // message where at() would throw a bare lookup error.
        const auto header = [](const MultipartPart& part, const char* name) {
            const auto found = part.headers.find(name);
            return found == part.headers.end() ? std::string() : found->second;
        };
        if (header(parts[0], "content-type") != "application/json; charset=utf-8" ||
            header(parts[0], "content-transfer-encoding") != "8bit" ||
            header(parts[0], "content-disposition") != "form-data; name=\"\"")
            throw std::runtime_error("metadata part headers are not UTF-8 JSON, 8bit, with an empty field name");
        const nlohmann::json metadata = nlohmann::json::parse(parts[0].content);
        // Exactly one key, so extra metadata is refused even when the title is right.
        if (!metadata.is_object() || metadata.size() != 1 || !metadata.contains("title") ||
            !metadata["title"].is_string())
            throw std::runtime_error("metadata is not {\"title\": name}");
        const std::string title = metadata["title"];
        // The type follows from the title alone, so "Page.PNG" must be sent as image/png whatever
        // its bytes are.
        if (parts[1].headers.at("content-type") != ContentTypeOf(title))
            throw std::runtime_error("file part content type " + parts[1].headers.at("content-type"));
        const int number = ++attempts_;
        // The wait comes before the failure lookup, so one upload can be held and then failed. Its
        // handler keeps mutex_ meanwhile, so FailUpload and Uploads block until the release; set
        // failures up beforehand.
        WaitIfHeld(number);
        if (failures_.contains(number)) {
            response.status = failures_[number];
            response.set_content(R"({"error":{"code":403,"message":"Rate Limit Exceeded"}})", "application/json");
            return;
        }
        uploads_.push_back({title, parts[1].headers.at("content-type"), parts[1].content});
        response.set_content(nlohmann::json{{"id", "file-" + std::to_string(number)}, {"title", title}}.dump(),
                             "application/json");
    }));
}

void FakeGoogle::AcceptAccessToken(const std::string& token)
{
    std::lock_guard lock(mutex_);
    accessTokens_.insert(token);
}

FakeGoogle::~FakeGoogle()
{
    // A handler still waiting would keep server_'s destructor at its join forever, so the hold is
    // opened before the members are destroyed.
    ReleaseHeldUpload();
    ReleaseStalls();
}

void FakeGoogle::HoldUpload(int number)
{
    std::lock_guard lock(hold_.mutex);
    // The initial 0 matches no upload, since they count from 1. A later call replaces the number.
    hold_.number = number;
}

bool FakeGoogle::UploadIsHeld() const
{
    std::lock_guard lock(hold_.mutex);
    // True just between arrival and release, so a test can poll it to know that the body has been
    // received.
    return hold_.arrived && !hold_.open;
}

void FakeGoogle::ReleaseHeldUpload()
{
    std::lock_guard lock(hold_.mutex);
    // open is not set back, so a release that comes before the upload lets it pass without
    // waiting.
    hold_.open = true;
    hold_.released.notify_all();
}

void FakeGoogle::WaitIfHeld(int number)
{
    std::unique_lock lock(hold_.mutex);
    if (number != hold_.number)
        return;
    hold_.arrived = true;
    // Waiting gives up hold_.mutex, which lets UploadIsHeld and ReleaseHeldUpload in; the
    // condition guards against wake-ups without a release.
    hold_.released.wait(lock, [this] { return hold_.open; });
}

void FakeGoogle::FailUpload(int number, int status)
{
    std::lock_guard lock(mutex_);
    failures_[number] = status;
}

std::vector<FakeGoogle::Upload> FakeGoogle::Uploads() const
{
    std::lock_guard lock(mutex_);
    return uploads_;
}

}  // namespace cloudtest
