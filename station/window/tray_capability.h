#pragma once
// What the desktop's notification area tells the program about clicks on
// its icon.

namespace cirrolink {

// Whether a double click on the icon reaches the program. The D-Bus tray
// protocol (KDE, GNOME with the AppIndicator extension) only reports an
// "activate", which arrives as a single click.
bool trayReportsDoubleClicks();

}  // namespace cirrolink
