// The expressions of templates and manifests, compiled once into closures.
#pragma once

#include "bake/data.hpp"

#include <cstdint>
#include <functional>

namespace bake {

/// What the expressions of one picture share.
struct Drawing {
    /// The gradients, filters and clips asked for so far, as SVG.
    std::string defs;
    std::uint64_t dice = 0;
    int lastId = 0;
    /// The labels painted so far, each in a group with the id "label" and its number from 1.
    int labels = 0;
    /// The faces drawn so far, each in a group with the id "face" and its number from 1.
    int faces = 0;
    int depth = 0;
    /// Set only while manifests are read: a template's inputs must all pass through its parameters.
    std::function<Data(const std::string&)> readTable;
};

struct Scope {
    Drawing& drawing;
    const Scope* outer = nullptr;
    Map variables;

    const Data* lookUp(std::string_view name) const;
};

using Expression = std::function<Data(const Scope&)>;

/// Reads expressions and words off the front of a text.
class Parser {
public:
    explicit Parser(std::string_view source) : rest(source) {}

    Expression expression();
    std::string name();
    /// A template's name: letters, digits and "_-./:".
    std::string reference();
    bool accept(std::string_view token);
    void expect(std::string_view token);
    bool isAtEnd();
    void expectEnd();

private:
    Expression binary(std::size_t level);
    Expression unary();
    Expression postfix();
    Expression primary();
    Expression named();
    Expression mapLiteral();
    std::string quoted();
    std::vector<Expression> sequence(std::string_view closer);
    std::string take(std::size_t count);
    void skipSpace();
    [[noreturn]] void fail(const std::string& wanted) const;

    std::string_view rest;
};

/// The whole text as one expression.
Expression compile(std::string_view source);
/// The element at an index that wraps round.
const Data& wrapped(const List& list, int index);

} // namespace bake
