/*
 * Builds multipart request bodies as a list of pieces, either text held in memory or a file, and
 * streams them in order. Parts are added first; the first read appends the closing boundary and
 * from then on further parts are refused. Size already counts that closing line before it exists,
 * so the length announced before sending matches the bytes that follow. Rewinding allows the same
 * body to be sent again.
 */
#include "cloud/Multipart.h"

#include <openssl/rand.h>

#include <algorithm>

namespace cloud {

// Holds either a file or bytes; when `file` is set, `bytes` and `offset` play no part in reading.
struct MultipartBody::Piece {
    std::string bytes;                     // headers, separators or a text value
    std::unique_ptr<http::FileBody> file;  // or a file
    std::size_t offset = 0;

    std::int64_t Size() const { return file ? file->Size() : std::int64_t(bytes.size()); }
    std::size_t Read(char* buffer, std::size_t size)
    {
        if (file)
            return file->Read(buffer, size);
        const std::size_t n = std::min(size, bytes.size() - offset);
        std::copy_n(bytes.data() + offset, n, buffer);
        offset += n;
        return n;
    }
    void Rewind()
    {
        offset = 0;
        if (file)
            file->Rewind();
    }
};

// `count` is in bytes and the text is twice as long: the byte 0xAF becomes "af".
std::string RandomHex(std::size_t count)
{
    std::string raw(count, '\0');
    if (RAND_bytes(reinterpret_cast<unsigned char*>(raw.data()), int(count)) != 1)
        throw std::runtime_error("The system's random generator failed");
    static constexpr char digits[] = "0123456789abcdef";
    std::string hex;
    for (unsigned char byte : raw) {
        hex.push_back(digits[byte >> 4]);
        hex.push_back(digits[byte & 15]);
    }
    return hex;
}

// A raw quote would end the quoted parameter and a line break would end the header, so a name like
// a"b is written as a%22b.
std::string EscapeHeaderParameter(std::string_view value)
{
    std::string out;
    for (char c : value) {
        if (c == '"')
            out += "%22";
        else if (c == '\r')
            out += "%0D";
        else if (c == '\n')
            out += "%0A";
        else
            out.push_back(c);
    }
    return out;
}

// The boundary has 15 fixed and 32 random characters, 47 in all, within MIME's limit of 70.
MultipartBody::MultipartBody(Kind kind) : kind_(kind), boundary_("QuillowBoundary" + RandomHex(16)) {}

MultipartBody::~MultipartBody() = default;

std::string MultipartBody::Closing() const { return "--" + boundary_ + "--\r\n"; }

void MultipartBody::AddBytes(std::string bytes)
{
    if (closed_)
        throw std::logic_error("A part was added to a multipart body already being sent");
    auto piece = std::make_unique<Piece>();
    piece->bytes = std::move(bytes);
    pieces_.push_back(std::move(piece));
}

// The value is written as it stands; `transferEncoding` only labels it, so the caller must pass
// data already in that form.
void MultipartBody::AddText(const std::string& name, const std::string& value, const std::string& contentType,
                            const std::string& transferEncoding)
{
    AddBytes("--" + boundary_ + "\r\nContent-Disposition: form-data; name=\"" + EscapeHeaderParameter(name) +
             "\"\r\nContent-Type: " + contentType + "\r\nContent-Transfer-Encoding: " + transferEncoding + "\r\n\r\n" +
             value + "\r\n");
}

void MultipartBody::AddJson(const nlohmann::json& value)
{
    // The same part headers as any other part, with the empty field name.
    AddText("", value.dump(), "application/json; charset=utf-8", "8bit");
}

void MultipartBody::AddFile(const std::string& name, const std::string& path, const std::string& fileName,
                            const std::string& contentType, const std::string& transferEncoding)
{
    // Created before anything is appended, so an exception here leaves no headers without content
    // in the body.
    auto file = std::make_unique<http::FileBody>(path, contentType);
    std::string headers = "--" + boundary_ + "\r\n";
    headers += "Content-Disposition: form-data; name=\"" + EscapeHeaderParameter(name) + "\"; filename=\"" +
                   EscapeHeaderParameter(fileName) + "\"\r\n";
    headers += "Content-Type: " + contentType + "\r\nContent-Transfer-Encoding: " + transferEncoding + "\r\n\r\n";
    AddBytes(std::move(headers));
    if (closed_)
        throw std::logic_error("A part was added to a multipart body already being sent");
    auto piece = std::make_unique<Piece>();
    piece->file = std::move(file);
    pieces_.push_back(std::move(piece));
    // This line break ends the file's content, so that the next boundary starts on its own line.
    AddBytes("\r\n");
}

std::int64_t MultipartBody::Size() const
{
    // Once closed, the closing line is one of the pieces and would be counted twice if added here.
    std::int64_t size = closed_ ? 0 : std::int64_t(Closing().size());
    for (const auto& piece : pieces_)
        size += piece->Size();
    return size;
}

std::size_t MultipartBody::Read(char* buffer, std::size_t size)
{
    if (!closed_) {
        // Has to come before the flag is set, because AddBytes throws on a closed body.
        AddBytes(Closing());
        closed_ = true;
    }
    while (current_ < pieces_.size()) {
        // One call reads from a single piece, so it can return less than `size` well before the
        // end; only 0 means the end.
        const std::size_t n = pieces_[current_]->Read(buffer, size);
        if (n > 0)
            return n;
        ++current_;
    }
    return 0;
}

// `closed_` stays set: the closing line is already among the pieces, and a second pass must not
// append another.
void MultipartBody::Rewind()
{
    for (auto& piece : pieces_)
        piece->Rewind();
    current_ = 0;
}

std::string MultipartBody::ContentType() const
{
    return std::string(kind_ == Kind::FormData ? "multipart/form-data" : "multipart/related") + "; boundary=" + boundary_;
}

}  // namespace cloud
