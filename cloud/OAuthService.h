#pragma once
// What the service clients share: a request whose failure becomes
// the provider error the user is shown, and replies read by member name.
#include <http/HttpClient.h>

#include <initializer_list>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace cloud {

// "Request execution error: <status> - <reply>" for an error status, or a
// reply without what it must hold.
class ServiceError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// An upload answered with success status but without the provider's sign of a
// stored item: nothing may be counted as stored. The message is the reply.
class NotConfirmedError : public ServiceError {
public:
    using ServiceError::ServiceError;
};

// Sends the request; an error status or an answer too large becomes a
// ServiceError; a cancel, a time-out, a broken connection or an untrusted
// certificate stays an HttpError, so the user can be told which.
http::HttpResponse SendServiceRequest(http::HttpClient& client, const http::HttpRequest& request,
                                      const http::ProgressHandler& progress = {});

// The member `name` of a JSON object reply as text: a string as it is, an
// integer as its digits; none when the reply is no JSON object or lacks it.
std::optional<std::string> JsonFieldValue(std::string_view reply, std::string_view name);

// The member `name` of a JSON object reply, which must be a non-empty string;
// throws ServiceError naming it otherwise.
std::string RequiredJsonMember(std::string_view reply, std::string_view name);

// The error for a reply that does not confirm a stored item, quoting its start.
NotConfirmedError NotConfirmed(const std::string& reply);

// The reply itself when it is a JSON object with a non-empty string or integer
// member of one of `names`; throws NotConfirmedError with (the start of) the reply otherwise.
const std::string& ConfirmedJsonReply(const std::string& reply, std::initializer_list<std::string_view> names);

// The field `name` of a form-encoded reply; throws ServiceError naming it when absent or empty.
std::string RequiredFormField(std::string_view reply, std::string_view name);

} // namespace cloud
