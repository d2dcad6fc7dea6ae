// What the tables say of an heir's levels and degree, and the terms of its training and marriage.
#pragma once

#include "rules/heir.hpp"

class TableSet;

/// In characters, as typed.
constexpr int longestHeirName = 8;
/// One point of an heir's vitality comes back in this time.
constexpr Seconds vitalityCoolTime = 10800;
/// The item that gives an heir its vitality back.
constexpr int vitalitySweets = 55;

/// The matchmaker's board is renewed for nothing after this time, and for this much gold before.
constexpr Seconds boardRefreshTime = 3600;
constexpr Amount boardRefreshGold = 100;

/// What a dowry is paid in.
enum class DowryKind { items = 1, gold };
enum class ProposalKind { toAll = 1, toOne };
enum class ConsentResult { withdrawn = 1, alreadyMarried, expired, married };
enum class WithdrawalResult { withdrawn = 1, accepted, refused, expired, unknown };

/// The experience of this level; nothing beyond the last.
std::optional<Amount> getHeirNeedExp(const TableSet& tables, int level);
/// Gives the heir the first degree whose band holds its attributes. Outside every band the degree stays.
void calIdentityID(const TableSet& tables, Child& heir);
