// The list of the features that make up the game.
#pragma once

class Features;

void registerFeatures(Features& features);
