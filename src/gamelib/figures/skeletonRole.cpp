/*
 * Creates a skeleton figure from a set of options, placing it and applying scale, speed and skin.
 */
#include "gamelib/figures/skeletonRole.hpp"

Handle<Skeleton> gUI::newSkeletonRole(const SkeletonOptions& options)
{
    const auto figure = newSkeleton(options.parent, "assets/bone/" + options.skeletonName, options.x, options.y);
    // Mirroring negates the horizontal scale alone, so the figure keeps its height.
    figure->setScale(options.isMirrored ? -options.scale : options.scale, options.scale);
    // A `timeSpeed` of 2000 gives 0.5, half speed; it must not be 0.
    figure->timeScale = 1000.f / static_cast<float>(options.timeSpeed);
    if (!options.skin.empty())
        figure->setSkin(options.skin);
    return figure;
}
