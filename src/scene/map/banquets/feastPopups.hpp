// The three popups of the banquets' street: the messages, the points shop and the ranking of banquet scores.
#pragma once

#include "gamelib/dialogs/windowPopup.hpp"
#include "gamelib/widgets/labels.hpp"
#include "scene/map/banquets/feastViewModel.hpp"

namespace banquets {

// Named without its header, which is enough because this file only holds a reference to it.
class FeastView;

class MessagesPopup : public WindowPopup {
public:
    MessagesPopup(FeastViewModel& model, FeastView& view);

private:
    void showTab(int tab);
    void addPastFeast(Handle<Group> row, const PastFeast& feast, int number);
    void addSaboteur(Handle<Group> row, const SaboteurRow& saboteur, int number);

    // The model and the view are borrowed, so both must outlive the popup that refers to them.
    FeastViewModel& model;
    FeastView& view;
    Handle<Group> list;
};

class ShopPopup : public WindowPopup {
public:
    explicit ShopPopup(FeastViewModel& model);

private:
    void refresh();
    void addOffer(Handle<Group> cell, const ExchangeRow& offer);
    void exchange(const ExchangeRow& offer, Handle<Group> cell);
    void renew();

    FeastViewModel& model;
    Handle<gUI::ValueLine> points;
    Handle<Group> grid;
    Handle<Text> renewals;
};

class RankingPopup : public WindowPopup {
public:
    // The model comes as const, so this popup can read the ranking but not ask for it:
    // reqRankList() must have finished before it is built.
    explicit RankingPopup(const FeastViewModel& model);
};

} // namespace banquets
