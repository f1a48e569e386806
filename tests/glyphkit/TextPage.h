#pragma once
// A page to recognise: one line of large dark text on white, 300 dpi.
#include <QImage>
#include <QString>

QImage TextPage(const QString& text);

// A white grey page of the size, 300 dpi.
QImage BlankPage(int width, int height);
