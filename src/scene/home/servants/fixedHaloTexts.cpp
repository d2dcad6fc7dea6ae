#include "scene/home/servants/fixedHaloTexts.hpp"

#include "rules/haloRules.hpp"

namespace servants {
namespace {

constexpr std::string_view all = "Повышение всех характ-к";
constexpr std::string_view force = "Повышение характ-к мощи";
constexpr std::string_view forceAndBrains = "Повышение характ-к мощи и интеллекта";

constexpr FixedHaloTexts texts[] = {
    {6, 0, 6, "4 великих честолюбивца", "Повышение характ-к мощи и политики", " из 4 великих честолюбивцев"},
    {7, 0, 7, "5 героинь", force, " из 5 девушек-воинов"},
    {14, 0, 14, "5 героев Ляншань", "Повышение характ-к мощи и харизмы", " из 5 героев Ляншань"},
    {18, 0, 26, "Пять генералов-тигров", forceAndBrains, " из 5 генералов-тигров"},
    {21, 0, 32, "Четыре корифея Суй", forceAndBrains, " из 4 корифеев Суй"},
    {0, 50, 9, "Сановник трех императоров", all},
    {0, 51, 10, "Учитель уездной управы", all},
    {0, 59, 16, "Свободный от запретов", all},
    {0, 60, 17, "Недоверчивый и трусливый", forceAndBrains},
    {0, 61, 18, "Опора престола", "Бонус к характ-кам мощи и политики"},
    {0, 62, 23, "Провидец", all},
    {0, 63, 24, "Любить всех, отрицать агрессию", force},
    {0, 64, 25, "Вольный дух", "Повышение характ-к интеллекта и харизмы"},
    {0, 79, 35, "Прирожденный мудрец", all},
};

} // namespace

const FixedHaloTexts& textsOf(const FixedHalo& halo)
{
    for (const FixedHaloTexts& entry : texts)
        if (entry.servantType == halo.servantType && entry.servantID == halo.servantID)
            return entry;
    throw std::logic_error("a fixed halo has no texts");
}

} // namespace servants
