// What the bag is opened with.
#pragma once

namespace bag {

/// The groups of the table `lackResProps`.
enum class Shortage { none = 0, soldiers = 1 };

struct Params {
    /// The items that would make it good flash.
    Shortage res = Shortage::none;
};

} // namespace bag
