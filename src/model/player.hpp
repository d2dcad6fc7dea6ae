// What follows for the logged-in player from the record and the tables: office, VIP, attributes, title and bag.
// A row that is returned lasts until the tables are next loaded.
#pragma once

#include "rules/production.hpp"
#include "rules/servantRules.hpp"
#include "util/russian.hpp"

struct MapRow;
struct VipRow;

namespace player {

/// "Нет" for a level that no office has.
std::string getOfficeName(int officeLV);
std::string getOfficeName();
/// The office as a person says it: "старший чиновник четвёртого ранга", where a label writes "Ст. чиновник IV
/// ранга". The table's name for an office that the client does not know in full.
std::string getOfficeSpoken(int officeLV);
const OfficeRow& getOfficeCfg();
/// Null in the highest office.
const OfficeRow* getNextOfficeCfg();
bool getIsCanUp();

/// Its `energy`, `vitality` and `physical` are the caps of dates, heir training and town outings.
const VipRow& getVipConfig();

/// A chapter, or the one before it for a player who has passed the last; null when there is neither.
const MapRow* getCurMapConfig(int mapID);
const MapRow* getCurMapConfig();
/// The chapter last cleared; null in the first.
const MapRow* getPreMapConfig();

// These are worked out at every call.
ServantStats servantStats();
Attributes getAttrs();
Amount getInfluence();
int getProducingMax(ProducingKind kind);
Amount getProducingNumber(ProducingKind kind);
Seconds getProducingCoolTime();
/// Of the whole army.
Amount getFightValue();
/// Of an owned servant, with the bonus of the player's state.
Amount getServantFightValue(int servantID);

/// The title to show, or 0 for none or one that has run out.
int getHonor();
/// Whether something is worn and still lasts.
bool getHonorPast();
/// The special figure while its item lasts, else 0.
int getHuaAnFigureID();

/// Whose face a figure is: the base faces 1 to 14 and some avatars are men's, 1001 to 1014 and the other avatars
/// women's. A figure of neither, or none yet, is spoken to as a man.
russian::Sex sexOfFigure(int figureID);
/// The player's, by the figure chosen.
russian::Sex sex();

/// The item ids of the bag, in the table's order. An item that this channel may not see is among them.
std::vector<int> getExistProps();
/// The ids of all titles and robes, held or not.
std::vector<int> getClothProps();
/// The outfit items that are held, ascending.
std::vector<int> getExistSkinProps();
bool isPropShown(int propID);

/// The one-key actions that open with progress.
enum class Limit { oneKeyProducing = 1, oneKeyFind, oneKeyChild, oneKeyWife, oneKeyPrisoner, autoStudy };
/// `value` is, in the order of the kinds: office, VIP level, heir seats, VIP level, prisoners, college seats.
bool checkLimit(Limit kind, int value);

} // namespace player
