#include "PaperSizes.h"

#include <algorithm>
#include <map>

namespace scankit {
namespace {

struct PaperSize {
  double shortSide, longSide;  // inches
};

// The TWAIN codes of the standard sizes the program offers, with the same
// sizes as its own list so a preview and a scan agree.
const std::map<int, PaperSize> kPaperSizes = {
    {1, {8.3, 11.7}},    // A4
    {2, {6.9, 9.8}},     // JIS B5
    {3, {8.5, 11}},      // US Letter
    {4, {8.5, 14}},      // US Legal
    {5, {5.8, 8.3}},     // A5
    {6, {9.8, 13.9}},    // ISO B4
    {7, {4.9, 6.9}},     // ISO B6
    {9, {11, 17}},       // US Ledger
    {10, {7.25, 10.5}},  // US Executive
    {11, {11.7, 16.5}},  // A3
    {12, {13.9, 19.7}},  // ISO B3
    {13, {4.1, 5.8}},    // A6
    {14, {9, 12.8}},     // C4
    {15, {6.4, 9}},      // C5
    {16, {4.5, 6.4}},    // C6
    {19, {33.11, 46.811}},  // A0
    {20, {23.38, 33.11}},   // A1
    {21, {16.53, 23.38}},   // A2
};

}  // namespace

std::optional<Area> PaperArea(int paperCode, const Area& bed) {
  if (paperCode == 0) return bed;
  auto size = kPaperSizes.find(paperCode);
  if (size == kPaperSizes.end()) return std::nullopt;
  // A size a little larger than the bed (A4 on a bed of 297 mm) scans what
  // the bed holds rather than nothing.
  return Area{0, 0, std::min(size->second.shortSide, bed.right),
              std::min(size->second.longSide, bed.bottom)};
}

}  // namespace scankit
