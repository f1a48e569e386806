/*
 * Sends one file to Google Drive as a two-part request, JSON metadata followed by the content,
 * through the caller's authorised client. The content type comes from the file's extension alone;
 * the bytes are not inspected. The upload counts as done only when the reply is confirmed to carry
 * an id.
 */
#include "cloud/GoogleDrive.h"

#include "cloud/Multipart.h"
#include "cloud/OAuthService.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

namespace cloud {

std::string MimeTypeOfFile(const std::string& path)
{
    std::string extension = std::filesystem::path(path).extension().string();
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    if (extension == ".jpg")
        return "image/jpeg";
    if (extension == ".png")
        return "image/png";
    if (extension == ".tiff")
        return "image/tiff";
    if (extension == ".pdf")
        return "application/pdf";
    return "application/octet-stream";
}

void UploadToDrive(TOAuth& google, const std::string& path, const http::ProgressHandler& progress)
{
    const std::string name = std::filesystem::path(path).filename().string();
    auto body = std::make_shared<MultipartBody>(MultipartBody::Kind::Related);
    // Drive expects the metadata part before the media part, so this order must stay.
    body->AddJson({{"title", name}});
    body->AddFile("", path, name, MimeTypeOfFile(path));
    // Drive's sign of a stored page is the file resource with its id.
    ConfirmedJsonReply(google.SendRequest("POST", google.Addresses().api + "/upload/drive/v2/files?uploadType=multipart",
                                          body, progress),
                       {"id"});
}

} // namespace cloud
