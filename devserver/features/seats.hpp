// The timed seats that the college, the exile and the laundry each keep for a role.
#pragma once

#include "devserver/core/context.hpp"
#include "rules/seats.hpp"

namespace server {

struct Seat {
    int occupantID = 0;
    Seconds endsAt = 0;

    SAVED(occupantID, endsAt)
};

struct Seats {
    /// The first is everybody's.
    std::vector<Seat> all{Seat{}};

    SAVED(all)

    int count() const { return static_cast<int>(all.size()); }
    bool holds(int occupantID) const { return std::ranges::count(all, occupantID, &Seat::occupantID) > 0; }
    Seat& named(const Request& request) { return all[request.integer("seatID", 1, count()) - 1]; }

    void buy(const Context& context, SeatPrice priceOf)
    {
        const auto price = priceOf(context.tables(), count() + 1);
        require(price, "Свободных мест нет");
        context.pay(Resource::gold, *price);
        all.emplace_back();
    }

    Value rows() const
    {
        Value list = Value::list();
        for (int seatID = 0; const Seat& seat : all)
            list.push(Value::list(++seatID, seat.occupantID, seat.endsAt));
        return list;
    }
};

} // namespace server
