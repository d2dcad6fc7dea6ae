/*
 * Evaluates a formula in one pass from left to right, computing while it reads. sum calls product,
 * product calls power and power calls operand, so the deeper function binds tighter; for brackets,
 * operand comes back to sum through arguments. They share the cursor `next`, which each leaves
 * just after what it has used. What cannot be read ends in reject, which throws.
 */
#include "rules/tables/formula.hpp"

#include "util/value.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <span>

namespace {

/// A whole number of at most three significant digits, as prices are written.
double nice(double value)
{
    double step = 1;
    // 12345 takes a step of 100 and becomes 12300. Without the test for finite values, infinity
    // would keep the loop running forever.
    while (std::isfinite(value) && std::abs(value) >= 1000 * step)
        step *= 10;
    return std::round(value / step) * step;
}

/// The broken line through the points (x, y, x, y, ...), level beyond its ends.
double curve(double x, std::span<const double> points)
{
    if (x <= points[0])
        return points[1];
    // The x values must ascend, since the first point not below x ends the segment. Through (1,
    // 10) and (5, 50), an x of 3 gives 30.
    for (std::size_t next = 2; next < points.size(); next += 2)
        if (x <= points[next])
            return std::lerp(points[next - 1], points[next + 1],
                             (x - points[next - 2]) / (points[next] - points[next - 2]));
    return points.back();
}

struct Evaluator {
    std::string_view formula;
    const FormulaVariables& variables;
    // Must stay declared after `formula`, because members are initialised in order and this one
    // reads it.
    const char* next = formula.data();
    const char* end = next + formula.size();

    [[noreturn]] void reject() const { throw BadAnswer(fmt::format("cannot evaluate \"{}\"", formula)); }

    char peek()
    {
        while (next != end && *next == ' ')
            ++next;
        // The zero character stands for the end, so callers can compare signs without testing the
        // cursor.
        return next == end ? '\0' : *next;
    }

    bool take(char sign)
    {
        const bool isThere = peek() == sign;
        next += isThere;
        return isThere;
    }

    double sum()
    {
        double value = product();
        // peek has left the cursor on the sign, which is consumed before the next product is read.
        // Working from the left, 8 - 3 - 2 is 3.
        while (peek() == '+' || peek() == '-')
            value += *next++ == '+' ? product() : -product();
        return value;
    }

    double product()
    {
        // Division by zero is not stopped here; evaluateFormula refuses the formula if its final
        // result is not finite.
        for (double value = power();;) {
            if (take('*'))
                value *= power();
            else if (take('/'))
                value /= power();
            else if (take('%'))
                value = std::fmod(value, power());
            else
                return value;
        }
    }

    double power()
    {
        // The minus applies to the whole power, so -2^2 is -4. The exponent is read by power
        // itself, which allows 2^-1 and makes 2^3^2 equal 2^9.
        if (take('-'))
            return -power();
        const double base = operand();
        return take('^') ? std::pow(base, power()) : base;
    }

    double operand()
    {
        if (take('('))
            return call({}, arguments());
        const char* start = next;
        while (next != end && std::isalpha(static_cast<unsigned char>(*next)))
            ++next;
        const std::string_view name(start, next);
        // No letters means that a number must follow; a stray sign or the end of the text is
        // refused in literal.
        if (name.empty())
            return literal();
        if (take('('))
            return call(name, arguments());
        const auto variable = variables.find(name);
        if (variable == variables.end())
            reject();
        return variable->second;
    }

    double literal()
    {
        double value = 0;
        const auto [rest, error] = std::from_chars(next, end, value);
        if (error != std::errc())
            reject();
        next = rest;
        return value;
    }

    std::vector<double> arguments()
    {
        // One value is read before looking for a comma, so call can rely on a first value; empty
        // brackets are rejected.
        std::vector<double> values{sum()};
        while (take(','))
            values.push_back(sum());
        if (!take(')'))
            reject();
        return values;
    }

    double call(std::string_view name, std::span<const double> values) const
    {
        const double first = values.front();
        const auto count = std::ssize(values);
        if (name.empty() && count == 1)
            return first;
        if (name == "floor" && count == 1)
            return std::floor(first);
        if (name == "round" && count == 1)
            return std::round(first);
        if (name == "nice" && count == 1)
            return nice(first);
        if (name == "min")
            return std::ranges::min(values);
        if (name == "max")
            return std::ranges::max(values);
        // The selector occupies entry 0, so choices count from 1: pick(2, 10, 20, 30) is 20. A
        // fraction is cut off, and 2.9 picks the same.
        if (name == "pick" && first >= 1 && first < static_cast<double>(count))
            return values[static_cast<std::size_t>(first)];
        // An odd count means x followed by complete pairs, at least one.
        if (name == "curve" && count >= 3 && count % 2 == 1)
            return curve(first, values.subspan(1));
        reject();
    }
};

} // namespace

double evaluateFormula(std::string_view formula, const FormulaVariables& variables)
{
    Evaluator evaluator{.formula = formula, .variables = variables};
    const double value = evaluator.sum();
    // Text left over after a complete sum, as in "2 3", makes the formula malformed.
    if (evaluator.peek() != '\0' || !std::isfinite(value))
        evaluator.reject();
    return value;
}
