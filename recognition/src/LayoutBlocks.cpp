#include "recognition/LayoutBlocks.h"

#include "imgbase/arrays/narray-util.h"
#include "imgbase/components.h"
#include "layout/color_encode_layout.h"
#include "layout/turned_gutters.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <map>
#include <numeric>
#include <ranges>
#include <set>
#include <utility>
#include <vector>

namespace recognition {
namespace {

using arrays::intarray;
using arrays::rectangle;

// Fields of a label-image value (the engine's encoding).
constexpr int kRulingBase = layout::label::ruling_base >> 8, kPictureBase = layout::label::image_base >> 8;
constexpr int kNoColumn = layout::label::no_column >> 16;
constexpr int kLeftover = layout::label::other_ink;  // ink in no line and no zone
constexpr int kMaxLineNumber = layout::label::max_line_number;
int ColumnByte(int v) { return (v >> 16) & 0xFF; }
int ZoneBase(int v) { return (v >> 8) & 0xFF; }
bool ZoneColumn(int c) { return c >= 1 && c <= kNoColumn; }  // zones carry any column code, or none
bool IsZoneLabel(int v) { return ZoneColumn(ColumnByte(v)) && ZoneBase(v) == kPictureBase; }

struct Region {
    rectangle box;
    bool text = false;
};

// Who owns each pixel: the extractor's text regions keep their numbers, each
// zone of large ink gets a number of its own after them, and rulings share
// one. Rulings and zones of a column are otherwise one region each, whatever
// they hold.
struct Owners {
    intarray owner;
    const intarray* labels = nullptr;
    std::vector<int> lineTop;     // by line number: the top of the line's ink
    std::vector<rectangle> lineBox;  // by line number: the box of the line's ink
    std::vector<int> lineHeight;  // by line number: its ink's height across its slope, which a turned page keeps
    std::vector<int> lineRegion;  // by line number: the text region it lies in
    std::vector<size_t> lines;    // the numbers of the lines the page has
    std::vector<Region> regions;  // index = owner number; 0 = nobody
    std::vector<int> zones;       // owner numbers of the zones, in the order met
    std::set<int> joined;         // zones that took in others beside them
    std::map<int, int> letterTop;  // by zone label: the top of the text line its letter joined
};

// Sums over a line's ink, for the slope of its fitted line.
struct Sums {
    double n = 0, x = 0, y = 0, xy = 0, xx = 0;
};

// Each line's height: that of its box, or, on a line not nearly level (a
// turned page), the spread of its ink across its slope:
// the box of a long leaning line is taller than a short one's.
void LineHeights(Owners& o, const std::vector<Sums>& sums)
{
    o.lineHeight.assign(size_t(kMaxLineNumber) + 1, 0);
    for (const size_t line : o.lines) {
        const Sums& s = sums[line];
        const double spread = s.n * s.xx - s.x * s.x;
        const double slope = spread > 0 ? (s.n * s.xy - s.x * s.y) / spread : 0;
        const rectangle& box = o.lineBox[line];
        o.lineHeight[line] = box.height();
        if (layout::nearly_level(slope))
            continue;
        double lowest = INFINITY, highest = -INFINITY;
        for (int x = box.x0; x < box.x1; x++)
            for (int y = box.y0; y < box.y1; y++)
                if (((*o.labels)(x, y) & kMaxLineNumber) == int(line) && o.lineRegion[line] == o.owner(x, y)) {
                    lowest = std::min(lowest, y - slope * x);
                    highest = std::max(highest, y - slope * x);
                }
        o.lineHeight[line] = int(std::lround(highest - lowest)) + 1;
    }
}

Owners OwnersOf(const RegionExtractor& extractor, const intarray& labels)
{
    Owners o;
    o.labels = &labels;
    o.lineTop.assign(size_t(kMaxLineNumber) + 1, INT_MAX);
    o.lineBox.assign(size_t(kMaxLineNumber) + 1, rectangle());
    o.lineRegion.assign(size_t(kMaxLineNumber) + 1, 0);
    std::vector<Sums> lineSums(size_t(kMaxLineNumber) + 1);  // of each line's ink, for its slope
    const int ruling = int(std::max<int64_t>(extractor.boxes.length(), 1));
    o.regions.resize(size_t(ruling) + 1);
    std::vector<int> zoneOwner(1 << 16, 0);
    arrays::resize_like(o.owner, labels);
    const int w = labels.dim(0), h = labels.dim(1);
    for (int x = 0; x < w; x++)
        for (int y = 0; y < h; y++) {
            const int64_t i = int64_t(x) * h + y;
            const int v = labels.data[i], c = ColumnByte(v), base = ZoneBase(v);
            int k = 0;
            if (v == layout::label::background) {  // most of a page: owned by nobody
                o.owner.data[i] = 0;
                continue;
            }
            if (IsZoneLabel(v)) {
                int& zone = zoneOwner[size_t((c << 8) | (v & 0xFF))];
                if (zone == 0) {
                    zone = int(o.regions.size());
                    o.regions.emplace_back();
                    o.zones.push_back(zone);
                }
                k = zone;
            } else if (ZoneColumn(c) && base == kRulingBase) {
                k = ruling;
            } else if ((k = extractor.Region(v)) != 0) {
                o.regions[size_t(k)].text = true;
                const size_t line = size_t(v & kMaxLineNumber);
                o.lineTop[line] = std::min(o.lineTop[line], y);
                o.lineBox[line].include(x, y);
                o.lineRegion[line] = k;
                Sums& sums = lineSums[line];
                sums.n++;
                sums.x += x;
                sums.y += y;
                sums.xy += double(x) * y;
                sums.xx += double(x) * x;
            }
            o.owner.data[i] = k;
            if (k != 0)
                o.regions[size_t(k)].box.include(x, y);
        }
    for (size_t line = 0; line < o.lineRegion.size(); line++)
        if (o.lineRegion[line] != 0)
            o.lines.push_back(line);
    LineHeights(o, lineSums);
    return o;
}

// Gives all of `from`'s ink to `into`, which takes its box in too; `from`
// owns nothing after. `moved`(x, y) is called for each pixel given.
template <class Moved>
void GiveInk(Owners& o, int from, int into, Moved moved)
{
    const rectangle box = o.regions[size_t(from)].box;
    for (int x = box.x0; x < box.x1; x++)
        for (int y = box.y0; y < box.y1; y++)
            if (o.owner(x, y) == from) {
                moved(x, y);
                o.owner(x, y) = into;
            }
    o.regions[size_t(into)].box = o.regions[size_t(into)].box.united(box);
    o.regions[size_t(from)] = Region();
}

void GiveInk(Owners& o, int from, int into)
{
    GiveInk(o, from, into, [](int, int) {});
}

// Whether two boxes lie on one row: they share at least half the lower one's height.
bool OnOneRow(const rectangle& a, const rectangle& b)
{
    return (std::min(a.y1, b.y1) - std::max(a.y0, b.y0)) * 2 >= std::min(a.height(), b.height());
}

// The space between two boxes across the page; negative when they overlap.
int GapAcross(const rectangle& a, const rectangle& b) { return std::max(b.x0 - a.x1, a.x0 - b.x1); }

// Whether two zones are letters of one word: side by side on a line, no
// further apart than half their height.
bool Neighbours(const rectangle& a, const rectangle& b)
{
    return OnOneRow(a, b) && GapAcross(a, b) * 2 <= std::max(a.height(), b.height());
}

// Lettering too large for a text line comes as a zone per letter: one zone
// per word. Only zones shaped like letters join: no wider than twice their
// height, unlike the framed boxes side by side at the head of a form.
void JoinLetters(Owners& o)
{
    std::set<int> letters;
    for (int zone : o.zones) {
        const rectangle& box = o.regions[size_t(zone)].box;
        if (box.width() <= 2 * box.height())
            letters.insert(zone);
    }
    for (bool joined = true; joined;) {
        joined = false;
        for (size_t i = 0; i < o.zones.size() && !joined; i++)
            for (size_t j = i + 1; j < o.zones.size() && !joined; j++) {
                const int into = o.zones[i], from = o.zones[j];
                if (!letters.contains(into) || !letters.contains(from) ||
                    !Neighbours(o.regions[size_t(into)].box, o.regions[size_t(from)].box))
                    continue;
                GiveInk(o, from, into);
                o.joined.insert(into);
                o.zones.erase(o.zones.begin() + std::ptrdiff_t(j));
                joined = true;
            }
    }
}

BlockRect Grown(const rectangle& r, int by) { return {r.x0 - by, r.y0 - by, r.x1 + by, r.y1 + by}; }

// Where a pixel of a text region lies for its bands: the top of its line, so
// that a band holds whole lines even on a turned page, whose lines share rows.
// Leftover ink the region took lies at its own row.
int BandRow(const Owners& o, int x, int y)
{
    const int v = (*o.labels)(x, y);
    if (v == kLeftover)
        return y;
    if (IsZoneLabel(v)) {
        const auto letter = o.letterTop.find(v);
        return letter != o.letterTop.end() ? letter->second : y;
    }
    return o.lineTop[size_t(v & kMaxLineNumber)];
}

// What a block reads as its own: a region's ink, of the lines whose tops lie
// from..to (a text region cut at a zone is read in bands), except where it
// draws rules.
struct Own {
    int region;
    int from = INT_MIN, to = INT_MAX;
    std::vector<int> ruleColumns = {};
    // A cell of a grid (see GridPieces): its lines, sorted, and the boxes of
    // the cells of its row, of which it is number `cell`; ink on no line goes
    // to the nearest of them. No lines: the whole band.
    std::vector<size_t> cellLines = {};
    std::vector<rectangle> rowCells = {};
    size_t cell = 0;
};

// How far a pixel lies outside a box, the farther way across or down.
int Distance(const rectangle& box, int x, int y)
{
    return std::max({box.x0 - x, x + 1 - box.x1, box.y0 - y, y + 1 - box.y1, 0});
}

// Whether ink of the band lies in its cell: a line's by the line, other ink by the nearest cell.
bool InCell(const Owners& o, const Own& own, int x, int y)
{
    const int v = (*o.labels)(x, y);
    if (v != kLeftover && !IsZoneLabel(v))
        return std::ranges::binary_search(own.cellLines, size_t(v & kMaxLineNumber));
    const auto nearest = std::ranges::min_element(own.rowCells, {}, [&](const rectangle& c) { return Distance(c, x, y); });
    return size_t(nearest - own.rowCells.begin()) == own.cell;
}

bool IsOwn(const Owners& o, const Own& own, int x, int y)
{
    if (o.owner(x, y) != own.region)
        return false;
    // A zone's ink lies on no line: only bands of text regions look their rows up.
    const bool whole = own.from == INT_MIN && own.to == INT_MAX;
    const int row = whole ? y : BandRow(o, x, y);
    return row >= own.from && row < own.to &&
           std::ranges::find(own.ruleColumns, x) == own.ruleColumns.end() &&
           (own.cellLines.empty() || InCell(o, own, x, y));
}

// Blanked with other ink: the grey fringe around it, which the engine would read as specks.
constexpr int kFringe = 2;

// into[i] |= from[i] for n bytes, eight at a time.
void OrBytes(uint8_t* into, const uint8_t* from, size_t n)
{
    size_t i = 0;
    for (; i + 8 <= n; i += 8) {
        uint64_t a, b;
        std::memcpy(&a, into + i, 8);
        std::memcpy(&b, from + i, 8);
        a |= b;
        std::memcpy(into + i, &a, 8);
    }
    for (; i < n; i++)
        into[i] |= from[i];
}

// The ink inside `block` that is not its own, and its fringe, as a mask over
// the block; null when there is none. The fringe never covers the block's own
// ink: the mask is the other ink grown by kFringe, less the own ink.
QImage BlankMask(const Owners& o, const BlockRect& block, const Own& own)
{
    const int w = o.owner.dim(0), h = o.owner.dim(1);
    const int x0 = std::max(block.left, 0), x1 = std::min(block.right, w);
    const int y0 = std::max(block.top, 0), y1 = std::min(block.bottom, h);
    if (x1 <= x0 || y1 <= y0)
        return QImage();
    const int bw = x1 - x0, bh = y1 - y0;
    // Column by column, as the owner image lies: 1 = own ink, 2 = other ink.
    std::vector<uint8_t> kind(size_t(bw) * size_t(bh));
    bool any = false;
    for (int x = x0; x < x1; x++)
        for (int y = y0; y < y1; y++) {
            const uint8_t k = o.owner(x, y) == 0 ? 0 : IsOwn(o, own, x, y) ? 1 : 2;
            kind[size_t(x - x0) * size_t(bh) + size_t(y - y0)] = k;
            any = any || k == 2;
        }
    if (!any)
        return QImage();
    // The other ink grown down the columns, then across them: each column
    // or'ed with its neighbours shifted, eight pixels at a time. The kinds
    // are or'ed: bit 2 tells that other ink is near.
    const auto column = [bh](std::vector<uint8_t>& of, int x) { return of.data() + size_t(x) * size_t(bh); };
    std::vector<uint8_t> down(kind.size()), grown(kind.size());
    for (int x = 0; x < bw; x++)
        for (int d = -std::min(kFringe, bh - 1); d <= std::min(kFringe, bh - 1); d++)
            OrBytes(column(down, x) + std::max(0, -d), column(kind, x) + std::max(0, d), size_t(bh - std::abs(d)));
    for (int x = 0; x < bw; x++)
        for (int fx = std::max(x - kFringe, 0); fx <= std::min(x + kFringe, bw - 1); fx++)
            OrBytes(column(grown, x), column(down, fx), size_t(bh));
    QImage mask(block.right - block.left, block.bottom - block.top, QImage::Format_Mono);
    mask.fill(0);
    uchar* const bits = mask.bits();
    const qsizetype bytesPerLine = mask.bytesPerLine();
    for (int x = 0; x < bw; x++)
        for (int y = 0; y < bh; y++) {
            const size_t i = size_t(x) * size_t(bh) + size_t(y);
            const int mx = x + x0 - block.left;
            if ((grown[i] & 2) && kind[i] != 1)
                bits[(y + y0 - block.top) * bytesPerLine + (mx >> 3)] |= uchar(0x80 >> (mx & 7));
        }
    return mask;
}

struct Span {
    int from, to;  // half-open
};

// Runs of the indices in [from, to) that `full` holds for.
template <class Full>
std::vector<Span> Runs(int from, int to, Full full)
{
    std::vector<Span> runs;
    for (int i = from; i < to; i++)
        if (full(i)) {
            if (!runs.empty() && runs.back().to == i)
                runs.back().to = i + 1;
            else
                runs.push_back({i, i + 1});
        }
    return runs;
}

struct TableRow {
    rectangle box;
    std::vector<int> rules;  // x of the vertical rules crossing it
};

// The rows of a ruled table: thin rules right across the zone, with little
// ink between them; none when the zone is something else. Text between two
// rules that touch it comes as such a zone, of one row.
std::vector<TableRow> TableRows(const Owners& o, int zone)
{
    const rectangle& b = o.regions[size_t(zone)].box;
    const auto inked = [&](int x, int y) { return o.owner(x, y) == zone; };
    const auto mostlyInked = [&](int x0, int x1, int y0, int y1) {
        int64_t n = 0;
        for (int x = x0; x < x1; x++)
            for (int y = y0; y < y1; y++)
                n += inked(x, y);
        return n * 10 >= int64_t(x1 - x0) * (y1 - y0) * 9;
    };
    constexpr int kThickestRule = 15, kLowestRow = 8;
    const auto thick = [](const std::vector<Span>& spans) {
        return std::ranges::any_of(spans, [](const Span& r) { return r.to - r.from > kThickestRule; });
    };
    const std::vector<Span> frame = Runs(b.y0, b.y1, [&](int y) { return mostlyInked(b.x0, b.x1, y, y + 1); });
    if (frame.size() < 2 || thick(frame))
        return {};
    // Within the frame, a rule under a head that spans several cells crosses
    // only those: it parts rows too, or the rows on each side of it are one,
    // with rules that cross only half of it.
    std::vector<Span> rules = Runs(frame.front().to, frame.back().from, [&](int y) {
        int longest = 0;
        for (int x = b.x0, run = 0; x < b.x1; x++)
            longest = std::max(longest, run = inked(x, y) ? run + 1 : 0);
        return longest * 4 >= b.width();
    });
    if (thick(rules))
        return {};
    rules.insert(rules.begin(), frame.front());
    rules.push_back(frame.back());
    std::vector<TableRow> rows;
    for (size_t i = 0; i + 1 < rules.size(); i++) {
        // A table's row clear of the grey fringe of its rules, which the engine
        // reads as dashes; a single row as it is, which may be a framed picture.
        const int inset = rules.size() > 2 ? 1 : 0;
        const rectangle row(b.x0, rules[i].to + inset, b.x1, rules[i + 1].from - inset);
        if (row.height() < kLowestRow)
            return {};
        // Vertical rules run from rule to rule; a row may have more of them than
        // the next (cells split under a common head). In a single row between
        // two rules a tall letter would pass for one.
        std::vector<int> columns;
        if (rules.size() > 2)
            for (const Span& s : Runs(b.x0, b.x1, [&](int x) { return mostlyInked(x, x + 1, row.y0, row.y1); }))
                for (int x = s.from; x < s.to; x++)
                    columns.push_back(x);
        int64_t ink = 0;
        for (int x = row.x0; x < row.x1; x++)
            for (int y = row.y0; y < row.y1; y++)
                ink += inked(x, y);
        const int64_t ruleInk = int64_t(columns.size()) * row.height();
        if ((ink - ruleInk) * 10 >= row.area() * 3)
            return {};  // dark between the rules: a picture
        rows.push_back({row, columns});
    }
    return rows;
}

// Whether a zone's ink covers nine tenths of its box, as a band or a photograph does.
bool Filled(const Owners& o, int zone)
{
    const rectangle& b = o.regions[size_t(zone)].box;
    int64_t ink = 0;
    for (int x = b.x0; x < b.x1; x++)
        for (int y = b.y0; y < b.y1; y++)
            ink += o.owner(x, y) == zone;
    return ink * 10 >= b.area() * 9;
}

// How far from `box` on its rows a piece of leftover ink lies: negative
// inside it, INT_MAX off its rows. A piece lies on the rows by its middle:
// on a turned page a number may stand a pixel above the top of the line it
// starts.
int GapBeside(const rectangle& box, const rectangle& c)
{
    const int middle = (c.y0 + c.y1) / 2;
    if (middle < box.y0 || middle >= box.y1)
        return INT_MAX;
    return GapAcross(box, c);
}

// Lower pieces are specks, not letters (300 dpi).
constexpr int kLowestLetter = 8;

// Whether a piece of ink lower than a letter lies just over a box, within its
// sides, no further from it than its own height: an accent over a capital of
// its first line.
bool AccentAbove(const rectangle& box, const rectangle& c)
{
    return c.height() < kLowestLetter && c.x0 >= box.x0 && c.x1 <= box.x1 && c.y1 <= box.y0 &&
           box.y0 - c.y1 <= c.height();
}

// A capital larger than the page's text at the start of a heading, on a
// scan, comes as a zone of its own beside its line: it is a letter of that
// line. A zone joins a line when it is shaped like a letter, lies on the
// line's rows by its middle, is no more than twice as tall as the line and
// no further from it than the line is tall.
void LettersBesideLines(Owners& o)
{
    std::erase_if(o.zones, [&](int zone) {
        const rectangle box = o.regions[size_t(zone)].box;
        if (o.joined.contains(zone) || box.width() > 2 * box.height() || Filled(o, zone))
            return false;
        for (const size_t line : o.lines) {
            const rectangle& l = o.lineBox[line];
            if (GapBeside(l, box) > l.height() || box.height() > 2 * l.height())
                continue;
            GiveInk(o, zone, o.lineRegion[line],
                    [&](int x, int y) { o.letterTop[(*o.labels)(x, y)] = o.lineTop[line]; });
            return true;
        }
        return false;
    });
}

// The region of the line nearest `line` on its rows, beside it, and how far
// that line is; region 0 when no line of another region is there.
std::pair<int, int> NearestBeside(const Owners& o, size_t line)
{
    const rectangle& l = o.lineBox[line];
    int region = 0, nearest = INT_MAX;
    for (const size_t other : o.lines) {
        const rectangle& b = o.lineBox[other];
        const int gap = GapAcross(l, b);
        if (o.lineRegion[other] != o.lineRegion[line] && o.lineRegion[other] != 0 && OnOneRow(l, b) && gap >= 0 &&
            gap < nearest) {
            region = o.lineRegion[other];
            nearest = gap;
        }
    }
    return {region, nearest};
}

// A narrow column of labels beside lines (the numbers of a list of
// references, the first words of a program listing) is a part of those lines
// that a gutter cut off. A text region joins the region beside it when it is
// no wider than three times its tallest line, the nearest line beside each of
// its lines is of that region, and most of those lines are no further from it
// than twice its height (a listing aligns some lines further along).
void LabelsBesideLines(Owners& o)
{
    std::map<int, std::vector<size_t>> linesOf;
    for (const size_t line : o.lines)
        linesOf[o.lineRegion[line]].push_back(line);
    for (const auto& [labels, lines] : linesOf) {
        const rectangle box = o.regions[size_t(labels)].box;
        int tallest = 0;
        for (const size_t line : lines)
            tallest = std::max(tallest, o.lineBox[line].height());
        if (lines.size() < 2 || box.width() > 3 * tallest)
            continue;
        std::set<int> beside;
        size_t near = 0;
        for (const size_t line : lines) {
            const auto [region, gap] = NearestBeside(o, line);
            beside.insert(region);
            if (gap <= 2 * o.lineBox[line].height())
                near++;
        }
        if (beside.size() != 1 || *beside.begin() == 0 || near * 2 <= lines.size())
            continue;
        const int into = *beside.begin();
        GiveInk(o, labels, into);
        for (const size_t line : lines)
            o.lineRegion[line] = into;
    }
}

struct Placed {
    BlockRect block;
    BlockInk ink;
};

// A zone's blocks: its table rows, or itself as a block that may be a picture.
std::vector<Placed> ZoneBlocks(const Owners& o, int zone)
{
    std::vector<Placed> placed;
    const std::vector<TableRow> rows = TableRows(o, zone);
    for (const TableRow& row : rows) {
        const BlockRect block = Grown(row.box, 1);  // recognition leaves out the outermost pixel
        // One row between two rules may as well be a framed picture.
        placed.push_back(
            {block, {block, BlankMask(o, block, {zone, INT_MIN, INT_MAX, row.rules}), rows.size() == 1, true}});
    }
    if (placed.empty()) {
        const BlockRect block = Grown(o.regions[size_t(zone)].box, 2);
        placed.push_back({block,
                          {block, BlankMask(o, block, {zone, INT_MIN, INT_MAX, {}}), true, false,
                           o.joined.contains(zone), Filled(o, zone)}});
    }
    return placed;
}

// Boxes of the ink that no line and no zone took.
std::vector<rectangle> LeftoverInk(const intarray& labels)
{
    arrays::rectarray boxes;
    imgbase::label_component_boxes(boxes, labels, kLeftover);
    return std::vector<rectangle>(boxes.begin() + std::min<int64_t>(1, boxes.length()), boxes.end());
}

// Takes into `box` the leftover ink just beside it on its rows (list numbers
// that a column separator cut off their lines), and, for a band of a region
// cut in bands, what lies on its rows within the region's sides (a page
// number after dot leaders, which the region's whole box took in); each
// piece into one box only. The pieces taken.
std::vector<rectangle> TakeLeftoversBeside(rectangle& box, std::vector<rectangle>& leftovers,
                                           const rectangle& region = rectangle())
{
    std::vector<rectangle> taken;
    std::erase_if(leftovers, [&](const rectangle& c) {
        const int gap = GapBeside(box, c);
        const bool beside = gap >= 0 && gap <= 3 * c.height();
        const bool within = gap != INT_MAX && !region.empty() && c.x0 >= region.x0 && c.x1 <= region.x1;
        if (!beside && !within && !AccentAbove(box, c))
            return false;
        taken.push_back(c);
        return true;
    });
    // On a scan a piece may be the dark stroke of a letter whose thin strokes
    // the layout's threshold did not take for ink (the stem of a list's 4):
    // the box reaches about a letter's width past it.
    for (const rectangle& c : taken)
        box = box.united(rectangle(c.x0 - c.height() / 2, c.y0, c.x1 + c.height() / 2, c.y1));
    return taken;
}

constexpr size_t kMostSmallLineZones = 64;

// Whether two pieces of leftover ink are letters of one small line, or
// lines of one small block: no further apart than a word's gap beside each
// other, or than a line's gap above each other.
bool OfOneSmallBlock(const rectangle& a, const rectangle& b)
{
    const int size = std::max(a.height(), b.height());
    const int across = std::max(a.x0, b.x0) - std::min(a.x1, b.x1);
    const int down = std::max(a.y0, b.y0) - std::min(a.y1, b.y1);
    return across <= 2 * size && down <= size;
}

// Leftover ink away from every text region (a page number, a small grey
// header or footer, small print under a column) is lines whose letters
// were too small or too few to make a text line: each group of it becomes
// a zone, read where it lies and kept when the engine is sure of it. The
// pieces a region's block takes in, inside or beside it, stay leftovers.
void ZonesOfSmallLines(Owners& o, const std::vector<int>& text, std::vector<rectangle>& leftovers,
                       const intarray& labelImage)
{
    std::vector<rectangle> loose;
    std::erase_if(leftovers, [&](const rectangle& c) {
        const bool near = std::ranges::any_of(text, [&](int k) {
            const rectangle& box = o.regions[size_t(k)].box;
            return box.overlaps(c) || GapBeside(box, c) <= 3 * c.height();
        });
        if (near || c.height() < kLowestLetter)
            return false;
        loose.push_back(c);
        return true;
    });
    struct Group {
        rectangle box;
        std::vector<rectangle> pieces;
    };
    std::vector<Group> groups;
    for (const rectangle& c : loose) {
        Group group{c, {c}};
        // A piece may join groups made before it: they become one.
        for (auto g = groups.begin(); g != groups.end();)
            if (OfOneSmallBlock(g->box, group.box)) {
                group.box = group.box.united(g->box);
                group.pieces.insert(group.pieces.end(), g->pieces.begin(), g->pieces.end());
                g = groups.erase(g);
            } else {
                ++g;
            }
        groups.push_back(std::move(group));
    }
    // Each is read on its own: a page strewn with specks the size of letters
    // is read in the time of a page, the largest groups first.
    if (groups.size() > kMostSmallLineZones) {
        std::ranges::sort(groups, std::greater<>(), [](const Group& g) { return g.box.area(); });
        groups.resize(kMostSmallLineZones);
    }
    const rectangle page(0, 0, o.owner.dim(0), o.owner.dim(1));
    for (const Group& g : groups) {
        const int zone = int(o.regions.size());
        // Grey letters have thin strokes the layout's threshold does not
        // take for ink: the zone reaches a line further round its ink.
        const int margin = g.box.height();
        const rectangle reach(g.box.x0 - margin, g.box.y0 - margin, g.box.x1 + margin, g.box.y1 + margin);
        o.regions.push_back({reach.intersection(page), false});
        o.zones.push_back(zone);
        for (const rectangle& c : g.pieces)
            for (int x = c.x0; x < c.x1; x++)
                for (int y = c.y0; y < c.y1; y++)
                    if (labelImage(x, y) == kLeftover)
                        o.owner(x, y) = zone;
    }
}

// The band of a region cut at `tops` (the first INT_MIN) that a row lies in.
size_t BandOf(const std::vector<int>& tops, int row)
{
    return size_t(std::ranges::upper_bound(tops, row) - tops.begin()) - 1;
}

// The boxes of the ink of a region's bands, in one pass over the region;
// empty for a band without ink.
std::vector<rectangle> BandBoxes(const Owners& o, int region, const std::vector<int>& tops)
{
    std::vector<rectangle> boxes(tops.size());
    const rectangle& r = o.regions[size_t(region)].box;
    for (int x = r.x0; x < r.x1; x++)
        for (int y = r.y0; y < r.y1; y++)
            if (o.owner(x, y) == region)
                if (const int row = BandRow(o, x, y); row != INT_MAX)
                    boxes[BandOf(tops, row)].include(x, y);
    return boxes;
}

// Where the zones are read: before the first band of a text region, or
// before the band of it that starts at a cut (band top), or at the end
// (0, 0); and where the text regions are cut.
struct ZonePlaces {
    std::map<std::pair<int, int>, std::vector<int>> before;  // (region, band top) -> zones, from the top
    std::map<int, std::set<int>> cuts;                      // region -> band tops after its first band
    std::set<std::pair<int, int>> rowBands;                 // (region, band top) of bands read as rows
};

// Zones from the top, each read before the first text region, in reading
// order and sharing columns of the page with it, that starts below the
// zone's top; a region that runs past the zone's top is cut there and read
// in two bands round it.
ZonePlaces PlaceZones(const Owners& o, const std::vector<int>& text)
{
    std::vector<int> zones = o.zones;
    std::ranges::sort(zones, [&](int a, int b) {
        const rectangle &ra = o.regions[size_t(a)].box, &rb = o.regions[size_t(b)].box;
        return std::pair(ra.y0, ra.x0) < std::pair(rb.y0, rb.x0);
    });
    ZonePlaces places;
    for (int zone : zones) {
        const rectangle& z = o.regions[size_t(zone)].box;
        std::pair<int, int> at(0, 0);
        for (int k : text) {
            const rectangle& t = o.regions[size_t(k)].box;
            if (t.x0 >= z.x1 || z.x0 >= t.x1 || t.y1 <= z.y0)
                continue;
            if (t.y0 < z.y0)
                places.cuts[k].insert(z.y0);
            at = {k, t.y0 < z.y0 ? z.y0 : INT_MIN};
            break;
        }
        places.before[at].push_back(zone);
    }
    return places;
}

// Lines sharing rows of the page, from left to right.
struct Row {
    int top, bottom;
    std::vector<rectangle> lines;
    bool items = false;    // a form's items right of its first line
    bool columns = false;  // a wide line right of its first one
};

// What stands right of a row's first line (its lines sorted from the
// left): a form's items are short lines (a question's points, its answers)
// of the first one's size; a slide's title beside its small side bar, or a
// line's second half beside its first, are none. A wide line there makes
// columns.
void SortOut(Row& row)
{
    std::ranges::sort(row.lines, {}, &rectangle::x0);
    const rectangle& first = row.lines.front();
    const int width = std::ranges::max(row.lines | std::views::transform(&rectangle::x1)) - first.x0;
    const auto [lowest, highest] = std::ranges::minmax(row.lines | std::views::transform(&rectangle::height));
    bool beside = false;
    for (const rectangle& l : row.lines)
        if (l.x0 >= first.x1) {
            beside = true;
            row.columns = row.columns || l.width() * 4 > width;
        }
    row.items = beside && !row.columns && highest * 5 <= lowest * 8;
}

// Whether the rows just above and below leave the lines right of a row's
// first one alone: in a form they are a question's points or its answers
// side by side; in columns of text the lines of the next row stand under
// them, closer than a line's height.
bool StandsAlone(const Row& row, const Row* above, const Row* below)
{
    const rectangle& first = row.lines.front();
    const auto close = [&](const Row* next) {
        return next && std::max(next->top - row.bottom, row.top - next->bottom) < first.height();
    };
    for (const Row* next : {above, below})
        for (const rectangle& l : close(next) ? next->lines : std::vector<rectangle>{})
            if (l.x1 <= first.x0 || l.x0 >= first.x1)
                for (size_t i = 1; i < row.lines.size(); i++)
                    if (l.x0 < row.lines[i].x1 && row.lines[i].x0 < l.x1)
                        return false;
    return true;
}

// Where a text region is cut so that the rows of a form are read one after
// the other: given the whole region, the engine would read what stands at
// the right of each row (a question's points) after the last row. A row
// with items that stand alone is read as a band of its own, and so is what
// follows it. The bands of a region cut so are read as rows unless they
// hold columns, and so is any other band of one or two rows with items:
// the engine, looking for columns in so narrow a strip, drops some of the
// items.
void CutFormRows(const Owners& o, const std::vector<int>& text, ZonePlaces& places)
{
    std::map<int, std::vector<rectangle>> lines;  // region -> its lines
    for (const size_t n : o.lines)
        lines[o.lineRegion[n]].push_back(o.lineBox[n]);
    for (int k : text) {
        std::vector<rectangle>& boxes = lines[k];
        std::ranges::sort(boxes, {}, &rectangle::y0);
        std::vector<Row> rows;
        for (const rectangle& b : boxes) {
            if (rows.empty() || b.y0 >= rows.back().bottom)
                rows.push_back({b.y0, b.y1, {}});
            rows.back().bottom = std::max(rows.back().bottom, b.y1);
            rows.back().lines.push_back(b);
        }
        for (Row& row : rows)
            SortOut(row);
        bool formCut = false;
        for (size_t r = 0; r < rows.size(); r++) {
            const Row& row = rows[r];
            if (!row.items ||
                !StandsAlone(row, r > 0 ? &rows[r - 1] : nullptr, r + 1 < rows.size() ? &rows[r + 1] : nullptr))
                continue;
            formCut = true;
            if (r > 0)
                places.cuts[k].insert(row.top);  // no band before the first row
            if (r + 1 < rows.size())
                places.cuts[k].insert(rows[r + 1].top);
        }
        std::vector<int> tops = {INT_MIN};
        if (const auto cut = places.cuts.find(k); cut != places.cuts.end())
            tops.insert(tops.end(), cut->second.begin(), cut->second.end());
        for (size_t band = 0; band < tops.size(); band++) {
            const int to = band + 1 < tops.size() ? tops[band + 1] : INT_MAX;
            int count = 0;
            bool items = false, columns = false;
            for (const Row& row : rows)
                if (row.top >= tops[band] && row.top < to) {
                    count++;
                    items = items || row.items;
                    columns = columns || row.columns;
                }
            if (count > 0 && (formCut ? !columns : count <= 2 && items))
                places.rowBands.insert({k, tops[band]});
        }
    }
}

// The lines of a band, or of a cell of it.
std::vector<size_t> LinesOf(const Owners& o, const Own& band)
{
    std::vector<size_t> lines;
    for (const size_t line : o.lines)
        if (o.lineRegion[line] == band.region && o.lineTop[line] >= band.from && o.lineTop[line] < band.to &&
            (band.cellLines.empty() || std::ranges::binary_search(band.cellLines, line)))
            lines.push_back(line);
    return lines;
}

// Whether the lines of a band are all of about one height. The engine reads
// such a band faster as one block, but one block is read at one size: a
// heading or a line of small print in it would be lost.
bool EvenLines(const Owners& o, const std::vector<size_t>& lines)
{
    std::vector<int> heights;
    for (const size_t line : lines)
        heights.push_back(o.lineHeight[line]);
    if (heights.empty())
        return false;
    const auto [lowest, highest] = std::ranges::minmax(heights);
    return highest <= lowest * 2;
}

// Those of a band's lines a reading of it should hold: at least three
// times as wide as high, a few letters or more.
std::vector<BlockRect> TextLines(const Owners& o, const std::vector<size_t>& lines)
{
    std::vector<BlockRect> text;
    for (const size_t line : lines)
        if (const rectangle& box = o.lineBox[line]; box.width() >= 3 * o.lineHeight[line])
            text.push_back({box.x0, box.y0, box.x1, box.y1});
    return text;
}

// A zone, or a band of a text region, in reading order.
struct Item {
    int zone = 0;  // else a band
    Own band;
    rectangle box;
    bool rows = false;  // a band read as rows
};

// The bands and zones in reading order. The leftover ink a band takes
// becomes its own, so that the blocks round it blank it.
std::vector<Item> ReadingItems(Owners& o, const std::vector<int>& text, const ZonePlaces& places,
                               std::vector<rectangle>& leftovers, const intarray& labelImage)
{
    std::vector<Item> items;
    const auto addZones = [&](std::pair<int, int> at) {
        if (const auto found = places.before.find(at); found != places.before.end())
            for (int zone : found->second)
                items.push_back({zone, {}, {}, false});
    };
    for (int k : text) {
        std::vector<int> tops = {INT_MIN};
        if (const auto cut = places.cuts.find(k); cut != places.cuts.end())
            tops.insert(tops.end(), cut->second.begin(), cut->second.end());
        std::vector<rectangle> boxes = tops.size() == 1 ? std::vector{o.regions[size_t(k)].box} : BandBoxes(o, k, tops);
        for (size_t band = 0; band < tops.size(); band++) {
            addZones({k, tops[band]});
            const Own own{k, tops[band], band + 1 < tops.size() ? tops[band + 1] : INT_MAX};
            rectangle box = boxes[band];
            if (box.empty())
                continue;
            const rectangle region = tops.size() == 1 ? rectangle() : o.regions[size_t(k)].box;
            for (const rectangle& taken : TakeLeftoversBeside(box, leftovers, region))
                for (int x = taken.x0; x < taken.x1; x++)
                    for (int y = taken.y0; y < taken.y1; y++)
                        if (labelImage(x, y) == kLeftover) {
                            o.owner(x, y) = k;
                            // now the region's ink, on its own row, for the bands still to come
                            if (const size_t later = BandOf(tops, y); later > band)
                                boxes[later].include(x, y);
                        }
            items.push_back({0, own, box, places.rowBands.contains({k, tops[band]})});
        }
    }
    addZones({0, 0});
    return items;
}

// Cells side by side in a grid are this many line heights apart at least.
constexpr int kCellsApart = 2;

// A cell of a grid: lines stacked under each other.
struct Cell {
    std::vector<size_t> lines;  // sorted
    rectangle box;
    int tallest = 0;  // line height
    int textRows = 0;  // rows of text, each below the one before
};

// The cells of a band: lines that overlap across and lie under each other no
// further apart than the smaller of their heights, transitively.
std::vector<Cell> CellsOf(const Owners& o, const std::vector<size_t>& lines)
{
    std::vector<size_t> parent(lines.size());
    std::iota(parent.begin(), parent.end(), size_t(0));
    const auto root = [&](size_t i) {
        while (parent[i] != i)
            i = parent[i] = parent[parent[i]];
        return i;
    };
    for (size_t i = 0; i < lines.size(); i++)
        for (size_t j = i + 1; j < lines.size(); j++) {
            const rectangle &a = o.lineBox[lines[i]], &b = o.lineBox[lines[j]];
            const int down = std::max(a.y0, b.y0) - std::min(a.y1, b.y1);
            if (GapAcross(a, b) < 0 && down <= std::min(o.lineHeight[lines[i]], o.lineHeight[lines[j]]))
                parent[root(i)] = root(j);
        }
    std::map<size_t, Cell> byRoot;
    for (size_t i = 0; i < lines.size(); i++) {
        Cell& c = byRoot[root(i)];
        c.lines.push_back(lines[i]);  // sorted, as `lines` is
        c.box = c.box.united(o.lineBox[lines[i]]);
        c.tallest = std::max(c.tallest, o.lineHeight[lines[i]]);
    }
    std::vector<Cell> cells;
    for (auto& [root, c] : byRoot) {
        std::vector<rectangle> boxes;
        for (const size_t line : c.lines)
            boxes.push_back(o.lineBox[line]);
        std::ranges::sort(boxes, {}, &rectangle::y0);
        for (size_t i = 0; i < boxes.size(); i++)
            c.textRows += i == 0 || !OnOneRow(boxes[i - 1], boxes[i]);
        cells.push_back(std::move(c));
    }
    return cells;
}

// Whether each line of either cell has a line of the other on its rows: the
// rows of a table or a form, read across.
bool LinesPairUp(const Owners& o, const Cell& a, const Cell& b)
{
    const auto paired = [&](const Cell& of, const Cell& in) {
        return std::ranges::all_of(of.lines, [&](size_t l) {
            return std::ranges::any_of(in.lines, [&](size_t m) { return OnOneRow(o.lineBox[l], o.lineBox[m]); });
        });
    };
    return paired(a, b) && paired(b, a);
}

// Whether two cells of a row stand apart as cells of a grid: side by side,
// several line heights apart, paragraphs of a few lines that do not pair up
// across. A label beside its lines, an equation's number or a line of a
// fraction beside it are no such cells.
bool CellsOfAGrid(const Owners& o, const Cell& a, const Cell& b)
{
    return OnOneRow(a.box, b.box) && GapAcross(a.box, b.box) >= kCellsApart * std::max(a.tallest, b.tallest) &&
           std::min(a.textRows, b.textRows) >= 2 && std::max(a.textRows, b.textRows) >= 3 && !LinesPairUp(o, a, b);
}

struct RowOfCells {
    std::vector<Cell> cells;
    int top = INT_MAX;  // of its lines' tops
    bool grid = false;
};

// Cells that share rows of the page, from the top.
std::vector<RowOfCells> RowsOfCells(const Owners& o, std::vector<Cell> cells)
{
    std::ranges::sort(cells, {}, [](const Cell& c) { return c.box.y0; });
    std::vector<RowOfCells> rows;
    int bottom = INT_MIN;
    for (Cell& c : cells) {
        if (rows.empty() || c.box.y0 >= bottom)
            rows.emplace_back();
        bottom = std::max(bottom, c.box.y1);
        for (const size_t line : c.lines)
            rows.back().top = std::min(rows.back().top, o.lineTop[line]);
        rows.back().cells.push_back(std::move(c));
    }
    for (RowOfCells& row : rows)
        for (size_t i = 0; i < row.cells.size() && !row.grid; i++)
            for (size_t j = i + 1; j < row.cells.size() && !row.grid; j++)
                row.grid = CellsOfAGrid(o, row.cells[i], row.cells[j]);
    return rows;
}

// A row's cells in reading order: columns (cells overlapping across) from
// the left, each from the top.
void SortColumnsFromTheLeft(std::vector<Cell>& cells)
{
    std::ranges::sort(cells, {}, [](const Cell& c) { return c.box.x0; });
    std::vector<int> column(cells.size());  // the left of the column each cell is in
    int right = INT_MIN;
    for (size_t i = 0; i < cells.size(); i++) {
        column[i] = i > 0 && cells[i].box.x0 < right ? column[i - 1] : cells[i].box.x0;
        right = std::max(right, cells[i].box.x1);
    }
    std::vector<size_t> order(cells.size());
    std::iota(order.begin(), order.end(), size_t(0));
    std::ranges::sort(order, {}, [&](size_t i) { return std::pair(column[i], cells[i].box.y0); });
    std::vector<Cell> sorted;
    for (const size_t i : order)
        sorted.push_back(std::move(cells[i]));
    cells = std::move(sorted);
}

// The parts of a band read one after the other. Laid out as one, a grid of
// paragraphs side by side (a paper's authors, each with an address) is read
// across, a line of each at a time: a row of such cells is read a cell at a
// time, the rows between as they are. The band itself when it holds no
// such row.
std::vector<Own> GridPieces(const Owners& o, const Own& band)
{
    std::vector<RowOfCells> rows = RowsOfCells(o, CellsOf(o, LinesOf(o, band)));
    if (std::ranges::none_of(rows, &RowOfCells::grid))
        return {band};
    std::vector<Own> pieces;
    for (size_t r = 0; r < rows.size(); r++) {
        RowOfCells& row = rows[r];
        const int from = r == 0 ? band.from : row.top, to = r + 1 < rows.size() ? rows[r + 1].top : band.to;
        if (!row.grid) {
            if (!pieces.empty() && pieces.back().cellLines.empty())
                pieces.back().to = to;
            else
                pieces.push_back({band.region, from, to});
            continue;
        }
        SortColumnsFromTheLeft(row.cells);
        std::vector<rectangle> boxes;
        for (const Cell& c : row.cells)
            boxes.push_back(c.box);
        for (size_t i = 0; i < row.cells.size(); i++)
            pieces.push_back({band.region, from, to, {}, row.cells[i].lines, boxes, i});
    }
    return pieces;
}

// The engine may read two regions side by side whose tops lie within a line
// of each other (on a turned page, the next parts of two columns under a
// head across both) right one first: they go from the left.
void LevelRegionsFromTheLeft(const Owners& o, std::vector<int>& text)
{
    std::map<int, int> tallest;  // by region: its tallest line
    for (const size_t line : o.lines)
        tallest[o.lineRegion[line]] = std::max(tallest[o.lineRegion[line]], o.lineHeight[line]);
    for (size_t i = 0; i + 1 < text.size(); i++) {
        const rectangle &first = o.regions[size_t(text[i])].box, &next = o.regions[size_t(text[i + 1])].box;
        if (next.x1 <= first.x0 && std::abs(first.y0 - next.y0) < std::max(tallest[text[i]], tallest[text[i + 1]]))
            std::swap(text[i], text[i + 1]);
    }
}

// The box of a band's piece: of its ink within the band's box.
rectangle PieceBox(const Owners& o, const Own& piece, const rectangle& band)
{
    rectangle box;
    for (int x = band.x0; x < band.x1; x++)
        for (int y = band.y0; y < band.y1; y++)
            if (IsOwn(o, piece, x, y))
                box.include(x, y);
    return box;
}

}  // namespace

LayoutBlocks BlocksOfLayout(const RegionExtractor& extractor, const intarray& labelImage)
{
    Owners o = OwnersOf(extractor, labelImage);
    JoinLetters(o);
    LettersBesideLines(o);
    LabelsBesideLines(o);
    std::vector<int> text;  // reading order: the highest region first
    for (int k = int(extractor.boxes.length()) - 1; k >= 1; k--)
        if (o.regions[size_t(k)].text)
            text.push_back(k);
    LevelRegionsFromTheLeft(o, text);
    std::vector<rectangle> leftovers = LeftoverInk(labelImage);
    ZonesOfSmallLines(o, text, leftovers, labelImage);
    ZonePlaces places = PlaceZones(o, text);
    CutFormRows(o, text, places);
    const std::vector<Item> items = ReadingItems(o, text, places, leftovers, labelImage);

    LayoutBlocks result;
    const auto add = [&](const Placed& p) {
        result.blocks.push_back(p.block);
        result.ink.push_back(p.ink);
    };
    for (const Item& item : items) {
        if (item.zone != 0) {
            for (const Placed& p : ZoneBlocks(o, item.zone))
                add(p);
        } else {
            const std::vector<Own> pieces = item.rows ? std::vector{item.band} : GridPieces(o, item.band);
            for (const Own& piece : pieces) {
                const rectangle box = pieces.size() == 1 ? item.box : PieceBox(o, piece, item.box);
                if (box.empty())
                    continue;
                const BlockRect block = Grown(box, 2);
                const std::vector<size_t> lines = LinesOf(o, piece);
                add({block,
                     {block, BlankMask(o, block, piece), false, item.rows, false, false, EvenLines(o, lines),
                      TextLines(o, lines)}});
            }
        }
    }
    return result;
}

}  // namespace recognition
