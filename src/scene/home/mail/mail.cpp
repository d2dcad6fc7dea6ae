/*
 * Registers the mailbox view with navigation under the name `home.mailView`.
 */
#include "gamelib/navigation/features.hpp"
#include "scene/home/mail/mailView.hpp"

void registerMail(Features& features)
{
    features.screen<mail::MailView>("home.mailView");
}
