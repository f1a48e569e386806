/*
 * Translates the kit's settings into option values the open device accepts. For resolution, mode,
 * area and source it looks first at what the device offers, through constraints or lists of
 * choices, then sets a match and reports whether SANE took it. Modes and sources are recognised by
 * parts of their names, ignoring case. Areas are held in inches and converted on the way in and
 * out, where pixel geometry depends on the resolution set at that moment.
 */
#include "SourceOptions.h"

#include "scankit/Images.h"

#include <sane/saneopts.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>
#include <vector>

namespace scankit {
namespace {

constexpr double kMillimetresPerInch = 25.4;
constexpr const char* kDuplexOption = "duplex";
constexpr const char* kPaperSensors[] = {"page-loaded", "adf-loaded", "document-loaded"};

std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return char(std::tolower(c)); });
  return text;
}

// Only text is lowered, so part must be given in lower case.
bool Contains(const std::string& text, const char* part) {
  return Lower(text).find(part) != std::string::npos;
}

bool IsFeederSource(const std::string& source) {
  return Contains(source, "adf") || Contains(source, "feeder");
}

// A choice named "ADF Duplex" passes; plain "Duplex" does not, as it names no feeder.
bool IsDuplexSource(const std::string& source) {
  return IsFeederSource(source) && Contains(source, "duplex");
}

// The first choice that passes the test.
template <class Test>
std::optional<std::string> FirstChoice(const SaneDevice& device, const char* option, Test test) {
  for (const std::string& choice : device.StringChoices(option))
    if (test(choice)) return choice;
  return std::nullopt;
}

bool SetChoice(SaneDevice& device, const char* option, const std::optional<std::string>& value) {
  return value && device.SetString(option, *value) == SANE_STATUS_GOOD;
}

// Edges are numbered left, top, right, bottom from 0 to 3; this table and the one in Edge must
// keep the same order.
const char* GeometryEdge(int edge) {
  static const char* const edges[] = {SANE_NAME_SCAN_TL_X, SANE_NAME_SCAN_TL_Y,
                                      SANE_NAME_SCAN_BR_X, SANE_NAME_SCAN_BR_Y};
  return edges[edge];
}

// Millimetres or pixels per inch for a geometry option's unit.
double UnitsPerInch(const SaneDevice& device, const char* option) {
  const SANE_Option_Descriptor* d = device.Find(option);
  if (d && d->unit == SANE_UNIT_PIXEL) return CurrentResolution(device);
  return kMillimetresPerInch;
}

double* Edge(Area& area, int edge) {
  double* edges[] = {&area.left, &area.top, &area.right, &area.bottom};
  return edges[edge];
}

bool SetWithDepth(SaneDevice& device, const std::string& mode, int depth) {
  if (device.SetString(SANE_NAME_SCAN_MODE, mode) != SANE_STATUS_GOOD) return false;
  // The depth is optional: a device that does not let it be set, or refuses it, still counts as
  // switched to the mode.
  if (device.IsSettable(SANE_NAME_BIT_DEPTH)) device.SetNumber(SANE_NAME_BIT_DEPTH, depth);
  return true;
}

}  // namespace

double CurrentResolution(const SaneDevice& device) {
  for (const char* option : {SANE_NAME_SCAN_RESOLUTION, SANE_NAME_SCAN_X_RESOLUTION})
    if (auto dpi = device.GetNumber(option); dpi && *dpi > 0) return *dpi;
  return 0;
}

double NearestOffered(const NumberConstraint& offered, double dpi) {
  if (offered.isRange) {
    double value = std::clamp(dpi, offered.min, offered.max);
    // Steps are counted from min. With min 50, max 600 and step 50, a request for 130 is 1.6 steps
    // up, rounds to 2 and gives 150. The last step can pass the end: with max 190, a request for
    // 190 rounds to 200 and is cut back to 190.
    if (offered.step > 0)
      value = std::min(offered.max, offered.min + std::round((value - offered.min) / offered.step) * offered.step);
    return value;
  }
  // The list must not be empty here. Given 200 and 400, a request for 300 is 100 away from both
  // and takes 400.
  double nearest = offered.list.front();
  for (double value : offered.list) {
    const double distance = std::fabs(value - dpi), best = std::fabs(nearest - dpi);
    if (distance < best || (distance == best && value > nearest)) nearest = value;
  }
  return nearest;
}

namespace {

// A resolution the device does not offer becomes the nearest one it does, as
// a TWAIN source rounds; the device would refuse it and keep its old one.
bool SetNearestResolution(SaneDevice& device, const char* option, double dpi) {
  auto offered = device.Constraint(option);
  return device.SetNumber(option, offered ? NearestOffered(*offered, dpi) : dpi) == SANE_STATUS_GOOD;
}

}  // namespace

bool ApplyResolution(SaneDevice& device, double dpi) {
  if (SetNearestResolution(device, SANE_NAME_SCAN_RESOLUTION, dpi)) return true;
  // Both axes are tried even if one fails, and one success is enough.
  bool x = SetNearestResolution(device, SANE_NAME_SCAN_X_RESOLUTION, dpi);
  bool y = SetNearestResolution(device, SANE_NAME_SCAN_Y_RESOLUTION, dpi);
  return x || y;
}

bool ApplyPixelType(SaneDevice& device, int pixelType) {
  const char* mode = SANE_NAME_SCAN_MODE;
  // The device's own order decides, not the order of parts: from "Gray", "Black", "Lineart" the
  // black and white parts pick "Black".
  auto named = [&](std::initializer_list<const char*> parts) {
    return FirstChoice(device, mode, [&](const std::string& choice) {
      return std::any_of(parts.begin(), parts.end(), [&](const char* p) { return Contains(choice, p); });
    });
  };
  switch (pixelType) {
    case PixelBlackWhite:
      if (auto lineart = named({"lineart", "binary", "black"}); lineart)
        return SetWithDepth(device, *lineart, 1);
      // Devices without a two-level mode give grey at one bit.
      if (auto grey = named({"gray", "grey"}); grey) return SetWithDepth(device, *grey, 1);
      return false;
    case PixelGray:
      if (auto grey = named({"gray", "grey"}); grey) return SetWithDepth(device, *grey, 8);
      return false;
    case PixelColor:
      if (auto colour = named({"color", "colour"}); colour) return SetWithDepth(device, *colour, 8);
      return false;
    default:
      return false;
  }
}

std::optional<Area> ScanBed(const SaneDevice& device) {
  Area bed;
  // Only the right and bottom edges are read; left and top stay 0. A maximum of 215.9 mm becomes
  // 215.9 / 25.4 = 8.5 inches.
  for (int edge = 2; edge < 4; ++edge) {
    auto range = device.Constraint(GeometryEdge(edge));
    if (!range) return std::nullopt;
    *Edge(bed, edge) = range->max / UnitsPerInch(device, GeometryEdge(edge));
  }
  return bed;
}

std::optional<Area> ReadArea(const SaneDevice& device) {
  Area area;
  for (int edge = 0; edge < 4; ++edge) {
    auto value = device.GetNumber(GeometryEdge(edge));
    if (!value) return std::nullopt;
    *Edge(area, edge) = *value / UnitsPerInch(device, GeometryEdge(edge));
  }
  return area;
}

bool ApplyArea(SaneDevice& device, const Area& wanted) {
  auto bed = ScanBed(device);
  if (!bed) return false;
  Area area = wanted;
  // Left is settled before right, and top before bottom, because each is the other's lower bound.
  // On a bed 8.5 wide, left 9 and right 10 both become 8.5, an area of no width.
  area.left = std::clamp(area.left, 0.0, bed->right);
  area.right = std::clamp(area.right, area.left, bed->right);
  area.top = std::clamp(area.top, 0.0, bed->bottom);
  area.bottom = std::clamp(area.bottom, area.top, bed->bottom);
  bool all = true;
  for (int edge = 0; edge < 4; ++edge) {
    const char* option = GeometryEdge(edge);
    // The call stands before "&& all", so the remaining edges are still sent after one is refused.
    all = device.SetNumber(option, *Edge(area, edge) * UnitsPerInch(device, option)) ==
              SANE_STATUS_GOOD && all;
  }
  return all;
}

bool ApplyLevel(SaneDevice& device, const char* option, double value) {
  return device.SetNumber(option, value) == SANE_STATUS_GOOD;
}

bool HasFeeder(const SaneDevice& device) {
  return FirstChoice(device, SANE_NAME_SCAN_SOURCE, IsFeederSource).has_value();
}

bool IsOnFeeder(const SaneDevice& device) {
  auto source = device.GetString(SANE_NAME_SCAN_SOURCE);
  return source && IsFeederSource(*source);
}

bool ApplyFeeder(SaneDevice& device, bool useFeeder) {
  // A source of the right kind stays, so a duplex feeder is not changed to a one-sided one. A
  // device whose source cannot be read counts as not on the feeder.
  if (IsOnFeeder(device) == useFeeder) return true;
  if (useFeeder)
    return SetChoice(device, SANE_NAME_SCAN_SOURCE,
                     FirstChoice(device, SANE_NAME_SCAN_SOURCE,
                                 [](const std::string& s) { return IsFeederSource(s) && !IsDuplexSource(s); }));
  auto flatbed = FirstChoice(device, SANE_NAME_SCAN_SOURCE,
                             [](const std::string& s) { return Contains(s, "flatbed"); });
  if (!flatbed)
    flatbed = FirstChoice(device, SANE_NAME_SCAN_SOURCE, [](const std::string& s) { return !IsFeederSource(s); });
  return SetChoice(device, SANE_NAME_SCAN_SOURCE, flatbed);
}

std::optional<bool> FeederLoadedSensor(const SaneDevice& device) {
  // The first sensor that gives a value decides, even when it reads 0.
  for (const char* sensor : kPaperSensors)
    if (auto loaded = device.GetNumber(sensor)) return *loaded != 0;
  return std::nullopt;
}

bool SupportsDuplex(const SaneDevice& device) {
  if (device.Find(kDuplexOption)) return true;
  return FirstChoice(device, SANE_NAME_SCAN_SOURCE, IsDuplexSource).has_value();
}

bool ApplyDuplex(SaneDevice& device, bool duplex) {
  // A duplex option of its own takes precedence; the source is switched only on devices without
  // one.
  if (device.Find(kDuplexOption)) return device.SetNumber(kDuplexOption, duplex) == SANE_STATUS_GOOD;
  auto source = device.GetString(SANE_NAME_SCAN_SOURCE);
  // Both sides come only from the feeder: a flatbed stays as it is.
  if (!source || !IsFeederSource(*source) || IsDuplexSource(*source) == duplex) return true;
  // When no feeder source matches the wanted sides, the result is false and the source stays as it
  // was.
  auto wanted = FirstChoice(device, SANE_NAME_SCAN_SOURCE, [duplex](const std::string& s) {
    return IsFeederSource(s) && IsDuplexSource(s) == duplex;
  });
  return SetChoice(device, SANE_NAME_SCAN_SOURCE, wanted);
}

}  // namespace scankit
