/*
 * Sends provider requests and reads their replies, turning failures into errors fit to show. The
 * JSON and form readers take the reply text afresh on each call and keep no state. The lenient
 * lookup returns nothing for a missing member, while the required and confirming variants throw.
 */
#include "cloud/OAuthService.h"

#include "cloud/OAuthEncoding.h"

#include <nlohmann/json.hpp>

namespace cloud {
namespace {

// An error message shows at most this much of the provider's reply.
constexpr std::size_t MaxReplyShown = 2000;

ServiceError MissingMember(std::string_view name)
{
    return ServiceError("The provider's reply has no \"" + std::string(name) + "\"");
}

} // namespace

http::HttpResponse SendServiceRequest(http::HttpClient& client, const http::HttpRequest& request,
                                      const http::ProgressHandler& progress)
{
    try {
        return client.Send(request, progress);
    } catch (const http::HttpError& error) {
        switch (error.What()) {
        case http::HttpError::Kind::Status:
            throw ServiceError("Request execution error: " + std::to_string(error.Status()) + " - " +
                               error.Body().substr(0, MaxReplyShown));
        case http::HttpError::Kind::TooLarge:
            throw ServiceError("Unknown error");
        default:
            throw;  // the caller tells the user which of these it was
        }
    }
}

std::optional<std::string> JsonFieldValue(std::string_view reply, std::string_view name)
{
    // With exceptions switched off, malformed JSON yields a discarded value, which is no object
    // and so ends as "none" below.
    const nlohmann::json document = nlohmann::json::parse(reply, nullptr, false);
    if (!document.is_object())
        return std::nullopt;
    const auto member = document.find(name);
    if (member == document.end())
        return std::nullopt;
    if (member->is_string())
        return member->get<std::string>();
    if (member->is_number_integer())
        return member->dump();
    // Other types, such as null, booleans, fractions, arrays and objects, count as absent.
    return std::nullopt;
}

std::string RequiredJsonMember(std::string_view reply, std::string_view name)
{
    const nlohmann::json document = nlohmann::json::parse(reply, nullptr, false);
    // The order of the tests matters: a const document may be indexed only with a key it has, and
    // get_ref needs a string. Unlike JsonFieldValue, an integer is refused.
    if (!document.is_object() || !document.contains(name) || !document[std::string(name)].is_string() ||
        document[std::string(name)].get_ref<const std::string&>().empty())
        throw MissingMember(name);
    return document[std::string(name)].get<std::string>();
}

// The result refers to the argument itself, so the caller must keep that string alive. One usable
// member is enough; an empty list of names throws.
const std::string& ConfirmedJsonReply(const std::string& reply, std::initializer_list<std::string_view> names)
{
    for (std::string_view name : names)
        if (const auto value = JsonFieldValue(reply, name); value && !value->empty())
            return reply;
    throw NotConfirmed(reply);
}

NotConfirmedError NotConfirmed(const std::string& reply) { return NotConfirmedError(reply.substr(0, MaxReplyShown)); }

std::string RequiredFormField(std::string_view reply, std::string_view name)
{
    // Only the first field of that name counts: "a=&a=1" fails for "a".
    const std::optional<std::string> value = FieldValue(ParseFormEncoded(reply), name);
    if (!value || value->empty())
        throw MissingMember(name);
    return *value;
}

} // namespace cloud
