/*
 * Builds the window of one outfit in its constructor: background, light and wearer first, then the
 * plate of its holder and the plate of what it gives. Bells, shown values and gift text depend on
 * whether the outfit is a servant's or a wife's. From the holder's plate a link asks the model for
 * the ranking, and the answer opens a second popup that reads the rows from the model. The options
 * are read during construction, so what a later tap needs is copied out of them.
 */
#include "scene/map/outfitHall/outfitDetail.hpp"

#include "data/runtimeData.hpp"
#include "data/serverData.hpp"
#include "engine/display/image.hpp"
#include "engine/display/shapes.hpp"
#include "gamelib/dialogs/windowPopup.hpp"
#include "gamelib/figures/bookIcon.hpp"
#include "gamelib/figures/effects.hpp"
#include "gamelib/outfits/outfitKind.hpp"
#include "gamelib/ranking/rankList.hpp"
#include "gamelib/widgets/buttons.hpp"
#include "gamelib/widgets/labels.hpp"
#include "gamelib/widgets/plates.hpp"
#include "model/labels.hpp"
#include "model/names.hpp"
#include "model/player.hpp"
#include "model/userModel.hpp"
#include "rules/outfitRules.hpp"
#include "rules/tables/rows/bookRow.hpp"
#include "ui/animations.hpp"
#include "ui/press.hpp"
#include "ui/text.hpp"
#include "util/numlib.hpp"

#include <fmt/format.h>

namespace outfitHall {
namespace {

// The ranking is opened out of the detail window, so its level is the higher one.
constexpr int detailLevel = 6, rankLevel = 7;
// The plates are placed by their middles, so these offsets keep them apart: the ribbon ends at
// 120, the holder's plate spans 130 to 350 and the gift's 415 to 645.
constexpr float giftY = 420, holderY = 160;

/// A bell over a wife's outfit: where it hangs, how large, how tilted and how fast it rings.
struct Bell {
    Point at;
    float scale;
    float rotation;
    Millis pass;
};
// The two outer pairs of braces belong to std::array and the array inside it; after them each Bell
// opens with its Point. Positions count from the panel's middle, with negative y above it.
constexpr std::array<Bell, 5> bells{{{{-300, -540}, 1.2f, -10, 2000},
                                     {{-185, -455}, 0.8f, 8, 2500},
                                     {{-75, -565}, 0.7f, -4, 1500},
                                     {{185, -465}, 0.9f, -8, 1500},
                                     {{270, -385}, 0.75f, 12, 1500}}};

// Reads model.ranking() once, while being built, and requests nothing itself, so it must be
// created after the answer to reqRank has arrived.
class OutfitRanking : public WindowPopup {
public:
    OutfitRanking(const LingyangeViewModel& model, const SkinBaseRow& outfit)
        : WindowPopup({.name = "outfitRanking",
                       .titlePath = "assets/image/title/title125.png",
                       .level = rankLevel,
                       .width = 690,
                       .height = 980})
    {
        const bool isServant = outfit.skinType == SkinType::servant;
        const std::string head = isServant ? "Общие хар-ки" : "Близость";
        // The bottom 150 units are kept from the list, which ends 12 higher still. The note stands
        // at 146 above the bottom edge and the player's plate, 120 high, fills the rest up to 120.
        constexpr float footer = 150;
        gUI::RankListOptions list{
            .parent = content, .area = area(), .columns = {{"Игрок", 3}, {head, 2}}, .rowHeight = 72};
        list.area.bottom -= footer + 12;
        int ownPlace = 0;
        for (const SkinRankRow& row : model.ranking()) {
            list.lines.push_back({.cells = {fmt::format("{} ({})", row.nickName, gFunc::getPlatString(row.areaType)),
                                            numlib::Y(row.value)},
                                  .isOwn = row.userID == userModel().userID});
            // The place is the row's position in the list, counted after it was added: an own row
            // that comes third finds three lines and gives 3. The first match wins, and 0 is left
            // to mean that the player is not listed.
            if (row.userID == userModel().userID && ownPlace == 0)
                ownPlace = static_cast<int>(list.lines.size());
        }
        gUI::createRankList(list);
        ui::newText({.parent = content,
                     .text = "*Данные рейтинга могут отставать от последней статистики",
                     .size = 18,
                     .color = gColor::muted,
                     .fitWidth = area().width(),
                     .y = area().bottom - footer + 4});
        const auto plate = gUI::createPlate({.parent = content,
                                             .name = "own",
                                             .kind = gUI::PlateKind::well,
                                             .width = area().width(),
                                             .height = footer - 30,
                                             .y = area().bottom - (footer - 30) / 2});
        const Rect inner = plate->inner(24);
        // The player's own value comes from the user's data and not from the ranking, so it is
        // there without a place and may differ from the listed one. It stays 0 if the player lacks
        // this servant or wife.
        Amount own = 0;
        if (isServant) {
            if (const auto servant = userModel().servants.find(outfit.goalID); servant != userModel().servants.end())
                own = player::servantStats().getTotalAttr(servant->second);
        } else if (const auto wife = userModel().wives.find(outfit.goalID); wife != userModel().wives.end()) {
            own = wife->second.favor;
        }
        gUI::createValueLine({.parent = plate,
                              .text = "Игрок: ",
                              .value = userModel().nickName,
                              .width = 310,
                              .x = inner.left,
                              .y = -24});
        gUI::createValueLine({.parent = plate,
                              .text = "Сервер: ",
                              .value = gFunc::getPlatQu(runtimeData().areaType.value_or(0)),
                              .width = 280,
                              .x = inner.left + 330,
                              .y = -24});
        // A place of 0 is replaced by a text, in another colour, and never printed as a number.
        gUI::createValueLine({.parent = plate,
                              .text = "Рейтинг: ",
                              .value = ownPlace > 0 ? numlib::grouped(ownPlace) : "Пока нет рейтинга",
                              .valueColor = ownPlace > 0 ? gColor::lightWhite : gColor::green,
                              .width = 310,
                              .x = inner.left,
                              .y = 24});
        gUI::createValueLine({.parent = plate,
                              .text = head + ": ",
                              .value = numlib::Y(own),
                              .valueColor = gColor::green,
                              .width = 280,
                              .x = inner.left + 330,
                              .y = 24});
    }
};

} // namespace

// The order of the calls is the order in which the pieces are stacked, so the background has to
// come first and the plates after the figure.
OutfitDetail::OutfitDetail(LingyangeViewModel& model, const DetailOptions& options)
    : Popup({.level = detailLevel, .dim = 1, .popsIn = false, .popsOut = false})
{
    setName("outfitDetail");
    const SkinBaseRow& outfit = options.outfit;
    const bool isServant = outfit.skinType == SkinType::servant;
    newImageRect(panel, isServant ? "assets/image/scene/lingyange/bg2.jpg" : "assets/image/scene/lingyange/bg3.jpg",
                 stageSize);
    gUI::createRoundButton({.parent = panel, .x = 320, .y = -600, .onRelease = [this] { dismiss(); }});
    // A turning light behind the wearer stands in for the skeletal decorations.
    const auto light = newImageRect(panel, "assets/image/celebration/rays.png", {760, 760}, 0, -260);
    light->setTint(isServant ? Color::rgb(0xffc85a) : Color::rgb(0xff8ab8));
    // Additive blending adds the tinted light to the background's colours instead of covering
    // them; the halved alpha keeps it weak.
    light->setAdditive(true);
    light->setAlpha(0.5f);
    animations::circle(light, 15000);
    if (!isServant)
        addBells();
    // The kind supplies both the figure and the wearer's name, so no branch on servant or wife is
    // needed here. goalID tells the wearer, skinID what is worn.
    const auto& kind = outfits::kindOf(outfit.skinType);
    const auto body = kind.createFullBody(panel, outfit.goalID, outfit.skinID);
    body->setScale(0.75f);
    body->setPosition({0, -220});
    gUI::createPlate({.parent = panel,
                      .name = "outfitName",
                      .text = outfit.skinName + " (" + kind.nameOf(outfit.goalID) + ")",
                      .kind = gUI::PlateKind::ribbon,
                      .size = 26,
                      .width = 460,
                      .height = 60,
                      .y = 90});
    addHolder(model, options);
    addGift(options);
}

void OutfitDetail::addBells()
{
    for (const Bell& bell : bells) {
        // One pass of the effect takes the bell's own time, and it repeats until the panel goes.
        const auto sprite = gUI::createEffectSprite(
            {.parent = panel, .name = "lingdang", .x = bell.at.x, .y = bell.at.y, .time = bell.pass, .loop = forever});
        sprite->setScale(bell.scale);
        sprite->setRotation(bell.rotation);
    }
}

// Shows the holder's name, a link to the ranking unless the outfit is the player's own, and values
// that suit the outfit's kind.
void OutfitDetail::addHolder(LingyangeViewModel& model, const DetailOptions& options)
{
    const auto plate = gUI::createPlate(
        {.parent = panel, .kind = gUI::PlateKind::shade, .width = 690, .height = 220, .y = holderY + 80});
    // Without a holder the plate carries just this note. The return also guards the dereference
    // below.
    if (!options.holder) {
        ui::newText({.parent = plate, .text = "Ни у кого пока нет этого облика", .size = 26, .color = gColor::muted});
        return;
    }
    const SkinHolderRow& holder = *options.holder;
    ui::newStrokeText({.parent = plate,
                       .name = "holder",
                       .text = fmt::format("{} ({})", holder.nickName, gFunc::getPlatString(holder.areaType)),
                       .size = 26,
                       .color = gColor::yellow,
                       .y = -80});
    if (!options.isOwn) {
        const auto link = ui::newText({.parent = plate,
                                       .name = "rankLink",
                                       .text = "Посмотреть рейтинговую таблицу",
                                       .size = 22,
                                       .color = gColor::green,
                                       .y = -40});
        // The link's underline, two units high. Its width of 340 is fixed, so it must be adjusted
        // by hand if the link's text or size changes.
        newRect(plate, {-170, -26, 170, -24}, gColor::green);
        // The options are a reference that may be gone by the time of the tap, so the handler
        // keeps its own copy of the outfit. The model is captured by reference and has to outlive
        // this window.
        const SkinBaseRow outfit = options.outfit;
        gFunc::setTap(link, [this, &model, outfit] {
            // The popup is created inside the callback because its constructor reads the rows this
            // request brings. The inner lambda copies the outfit again, as the answer can come
            // after the tap's handler has returned.
            model.reqRank(outfit.skinType, outfit.skinID,
                          whileShown([this, &model, outfit] { add<OutfitRanking>(model, outfit); }));
        });
    }
    std::vector<std::pair<std::string, std::string>> lines;
    // A servant's outfit without the servant's details leaves the lines empty, and the plate then
    // ends with the name and the link.
    if (options.outfit.skinType == SkinType::servant && options.servant) {
        const Attributes& attrs = options.servant->attributes;
        lines = {{"Общие хар-ки: ", numlib::Y(attrs.total())},
                 {"Мощь: ", numlib::Y(attrs[Attribute::force])},
                 {"Интеллект: ", numlib::Y(attrs[Attribute::brains])},
                 {"Политика: ", numlib::Y(attrs[Attribute::political])},
                 {"Харизма: ", numlib::Y(attrs[Attribute::charm])}};
    } else if (options.outfit.skinType == SkinType::wife) {
        // A wife's values are part of the holder's row, so no further details are needed.
        lines = {{"Близость красавицы: ", numlib::grouped(holder.favor)},
                 {"Обаяние красавицы: ", numlib::grouped(holder.charm)}};
    }
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // Two values share a row: indexes 0 and 1 stand at y 5, and index 4, the servant's fifth
        // value, starts the third row at 85. The plate reaches 110 below its middle, so a fourth
        // row, at 125, would fall outside it.
        const std::size_t row = i / 2;
        gUI::createValueLine({.parent = plate,
                              .text = lines[i].first,
                              .value = lines[i].second,
                              .width = 300,
                              .x = i % 2 == 0 ? -320.f : 20.f,
                              .y = 5 + 40 * static_cast<float>(row)});
    }
}

// A wife's outfit is described by its own text; otherwise the plate shows the book that the outfit
// gives.
void OutfitDetail::addGift(const DetailOptions& options)
{
    const auto plate = gUI::createPlate(
        {.parent = panel, .kind = gUI::PlateKind::panel, .width = 710, .height = 230, .y = giftY + 110});
    ui::newStrokeText({.parent = plate, .text = "Хар-ки облика", .size = 26, .color = gColor::yellow, .y = -85});
    if (options.outfit.skinType == SkinType::wife) {
        ui::newText({.parent = plate, .text = options.outfit.text, .size = 22, .width = 640, .y = 10});
        return;
    }
    ui::newText({.parent = plate,
                 .text = "После использования можно получить новую книгу",
                 .size = 22,
                 .color = gColor::muted,
                 .y = -45});
    const int bookID = giftOf(options.outfit).bookID;
    // An id without a row in the tables yields null, and the plate keeps its heading and note
    // without a book.
    const BookRow* book = serverData().tables().find<BookRow>(bookID);
    if (!book)
        return;
    // The book counts as level 1 unless the servant's details were passed and that servant owns
    // it, in which case the owned level is shown.
    int level = 1;
    if (options.servant)
        if (const auto owned = std::ranges::find(options.servant->books, bookID, &Book::bookID);
            owned != options.servant->books.end())
            level = owned->bookLV;
    const auto icon = figures::createBookIcon(plate, book->specialtyID);
    icon->setScale(0.8f);
    icon->setPosition({-280, 30});
    figures::createStars(plate, book->star, 22)->setPosition({-120, 60});
    ui::newText({.parent = plate,
                 .text = fmt::format("«{}» ур. {}", book->name, level),
                 .size = 24,
                 .x = -210,
                 .y = 15,
                 .anchor = anchor::left});
    // The value is stars times level, so a 4-star book at level 10 shows 40. The stars are turned
    // into an Amount first so that the product isn't computed in int.
    gUI::createValueLine({.parent = plate,
                          .text = "Способности (" + getSpecialtyName(static_cast<int>(book->specialtyID)) + "): ",
                          .value = numlib::grouped(Amount{book->star} * level),
                          .width = 280,
                          .x = 40,
                          .y = 60});
}

} // namespace outfitHall
