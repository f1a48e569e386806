#pragma once
// A page to recognise: one line of large text, dark on white unless told, 300 dpi.
#include <QImage>
#include <QString>

QImage TextPage(const QString& text, int paper = 255, int ink = 0);

// A white grey page of the size, 300 dpi.
QImage BlankPage(int width, int height);
