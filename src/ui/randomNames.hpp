// The names that the game offers for a role or an heir, drawn from content/names.json: Chinese names in transcription.
#pragma once

#include "util/russian.hpp"

#include <string>

namespace gFunc {

/// A family name and a given name of that sex: "Ли Хао", "Чжоу Мэйлин".
std::string getName(russian::Sex sex = russian::Sex::man);
/// The same for an heir, of the heir's sex.
std::string getChildName(russian::Sex sex);
/// For a role of that sex that is created without asking: long, and almost surely not taken.
std::string getName1(russian::Sex sex);

} // namespace gFunc
