/*
 * Checks how raw JSON rows become typed rows, and how the short forms in table content expand. The
 * helpers build a set of one table from text held in memory: a schema and an id go into a catalog,
 * and the rows are handed over beside it. The tests then ask for typed tables, which decode
 * through each row type's from function. The last two tests work on raw values alone, without a
 * table set.
 */
#include "rules/tables/tableSet.hpp"

#include "rules/tables/rowRules.hpp"
#include "rules/tables/tableCatalog.hpp"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace {

// Taking value() makes a malformed literal throw at once instead of passing an empty value on to
// the test.
Value json(std::string_view text)
{
    return Value::parse(text).value();
}

// A sub-row type: it has no table name, because it is only decoded from inside a column of another
// row.
struct SeedRow {
    int weight = 0;

    static SeedRow from(const TableRecord& row) { return {row["weight"].int32()}; }
};

struct FruitRow {
    static constexpr std::string_view table = "fruit";

    std::string name;
    std::vector<SeedRow> seeds;

    // A row without the seeds column gives an empty list rather than an error.
    static FruitRow from(const TableRecord& row) { return {row["name"].text(), row.nested<SeedRow>("seeds")}; }
};

/// A set of one table, with id 9001, that has the given rows.
TableSet oneTableSet(const std::string& name, const Value& schema, std::optional<std::string_view> rows)
{
    Value ids;
    ids.set("9001", name);
    const Value files{{"tableIds.json", ids}, {"schemas/" + name + ".json", schema}};
    // Stands in for the files on disk. The reader holds its own copy of the contents, so it
    // doesn't depend on this function's locals once the set is returned.
    const TableFiles content{.read =
                                 [files](const std::string& path) {
                                     return files[path].isPresent() ? std::optional(files[path]) : std::nullopt;
                                 },
                             .list = [](const std::string&) { return std::vector<std::string>(); }};
    TableSet::RowsByName tables;
    // Without rows the name is left out altogether, which makes the table absent; "[]" gives a
    // table that is present and empty.
    if (rows)
        tables[name] = json(*rows);
    return TableSet(std::make_shared<const TableCatalog>(content), std::move(tables));
}

/// A set whose one table has the given rows; the column "name" occurs twice in its schema.
TableSet fruitSet(std::optional<std::string_view> rows, bool isKeyed = true)
{
    Value schema = json(R"({"fields": ["name", "id", "name", {"name": "seeds", "fields": ["colour", "weight"]}]})");
    // A null indexBy leaves the table without a key, so its rows are found by position.
    schema.set("indexBy", isKeyed ? Value("id") : Value());
    return oneTableSet("fruit", schema, rows);
}

/// Reads its columns in an order that depends on the row, one of them by a name made as it runs.
struct PairRow {
    static constexpr std::string_view table = "pair";

    int x = 0;
    int y = 0;

    static PairRow from(const TableRecord& row)
    {
        if (row["order"].text() == "xy") {
            const int x = row["x"].int32();
            return {x, row["y"].int32()};
        }
        // A name built in a local string has a different address from any literal, so a lookup
        // that compared addresses instead of characters would go wrong here.
        const std::string yColumn(1, 'y');
        const int y = row[yColumn].int32();
        return {row["x"].int32(), y};
    }
};

/// The same pairs as the sub-rows of one column.
struct PairsRow {
    static constexpr std::string_view table = "pairs";

    std::vector<PairRow> pairs;

    static PairsRow from(const TableRecord& row) { return {row.nested<PairRow>("pairs")}; }
};

// Key 7 occurs twice and key 3 is written as a string. The "-" fills the first of the two "name"
// columns, so reading it would show that the wrong one won.
constexpr std::string_view threeFruits =
    R"([["-", 7, "plum"], ["-", "3", "peach", [["red", 4], ["tan", 9]]], ["-", 7, "pear"]])";

TEST(TableSet, FindsRowsByKeyAndLaterRowsAndColumnsWin)
{
    // The set is a temporary that ends with this statement, so the table must keep its rows alive
    // by itself.
    const auto fruits = fruitSet(threeFruits).table<FruitRow>();
    EXPECT_EQ(fruits.size(), 2);
    EXPECT_EQ(fruits.at(7).name, "pear");
    EXPECT_TRUE(fruits.at(7).seeds.empty());
    EXPECT_EQ(fruits.at(3).seeds.at(1).weight, 9);
    EXPECT_EQ(fruits.find(1), nullptr);
    EXPECT_THROW(fruits.at(1), BadAnswer);
}

TEST(TableSet, FindsRowsByPositionWithoutAKeyAndDecodesOnce)
{
    const TableSet tables = fruitSet(threeFruits, false);
    // Positions count from one, so 0 and 4 fall just outside the three rows.
    EXPECT_EQ(tables.row<FruitRow>(1).name, "plum");
    EXPECT_EQ(tables.row<FruitRow>(3).name, "pear");
    EXPECT_EQ(tables.find<FruitRow>(0), nullptr);
    EXPECT_EQ(tables.find<FruitRow>(4), nullptr);
    const auto held = tables.table<FruitRow>();
    // Equal pointers show that both calls reach the same decoded row, not two equal copies.
    EXPECT_EQ(held.find(2), tables.find<FruitRow>(2));
}

TEST(TableSet, FindsEveryRowOfALargeTableWhoseKeysShareTheirLowBits)
{
    constexpr int rowCount = 300;
    // The multiplication comes before the shift, so each key is (row - 150) * 2^32: row 1 gives
    // -149 * 2^32, row 150 gives 0. All low 32 bits are zero, which would crowd a hash that uses
    // only those bits.
    const auto keyOf = [](int row) { return (row - rowCount / 2) * std::int64_t{1} << 32; };
    Value rows;
    for (int row = 1; row <= rowCount; ++row)
        rows.push(Value::list("-", keyOf(row), fmt::format("fruit {}", row)));
    const auto fruits = fruitSet(rows.dump()).table<FruitRow>();
    ASSERT_EQ(fruits.size(), rowCount);
    for (int row = 1; row <= rowCount; ++row)
        EXPECT_EQ(fruits.at(keyOf(row)).name, fmt::format("fruit {}", row));
    EXPECT_EQ(fruits.find(1), nullptr);
    EXPECT_EQ(fruits.find(keyOf(rowCount + 1)), nullptr);
}

TEST(TableSet, ReadsEachColumnByNameWhateverOrderARowOrSubRowAsksIn)
{
    constexpr std::string_view rows = R"([["xy", 1, 2], ["yx", 3, 4], ["xy", 5, 6], ["yx", 7, 8]])";
    const auto pairs = oneTableSet("pair", json(R"({"fields": ["order", "x", "y"]})"), rows).table<PairRow>();
    // The sub-rows of every row share their lookups: the second row's begin in the other order.
    const auto nested = oneTableSet("pairs", json(R"({"fields": [{"name": "pairs", "fields": ["order", "x", "y"]}]})"),
                                    fmt::format(R"([[{}], [[["yx", 9, 10], ["xy", 11, 12]]]])", rows))
                            .table<PairsRow>();
    // These checks stop the test on a wrong count, because the plain indexing below has no bounds
    // check.
    ASSERT_EQ(nested.size(), 2);
    ASSERT_EQ(nested.at(1).pairs.size(), 4u);
    ASSERT_EQ(nested.at(2).pairs.size(), 2u);
    EXPECT_EQ(nested.at(2).pairs[0].x, 9);
    EXPECT_EQ(nested.at(2).pairs[0].y, 10);
    EXPECT_EQ(nested.at(2).pairs[1].x, 11);
    EXPECT_EQ(nested.at(2).pairs[1].y, 12);
    const std::vector<std::pair<int, int>> expected{{1, 2}, {3, 4}, {5, 6}, {7, 8}};
    for (int position = 1; position <= 4; ++position) {
        EXPECT_EQ(pairs.at(position).x, expected[position - 1].first) << "row " << position;
        EXPECT_EQ(pairs.at(position).y, expected[position - 1].second) << "row " << position;
        EXPECT_EQ(nested.at(1).pairs[position - 1].x, expected[position - 1].first) << "sub-row " << position;
        EXPECT_EQ(nested.at(1).pairs[position - 1].y, expected[position - 1].second) << "sub-row " << position;
    }
}

TEST(TableSet, TellsAnAbsentTableFromAnEmptyOneAndNamesABrokenRow)
{
    EXPECT_FALSE(fruitSet(std::nullopt).table<FruitRow>().isPresent());
    EXPECT_TRUE(fruitSet("[]").table<FruitRow>().isPresent());
    // The row ends before the second "name" column, which FruitRow needs.
    const TableSet broken = fruitSet(R"([["-", 5]])");
    // The second attempt must fail in the same way: a failed decode may not leave behind a table
    // that later calls take as complete.
    for (int attempt = 0; attempt < 2; ++attempt)
        EXPECT_THAT([&] { broken.table<FruitRow>(); },
                    testing::ThrowsMessage<BadAnswer>(testing::HasSubstr(R"(table fruit, row ["-",5])")));
}

TEST(RowRules, ExpandsEveryShortForm)
{
    // Powers bind tighter than the sign, so -2^2 is -4, and subtraction runs from the left: 10-3-2
    // is 5. A "for" starts at 1 unless told otherwise, includes its "to" and splices its results
    // into the surrounding list. The curve is level outside its points and straight between them:
    // n = 2 lies halfway from 10 to 30 and gives 20. Both pick and cycle count from one, and cycle
    // wraps, so n = 3 of two gives "a" again.
    const std::pair<const char*, const char*> cases[] = {
        {R"j(["=2+3*4^2/8", "=-2^2", "=10-3-2", "=(1+2)*3 % 4", "=1/4", "=opened+1"])j", "[8,-4,5,1,0.25,101]"},
        {R"j(["=nice(12345)", "=nice(7.6)", "=floor(2.9)", "=min(3,1,2)", "=pick(2,10,20)"])j", "[12300,8,2,1,20]"},
        {R"j([{"for": "n", "from": 0, "to": 4, "each": "=curve(n, 1,10, 3,30)"}])j", "[10,10,20,30,30]"},
        {R"([0, {"for": "n", "to": 2, "each": ["a{=n}b{=n*2}", [{"for": "k", "to": "=n", "each": "=10*n+k"}]]}, 9])",
         R"([0,["a1b2",[11]],["a2b4",[21,22]],9])"},
        {R"([{"for": "n", "to": 2, "each": {"for": "k", "to": 2, "each": "=10*n+k"}}])", "[11,12,21,22]"},
        {R"([{"for": "n", "to": 3, "each": {"cycle": "=n", "of": ["a", "b"]}}])", R"(["a","b","a"])"},
    };
    for (const auto& [source, expected] : cases) {
        // Parsed afresh for each case, because the expansion rewrites the value in place.
        Value rows = json(source);
        expandRowRules(rows, {{"opened", 100}});
        EXPECT_EQ(rows.dump(), expected) << source;
    }
}

TEST(RowRules, RejectsMalformedFormulas)
{
    // These cover missing operands, an unknown name or function, an unclosed bracket, leftover
    // input, division by zero and a pick beyond its choices. No names are passed in, so "=n" is
    // unknown.
    for (const char* text : {"=", "=n", "=1+", "=(1", "=1 2", "=1/0", "=sqrt(4)", "=pick(3,1,2)", "a{=1"}) {
        Value rows = Value::list(text);
        EXPECT_THROW(expandRowRules(rows), BadAnswer) << text;
    }
}

} // namespace
