/*
 * Answers the three steps of posting a photo and passes state from one to the next. The login
 * dialog stores a code with its redirect address, the token exchange uses that code up and adds a
 * token to the accepted set, and the photo route looks its token up there. Handlers refuse a
 * request by throwing the reason. They run on the server's threads, so the methods a test calls
 * take mutex_ before touching the shared state.
 */
#include "FakeFacebook.h"

#include "FakeRequestParsing.h"
#include "TestCertificateAuthority.h"

#include <nlohmann/json.hpp>

namespace cloudtest {

FakeFacebook::FakeFacebook(const TestCertificateAuthority& ca, std::string appId, std::string appSecret)
    : server_(ca.CertificateFile(), ca.KeyFile()), appId_(std::move(appId)), appSecret_(std::move(appSecret))
{
    httplib::Server& routes = server_.Routes();
    routes.Get("/dialog/oauth", Checked(400, [this](const auto& request, auto& response) {
        const Fields fields = QueryFields(request.target);
        // Comparing the whole list fixes the order of the fields too, so a missing, extra or moved
        // one is refused before a value is read.
        if (FieldNames(fields) != std::vector<std::string>{"client_id", "scope", "redirect_uri", "state"} ||
            OnlyField(fields, "client_id") != appId_ || OnlyField(fields, "scope") != "publish_stream" ||
            OnlyField(fields, "state").size() < 16)
            throw std::runtime_error("login dialog fields are not the expected ones");
        response.status = 302;
        if (Fault(request.path) == FakeFault::Decline) {
            response.set_header("Location", OnlyField(fields, "redirect_uri") +
                                                "?error=access_denied&error_code=200&error_description=Permissions+"
                                                "error&error_reason=user_denied&state=" +
                                                Rfc3986(OnlyField(fields, "state")));
            return;
        }
        const std::string code = NewToken("fbcode");
        // Kept so that the exchange can insist on the same address.
        codes_[code] = OnlyField(fields, "redirect_uri");
        response.set_header("Location", codes_[code] + "?code=" + Rfc3986(code) + "&state=" +
                                            Rfc3986(OnlyField(fields, "state")));
    }));
    routes.Get("/oauth/access_token", Checked(400, [this](const auto& request, auto& response) {
        const Fields fields = QueryFields(request.target);
        if (FieldNames(fields) != std::vector<std::string>{"redirect_uri", "client_id", "client_secret", "code"})
            throw std::runtime_error("exchange fields are not the expected ones");
        const auto code = codes_.find(OnlyField(fields, "code"));
        if (code == codes_.end())
            throw std::runtime_error("unknown or used code");
        // Copied first because the erase ends the stored entry. The code is used up even when the
        // check below fails, so a second try with it is unknown.
        const std::string redirect = code->second;
        codes_.erase(code);
        if (OnlyField(fields, "client_id") != appId_ || OnlyField(fields, "client_secret") != appSecret_ ||
            OnlyField(fields, "redirect_uri") != redirect)
            throw std::runtime_error("wrong application or redirect address");
        const std::string token = NewToken("EAAB");
        accessTokens_.insert(token);
        if (tokenAsForm_)
            response.set_content("access_token=" + token + "&expires=5183999", "text/plain");
        else
            response.set_content(nlohmann::json{{"access_token", token}, {"token_type", "bearer"}}.dump(),
                                 "application/json");
    }));
    routes.Post("/me/photos", CheckedFormData(400, [this](const auto& request, auto& response, const auto& parts) {
        // The route matches on the path alone, so this is what refuses a token sent in the query.
        if (request.target != "/me/photos")
            throw std::runtime_error("photo address with a query");
        if (parts.size() != 3 || parts[0].name != "access_token" || parts[1].name != "source" ||
            parts[2].name != "message" || parts[1].headers.at("content-type") != "application/octet-stream" ||
            parts[2].headers.at("content-type") != "text/plain; charset=utf-8")
            throw std::runtime_error("photo wants access_token, source and message");
        if (!accessTokens_.contains(parts[0].content))
            throw std::runtime_error("unknown access token");
        if (cookieGiven_ && request.get_header_value("Cookie").find("fbsession=kept") == std::string::npos)
            throw std::runtime_error("the cookie of the first photo did not come back");
        // Counted after the checks, so a refused request takes no number while a failed one does:
        // after FailUpload(2, 500), three good photos yield photo-1, a 500 and photo-3.
        const int number = ++attempts_;
        // The cookie is offered with each answer until one gets through, so a lost first answer
        // does not make the next photo fail the check above.
        if (!cookieGiven_) {
            response.set_header("Set-Cookie", "fbsession=kept; Path=/; Secure");
            // An answer a fault keeps from the client gives it no cookie.
            cookieGiven_ = Fault(request.path) == FakeFault::None;
        }
        if (failures_.contains(number)) {
            response.status = failures_[number];
            response.set_content(R"({"error":{"message":"(#200) Permissions error","code":200}})", "application/json");
            return;
        }
        photos_.push_back({parts[2].content, parts[1].fileName, parts[1].content});
        response.set_content(nlohmann::json{{"id", "photo-" + std::to_string(number)}}.dump(), "application/json");
    }));
}

// This runs before server_ is destroyed, whose destructor joins the server thread and would wait
// for a handler still stalled.
FakeFacebook::~FakeFacebook() { ReleaseStalls(); }

void FakeFacebook::AnswerTokenAsForm(bool form)
{
    std::lock_guard lock(mutex_);
    tokenAsForm_ = form;
}

void FakeFacebook::FailUpload(int number, int status)
{
    std::lock_guard lock(mutex_);
    failures_[number] = status;
}

std::vector<FakeFacebook::Photo> FakeFacebook::Photos() const
{
    std::lock_guard lock(mutex_);
    return photos_;
}

}  // namespace cloudtest
