#pragma once
// Renders a page of text in one to three columns at a given resolution, left-aligned with a
// ragged right edge or justified, with optional paragraphs, rulings and a picture, and
// records where every column, line, ruling and picture ended up.
#include <QImage>
#include <QJsonDocument>
#include <QRect>
#include <QString>
#include <vector>

#include "imgbase/arrays/narray.h"

namespace pagegen {

struct PageRecipe {
    int columns = 1;             // 1 to 3
    unsigned seed = 1;           // picks where in the text each column starts, paragraph lengths, noise
    int dpi = 300;
    double width_inches = 8.27;  // A4
    double height_inches = 11.69;
    double font_points = 10.0;
    QString font_family = "DejaVu Sans";
    double gutter_inches = 0.35;
    bool justified = false;      // lines stretched to the column's width, last line of a paragraph excepted
    // Paragraphs of 3 to 8 lines: the last line ends early, the first is indented by two ems.
    bool paragraphs = false;
    // Groups of six lines whose word gap lies at the same place (one space wide), as words
    // that happen to line up in one column.
    bool aligned_gaps = false;
    bool rulings = false;        // a horizontal rule in each column, a vertical rule in each gutter
    // A block of grey noise, like a photograph, across the first column a third of the way down.
    bool picture = false;
};

struct LineTruth {
    QRect box;   // ink extent, half-open as the engine's rectangles (x1 = right + 1)
    int column;  // 0 = leftmost
    QString text;
};

struct GeneratedPage {
    QImage image;              // Format_Grayscale8: 0 ink, 255 paper, no antialiasing
    std::vector<QRect> columns; // ink extent of each column's lines, left to right
    std::vector<LineTruth> lines; // top to bottom within a column, columns left to right
    std::vector<QRect> gutters; // the empty strips between columns, left to right
    std::vector<QRect> rulings;
    std::vector<QRect> pictures;
    double xheight_pixels = 0;  // the font's x-height at this size, from its metrics
    // Median ink height of the rendered lower-case letters without ascenders or descenders:
    // the x-height plus the overshoot of round letters, as the page shows it.
    int lowercase_height_pixels = 0;

    QJsonDocument truth() const;
    // The page in the engine's layout: x along dimension 0, 255 paper, 0 ink.
    arrays::bytearray to_bytearray() const;
};

// Needs a QGuiApplication (the offscreen platform will do) for the fonts.
GeneratedPage generate_page(const PageRecipe &recipe);

} // namespace pagegen
