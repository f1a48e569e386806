#pragma once
// The kit's windows in Qt: while a page is acquired the caller's window stays
// painted and takes no input, with a progress dialog and Cancel when the
// indicators are on; the device's own dialog lists its options; errors are
// message boxes. Call once after the QApplication exists.
namespace scankit {

void InstallQtFrontEnd();

}  // namespace scankit
