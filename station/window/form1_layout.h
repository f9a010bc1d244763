#pragma once
// The controls of the station window, created from one table: names,
// kinds, captions, tooltips, placements in twips and start states.

#include <QFont>

class QLabel;
class QWidget;

namespace cirrolink {

// The client area, 8430 × 4935 twips.
inline constexpr int kForm1WidthTwips = 8430;
inline constexpr int kForm1HeightTwips = 4935;

// "MS Sans Serif" at 8.25 points, the window's font; bold for the labels
// marked so.
QFont windowFont(bool bold);

// Creates every control of the window as a child of `form`, each named
// (objectName) as the window's code addresses it, and sets the keyboard
// order. Timers and the HTTP client are not controls here.
void buildForm1Controls(QWidget* form);

// Puts `below` one line high under the text `above` shows, however many
// lines it wraps to, and never higher than the table places it.
void placeUnderText(QLabel* below, const QLabel* above);

}  // namespace cirrolink
