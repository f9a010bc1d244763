#pragma once
// Finding a country or a city by typing into its picker: a popup offers
// every entry that holds the typed text anywhere in its name, without regard
// to accents or letter case ("cordoba" offers "Córdoba", "san juan" every
// San Juan of the country). Keyboard only: type, arrow down, Enter.

#include <QString>

class QComboBox;

namespace cirrolink {

// A name as the search compares it: accents and other marks dropped,
// letters case-folded ("Córdoba", "CORDOBA" and "cordoba" all "cordoba").
QString foldForSearch(const QString& text);

// Gives an editable picker the search, in place of its own completion.
// Picking an offered entry makes it the picker's current entry (its text
// spelled as the list spells it) and counts as the operator's choice, as
// does a whole name typed in any letter case and Enter; typed text is never
// added to the list. The search follows the picker's list as it is
// refilled. A picker that is not editable is left as it is.
void attachPickerSearch(QComboBox* picker);

}  // namespace cirrolink
