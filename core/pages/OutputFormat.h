#pragma once
// The items of the main window's format box and what choosing one implies.
#include <optional>

namespace quillow {

// Positions of the format box's items.
enum OutputFormatIndex {
    FormatBmp = 0,
    FormatJpg = 1,
    FormatTiff = 2,
    FormatJp2 = 3,
    FormatPng = 4,
    FormatPdf = 5,
    FormatText = 6,  // pages prepared for text recognition
};

// What recognition works best with: the resolution box's "300" and the mode
// box's "Gray".
constexpr int kOcrResolutionIndex = 4;
constexpr int kOcrModeIndex = 1;

// The settings window's page holding the format's compression settings:
// 1 for JPEG and PDF, 2 for TIFF, none for the other formats.
std::optional<int> FormatSettingsPage(int formatIndex);

// Whether choosing the recognition format asks first. A choice made by the
// program itself (no sender) never asks, nor does one after the user ticked
// "Do not show again" (stored "DoNotAskOCR" true).
bool ShouldAskOcrAdvice(bool hasSender, std::optional<bool> doNotAsk);

}  // namespace quillow
