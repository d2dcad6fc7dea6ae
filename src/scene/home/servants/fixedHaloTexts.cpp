/*
 * Pairs each fixed halo with its icon and wording through a constant table, searched by servant
 * type and id. Callers get a reference into the table, valid for the whole run.
 */
#include "scene/home/servants/fixedHaloTexts.hpp"

#include "rules/haloRules.hpp"

namespace servants {
namespace {

constexpr std::string_view all = "все характеристики";
constexpr std::string_view force = "мощь";
constexpr std::string_view forceAndBrains = "мощь и интеллект";

// A set's halo has a type and a zero id, a servant's own halo a zero type and an id. Keep each
// pair unique, as the first match wins.
constexpr FixedHaloTexts texts[] = {
    {6, 0, 6, "Четыре великих честолюбца", "мощь и политика", " из 4 великих честолюбцев"},
    {7, 0, 7, "Пять героинь", force, " из 5 героинь"},
    {14, 0, 14, "Пять героев Ляншаня", "мощь и харизма", " из 5 героев Ляншаня"},
    {18, 0, 26, "Пять генералов-тигров", forceAndBrains, " из 5 генералов-тигров"},
    {21, 0, 32, "Четыре корифея Суй", forceAndBrains, " из 4 корифеев Суй"},
    {0, 50, 9, "Сановник трёх императоров", all},
    {0, 51, 10, "Учитель уездной управы", all},
    {0, 59, 16, "Свободный от запретов", all},
    {0, 60, 17, "Недоверчивый и трусливый", forceAndBrains},
    {0, 61, 18, "Опора престола", "мощь и политика"},
    {0, 62, 23, "Провидец", all},
    {0, 63, 24, "Всеобщая любовь и отказ от войн", force},
    {0, 64, 25, "Вольный дух", "интеллект и харизма"},
    {0, 79, 35, "Прирождённый мудрец", all},
};

} // namespace

const FixedHaloTexts& textsOf(const FixedHalo& halo)
{
    for (const FixedHaloTexts& entry : texts)
        if (entry.servantType == halo.servantType && entry.servantID == halo.servantID)
            return entry;
    // Reached when a halo has no row above, so a new fixed halo needs one.
    throw std::logic_error("a fixed halo has no texts");
}

} // namespace servants
