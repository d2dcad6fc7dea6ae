// "test.chat": the bars of the channels that belong to an alliance and to a cross-server event.
#include "gamelib/chat/chat.hpp"

#include "gamelib/navigation/features.hpp"
#include "gamelib/widgets/screenFrame.hpp"

namespace {

class ChatView : public ViewOf<> {
    void create() override
    {
        const auto frame = gUI::createScreenFrame({.parent = this, .text = "Вестовая"});
        gReq::resetKuafu();
        gUI::chatSystem(frame->content, chat::Kind::alliance, stageCenter);
        multiUI::chatSystem({.parent = frame->content, .activeType = 401, .areaType = 1});
    }
};

} // namespace

void registerChatGallery(Features& features)
{
    features.screen<ChatView>("test.chat");
}
