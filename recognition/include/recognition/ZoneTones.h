#pragma once
// What the grey levels of a zone of a page say it holds, before the engine reads it.
#include <QImage>
#include <QRect>

namespace recognition {

// Whether `area` of a grey page is a band with darker letters on it: most
// of it one grey, and some of it well darker. Letters lighter than their
// band, or a photograph's shades, are not.
bool DarkLettersOnBand(const QImage& page, const QRect& area);

// Whether `area` of a grey page is of a photograph's continuous tones: no
// grey holds much of it, and much of it is neither near black nor near
// white. Paper with print, and a band with letters on it, each have one
// grey that most of them is.
bool ContinuousTone(const QImage& page, const QRect& area);

}  // namespace recognition
