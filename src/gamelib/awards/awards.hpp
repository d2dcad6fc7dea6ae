// All the ways of showing awards and prices in one include, for screens.
#pragma once

#include "gamelib/awards/awardDetail.hpp"
#include "gamelib/awards/awardGrid.hpp"
#include "gamelib/awards/awardIcons.hpp"
#include "gamelib/awards/awardLines.hpp"
#include "gamelib/awards/awardPopups.hpp"
#include "gamelib/awards/claim.hpp"
#include "gamelib/awards/flyUp.hpp"
#include "gamelib/awards/itemFrame.hpp"
