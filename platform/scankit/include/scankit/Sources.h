#pragma once
// Choosing and opening a scanner. Texts are UTF-8. The calls are made from
// one thread (the GUI thread); the kit does its device work on a scanner
// thread of its own.
#include <string>

namespace scankit {

// Reads the list of scanners; false when the scanner library cannot start.
bool BeginSourceList();
// The next display name of the list read by BeginSourceList; false after the
// last one. Display names are unique: scanners of the same model get their
// device name added.
bool NextSourceName(std::string& name);
// Opens the scanner with this display name, closing one that is open. An
// empty or unknown name fails. Clears the pending error first.
bool OpenSource(const std::string& name);
// Closes the open scanner and forgets the settings given for it; harmless
// when none is open.
void CloseSource();
// Closes everything and stops the scanner library and thread; the next call
// starts them again.
void ShutdownKit();
// The title of the kit's own windows.
void SetAppTitle(const std::string& title);
// true: device errors are not shown when they happen, only kept for
// ReportLastError.
void SuppressKitDialogs(bool suppress);

// Error codes besides SANE's own status numbers.
enum KitErrorCode : int {
  kNoError = 0,
  kErrorNoScannerLibrary = 100,
  kErrorUnknownSource = 101,
  kErrorNoSourceOpen = 102,
  kErrorNotResponding = 103,  // the scanner stopped answering and was let go
};
// Nonzero while an error is pending. A user's cancel is no error.
int LastErrorCode();
std::string LastErrorText();
// Shows the pending error under the heading (a message box in the Qt front
// end), writes it to the kit's log and clears it.
void ReportLastError(const std::string& heading);

}  // namespace scankit
