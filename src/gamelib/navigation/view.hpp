// The half of a screen that is its display tree. It lives for one visit, and all that it owns goes with it.
#pragma once

#include "engine/display/group.hpp"
#include "gamelib/navigation/backLevels.hpp"
#include "gamelib/navigation/viewModel.hpp"

class View : public Group {
public:
    /// What Back and the close button do: by default an overlay closes and a full screen returns to the last hub.
    virtual void leave();

protected:
    /// Builds the screen. The View is on the stage by now, and its ViewModel has had its entry answer.
    virtual void create() = 0;
    virtual int level() const { return backLevel::screen; }
    /// Runs just before the View is removed, whichever way the player goes.
    virtual void hide() {}

    std::shared_ptr<ViewModel> viewModel;

private:
    friend class Scenes;
};

/// A View with its ViewModel. Its pages and popups, being its children, may keep a plain reference to `model()`.
template <std::derived_from<ViewModel> M = ViewModel>
class ViewOf : public View {
public:
    using Model = M;

protected:
    Model& model() const { return static_cast<Model&>(*viewModel); }
};
