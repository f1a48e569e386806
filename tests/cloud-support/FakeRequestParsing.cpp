/*
 * Turns raw request text into ordered fields and multipart parts, and throws where the text breaks
 * the format instead of repairing it. Queries and form bodies share one splitter, which cuts at
 * the separators first and decodes afterwards, so an escaped "&" stays inside its value. Order and
 * repeats survive the splitting, which lets callers compare the order through FieldNames and lets
 * OnlyField refuse duplicates.
 */
#include "FakeRequestParsing.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

namespace cloudtest {
namespace {

int Hex(char c)
{
    if (std::isdigit(static_cast<unsigned char>(c)))
        return c - '0';
    c = char(std::toupper(static_cast<unsigned char>(c)));
    return c >= 'A' && c <= 'F' ? c - 'A' + 10 : -1;
}

std::string FormDecode(const std::string& text)
{
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '+') {
            out += ' ';
        } else if (text[i] == '%') {
            // Two digits must follow: "%4" at the end is refused. "%2F" gives 2 * 16 + 15 = 47, a
            // slash, and the loop then steps past both digits.
            if (i + 2 >= text.size() || Hex(text[i + 1]) < 0 || Hex(text[i + 2]) < 0)
                throw std::runtime_error("bad percent escape in " + text);
            out += char(Hex(text[i + 1]) * 16 + Hex(text[i + 2]));
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

std::string Lower(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

// The quoted parameter `name="..."` of a header value, if present.
bool QuotedParameter(const std::string& value, const std::string& name, std::string& out)
{
    // The leading "; " keeps a search for name from matching inside filename. out is left as it
    // was when the parameter is absent.
    const std::string key = "; " + name + "=\"";
    const auto at = value.find(key);
    if (at == std::string::npos)
        return false;
    const auto start = at + key.size();
    const auto end = value.find('"', start);
    if (end == std::string::npos)
        throw std::runtime_error("unterminated parameter " + name);
    out = value.substr(start, end - start);
    return true;
}

}  // namespace

std::string Rfc3986(const std::string& text)
{
    std::string out;
    // Unsigned, so a byte above 127 prints as two hex digits: 0xE9 becomes %E9.
    for (unsigned char c : text) {
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' || c == '_' || c == '~') {
            out += char(c);
        } else {
            char hex[4];
            std::snprintf(hex, sizeof hex, "%%%02X", c);
            out += hex;
        }
    }
    return out;
}

Fields FormBodyFields(const std::string& body)
{
    Fields fields;
    std::size_t start = 0;
    while (start < body.size()) {
        // npos is the largest size, so the last piece ends at the body's end. A trailing "&" adds
        // no field, but an empty piece between two is refused for lacking "=".
        const auto amp = std::min(body.find('&', start), body.size());
        const std::string piece = body.substr(start, amp - start);
        const auto eq = piece.find('=');
        if (eq == std::string::npos)
            throw std::runtime_error("field without \"=\": " + piece);
        fields.emplace_back(FormDecode(piece.substr(0, eq)), FormDecode(piece.substr(eq + 1)));
        start = amp + 1;
    }
    return fields;
}

Fields QueryFields(const std::string& target)
{
    const auto question = target.find('?');
    return question == std::string::npos ? Fields{} : FormBodyFields(target.substr(question + 1));
}

std::string OnlyField(const Fields& fields, const std::string& name)
{
    const auto count = std::count_if(fields.begin(), fields.end(), [&](const auto& f) { return f.first == name; });
    if (count != 1)
        throw std::runtime_error("field " + name + " sent " + std::to_string(count) + " times");
    // Exactly one match is certain here, so the result can be dereferenced.
    return std::find_if(fields.begin(), fields.end(), [&](const auto& f) { return f.first == name; })->second;
}

std::vector<std::string> FieldNames(const Fields& fields)
{
    std::vector<std::string> names;
    for (const auto& field : fields)
        names.push_back(field.first);
    return names;
}

std::vector<MultipartPart> MultipartParts(const std::string& contentType, const std::string& body)
{
    const auto at = contentType.find("; boundary=");
    if (at == std::string::npos)
        throw std::runtime_error("no boundary in " + contentType);
    // The 11 skips "; boundary=". The rest of the header is taken as the boundary, so it has to
    // come last and unquoted.
    const std::string delimiter = "--" + contentType.substr(at + 11);
    if (body.compare(0, delimiter.size() + 2, delimiter + "\r\n") != 0)
        throw std::runtime_error("body does not start with the boundary");
    std::vector<MultipartPart> parts;
    std::size_t position = delimiter.size() + 2;
    for (;;) {
        const auto headersEnd = body.find("\r\n\r\n", position);
        if (headersEnd == std::string::npos)
            throw std::runtime_error("part without the end of its headers");
        MultipartPart part;
        for (std::size_t line = position; line < headersEnd;) {
            // The last header's line break is the one at headersEnd, so stepping past it ends the
            // loop.
            const auto end = std::min(body.find("\r\n", line), headersEnd);
            const std::string header = body.substr(line, end - line);
            const auto colon = header.find(": ");
            if (colon == std::string::npos)
                throw std::runtime_error("bad part header " + header);
            part.headers[Lower(header.substr(0, colon))] = header.substr(colon + 2);
            line = end + 2;
        }
        // The line break before the delimiter belongs to the boundary, not the content, so a
        // file's own final line break is kept.
        const auto next = body.find("\r\n" + delimiter, headersEnd + 4);
        if (next == std::string::npos)
            throw std::runtime_error("part without a closing boundary");
        part.content = body.substr(headersEnd + 4, next - headersEnd - 4);
        // Looked up first because operator[] would add the missing header.
        if (part.headers.contains("content-disposition")) {
            const std::string& disposition = part.headers["content-disposition"];
            QuotedParameter(disposition, "name", part.name);
            QuotedParameter(disposition, "filename", part.fileName);
        }
        parts.push_back(std::move(part));
        position = next + 2 + delimiter.size();
        // The closing mark must end the body; bytes after it are refused.
        if (body.compare(position, 4, "--\r\n") == 0 && position + 4 == body.size())
            return parts;
        if (body.compare(position, 2, "\r\n") != 0)
            throw std::runtime_error("boundary followed by neither a part nor the end");
        position += 2;
    }
}

}  // namespace cloudtest
