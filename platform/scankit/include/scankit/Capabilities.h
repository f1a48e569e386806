#pragma once
#include <vector>

// What the open scanner supports, asked by TWAIN capability number.
namespace scankit {

enum Capability : int {
  CAP_FEEDERENABLED = 0x1002,
  CAP_FEEDERLOADED = 0x1003,
  CAP_AUTOFEED = 0x1007,
  CAP_INDICATORS = 0x100B,
  CAP_UICONTROLLABLE = 0x100E,
  CAP_AUTOSCAN = 0x1010,
  CAP_DUPLEX = 0x1012,
  ICAP_BRIGHTNESS = 0x1101,
  ICAP_CONTRAST = 0x1103,
  ICAP_PHYSICALWIDTH = 0x1111,
  ICAP_PHYSICALHEIGHT = 0x1112,
  ICAP_XRESOLUTION = 0x1118,
  ICAP_THRESHOLD = 0x1123,
};

// A capability's values: one value, a list, or a range from min to max by step.
struct CapContainer {
  enum class Kind { One, List, Range };
  Kind kind = Kind::One;
  double current = 0, min = 0, max = 0, step = 0;
  std::vector<double> items;  // List only
};

// null when the open source does not support the capability (or none is
// open); the caller frees it with FreeCapContainer.
CapContainer* GetCapContainer(int capability);
// Number of values: 1 for One, the list's length, or the values of a range
// (min, min + step, ... up to max).
int ContainerCount(const CapContainer* container);
double ContainerItem(const CapContainer* container, int index);
double ContainerCurrent(const CapContainer* container);
double ContainerMin(const CapContainer* container);
double ContainerMax(const CapContainer* container);
double ContainerStep(const CapContainer* container);
void FreeCapContainer(CapContainer* container);

// The capability's current value, or fallback when it is not supported.
double GetCapValue(int capability, double fallback);

}  // namespace scankit
