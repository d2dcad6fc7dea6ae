/*
 * Turns template text into blocks of callable statements, so the text is parsed once and a run
 * only calls functions. `Compiler` walks the source with one cursor, calling itself for nested
 * blocks, and fills the target's parts and constants. `Template::run` sets up the scopes of a part
 * and runs its block; a `use` inside that block comes back to `Template::run` for the next part.
 * Nested runs share one `Drawing`, which carries the dice and the depth count. An error gets its
 * file and line at the innermost statement that knows them and is passed on from there.
 */
#include "bake/template.hpp"

#include "bake/functions.hpp"

#include <algorithm>
#include <utility>

namespace bake {
namespace {

// The count is raised before it is compared, so a depth of 40 still runs and 41 throws. This turns
// a part that uses itself into a message instead of an exhausted stack.
constexpr int deepestUse = 40;

/// An error that already names its file and line.
struct PlacedError : Error {
    using Error::Error;
};

/// `name=value`, or `...map` under an empty name.
using Assignments = std::vector<std::pair<std::string, Expression>>;

// Statements share the one scope they are given. The body of an `if` or a `for` therefore opens no
// scope of its own, and what it sets is still there after it.
void runBlock(const Block& block, Scope& scope, std::string& out)
{
    for (const auto& statement : block)
        statement(scope, out);
}

// Expressions read `scope` and results go to `target`. For `set` both are the same variables, so
// `a=1 b=a` sees the new `a`; for the arguments of a `use` they differ, and `b=a` reads the
// caller's `a`.
void assign(const Assignments& assignments, const Scope& scope, Map& target)
{
    for (const auto& [name, expression] : assignments) {
        const Data value = expression(scope);
        if (!name.empty())
            put(target, name, value);
        else
            for (const auto& [key, field] : value.map())
                put(target, key, field);
    }
}

// A null argument counts as not given. Only the part's own variables are looked at, so a file
// constant of the same name does not stop a default. Defaults are worked out in order at each run:
// with 7 passed as `given`, `given=1 other=given+1` leaves 7 and 8.
Statement defaults(Assignments assignments)
{
    return [assignments = std::move(assignments)](Scope& scope, std::string&) {
        for (const auto& [name, expression] : assignments)
            if (const auto* given = find(scope.variables, name); !given || given->isNull())
                put(scope.variables, name, expression(scope));
    };
}

/// The attributes of the group that puts a used part in its place.
std::string placement(const Map& arguments)
{
    const auto number = [&](std::string_view name, double fallback) {
        const auto* value = find(arguments, name);
        return value ? value->number() : fallback;
    };
    std::string transform;
    // SVG applies the rightmost transform first, so the part is scaled and flipped, then turned
    // about its own origin, and moved last. `x` and `y` thus stay in the caller's units whatever
    // the scale.
    if (number("x", 0) != 0 || number("y", 0) != 0)
        transform += "translate(" + Data(List{number("x", 0), number("y", 0)}).text() + ')';
    if (number("rotate", 0) != 0)
        transform += "rotate(" + Data(number("rotate", 0)).text() + ')';
    const double scale = number("scale", 1);
    // A flip negates the horizontal factor alone: `scale=2` with a flip gives `scale(-2 2)`.
    if (scale != 1 || number("flip", 0) != 0)
        transform += "scale(" + Data(List{number("flip", 0) != 0 ? -scale : scale, scale}).text() + ')';
    // Each attribute starts with a space because it is appended straight to `<g`. An empty result
    // tells the caller to write no group at all.
    auto attributes = transform.empty() ? "" : " transform='" + transform + "'";
    if (number("opacity", 1) != 1)
        attributes += " opacity='" + Data(number("opacity", 1)).text() + "'";
    return attributes;
}

// One compiled `use` or `include`, callable so that it can be stored as a `Statement`. `file` is
// not owned: the template must stay alive and at the same address for as long as the statement can
// run.
struct Use {
    const Template* file = nullptr;
    Expression part;
    Assignments assignments;
    Block body;
    bool seesCaller = false;

    void operator()(Scope& scope, std::string& out) const
    {
        Map arguments;
        assign(assignments, scope, arguments);
        const auto attributes = placement(arguments);
        if (!body.empty()) {
            std::string inner;
            runBlock(body, scope, inner);
            put(arguments, "body", inner);
        }
        const auto* seed = find(arguments, "seed");
        // Kept as a flag because `seed` points into `arguments`, which may grow below and is then
        // moved away.
        const bool hasOwnDice = seed != nullptr;
        // With a seed, the caller's dice are put back afterwards and go on as if the part had
        // drawn nothing. Without one, the part's draws advance the caller's dice.
        const auto dice = scope.drawing.dice;
        if (seed)
            scope.drawing.dice = seedOf(seed->text());
        // An `include` copies the caller's variables, but arguments written in the call win. What
        // the part then sets changes its copies and not the caller's variables.
        if (seesCaller)
            for (const auto& variable : scope.variables)
                if (!find(arguments, variable.first))
                    arguments.push_back(variable);
        // A part's scope lies within its file's constants, and those within the picture's globals.
        const Scope& outer = seesCaller ? *scope.outer : globalsOf(scope);
        out += attributes.empty() ? "" : "<g" + attributes + '>';
        file->run(part(scope).text(), std::move(arguments), outer, out);
        out += attributes.empty() ? "" : "</g>";
        if (hasOwnDice)
            scope.drawing.dice = dice;
    }

    static const Scope& globalsOf(const Scope& scope) { return scope.outer ? globalsOf(*scope.outer) : scope; }
};

// One object compiles one template. A nested `block()` replaces `tag`, so every statement must
// read all it needs from its own tag before it compiles a body.
class Compiler {
public:
    Compiler(std::string_view text, Template& into, Library& from) : source(text), target(into), library(from) {}

    void compile()
    {
        try {
            // Must come before `block()`, which looks up part names while it compiles each `use`.
            declareParts();
            target.parts[""] = block();
            if (!closer.empty())
                throw Error("'" + closer + "' closes nothing");
        } catch (const PlacedError&) {
            throw;
        } catch (const Error& error) {
            throw PlacedError(place() + ": " + error.what());
        }
    }

private:
    /// A part may be used above its definition.
    void declareParts()
    {
        // Each name gets an empty block, which also serves `definePart` as the mark of a part not
        // defined yet.
        for (auto at = source.find("{%"); at != source.npos; at = source.find("{%", at + 2))
            if (Parser ahead(source.substr(at + 2)); ahead.accept("def"))
                target.parts[ahead.name()];
    }

    std::string place() const { return target.name + ':' + std::to_string(line); }

    /// Statements up to the end of the text or a closing word, which is left in `closer`.
    Block block()
    {
        Block statements;
        while (position < source.size()) {
            // A brace that opens no tag is ordinary text, so style rules and the like pass through
            // unchanged.
            auto open = source.find('{', position);
            while (open != source.npos && !opensTag(open))
                open = source.find('{', open + 1);
            // `npos` is the largest value, so `min` turns "no more tags" into the end of the
            // source. The text is copied because `source` is only a view, while the statement
            // lives on in the template.
            if (const auto text = advanceTo(std::min(open, source.size())); !text.empty())
                statements.push_back([text = std::string(text)](Scope&, std::string& out) { out += text; });
            if (open == source.npos)
                break;
            const char kind = source[open + 1];
            // Taken before `readTag` moves the line count past the tag, so a failure at run time
            // names the line on which the tag begins.
            const auto where = place();
            tag = Parser(readTag(kind));
            if (kind == '#')
                continue;
            const auto word = kind == '%' ? tag.name() : "";
            // After `elif` the rest of the tag, its condition, is left unread in `tag` for
            // `branch()`.
            if (word == "end" || word == "else" || word == "elif" || word == "endif" || word == "endfor") {
                closer = word.starts_with("end") ? "end" : word;
                return statements;
            }
            if (auto next = statement(word))
                statements.push_back(placed(std::move(next), where, word == "use" || word == "include"));
        }
        // An empty closer tells the callers that the text ran out. Without this the `end` of an
        // earlier nested block would still be there and look like a closer of this one.
        closer.clear();
        return statements;
    }

    // In `{{%` the first brace is text and the second opens a statement, so a tag can directly
    // follow a literal brace.
    bool opensTag(std::size_t at) const
    {
        const auto text = source.substr(at);
        return (text.starts_with("{{") && !text.starts_with("{{%")) || text.starts_with("{%") || text.starts_with("{#");
    }

    // Moves `position` and `line` together; moving the position in any other way would make the
    // line numbers in messages wrong.
    std::string_view advanceTo(std::size_t end)
    {
        const auto passed = source.substr(position, end - position);
        line += int(std::ranges::count(passed, '\n'));
        position = end;
        return passed;
    }

    std::string_view readTag(char kind)
    {
        const std::string ending = {kind == '{' ? '}' : kind, '}'};
        // The first ending found closes the tag, even inside a map, hence the space in `{{ {a: 1}
        // }}`. The search starts behind the opening pair, so the tag has at least the four
        // characters cut off below.
        const auto end = source.find(ending, position + 2);
        if (end == source.npos)
            throw Error("'" + ending + "' is missing");
        const auto whole = advanceTo(end + 2);
        return whole.substr(2, whole.size() - 4);
    }

    // The innermost wrapper adds the place and the outer ones keep it. Only `use` and `include`
    // add a line of their own, so the trail lists the calls and not the loops and branches around
    // them.
    static Statement placed(Statement inner, std::string where, bool isUse)
    {
        return [inner = std::move(inner), where = std::move(where), isUse](Scope& scope, std::string& out) {
            try {
                inner(scope, out);
            } catch (const PlacedError& error) {
                throw PlacedError(error.what() + (isUse ? "\n  used from " + where : ""));
            } catch (const Error& error) {
                throw PlacedError(where + ": " + error.what());
            }
        };
    }

    Block blockToEnd()
    {
        // Remembered here because at the failure `line` has moved on, often to the end of the
        // text.
        const auto where = place();
        auto statements = block();
        if (closer != "end")
            throw PlacedError(where + ": its {% end %} is missing");
        return statements;
    }

    Expression wholeExpression()
    {
        auto expression = tag.expression();
        tag.expectEnd();
        return expression;
    }

    Assignments assignments(bool* opensBody = nullptr)
    {
        Assignments list;
        while (!tag.isAtEnd()) {
            const auto name = tag.accept("...") ? "" : tag.name();
            // Only a `use` or `include` passes `opensBody`. There a final `with` announces a body;
            // anywhere else it is a name that needs its `=`.
            if (opensBody && name == "with" && tag.isAtEnd()) {
                *opensBody = true;
                break;
            }
            if (!name.empty())
                tag.expect("=");
            list.emplace_back(name, tag.expression());
            tag.accept(",");
        }
        return list;
    }

    Statement statement(const std::string& word)
    {
        if (word.empty())
            return [value = wholeExpression()](Scope& scope, std::string& out) { out += value(scope).text(); };
        if (word == "set")
            return [list = assignments()](Scope& scope, std::string&) { assign(list, scope, scope.variables); };
        if (word == "param")
            return defaults(assignments());
        if (word == "if")
            return branch();
        if (word == "for")
            return loop();
        if (word == "use" || word == "include")
            return use(word == "include");
        if (word == "def")
            definePart();
        else if (word == "const")
            defineConstants();
        else
            throw Error("unknown statement '" + word + "'");
        // `def` and `const` do their work on the target while compiling, so they leave no
        // statement to run.
        return {};
    }

    void definePart()
    {
        const auto name = tag.name();
        // A finished part always holds at least its defaults statement, so even one with an empty
        // body is recognised as defined.
        if (!target.parts[name].empty())
            throw Error("the part '" + name + "' is defined twice");
        const auto where = place();
        auto first = placed(defaults(assignments()), where, false);
        auto statements = blockToEnd();
        statements.insert(statements.begin(), std::move(first));
        target.parts[name] = std::move(statements);
    }

    void defineConstants()
    {
        // Constants are worked out once, while compiling. They can use the palette and earlier
        // constants, but no arguments, since no picture exists yet. The scratch drawing is dropped
        // afterwards, so a value referring to its `defs` would point at nothing.
        Drawing scratch;
        const Scope palette{scratch, nullptr, library.colors()};
        Scope scope{scratch, &palette, target.constants};
        assign(assignments(), scope, scope.variables);
        if (!scratch.defs.empty())
            throw Error("a paint belongs to one picture and cannot be a constant");
        target.constants = std::move(scope.variables);
    }

    Statement branch()
    {
        const auto where = place();
        auto condition = wholeExpression();
        auto yes = block();
        if (closer.empty())
            throw PlacedError(where + ": its {% end %} is missing");
        // An `elif` becomes a block holding one nested branch, which reads on to the shared `end`;
        // a single `end` thus closes the whole chain.
        auto no = closer == "elif" ? Block{branch()} : closer == "else" ? blockToEnd() : Block{};
        return [condition, yes = std::move(yes), no = std::move(no)](Scope& scope, std::string& out) {
            runBlock(condition(scope).isTrue() ? yes : no, scope, out);
        };
    }

    Statement loop()
    {
        std::string keyName;
        auto itemName = tag.name();
        // In `for k, v in` the first name read turns out to be the key: `k` moves to `keyName` and
        // `v` takes its place.
        if (tag.accept(","))
            keyName = std::exchange(itemName, tag.name());
        tag.expect("in");
        auto items = wholeExpression();
        return [=, body = blockToEnd()](Scope& scope, std::string& out) {
            const auto step = [&](const Data& key, const Data& item) {
                if (!keyName.empty())
                    put(scope.variables, keyName, key);
                put(scope.variables, itemName, item);
                runBlock(body, scope, out);
            };
            // Evaluated once, before the first step. Keys are field names for a map and positions
            // from 0 for a list.
            const Data all = items(scope);
            if (all.isMap())
                for (const auto& [key, item] : all.map())
                    step(key, item);
            else
                for (int index = 0; const auto& item : all.list())
                    step(index++, item);
        };
    }

    Statement use(bool seesCaller)
    {
        Use call{.seesCaller = seesCaller};
        auto file = tag.reference();
        std::string part;
        // `kit:dot` is the part `dot` of `kit`. A name without a colon is first sought among this
        // file's parts and otherwise means the body of another file.
        if (const auto colon = file.find(':'); colon != file.npos) {
            part = file.substr(colon + 1);
            file.resize(colon);
        } else if (target.parts.contains(file)) {
            std::swap(file, part);
        }
        // A name in brackets, as in `kit:('d' + 'ot')`, is worked out in the caller's scope at
        // every run.
        if (part.empty() && tag.accept("(")) {
            call.part = tag.expression();
            tag.expect(")");
        } else {
            call.part = [part](const Scope&) { return Data(part); };
        }
        call.file = file.empty() ? &target : &library.load(file, target.folder);
        target.used.insert(call.file);
        bool opensBody = false;
        call.assignments = assignments(&opensBody);
        if (opensBody)
            call.body = blockToEnd();
        return call;
    }

    std::string_view source;
    Template& target;
    Library& library;
    std::size_t position = 0;
    int line = 1;
    Parser tag{""};
    std::string closer;
};

} // namespace

void Template::run(const std::string& part, Map arguments, const Scope& outer, std::string& out) const
{
    const auto found = parts.find(part);
    if (found == parts.end())
        throw Error(name + " has no part '" + part + "'");
    // The count lives in the drawing, so parts of different files that use each other are caught
    // too.
    if (++outer.drawing.depth > deepestUse)
        throw Error("parts use each other without end");
    // The scope holds its own copy of the constants, so a run does not alter the template that
    // other threads may be running.
    const Scope file{outer.drawing, &outer, constants};
    Scope scope{outer.drawing, &file, std::move(arguments)};
    runBlock(found->second, scope, out);
    --outer.drawing.depth;
}

void compileTemplate(std::string_view source, Template& target, Library& library)
{
    Compiler(source, target, library).compile();
}

} // namespace bake
