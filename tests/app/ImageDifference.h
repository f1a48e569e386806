#pragma once
// How far a window's picture is from its reference picture.
#include <QImage>

// The mean absolute difference of the two pictures' colour channels, on the
// 0..255 scale. Text drawn in another font changes few pixels, so it moves
// this little; a control out of place moves it a lot.
double MeanAbsoluteDifference(const QImage& a, const QImage& b);
