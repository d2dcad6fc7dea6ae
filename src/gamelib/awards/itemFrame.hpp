// The question before something is spent: its tile, a sentence around its name, and the buttons "ok" and "cancel".
//
//     gUI::createItemFrame({.prop = seatToken, .text1 = "Использовать", .text2 = ", чтобы добавить место?",
//                           .okListener = [this] { addSeat(); }});
#pragma once

#include "gamelib/navigation/popup.hpp"
#include "rules/award.hpp"

namespace gUI {

struct ItemFrameOptions {
    /// The id of the item to be spent; its tile shows how many are held. It wins over `format`.
    int prop = 0;
    /// What else is spent. Its amount is what the tile shows: see `asHeld`.
    AwardEntry format;
    /// How many are spent.
    Amount num = 1;
    /// The words before the name.
    std::string text1;
    /// The name of a `format` that is no resource.
    std::string fragment;
    /// The words after the quantity.
    std::string text2;
    /// A second line, in green.
    std::string text3;
    /// For `newCreateItemFrame`, whose sentence runs on through `text3`, a green `text4` and `text5`.
    std::string text4, text5;
    float textSize = 20;
    float text3Size = 20;
    /// The frame grows beyond it when the words need more.
    float nHeight = 355;
    /// One of them runs, once, after the frame has been removed. Back is Cancel.
    Callback<> okListener;
    Callback<> cancelListener;
};

Handle<Popup> createItemFrame(const ItemFrameOptions& options);
/// In the art of the alliance war. It has its own text sizes and no `fragment`.
Handle<Popup> newCreateItemFrame(const ItemFrameOptions& options);

} // namespace gUI
