/*
 * Holds the fixed table of servant sets and looks a set up by its halo id or by the type of its
 * members. Both lookups share one search and give a pointer into the constant table, which stays
 * valid for the whole run and is not to be freed.
 */
#include "gamelib/celebrations/servantSets.hpp"

namespace celebration {
namespace {

// The first row reads: 20 percent a level, type 7, ids 30 to 34. Rows without members keep type 0.
constexpr ServantSet sets[] = {
    {1, "Пять героинь", theme::pink, "Повышение мощи", 20, 7, 30, 5},
    {3, "Четыре великих честолюбца", theme::green, "Повышение мощи и политики", 15, 6, 35, 4},
    {10, "Пять героев Ляншаня", theme::blue, "Повышение мощи и харизмы", 15, 14, 54, 5, true},
    {25, "Пять генералов-тигров", theme::gold, "Повышение мощи и интеллекта", 15, 18, 65, 5, true},
    {28, "Четыре корифея Суй", theme::jade, "Повышение мощи и интеллекта", 15, 21, 75, 4, true},
    {4, "Героиня", theme::pink},
    {14, "Талант и мужество", theme::pink},
    {2, "Честолюбец у власти", theme::green},
    {15, "Губительный", theme::green},
    {6, "Правитель западных земель", theme::red},
    {13, "Великий хан", theme::red},
    {9, "Герой болот и озёр", theme::blue},
    {16, "Вершитель справедливости", theme::blue},
    {17, "Известный генерал царства Шу", theme::gold},
    {18, "Верность и долг", theme::gold},
    {23, "Сердце воина", theme::violet},
    {24, "Герой Сражающихся царств", theme::violet},
    {.tag = 26, .name = "Закалённый", .theme = theme::jade, .hasOwnPictures = true},
    {.tag = 27, .name = "Воинская доблесть", .theme = theme::jade, .hasOwnPictures = true},
};

// Zero stands for "no type" in many rows, so it is refused; otherwise a search for type 0 would
// give the first such row, tag 4.
const ServantSet* findBy(int ServantSet::* field, int wanted)
{
    const auto* found = std::ranges::find(sets, wanted, field);
    return wanted != 0 && found != std::end(sets) ? found : nullptr;
}

} // namespace

const ServantSet* findSet(int tag)
{
    return findBy(&ServantSet::tag, tag);
}

const ServantSet* findSetOfType(int servantType)
{
    return findBy(&ServantSet::servantType, servantType);
}

} // namespace celebration
