// The day's run of stages and its requests. The two screens' ViewModels differ only in how they read an answer.
#pragma once

#include "gamelib/navigation/viewModel.hpp"
#include "scene/map/dailyWaves/grind.hpp"

namespace dailyWaves {

struct Enemy {
    int npcID = 0;
    std::string name;
    Amount soldier = 0;
    /// What it may give.
    Awards awardFormat;
    Amount npcPower = 0;

    static Enemy from(const Value& row);
};

/// Where the player stands, as the last answer had it. A stage is a wave of enemies or a trade post.
struct Run {
    /// The next to be won, from 1.
    int stage = 1;
    int lastStage = 0;
    /// The most waves ever won; in the trade, 1 once instant trades are open.
    int hisMax = 0;
    int oneKeyNeedWave = 0;
    Amount ownScore = 0;
    /// The player's soldiers, or coins.
    Amount purse = 0;

    // The expedition's: what a won wave gives, the player's experience, and the enemies to choose from.
    Amount score = 0;
    Amount userExp = 0;
    std::optional<Amount> exp;
    std::vector<Enemy> npcList;

    /// The trade's: what the current post may give.
    Awards nextAward;

    bool isFinished() const { return stage > lastStage; }
};

/// Of a single fight or trade, or of several at once.
struct Outcome {
    Awards awardWin;
    /// The soldiers or coins that the rival of a single one has kept.
    Amount rivalLeft = 0;
    int stagesWon = 0;
    Amount score = 0;
    Amount exp = 0;
    Amount spent = 0;

    bool isWin() const { return stagesWon != 0; }
};

struct Ranking {
    struct Line {
        std::string nickName;
        Amount score = 0;
    };

    int place = 0;
    Amount score = 0;
    std::vector<Line> lines;
};

class GrindViewModel : public ViewModel {
public:
    explicit GrindViewModel(const Grind& grind) : grind(grind) {}

    void reqEnter(Callback<> onEntered) override;
    /// `rival` is an enemy's position in the list, from 1, or a post's number.
    void reqFight(int rival, Callback<const Outcome&> onComplete);
    /// Gives the total costs through the current stage, through the next, and so on. They are kept until a fight.
    void reqEnterOneKey(Callback<const std::vector<Amount>&> onComplete);
    void reqOneKeyFight(int lastStage, Callback<const Outcome&> onComplete);
    void reqRank(Callback<const Ranking&> onComplete);

    const Run& run() const { return data; }
    /// The server has started the run anew since its last answer.
    bool hasDayTurned() const;
    /// The soldiers or coins in the player record.
    Amount held() const;

    const Grind& grind;

protected:
    /// Writes what only this grind's answers carry into `next`.
    virtual void readOwn(const Value& answer, Run& next) const = 0;
    /// The awards, and what the rival has kept.
    virtual Outcome readFight(const Value& answer) const = 0;

private:
    Run read(const Value& answer) const;
    void mappingEnter(Run next);
    Outcome settle(const Value& answer, Outcome outcome);

    Run data;
    std::optional<std::vector<Amount>> oneKeyData;
    Seconds refTime = 0;
};

class TaofaViewModel : public GrindViewModel {
public:
    TaofaViewModel() : GrindViewModel(expedition) {}

private:
    void readOwn(const Value& answer, Run& next) const override;
    Outcome readFight(const Value& answer) const override;
};

class TradeViewModel : public GrindViewModel {
public:
    TradeViewModel() : GrindViewModel(trade) {}

private:
    void readOwn(const Value& answer, Run& next) const override;
    Outcome readFight(const Value& answer) const override;
};

} // namespace dailyWaves
