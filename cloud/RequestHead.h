#pragma once
// The head of an HTTP/1.x request as a small server reads it (request line and
// headers, nothing more), and the whole answer such a server sends.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace cloud {

struct RequestHead {
    std::string method;
    std::string target;
    std::string host;  // the Host header, trimmed; empty when absent
};

// The end of the head in `received` (just past the blank line), if it is all there.
std::optional<std::size_t> RequestHeadEnd(std::string_view received);
// The head, or nothing when it is not HTTP/1.x or names Host more than once.
std::optional<RequestHead> ParseRequestHead(std::string_view head);
// A complete answer that closes the connection.
std::string HttpAnswer(int status, std::string_view contentType, std::string_view body,
                       std::string_view extraHeader = {});

}  // namespace cloud
