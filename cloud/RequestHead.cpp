/*
 * Finds where a request head ends, splits it into method, target and host, and builds the text of
 * an answer. RequestHeadEnd gives the length of the head to hand to ParseRequestHead; HttpAnswer
 * depends on neither, and nothing is kept between calls. Lines are split at "\n" and a trailing
 * "\r" is trimmed, so both line endings are read.
 */
#include "cloud/RequestHead.h"

#include <algorithm>
#include <cctype>

namespace cloud {
namespace {

std::string_view Trimmed(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r'))
        text.remove_suffix(1);
    return text;
}

bool IsHostHeader(std::string_view name)
{
    // The length is tested first because std::equal is given no end for "host", and a longer name
    // would read past it.
    return name.size() == 4 && std::equal(name.begin(), name.end(), "host", [](char a, char b) {
               return std::tolower(static_cast<unsigned char>(a)) == b;
           });
}

const char* Reason(int status)
{
    switch (status) {
    case 200:
        return "OK";
    case 400:
        return "Bad Request";
    case 403:
        return "Forbidden";
    case 405:
        return "Method Not Allowed";
    case 431:
        return "Request Header Fields Too Large";
    case 500:
        return "Internal Server Error";
    // A status not listed gets the 503 text, so a new one needs its own case.
    default:
        return "Service Unavailable";
    }
}

}  // namespace

std::optional<std::size_t> RequestHeadEnd(std::string_view received)
{
    for (std::string_view end : {"\r\n\r\n", "\n\n"})
        if (const auto at = received.find(end); at != std::string_view::npos)
            return at + end.size();
    return std::nullopt;
}

std::optional<RequestHead> ParseRequestHead(std::string_view head)
{
    RequestHead parsed;
    const auto lineEnd = head.find('\n');
    const std::string_view line = Trimmed(head.substr(0, lineEnd));
    // Split at the first and last blank: in "GET /a HTTP/1.1" they are at 3 and 6, so the target
    // is the 2 characters from 4. A line with a single blank is refused.
    const auto first = line.find(' ');
    const auto last = line.rfind(' ');
    if (first == std::string_view::npos || first == last || !line.substr(last + 1).starts_with("HTTP/1."))
        return std::nullopt;
    parsed.method = std::string(line.substr(0, first));
    parsed.target = std::string(line.substr(first + 1, last - first - 1));
    bool hostSeen = false;
    for (std::size_t at = lineEnd; at != std::string_view::npos && at + 1 < head.size();) {
        const auto next = head.find('\n', at + 1);
        const std::string_view header = head.substr(at + 1, next == std::string_view::npos ? next : next - at - 1);
        // Moves on before the continue below, which would otherwise repeat this line for ever.
        at = next;
        const auto colon = header.find(':');
        if (colon == std::string_view::npos || !IsHostHeader(header.substr(0, colon)))
            continue;
        // The flag, not an empty host, marks the first one, so "Host:" without a value counts too.
        if (hostSeen)
            return std::nullopt;
        hostSeen = true;
        parsed.host = std::string(Trimmed(header.substr(colon + 1)));
    }
    return parsed;
}

std::string HttpAnswer(int status, std::string_view contentType, std::string_view body, std::string_view extraHeader)
{
    std::string answer = "HTTP/1.1 " + std::to_string(status) + " " + Reason(status) + "\r\n";
    if (!contentType.empty())
        answer.append("Content-Type: ").append(contentType).append("\r\n");
    if (!extraHeader.empty())
        answer.append(extraHeader).append("\r\n");
    answer += "Content-Length: " + std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n";
    answer.append(body);
    return answer;
}

}  // namespace cloud
