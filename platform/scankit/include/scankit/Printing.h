#pragma once
// Printing image files (the scankit_qt adapter).
#include <string>

class QPrinter;

namespace scankit {

// Prints every page of the file, one page a sheet, at the image's own size
// where it fits the printable area and shrunk to fit where it does not.
// False, with LastImageError set, when the file cannot be read or the
// printer cannot be started.
bool PrintImageFile(const std::string& path, QPrinter& printer);
// The same on the system's default printer.
bool PrintImageFile(const std::string& path);

}  // namespace scankit
