// The scene manager: the screens by name, the current one and its overlay, and the way from one to another.
#pragma once

#include "engine/handle.hpp"
#include "gamelib/navigation/questEntry.hpp"
#include "util/service.hpp"
#include "util/signal.hpp"

#include <any>
#include <map>
#include <span>
#include <string>

class View;
class ViewModel;

constexpr std::string_view homeSceneName = "home.homeView";
constexpr std::string_view mapSceneName = "map.mapView";
/// The backdrop of most full screens, kept on the card for the whole run once decoded.
constexpr std::string_view sharedBackdrop = "assets/image/widget/backdrop.jpg";

class Scenes : public Service<Scenes> {
public:
    struct Factory {
        std::function<std::shared_ptr<ViewModel>()> newModel;
        std::function<std::unique_ptr<View>()> newView;
        /// Has the renderer ready what the screen shows first; none for a screen that opens within a frame as it is.
        std::function<void()> prepare;
        /// The large pictures that its first frame draws whatever it shows, as its backdrop, from what the player's
        /// record holds before the request: they begin decoding when its request goes out.
        std::function<std::vector<std::string>()> decodedAtRequest;
    };
    void add(std::string name, Factory factory);
    bool has(std::string_view name) const { return factories.contains(name); }
    /// Called by a screen from which that one opens: from the caller's next frames on, what that one shows first is
    /// readied, and the backdrop that most screens share.
    void prepare(std::string_view name) const;
    std::vector<std::string> names() const;
    /// What begins decoding when the screen's request goes out; none for a name that nobody registered.
    std::vector<std::string> decodedAtRequest(std::string_view name) const;

    void go(std::string_view name, std::any params, QuestEntry quest = {});
    void hideOverlay();

    /// Of the full screen; empty before the first.
    const std::string& currentName() const { return current.name; }
    Handle<View> currentView() const { return current.view; }
    /// Empty without an overlay.
    const std::string& overlayName() const { return overlay.name; }
    Handle<View> overlayView() const { return overlay.view; }
    /// Whether the mansion, rather than the city map, is the hub that the player saw last.
    bool inHome() const { return isInHome; }

    /// At every `gotoScene`, even one whose entry request is then refused.
    Signal<const std::string&> requested;
    /// After a screen or an overlay has been built.
    Signal<const std::string&> shown;
    Signal<> overlayHidden;

private:
    struct Visit {
        std::string name;
        Handle<View> view;
    };

    void show(const std::string& name, std::shared_ptr<ViewModel> model);
    static void end(Visit& visit);

    std::map<std::string, Factory, std::less<>> factories;
    Visit current;
    Visit overlay;
    bool isInHome = true;
};

inline Scenes& scenes()
{
    return Scenes::instance();
}

namespace gFunc {

/// Sends the screen's entry request and shows it on the answer. `params` is the struct of the feature's api.hpp, read
/// with `params<T>()`. A name that nobody registered opens nothing. A full screen takes the popups of the one before it
/// away.
void gotoScene(std::string_view name, std::any params = {});
/// The same for the screen where the main quest is done, which any screen may be: what the quest points at goes apart
/// from the screen's own parameters, so that they keep their defaults.
void gotoSceneForQuest(std::string_view name, QuestEntry quest);

} // namespace gFunc

namespace gUI {

/// Back to the hub that the player came from.
void homeORmap();

} // namespace gUI
