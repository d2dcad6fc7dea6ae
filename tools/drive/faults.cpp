#include "drive/faults.hpp"

namespace drive {
namespace {

constexpr double faultChance = 1.0 / 50;

/// Takes a position or a field away somewhere in the answer, or gives it another type.
void mangle(Value& place, Random& random)
{
    const auto index = random.between(0, place.size() - 1);
    Value& part = place.isList() ? place.editItems()[index] : std::next(place.editFields().begin(), index)->second;
    if (part.size() > 0 && random.chance(0.75))
        return mangle(part, random);
    if (place.isList() && random.chance(0.3))
        return place.editItems().resize(index);
    const Value others[] = {Value(), "x", Value::list(), Value::record(), true};
    part = random.pick(others);
}

/// The session's own fields are the queue's concern, and are left alone.
void mangleAnswer(Value& answer, Random random)
{
    Value own = answer;
    for (const char* field : {"stat", "msg", "hmVer", "hmVer_RC", "ver_a", "uBase"})
        own.erase(field);
    if (own.size() == 0)
        return;
    mangle(own, random);
    for (const auto& [field, value] : own.fields())
        answer.set(field, value);
}

} // namespace

Fault drawFault(Random& random)
{
    if (!random.chance(faultChance))
        return {};
    switch (random.between(1, 9)) {
    case 1:
    case 2: return {{.refusal = "Отказано"}};
    case 3: return {{.isDropped = true}};
    case 4: return {{.isAnswerDropped = true}};
    case 5: return {{.isAnswerCut = true}};
    case 6:
    case 7: return {.delayMillis = random.uniform(500, 8000)};
    default: return {{.editAnswer = [seed = random.next()](Value& answer) { mangleAnswer(answer, Random(seed)); }}};
    }
}

} // namespace drive
