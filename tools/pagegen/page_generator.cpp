/*
 * Draws columns of text onto a white greyscale image and records where the ink landed.
 * generate_page divides each column into line slots, takes words from a WordSource, sets them with
 * a LineSetter and lets a ParagraphPlan choose which lines are indented or cut short. After
 * painting it measures the line boxes from the pixels, so they describe rendered ink and not font
 * metrics. The random choices come from generators seeded by the recipe, so the same recipe with
 * the same fonts and libraries repeats the page.
 */
#include "page_generator.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QJsonArray>
#include <QJsonObject>
#include <QPainter>
#include <QStringList>
#include <algorithm>
#include <climits>
#include <cmath>
#include <random>

#include "sample_text.h"

namespace pagegen {

namespace {

// The right and bottom of a QRect are the last pixels inside it, hence the + 1: left 10 and width
// 5 give 10 and 15. A null QRect ends at -1, so it comes out as 0, 0, 0, 0.
QJsonArray box_json(const QRect &r)
{
    // Half-open, as the engine's rectangles.
    return QJsonArray{r.left(), r.top(), r.right() + 1, r.bottom() + 1};
}

// Ink extent inside a band of the page, or an empty rectangle when there is none.
QRect ink_extent(const QImage &image, const QRect &band)
{
    const QRect area = band.intersected(image.rect());
    int x0 = INT_MAX, y0 = INT_MAX, x1 = -1, y1 = -1;
    for (int y = area.top(); y <= area.bottom(); y++) {
        const uchar *row = image.constScanLine(y);
        for (int x = area.left(); x <= area.right(); x++)
            if (row[x] < 128) {
                x0 = std::min(x0, x);
                x1 = std::max(x1, x);
                y0 = std::min(y0, y);
                y1 = std::max(y1, y);
            }
    }
    // x1 is still -1 when no pixel was dark. The null rectangle returned then has height 0, and
    // generate_page tests for it.
    return x1 < 0 ? QRect() : QRect(QPoint(x0, y0), QPoint(x1, y1));
}

// Words from the sample text, cycling, starting at a place chosen by the seed.
class WordSource {
public:
    WordSource(unsigned seed)
        : words_(QString::fromUtf8(sample_text).split(' ', Qt::SkipEmptyParts)),
          next_(std::mt19937(seed)() % words_.size())
    {
    }
    const QString &peek() const { return words_[next_ % words_.size()]; }
    void advance() { next_++; }

private:
    // Must stay declared before next_: members are initialised in this order, and next_ needs the
    // word count.
    QStringList words_;
    qsizetype next_;
};

// Draws each letter alone on a white square and takes the median of the 13 ink heights, the
// seventh after sorting. The font must have been given a pixel size, as the square is built from
// it: at 42 pixels it is 84 wide with the baseline at 63.
int rendered_lowercase_height(const QFont &font)
{
    const QString letters = "acemnorsuvwxz";
    std::vector<int> heights;
    for (QChar letter : letters) {
        QImage scratch(font.pixelSize() * 2, font.pixelSize() * 2, QImage::Format_Grayscale8);
        scratch.fill(255);
        QPainter painter(&scratch);
        painter.setFont(font);
        painter.setPen(Qt::black);
        painter.drawText(font.pixelSize() / 2, font.pixelSize() * 3 / 2, QString(letter));
        painter.end();
        heights.push_back(ink_extent(scratch, scratch.rect()).height());
    }
    std::sort(heights.begin(), heights.end());
    return heights[heights.size() / 2];
}

struct Geometry {
    int margin, gutter, column_width, line_step;
    int column_x(int column) const { return margin + column * (column_width + gutter); }
};

// One line of a column: its words and the x at which each is drawn.
struct SetLine {
    QStringList words;
    std::vector<int> x;
};

class LineSetter {
public:
    explicit LineSetter(const QFontMetrics &metrics) : metrics_(metrics), space_(metrics.horizontalAdvance(' ')) {}

    // As many words as fit into width, at least min_words.
    QStringList take(WordSource &words, int width, int min_words = 1) const
    {
        // The first word is taken even if it is wider than the line, so every call moves the
        // source forward. A word that does not fit stays at the source and opens the next take.
        QStringList taken{words.peek()};
        words.advance();
        while (taken.size() < min_words ||
               natural_width(taken) + space_ + metrics_.horizontalAdvance(words.peek()) <= width) {
            taken.append(words.peek());
            words.advance();
        }
        return taken;
    }

    // The words from x0, one space apart, or stretched to end exactly at x0 + width.
    void place(SetLine &line, const QStringList &words, int x0, int width, bool stretch) const
    {
        const int extra = std::max(0, width - natural_width(words));
        const int gaps = int(words.size()) - 1;
        int x = x0;
        for (int i = 0; i < words.size(); i++) {
            line.words.append(words[i]);
            // Multiplying before dividing keeps rounding from adding up: 10 spare pixels over 3
            // gaps shift the words by 0, 3, 6 and 10, so the last one ends at the edge. A single
            // word has no gap to widen and stays at x0.
            line.x.push_back(x + (stretch && gaps > 0 ? extra * i / gaps : 0));
            x += metrics_.horizontalAdvance(words[i]) + space_;
        }
    }

    int space() const { return space_; }

private:
    int natural_width(const QStringList &words) const
    {
        int w = 0;
        for (const QString &word : words)
            w += metrics_.horizontalAdvance(word);
        return w + space_ * int(words.size() - 1);
    }

    // Held by reference, so the metrics must outlive the setter.
    const QFontMetrics &metrics_;
    int space_;
};

// Paragraph lengths and the width of each paragraph's last line.
class ParagraphPlan {
public:
    ParagraphPlan(bool enabled, unsigned seed) : enabled_(enabled), rng_(seed) {}

    // Whether the next line opens and whether it closes its paragraph.
    void next_line(bool &first, bool &last)
    {
        first = last = false;
        if (!enabled_)
            return;
        // A length of 3 gives first, neither, last; as no paragraph is shorter, no line is both
        // first and last. Picture and rule slots do not call this, so a paragraph continues beyond
        // them, and the end of the column may cut one off.
        if (left_ == 0) {
            left_ = std::uniform_int_distribution<int>(3, 8)(rng_);
            first = true;
        }
        last = --left_ == 0;
    }
    double last_line_fraction() { return std::uniform_real_distribution<double>(0.2, 0.7)(rng_); }

private:
    bool enabled_;
    std::mt19937 rng_;
    int left_ = 0;
};

} // namespace

GeneratedPage generate_page(const PageRecipe &recipe)
{
    const int width = int(std::lround(recipe.width_inches * recipe.dpi));
    const int height = int(std::lround(recipe.height_inches * recipe.dpi));
    GeneratedPage page;
    page.image = QImage(width, height, QImage::Format_Grayscale8);
    page.image.fill(255);

    QFont font(recipe.font_family);
    // An inch has 72 points: 10 points at 300 dpi are 41.67, rounded to 42 pixels. A pixel size
    // keeps the text independent of the screen's resolution.
    font.setPixelSize(int(std::lround(recipe.font_points * recipe.dpi / 72.0)));
    font.setStyleStrategy(QFont::NoAntialias);
    const QFontMetrics metrics(font);
    page.xheight_pixels = QFontMetricsF(font).xHeight();
    page.lowercase_height_pixels = rendered_lowercase_height(font);

    const int columns = std::clamp(recipe.columns, 1, 3);
    Geometry g;
    g.margin = recipe.dpi;
    g.gutter = int(std::lround(recipe.gutter_inches * recipe.dpi));
    // At 300 dpi the default page is 2481 pixels wide, so two columns get (2481 - 600 - 105) / 2 =
    // 888 each.
    g.column_width = (width - 2 * g.margin - (columns - 1) * g.gutter) / columns;
    g.line_step = int(std::lround(1.3 * font.pixelSize()));

    QPainter painter(&page.image);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::TextAntialiasing, false);
    painter.setFont(font);
    painter.setPen(Qt::black);

    const int first_baseline = g.margin + metrics.ascent();
    const int last_baseline = height - g.margin - metrics.descent();
    const int slot_count = (last_baseline - first_baseline) / g.line_step + 1;
    const int picture_first = slot_count / 3, picture_slots = std::min(8, slot_count - picture_first);
    const LineSetter setter(metrics);
    struct PlacedLine {
        int column, baseline;
        QString text;
    };
    std::vector<PlacedLine> placed;
    for (int c = 0; c < columns; c++) {
        const int x0 = g.column_x(c);
        // Each column has its own seeds, so its text does not continue the previous column's. The
        // arithmetic is unsigned, so a large seed wraps around.
        WordSource words(recipe.seed * 7919u + unsigned(c));
        ParagraphPlan paragraphs(recipe.paragraphs, recipe.seed * 104729u + unsigned(c));
        int line_in_column = 0;
        for (int slot = 0; slot < slot_count; slot++) {
            const int baseline = first_baseline + slot * g.line_step;
            if (recipe.picture && c == 0 && slot >= picture_first && slot < picture_first + picture_slots) {
                // A blank line's space above and below the picture.
                if (slot == picture_first + 1)
                    page.pictures.push_back(QRect(x0, baseline - metrics.ascent(), g.column_width,
                                                  (picture_slots - 3) * g.line_step + metrics.height()));
                continue;
            }
            if (recipe.rulings && slot == slot_count / 3) {
                // A rule in a slot of its own, at mid x-height.
                const QRect rule(x0, baseline - metrics.xHeight() / 2 - 2, g.column_width, 4);
                painter.fillRect(rule, Qt::black);
                page.rulings.push_back(rule);
                continue;
            }
            bool first = false, last = false;
            paragraphs.next_line(first, last);
            const int indent = first ? 2 * font.pixelSize() : 0;
            int line_width = g.column_width - indent;
            if (last)
                line_width = int(line_width * paragraphs.last_line_fraction());
            SetLine line;
            if (recipe.aligned_gaps && line_in_column % 12 < 6 && !first && !last) {
                // The left part ends one space before the same x on every line of the group.
                const int split = g.column_width * 11 / 20;
                setter.place(line, setter.take(words, split - setter.space()), x0, split - setter.space(), true);
                setter.place(line, setter.take(words, g.column_width - split), x0 + split, g.column_width - split,
                             recipe.justified);
            } else {
                // Two words at least: a lone short word ("it") is below the
                // line finder's minimum line length and quality.
                setter.place(line, setter.take(words, line_width, last ? 2 : 1), x0 + indent, line_width,
                             recipe.justified && !last);
            }
            line_in_column++;
            for (int i = 0; i < line.words.size(); i++)
                painter.drawText(line.x[size_t(i)], baseline, line.words[i]);
            placed.push_back({c, baseline, line.words.join(' ')});
        }
        if (recipe.rulings && c + 1 < columns) {
            const QRect rule(x0 + g.column_width + g.gutter / 2 - 2, g.margin, 4, height - 2 * g.margin);
            painter.fillRect(rule, Qt::black);
            page.rulings.push_back(rule);
        }
        if (c + 1 < columns)
            page.gutters.push_back(QRect(x0 + g.column_width, g.margin, g.gutter, height - 2 * g.margin));
    }
    // The painter must let go of the image before its pixels are read, and later written,
    // directly.
    painter.end();

    page.columns.assign(columns, QRect());
    for (const PlacedLine &line : placed) {
        const int x0 = g.column_x(line.column);
        // Eight pixels on each side catch glyphs that reach past the column's edges.
        const QRect band(x0 - 8, line.baseline - metrics.ascent(), g.column_width + 16,
                         metrics.ascent() + metrics.descent());
        const QRect box = ink_extent(page.image, band);
        if (box.isNull())
            continue;
        page.lines.push_back({box, line.column, line.text});
        page.columns[line.column] |= box;
    }

    // Drawn last, so that the line extents above do not see it: grey noise
    // over a dark-to-light ramp, dense ink on one side, scattered specks on
    // the other, as a photograph binarises.
    std::mt19937 noise(recipe.seed);
    std::uniform_int_distribution<int> grain(-60, 60);
    for (const QRect &picture : page.pictures)
        for (int y = picture.top(); y <= picture.bottom(); y++) {
            uchar *row = page.image.scanLine(y);
            for (int x = picture.left(); x <= picture.right(); x++) {
                // The ramp runs from 40 at the left edge to 230 at the right. Grain of up to 60
                // either way gives values from -20 to 290, so they are clamped before the cast,
                // which would turn 290 into 34.
                const int ramp = 40 + 190 * (x - picture.left()) / std::max(1, picture.width() - 1);
                row[x] = uchar(std::clamp(ramp + grain(noise), 0, 255));
            }
        }
    return page;
}

// Each line's column number indexes the columns list, which has an entry even for a column without
// ink.
QJsonDocument GeneratedPage::truth() const
{
    QJsonArray column_list, line_list, gutter_list, ruling_list, picture_list;
    for (const QRect &r : columns)
        column_list.append(box_json(r));
    for (const QRect &r : gutters)
        gutter_list.append(box_json(r));
    for (const QRect &r : pictures)
        picture_list.append(box_json(r));
    for (const LineTruth &line : lines)
        line_list.append(QJsonObject{{"box", box_json(line.box)}, {"column", line.column}, {"text", line.text}});
    for (const QRect &r : rulings)
        ruling_list.append(box_json(r));
    return QJsonDocument(QJsonObject{{"width", image.width()},
                                     {"height", image.height()},
                                     {"xheight", xheight_pixels},
                                     {"lowercase_height", lowercase_height_pixels},
                                     {"columns", column_list},
                                     {"lines", line_list},
                                     {"gutters", gutter_list},
                                     {"rulings", ruling_list},
                                     {"pictures", picture_list}});
}

arrays::bytearray GeneratedPage::to_bytearray() const
{
    const int w = image.width(), h = image.height();
    arrays::bytearray out(w, h);
    for (int y = 0; y < h; y++) {
        const uchar *row = image.constScanLine(y);
        // Rows of a QImage may be padded, so each is read through its own pointer. The array keeps
        // the pixels of one x together: on a page 10 high, pixel (2, 5) goes to 2 * 10 + 5 = 25.
        // The 64-bit product keeps a very large page from overflowing int.
        for (int x = 0; x < w; x++)
            out.data[int64_t(x) * h + y] = row[x];
    }
    return out;
}

} // namespace pagegen
