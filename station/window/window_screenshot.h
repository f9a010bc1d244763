#pragma once
// A picture of the window with its panel filled, for the README and for
// review: the window is shown, "&Get Data" runs one cycle, and a moment
// after the cycle has ended the window's picture is saved and the program
// ends (0 when the picture was saved).

#include <QString>

namespace cirrolink {

class Form1;

// Runs inside the application's event loop and gives the exit status.
int runScreenshot(Form1& form, const QString& file, int afterMs);

// The same for the History window, once it shows the station's history.
int runHistoryScreenshot(Form1& form, const QString& file, int afterMs);

}  // namespace cirrolink
