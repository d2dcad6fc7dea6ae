// The tutorial as content/tables/guideSteps.json writes it: its steps, and how each is put on the stage.
#pragma once

#include "gamelib/guide/gGuide.hpp"

GuideScript loadGuideScript();
