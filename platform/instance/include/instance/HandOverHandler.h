#pragma once

namespace instance {

// What the running instance does for a later start. Called on the thread that listens
// (the GUI thread), one request at a time unless a handler runs an event loop itself.
class HandOverHandler {
public:
    virtual ~HandOverHandler() = default;

    // True once the main window titled "Quillow Pro" is shown; before that requests do nothing.
    virtual bool hasWindow() const = 0;
    // Brings the main window to the front.
    virtual void activate() = 0;
    // Clicks the hidden scan button; returns when the scan has ended, or at once when the
    // program is busy and starts nothing. The later start waits for this to return.
    virtual void clickScanButton() = 0;
};

} // namespace instance
