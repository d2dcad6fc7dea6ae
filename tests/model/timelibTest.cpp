/*
 * Checks the game clock and the texts made from it. Game time counts seconds from 1 January 2016,
 * which is why 1159 days lead to 5 March 2019. The clock, the time zone and the server's hour
 * offset are shared state: the fixture fixes the zone, and a test sets the clock, and where needed
 * the offset, before it formats or parses. Expected texts therefore hold on a machine in another
 * zone.
 */
#include "model/timelib.hpp"

#include "support/modelFixture.hpp"

#include <cstdlib>
#include <ctime>

namespace {

using namespace timelib;

/// 5 March 2019, 07:08:09.
constexpr Seconds moment = 1159 * day + 7 * hour + 8 * minute + 9;

class GameTime : public ModelFixture {
protected:
    // POSIX zone strings count westwards, so "MSK-3" means three hours ahead of UTC.
    GameTime() { setZone("MSK-3"); }
    ~GameTime() override { setZone(zoneBefore ? zoneBefore->c_str() : nullptr); }

    // A null zone removes TZ, which restores a machine that had none. The C library may keep its
    // old zone until tzset is called.
    static void setZone(const char* zone)
    {
        zone ? setenv("TZ", zone, 1) : unsetenv("TZ");
        tzset();
    }

    // Member initialisers run before the constructor body, so this reads TZ before setZone
    // replaces it. The value is copied into a string because setenv may invalidate the pointer
    // from getenv.
    const std::optional<std::string> zoneBefore =
        std::getenv("TZ") ? std::optional<std::string>(std::getenv("TZ")) : std::nullopt;
};

TEST_F(GameTime, CountsWholeSecondsOfUptimeFromTheServersTime)
{
    jump(10'400);
    EXPECT_EQ(getCurTime(), 10);
    setCurTime(1000);
    // Uptime is cut to whole seconds before the difference is taken. The clock is set at 10.4 s;
    // at 12.9 s it reads 1000 + 12 - 10 = 1002, and at 13.0 s 1003, though just 2.6 s have passed.
    jump(2500);
    EXPECT_EQ(getCurTime(), 1002);
    jump(100);
    EXPECT_EQ(getCurTime(), 1003);

    for (const Seconds now : {3 * day, 3 * day + 5, 4 * day - 1}) {
        setCurTime(now);
        EXPECT_EQ(get24Sec(), 4 * day);
    }
}

TEST_F(GameTime, TenMinutesMissedCallForANewLogin)
{
    setCurTime(1000);
    // A step of 599 seconds is accepted and the next, of 600, is refused, yet the clock moves to
    // 2199 all the same.
    EXPECT_TRUE(resynchronise(1599));
    EXPECT_FALSE(resynchronise(2199));
    EXPECT_EQ(getCurTime(), 2199);
}

TEST_F(GameTime, Texts)
{
    // The rows pin down rounding and limits, which differ between the forms. For 90001 seconds
    // parseToDay rounds the hours up to 1 day 2 h, and 7 * 86400 - 1 carries over into 7 days 0 h,
    // while format cuts 4 h 59 min down to 4 h. Exactly 86400 is still 24 h for parseToCn but
    // already one day for allianceParseToCn. The formatTwo minutes run past 59, and formatHour24
    // writes the hour after midnight as 24.
    const struct {
        std::string (*form)(Seconds);
        Seconds time;
        const char* text;
    } cases[] = {
        {formatDate, moment, "05.03.2019"},
        {formatDayHour, moment, "5 марта, 07:08"},
        {formatYMDH, moment, "5 марта 2019, 07:08"},
        {formatDebugDate, moment, "05-03-2019 07:08:09"},
        {formatDebugDateOther, moment, "2019-03-05 07:08:09"},
        {formatAllTime, moment, "05.03.2019 07:08:09"},
        {formatMDHMSTime, moment, "5 марта, 07:08:09"},
        {formatMDHMTime, moment, "5 марта, 07:08"},
        {formatHour24, moment, "07"},
        {formatHour24, 59 * minute, "24"},
        {format, 3725, "01:02:05"},
        {format, 86400, "24:00:00"},
        {format, 86401, "1 дн. 0 ч"},
        {format, 360000 + 59 * 60, "4 дн. 4 ч"},
        {format, -5, "00:00:00"},
        {formatTwo, 65, "01:05"},
        {formatTwo, 3725, "62:05"},
        {formatMinute, 61, "1 мин"},
        {formatMinuteCeil, 61, "2 мин"},
        {parseToDay, 90000, "1 дн. 1 ч"},
        {parseToDay, 90001, "1 дн. 2 ч"},
        {parseToDay, 7 * 86400 - 1, "7 дн. 0 ч"},
        {parseToDayHour, 18030, "0 дн. 5 ч 1 мин"},
        {parseToDayHour, 18000, "0 дн. 5 ч 0 мин"},
        {parseToCn, -1, "0 секунд"},
        {parseToCn, 86400, "24 ч"},
        {parseToCn, 86401, "1 дн."},
        {parseToCn, 604800, "1 нед."},
        {allianceParseToCn, 30, "0 мин"},
        {allianceParseToCn, 86400, "1 дн."},
        {allianceParseToCn, 2592000, "1 мес."},
        {agoText, 59, "только что"},
        {agoText, 60, "1 мин назад"},
        {agoText, 86400, "1 дн. назад"},
    };
    for (const auto& each : cases)
        EXPECT_EQ(each.form(each.time), each.text);
    EXPECT_EQ(formatDayHour(moment + 27 * day), "1 апреля, 07:08");
    EXPECT_EQ(formatHours(8, 22), "8:00–22:00");
}

// A period names its month once, and its years where it crosses a new year or lies in another year than the present;
// a range of days that ends at midnight ends on the day before.
TEST_F(GameTime, Periods)
{
    setCurTime(moment);
    const Seconds march5 = moment - 7 * hour - 8 * minute - 9;
    // In 2019, 63 days come before 5 March, so the remaining 302 lead to midnight on 1 January
    // 2020.
    const Seconds newYear2020 = march5 + (365 - 63) * day;
    const struct {
        Seconds from, until;
        const char *days, *hours;
    } cases[] = {
        // The same day.
        {march5 + 8 * hour, march5 + 22 * hour, "5 марта", "5 марта, 08:00–22:00"},
        // The same month, ending at midnight.
        {march5 - day, march5 + 5 * day, "4–9 марта", "4 марта, 00:00 — 10 марта, 00:00"},
        // Across months.
        {moment - 6 * day, moment + 4 * day, "27 февраля — 9 марта", "27 февраля, 07:08 — 9 марта, 07:08"},
        // Past midnight.
        {march5 + 22 * hour, march5 + 26 * hour, "5–6 марта", "5 марта, 22:00 — 6 марта, 02:00"},
        // Across the new year, into this one and out of it.
        {moment - 70 * day, moment, "25 декабря 2018 — 5 марта 2019", "25 декабря 2018, 07:08 — 5 марта 2019, 07:08"},
        {newYear2020 - 2 * day, newYear2020 + 2 * day, "30 декабря 2019 — 2 января 2020",
         "30 декабря 2019, 00:00 — 3 января 2020, 00:00"},
        // Wholly in another year.
        {newYear2020 + day, newYear2020 + 8 * day, "2–8 января 2020", "2 января 2020, 00:00 — 9 января 2020, 00:00"},
        {moment - 400 * day, moment - 390 * day, "29 января — 8 февраля 2018",
         "29 января 2018, 07:08 — 8 февраля 2018, 07:08"},
    };
    for (const auto& each : cases) {
        EXPECT_EQ(formatDays(each.from, each.until), each.days);
        EXPECT_EQ(formatPeriod(each.from, each.until), each.hours);
    }
}

// The servers' records write their moments in their own ways; the screen shows each as the game writes a date.
TEST_F(GameTime, RecordsMomentsAsTheGameWritesThem)
{
    // Seconds and the year appear in the result where the stamp has them. A stamp that is no date,
    // such as month 13, comes back unchanged.
    const std::pair<const char*, const char*> cases[] = {
        {"2024-03-05 09:01:07", "05.03.2024 09:01:07"},
        {"2024-03-05 09:01", "05.03.2024 09:01"},
        {"2024-03-05", "05.03.2024"},
        {"05/03 16:00", "5 марта, 16:00"},
        {"03-05 16:00", "5 марта, 16:00"},
        {"13/13 16:00", "13/13 16:00"},
        {"вчера", "вчера"},
        {"", ""},
    };
    for (const auto& [stamp, shown] : cases)
        EXPECT_EQ(formatStamp(stamp), shown) << stamp;
}

TEST_F(GameTime, DatesAreShownAndReadOnTheServersWallClock)
{
    setCurTime(moment);
    // The offset is the difference to 07:08:09 rounded to the nearest hour, with halves going up:
    // 3 h 30 min gives 4, -3 h 30 min gives -3, and one second less gives -4. The last two stamps
    // are in forms that are not accepted and keep the -4 of the row before, so the order of the
    // rows matters.
    const std::pair<const char*, int> cases[] = {
        {"2019/03/05 10:28:09.893", 3}, {"2019/03/05 10:38:09", 4},  {"2019/03/05 03:38:09", -3},
        {"2019/03/05 03:38:08", -4},    {"2019-03-05 07:08:09", -4}, {"2019/03/05 07:08", -4},
    };
    for (const auto& [serverClock, hours] : cases) {
        initIsdstTime(serverClock);
        EXPECT_EQ(formatHourNum(moment), 7 + hours) << serverClock;
    }
    // The offset of -4 is still in force, so 03:08:09 on the server is 07:08:09 on the device. The
    // fraction is dropped.
    EXPECT_EQ(stringToNum("2019-3-5 03:08:09.5"), moment);
    EXPECT_EQ(stringToNum("вчера"), std::nullopt);
    EXPECT_EQ(formatStringTime("2019-3-05 03:08:9"), "05.3.2019 03:08:9");
}

TEST_F(GameTime, SummerTimeOnTheDeviceDoesNotShiftTheServersClock)
{
    setZone("CET-1CEST,M3.5.0,M10.5.0/3");
    // 122 days after 5 March is 5 July, when the zone above is on summer time.
    const Seconds july = moment + 122 * day;
    setCurTime(july);
    initIsdstTime("2019/07/05 07:08:09");
    EXPECT_EQ(formatAllTime(july), "05.07.2019 07:08:09");
    EXPECT_EQ(stringToNum("2019-07-05 07:08:09"), july);
}

TEST_F(GameTime, AgesAreCountedInGameDays)
{
    // The time is 00:30 on 21 January 2016. A moment 31 minutes earlier is therefore already
    // "yesterday", because midnights are counted and not spans of 24 hours; a moment in the future
    // gives "NIL".
    setCurTime(20 * day + 30 * minute);
    const std::pair<Seconds, const char*> cases[] = {
        {20 * day, "00:00:00"},       {20 * day - 1, "вчера"}, {14 * day, "6 дней назад"},
        {10 * day, "1 неделю назад"}, {22 * day, "NIL"},
    };
    for (const auto& [time, text] : cases)
        EXPECT_EQ(getTimePass(time), text);
    EXPECT_EQ(getChatTime("2016-01-19 12:00:00"), "2 дня назад");
    EXPECT_TRUE(isPastHourOf(23 * hour));
    EXPECT_FALSE(isPastHourOf(10 * minute));
}

} // namespace
