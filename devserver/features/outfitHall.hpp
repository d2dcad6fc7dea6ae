// The hall of outfits' day: which outfits fragments make today.
#pragma once

#include "devserver/core/context.hpp"
#include "rules/recipes.hpp"

#include <vector>

namespace server {

/// A few outfits of each kind, in turn, so that each day brings one that the day before did not offer. A kind is told
/// by the fragments that its recipes take.
std::vector<RecipeRow> fragmentRecipesOfTheDay(const Context& context);

} // namespace server
