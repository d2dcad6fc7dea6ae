#include "gamelib/navigation/scenes.hpp"

#include "engine/render/renderer.hpp"
#include "gamelib/navigation/popup.hpp"
#include "gamelib/navigation/view.hpp"
#include "ui/gMusic.hpp"
#include "ui/layers.hpp"
#include "util/diagnostics.hpp"

namespace {

/// A popup's listeners belong to the screen that opened it, so it must not outlive that screen by accident.
void removePopupsOfTheScreen()
{
    for (const auto& object : ui::layers().popups->childHandles())
        if (const auto popup = object.as<Popup>(); !popup || !popup->outlivesScreen)
            object.remove();
}

} // namespace

void Scenes::add(std::string name, Factory factory)
{
    if (!factories.emplace(name, std::move(factory)).second)
        throw std::logic_error("two screens are named " + name);
}

void Scenes::prepare(std::string_view name) const
{
    // Most screens open on it, and it was decoded in the first frame of the first of them and again after every
    // eviction.
    if (const auto backdrop = pictures().get(sharedBackdrop); backdrop && Renderer::exists()) {
        renderer().keep(backdrop);
        renderer().prepareAhead(std::array{std::string(sharedBackdrop)});
    }
    if (const auto factory = factories.find(name); factory != factories.end() && factory->second.prepare)
        factory->second.prepare();
}

std::vector<std::string> Scenes::decodedAtRequest(std::string_view name) const
{
    const auto found = factories.find(name);
    return found == factories.end() || !found->second.decodedAtRequest ? std::vector<std::string>{}
                                                                       : found->second.decodedAtRequest();
}

std::vector<std::string> Scenes::names() const
{
    std::vector<std::string> all;
    for (const auto& [name, factory] : factories)
        all.push_back(name);
    return all;
}

void Scenes::go(std::string_view sceneName, std::any params, QuestEntry quest)
{
    const std::string name(sceneName);
    requested.emit(name);
    if (!has(name)) {
        debugPrint("no screen is named " + name);
        return;
    }
    const Factory& factory = factories.at(name);
    if (Renderer::exists() && factory.decodedAtRequest) {
        std::vector<std::shared_ptr<const Picture>> shownFirst;
        for (const std::string& path : factory.decodedAtRequest())
            shownFirst.push_back(pictures().get(path));
        renderer().decodeAtOnce(shownFirst);
    }
    const auto model = factory.newModel();
    model->sceneName = name;
    model->sceneParams = std::move(params);
    model->quest = quest;
    // Weak, so that a ViewModel may keep the callback; its entry request is what keeps it alive.
    model->reqEnter([this, name, weak = std::weak_ptr(model)] {
        if (auto entered = weak.lock())
            show(name, std::move(entered));
    });
}

void Scenes::end(Visit& visit)
{
    const auto view = std::exchange(visit, {}).view;
    if (view)
        reportingFailure([&] { view->hide(); });
    view.remove();
}

void Scenes::show(const std::string& name, std::shared_ptr<ViewModel> model)
{
    const bool isOverlay = model->isPop();
    end(overlay);
    if (!isOverlay) {
        end(current);
        removePopupsOfTheScreen();
        // What it readied for the screens that open from it would take the first frames of this one.
        renderer().forgetAhead();
        isInHome = name == homeSceneName || (isInHome && name != mapSceneName);
    }

    auto made = factories.at(name).newView();
    const Handle<View> view = made.get();
    view->viewModel = std::move(model);
    view->setName(name);
    ui::layers().scenes->adopt(std::move(made));
    (isOverlay ? overlay : current) = {name, view};
    gUI::sceneJump(view, view->level(), [view] {
        gMusic().playEffect("button");
        view->leave();
    });
    view->create();
    shown.emit(name);
}

void Scenes::hideOverlay()
{
    if (!overlay.view)
        return;
    end(overlay);
    overlayHidden.emit();
}

void View::leave()
{
    if (scenes().overlayView().get() == this)
        scenes().hideOverlay();
    else
        gUI::homeORmap();
}

void gFunc::gotoScene(std::string_view name, std::any params)
{
    scenes().go(name, std::move(params));
}

void gFunc::gotoSceneForQuest(std::string_view name, QuestEntry quest)
{
    scenes().go(name, {}, quest);
}

void gUI::homeORmap()
{
    gFunc::gotoScene(scenes().inHome() ? homeSceneName : mapSceneName);
}
