// Where a phone would show a web page: a panel with the page's address, which a tap opens in the browser.
#pragma once

#include "engine/display/group.hpp"

Handle<Group> newWebView(Handle<Group> parent, Rect area, std::string url);
