#pragma once
// Finding a country or a city by typing into its picker: a popup offers
// every entry that holds the typed text anywhere in its name, without regard
// to accents or letter case ("cordoba" offers "Córdoba", "san juan" every
// San Juan of the country). Keyboard only: type, arrow down, Enter.

#include <QString>

#include <functional>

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
//
// Enter on text that is no whole name takes the first entry that holds it
// ("cord" picks "Córdoba"), as a pick from the list; text that no entry
// holds is handed to `matchedNothing`, and the picker keeps it.
void attachPickerSearch(QComboBox* picker, std::function<void(const QString& typed)> matchedNothing = {});

// The first entry of the picker whose name holds `typed` (accents and case
// aside), or -1.
int firstMatch(const QComboBox& picker, const QString& typed);

}  // namespace cirrolink
