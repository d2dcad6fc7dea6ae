// The rows that more than one answer carries, written by position.
#pragma once

#include "devserver/core/context.hpp"

namespace server {

/// The `map` of the login answer and of the campaign's.
Value stageRow(const StageID& stage);
Value skinRow(const SkinRow& skin);
/// As in the login answer.
Value servantRow(const Servant& servant);
Value wifeRow(const Wife& wife);
Value shortHeirRow(const Heir& heir);
/// As in the answers about heirs, wives and marriages.
Value childRow(const Heir& heir);
Value familyRow(const Heir& heir);

/// The `info` of a player's card, and of one servant of his.
Value playerCard(const Context& context, const Role& player);
Value servantDetail(const Context& context, const Role& player, int servantID);

/// The names that skip mode makes up are longer than those that a player may type.
enum class NameSource { typed, madeUp };
/// Refuses a name that is empty, too long or already taken on the server.
void requireFreeName(const Context& context, int areaType, const std::string& name,
                     NameSource source = NameSource::typed);

} // namespace server
