/*
 * Checks how pages of replies are gathered: take adds the rows not yet held, returns how many were
 * new and moves the cursor on.
 */
#include "scene/active/state/courtRows.hpp"

#include <gtest/gtest.h>

namespace state {
namespace {

using stateRules::EdictKind;

std::vector<EdictReply> replies(std::initializer_list<std::pair<int, int>> keysAndServers,
                                EdictKind kind = EdictKind::food)
{
    std::vector<EdictReply> rows;
    for (const auto& [key, server] : keysAndServers)
        rows.push_back({.key = key, .name = "Ли", .server = server, .kind = kind});
    return rows;
}

TEST(StatePages, APlayerIsKnownByKeyAndServerTogether)
{
    ReplyPages pages;
    // Written together, key 1 of server 23 and key 12 of server 3 would read alike.
    EXPECT_EQ(pages.take(1, 2, replies({{1, 23}, {12, 3}}), false), 2);
    EXPECT_EQ(pages.take(2, 3, replies({{12, 3}, {7, 1}}), false), 1); // the next page brings one again
    EXPECT_EQ(pages.rows.size(), 3);
    EXPECT_EQ(pages.total, 3);
    // All 3 of 3 rows are held, yet the cursor still expects more, because reaching the total does
    // not end the list.
    EXPECT_TRUE(pages.cursor.hasMore());
}

TEST(StatePages, AnAbsenceKnowsTheKindAndAnEmptyPageIsTheLast)
{
    ReplyPages pages;
    EXPECT_EQ(pages.take(1, 2, replies({{5, 1}}, EdictKind::food), true), 1);
    // With true as the last argument the kind is compared too, so the same player counts as new
    // with coins after food.
    EXPECT_EQ(pages.take(2, 2, replies({{5, 1}}, EdictKind::coins), true), 1);
    EXPECT_EQ(pages.cursor.next, 3);
    EXPECT_EQ(pages.take(3, 2, {}, true), 0);
    EXPECT_EQ(pages.cursor.page, 3);
    EXPECT_FALSE(pages.cursor.hasMore());
}

} // namespace
} // namespace state
