/*
 * Answers capability queries from a SANE device's options, its bed and feeder, and the kit's
 * settings. GetCapContainer runs Describe inside the session's WithDevice and returns the result
 * on the heap, or null when the capability has no answer. The caller reads it through the
 * Container functions, which accept null, and must release it with FreeCapContainer. GetCapValue
 * makes that whole round trip for a single number.
 */
#include "scankit/Capabilities.h"

#include "KitState.h"

#include <sane/saneopts.h>

#include <cmath>

namespace scankit {
namespace {

using Kind = CapContainer::Kind;

std::optional<CapContainer> One(double value) {
  CapContainer c;
  c.current = c.min = c.max = value;
  return c;
}

// current holds the value itself, not a position in items; for 0 and 1 the two happen to be equal.
std::optional<CapContainer> YesNo(bool current) {
  CapContainer c;
  c.kind = Kind::List;
  c.items = {0, 1};
  c.current = current;
  c.max = 1;
  return c;
}

// A numeric SANE option as a list or a range.
std::optional<CapContainer> FromOption(const SaneDevice& device, const char* option) {
  auto constraint = device.Constraint(option);
  auto current = device.GetNumber(option);
  // Without a readable value there is no container, even if a constraint exists. Without a
  // constraint the value stands alone.
  if (!current) return std::nullopt;
  if (!constraint) return One(*current);
  CapContainer c;
  c.kind = constraint->isRange ? Kind::Range : Kind::List;
  c.items = constraint->list;
  c.current = *current;
  c.min = constraint->min;
  c.max = constraint->max;
  c.step = constraint->step;
  return c;
}

std::optional<CapContainer> Describe(const SaneDevice& device, const SourceSettings& settings,
                                     int capability) {
  switch (capability) {
    case ICAP_XRESOLUTION: {
      // Some backends offer one resolution for both axes and others one per axis, so the
      // horizontal option is the second choice.
      auto c = FromOption(device, SANE_NAME_SCAN_RESOLUTION);
      return c ? c : FromOption(device, SANE_NAME_SCAN_X_RESOLUTION);
    }
    case ICAP_BRIGHTNESS: return FromOption(device, SANE_NAME_BRIGHTNESS);
    case ICAP_CONTRAST: return FromOption(device, SANE_NAME_CONTRAST);
    case ICAP_THRESHOLD: return FromOption(device, SANE_NAME_THRESHOLD);
    case ICAP_PHYSICALWIDTH:
    case ICAP_PHYSICALHEIGHT: {
      auto bed = ScanBed(device);
      if (!bed) return std::nullopt;
      return One(capability == ICAP_PHYSICALWIDTH ? bed->right : bed->bottom);
    }
    case CAP_FEEDERENABLED:
      return HasFeeder(device) ? YesNo(IsOnFeeder(device)) : std::nullopt;
    case CAP_FEEDERLOADED: {
      // A device without a sensor gives no container, which callers can tell from a sensor that
      // reports an empty feeder: that gives 0.
      auto loaded = FeederLoadedSensor(device);
      return loaded ? One(*loaded) : std::nullopt;
    }
    // The kit feeds and scans ahead by itself on any feeder.
    case CAP_AUTOFEED:
      return HasFeeder(device) ? YesNo(settings.autoFeed) : std::nullopt;
    case CAP_AUTOSCAN:
      return HasFeeder(device) ? YesNo(settings.autoScan) : std::nullopt;
    // The 1 says that the device can scan both sides, not that it is set to.
    case CAP_DUPLEX:
      return SupportsDuplex(device) ? One(1) : std::nullopt;
    // The kit's own progress window and device dialog.
    case CAP_INDICATORS: return YesNo(settings.indicators);
    case CAP_UICONTROLLABLE: return YesNo(true);
    default: return std::nullopt;
  }
}

}  // namespace

CapContainer* GetCapContainer(int capability) {
  KitState& kit = Kit();
  auto container = kit.session.WithDevice(
      [&](SaneDevice& d) { return Describe(d, kit.settings, capability); },
      std::optional<CapContainer>());
  return container ? new CapContainer(std::move(*container)) : nullptr;
}

int ContainerCount(const CapContainer* c) {
  if (!c) return 0;
  switch (c->kind) {
    case Kind::One: return 1;
    case Kind::List: return int(c->items.size());
    case Kind::Range:
      // A range without a step counts only its two ends, or one item when they coincide.
      if (c->step <= 0) return c->max > c->min ? 2 : 1;
      // From 100 to 600 in steps of 100 this is 5 + 1 = 6 items. The 1e-9 absorbs rounding: 0.3 /
      // 0.1 comes out just below 3, and a plain floor would lose the last item.
      return int(std::floor((c->max - c->min) / c->step + 1e-9)) + 1;
  }
  return 0;
}

double ContainerItem(const CapContainer* c, int index) {
  // A bad index gives 0, which may also be a real item, so take the bounds from ContainerCount.
  if (!c || index < 0 || index >= ContainerCount(c)) return 0;
  switch (c->kind) {
    case Kind::One: return c->current;
    case Kind::List: return c->items[index];
    // The last item can lie below max: 0 to 10 in steps of 4 gives 0, 4 and 8.
    case Kind::Range: return c->step <= 0 ? (index == 0 ? c->min : c->max) : c->min + index * c->step;
  }
  return 0;
}

double ContainerCurrent(const CapContainer* c) { return c ? c->current : 0; }
double ContainerMin(const CapContainer* c) { return c ? c->min : 0; }
double ContainerMax(const CapContainer* c) { return c ? c->max : 0; }
double ContainerStep(const CapContainer* c) { return c ? c->step : 0; }
void FreeCapContainer(CapContainer* c) { delete c; }

double GetCapValue(int capability, double fallback) {
  CapContainer* c = GetCapContainer(capability);
  double value = c ? c->current : fallback;
  FreeCapContainer(c);
  return value;
}

}  // namespace scankit
