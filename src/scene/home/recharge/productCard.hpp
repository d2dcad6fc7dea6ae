// A gold product: its picture, ingots and price, and the mark of a first purchase.
#pragma once

#include "data/runtimeData.hpp"
#include "engine/display/group.hpp"

namespace recharge {

/// Named "product" and its id.
class ProductCard : public Group {
public:
    explicit ProductCard(const ProductEntry& product);

    void refreshDouble();

private:
    int productID;
    Handle<DisplayObject> doubleMark;
};

} // namespace recharge
