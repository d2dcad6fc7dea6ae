// What a feature is handed when it joins the game. As an Owner it lasts as long as the game does.
#pragma once

#include "gamelib/navigation/scenes.hpp"
#include "gamelib/navigation/view.hpp"

class Features : public Lifetime {
public:
    Features() = default;
    ~Features()
    {
        end();
        while (!services.empty())
            services.pop_back();
    }

    /// Makes `gotoScene(name)` open a `V`, which derives from `ViewOf<its ViewModel>`; `prepare` is what
    /// `scenes().prepare(name)` runs; `decodedAtRequest` the large pictures, as its backdrop, that its first frame
    /// draws whatever it shows, which begin decoding when its request goes out.
    template <std::derived_from<View> V>
    void screen(std::string_view name, std::function<void()> prepare = {},
                std::vector<std::string> decodedAtRequest = {})
    {
        screen<V>(name, std::move(prepare), shown(std::move(decodedAtRequest)));
    }
    /// The same, for a screen whose first pictures depend on the player's record: `decodedAtRequest` names them as
    /// the request goes out.
    template <std::derived_from<View> V>
    void screen(std::string_view name, std::function<void()> prepare,
                std::function<std::vector<std::string>()> decodedAtRequest)
    {
        scenes().add(std::string(name),
                     {[] { return std::make_shared<typename V::Model>(); }, [] { return std::make_unique<V>(); },
                      std::move(prepare), std::move(decodedAtRequest)});
    }

    /// Makes `gotoScene(variant.scene)` open a `V` over a model built from `variant`, which outlives the game: the
    /// twins of an event share one screen and differ in their variants alone.
    template <std::derived_from<View> V, class Variant>
    void twinScreen(const Variant& variant, std::function<void()> prepare = {},
                    std::vector<std::string> decodedAtRequest = {})
    {
        scenes().add(variant.scene,
                     {[&variant] { return std::make_shared<typename V::Model>(variant); },
                      [] { return std::make_unique<V>(); }, std::move(prepare), shown(std::move(decodedAtRequest))});
    }

    /// Starts a service of the feature's own, which runs until the game ends.
    template <class T, class... Args>
    T& service(Args&&... args)
    {
        const auto started = std::make_shared<T>(std::forward<Args>(args)...);
        services.push_back(started);
        return *started;
    }

private:
    /// None when there are none.
    static std::function<std::vector<std::string>()> shown(std::vector<std::string> paths)
    {
        if (paths.empty())
            return {};
        return [paths = std::move(paths)] { return paths; };
    }

    std::vector<std::shared_ptr<void>> services;
};
