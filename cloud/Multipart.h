#pragma once
// A multipart request body (form-data or related) that streams its files.
// Field names and file names are escaped as browsers do, so a name cannot
// break out of its header.
#include <http/HttpClient.h>

#include <nlohmann/json.hpp>

namespace cloud {

class MultipartBody : public http::RequestBody {
public:
    enum class Kind { FormData, Related };
    explicit MultipartBody(Kind kind);
    ~MultipartBody() override;

    void AddText(const std::string& name, const std::string& value,
                 const std::string& contentType = "text/plain; charset=utf-8",
                 const std::string& transferEncoding = "8bit");
    // A part without a name (multipart/related), the JSON written by the library.
    void AddJson(const nlohmann::json& value);
    // Opens the file now: one that cannot be read fails before anything is sent.
    void AddFile(const std::string& name, const std::string& path, const std::string& fileName,
                 const std::string& contentType, const std::string& transferEncoding = "binary");

    const std::string& Boundary() const { return boundary_; }
    std::int64_t Size() const override;
    std::size_t Read(char* buffer, std::size_t size) override;
    void Rewind() override;
    std::string ContentType() const override;  // "multipart/form-data; boundary=..."

private:
    struct Piece;
    Kind kind_;
    std::string boundary_;
    std::vector<std::unique_ptr<Piece>> pieces_;
    std::size_t current_ = 0;
    bool closed_ = false;

    void AddBytes(std::string bytes);
    std::string Closing() const;
};

// The value for a quoted header parameter: '"' as %22, CR as %0D, LF as %0A.
std::string EscapeHeaderParameter(std::string_view value);

// Hex of `count` random bytes from the system's secure generator.
std::string RandomHex(std::size_t count);

}  // namespace cloud
