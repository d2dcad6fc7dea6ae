// What all the builders share. Each takes one options struct, whose fields always come in this order:
//
//     .parent, .name, .text, (what is its own), .width, .height, .x, .y, .anchor, (callbacks)
//
// A widget is centred on its position unless it has an `.anchor`.
#pragma once

#include "engine/display/group.hpp"

namespace ui {

/// Builds a `T` from `args`, and gives it the parent, name, position and anchor that `options` hold.
template <class T, class Options, class... Args>
Handle<T> place(const Options& options, Args&&... args)
{
    const Handle<T> object = options.parent->template add<T>(std::forward<Args>(args)...);
    object->setName(options.name);
    object->setPosition(options.x, options.y);
    if constexpr (requires { options.anchor; }) {
        // An anchored group shifts as its content changes, so one that is built about its centre is left alone.
        if (options.anchor != anchor::center)
            object->setAnchor(options.anchor);
    }
    return object;
}

} // namespace ui
