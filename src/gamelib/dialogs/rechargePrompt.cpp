/*
 * Asks whether to top up and, on agreement, goes to the recharge scene. Whether payments are
 * closed is checked on the way there, so the question itself appears in either case.
 */
#include "gamelib/dialogs/rechargePrompt.hpp"

#include "data/runtimeData.hpp"
#include "gamelib/dialogs/textDialog.hpp"
#include "gamelib/dialogs/toast.hpp"
#include "gamelib/navigation/scenes.hpp"

namespace gUI {

Handle<Popup> gotoRecharge()
{
    return showTextOption({.text = "Не хватает золотых слитков. Пополнить счёт?",
                           .okText = "Пополнить",
                           .okListener = gotoRechargeScene});
}

void gotoRechargeScene()
{
    if (runtimeData().other().isCloseRecharge)
        toast("Пробная версия не поддерживает оплату");
    else
        gFunc::gotoScene(rechargeSceneName);
}

} // namespace gUI
