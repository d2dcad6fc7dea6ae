/*
 * Compiles template expressions into nested closures that are run later against a Scope. The
 * Parser eats its text from the front: expression() handles the conditional, binary() works down
 * the operator table, and unary(), postfix() and primary() bind tighter still, returning to
 * expression() inside brackets. Syntax errors are thrown while compiling, but unknown variables
 * and values of the wrong kind only when the closure runs. The closures copy the names and
 * constants they need, so the source text may go once compile() returns.
 */
#include "bake/expression.hpp"

#include "bake/functions.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace bake {
namespace {

/// What `??` catches.
struct UnknownName : Error {
    using Error::Error;
};

bool isWordLetter(char c)
{
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

Expression constant(Data value)
{
    return [value](const Scope&) { return value; };
}

Data add(const Data& a, const Data& b)
{
    // Two lists are joined. Otherwise text on either side makes the result text, so 1 + "2" is
    // "12" and not 3.
    if (a.isList() && b.isList()) {
        List joined = a.list();
        joined.insert(joined.end(), b.list().begin(), b.list().end());
        return joined;
    }
    if (a.isText() || b.isText())
        return a.text() + b.text();
    return a.number() + b.number();
}

// The right side's kind decides: a part of a text, a key of a map, or an equal item of a list.
Data contains(const Data& item, const Data& whole)
{
    if (whole.isText())
        return whole.text().find(item.text()) != std::string::npos;
    if (whole.isMap())
        return find(whole.map(), item.text()) != nullptr;
    return std::ranges::find(whole.list(), item) != whole.list().end();
}

Data element(const Data& whole, const Data& key)
{
    if (whole.isList())
        return wrapped(whole.list(), key.integer());
    if (const auto* value = whole.isNull() ? nullptr : find(whole.map(), key.text()))
        return *value;
    throw UnknownName("no field '" + key.text() + "' in " + whole.json().substr(0, 200));
}

using Operand = const Data&;
struct Operator {
    std::string_view token;
    /// Null for those that may leave their right side alone.
    Data (*apply)(Operand, Operand) = nullptr;
};

/// From the loosest binding to the tightest; a token stands before those that begin it.
const std::vector<std::vector<Operator>> operators = {
    {{"??"}},
    {{"or"}, {"||"}},
    {{"and"}, {"&&"}},
    {{"==", [](Operand a, Operand b) -> Data { return a == b; }},
     {"!=", [](Operand a, Operand b) -> Data { return a != b; }},
     {"<=", [](Operand a, Operand b) -> Data { return a.number() <= b.number(); }},
     {">=", [](Operand a, Operand b) -> Data { return a.number() >= b.number(); }},
     {"<", [](Operand a, Operand b) -> Data { return a.number() < b.number(); }},
     {">", [](Operand a, Operand b) -> Data { return a.number() > b.number(); }},
     {"in", contains}},
    {{"..", [](Operand a, Operand b) -> Data { return numbers(a.number(), b.number() + 1e-9, 1); }}},
    {{"+", add}, {"-", [](Operand a, Operand b) -> Data { return a.number() - b.number(); }}},
    {{"*", [](Operand a, Operand b) -> Data { return a.number() * b.number(); }},
     {"//", [](Operand a, Operand b) -> Data { return std::floor(a.number() / b.number()); }},
     {"/", [](Operand a, Operand b) -> Data { return a.number() / b.number(); }},
     {"%", [](Operand a, Operand b) -> Data { return a.number() - b.number() * std::floor(a.number() / b.number()); }}},
};
// The row of `==` in the table above, counted from 0. A row added before it moves this number as
// well.
constexpr std::size_t comparisonLevel = 3;

Expression combine(const Operator& op, Expression left, Expression right)
{
    if (op.apply) {
        return [apply = op.apply, left = std::move(left), right = std::move(right)](const Scope& scope) {
            // Kept in a variable so that the left side runs first; C++ leaves the order of a
            // call's arguments open.
            const Data first = left(scope);
            return apply(first, right(scope));
        };
    }
    if (op.token == "??") {
        return [=](const Scope& scope) {
            try {
                if (Data value = left(scope); !value.isNull())
                    return value;
            } catch (const UnknownName&) {
            }
            return right(scope);
        };
    }
    // A true left side settles "or", a false one "and". The result is the deciding operand itself,
    // not a flag: `0 or 5` is 5 and `0 and 5` is 0.
    const bool settledBy = op.token == "or" || op.token == "||";
    return [=](const Scope& scope) {
        const Data value = left(scope);
        return value.isTrue() == settledBy ? value : right(scope);
    };
}

List evaluate(const std::vector<Expression>& expressions, const Scope& scope)
{
    List values;
    values.reserve(expressions.size());
    for (const auto& expression : expressions)
        values.push_back(expression(scope));
    return values;
}

} // namespace

// The innermost scope wins. The pointer leads into that scope's variables and holds only until
// they change.
const Data* Scope::lookUp(std::string_view name) const
{
    for (const Scope* scope = this; scope; scope = scope->outer)
        if (const auto* value = find(scope->variables, name))
            return value;
    return nullptr;
}

const Data& wrapped(const List& list, int index)
{
    const int size = int(list.size());
    if (size == 0)
        throw Error("the list is empty");
    // In C++ a negative index leaves a negative remainder. With 3 items, -1 becomes (-1 + 3) % 3 =
    // 2, and 4 becomes 1.
    return list[(index % size + size) % size];
}

Expression compile(std::string_view source)
{
    Parser parser(source);
    auto expression = parser.expression();
    // Without this, text left over after a complete expression would be silently ignored.
    parser.expectEnd();
    return expression;
}

Expression Parser::expression()
{
    auto condition = binary(0);
    if (!accept("?"))
        return condition;
    auto yes = expression();
    expect(":");
    // The part after the colon is parsed while the closure is being built, and it may be another
    // conditional. At run time just the chosen branch is evaluated.
    return [=, no = expression()](const Scope& scope) { return condition(scope).isTrue() ? yes(scope) : no(scope); };
}

Expression Parser::binary(std::size_t level)
{
    if (level == operators.size())
        return unary();
    // Parsing again at this level makes `not a == b` negate the whole comparison, whereas `!a ==
    // b` negates a alone.
    if (level == comparisonLevel && accept("not"))
        return [inner = binary(level)](const Scope& scope) { return Data(!inner(scope).isTrue()); };
    auto left = binary(level + 1);
    for (;;) {
        skipSpace();
        // Three dots end the operand at every level and stay unread; otherwise the first two would
        // pass for the range operator.
        const auto op = rest.starts_with("...")
                            ? operators[level].end()
                            : std::ranges::find_if(operators[level], [&](auto& each) { return accept(each.token); });
        if (op == operators[level].end())
            return left;
        // Folding into `left` groups from the left: 10 - 4 - 3 is (10 - 4) - 3 = 3.
        left = combine(*op, std::move(left), binary(level + 1));
    }
}

Expression Parser::unary()
{
    // The minus covers a whole power, so -2 ** 2 is -4.
    if (accept("-"))
        return [inner = unary()](const Scope& scope) { return Data(-inner(scope).number()); };
    if (accept("!"))
        return [inner = unary()](const Scope& scope) { return Data(!inner(scope).isTrue()); };
    auto base = postfix();
    // Must be tried before control returns to binary(), which would read the first star as a
    // multiplication. The right side is unary() again, so 2 ** 3 ** 2 is 2 ** 9 = 512, and 2 ** -1
    // is allowed.
    if (!accept("**"))
        return base;
    return combine({"**", [](Operand a, Operand b) -> Data { return std::pow(a.number(), b.number()); }}, base,
                   unary());
}

Expression Parser::postfix()
{
    auto whole = primary();
    for (;;) {
        Expression key;
        // Space is not skipped here: `a[0]` indexes, but in `a [0]` the bracket is left for the
        // caller.
        if (rest.starts_with('[')) {
            take(1);
            key = expression();
            expect("]");
        } else if (rest.size() > 1 && rest[0] == '.' && isWordLetter(rest[1])) {
            take(1);
            // A key of digits works too: `a.0` passes the text "0", which element() turns into an
            // index for a list.
            key = constant(name());
        } else {
            return whole;
        }
        whole = combine({"[", element}, std::move(whole), std::move(key));
    }
}

Expression Parser::primary()
{
    if (accept("(")) {
        auto inner = expression();
        expect(")");
        return inner;
    }
    if (accept("["))
        return [items = sequence("]")](const Scope& scope) { return Data(evaluate(items, scope)); };
    if (accept("{"))
        return mapLiteral();
    // The accept() calls above have skipped the space, so an empty rest is the true end.
    if (rest.empty())
        fail("a value");
    if (rest[0] == '\'' || rest[0] == '"')
        return constant(quoted());
    // A colour needs no quotes: #ff8800 becomes that very text, hash included.
    if (rest[0] == '#') {
        const auto hash = take(1);
        return constant(hash + name());
    }
    if (rest[0] != '.' && !std::isdigit(static_cast<unsigned char>(rest[0])))
        return named();
    // The dots of "1..5" are not the number's.
    const auto digits = rest.substr(0, rest.find(".."));
    double number = 0;
    const auto read = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    if (read.ec != std::errc())
        fail("a number");
    take(read.ptr - digits.data());
    return constant(number);
}

Expression Parser::named()
{
    const auto word = name();
    if (word == "true" || word == "false")
        return constant(word == "true");
    if (word == "null")
        return constant({});
    // A call needs its parenthesis right after the name. Other words become variables, looked up
    // at each run and not here.
    if (!rest.starts_with('(')) {
        return [word](const Scope& scope) {
            if (const auto* value = scope.lookUp(word))
                return *value;
            throw UnknownName("unknown name '" + word + "'");
        };
    }
    take(1);
    // Found once, while compiling. The closure keeps a reference, so the function must outlive the
    // expression.
    const Function& function = functionNamed(word);
    auto arguments = sequence(")");
    if (arguments.size() < function.fewestArguments)
        throw Error(word + "() takes at least " + std::to_string(function.fewestArguments) + " arguments");
    return [&function, arguments = std::move(arguments)](const Scope& scope) {
        return function.call({evaluate(arguments, scope), scope.drawing});
    };
}

Expression Parser::mapLiteral()
{
    std::vector<std::pair<std::string, Expression>> fields;
    while (!accept("}")) {
        auto key = rest.starts_with('\'') || rest.starts_with('"') ? quoted() : name();
        expect(":");
        fields.emplace_back(std::move(key), expression());
        // The comma is optional, also after the last field. A repeated key is stored twice, and
        // find() returns the first.
        accept(",");
    }
    return [fields](const Scope& scope) {
        Map map;
        for (const auto& [key, value] : fields)
            map.emplace_back(key, value(scope));
        return Data(std::move(map));
    };
}

// Runs to the next quote of the same sort, without escapes, so "it's" works in double quotes. For
// 'ab' the closing quote is at 3, and 2 characters are kept.
std::string Parser::quoted()
{
    const auto end = rest.find(rest[0], 1);
    if (end == rest.npos)
        fail("a closing quote");
    return take(end + 1).substr(1, end - 1);
}

// The caller has already taken the opening bracket. An empty sequence and a trailing comma are
// both accepted.
std::vector<Expression> Parser::sequence(std::string_view closer)
{
    std::vector<Expression> items;
    while (!accept(closer)) {
        items.push_back(expression());
        if (!accept(",")) {
            expect(closer);
            break;
        }
    }
    return items;
}

std::string Parser::name()
{
    skipSpace();
    const auto length = std::ranges::find_if_not(rest, isWordLetter) - rest.begin();
    if (length == 0)
        fail("a name");
    return take(length);
}

// Reads a wider set of characters than name() and, unlike it, returns an empty string when none of
// them follows.
std::string Parser::reference()
{
    skipSpace();
    const auto belongs = [](char c) { return isWordLetter(c) || c == '-' || c == '.' || c == '/' || c == ':'; };
    return take(std::ranges::find_if_not(rest, belongs) - rest.begin());
}

bool Parser::accept(std::string_view token)
{
    skipSpace();
    if (!rest.starts_with(token))
        return false;
    // A word operator must end where the word ends, or `order` would be read as `or` followed by
    // `der`.
    if (isWordLetter(token.back()) && rest.size() > token.size() && isWordLetter(rest[token.size()]))
        return false;
    rest.remove_prefix(token.size());
    return true;
}

void Parser::expect(std::string_view token)
{
    if (!accept(token))
        fail('\'' + std::string(token) + '\'');
}

bool Parser::isAtEnd()
{
    skipSpace();
    return rest.empty();
}

void Parser::expectEnd()
{
    if (!isAtEnd())
        fail("the end of the expression");
}

// Returns a copy, so the result outlives the source. The count must not exceed what is left.
std::string Parser::take(std::size_t count)
{
    std::string taken(rest.substr(0, count));
    rest.remove_prefix(count);
    return taken;
}

void Parser::skipSpace()
{
    // If only space is left, the search gives npos, and min() turns that into removing the rest.
    rest.remove_prefix(std::min(rest.size(), rest.find_first_not_of(" \t\r\n")));
}

void Parser::fail(const std::string& wanted) const
{
    throw Error("expected " + wanted + (rest.empty() ? " at the end" : " at: " + std::string(rest.substr(0, 40))));
}

} // namespace bake
