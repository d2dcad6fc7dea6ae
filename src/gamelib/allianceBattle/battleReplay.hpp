// The replay screen's group; the contests open it through `createBattleReplay`.
#pragma once

#include "engine/text/text.hpp"
#include "gamelib/allianceBattle/battleScreens.hpp"
#include "gamelib/allianceBattle/fighterFigure.hpp"
#include "ui/maskLayer.hpp"

#include <memory>

class ScrollView;

namespace allianceBattle {

struct CommentaryContext;

class AlliancePanel;

class BattleReplay : public Group {
public:
    explicit BattleReplay(ReplayOptions options);

    void play(int playType);

private:
    void showFightAnimation(bool isSkip);
    /// Lays out `texts` from `from` on, a few a frame, out of sight.
    void layOutAhead(std::shared_ptr<std::vector<TextMaker>> texts, std::size_t from = 0);
    void fightNotice();
    void refreshData(Phase phase, Side side);
    /// The commentary's heading and opening lines; gives the height that they take.
    float addOpening(Handle<Group> parent) const;
    void addNotice(int number, std::string text, Color color);
    /// Shows only the lines near the commentary's window: a long battle writes hundreds, and each would be drawn.
    void showNearNotices();
    CommentaryContext commentaryContext() const;
    void endOfStream();
    /// `isNoFight`: there was nothing to replay, and the plate has no buttons.
    void showPlate(bool isWin, bool isNoFight);
    void restart(Handle<Group> plate);
    void close();

    ReplayOptions options;
    BattleModel& model;
    Handle<Group> battleLayer;
    /// What a played replay shows, readied at its start.
    Handle<Group> prepared;
    Handle<Group> commentaryPanel;
    Handle<ScrollView> notices;
    /// The commentary's lines with their top and bottom in its content, in order.
    struct NoticeLine {
        Handle<DisplayObject> line;
        float top = 0, bottom = 0;
    };
    std::vector<NoticeLine> noticeLines;
    Handle<Group> opening;
    Handle<ui::MaskLayer> isMoved;
    std::array<Handle<AlliancePanel>, 2> panels;
    Handle<DisplayObject> emblem;
    std::unique_ptr<FighterStage> stage;
    std::unique_ptr<BattlePace> pace;
    int myType = 0;
    int noticeNumber = 1;
    float nextNoticeY = 0;
    bool isPlayable = false;
    bool isSkipping = false;
};

} // namespace allianceBattle
