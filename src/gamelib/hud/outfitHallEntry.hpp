// How the city map opens the hall of outfits: the parameters of "map.lingyangeView".
#pragma once

struct OutfitHallEntry {
    int rankType = 1;
};
