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
    QStringList words_;
    qsizetype next_;
};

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
    font.setPixelSize(int(std::lround(recipe.font_points * recipe.dpi / 72.0)));
    font.setStyleStrategy(QFont::NoAntialias);
    const QFontMetrics metrics(font);
    page.xheight_pixels = QFontMetricsF(font).xHeight();
    page.lowercase_height_pixels = rendered_lowercase_height(font);

    const int columns = std::clamp(recipe.columns, 1, 3);
    Geometry g;
    g.margin = recipe.dpi;
    g.gutter = int(0.35 * recipe.dpi);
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
    struct PlacedLine {
        int column, baseline;
        QString text;
    };
    std::vector<PlacedLine> placed;
    for (int c = 0; c < columns; c++) {
        const int x0 = g.margin + c * (g.column_width + g.gutter);
        WordSource words(recipe.seed * 7919u + unsigned(c));
        for (int slot = 0; slot < slot_count; slot++) {
            const int baseline = first_baseline + slot * g.line_step;
            if (recipe.rulings && slot == slot_count / 3) {
                // A rule in a slot of its own, at mid x-height.
                const QRect rule(x0, baseline - metrics.xHeight() / 2 - 2, g.column_width, 4);
                painter.fillRect(rule, Qt::black);
                page.rulings.push_back(rule);
                continue;
            }
            QString text = words.peek();
            words.advance();
            while (metrics.horizontalAdvance(text + ' ' + words.peek()) <= g.column_width) {
                text += ' ' + words.peek();
                words.advance();
            }
            painter.drawText(x0, baseline, text);
            placed.push_back({c, baseline, text});
        }
        if (recipe.rulings && c + 1 < columns) {
            const QRect rule(x0 + g.column_width + g.gutter / 2 - 2, g.margin, 4, height - 2 * g.margin);
            painter.fillRect(rule, Qt::black);
            page.rulings.push_back(rule);
        }
    }
    painter.end();

    page.columns.assign(columns, QRect());
    for (const PlacedLine &line : placed) {
        const int x0 = g.margin + line.column * (g.column_width + g.gutter);
        const QRect band(x0 - 8, line.baseline - metrics.ascent(), g.column_width + 16,
                         metrics.ascent() + metrics.descent());
        const QRect box = ink_extent(page.image, band);
        if (box.isNull())
            continue;
        page.lines.push_back({box, line.column, line.text});
        page.columns[line.column] |= box;
    }
    return page;
}

QJsonDocument GeneratedPage::truth() const
{
    QJsonArray column_list, line_list, ruling_list;
    for (const QRect &r : columns)
        column_list.append(box_json(r));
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
                                     {"rulings", ruling_list}});
}

arrays::bytearray GeneratedPage::to_bytearray() const
{
    const int w = image.width(), h = image.height();
    arrays::bytearray out(w, h);
    for (int y = 0; y < h; y++) {
        const uchar *row = image.constScanLine(y);
        for (int x = 0; x < w; x++)
            out.data[int64_t(x) * h + y] = row[x];
    }
    return out;
}

} // namespace pagegen
