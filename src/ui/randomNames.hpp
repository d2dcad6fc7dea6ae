// The names that the game offers for a role or an heir, drawn from content/names.json: Chinese names in transcription.
#pragma once

#include <string>

namespace gFunc {

/// A family name and a given name: "Ли Хао", "Чжоу Мэйлин". The given names of men and women are drawn from alike, as
/// one table: the draw does not ask whose name it is to be.
std::string getName();
/// A given name alone, of the same list, for an heir, who bears the family's name already.
std::string getChildName();
/// For a role that is created without asking: long, and almost surely not taken.
std::string getName1();

} // namespace gFunc
