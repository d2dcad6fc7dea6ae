// Game time, whole seconds since the start of 2016 as the server counts them, and the texts of moments and durations.
#pragma once

#include "util/value.hpp"

namespace timelib {

constexpr Seconds minute = 60;
constexpr Seconds hour = 60 * minute;
constexpr Seconds day = 24 * hour;

/// Whole seconds since the client started.
Seconds uptime();
/// The server's time at role entry plus the uptime since; the device's clock plays no part.
Seconds getCurTime();
void setCurTime(Seconds now);
/// The end of the present game day.
Seconds get24Sec();
/// Measures how far the server's wall clock, "2019/03/15 05:43:28.893", is from the device's. Other texts do nothing.
void initIsdstTime(std::string_view serverClock);
/// Sets the clock after a resume. False when the player has been away so long that a new login is due.
[[nodiscard]] bool resynchronise(Seconds now);

// A moment, on the server's wall clock.
std::string formatDate(Seconds time);      ///< 05.03.2019
std::string formatDayHour(Seconds time);   ///< 5 марта, 07:00
std::string formatDayAtHour(Seconds time); ///< 5 марта в 07:00
// A period, the one way of every screen: its years are named where it crosses a new year or lies in a year other
// than the present one.
/// "5 марта, 00:00 — 11 марта, 00:00", "5 марта, 07:00–22:00", "30 декабря 2026, 00:00 — 3 января 2027, 00:00".
std::string formatPeriod(Seconds from, Seconds until);
/// The days from one to the other, a period that ends at midnight ending on the day before: "4–9 марта",
/// "28 февраля — 9 марта", "25 декабря 2018 — 5 марта 2019", "4–9 марта 2018".
std::string formatDays(Seconds from, Seconds until);
std::string formatYMDH(Seconds time);           ///< 5 марта 2019, 07:00
std::string formatDebugDate(Seconds time);      ///< 05-03-2019 07:08:09
std::string formatDebugDateOther(Seconds time); ///< 2019-03-05 07:08:09
std::string formatAllTime(Seconds time);        ///< 05.03.2019 07:08:09
std::string formatMDHMSTime(Seconds time);      ///< 5 марта, 07:08:09
std::string formatMDHMTime(Seconds time);       ///< 5 марта, 07:08
std::string formatTime(Seconds time);           ///< 07:08:09
std::string formatHour24(Seconds time);         ///< 07; the hour after midnight is 24
/// The whole hours of a day from one to the other, as every schedule writes them: "8:00–22:00".
std::string formatHours(int from, int until);
int formatHourNum(Seconds time);
int formatMinNum(Seconds time);
bool isZeroTime(Seconds time);
/// Whether the present hour of the day, counted from 1 to 24, is later than that of `time`.
bool isPastHourOf(Seconds time);

// The units of a duration as the norm writes them, the one writer of each: a symbol with no full stop after a blank,
// and seconds in a word, where the symbol «с» would read as a preposition.
std::string hours(Amount count);   ///< "3 ч"
std::string minutes(Amount count); ///< "5 мин"
std::string seconds(double count); ///< "30 секунд", "1 секунда", "1,5 секунды"

// A duration.
std::string format(Seconds duration);            ///< 01:02:05; over a day "29 дн. 14 ч"
std::string formatTwo(Seconds duration);         ///< 62:05
std::string formatMinute(Seconds duration);      ///< 62 мин
std::string formatMinuteCeil(Seconds duration);  ///< 63 мин
std::string parseToDay(Seconds duration);        ///< 0 дн. 2 ч
std::string parseToDayHour(Seconds duration);    ///< 0 дн. 1 ч 2 мин
std::string parseToCn(Seconds duration);         ///< The largest unit only, from seconds to weeks.
std::string allianceParseToCn(Seconds duration); ///< The largest unit only, from minutes to months.
std::string agoText(Seconds duration);           ///< "3 ч назад"; within the minute "только что"

/// The game time of a server's date, "2019-03-05 07:08:09"; nothing for any other text.
std::optional<Seconds> stringToNum(std::string_view date);
/// The same date as "05.03.2019 07:08:09"; empty for any other text.
std::string formatStringTime(std::string_view date);
/// A moment as the server's records write it, for the screen: "2024-03-05 09:01" becomes "05.03.2024 09:01",
/// "05/03 16:00" and "03-05 16:00" become "5 марта, 16:00"; any other text stays as it came.
std::string formatStamp(std::string_view stamp);
/// The clock time for today, else how many game days ago.
std::string getTimePass(Seconds time);
/// `getTimePass` of a server's date; empty for any other text.
std::string getChatTime(std::string_view date);

} // namespace timelib
