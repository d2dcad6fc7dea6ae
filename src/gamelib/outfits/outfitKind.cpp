/*
 * Keeps what differs between servants and wives in two constant tables of functions, texts and
 * measures, from which `kindOf` picks, so that shared outfit code need not branch on the type. The
 * texts take their numbers from `giftOf`: a servant's outfit brings a book or raises its level, a
 * wife's raises closeness.
 */
#include "gamelib/outfits/outfitKind.hpp"

#include "data/serverData.hpp"
#include "gamelib/figures/familyFigure.hpp"
#include "gamelib/figures/servantFigure.hpp"
#include "model/names.hpp"
#include "rules/outfitRules.hpp"
#include "rules/tables/rows/bookRow.hpp"
#include "ui/gColor.hpp"
#include "util/numlib.hpp"

#include <fmt/format.h>

namespace outfits {
namespace {

/// "Использован облик «Свадебный наряд» (Сяо Юй)"
std::string openingOf(Spending spending, const SkinBaseRow& outfit, const std::string& owner)
{
    return fmt::format("{} облик «{}» ({})", spending == Spending::obtain ? "Использован" : "Обновлён",
                       outfit.skinName.str(), owner);
}

TextRun stepOf(const SkinBaseRow& outfit)
{
    // The leading space parts this run from the text before it, as both announcements put it last:
    // a step of 5 reads " +5".
    return {fmt::format(" +{}", giftOf(outfit).step), gColor::green};
}

std::string promiseBook(const SkinBaseRow& outfit, Spending spending)
{
    const OutfitGift gift = giftOf(outfit);
    // An upgrade needs only the step, so it returns before the book's row is looked up; the row
    // serves the first use, which names the stars and the specialty.
    if (spending == Spending::upgrade)
        return fmt::format("(Результат повышения: уровень специальных книг +{})", numlib::grouped(gift.step));
    const auto& book = serverData().tables().row<BookRow>(gift.bookID);
    return fmt::format("(При использовании откроется книга: {} зв., {})", numlib::grouped(book.star),
                       getSpecialtyName(static_cast<int>(book.specialtyID)));
}

std::vector<TextRun> announceBook(const SkinBaseRow& outfit, Spending spending)
{
    const std::string opening = openingOf(spending, outfit, getServantName(outfit.goalID));
    const std::string book = getBookName(giftOf(outfit).bookID);
    // The first use names the opened book in a single run without a step; an upgrade ends in a
    // separate run, so that the gain alone is green.
    if (spending == Spending::obtain)
        return {{opening + ", открыта книга «" + book + "»"}};
    return {{opening + ", «" + book + "» уровень"}, stepOf(outfit)};
}

// The parameter is unnamed because the first item and an upgrade promise the same gain; it stays
// for the signature that `Kind::promise` requires.
std::string promiseFavor(const SkinBaseRow& outfit, Spending)
{
    return fmt::format("(Эффект от использования: Близость +{})", numlib::grouped(giftOf(outfit).step));
}

std::vector<TextRun> announceFavor(const SkinBaseRow& outfit, Spending spending)
{
    return {{openingOf(spending, outfit, getWifeName(outfit.goalID)) + ", близость"}, stepOf(outfit)};
}

Handle<Image> createServant(Handle<Group> parent, int servantID, int skinID)
{
    return figures::servant::createFullBody(parent, {servantID, skinID});
}

Handle<Image> createWife(Handle<Group> parent, int wifeID, int skinID)
{
    return figures::wife::createFullBody(parent, {wifeID, skinID});
}

constexpr Kind servants{.nameOf = getServantName,
                        .createFullBody = createServant,
                        .promise = promiseBook,
                        .result = announceBook,
                        .upgradeText = "Повысить уровень",
                        .nichePath = "assets/image/outfits/servantNiche.png",
                        .pitch = 230,
                        .sideScale = 0.5f / 0.6f,
                        .remembersSpentItems = false,
                        .itemsLevel = 8,
                        .resultLevel = 12};

// Side slots shrink to 0.8 and stand 250 apart, so a tap counts as a neighbour's beyond 125.
constexpr Kind wives{.nameOf = getWifeName,
                     .createFullBody = createWife,
                     .promise = promiseFavor,
                     .result = announceFavor,
                     .upgradeText = "Повысить уровень",
                     .nichePath = "assets/image/outfits/wifeNiche.png",
                     .pitch = 250,
                     .sideScale = 0.28f / 0.35f,
                     .remembersSpentItems = true,
                     .itemsLevel = 12,
                     .resultLevel = 13};

} // namespace

const Kind& kindOf(SkinType skinType)
{
    // Whatever is not `servant` gets the wives' table. Both tables are constants that last for the
    // whole run, so callers may hold the reference.
    return skinType == SkinType::servant ? servants : wives;
}

} // namespace outfits
