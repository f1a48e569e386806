#include "layout/light_letters.h"

#include "imgbase/components.h"
#include "imgbase/union_find.h"

#include <algorithm>
#include <array>
#include <vector>

namespace layout {

using arrays::rectangle;

namespace {

// At the layout's 300 dpi: a letter's (or a word's, run together) largest box, and its least ink.
constexpr int kMaxLetterHeight = 80, kMaxLetterWidth = 400, kMinLetterPixels = 30;
constexpr int kLettersInARow = 3;

struct Piece {
    rectangle box;
    int64_t pixels = 0, dark = 0; // dark: those the page's threshold makes ink
};

// A piece of a letter's size, under a quarter of it ink at the page's threshold:
// a letter that breaks up there.
bool letter_sized(const Piece &p)
{
    return p.box.height() <= kMaxLetterHeight && p.box.width() <= kMaxLetterWidth && p.pixels >= kMinLetterPixels &&
           p.dark * 4 < p.pixels;
}

// The most common level lighter than `lighter`: the paper's. Paper covers
// most of a page: every 16th pixel tells it.
int paper_level(const arrays::bytearray &page, int lighter)
{
    std::array<int64_t, 256> count{};
    for (int64_t i = 0; i < page.length(); i += 16)
        count[page.data[i]]++;
    return int(std::max_element(count.begin() + lighter + 1, count.end()) - count.begin());
}

// Whether a piece lies on paper, as a letter does: nine in ten pixels of
// the rows a little above and below its box (past a scan's blur round it)
// nearer the paper's level than the piece's lightest. A photograph's light
// shades lie among other shades.
bool on_paper(const Piece &p, const arrays::bytearray &page, int lighter, int paper)
{
    constexpr int kPastBlur = 3;
    const int h = page.dim(1), paperish = paper - (paper - lighter) / 2;
    int64_t on = 0, all = 0;
    for (const int y : {p.box.y0 - kPastBlur, p.box.y1 - 1 + kPastBlur}) {
        if (y < 0 || y >= h)
            continue;
        for (int x = p.box.x0; x < p.box.x1; x++) {
            on += page.data[int64_t(x) * h + y] > paperish;
            all++;
        }
    }
    return on * 10 >= all * 9;
}

// Whether two pieces stand side by side on a line: overlapping by half the
// shorter one's height, no further apart than the taller one is high.
bool side_by_side(const rectangle &a, const rectangle &b)
{
    const int shorter = std::min(a.height(), b.height()), taller = std::max(a.height(), b.height());
    const int overlap = std::min(a.y1, b.y1) - std::max(a.y0, b.y0);
    const int gap = std::max(a.x0, b.x0) - std::min(a.x1, b.x1);
    return overlap * 2 >= shorter && gap <= taller;
}

// Of the light letters, those in a row of kLettersInARow or more.
std::vector<int> letters_in_rows(const std::vector<Piece> &pieces, std::vector<int> letters)
{
    std::ranges::sort(letters, {}, [&](int c) { return pieces[size_t(c)].box.x0; });
    const int n = int(letters.size());
    if (n == 0)
        return {};
    imgbase::UnionFind rows(n);
    for (int i = 0; i < n; i++)
        rows.make_set(i);
    for (int i = 0; i < n; i++) {
        const rectangle &a = pieces[size_t(letters[size_t(i)])].box;
        // Sorted by left edge: past a gap of a letter's largest height, none further on stands beside a.
        for (int j = i + 1; j < n && pieces[size_t(letters[size_t(j)])].box.x0 - a.x1 <= kMaxLetterHeight; j++)
            if (side_by_side(a, pieces[size_t(letters[size_t(j)])].box))
                rows.union_sets(i, j);
    }
    std::vector<int> size(static_cast<size_t>(n));
    for (int i = 0; i < n; i++)
        size[size_t(rows.find_set(i))]++;
    std::vector<int> in_rows;
    for (int i = 0; i < n; i++)
        if (size[size_t(rows.find_set(i))] >= kLettersInARow)
            in_rows.push_back(letters[size_t(i)]);
    return in_rows;
}

} // namespace

bool darken_light_letters(arrays::bytearray &out, const arrays::bytearray &page, const imgbase::InkLevels &ink)
{
    const int lightest_ink = imgbase::lightest_ink(ink);
    if (lightest_ink < 0)
        return false;
    const int lighter = lightest_ink + (255 - lightest_ink) / 2;
    imgbase::InkLevels lighter_ink{};
    for (int v = 0; v <= lighter; v++)
        lighter_ink[size_t(v)] = true;
    imgbase::InkRuns runs;
    std::vector<int> component;
    std::vector<Piece> pieces(size_t(imgbase::label_component_runs(runs, component, page, lighter_ink)) + 1);
    const int w = page.dim(0), h = page.dim(1);
    // Calls f(x, run, its component) for each run.
    const auto each_run = [&](auto f) {
        for (int x = 0; x < w; x++)
            for (int64_t r = runs.column_start[size_t(x)]; r < runs.column_start[size_t(x) + 1]; r++)
                f(x, runs.runs[size_t(r)], component[size_t(r)]);
    };
    each_run([&](int x, imgbase::Run run, int c) {
        Piece &piece = pieces[size_t(c)];
        piece.box.include(x, run.y0);
        piece.box.include(x, run.y1 - 1);
        piece.pixels += run.y1 - run.y0;
        const unsigned char *column = page.data + int64_t(x) * h;
        piece.dark += std::count_if(column + run.y0, column + run.y1, [&](unsigned char v) { return v <= lightest_ink; });
    });
    std::vector<int> letters;
    for (size_t c = 1; c < pieces.size(); c++)
        if (letter_sized(pieces[c]))
            letters.push_back(int(c));
    if (letters.empty())
        return false;
    const int paper = paper_level(page, lighter);
    std::erase_if(letters, [&](int c) { return !on_paper(pieces[size_t(c)], page, lighter, paper); });
    const std::vector<int> in_rows = letters_in_rows(pieces, std::move(letters));
    if (in_rows.empty())
        return false;
    std::vector<char> darkened(pieces.size());
    for (int c : in_rows)
        darkened[size_t(c)] = 1;
    out = page;
    // Well inside ink, as dark letters' cores are.
    const unsigned char dark = static_cast<unsigned char>(lightest_ink / 2);
    each_run([&](int x, imgbase::Run run, int c) {
        if (!darkened[size_t(c)])
            return;
        unsigned char *column = out.data + int64_t(x) * h;
        for (int y = run.y0; y < run.y1; y++)
            column[y] = std::min(column[y], dark);
    });
    return true;
}

} // namespace layout
