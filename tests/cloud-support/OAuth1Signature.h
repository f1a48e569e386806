#pragma once
// The HMAC-SHA1 signature of an OAuth 1.0 request (RFC 5849 3.4), worked out
// here apart from the program's code, so the fakes check the program's against it.
#include "FakeRequestParsing.h"

#include <string>

namespace cloudtest {

// METHOD & encoded address without query & encoded normalised parameters
// (each encoded, sorted by name and value, joined with "&").
std::string OAuth1SignatureBase(const std::string& method, const std::string& addressWithoutQuery,
                                const Fields& parameters);
// The base64 HMAC-SHA1 of the base under the encoded consumer secret & token secret.
std::string OAuth1Signature(const std::string& base, const std::string& consumerSecret,
                            const std::string& tokenSecret);

}  // namespace cloudtest
