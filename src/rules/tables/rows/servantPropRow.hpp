// A fruit that raises an attribute of the servant who eats it, found by its item id. Built into the client.
#pragma once

#include "rules/attribute.hpp"
#include "rules/tables/tableSchema.hpp"

struct ServantPropRow {
    static constexpr std::string_view table = "servantProps";

    int propID = 0;
    SharedText name;
    SharedText detail;
    /// Points for each fruit.
    Amount value = 0;
    Attribute specialtyID = Attribute::force;
    /// The sub by which an award to a servant names it.
    int formatNum = 0;

    /// `servantPropsIndex`: the fruit that an award's sub names, among all `fruits`; null for any other sub.
    template <class Fruits>
    static const ServantPropRow* byFormatNum(const Fruits& fruits, int formatNum)
    {
        for (const ServantPropRow& fruit : fruits)
            if (fruit.formatNum == formatNum)
                return &fruit;
        return nullptr;
    }

    static ServantPropRow from(const TableRecord& row)
    {
        return {.propID = row["propID"].int32(),
                .name = row["name"].sharedText(),
                .detail = row["detail"].sharedText(),
                .value = row["value"].integer(),
                .specialtyID = static_cast<Attribute>(row["specialtyID"].int32()),
                .formatNum = row["formatNum"].int32()};
    }
};
