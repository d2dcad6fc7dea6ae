#include "util/numlib.hpp"

#include "util/numberText.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace numlib {
namespace {

struct Unit {
    Amount size;
    std::string_view word;
};
constexpr std::array units{Unit{1'000'000'000, "млрд."}, Unit{1'000'000, "млн."}, Unit{1'000, "тыс."}};

std::string shortened(Amount value, Amount smallestUnit, std::string_view gap)
{
    for (const auto& [size, word] : units) {
        if (size < smallestUnit || size > value)
            continue;
        const std::string rounded = fmt::format("{:.2f}", static_cast<double>(value) / static_cast<double>(size));
        return fmt::format("{}{}{}", numberText(parseNumber(rounded).value_or(0)), gap, word);
    }
    return std::to_string(value);
}

} // namespace

std::string Y(Amount value)
{
    return shortened(value, 1'000'000, " ");
}

std::string YW(Amount value)
{
    return shortened(value, 1'000, "");
}

std::string numToch100(std::int64_t number)
{
    return std::to_string(number);
}

std::string_view numToWeek(int day)
{
    constexpr std::array<std::string_view, 7> names{"понедельник", "вторник", "среда",      "четверг",
                                                    "пятница",     "суббота", "воскресенье"};
    return day >= 1 && day <= 7 ? names[static_cast<std::size_t>(day - 1)] : "";
}

double numPointTwo(double number)
{
    return std::floor(number * 100) / 100;
}

Amount sumNeedPoint(const ExchangePrice& price)
{
    auto points = static_cast<double>(price.needIntegral);
    for (int exchange = 0; exchange < price.hadExhange; ++exchange)
        points = std::floor(points * (1 + price.mutiple));
    // The price compounds, so enough exchanges take it beyond any integer.
    return static_cast<Amount>(std::min(points, 0x1p62));
}

std::vector<std::string> quSortConnact(std::vector<int> servers, const std::function<std::string(int)>& label)
{
    std::ranges::sort(servers);
    servers.erase(std::ranges::unique(servers).begin(), servers.end());
    std::vector<std::string> labels;
    for (std::size_t first = 0; first < servers.size();) {
        std::size_t last = first;
        while (last + 1 < servers.size() && servers[last + 1] - 1 == servers[last])
            ++last;
        labels.push_back(label(servers[first]) + (last > first ? "-" + label(servers[last]) : ""));
        first = last + 1;
    }
    return labels;
}

} // namespace numlib
