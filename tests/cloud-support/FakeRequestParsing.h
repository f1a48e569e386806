#pragma once
// How the strict fakes read what a client sent: queries and form bodies in
// the order sent, and multipart bodies part by part with their headers.
#include <map>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace cloudtest {

using Fields = std::vector<std::pair<std::string, std::string>>;

// The query of a raw request target, split at "&" and the first "=", decoded ("+" is a blank).
Fields QueryFields(const std::string& target);
// An application/x-www-form-urlencoded body, likewise.
Fields FormBodyFields(const std::string& body);
// RFC 3986 percent-encoding (unreserved characters kept, hex in upper case).
std::string Rfc3986(const std::string& text);
// The value of the only field of that name; throws std::runtime_error when it is absent or repeated.
std::string OnlyField(const Fields& fields, const std::string& name);
// The field names in order.
std::vector<std::string> FieldNames(const Fields& fields);

struct MultipartPart {
    std::map<std::string, std::string> headers;  // names in lower case
    std::string name, fileName;                  // from Content-Disposition, if any
    std::string content;
};

// The parts of a multipart body of that Content-Type; throws std::runtime_error
// when the type has no boundary or the body does not follow it exactly.
std::vector<MultipartPart> MultipartParts(const std::string& contentType, const std::string& body);

}  // namespace cloudtest
