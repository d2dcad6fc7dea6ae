// What a use of items has yielded: as icons, or as cards of the servants and wives who gained by it.
#pragma once

#include "gamelib/navigation/popup.hpp"
#include "gamelib/requests/itemRequests.hpp"

namespace bag {

enum class ResultWindow { none, flyUp, icons, figures };
ResultWindow getWindomType(const Awards& awards);

struct Outcome {
    std::string propName;
    Amount num = 0;
    PropYield yield;
};

/// An award as a summary writes it: what one use gave, and how many did.
struct Gain {
    AwardEntry award;
    /// 0 when the amount is the whole: the answer did not pair it with its uses, or it does not divide by them.
    Amount uses = 0;

    bool operator==(const Gain&) const = default;
};

/// One list for each servant, wife or other thing, in the order of first mention.
std::vector<std::vector<Gain>> gainsByOwner(const PropYield& yield);

/// Named "summary". Its fanfare ends with it.
class Summary : public Popup {
protected:
    explicit Summary(const PopupOptions& options);
};

class IconSummary : public Summary {
public:
    explicit IconSummary(const Outcome& outcome);
};

class FigureSummary : public Summary {
public:
    explicit FigureSummary(const Outcome& outcome);

    void dismiss() override;

private:
    bool takesTap = false;
};

} // namespace bag
