/*
 * Joins the naming dialog to the request that names an heir, and registers the hall as a screen.
 */
#include "gamelib/dialogs/namingDialog.hpp"
#include "gamelib/dialogs/toast.hpp"
#include "gamelib/navigation/features.hpp"
#include "model/userModel.hpp"
#include "scene/home/heirs/api.hpp"
#include "scene/home/heirs/childView.hpp"

void heirs::offerNaming(int childID, Callback<> onNamed)
{
    const Heir& heir = userModel().childs.at(childID);
    const std::string& present = heir.nickName;
    // Settled before anything is sent: once the new name is in the record, the nickname is no
    // longer empty, and the toast would speak of a change even for a first name.
    const bool isFirst = present.empty();
    const auto send = [=](const std::string& name, Callback<> close) {
        // Each confirmation gets a model of its own, so its renewed signal concerns this naming
        // and no other call.
        const auto naming = std::make_shared<ChildViewModel>();
        // After a lost answer the name is what the server keeps, whichever that is.
        naming->renewed.connect(*naming, [=] {
            close();
            onNamed();
        });
        naming->reqChangeName(childID, name, [=] {
            close();
            gUI::toast(isFirst ? "Имя дано" : "Имя изменено");
            onNamed();
        });
    };
    gUI::rename({.birth = isFirst ? gUI::Naming::newborn : gUI::Naming::heir,
                 .defaultName = present,
                 .sex = heir.sex == Sex::girl ? russian::Sex::woman : russian::Sex::man,
                 .onConfirm = send});
}

void registerHeirs(Features& features)
{
    features.screen<heirs::ChildView>(heirs::sceneName, {}, {std::string(heirs::ChildView::backdrop)});
}
