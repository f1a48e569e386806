// Draws the sample pages of the "demo" start switch: plain text pages made
// here, so the program ships no outside images.
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QStringList>

#include <cstdio>

namespace {

const char* const kParagraph =
    "Quillow Pro scans pages straight into files named from a template, keeps them in a "
    "thumbnail list, and turns them into searchable documents. This page was drawn by the "
    "build as a sample for the demonstration start.";

// Draws one page: a bold title, then the same paragraph `lines` times, each in its own box, so
// `lines` counts paragraphs and not text lines. Colour pages also get a blue bar near the bottom.
QImage TextPage(const QString& title, int lines, bool grey)
{
    QImage page(850, 1100, grey ? QImage::Format_Grayscale8 : QImage::Format_RGB32);
    // A new QImage has uninitialised pixels, so the page must be filled before drawing.
    page.fill(Qt::white);
    QPainter painter(&page);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setPen(Qt::black);
    painter.setFont(QFont(QStringLiteral("DejaVu Sans"), 28, QFont::Bold));
    painter.drawText(QRect(80, 70, 690, 60), Qt::AlignLeft | Qt::AlignVCenter, title);
    painter.setFont(QFont(QStringLiteral("DejaVu Serif"), 13));
    int top = 170;
    for (int i = 0; i < lines; ++i) {
        const QRect box(80, top, 690, 120);
        painter.drawText(box, Qt::TextWordWrap, QString::fromLatin1(kParagraph));
        // Boxes are 120 high with a gap of 10. Seven paragraphs start at 170, 300 and so on to
        // 950, and the last box ends at 1070, inside the 1100 high page; an eighth would run off
        // it.
        top += 130;
    }
    // The bar starts at 1000, so a colour page has room for six paragraphs, whose last box ends at
    // 940. The seven-paragraph pages are grey and have no bar.
    if (!grey) {
        painter.setBrush(QColor(60, 100, 200));
        painter.setPen(Qt::NoPen);
        painter.drawRect(80, 1000, 690, 24);
    }
    return page;
}

}  // namespace

int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    // Checked after QGuiApplication is built, because it removes Qt's own options from argc and
    // argv.
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    const struct {
        const char* file;
        const char* title;
        int lines;
        bool grey;
    } pages[] = {
        {"Preview.bmp", "Sample page", 6, false},
        {"Image1.jpg", "Sample image one", 3, false},
        {"Image2.jpg", "Sample image two", 5, false},
        {"Scanned Text1.jpg", "Scanned text, page one", 7, true},
        {"Scanned Text2.jpg", "Scanned text, page two", 7, true},
    };
    for (const auto& page : pages) {
        const QString path = folder + QLatin1Char('/') + QString::fromLatin1(page.file);
        // The file suffix selects the image format. The first failed write ends the run with 1 and
        // leaves the earlier pages in place.
        if (!TextPage(QString::fromLatin1(page.title), page.lines, page.grey).save(path)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    return 0;
}
