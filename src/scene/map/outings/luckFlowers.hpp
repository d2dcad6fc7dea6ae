// Luck as a row of ten flowers, of which each ten points or part of ten light one.
#pragma once

#include "engine/display/image.hpp"

namespace outings {

class LuckFlowers : public Group {
public:
    explicit LuckFlowers(Point at);

    void refresh(int luck);

private:
    std::array<Handle<Image>, 10> flowers;
};

} // namespace outings
