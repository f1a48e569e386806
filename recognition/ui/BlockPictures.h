#pragma once
// The recognition window's own pictures: the block view's pointers for its
// Add and Remove modes and the block tool bar's buttons.
#include <QCursor>
#include <QIcon>

namespace recognition {

QCursor AddBlockCursor();
QCursor RemoveBlockCursor();

QIcon AddBlockIcon();
QIcon RemoveBlockIcon();
QIcon ZoomInIcon();
QIcon ZoomOutIcon();
// A page with a quarter-turn arrow, counterclockwise or clockwise.
QIcon TurnPageIcon(bool clockwise);

}  // namespace recognition
