#pragma once
// What the Google and Twitter clients share: a request whose failure becomes
// the provider error the user is shown, and replies read by member name.
#include "cloud/HttpClient.h"

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace cloud {

// "Request execution error: <status> - <reply>" for an error status,
// "Unknown error" for a failed connection, or a reply without what it must hold.
class ServiceError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Sends the request; an error status or a failed transfer becomes a ServiceError,
// a cancel or an untrusted certificate stays an HttpError.
HttpResponse SendServiceRequest(HttpClient& client, const HttpRequest& request, const ProgressHandler& progress = {});

// The member `name` of a JSON object reply as text: a string as it is, an
// integer as its digits; none when the reply is no JSON object or lacks it.
std::optional<std::string> JsonFieldValue(std::string_view reply, std::string_view name);

// The member `name` of a JSON object reply, which must be a non-empty string;
// throws ServiceError naming it otherwise.
std::string RequiredJsonMember(std::string_view reply, std::string_view name);

// The field `name` of a form-encoded reply; throws ServiceError naming it when absent or empty.
std::string RequiredFormField(std::string_view reply, std::string_view name);

} // namespace cloud
