// The content itself: every table fits its schema, every id that a row names exists, and every row has its icon.
#include "devserver/rows/propUseRow.hpp"
#include "rules/haloRules.hpp"
#include "rules/tables/rows/academyLvRow.hpp"
#include "rules/tables/rows/activeTimeRow.hpp"
#include "rules/tables/rows/alliancePositionRow.hpp"
#include "rules/tables/rows/baseAttrRow.hpp"
#include "rules/tables/rows/bookExpRow.hpp"
#include "rules/tables/rows/bookRow.hpp"
#include "rules/tables/rows/bookStrongPropRow.hpp"
#include "rules/tables/rows/bookUpRatioRow.hpp"
#include "rules/tables/rows/childExpRow.hpp"
#include "rules/tables/rows/childIdentityRow.hpp"
#include "rules/tables/rows/countryBaseConfigRow.hpp"
#include "rules/tables/rows/countryConfigRow.hpp"
#include "rules/tables/rows/countryTaskConfigRow.hpp"
#include "rules/tables/rows/eliminationRows.hpp"
#include "rules/tables/rows/fixedHaloRow.hpp"
#include "rules/tables/rows/honorNameRow.hpp"
#include "rules/tables/rows/mapNpcRow.hpp"
#include "rules/tables/rows/mapRow.hpp"
#include "rules/tables/rows/mapStrongholdRow.hpp"
#include "rules/tables/rows/miracleRow.hpp"
#include "rules/tables/rows/officeRow.hpp"
#include "rules/tables/rows/propRow.hpp"
#include "rules/tables/rows/sceneUnlockRow.hpp"
#include "rules/tables/rows/servantChatRow.hpp"
#include "rules/tables/rows/servantHaloBaseRow.hpp"
#include "rules/tables/rows/servantHaloRow.hpp"
#include "rules/tables/rows/servantHonorRow.hpp"
#include "rules/tables/rows/servantInfoRow.hpp"
#include "rules/tables/rows/servantLVRow.hpp"
#include "rules/tables/rows/servantPropRow.hpp"
#include "rules/tables/rows/servantRow.hpp"
#include "rules/tables/rows/servantSkillRow.hpp"
#include "rules/tables/rows/shopRows.hpp"
#include "rules/tables/rows/skinBaseRow.hpp"
#include "rules/tables/rows/skinIndexRow.hpp"
#include "rules/tables/rows/specialtyRow.hpp"
#include "rules/tables/rows/systemAreaConfigRow.hpp"
#include "rules/tables/rows/systemRulesRow.hpp"
#include "rules/tables/rows/vipRow.hpp"
#include "rules/tables/rows/warehouseRuleRow.hpp"
#include "rules/tables/rows/wifeDialogRow.hpp"
#include "rules/tables/rows/wifePositionRow.hpp"
#include "rules/tables/rows/wifeRow.hpp"
#include "rules/tables/rows/wifeSkillExpRow.hpp"
#include "rules/tables/servedTables.hpp"
#include "rules/tables/tableCatalog.hpp"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <map>

namespace {

// Fixture that loads the served tables anew for each test and offers checks that follow ids from
// one table into another. The checks use EXPECT, so one run can report several broken references
// instead of stopping at the first.
class TableContent : public testing::Test {
protected:
    // Decodes the table of each given row type. Asking for the typed table runs the row's from on
    // its content, so a row that can't be decoded ends the test with an exception.
    template <class... Rows>
    void expectFilled() const
    {
        // A keyed table keeps one row per key, so a repeated key makes it shorter than its raw
        // rows: keys 7, 3, 7 give two decoded rows against three raw ones.
        const auto check = [](const auto& table, const Value& rows, std::string_view name) {
            EXPECT_FALSE(table.empty()) << name;
            EXPECT_EQ(table.size(), rows.size()) << name << " has a key twice";
        };
        (check(tables.table<Rows>(), tables.rows(Rows::table), Rows::table), ...);
    }

    // Looks a row up by its table's key without failing hard, and names both table and key in the
    // message, since many callers share this one line.
    template <class Row>
    void expectRow(std::int64_t key) const
    {
        EXPECT_TRUE(tables.find<Row>(key)) << Row::table << " has no row " << key;
    }

    /// A servant or a wife 0 stands for the one on whom an item is used.
    void expectKnown(const Awards& awards) const
    {
        // Resources, items, servants and wives are looked up; an award of another kind passes
        // unchecked. An id of 0 is excused only for servants and wives, so a resource or item 0
        // still needs a row.
        for (const AwardEntry& award : awards) {
            if (award.kind == AwardKind::resource)
                expectRow<BaseAttrRow>(award.id);
            else if (award.kind == AwardKind::item)
                expectRow<PropRow>(award.id);
            else if (award.kind == AwardKind::servant && award.id != 0)
                expectRow<ServantRow>(award.id);
            else if (award.kind == AwardKind::wife && award.id != 0)
                expectRow<WifeRow>(award.id);
        }
    }

    static void expectPicture(std::string_view folder, int id, std::string_view extension = "png")
    {
        // Folder "props/icon" and id 12 give resources/assets/image/props/icon/12.png under the
        // install folder. Only the file's existence is checked, not that it can be read as a
        // picture.
        const Path file =
            filelib::installFolder() / fmt::format("resources/assets/image/{}/{}.{}", folder, id, extension);
        EXPECT_TRUE(std::filesystem::exists(file)) << file;
    }

    // Must stay declared before the reference below: members are initialised in declaration order,
    // and tables binds to what this one holds.
    Tables loaded = loadServedTables();
    const TableSet& tables = *loaded;
};

TEST_F(TableContent, EveryRowFitsItsSchemaAndDecodes)
{
    // Walking the folder brings a new schema under this check without a change here. The file's
    // stem is the table's name.
    for (const auto& file : std::filesystem::directory_iterator(TableFolders().content / "schemas")) {
        const std::string name = file.path().stem();
        EXPECT_TRUE(tables.has(name)) << name << " has a schema, but neither an id nor built-in rows";
        // A schema without a field list gives 0 columns and sets no width. Otherwise every row
        // must have full width, which is stricter than decoding, where a row may leave out
        // trailing columns that its type can do without.
        const auto columns = std::ssize(tables.catalog().schema(name).fields);
        for (const Value& row : tables.rows(name).items())
            EXPECT_TRUE(columns == 0 || row.size() == columns) << name << ": " << row.dump();
    }
    // Unlike the schema walk above, this list is kept by hand: a new row type is decoded and
    // checked for repeated keys here only once it is added.
    expectFilled<AcademyLvRow, ActiveTimeRow, BookExpRow, BookRow, ChildExpRow, ChildIdentityRow, CountryConfigRow,
                 FixedHaloRow, MapRow, MiracleRow, OfficeRow, PropRow, ServantChatRow, ServantHaloBaseRow,
                 ServantHaloRow, ServantHonorRow, ServantLVRow, ServantRow, ServantSkillRow, SkinBaseRow, SkinIndexRow,
                 SpecialtyRow, VipRow, WarehouseRuleRow, WifePositionRow, WifeRow, WifeSkillExpRow, AlliancePositionRow,
                 BaseAttrRow, BookStrongPropRow, BookUpRatioRow, HonorNameRow, SceneUnlockRow, ServantInfoRow,
                 ServantPropRow, SystemRulesRow, WifeDialogRow, server::PropUseRow, CountryBaseConfigRow,
                 CountryTaskConfigRow, SystemAreaConfigRow, EliminationRow, EliminationAllianceAwardRow>();
}

TEST_F(TableContent, TheShopSellsOnlyWhatExistsAndEachOfferHasItsOwnId)
{
    // Inserting an id that is already in the set reports false, so the second of two offers with
    // the same giftID fails and is named.
    std::set<int> giftIDs;
    for (const GiftRow& gift : tables.table<GiftRow>()) {
        EXPECT_TRUE(giftIDs.insert(gift.giftID).second) << gift.giftID;
        expectKnown({gift.propFormat});
    }
    for (const FavourableRow& package : tables.table<FavourableRow>())
        expectKnown(package.giftFormat);
}

TEST_F(TableContent, ServantsAndWivesNameOnlyWhatExists)
{
    for (const ServantRow& servant : tables.table<ServantRow>()) {
        // Adds the servant's name to every failure in this round of the loop. The helpers would
        // otherwise report only their own line and the missing key.
        SCOPED_TRACE(servant.name);
        expectRow<SpecialtyRow>(servant.specialtyID);
        expectRow<ServantInfoRow>(servant.servantID);
        expectKnown(servant.unLockFormat);
        // Books are held in groups. BookExpRow is keyed by star, so each book is followed through
        // its own row to the star that sets its experience.
        for (const auto& group : servant.books)
            for (const int bookID : group)
                expectRow<BookExpRow>(tables.row<BookRow>(bookID).star);
        for (const StartingSkill& skill : servant.skills)
            expectRow<ServantSkillRow>(skill.skillID);
        // The row that the server names is the one our attribute rule reads.
        if (servant.haloNoUpdate != 0)
            EXPECT_EQ(findFixedHalo(servant.servantID, servant.servantType), &fixedHalos()[servant.haloNoUpdate - 1]);
        // A halo is described in two tables under the same id: the base row names the halos that
        // come before it, and the level row holds the upgrade prices, of which only the first
        // level's is checked.
        for (const int haloID : servant.halo) {
            for (const int before : tables.row<ServantHaloBaseRow>(haloID).preFixHalo)
                expectRow<ServantHaloBaseRow>(before);
            expectKnown({tables.row<ServantHaloRow>(haloID).haloLVConfig.at(0).upgradeFormat});
        }
    }
    for (const ServantHonorRow& honor : tables.table<ServantHonorRow>()) {
        // The level cap of a title must itself be a row of the level table, or a servant at the
        // cap would have no level data.
        expectRow<ServantLVRow>(honor.maxServantLV);
        expectKnown(honor.needFormat);
        expectKnown(honor.rewardFormat);
        // The regalia a promotion asks for are named after the title it gives, as the servant card names it.
        for (const AwardEntry& need : honor.needFormat)
            if (const PropRow* item = need.kind == AwardKind::item ? tables.find<PropRow>(need.id) : nullptr) {
                // The title must close the item's name, while the effect text may mention it
                // anywhere, hence the two different searches.
                EXPECT_TRUE(item->name.view().ends_with(honor.name.view())) << item->name.view();
                EXPECT_NE(item->effect.view().find(honor.name.view()), std::string_view::npos) << item->effect.view();
            }
    }
    // Wrapping the id in a servant award sends it through expectKnown, where 0 is excused, so an
    // office that unlocks no servant passes.
    for (const OfficeRow& office : tables.table<OfficeRow>())
        expectKnown({AwardEntry::servant(office.unLockServantID, ServantSub::unlock)});
    for (const WifeRow& wife : tables.table<WifeRow>()) {
        for (const WifeSkillRow& skill : wife.skill) {
            // The id is looked up directly here, so 0 gets no exemption and the skill must name a
            // servant with a row.
            expectRow<ServantRow>(skill.effectFormat.servantID);
            // The experience list of a skill's type must reach its highest level: a maxLV of 10
            // needs at least ten entries. A longer list is fine, as skills of one type may stop at
            // different levels.
            EXPECT_GE(std::ssize(tables.row<WifeSkillExpRow>(skill.skillType).exp), skill.maxLV);
            // Login names a skill by its position or by its favour, so the two must never coincide.
            EXPECT_GT(skill.favor, std::ssize(wife.skill));
        }
    }
    for (const ChildIdentityRow& identity : tables.table<ChildIdentityRow>()) {
        expectKnown(identity.marryFormat);
        expectKnown(identity.marryRewardFormat);
    }
    // The first reward of an academy level is looked up as a book, whatever kind the award states,
    // so a different reward must not be put in front of it.
    for (const AcademyLvRow& level : tables.table<AcademyLvRow>())
        expectRow<BookRow>(level.rewardFormat.at(0).id);
}

TEST_F(TableContent, ItemsOutfitsAndResourcesHaveTheirIconsAndEffects)
{
    // An item with its own propUrl is not expected to have a picture under its id.
    for (const PropRow& prop : tables.table<PropRow>())
        if (prop.propUrl.empty())
            expectPicture("props/icon", prop.propID);
    // An item can give fixed awards and a choice of one, so both lists are followed. Each choice
    // holds a single award and is wrapped as a list for expectKnown.
    for (const auto& use : tables.table<server::PropUseRow>()) {
        expectRow<PropRow>(use.propID);
        expectKnown(use.awards);
        for (const auto& choice : use.oneOf)
            expectKnown({choice.award});
    }
    // The same number is kept in two tables: the fruit's formatNum and the sub of the first award
    // that using it gives. A change to one must be made to the other as well.
    for (const ServantPropRow& fruit : tables.table<ServantPropRow>())
        EXPECT_EQ(tables.row<server::PropUseRow>(fruit.propID).awards.at(0).sub, fruit.formatNum);
    // Each resource has two pictures under the same id, in separate folders, and both are needed.
    for (const BaseAttrRow& resource : tables.table<BaseAttrRow>()) {
        expectPicture("props/res", resource.id);
        expectPicture("res", resource.id);
    }
    for (const SkinBaseRow& skin : tables.table<SkinBaseRow>()) {
        expectPicture("props/skinIcon", skin.skinID);
        // A form with expiredDays of 0 never runs out. The count below demands exactly one per
        // outfit: none would leave it without a permanent form, and two would make the choice
        // ambiguous.
        const auto isPermanentForm = [&](const SkinIndexRow& form) {
            return form.skinID == skin.skinID && form.expiredDays == 0;
        };
        EXPECT_EQ(std::ranges::count_if(tables.table<SkinIndexRow>(), isPermanentForm), 1) << skin.skinName;
        // goalID names a wife or a servant depending on skinType. Leaving the round here keeps a
        // wife's id from being looked up as a servant's below.
        if (skin.skinType == SkinType::wife) {
            expectRow<WifeRow>(skin.goalID);
            continue;
        }
        // The sub of the outfit's first effect names a book. It must not occur in any group of the
        // servant's own books, so the outfit brings a book that the servant doesn't already have.
        for (const auto& group : tables.row<ServantRow>(skin.goalID).books)
            EXPECT_EQ(std::ranges::count(group, tables.row<BookRow>(skin.effect.at(0).sub).bookID), 0);
    }
}

TEST_F(TableContent, EveryChapterHasItsStrongholdsItsBossAndItsPictures)
{
    // This is a minimum: more chapters may exist, and the loop below checks those too. With fewer
    // the test stops at the ASSERT.
    constexpr std::size_t shownChapters = 200;
    const auto& chapters = tables.table<MapRow>();
    ASSERT_GE(chapters.size(), shownChapters);
    // Reading a missing key of these maps creates a 0, so a chapter without strongholds fails the
    // counts below instead of being passed over.
    std::map<int, int> strongholds, bosses;
    for (const MapStrongholdRow& stronghold : tables.table<MapStrongholdRow>()) {
        ++strongholds[stronghold.mapID];
        // isBoss adds 1 or 0, so the boss is counted among the six strongholds and not on top of
        // them.
        bosses[stronghold.mapID] += stronghold.isBoss;
        expectPicture("battle/field", stronghold.battleImageID, "jpg");
    }
    for (const MapRow& chapter : chapters) {
        EXPECT_EQ(strongholds[chapter.mapID], 6) << chapter.mapID;
        EXPECT_EQ(bosses[chapter.mapID], 1) << chapter.mapID;
        // Maps are found by imageID but boss pictures by bossID, so chapters can share either
        // without sharing the other.
        expectPicture("campaign/map", chapter.imageID, "jpg");
        expectPicture("campaign/boss", chapter.bossID);
        expectPicture("campaign/bossHead", chapter.bossID);
    }
    // Each enemy needs both a head and a body picture under its npcID.
    for (const MapNpcRow& enemy : tables.table<MapNpcRow>()) {
        expectPicture("map/npc_head", enemy.npcID);
        expectPicture("map/npc_body", enemy.npcID);
    }
}

} // namespace

// Every event the server schedules ends within weeks of any day of its life, as on a live server, so that every
// countdown counts what a player waits for.
TEST(EventSchedules, EveryEventEndsWithinWeeks)
{
    // The ages are seconds since the server's first day, and each needs its own load because the
    // schedules served depend on today. At 40 days, for example, an event on show may end on day
    // 68 at the latest.
    constexpr Seconds day = 86400, longestShown = 28 * day;
    for (const Seconds age : {Seconds{0}, 3 * day, 40 * day, 400 * day}) {
        const Tables served = loadServedTables({.today = age});
        for (const ActiveTimeRow& group : served->table<ActiveTimeRow>())
            for (const ActiveTimeDetail& event : group.activeDetail) {
                // The trace gives the age in whole days with the group and event, since the same
                // event is checked at four ages.
                SCOPED_TRACE(fmt::format("day {}, group {}, event {}", age / day, group.activeType, event.smallType));
                // An event that isn't shown yet may end later than the limit, as no countdown for
                // it is visible. One that is already over gives a negative difference and passes.
                if (event.shownFrom <= age)
                    EXPECT_LE(event.shownUntil - age, longestShown);
            }
    }
}
