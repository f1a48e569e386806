/*
 * Draws grey test pages in memory: a white page of a given size, and a wide strip holding one
 * vertically centred line of 80-pixel text.
 */
#include "TextPage.h"

#include <QFont>
#include <QPainter>

QImage BlankPage(int width, int height)
{
    QImage page(width, height, QImage::Format_Grayscale8);
    page.fill(255);
    // 300 dots per inch / 0.0254 m per inch = 11811 dots per metre.
    page.setDotsPerMeterX(11811);
    page.setDotsPerMeterY(11811);
    return page;
}

QImage TextPage(const QString& text, int paper, int ink)
{
    QImage page = BlankPage(1400, 300);
    page.fill(QColor(paper, paper, paper));
    QPainter painter(&page);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(80);
    painter.setFont(font);
    painter.setPen(QColor(ink, ink, ink));
    painter.drawText(QRect(40, 0, 1360, 300), Qt::AlignVCenter, text);
    return page;
}
