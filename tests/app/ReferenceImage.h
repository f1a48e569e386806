#pragma once
// Compares a window's picture with a reference image kept in the sources, as
// a user would see a difference: text drawn in another font changes few
// pixels, a control out of place or a text in another language many.
#include <QImage>
#include <QString>

// Mean absolute difference of two equally sized images over all channels, on
// the 0..255 scale.
double MeanAbsoluteDifference(const QImage& a, const QImage& b);

// Fails the running test when `shot` differs from the reference at `path`
// (saving the shot as `failureCopy` to look at). With QUILLOW_UPDATE_REFERENCE=1
// it writes the reference from `shot` instead and returns false.
bool ExpectLikeReference(const QImage& shot, const QString& path, const QString& failureCopy);
