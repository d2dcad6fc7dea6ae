/*
 * Keeps the game clock and turns moments and durations into Russian screen text. A moment is a
 * count of seconds from the start of 2016. For display it passes through `shownCalendar`, which
 * adds the device's own value for that start and a whole-hour correction, and `strftime` or `fmt`
 * then writes the fields. The clock is the server time held in the user model plus the uptime, so
 * `setCurTime` has to come before `initIsdstTime`, which measures the correction against that
 * clock. Durations need neither: they are divided into units by plain arithmetic.
 */
#include "model/timelib.hpp"

#include "data/runtimeData.hpp"
#include "engine/time/scheduler.hpp"
#include "model/userModel.hpp"
#include "util/numlib.hpp"
#include "util/russian.hpp"

#include <algorithm>
#include <charconv>
#include <ctime>
#include <fmt/format.h>
#include <regex>

namespace timelib {

namespace {

constexpr Seconds week = 7 * day;
// A flat 30 days, used to choose and count units in a text and not to step through the calendar.
constexpr Seconds month = 30 * day;
constexpr Seconds longestAbsence = 10 * minute;

/// Year, month, day, hour, minute and second, each as it was written.
using DateParts = std::array<std::string_view, 6>;

// Rounds towards minus infinity, where C++ division drops the fraction towards zero. For -1 and a
// unit of 86400 the quotient is 0 and the remainder -1, so the result is -1. The unit must be
// positive.
Seconds floorDivide(Seconds value, Seconds unit)
{
    return value / unit - (value % unit < 0 ? 1 : 0);
}

// Rounding the negated value down and negating again rounds up: 61 by 60 becomes -(-2) = 2, and 60
// by 60 stays 1.
Seconds ceilDivide(Seconds value, Seconds unit)
{
    return -floorDivide(-value, unit);
}

/// The device's epoch value of a local calendar time, under its own daylight-saving rule.
Seconds epochOf(std::tm fields)
{
    // A negative value makes `mktime` work out for itself whether daylight-saving time holds on
    // that date. A zero would claim winter time all year and move summer moments by an hour.
    fields.tm_isdst = -1;
    return std::mktime(&fields);
}

// `localtime_r` fills the caller's own structure, so a second call can't overwrite the fields of
// the first. The formatters that compare two moments hold two at once.
std::tm calendarOf(Seconds epoch)
{
    const std::time_t moment = epoch;
    std::tm fields{};
    localtime_r(&moment, &fields);
    return fields;
}

// Local midnight of 1 January 2016 on the device, which is game time 0. `tm_year` counts from
// 1900, hence the subtraction.
Seconds base()
{
    return epochOf({.tm_mday = 1, .tm_year = 2016 - 1900});
}

// All the moment texts take their fields from here, so a changed `displayOffset` moves them
// together. `stringToNum` takes away the same two terms and must stay its mirror image.
std::tm shownCalendar(Seconds time)
{
    return calendarOf(base() + time + runtimeData().displayOffset);
}

// `strftime` returns the length it wrote, which becomes the length of the string. A text that
// doesn't fit in 64 bytes gives length 0 and so an empty string. Bytes outside the % fields, such
// as Cyrillic letters, pass through unchanged.
std::string formatMoment(Seconds time, const char* pattern)
{
    const std::tm fields = shownCalendar(time);
    std::array<char, 64> text{};
    return {text.data(), std::strftime(text.data(), text.size(), pattern, &fields)};
}

/// The month of a date, from 0 for January, in the genitive: "марта".
std::string_view monthName(int month)
{
    constexpr std::array<std::string_view, 12> months{"января", "февраля", "марта",    "апреля",  "мая",    "июня",
                                                      "июля",   "августа", "сентября", "октября", "ноября", "декабря"};
    return months.at(static_cast<std::size_t>(month));
}

std::string_view monthOf(const std::tm& fields)
{
    return monthName(fields.tm_mon);
}

/// "5 марта".
std::string dayOfMonth(Seconds time)
{
    const std::tm fields = shownCalendar(time);
    return fmt::format("{} {}", fields.tm_mday, monthOf(fields));
}

/// "5 марта 2019".
std::string dayOfYear(const std::tm& fields)
{
    return fmt::format("{} {} {}", fields.tm_mday, monthOf(fields), fields.tm_year + 1900);
}

// The day of the year alone would match 5 March of two common years, so the year is compared too.
bool sameDay(const std::tm& first, const std::tm& last)
{
    return first.tm_year == last.tm_year && first.tm_yday == last.tm_yday;
}

/// A period names its years where it crosses a new year or lies in a year other than the present one.
bool namesYears(const std::tm& first, const std::tm& last)
{
    return first.tm_year != last.tm_year || first.tm_year != shownCalendar(getCurTime()).tm_year;
}

int hour24(Seconds time)
{
    const int hours = formatHourNum(time);
    return hours == 0 ? 24 : hours;
}

// Reads six runs of one to four digits with the given separators between them. The parts are views
// into `text`, which must outlive them. Whatever follows the seconds is ignored, so the ".893" of
// a server clock does no harm. Values aren't checked against the calendar here.
std::optional<DateParts> splitDate(std::string_view text, char dateSeparator)
{
    constexpr std::size_t longestPart = 4;
    const std::array separators{dateSeparator, dateSeparator, ' ', ':', ':'};
    DateParts parts;
    for (std::size_t index = 0; index < parts.size(); ++index) {
        if (index > 0) {
            // The separator at `index - 1` stands before the part at `index`; the first part has
            // none before it.
            if (!text.starts_with(separators[index - 1]))
                return std::nullopt;
            text.remove_prefix(1);
        }
        parts[index] = text.substr(0, text.find_first_not_of("0123456789"));
        if (parts[index].empty() || parts[index].size() > longestPart)
            return std::nullopt;
        text.remove_prefix(parts[index].size());
    }
    return parts;
}

// At most four digits reach `from_chars`, so the numbers can't overflow an int. `mktime` carries a
// field beyond its range into the next one: 30 February 2019 becomes 2 March.
Seconds epochOf(const DateParts& parts)
{
    const auto number = [&](std::size_t index) {
        int value = 0;
        std::from_chars(parts[index].data(), parts[index].data() + parts[index].size(), value);
        return value;
    };
    return epochOf(std::tm{.tm_sec = number(5),
                           .tm_min = number(4),
                           .tm_hour = number(3),
                           .tm_mday = number(2),
                           .tm_mon = number(1) - 1,
                           .tm_year = number(0) - 1900});
}

} // namespace

Seconds uptime()
{
    return static_cast<Seconds>(scheduler().now() / 1000);
}

Seconds getCurTime()
{
    return userModel().serverTime + uptime();
}

// Stores the time at which the uptime was 0, so that `getCurTime` returns `now` at once and runs
// on from there.
void setCurTime(Seconds now)
{
    userModel().setClock(now - uptime());
}

Seconds get24Sec()
{
    // Exactly at a day's start this gives the end of the day that begins, not the present moment:
    // 86400 leads to 172800.
    return (floorDivide(getCurTime(), day) + 1) * day;
}

void initIsdstTime(std::string_view serverClock)
{
    if (const auto parts = splitDate(serverClock, '/')) {
        // Both sides go through `mktime` under the device's rules, so what remains is the gap
        // between the two wall clocks.
        const Seconds difference = epochOf(*parts) - epochOf(calendarOf(base() + getCurTime()));
        // Adding half an hour before rounding down picks the nearest whole hour, which absorbs the
        // delay of the answer and small clock errors. A difference of 18600 s (5 h 10 min) gives
        // 20400 / 3600 = 5 hours, and -18600 gives -5.
        runtimeData().displayOffset = floorDivide(difference + hour / 2, hour) * hour;
    }
}

bool resynchronise(Seconds now)
{
    // Must be measured before the clock is set, since afterwards the difference would be 0. A
    // server time behind the client's gives a negative value and counts as a short absence;
    // exactly ten minutes counts as a long one.
    const Seconds missed = now - getCurTime();
    setCurTime(now);
    return missed < longestAbsence;
}

std::string formatDate(Seconds time)
{
    return formatMoment(time, "%d.%m.%Y");
}

std::string formatDayHour(Seconds time)
{
    return dayOfMonth(time) + formatMoment(time, ", %H:%M");
}

std::string formatDayAtHour(Seconds time)
{
    return dayOfMonth(time) + formatMoment(time, " в %H:%M");
}

std::string formatPeriod(Seconds from, Seconds until)
{
    const std::tm first = shownCalendar(from);
    const std::tm last = shownCalendar(until);
    const std::string start = namesYears(first, last) ? dayOfYear(first) : dayOfMonth(from);
    if (sameDay(first, last))
        return start + formatMoment(from, ", %H:%M") + formatMoment(until, "–%H:%M");
    const std::string end = namesYears(first, last) ? dayOfYear(last) : dayOfMonth(until);
    return start + formatMoment(from, ", %H:%M") + " — " + end + formatMoment(until, ", %H:%M");
}

std::string formatDays(Seconds from, Seconds until)
{
    const std::tm first = shownCalendar(from);
    // A period from 4 March 00:00 to 10 March 00:00 ends for the reader on 9 March, so one second
    // is taken off. An empty period keeps its end, which would otherwise fall before its start.
    const std::tm last = shownCalendar(until > from && isZeroTime(until) ? until - 1 : until);
    const bool crossesYear = first.tm_year != last.tm_year;
    // Stays empty for a period within the present year. The cases below go from the largest
    // differing unit to the smallest, and each relies on the units above it being equal.
    const std::string year = namesYears(first, last) ? fmt::format(" {}", last.tm_year + 1900) : "";
    if (crossesYear)
        return dayOfYear(first) + " — " + dayOfYear(last);
    if (first.tm_mon != last.tm_mon)
        return fmt::format("{} {} — {} {}{}", first.tm_mday, monthOf(first), last.tm_mday, monthOf(last), year);
    if (first.tm_mday != last.tm_mday)
        return fmt::format("{}–{} {}{}", first.tm_mday, last.tm_mday, monthOf(last), year);
    return fmt::format("{} {}{}", first.tm_mday, monthOf(first), year);
}

std::string formatYMDH(Seconds time)
{
    return dayOfMonth(time) + formatMoment(time, " %Y, %H:%M");
}

std::string formatDebugDate(Seconds time)
{
    return formatMoment(time, "%d-%m-%Y %H:%M:%S");
}

std::string formatDebugDateOther(Seconds time)
{
    return formatMoment(time, "%Y-%m-%d %H:%M:%S");
}

std::string formatAllTime(Seconds time)
{
    return formatMoment(time, "%d.%m.%Y %H:%M:%S");
}

std::string formatMDHMSTime(Seconds time)
{
    return dayOfMonth(time) + formatMoment(time, ", %H:%M:%S");
}

std::string formatMDHMTime(Seconds time)
{
    return dayOfMonth(time) + formatMoment(time, ", %H:%M");
}

std::string formatTime(Seconds time)
{
    return formatMoment(time, "%H:%M:%S");
}

std::string formatHour24(Seconds time)
{
    return fmt::format("{:02}", hour24(time));
}

std::string formatHours(int from, int until)
{
    return fmt::format("{}:00–{}:00", from, until);
}

int formatHourNum(Seconds time)
{
    return shownCalendar(time).tm_hour;
}

int formatMinNum(Seconds time)
{
    return shownCalendar(time).tm_min;
}

bool isZeroTime(Seconds time)
{
    const std::tm fields = shownCalendar(time);
    return fields.tm_hour == 0 && fields.tm_min == 0 && fields.tm_sec == 0;
}

bool isPastHourOf(Seconds time)
{
    // Only the hours are compared, so 07:59 is not past 07:00. From 00:00 to 00:59 the present
    // hour is 24, later than every other hour.
    return hour24(getCurTime()) > hour24(time);
}

std::string hours(Amount count)
{
    return fmt::format("{} ч", numlib::grouped(count));
}

std::string minutes(Amount count)
{
    return fmt::format("{} мин", numlib::grouped(count));
}

std::string seconds(double count)
{
    return russian::countedDecimal(count, russian::seconds);
}

std::string format(Seconds duration)
{
    const Seconds left = std::max<Seconds>(duration, 0);
    // Exactly one day still takes the clock form, "24:00:00"; 90061 s gives "1 дн. 1 ч". A
    // negative duration shows as zero.
    if (left > day)
        return fmt::format("{} дн. {}", numlib::grouped(left / day), hours(left % day / hour));
    return fmt::format("{:02}:{:02}:{:02}", left / hour, left % hour / minute, left % minute);
}

std::string formatTwo(Seconds duration)
{
    const Seconds left = std::max<Seconds>(duration, 0);
    return fmt::format("{:02}:{:02}", left / minute, left % minute);
}

std::string formatMinute(Seconds duration)
{
    return minutes(duration / minute);
}

std::string formatMinuteCeil(Seconds duration)
{
    return minutes(ceilDivide(duration, minute));
}

std::string parseToDay(Seconds duration)
{
    // A begun hour counts whole, so the last hour of a day rounds up into the next day, never to "24 ч".
    const Seconds begun = ceilDivide(std::max<Seconds>(duration, 0), hour);
    return fmt::format("{} дн. {}", numlib::grouped(begun / (day / hour)), hours(begun % (day / hour)));
}

std::string parseToDayHour(Seconds duration)
{
    const Seconds left = std::max<Seconds>(duration, 0);
    // A rest of 1 to 59 seconds shows as one minute, so that a running countdown doesn't read zero
    // before its end. Longer rests round down: 3630 s and 3690 s both end in "1 мин".
    const Seconds rest = left % hour;
    return fmt::format("{} дн. {} {}", numlib::grouped(left / day), hours(left % day / hour),
                       minutes(rest > 0 && rest < minute ? 1 : rest / minute));
}

std::string parseToCn(Seconds duration)
{
    // Each unit rounds down, so 13 days read "1 нед.". Exactly one day still belongs to the hours
    // and reads "24 ч", whereas `allianceParseToCn` writes "1 дн." for it.
    if (duration < minute)
        return seconds(static_cast<double>(std::max<Seconds>(duration, 0)));
    if (duration < hour)
        return formatMinute(duration);
    if (duration <= day)
        return hours(duration / hour);
    if (duration < week)
        return fmt::format("{} дн.", numlib::grouped(duration / day));
    return fmt::format("{} нед.", duration / week);
}

std::string allianceParseToCn(Seconds duration)
{
    if (duration < hour)
        return formatMinute(std::max<Seconds>(duration, 0));
    if (duration < day)
        return hours(duration / hour);
    if (duration < month)
        return fmt::format("{} дн.", numlib::grouped(duration / day));
    return fmt::format("{} мес.", duration / month);
}

std::string agoText(Seconds duration)
{
    // "0 мин назад" is no time ago.
    return duration < minute ? "только что" : allianceParseToCn(duration) + " назад";
}

std::optional<Seconds> stringToNum(std::string_view date)
{
    const auto parts = splitDate(date, '-');
    // Undoes `shownCalendar`: the date is on the server's wall clock, so both the start of 2016
    // and the display correction come off.
    return parts ? std::optional(epochOf(*parts) - base() - runtimeData().displayOffset) : std::nullopt;
}

std::string formatStringTime(std::string_view date)
{
    const auto parts = splitDate(date, '-');
    if (!parts)
        return {};
    // The digits are rearranged as they were written, with no clock or offset involved and no
    // padding: "2019-3-5 7:8:9" becomes "5.3.2019 7:8:9".
    const auto& [years, months, days, hours, minutes, seconds] = *parts;
    return fmt::format("{}.{}.{} {}:{}:{}", days, months, years, hours, minutes, seconds);
}

std::string formatStamp(std::string_view stamp)
{
    // The fourth group takes in the blank before the time, so it can be appended directly and is
    // empty for a bare date. The patterns are static because building a regex is costly.
    static const std::regex yearFirst(R"((\d{4})-(\d\d)-(\d\d)( \d\d:\d\d(:\d\d)?)?)");
    // Either the day or the month first, as each record writes it.
    static const std::regex dayAndMonth(R"((\d\d)/(\d\d) (\d\d:\d\d))");
    static const std::regex monthAndDay(R"((\d\d)-(\d\d) (\d\d:\d\d))");
    std::match_results<std::string_view::const_iterator> parts;
    if (std::regex_match(stamp.begin(), stamp.end(), parts, yearFirst))
        return fmt::format("{}.{}.{}{}", parts.str(3), parts.str(2), parts.str(1), parts.str(4));
    // Both short patterns keep the time in group 3, so only the order of day and month differs
    // between the callers. The range check keeps `monthName` from throwing: a month of 13 returns
    // the stamp unchanged.
    const auto dayMonth = [&](int day, int month) {
        return month >= 1 && month <= 12 && day >= 1 && day <= 31
                   ? fmt::format("{} {}, {}", day, monthName(month - 1), parts.str(3))
                   : std::string(stamp);
    };
    if (std::regex_match(stamp.begin(), stamp.end(), parts, dayAndMonth))
        return dayMonth(std::stoi(parts.str(1)), std::stoi(parts.str(2)));
    if (std::regex_match(stamp.begin(), stamp.end(), parts, monthAndDay))
        return dayMonth(std::stoi(parts.str(2)), std::stoi(parts.str(1)));
    return std::string(stamp);
}

std::string getTimePass(Seconds time)
{
    constexpr std::array earlierDays{"вчера",        "2 дня назад",  "3 дня назад",   "4 дня назад",
                                     "5 дней назад", "6 дней назад", "1 неделю назад"};
    // Counts back from the end of today. Anything from today's start on lies at most one day
    // before it and gives 0, yesterday gives 1, and a moment in a later day gives a negative
    // number and "NIL".
    const Seconds daysAgo = ceilDivide(get24Sec() - time, day) - 1;
    if (daysAgo < 0)
        return "NIL";
    // `earlierDays` starts at one day ago, hence the - 1. The minimum keeps everything older than
    // a week on the last entry.
    return daysAgo == 0 ? formatTime(time) : earlierDays[std::min<std::size_t>(daysAgo, earlierDays.size()) - 1];
}

std::string getChatTime(std::string_view date)
{
    const auto time = stringToNum(date);
    return time ? getTimePass(*time) : std::string();
}

} // namespace timelib
