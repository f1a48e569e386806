#pragma once
// Uploading a page's final file to Google Drive (API v2, one multipart/related
// request per file: JSON metadata with its title, then the file's bytes).
#include "cloud/GoogleOAuth.h"

#include <string>

namespace cloud {

// The content type a Drive upload declares, by the lower-case extension:
// .jpg, .png, .tiff, .pdf; anything else application/octet-stream.
std::string MimeTypeOfFile(const std::string& path);

// Sends the file under its name without folder; throws ServiceError (or HttpError when cancelled).
void UploadToDrive(TOAuth& google, const std::string& path, const http::ProgressHandler& progress = {});

} // namespace cloud
