// What a new VIP level brings: a wife comes to the mansion, anything else by mail.
// The orders and their verification are in services/payment.cpp.
#include "devserver/core/registry.hpp"
#include "devserver/features/mansion.hpp"

#include <fmt/format.h>

namespace server {
namespace {

struct VipGiftRow {
    static constexpr std::string_view table = "vipGift";

    int vipLV = 0;
    Awards rewardFormat;

    static VipGiftRow from(const TableRecord& row)
    {
        return {.vipLV = row["vipLV"].int32(), .rewardFormat = awardsFrom(row["rewardFormat"])};
    }
};

struct VipGifts {
    int sentUpTo = 0;

    SAVED(sentUpTo)
};

void send(Context& context, const VipGiftRow& gift)
{
    Awards parcel;
    for (const AwardEntry& award : gift.rewardFormat) {
        if (award.is(WifeSub::unlock))
            sendBride(context, award.id);
        else
            parcel.push_back(award);
    }
    if (!parcel.empty())
        context.mail({fmt::format("Привилегия VIP {}", gift.vipLV), "Двор благодарит вас за щедрость.", parcel});
}

void sendGiftsDue(Context& context, const Purchase&)
{
    const int reached = context.role().vipLV;
    const int sentUpTo = std::exchange(context.state<VipGifts>().sentUpTo, reached);
    for (const VipGiftRow& gift : context.table<VipGiftRow>())
        if (gift.vipLV > sentUpTo && gift.vipLV <= reached)
            send(context, gift);
}

} // namespace

void registerRecharge(Registry& registry)
{
    registry.onPurchase(sendGiftsDue);
}

} // namespace server
