// "test.chat": the bars that the mansion does not have: the cross-server one, the alliance's and an event's.
#include "gamelib/chat/chat.hpp"

#include "gamelib/dialogs/screenFrame.hpp"
#include "gamelib/hud/hud.hpp"
#include "gamelib/navigation/features.hpp"

namespace {

class ChatView : public ViewOf<> {
    void create() override
    {
        const auto frame = gUI::createScreenFrame({.parent = this, .text = "Вестовая"});
        gReq::resetKuafu();
        gUI::chatSystem(frame->content, chat::Kind::crossServer, hud::crossChatAt);
        gUI::chatSystem(frame->content, chat::Kind::alliance, stageCenter);
        multiUI::chatSystem({.parent = frame->content, .activeType = 401, .areaType = 1});
    }
};

} // namespace

void registerChatGallery(Features& features)
{
    features.screen<ChatView>("test.chat");
}
