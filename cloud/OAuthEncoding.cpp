/*
 * Converts between raw text and its percent-encoded or form-encoded spelling. Parsing splits first
 * and decodes afterwards, while encoding escapes names and values before joining them, so
 * separators inside a value survive a round trip.
 */
#include "cloud/OAuthEncoding.h"

namespace cloud {
namespace {

bool IsUnreserved(unsigned char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
           c == '_' || c == '~';
}

int HexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

} // namespace

std::string PercentEncode(std::string_view bytes)
{
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(bytes.size() * 3);
    for (const char ch : bytes) {
        // The unsigned value keeps both table indexes within 0 to 15. A blank becomes "%20" here,
        // not "+".
        const auto c = static_cast<unsigned char>(ch);
        if (IsUnreserved(c)) {
            out += ch;
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 0x0F];
        }
    }
    return out;
}

std::string PercentDecode(std::string_view text, bool plusIsBlank)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // Decoding is a single pass, so "%2541" gives "%41" and not "A". Both digits must lie
        // inside the text: "100%" and "%4" stay as they are.
        if (c == '+' && plusIsBlank) {
            out += ' ';
        } else if (c == '%' && i + 2 < text.size() && HexValue(text[i + 1]) >= 0 && HexValue(text[i + 2]) >= 0) {
            out += static_cast<char>(HexValue(text[i + 1]) * 16 + HexValue(text[i + 2]));
            i += 2;
        } else {
            out += c;
        }
    }
    return out;
}

FormFields ParseFormEncoded(std::string_view text)
{
    FormFields fields;
    while (!text.empty()) {
        const std::size_t amp = text.find('&');
        // Splitting comes before decoding, so an escaped "%26" or "%3D" stays part of its name or
        // value. "a=1&&b=x=y" gives a with "1" and b with "x=y".
        const std::string_view piece = text.substr(0, amp);
        text = amp == std::string_view::npos ? std::string_view{} : text.substr(amp + 1);
        if (piece.empty())
            continue;
        const std::size_t eq = piece.find('=');
        if (eq == std::string_view::npos)
            fields.push_back({PercentDecode(piece, true), {}});
        else
            fields.push_back({PercentDecode(piece.substr(0, eq), true), PercentDecode(piece.substr(eq + 1), true)});
    }
    return fields;
}

std::string FormEncode(const FormFields& fields)
{
    std::string out;
    for (const FormField& field : fields) {
        // Testing the output is enough to place the "&", because even a field with an empty name
        // and value has already written its "=".
        if (!out.empty())
            out += '&';
        out += PercentEncode(field.name);
        out += '=';
        out += PercentEncode(field.value);
    }
    return out;
}

std::optional<std::string> FieldValue(const FormFields& fields, std::string_view name)
{
    for (const FormField& field : fields)
        if (field.name == name)
            return field.value;
    return std::nullopt;
}

} // namespace cloud
