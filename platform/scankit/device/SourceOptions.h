#pragma once
// The scanner settings the kit offers, mapped onto SANE's well-known options
// (mode, depth, resolution, source, geometry, brightness, contrast,
// threshold, duplex) of an open device. Scanner thread only.
#include "SaneDevice.h"

#include <optional>

namespace scankit {

// A scan area in inches.
struct Area {
  double left = 0, top = 0, right = 0, bottom = 0;
};

// Sets the offered resolution nearest to dpi.
bool ApplyResolution(SaneDevice& device, double dpi);
// The value the device offers nearest to dpi; of two as near, the higher.
double NearestOffered(const NumberConstraint& offered, double dpi);
// pixelType as the kit's PixelType: black and white, grey, colour.
bool ApplyPixelType(SaneDevice& device, int pixelType);

// The whole scan bed; nullopt without geometry options.
std::optional<Area> ScanBed(const SaneDevice& device);
std::optional<Area> ReadArea(const SaneDevice& device);
// Sets the area, each edge kept within the bed; false without geometry.
bool ApplyArea(SaneDevice& device, const Area& area);

// brightness, contrast or threshold; false when the device has no such option.
bool ApplyLevel(SaneDevice& device, const char* option, double value);

bool HasFeeder(const SaneDevice& device);
bool IsOnFeeder(const SaneDevice& device);
bool ApplyFeeder(SaneDevice& device, bool useFeeder);
// The device's paper sensor, when it has one.
std::optional<bool> FeederLoadedSensor(const SaneDevice& device);

bool SupportsDuplex(const SaneDevice& device);
bool ApplyDuplex(SaneDevice& device, bool duplex);

// The resolution set now, for the images.
double CurrentResolution(const SaneDevice& device);

}  // namespace scankit
