#pragma once
// Percent-encoding and form-encoded text, as every sharing request and reply uses them.
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace cloud {

// A name and its value, in the order they came or are to be sent.
struct FormField {
    std::string name;
    std::string value;
    bool operator==(const FormField&) const = default;
};
using FormFields = std::vector<FormField>;

// RFC 3986: A-Z a-z 0-9 - . _ ~ are kept, every other byte becomes "%" and two
// upper-case hex digits. Text beyond ASCII is encoded as its UTF-8 bytes.
std::string PercentEncode(std::string_view bytes);

// Resolves %XX escapes (and "+" as a blank when `plusIsBlank`); a "%" that starts
// no valid escape is kept as it is.
std::string PercentDecode(std::string_view text, bool plusIsBlank);

// "a=1&b=2" (application/x-www-form-urlencoded): pieces between "&" in order, each
// split at its first "=", "+" and escapes decoded. Empty pieces are skipped; a piece
// without "=" has an empty value.
FormFields ParseFormEncoded(std::string_view text);

// PercentEncode(name)=PercentEncode(value) joined by "&", in the given order.
std::string FormEncode(const FormFields& fields);

// The value of the first field with this exact name.
std::optional<std::string> FieldValue(const FormFields& fields, std::string_view name);

} // namespace cloud
