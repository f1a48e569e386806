// A SANE backend for the tests: one scanner with the options SANE's own test
// backend lacks (brightness, contrast, threshold, a duplex feeder, a paper
// sensor) and script options that fill the feeder, jam a sheet as it is
// drawn in, fail or slow down every read, and make the device stop answering:
// a read that never returns from a given line on, a page whose start never
// returns, or a cancel that never returns. Loaded by
// SANE's dll backend as "scripted" from a folder on LD_LIBRARY_PATH.
//
// The picture: the left half of each line is grey 64, the right half 192, or
// the pixels of a binary PGM file ("picture-file", taken as a page at the scan
// resolution, white beyond its edges); then brightness is added and contrast
// stretches around 128. Lineart pixels
// are black below the threshold; colour pixels are (v, 0, 255 - v).
#include <sane/sane.h>
#include <sane/saneopts.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

namespace {

// The enumerators are the SANE option numbers and index Scanner::options. kCount must stay 0,
// because SANE reserves option 0 for the number of options, and kOptionCount must stay last. A new
// option also needs its entry in DescribeOptions, GetValue and SetValue.
enum Option {
  kCount, kModeGroup, kMode, kResolution, kSource, kBrightness, kContrast, kThreshold,
  kPageLoaded, kGeometryGroup, kTlX, kTlY, kBrX, kBrY, kScriptGroup, kFeederSheets,
  kJamAtPage, kReadReturnValue, kLineDelay, kStallAtLine, kStallAtPage, kHangOnCancel, kPictureFile, kOptionCount
};

// The string lists end in a null pointer, which is how SANE front ends and InList find their end.
const SANE_String_Const kModes[] = {SANE_VALUE_SCAN_MODE_LINEART, SANE_VALUE_SCAN_MODE_GRAY,
                                    SANE_VALUE_SCAN_MODE_COLOR, nullptr};
// OnFeeder and sane_scripted_start compare with these exact texts, so a renamed source has to
// change there too.
const SANE_String_Const kSources[] = {"Flatbed", "ADF Front", "ADF Duplex", nullptr};
// What every read returns instead of the picture, as SANE's test backend offers it.
const SANE_String_Const kReadStatuses[] = {"Default", "SANE_STATUS_CANCELLED", "SANE_STATUS_JAMMED",
                                           "SANE_STATUS_IO_ERROR", nullptr};
// A SANE word list starts with its length: the 5 counts the resolutions after it and is not one
// itself.
const SANE_Word kResolutions[] = {5, 75, 100, 150, 300, 600};
// Ranges are minimum, maximum and step. SetValue applies only the first two; the step is there for
// the front end, and 0 means none.
const SANE_Range kLevelRange = {-100, 100, 1};
const SANE_Range kThresholdRange = {0, 255, 1};
const SANE_Range kWidthRange = {0, SANE_FIX(215.9), 0};
const SANE_Range kHeightRange = {0, SANE_FIX(297.0), 0};
const SANE_Range kCountRange = {0, 1000, 1};
// Lines count from 0, so -1 matches no line and switches the stall off.
const SANE_Range kLineRange = {-1, 100000, 1};

// The whole state of the open scanner. The initial values here are the device's defaults, as each
// open makes a new Scanner. The descriptors live in it too, so pointers to them end with the
// close.
struct Scanner {
  SANE_Option_Descriptor options[kOptionCount] = {};
  std::string mode = SANE_VALUE_SCAN_MODE_GRAY;
  std::string source = "Flatbed";
  SANE_Word resolution = 75;
  SANE_Word brightness = 0, contrast = 0, threshold = 128;
  // The scan area in fixed-point millimetres, at first the whole bed.
  SANE_Fixed tlX = 0, tlY = 0, brX = SANE_FIX(215.9), brY = SANE_FIX(297.0);
  SANE_Word feederSheets = 3, jamAtPage = 0;
  std::string readReturnValue = "Default";
  SANE_Word lineDelay = 0, stallAtLine = -1, stallAtPage = 0, hangOnCancel = 0;
  std::string pictureFile;
  int pictureWidth = 0, pictureHeight = 0;
  std::vector<SANE_Byte> picture;  // grey, row by row

  // Feeder state, reset whenever the source or the sheet count is set.
  SANE_Word sheetsLeft = 3;
  // In duplex, true once the front of a sheet was started and its back is still to come.
  bool backSideNext = false;
  // Counts jammed starts and flatbed pages as well. It is what jamAtPage and stallAtPage are
  // compared with, so both count from the last feeder reset.
  int pagesStarted = 0;

  // The page being read.
  bool scanning = false;
  // Worked out once as the page starts and kept until it ends, so the buffers and the reported
  // size agree.
  SANE_Parameters parameters = {};
  // The current line as it goes out. Without a picture file the lines are all alike, so the one
  // made at the start serves the whole page.
  std::vector<SANE_Byte> line;
  int lineIndex = 0;
  size_t lineOffset = 0;
};

// The one open scanner, or null; a second open is refused while it is set.
Scanner* theScanner = nullptr;
const SANE_Device kDevice = {"0", "Quillow", "Scripted scanner", "flatbed scanner"};
const SANE_Device* kDeviceList[] = {&kDevice, nullptr};

// Fills in a descriptor without a constraint; callers add theirs afterwards. The name and title
// pointers are kept, not copied, so they must outlive the scanner, as literals do. A string gets
// 32 bytes including its end, enough for the longest listed value; other types get one word.
void Describe(SANE_Option_Descriptor& d, const char* name, const char* title, SANE_Value_Type type,
              SANE_Unit unit, SANE_Int cap) {
  d.name = name;
  d.title = title;
  d.desc = title;
  d.type = type;
  d.unit = unit;
  d.size = type == SANE_TYPE_STRING ? 32 : sizeof(SANE_Word);
  d.cap = cap;
  d.constraint_type = SANE_CONSTRAINT_NONE;
}

// Must run before the scanner is handed out, since SetValue takes its checks from these
// descriptors: what can be set, which texts are allowed and where a number is clamped.
void DescribeOptions(Scanner& s) {
  const SANE_Int settable = SANE_CAP_SOFT_SELECT | SANE_CAP_SOFT_DETECT;
  auto* o = s.options;
  Describe(o[kCount], "", "Number of options", SANE_TYPE_INT, SANE_UNIT_NONE, SANE_CAP_SOFT_DETECT);
  Describe(o[kModeGroup], "", "Scan Mode", SANE_TYPE_GROUP, SANE_UNIT_NONE, 0);
  // A group is only a heading and has no value, so the word size given by Describe is taken back.
  o[kModeGroup].size = 0;
  Describe(o[kMode], SANE_NAME_SCAN_MODE, "Scan mode", SANE_TYPE_STRING, SANE_UNIT_NONE, settable);
  o[kMode].constraint_type = SANE_CONSTRAINT_STRING_LIST;
  o[kMode].constraint.string_list = kModes;
  Describe(o[kResolution], SANE_NAME_SCAN_RESOLUTION, "Resolution", SANE_TYPE_INT, SANE_UNIT_DPI, settable);
  o[kResolution].constraint_type = SANE_CONSTRAINT_WORD_LIST;
  o[kResolution].constraint.word_list = kResolutions;
  Describe(o[kSource], SANE_NAME_SCAN_SOURCE, "Source", SANE_TYPE_STRING, SANE_UNIT_NONE, settable);
  o[kSource].constraint_type = SANE_CONSTRAINT_STRING_LIST;
  o[kSource].constraint.string_list = kSources;
  for (auto [index, name] : {std::pair{kBrightness, SANE_NAME_BRIGHTNESS}, {kContrast, SANE_NAME_CONTRAST}}) {
    Describe(o[index], name, name, SANE_TYPE_INT, SANE_UNIT_PERCENT, settable);
    o[index].constraint_type = SANE_CONSTRAINT_RANGE;
    o[index].constraint.range = &kLevelRange;
  }
  Describe(o[kThreshold], SANE_NAME_THRESHOLD, "Threshold", SANE_TYPE_INT, SANE_UNIT_NONE, settable);
  o[kThreshold].constraint_type = SANE_CONSTRAINT_RANGE;
  o[kThreshold].constraint.range = &kThresholdRange;
  // Can be read but not set by software, as suits a sensor: without the soft-select bit SetValue
  // refuses it.
  Describe(o[kPageLoaded], "page-loaded", "Paper in the feeder", SANE_TYPE_BOOL, SANE_UNIT_NONE,
           SANE_CAP_SOFT_DETECT | SANE_CAP_HARD_SELECT);
  Describe(o[kGeometryGroup], "", "Geometry", SANE_TYPE_GROUP, SANE_UNIT_NONE, 0);
  o[kGeometryGroup].size = 0;
  const std::pair<Option, const char*> edges[] = {{kTlX, SANE_NAME_SCAN_TL_X}, {kTlY, SANE_NAME_SCAN_TL_Y},
                                                  {kBrX, SANE_NAME_SCAN_BR_X}, {kBrY, SANE_NAME_SCAN_BR_Y}};
  for (auto [index, name] : edges) {
    Describe(o[index], name, name, SANE_TYPE_FIXED, SANE_UNIT_MM, settable);
    o[index].constraint_type = SANE_CONSTRAINT_RANGE;
    o[index].constraint.range = (index == kTlX || index == kBrX) ? &kWidthRange : &kHeightRange;
  }
  Describe(o[kScriptGroup], "", "Script", SANE_TYPE_GROUP, SANE_UNIT_NONE, 0);
  o[kScriptGroup].size = 0;
  Describe(o[kFeederSheets], "feeder-sheets", "Sheets in the feeder", SANE_TYPE_INT, SANE_UNIT_NONE,
           settable | SANE_CAP_ADVANCED);
  Describe(o[kJamAtPage], "jam-at-page", "Page that jams (0 = none)", SANE_TYPE_INT, SANE_UNIT_NONE,
           settable | SANE_CAP_ADVANCED);
  Describe(o[kReadReturnValue], "read-return-value", "Status every read returns", SANE_TYPE_STRING,
           SANE_UNIT_NONE, settable | SANE_CAP_ADVANCED);
  o[kReadReturnValue].constraint_type = SANE_CONSTRAINT_STRING_LIST;
  o[kReadReturnValue].constraint.string_list = kReadStatuses;
  Describe(o[kLineDelay], "line-delay", "Milliseconds each line takes, one line a read", SANE_TYPE_INT,
           SANE_UNIT_NONE, settable | SANE_CAP_ADVANCED);
  o[kLineDelay].constraint_type = SANE_CONSTRAINT_RANGE;
  o[kLineDelay].constraint.range = &kCountRange;
  Describe(o[kStallAtLine], "stall-at-line", "Line at which reading stops answering (-1 = none)",
           SANE_TYPE_INT, SANE_UNIT_NONE, settable | SANE_CAP_ADVANCED);
  o[kStallAtLine].constraint_type = SANE_CONSTRAINT_RANGE;
  o[kStallAtLine].constraint.range = &kLineRange;
  Describe(o[kStallAtPage], "stall-at-page", "Page whose start never returns (0 = none)", SANE_TYPE_INT,
           SANE_UNIT_NONE, settable | SANE_CAP_ADVANCED);
  Describe(o[kHangOnCancel], "hang-on-cancel", "Cancel never returns", SANE_TYPE_BOOL, SANE_UNIT_NONE,
           settable | SANE_CAP_ADVANCED);
  Describe(o[kPictureFile], "picture-file", "Binary PGM file scanned instead of the two greys", SANE_TYPE_STRING,
           SANE_UNIT_NONE, settable | SANE_CAP_ADVANCED);
  // Room for a path, in place of the 32 bytes Describe gives a string.
  o[kPictureFile].size = 4096;
  for (auto index : {kFeederSheets, kJamAtPage, kStallAtPage}) {
    o[index].constraint_type = SANE_CONSTRAINT_RANGE;
    o[index].constraint.range = &kCountRange;
  }
}

// Fills the feeder again and restarts the page count, so a test that sets the sheets or the source
// also starts counting anew for a jam or a stall.
void ResetFeeder(Scanner& s) {
  s.sheetsLeft = s.feederSheets;
  s.backSideNext = false;
  s.pagesStarted = 0;
}

bool OnFeeder(const Scanner& s) { return s.source != "Flatbed"; }

// Turns a length in millimetres into pixels, rounded to the nearest: the bed's height of 297 mm at
// 150 dpi is 1753.9, so 1754 lines. Edges in the wrong order give 0 rather than a negative size.
int Pixels(SANE_Fixed from, SANE_Fixed to, SANE_Word dpi) {
  return std::max(0, int(std::lround(SANE_UNFIX(to - from) / 25.4 * dpi)));
}

SANE_Parameters ComputeParameters(const Scanner& s) {
  SANE_Parameters p = {};
  p.pixels_per_line = Pixels(s.tlX, s.brX, s.resolution);
  p.lines = Pixels(s.tlY, s.brY, s.resolution);
  // Colour comes as one RGB frame, not as three passes, so a page is a single frame in every mode.
  p.last_frame = SANE_TRUE;
  if (s.mode == SANE_VALUE_SCAN_MODE_LINEART) {
    p.format = SANE_FRAME_GRAY;
    p.depth = 1;
    // Rounded up to whole bytes: 1275 pixels take 160 bytes, with five bits left over at the end.
    p.bytes_per_line = (p.pixels_per_line + 7) / 8;
  } else if (s.mode == SANE_VALUE_SCAN_MODE_COLOR) {
    p.format = SANE_FRAME_RGB;
    p.depth = 8;
    p.bytes_per_line = 3 * p.pixels_per_line;
  } else {
    p.format = SANE_FRAME_GRAY;
    p.depth = 8;
    p.bytes_per_line = p.pixels_per_line;
  }
  return p;
}

// Reads a binary PGM ("P5", 8-bit) into the scanner; false for anything else.
bool LoadPicture(Scanner& s, const std::string& path) {
  // The old picture goes first, so a file that cannot be read leaves the two greys and not the
  // picture before. An empty path asks for just that and succeeds.
  s.picture.clear();
  s.pictureWidth = s.pictureHeight = 0;
  s.pictureFile = path;
  if (path.empty()) return true;
  std::ifstream in(path, std::ios::binary);
  std::string magic;
  int width = 0, height = 0, maxValue = 0;
  in >> magic >> width >> height >> maxValue;
  // The size limit keeps a wrong header from asking for a huge buffer. A header with a comment
  // line fails here too, because its text does not read as a number.
  if (!in || magic != "P5" || maxValue != 255 || width <= 0 || height <= 0 || width > 20000 || height > 20000)
    return false;
  in.get();  // the one white-space byte before the pixels
  s.picture.resize(size_t(width) * size_t(height));
  // A file with fewer pixels than its header promises is refused, and the half-filled buffer
  // dropped, since Level takes a non-empty picture as usable.
  if (!in.read(reinterpret_cast<char*>(s.picture.data()), std::streamsize(s.picture.size()))) {
    s.picture.clear();
    return false;
  }
  s.pictureWidth = width;
  s.pictureHeight = height;
  return true;
}

// The picture lies at the bed's top left corner, so the scan area's offset is added to the page
// position. With the left edge at 25.4 mm and 150 dpi, column 0 of the page is column 150 of the
// picture.
int PictureLevel(const Scanner& s, int x, int y) {
  x += int(std::lround(SANE_UNFIX(s.tlX) / 25.4 * s.resolution));
  y += int(std::lround(SANE_UNFIX(s.tlY) / 25.4 * s.resolution));
  if (x >= s.pictureWidth || y >= s.pictureHeight) return 255;
  return s.picture[size_t(y) * size_t(s.pictureWidth) + size_t(x)];
}

// Brightness comes before contrast, so contrast scales the brightened value. With brightness 10
// and contrast -20, grey 64 becomes 74, then 128 - 54 * 0.8 = 84.8, so 85. Contrast 100 doubles
// the distance from 128: 64 gives 0, and 192 gives 256, which is clamped to 255.
int Level(const Scanner& s, int x, int width) {
  double v = s.picture.empty() ? (x < width / 2 ? 64 : 192) : PictureLevel(s, x, s.lineIndex);
  v += s.brightness;
  v = 128 + (v - 128) * (100 + s.contrast) / 100.0;
  return std::clamp(int(std::lround(v)), 0, 255);
}

// Builds the line at lineIndex from the page's parameters, so both must be set before the call.
void MakeLine(Scanner& s) {
  const SANE_Parameters& p = s.parameters;
  // Zeroed each time because lineart only ever sets bits; black left from the line before would
  // otherwise stay.
  s.line.assign(p.bytes_per_line, 0);
  for (int x = 0; x < p.pixels_per_line; ++x) {
    int v = Level(s, x, p.pixels_per_line);
    if (p.depth == 1) {
      // SANE's one-bit data has the leftmost pixel in the highest bit and 1 for black. Pixel 10 is
      // bit 0x20 of byte 1. At the default threshold of 128 the grey 64 half turns black and the
      // 192 half white.
      if (v < s.threshold) s.line[x / 8] |= SANE_Byte(0x80 >> (x % 8));
    } else if (p.format == SANE_FRAME_RGB) {
      s.line[3 * x] = SANE_Byte(v);
      s.line[3 * x + 1] = 0;
      s.line[3 * x + 2] = SANE_Byte(255 - v);
    } else {
      s.line[x] = SANE_Byte(v);
    }
  }
  s.lineOffset = 0;
}

// Writes into the caller's buffer, which must have the size the option's descriptor states.
SANE_Status GetValue(Scanner& s, SANE_Int option, void* value) {
  auto word = static_cast<SANE_Word*>(value);
  auto text = [&](const std::string& t) { std::strcpy(static_cast<char*>(value), t.c_str()); };
  switch (option) {
    case kCount: *word = kOptionCount; break;
    case kMode: text(s.mode); break;
    case kSource: text(s.source); break;
    case kResolution: *word = s.resolution; break;
    case kBrightness: *word = s.brightness; break;
    case kContrast: *word = s.contrast; break;
    case kThreshold: *word = s.threshold; break;
    // In duplex a sheet counts as present until its back is started, so the sensor still reports
    // paper between the two sides.
    case kPageLoaded: *word = s.sheetsLeft > 0 ? SANE_TRUE : SANE_FALSE; break;
    case kTlX: *word = s.tlX; break;
    case kTlY: *word = s.tlY; break;
    case kBrX: *word = s.brX; break;
    case kBrY: *word = s.brY; break;
    case kFeederSheets: *word = s.feederSheets; break;
    case kJamAtPage: *word = s.jamAtPage; break;
    case kReadReturnValue: text(s.readReturnValue); break;
    case kLineDelay: *word = s.lineDelay; break;
    case kStallAtLine: *word = s.stallAtLine; break;
    case kStallAtPage: *word = s.stallAtPage; break;
    case kHangOnCancel: *word = s.hangOnCancel; break;
    case kPictureFile: text(s.pictureFile); break;
    // Groups end here, as they have no value to read.
    default: return SANE_STATUS_INVAL;
  }
  return SANE_STATUS_GOOD;
}

// A device that has stopped answering: only ending its process helps.
[[noreturn]] void StopAnswering() {
  // pause returns after a handled signal, so the loop goes back to waiting.
  for (;;) pause();
}

bool InList(const SANE_String_Const* list, const char* value) {
  for (; *list; ++list)
    if (std::strcmp(*list, value) == 0) return true;
  return false;
}

// Checks first and stores last: a value refused by the settable test or by a list leaves the
// scanner as it was. Numbers outside a range are not refused but clamped.
SANE_Status SetValue(Scanner& s, SANE_Int option, void* value, SANE_Int* info) {
  const SANE_Option_Descriptor& d = s.options[option];
  // Stops the option count, the groups and page-loaded, none of which has the soft-select bit.
  if (!SANE_OPTION_IS_SETTABLE(d.cap)) return SANE_STATUS_INVAL;
  auto* word = static_cast<SANE_Word*>(value);
  if (d.constraint_type == SANE_CONSTRAINT_STRING_LIST) {
    if (!InList(d.constraint.string_list, static_cast<const char*>(value))) return SANE_STATUS_INVAL;
  } else if (d.constraint_type == SANE_CONSTRAINT_RANGE) {
    // The clamped value is also written back to the caller, as SANE expects, together with the
    // inexact flag: brightness 500 comes back as 100.
    SANE_Word clamped = std::clamp(*word, d.constraint.range->min, d.constraint.range->max);
    if (clamped != *word && info) *info |= SANE_INFO_INEXACT;
    *word = clamped;
  } else if (d.constraint_type == SANE_CONSTRAINT_WORD_LIST) {
    const SANE_Word* list = d.constraint.word_list;
    // The search starts after the length word, so 5 is not accepted as a resolution. Unlike a
    // range, a list does not round: 200 dpi is refused.
    if (std::find(list + 1, list + 1 + list[0], *word) == list + 1 + list[0]) return SANE_STATUS_INVAL;
  }
  // Reported for every option, whether or not it changes the page size; a front end then merely
  // asks for the parameters once more.
  if (info) *info |= SANE_INFO_RELOAD_PARAMS;
  switch (option) {
    case kMode: s.mode = static_cast<const char*>(value); break;
    // Refills the feeder even when the source set is the one already in use.
    case kSource: s.source = static_cast<const char*>(value); ResetFeeder(s); break;
    case kResolution: s.resolution = *word; break;
    case kBrightness: s.brightness = *word; break;
    case kContrast: s.contrast = *word; break;
    case kThreshold: s.threshold = *word; break;
    case kTlX: s.tlX = *word; break;
    case kTlY: s.tlY = *word; break;
    case kBrX: s.brX = *word; break;
    case kBrY: s.brY = *word; break;
    case kFeederSheets: s.feederSheets = *word; ResetFeeder(s); break;
    case kJamAtPage: s.jamAtPage = *word; break;
    case kReadReturnValue: s.readReturnValue = static_cast<const char*>(value); break;
    case kLineDelay: s.lineDelay = *word; break;
    case kStallAtLine: s.stallAtLine = *word; break;
    case kStallAtPage: s.stallAtPage = *word; break;
    case kHangOnCancel: s.hangOnCancel = *word; break;
    case kPictureFile:
      if (!LoadPicture(s, std::string(static_cast<const char*>(value)))) return SANE_STATUS_INVAL;
      break;
    default: return SANE_STATUS_INVAL;
  }
  return SANE_STATUS_GOOD;
}

}  // namespace

extern "C" {

// SANE's dll backend looks up each entry point as sane_, the backend's name and the operation, so
// the "scripted" in these names must match the name it is configured under.
SANE_Status sane_scripted_init(SANE_Int* version, SANE_Auth_Callback) {
  if (version) *version = SANE_VERSION_CODE(1, 0, 0);
  return SANE_STATUS_GOOD;
}

// Also frees a scanner that was left open; after a close the pointer is null and the delete does
// nothing.
void sane_scripted_exit() {
  delete theScanner;
  theScanner = nullptr;
}

SANE_Status sane_scripted_get_devices(const SANE_Device*** list, SANE_Bool) {
  *list = kDeviceList;
  return SANE_STATUS_GOOD;
}

// An empty name asks for the first device, which here is the only one. A failed open leaves the
// handle untouched.
SANE_Status sane_scripted_open(SANE_String_Const name, SANE_Handle* handle) {
  if (name[0] != '\0' && std::strcmp(name, kDevice.name) != 0) return SANE_STATUS_INVAL;
  if (theScanner) return SANE_STATUS_DEVICE_BUSY;
  theScanner = new Scanner;
  DescribeOptions(*theScanner);
  *handle = theScanner;
  return SANE_STATUS_GOOD;
}

// The handle is not needed with a single scanner. Settings and script options go with it, so the
// next open starts from the defaults.
void sane_scripted_close(SANE_Handle) {
  delete theScanner;
  theScanner = nullptr;
}

const SANE_Option_Descriptor* sane_scripted_get_option_descriptor(SANE_Handle handle, SANE_Int option) {
  if (option < 0 || option >= kOptionCount) return nullptr;
  return &static_cast<Scanner*>(handle)->options[option];
}

SANE_Status sane_scripted_control_option(SANE_Handle handle, SANE_Int option, SANE_Action action,
                                         void* value, SANE_Int* info) {
  auto& s = *static_cast<Scanner*>(handle);
  // Cleared up front because SetValue only adds flags to it.
  if (info) *info = 0;
  // While a page is being read no option can be read or set, so mode, size and levels hold still
  // between its lines.
  if (option < 0 || option >= kOptionCount || s.scanning) return SANE_STATUS_INVAL;
  if (action == SANE_ACTION_GET_VALUE) return GetValue(s, option, value);
  if (action == SANE_ACTION_SET_VALUE) return SetValue(s, option, value, info);
  return SANE_STATUS_UNSUPPORTED;
}

SANE_Status sane_scripted_get_parameters(SANE_Handle handle, SANE_Parameters* parameters) {
  auto& s = *static_cast<Scanner*>(handle);
  *parameters = s.scanning ? s.parameters : ComputeParameters(s);
  return SANE_STATUS_GOOD;
}

// Takes the next page: checks and counts the paper, then lets the script jam or stall it, and only
// then starts reading. Running out of sheets is reported before the page count goes up.
SANE_Status sane_scripted_start(SANE_Handle handle) {
  auto& s = *static_cast<Scanner*>(handle);
  if (s.scanning) return SANE_STATUS_DEVICE_BUSY;
  if (OnFeeder(s)) {
    if (!s.backSideNext && s.sheetsLeft == 0) return SANE_STATUS_NO_DOCS;
    if (s.source == "ADF Duplex") {
      // A sheet is used up when its back starts, not its front, so three sheets give six pages and
      // the feeder cannot run out between two sides.
      if (s.backSideNext) --s.sheetsLeft;
      s.backSideNext = !s.backSideNext;
    } else {
      --s.sheetsLeft;
    }
  }
  // The count is at least 1 here, so a jam-at-page of 0 never matches. The jammed page has been
  // counted, and scanning stays false, so a further start goes on to the next page.
  if (++s.pagesStarted == s.jamAtPage) return SANE_STATUS_JAMMED;
  if (s.pagesStarted == s.stallAtPage) StopAnswering();
  // MakeLine uses the parameters and the line index, so it comes after both.
  s.parameters = ComputeParameters(s);
  s.lineIndex = 0;
  s.scanning = true;
  MakeLine(s);
  return SANE_STATUS_GOOD;
}

// Hands out the page as one run of bytes, across line ends, and reports the end in a read of its
// own. A status from the script leaves scanning set, so the page has to be cancelled before
// options or a new start are accepted.
SANE_Status sane_scripted_read(SANE_Handle handle, SANE_Byte* data, SANE_Int maxLength, SANE_Int* length) {
  auto& s = *static_cast<Scanner*>(handle);
  *length = 0;
  if (!s.scanning) return SANE_STATUS_CANCELLED;
  if (s.lineIndex >= s.parameters.lines) {
    s.scanning = false;
    return SANE_STATUS_EOF;
  }
  if (s.readReturnValue == "SANE_STATUS_CANCELLED") return SANE_STATUS_CANCELLED;
  if (s.readReturnValue == "SANE_STATUS_JAMMED") return SANE_STATUS_JAMMED;
  if (s.readReturnValue == "SANE_STATUS_IO_ERROR") return SANE_STATUS_IO_ERROR;
  // The copy loop below stops in front of this line, so the lines before it are delivered and only
  // the next read hangs. On a page too short to have the line, the end is reported first and
  // nothing stalls.
  if (s.lineIndex == s.stallAtLine) StopAnswering();
  if (s.lineDelay > 0) {
    usleep(useconds_t(s.lineDelay) * 1000);
    // Cuts the read to what is left of the line, so the delay is paid for every line however large
    // the buffer is. At 10 ms, 1754 lines take at least 17.5 seconds.
    maxLength = std::min<SANE_Int>(maxLength, SANE_Int(s.line.size() - s.lineOffset));
  }
  // With lines of 1275 bytes and a buffer of 3000, this copies two lines and 450 bytes of the
  // third; lineOffset keeps the 450 for the next read.
  while (*length < maxLength && s.lineIndex < s.parameters.lines && s.lineIndex != s.stallAtLine) {
    size_t n = std::min(size_t(maxLength - *length), s.line.size() - s.lineOffset);
    std::memcpy(data + *length, s.line.data() + s.lineOffset, n);
    *length += SANE_Int(n);
    s.lineOffset += n;
    if (s.lineOffset == s.line.size()) {
      ++s.lineIndex;
      s.lineOffset = 0;
      // Only a picture differs from line to line. The check on the index avoids making a line
      // after the last.
      if (!s.picture.empty() && s.lineIndex < s.parameters.lines) MakeLine(s);
    }
  }
  return SANE_STATUS_GOOD;
}

// After an ordinary cancel the next read returns the cancelled status and options can be set
// again. The script's hang comes first, so the page then still counts as being read.
void sane_scripted_cancel(SANE_Handle handle) {
  auto& s = *static_cast<Scanner*>(handle);
  if (s.hangOnCancel) StopAnswering();
  s.scanning = false;
}

// Reads only block, so the default mode is accepted and the other refused; there is no descriptor
// to wait on either.
SANE_Status sane_scripted_set_io_mode(SANE_Handle, SANE_Bool nonBlocking) {
  return nonBlocking ? SANE_STATUS_UNSUPPORTED : SANE_STATUS_GOOD;
}

SANE_Status sane_scripted_get_select_fd(SANE_Handle, SANE_Int*) { return SANE_STATUS_UNSUPPORTED; }

}  // extern "C"
