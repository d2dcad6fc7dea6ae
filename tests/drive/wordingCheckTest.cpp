#include "drive/wordingCheck.hpp"
#include "drive/typesettingCheck.hpp"
#include "engine/text/textField.hpp"
#include "gamelib/allianceBattle/battleWording.hpp"
#include "support/engineFixture.hpp"
#include "ui/text.hpp"
#include "util/files.hpp"
#include "util/typesetting.hpp"
#include "util/utf8.hpp"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>

namespace {

/// A text and the words of the fault that the check must name first for it.
struct FaultCase {
    std::string_view text;
    std::string_view fault;
};

void expectFirstFaults(std::initializer_list<FaultCase> cases)
{
    for (const auto& [text, fault] : cases) {
        const auto faults = drive::wordingFaults(text);
        EXPECT_FALSE(faults.empty()) << text;
        if (!faults.empty())
            EXPECT_NE(faults[0].find(fault), std::string::npos) << text << ": " << faults[0];
    }
}

void expectPlain(std::initializer_list<std::string_view> texts)
{
    for (const std::string_view text : texts)
        EXPECT_TRUE(drive::wordingFaults(text).empty()) << text << ": " << drive::wordingFaults(text).at(0);
}

TEST(WordingCheck, FindsWhatDoesNotReadAsRussian)
{
    expectFirstFaults({
        {"副本规则", "Chinese"},
        {"Поклон战况", "Chinese"},
        {"】\nНельзя участвовать", "Chinese"},
        {"Вступите в группу！", "Chinese"},
        {"ОтрядДобывается в столице", "small letter runs into a capital in \"ОтрядДобывается\""},
        {"Лю Цин ОсталосьЛю", "small letter runs into a capital"},
        {"БитваСписок повышенных", "small letter runs into a capital"},
        {"использует Боевой ,", "blank stands before"},
        {"Рейтинг :", "blank stands before"},
        {"Награда получена .", "blank stands before"},
        {"(Сервер 1 )", "blank stands before"},
        {"VXСлишком длинно!", "Latin letters run together in \"VXСлишком\""},
        {"Корзина плодовx2", "Latin"},
        {"личного рейтинга1 месте", "word runs into a number in \"рейтинга1\""},
        {"Скидка: 50скидка", "number runs into a word in \"50скидка\""},
        {"100Очки", "number runs into a word"},
        {"8ед.-22ед.", "number runs into a word in \"8ед\""},
        {"Парадная мантиях1", "word runs into a number in \"мантиях1\""},
        {"Опыт знаний0", "word runs into a number"},
        {"Мл. чиновник V ранга ранга", "\"ранга\" is written twice"},
        {"Ли Вэй принёс(ла) подарок", "a bracketed ending stands for the other sex"},
        {"Ранга ранга", "written twice"},
        {"*Автосбор откроется на ранге «Ст. чиновник V ранга»", "«ранг» is said twice"},
        {"Условие открытия: достичь ранга «Мл. чиновник VII ранга»", "«ранг» is said twice"},
        {"Для участия нужен ранг «Ст. чиновник IX ранга»", "«ранг» is said twice"},
        {"*По достижении ранга Ст. чиновник IX ранга можно отправлять сообщения", "«ранг» is said twice"},
        {"Нужен ранг\u00a0«Ст.\u00a0чиновник\u00a0V\u00a0ранга»", "«ранг» is said twice"},
        {"1.[Полная казна]", "number of a list runs into its text"},
        {"Победа над змеем,Полученные баллы", "punctuation runs into the next word"},
        {"повышается на 22%!Боеспособность: 600", "punctuation runs into the next word"},
        {"7 дн.Фонд урожая", "punctuation runs into the next word"},
        {"Правила:\n2.Награда за победу", "number of a list runs into its text"},
        {"баллы трибунала -8(теряет в два раза больше баллов)", "bracket runs into a word"},
        {"Лю Цзюнь (2 Сервер)нанес урон", "bracket runs into a word"},
        {"Ли Вэй(1 Сервер)", "bracket runs into a word"},
        {"[Грабёж]Безграничная сила!", "bracket runs into a word"},
        {"Вэй Чжэн«Кулачный бой» +1", "bracket runs into a word"},
        {"Вэй Чжэн «Кулачный бой»+1", "word runs into a sign and a number"},
        {"Название союза:(Обязательно)", "punctuation runs into the next word"},
        {"6.VIP6 открывает арест", "number of a list runs into its text"},
        {"Денег-4500", "word runs into a sign and a number"},
        {"Успешно отозвано: Золотые слитки+64", "word runs into a sign and a number"},
        {"На этом этапе исключается 30  игрок", "two blanks stand between words"},
        {"B соответствие с расположением баз", "Latin letter stands for a Cyrillic one in \"B\""},
        {"Правила:\n3, во время состязания", "number of a list is followed by a comma"},
        {"Потратить Сладости наследника x1 Быстрое развитие здоровья", "phrase runs on after a count"},
        {"Использовать Приказ x2 Вернуть советника", "phrase runs on after a count"},
        {"Ваш советник Ли Бо победил 1 советников", "\"1 советников\" does not agree"},
        {"Красавица Чао Юнь проживёт здесь 3 дней.", "\"3 дней\" does not agree"},
        {"Господин потратил 22322 монет", "does not agree"},
        {"Возможность возникновения в день: 4 раз", "does not agree"},
        {"Только спустя 21 часов после вступления", "does not agree"},
        {"Советник сослан на 5 дня", "does not agree"},
        {"По окончанию события игроки могут получить награды", "\"по окончанию\" takes the prepositional case"},
        {"*По достижению должности Ст. чиновник IX ранга можно отправлять сообщения", "prepositional case"},
        {"Героиня\nОткроется по достижению максимального уровня", "prepositional case"},
        {"По завершению задания канцелярии, вы получите щедрые награды", "prepositional case"},
        {"Всего на банкете присутствовало 5 человека", "\"5 человека\" does not agree"},
        {"После выхода из союза 2 Неделя нельзя вступить", "\"2 Неделя\" does not agree"},
        {"Если пополнить ещё 21 слитков", "\"21 слитков\" does not agree"},
        {"Потратить 21 золотых слитков, чтобы поклониться союзу", "\"21 золотых слитков\" does not agree"},
        {"Потратить 5 золотой слиток", "\"5 золотой слиток\" does not agree"},
        {"Одержите за день 3 торговых побед", "\"3 торговых побед\" does not agree"},
        {"Под стражей 1 преступников", "\"1 преступников\" does not agree"},
        {"Осталось 5 врага", "\"5 врага\" does not agree"},
        {"\u3000\u3000Прежний ревизор пропал", "ideographic blank"},
        {"Отпустите меня~", "tilde"},
        {"Места 1~3", "tilde"},
        {"Идёт битва союзов...", "ellipsis"},
        {"Ааааа....", "ellipsis"},
        {"Доход подданных от сбора увеличен на 6%", "percent runs into its number"},
        {"Время проведения события: 05/03 в 00ч.-11/03 в 00ч.", "date is written with slashes"},
        {"Время: 05/03/2024", "slashes"},
        {"Турнир 4 сильнейших 07/03 16:00", "slashes"},
        {"1. Достичь ранга (Мл. чиновник VIII ранга/Чиновник VII ранга)", "set against each other with a slash"},
        {"Мл. чиновник IX ранга/Ст. чиновник IX ранга", "with a slash"},
        {"Почёт ×0", "multiple of nothing"},
        {"Золотые слитки ×20, Почёт ×0, Опыт ×5", "multiple of nothing"},
        {"Осталось: 710:59:48", "counter runs over 24 hours"},
        {"До завершения события осталось: 87590:59:55", "over 24 hours"},
        {"Первый день мероприятия - день подготовки", "hyphen between blanks"},
        {"Ордер \"Арест\"", "straight quote"},
        {"Еще 3 попытки", "\"Еще\" is written without its ё: \"ещё\""},
        {"Отдать ее семье", "\"её\""},
        {"Склони голову, и обретешь богатство", "\"обретешь\" is written without its ё: \"обретёшь\""},
        {"От меня не уйдешь!", "\"уйдёшь\""},
        {"Все еще нет участников", "\"Все\" is written without"},
        {"Советник все же победил", "\"всё\""},
        {"Вот и все.", "\"всё\""},
        // Where the е form could be another word, the words around tell which one the text means.
        {"Сделаю все возможное, чтобы отблагодарить вас", "\"всё\""},
        {"Сделаю все, чтобы помочь", "\"всё\""},
        {"Все готово? Все получилось!", "\"всё\""},
        {"Все было напрасно", "\"всё\""},
        {"Стороннего метода пополнения счета не предусмотрено", "\"счёта\""},
        {"Списано со счета союза", "\"счёта\""},
        {"Все звезды на небе", "\"звёзды\""},
        {"Не знаю, о чем вы", "\"чём\""},
        {"Подождете немного?", "\"подождёте\""},
        {"Счет обновлен", "\"счёт\""},
        {"Черная орхидея", "\"чёрная\""},
        {"Все заключенные перевоспитаны!", "\"заключённые\""},
        {"Союз уже исключен из состязания", "\"исключён\""},
        {"Требуемые характ-ки: сила", "\"характ\" is cut short"},
        {"Повышение всех характ-к", "cut short"},
        {"Требуемое кол. слитков", "\"кол\" is cut short"},
        {"Дополнительное кол-во использований", "cut short"},
        {"Учёба: 3 ч. и 5 мин.", "a unit symbol takes no full stop"},
        {"каждый длится 60 с, перерыв — 60 мин", "seconds are written in a word"},
        {"Время: 8:00-22:00", "range of hours"},
        {"Время: 8:00 — 22:00", "range of hours"},
        {"Советник Lv 5", "\"Lv\" is a label in Latin letters"},
        {"Здоровье: 300/Max", "Latin letters"},
        {"OK", "Latin letters"},
        {"forum", "\"forum\" is a label in Latin letters"},
        {"Лю Цин VS Ли Вэй", "\"VS\" is a label in Latin letters"},
        {"S2 Нефритовые врата", "\"S2\" marks a number with a Latin letter"},
        {"Получено 5тыс. серебра", "number runs into a word in \"5тыс\""},
        {"Открыто с 8ч. до 22ч.", "number runs into a word"},
        {"Осталось 2д 10мин", "number runs into a word"},
        {"Лимит числа покупок: 3", "the glossary calls it \"лимит покупок\""},
        {"Осталось неприятелей: 23", "the glossary calls it \"враг\""},
        {"Каждый поиск находит случайного неприятеля", "the glossary calls it \"враг\""},
        {"Условия разблокировки: достичь VIP6", "\"условие открытия\""},
        {"Очки события: 100", "glossary"},
        // The two currencies of the events are the ranking's points and the shop's coins, whatever the event.
        {"Не хватает очков", "\"не хватает монет лавки\""},
        {"Баллы +60  Очки +60", "glossary"},
        {"Баллы +60", "\"баллы рейтинга +\""},
        {"Очки набега ×50", "\"монеты лавки\""},
        {"Слава набега", "\"баллы рейтинга\""},
        {"Награда: Очки +20", "\"монеты лавки +\""},
        {"Требуемые очки: 100", "\"цена\""},
        {"Ваши текущие очки: 205", "\"монеты лавки\""},
        {"Баллы инстанса: 30", "\"баллы рейтинга\""},
        {"Обмен очков", "\"обмен\""},
        {"1. Ли Вэй   Накопленный балл 301", "\"баллы рейтинга\""},
        // The player's number goes by one name on every screen.
        {"ID игрока: 1234567", "\"номер игрока\""},
        {"Номер: 1234567", "\"номер игрока\""},
        {"Сыма Цянь (Номер: 1234567)", "\"номер игрока\""},
        {"Сыма Цянь (ID: 1234567)", "\"номер игрока\""},
        // One who holds no place is "Без рейтинга", in a line of its own or after its caption.
        {"Рейтинг: Нет", "\"без рейтинга\""},
        {"Никнейм: Ли Бо   Рейтинг: Нет   Общий урон: 0", "\"без рейтинга\""},
        {"Моё место: нет", "\"без рейтинга\""},
        {"4–5 место", "range of places"},
        {"      При дворе набирает силу коварный царедворец", "begins with blanks"},
        {"Правила:\n   1. Участвуют игроки союзов", "begins with blanks"},
        {"Правила:\n 1. Участвуют игроки союзов", "begins with blanks"},
        {"Награда: 11-20 место", "range of places"},
        // The event in which alliances drop out until one is left.
        {"Событие: Состязание трибунала", "\"трибунал на выбывание\""},
        {"Пропуск состязания трибунала", "\"трибунал на выбывание\""},
        // One name for each thing: the state's bonus, a player in a list, the event's shop, one who is left out.
        {"Бонус вашего государства изменился", "\"государственный бонус\""},
        {"Никнейм: Сыма Цянь", "\"игрок\""},
        {"Никнейм главы отряда: Сыма Цянь", "\"игрок\""},
        {"Магазин события", "\"лавка события\""},
        {"Знак усиления из магазина события", "\"лавка события\""},
        {"Вы временно не можете участвовать в событии", "\"вы не участвуете в событии\""},
    });
}

TEST(WordingCheck, LeavesPlainRussianAlone)
{
    expectPlain({
        "Мл. чиновник V ранга",                          // a Roman numeral on its own
        "Моё место: Без рейтинга",                       // one who holds no place
        "Корзина плодов ×2",                             // a multiple
        "Потратить Приказ ×1, чтобы вернуть советника?", // a sentence that goes on after a count
        "Ур.22, VIP3, №30, 1-й, 3/3",                    // signs and hyphens keep words apart
        "Прибавляет 3 м/с, до 60 км/ч",                  // units
        "Почёт ×0,5 за каждого гостя",                   // a fraction
        "×0",                                            // what is left, under its picture
        " 10, чтобы купить ещё один поиск?",             // an amount beside its picture
        "×8 (у вас 3)",
        "[сервер 2, район 1] Речной дракон, Ли Бо (Сервер 2)",
        "Моё место: Без рейтинга, сбор: 110 000+",
        "Лю Цин: осталось 3 попытки!",
        "ха-ха, так-так",                                      // a word twice across a hyphen
        "Досто\u00adпри\u00adмеча\u00adтель\u00adно\u00adсти", // where the word may part
        "Цао Цао",                                             // a name that repeats itself
        "Сила. Сила духа",                                     // across a full stop
        "т.е. так, 12:00",                                     // an abbreviation; a time
        "1. Правила, ур.22, 1,5 тыс.",                         // a list's number apart; a level and a fraction
        "Ли Вэй (1 Сервер), [Грабёж] (ур. 5)",
        "Топ-8 рейтинга, Золотые слитки +64, −4, 1–3",
        "Игрок: Сыма Цянь   Рейтинг: 1   Баллы: 3",      // columns laid out with blanks
        "Победил 3 советников, 1 советника и 21 игрока", // an animate object
        "В течение 2 дней, не более 3 часов, после 1 победы",
        "По окончании события, по достижении ранга, к завершению стройки",
        "Условие открытия: достичь должности «Ст. чиновник V ранга»; текущий ранг: Мл. чиновник IX ранга",
        "Ранг противника выше «Мышь в коробке» V ранга",
        "Осталось 1,5 дня, 21 день, 5 побед, 2 попытки, 11 раз, 12 монет",
        "Гостей: 5, 1 человек, 3 человека, 60 слитков, 2 недели, 22 места",
        "21 золотой слиток, 3 золотых слитка, 5 золотых слитков, 2 торговые победы, после 3 золотых слитков",
        "1 красное яблоко, 3 новых советника, 11 золотых слитков, 1,21 золотого слитка",
        "Осталось: 23:59:48, 24:00:00, 12:30, опыт 10/24, 1/3",
        "5 марта, 00:00 — 11 марта, 00:00; 8:00–22:00; «Арест»; Ха-ха, Топ-8, −5",
        "Господин Сыма Цянь", // a lord may be called one
        // е where it stands for ё in no word
        "Все игроки, кроме вас; все серверы; чем выше ранг, тем больше; всем участникам; до весны; звезды Севера",
        "Восемнадцать песен — и все о вас; все её советники; все получили; все готовы; 3 звезды; свет звезды; "
        "счета",
        "Хар-ки отряда; наконец-то; плей-офф; кое-кто; Лао-цзы; легко и темно",
        "Учёба: 3 ч, 5 мин, 30 секунд; 5 с половиной; 8:00–22:00; 12:05–22:00 следующего дня; 5 тыс. серебра; 3 "
        "млрд",
        "Лимит покупок: 3; Условие открытия: VIP6; Монеты лавки: 100; полимит числа покупок",
        "Баллы рейтинга +60, монеты лавки +60; Очки активности +10; Обмен",
        "Номер игрока: 1234567; Сыма Цянь (номер игрока 1234567); Введите номер игрока",
        "Трибунал на выбывание; Пропуск в трибунал на выбывание; Межсерверное соревнование трибунала",
        "Места 4–5; 4–5-е места; 4-е место; 11–20-е места",
        " и занимает его место", // a run that follows a name
        "Правила:\n1. Участвуют игроки союзов",
        "Привилегии VIP 14 открыты; с VIP 6 открывается арест", // a level, not a count
        "",
    });
}

// A multiple takes the sign ×, not a letter of either alphabet; a date begins with its day, and a range of days names
// its month once; a fraction takes a decimal comma.
TEST(WordingCheck, WritesMultiplesDatesAndFractionsAsRussianDoes)
{
    expectFirstFaults({
        {"x8", "multiple is written with a letter"},
        {"Корзина плодов x2", "multiple is written with a letter"},
        {"Опыт ×2, Плод мощи х7", "multiple is written with a letter"},
        {"Корзина плодов 2х", "multiple is written with a letter"},
        {"(уровень союза противника X100)", "multiple is written with a letter"},
        {"Опыт союза Х2", "multiple is written with a letter"},
        {"Детали события: 04.03.2024 — 09.03.2024", "range of days"},
        {"Время проведения события: 28.02.2024-09.03.2024", "range of days"},
        {"Время: 2024-03-05 09:01", "year first"},
        {"Время: 03-05 16:00", "month first"},
        {"31-12-2026 11:12:08", "with hyphens"},
        {"Опыт создателя комнаты ×1.2", "decimal comma"},
        {"Политика, Мощь: бонус 17.5", "decimal comma"},
        {"Скорость выросла на 2.5.", "decimal comma"},
    });
    expectPlain({"×8", "Корзина плодов ×2", "Приказ ×1, чтобы вернуть советника", "4–9 марта", "28 февраля — 9 марта",
                 "1920x1080", "Ст. чиновник X ранга", "XI век", "Отправлено: 05.03.2024 09:00:04", "Версия: V2.3.30",
                 "127.0.0.1", "1. Правила", "бонус 17,5"});
}

// Texts written apart from the check's own lists, each with the fault that it must name first; and texts of plain
// Russian beside them that it must pass. Counts agree by the noun's ending, whether or not the game counts that noun.
TEST(WordingCheck, ReadsTextsItWasNotWrittenFor)
{
    expectFirstFaults({
        {"Награда: 60 слитки", "\"60 слитки\" does not agree"},
        {"Осталось 5 ключи", "\"5 ключи\" does not agree"},
        {"В запасе 12 свитки мудрости", "\"12 свитки\" does not agree"},
        {"Срок: 1 дня", "\"1 дня\" does not agree"},
        {"Купите 5 билета на забег", "\"5 билета\" does not agree"},
        {"Собрано 7 печати", "\"7 печати\" does not agree"},
        {"Вы получил награду", "\"Вы получил\" does not agree"},
        {"Вчера вы отправила советника", "\"вы отправила\" does not agree"},
        {"Начало: 5 Марта, 10:00", "\"Марта\" takes a small letter"},
        {"До 12 Апреля", "\"Апреля\" takes a small letter"},
        {"Союз создан!.", "marks are piled"},
        {"Готово!!", "marks are piled"},
        {"Правда??", "marks are piled"},
        {"Увы,, не вышло", "marks are piled"},
        {"Победа, Вы получили награду", "a capital stands after a comma"},
        {"Ваша милость, Это ваш дом", "a capital stands after a comma"},
        {"Событие идёт 4-9 марта", "a hyphen stands in a range"},
        {"Награда за места 11-20", "a hyphen stands in a range"},
        {"Достоприме-\nчательности", "a word is parted by a hyphen typed before a line feed"},
        {" ×10, чтобы купить ещё один поиск?", "a multiple stands in a sentence beside its picture"},
        {"×500 для создания отряда?", "a multiple stands in a sentence beside its picture"},
        {"Противник: [Сервер 2] Речной дракон", "a server's tag before a name takes a small letter"},
        {"Место моего союза: 10 000+", "the mark of no place"},
        {"10000+: Сыма Цянь", "the mark of no place"},
        {"Купить за 75.00?", "a price is written with a point and no currency"},
        {"Цена: 4.99", "a price is written with a point and no currency"},
        {"Нажмите OK", "Latin"},
        {"Loading", "a Latin word is shown"},
        {"Сбой SDK", "a Latin word is shown"},
        {"Учёба: 3 ч. 20 мин.", "a unit symbol takes no full stop"},
        {"Ждите 5 мин. и снова", "a unit symbol takes no full stop"},
        {"Повтор через 30 с", "seconds are written in a word"},
        {"Недостаточно войск, нельзя начать битву", "the glossary calls it \"не хватает\""},
        {"Недостаточно монет для повышения", "\"не хватает\""},
        {"Сохранено!", "a mere status ends with «!»"},
        {"Награда получена!", "a mere status ends with «!»"},
        {"Не хватает золотых слитков!", "a mere status ends with «!»"},
        {"Условие открытия: Достигнут", "a capital stands after a colon: \"Достигнут\""},
        {"Награда: Получена", "a capital stands after a colon"},
        {"Внимание: Вы не можете войти", "a capital stands after a colon"},
        {"Я — Ст. чиновник IV ранга", "a rank is cut short inside a sentence: \"Ст.\""},
        {"Подумаешь, какой-то Ст. чиновник IV ранга!", "a rank is cut short inside a sentence"},
        {"Победите босса 2 ур.", "\"2 ур.\" stands inside a sentence"},
        {"Советники 60 ур. и выше", "\"60 ур.\" stands inside a sentence"},
        {"Вам принёс(ла) подарок Ли Вэй", "a bracketed ending stands for the other sex"},
        {"Принял(а) вызов", "a bracketed ending stands for the other sex"},
        {"Облик снят!", "a mere status ends with «!»"},
        {"Список друзей пуст!", "a mere status ends with «!»"},
        {"Билеты на сегодня закончились!", "a mere status ends with «!»"},
        {"Ошибка сервера!", "a mere status ends with «!»"},
        {"Союз найден. Сбой соединения!", "a mere status ends with «!»"},
        {"Не удалось сохранить письмо!", "a mere status ends with «!»"},
        {"Нельзя выбрать этого советника!", "a mere status ends with «!»"},
        {"Название не может быть пустым!", "a mere status ends with «!»"},
        {"Забег ещё не начался!", "a mere status ends with «!»"},
        {"Вы уже получили награду!", "a mere status ends with «!»"},
        {"Союз: Нет", "a capital stands after a colon: \"Нет\""},
        {"Приглашение принято: Да", "a capital stands after a colon: \"Да\""},
        {"Цель: Соберите 5 корзин плодов", "a capital stands after a colon: \"Соберите\""},
        {"Совет: Отправьте советника в бой", "a capital stands after a colon: \"Отправьте\""},
        {"Вести союза: Внимание: глава сменился", "a colon follows a colon's one word"},
        {"Текущий эффект: Юань Фан: интеллект +5000", "two labels stand on one line"},
        {"Сервер: Сервер 1", "a label's word stands again at the head of its value"},
        {"Игрок: Сыма Цянь   Сервер: Сервер\u00a012", "a label's word stands again at the head of its value"},
        {"После повышения: Все характеристики: бонус 5 %", "two labels stand on one line"},
        {"Подумаешь, Ст. чиновник!", "a rank is cut short inside a sentence that is said"},
        {"Эх, Мл. чиновник IX ранга, а туда же?", "a rank is cut short inside a sentence that is said"},
        {"Побед за день: 12.", "a label and its figure end with a full stop"},
        {"Советник вернулся.\nОсталось попыток: 3/5.", "a label and its figure end with a full stop"},
        {"Советник побеждает 3 советников игрока Лю Мин. Побед подряд: 5!", "a label and its figure end with"},
        {"Советник побеждает, и тот теряет вдвое больше баллов! Побед подряд: 5!", "a label and its figure end"},
        {"Сила: -5", "a hyphen stands for the minus sign"},
        {"Баллы рейтинга -40 (поражение)", "a hyphen stands for the minus sign"},
        {"Урон (-10 %)", "a hyphen stands for the minus sign"},
        {"Войдите в аккаунт, чтобы продолжить", "the glossary calls it \"учётная запись\""},
        {"Кэшбэк 10 % за каждое пополнение", "the glossary calls it \"возврат\""},
        {"Нет титула", "the glossary calls it \"без титула\""},
        {"Мгновенные связи", "the glossary calls it \"быстрые торги\""},
        {"Надет классический образ", "the glossary calls it \"классический облик\""},
        {"Эффект: Классический образ (Юань Фан)", "the glossary calls it \"классический облик\""},
        {"Вклад в союз ×100", "the glossary calls it \"личный вклад\""},
        {"Не хватает союзного вклада", "the glossary calls it \"личный вклад\""},
        {"Нет информации о защите", "an empty list says «нет информации»"},
        {"Нет информации об участнике", "an empty list says «нет информации»"},
        {"Не хватает энтузиазма для грабежа", "the glossary calls it \"боевой дух\""},
        {"Место в рейтинге: вы ещё не участвуете", "\"вы не участвуете в событии\""},
        {"Имя отряда — не больше 12 знаков.", "the glossary counts a length in «символов»"},
        {"Обращение (до 150 знаков)", "the glossary counts a length in «символов»"},
        {"Название союза: Алая заря (Уровень: 2)", "a level in brackets reads «(ур. 2)»"},
        {"Цинь Мин (уровень: 60)", "a level in brackets reads «(ур. 2)»"},
    });
    expectPlain({
        "Время забегов: с 8:00 до 23:00",
        "Смена образа",
        "Побед: 5, поражений: 3",
        "Сервер: 12, район 3",
        "Без рейтинга: Сыма Цянь",
        "Имя: Имя",
        "Участвующие серверы: Сервер 1, Сервер 2",
        "[Грабёж: Институт культуры] Цель грабежа: Институт культуры (ур. 3).",
        "Уровень союза: 6 (опыт: 51 500/72 000)",
        "Аватар сменён на «Аватар: Охотник»",
        "Игрок: Сыма Цянь\nРейтинг: 1",
        "Учёба длится 5 мин",
        "Учёба: 3 ч 20 мин, перерыв 2 дн.",
        "Участников: 5 чел.",
        "(Рекомендуется загрузка по Wi-Fi)",
        "Не более 1 дня",
        "Ваш советник победил 1 советника",
        "Ещё 3 советников ждут приказа",
        "Места 4–5",
        "Что?!",
        "Прогресс: 3/5",
        "Начало: 5 марта, 10:00; до 12 апреля 2024 года",
        "Сыма Цянь, Ли Бо и Чжан Янь вступили в союз",
        "Получено: Золотой сундук ×1, Корзина плодов ×2",
        "5 тыс., 3 млн, 1,5 тыс.",
        "Осталось 1 минута, 2 минуты, 5 минут, 21 день, 3 дня",
        "Вы получили награду; вы отправили советника; вы — глава союза",
        "75 ₽, 75,99 ₽, 1500\u00a0KZT",
        "Ур. 5 и выше, VIP 3, Ст. чиновник IV ранга, XI век",
        "Через 30 секунд; 5 с половиной",
        "Осталось 5 мин.",
        "Кампания: 66-1",
        "Условие открытия: пройти главу 80 кампании",
        "???",
        "Стража?.. Ну и ладно.",
        "Повышает книгу с 6 звёздами; наносит 100 урона",
        "Не хватает золотых слитков; недостаточное количество",
        "Новая должность!",
        "Враг повержен! Союз создан в 12:00",
        "Сила: −5; Золотые слитки +64; Топ-8; 66-1",
        "Условие открытия: достичь должности «Ст. чиновник V ранга»",
        "Открыто: Прачечная; Получено: Золотой сундук ×1",
        "Условия получения: Потратить монеты; Тема: Вести из столицы; Использовать: Сладости наследника ×1",
        "Ранг: Ст. чиновник IV ранга; Лю Цзюнь, Ст. чиновник V ранга",
        "Мл. чиновник V ранга",
        "Советник ур. 60; босс 2-го уровня; у всех советников +1 ур.",
        "Враг повержен! Родился сын! Не сдавайтесь! Нет! Вперёд, в бой! Это нельзя отменить! Этого не может быть!",
        "Поздравляем, открыт новый уровень наград!",
        "Союз: нет; Рейтинг: Без рейтинга; Задание: допросите узников; Правила:\nСоберите 5 корзин плодов",
        "Награда: Золотой сундук ×1; Игрок: Ли Вэй; Сила: 5, Ум: 3; Время: 12:00",
        "Лю Цзюнь, Ст. чиновник V ранга; Ли Бо, Мл. чиновник IX ранга. Кто сильнее?",
        "Личный вклад: 2400/6000; Вклад: 100; Личный вклад +60; большой вклад в строительство союза",
        "Побед за день: 12; Бонус должности: +10 %. Советник вступает в бой.",
        "Советник побеждает 3 советников игрока Лю Мин. Побед подряд: 5",
        "Уровень 5! Союз достиг нового уровня. Время: 12:00",
        "Сила: −5; Баллы рейтинга −40; Кампания: 66-1; Топ-8; Места 11–20",
        "Не больше 12 символов; 5 знаков отличия; Знак честолюбцев ×1; нельзя использовать знак «\\»",
        "Вы не участвуете в событии; Возврат с пополнения: 50 золотых слитков; Боевой дух: 120",
        "Название союза: Алая заря (ур. 2); Уровень: 5 (макс.); (Уровень: макс.)",
    });
}

// A name of the tables keeps the form that they give: it stands as the subject, after a colon or in quotes, never after
// a verb that governs it or beside a noun in an oblique case. A name kept whole on its line has no-break spaces.
TEST(WordingCheck, NamesStandWhereTheirCaseHolds)
{
    const drive::Names names{.whole = {U"Пилюля бодрости", U"Малая печать"}, .familyNames = {U"Юань", U"Ли", U"Цинь"}};
    for (const std::string_view text :
         {"Потратить Пилюля бодрости ×1, чтобы восстановить энергию?", "Хотите потратить Малая печать ×1?",
          "Отправляет советника Юань Фан, который ведёт войска", "Приказ императора Ли Юань!",
          "Он отправляет на битву Цинь Мин", "Вы нашли Малая печать. Открыть?", "Получить Малая\u00a0печать +1",
          "Отправляет советника Юань\u00a0Фан"})
        EXPECT_EQ(drive::namesOutOfCase(text, names).size(), 1u) << text;
    for (const std::string_view text :
         {"Потратить: Пилюля бодрости ×1?", "В бой отправлен советник Цинь Мин",
          "Император Ли Юань приказывает:", "…с подарком «Малая печать»", "Пилюля бодрости восстанавливает энергию",
          "Советник Юань Фан вернулся", "Находка: Малая печать. Открыть?"})
        EXPECT_EQ(drive::namesOutOfCase(text, names), std::vector<std::string>{}) << text;
}

// After a lead that always begins a sentence, the sentence goes on in small letters; a name keeps its capital.
TEST(WordingCheck, ASentenceAfterALeadGoesOnInSmallLetters)
{
    const drive::Names names{.whole = {U"Бронзовый ларец"}, .familyNames = {U"Сыма"}};
    for (const std::string_view text :
         {"Совет: Интеллект советников увеличивает доход от торговли.",
          "Подсказка: Чем выше уровень, тем больше награда", "Ждите.\nПримечание: Награда придёт письмом.",
          "Важно: Союз распустится через 3 дня", "Вести союза: Союз достиг 11-го уровня!"})
        EXPECT_EQ(drive::capitalsAfterALead(text, names).size(), 1u) << text;
    for (const std::string_view text :
         {"Совет: интеллект советников увеличивает доход от торговли.", "Совет: Сыма Цянь любит вино.",
          "Подсказка: Бронзовый ларец открывается ключом", "Награда: Золотой сундук ×1", "Тема: Вести из столицы",
          "Совет: ВКонтакте", "Совет: Удача", "Советник: Ли Бо", "Вести союза: союз достиг 11-го уровня!",
          "Глава союза: Сыма Цянь"})
        EXPECT_EQ(drive::capitalsAfterALead(text, names), std::vector<std::string>{}) << text;
}

// Who reads the text: a lady is not called a lord, another player is named by the name.
TEST(WordingCheck, ALadyIsNotCalledALord)
{
    for (const std::string_view text : {"Господин, к вам пришли с визитом!", "Отблагодарить господина за милость"})
        EXPECT_FALSE(drive::wordingFaults(text, russian::Sex::woman).empty()) << text;
    // What the game's people say to the player as "ты".
    for (const std::string_view text :
         {"Ты опоздал: всё уже поделено.", "Ты зашёл слишком далеко.", "А ты уже пришёл?"})
        EXPECT_FALSE(drive::wordingFaults(text, russian::Sex::woman).empty()) << text;
    for (const std::string_view text :
         {"Ваша милость, к вам пришли с визитом!", "Дальше тебе хода нет.", "Ты за стол садись", "Ты опоздала"})
        EXPECT_TRUE(drive::wordingFaults(text, russian::Sex::woman).empty()) << text;
    EXPECT_TRUE(drive::wordingFaults("Ты опоздал: всё уже поделено.", russian::Sex::man).empty());
}

TEST(WordingCheck, NamesEachFaultOfOneText)
{
    EXPECT_EQ(drive::wordingFaults("战况: 100Очки и ОтрядДобывается").size(), 3u);
}

} // namespace

TEST(WordingCheck, OfferedNamesReadAsRussian)
{
    const auto names = filelib::readJson("content/names.json");
    ASSERT_TRUE(names);
    for (const char* list : {"surnames", "menNames", "womenNames", "epithets"}) {
        ASSERT_GT((*names)[list].size(), 0) << list;
        for (const Value& name : (*names)[list].items())
            EXPECT_EQ(drive::wordingFaults(name.text()), std::vector<std::string>{}) << list << ": " << name.text();
    }
}

namespace {

void collectFaults(const Value& value, const std::string& where, std::vector<std::string>& faults)
{
    // A text that begins with "=" is a formula that the tables compute, never shown; one of ASCII alone is a key, a
    // colour or a path.
    const auto isWords = [](const std::string& text) {
        return std::ranges::any_of(text, [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
    };
    // The server's templates name their blanks in Latin words, "До times раз в день", which the client fills.
    if (value.isText() && !value.text().starts_with('=') && isWords(value.text()))
        for (const std::string& fault : drive::wordingFaults(value.text()))
            if (!fault.starts_with("a Latin word is shown"))
                faults.push_back(where + ": \"" + value.text() + "\": " + fault);
    for (const Value& item : value.items())
        collectFaults(item, where, faults);
    if (value.isRecord())
        for (const auto& [name, field] : value.fields())
            collectFaults(field, where, faults);
}

} // namespace

// The tables that the client ships and those that the development server sends hold what the screens show: names of
// items, places, titles and the lines of rules and quests.
TEST(WordingCheck, TablesReadAsRussian)
{
    std::vector<std::string> faults;
    int tables = 0;
    for (const char* folder : {"content/tables", "devserver/tables"})
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
            if (entry.path().extension() == ".json") {
                const auto table = filelib::readJson(entry.path());
                ASSERT_TRUE(table) << entry.path();
                collectFaults(*table, entry.path().string(), faults);
                ++tables;
            }
    EXPECT_GT(tables, 100);
    EXPECT_EQ(faults, std::vector<std::string>{});
}

namespace {

/// The lines that the frames of a film or a picture guide set over their pictures.
std::vector<std::string> filmLines(const std::string& source)
{
    static const std::regex list(R"re("lines": \[([^\]]*)\])re"), line(R"re("((?:[^"\\]|\\.)*)")re");
    std::vector<std::string> texts;
    for (auto frame = std::sregex_iterator(source.begin(), source.end(), list); frame != std::sregex_iterator();
         ++frame)
        for (auto text = std::sregex_iterator((*frame)[1].first, (*frame)[1].second, line);
             text != std::sregex_iterator(); ++text)
            texts.push_back((*text)[1].str());
    return texts;
}

/// The words that a picture of the stand-in art will show: the manifests' texts, letters, titles, names, signs and
/// lines and the `<text>` elements of the sources, and the quoted choices of a template inside either ("{{pick(id,
/// 'Ученик', 'Студент')}}").
struct PaintedText {
    std::string text;
    /// A manifest's caption ("text" or "letters") as it is written, not a choice within a template's expression nor a
    /// field that may hold a plain identifier.
    bool isCaption = false;
};

std::vector<PaintedText> paintedTexts(const std::string& source, bool isManifest)
{
    static const std::regex field(R"re("(text|letters|title|name|sign|enter)": "((?:[^"\\]|\\.)*)")re"),
        element(R"(<text[^>]*>([^<]*)</text>)"), quoted("'([^'\\n{}<>=]*)'");
    std::vector<PaintedText> texts;
    for (auto match = std::sregex_iterator(source.begin(), source.end(), isManifest ? field : element);
         match != std::sregex_iterator(); ++match) {
        const std::string text = (*match)[isManifest ? 2 : 1].str();
        const bool isCaption = isManifest && ((*match)[1] == "text" || (*match)[1] == "letters");
        if (text.find("{{") == std::string::npos) {
            texts.push_back({text, isCaption});
            continue;
        }
        for (auto choice = std::sregex_iterator(text.begin(), text.end(), quoted); choice != std::sregex_iterator();
             ++choice)
            texts.push_back({(*choice)[1].str()});
    }
    if (!isManifest)
        for (auto match = std::sregex_iterator(source.begin(), source.end(), quoted); match != std::sregex_iterator();
             ++match)
            texts.push_back({(*match)[1].str()});
    else
        for (std::string& line : filmLines(source))
            texts.push_back({std::move(line)});
    return texts;
}

/// A painted text sets its own lines, at each "|": a line may not end where a typesetter keeps two words together, as
/// in "Награды за|пополнение".
std::vector<std::string> partedArtLines(std::string_view text)
{
    std::vector<std::string> faults;
    for (std::size_t bar = text.find('|'); bar != std::string_view::npos; bar = text.find('|', bar + 1)) {
        const std::string_view line = text.substr(0, bar), rest = text.substr(bar + 1);
        const std::string before(line.substr(line.rfind(' ') == std::string_view::npos ? 0 : line.rfind(' ') + 1));
        const std::string after(rest.substr(0, std::min(rest.find(' '), rest.find('|'))));
        if (typesetting::keepsTogether(utf8::decoded(before), utf8::decoded(after)))
            faults.push_back(fmt::format("a line ends in \"{}\" before \"{}\" on the next", before, after));
    }
    return faults;
}

} // namespace

// The stand-in art paints words too: the signs over halls and gates, the captions and plaques of pieces. They read as
// the game's other texts do.
TEST(WordingCheck, ArtPaintsRussian)
{
    std::vector<std::string> faults;
    int sources = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator("art")) {
        const bool isManifest = entry.path().string().ends_with(".art.json");
        if (!isManifest && entry.path().extension() != ".svg")
            continue;
        const std::string source = filelib::read(entry.path()).value_or("");
        for (const auto& [text, isCaption] : paintedTexts(source, isManifest))
            // Marks, glyph sheets and the templates' own code are ASCII; a painted word is not, and a manifest's
            // caption of Latin letters is a Latin word ("Fb").
            if (std::ranges::any_of(text, [&](char c) {
                    const auto byte = static_cast<unsigned char>(c);
                    return byte >= 0x80 || (isCaption && std::isalpha(byte));
                })) {
                for (const std::string& fault : drive::wordingFaults(text))
                    faults.push_back(entry.path().string() + ": \"" + text + "\": " + fault);
                if (isManifest)
                    for (const std::string& fault : partedArtLines(text))
                        faults.push_back(entry.path().string() + ": \"" + text + "\": " + fault);
            }
        ++sources;
    }
    EXPECT_GT(sources, 100);
    for (const std::string& fault : faults)
        ADD_FAILURE() << fault;
}

// The opening film plays before the player has chosen a figure, so it tells the player's way in words that suit a
// lady as well as a lord.
TEST(WordingCheck, TheOpeningFilmSuitsEitherSex)
{
    const std::vector<std::string> texts = filmLines(filelib::read("art/film/film.art.json").value_or(""));
    EXPECT_GE(texts.size(), 8u);
    for (const std::string& text : texts) {
        std::string words = " " + text + " ";
        std::ranges::replace_if(words, [](char c) { return c == ',' || c == '.' || c == '!'; }, ' ');
        for (const std::string_view his : {" он ", " ему ", " его ", " книжник ", " хозяина "})
            EXPECT_EQ(words.find(his), std::string::npos) << text << " takes the player for a lord";
    }
}

// The texts that the sources of the client and the development server write, templates included, are spelled as the
// screens show them: no journey reaches every refusal, and a word without its ё reads the same in any of them. A
// template's blank reads as a figure.
TEST(WordingCheck, SourcesSpellTheirTexts)
{
    static const std::regex literal(R"re("((?:[^"\\]|\\.)*)")re"), escape(R"(\\.)"), blank(R"(\{\d*(:[^{}]*)?\})");
    std::vector<std::string> faults;
    int files = 0;
    for (const char* folder : {"src", "devserver"})
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
            if (entry.path().extension() != ".cpp" && entry.path().extension() != ".hpp")
                continue;
            ++files;
            std::ifstream source(entry.path());
            for (std::string line; std::getline(source, line);) {
                // What the comments quote is an example, not a text; what a line marks as sent goes to a store or a
                // server as its peer spells it, and the player never reads it.
                if (const auto start = line.find_first_not_of(' ');
                    start == std::string::npos || line.compare(start, 2, "//") == 0 || line.ends_with("// as sent"))
                    continue;
                for (auto match = std::sregex_iterator(line.begin(), line.end(), literal);
                     match != std::sregex_iterator(); ++match) {
                    // An escape, a line break among them, keeps the words on either side apart.
                    const std::string text =
                        std::regex_replace(std::regex_replace((*match)[1].str(), escape, " "), blank, "5");
                    for (const std::string& fault : drive::spellingFaults(text))
                        faults.push_back(entry.path().string() + ": \"" + text + "\": " + fault);
                }
            }
        }
    EXPECT_GT(files, 500);
    for (const std::string& fault : faults)
        ADD_FAILURE() << fault;
}

// The alliance battle's and the war's lines that only a lost, short or disbanded side shows.
TEST(WordingCheck, BattleWordingsReadAsRussian)
{
    for (const allianceBattle::BattleWording* wording : {&allianceBattle::battleWording, &allianceBattle::warWording}) {
        const auto& [participants, replay, commentary] = *wording;
        for (const std::string_view text :
             {participants.shortOfMembers, participants.battleLost, participants.disbanded, participants.noOpponent,
              replay.victory, replay.defeatShort, replay.defeat, replay.noOpponent, replay.pointsLabel,
              commentary.winnerClose, commentary.afterPoisonName, commentary.afterBagName, commentary.knockedOut,
              commentary.streakDone})
            EXPECT_EQ(drive::wordingFaults(text), std::vector<std::string>{}) << text;
        for (const std::string_view position : replay.positions)
            EXPECT_EQ(drive::wordingFaults(position), std::vector<std::string>{}) << position;
    }
}

namespace {

using PlayersWritingOnStage = EngineFixture;

// A name or a line that the player typed is the player's to word; the same fault in the game's own words is caught.
TEST_F(PlayersWritingOnStage, IsLeftAloneWhileTheGamesOwnWordsAreRead)
{
    drive::PlayersWriting writing;
    writing.add("Б4");
    writing.add(" 『К и』 ");
    writing.add("100"); // a figure stays the game's
    const auto gamesText = ui::newText({.parent = root, .text = "Б4 вступает в союз «『К и』»"});
    EXPECT_EQ(drive::findWordingFaults(writing), std::vector<std::string>{});
    EXPECT_EQ(drive::findWordingFaults().size(), 2u); // nobody typed them: the game wrote them
    gamesText->setText("Б4 вступаетВ союз, 1 слитков");
    EXPECT_EQ(drive::findWordingFaults(writing).size(), 2u);
    gamesText.remove();

    // A field shows what the player types.
    root->add<TextField>(TextFieldOptions{.area = Rect::at({}, {200, 40}), .text = "天下太平"});
    EXPECT_EQ(drive::findWordingFaults(), std::vector<std::string>{});
    ui::newText({.parent = root, .text = "天下太平"});
    EXPECT_EQ(drive::findWordingFaults().size(), 1u);
}

// The names that the server's answers give are the server's to word, as a server's «S1-Запретный» in its list or a
// player's «Б4» in a battle's commentary; the same fault in the client's own line is caught. A refusal's message and
// the tables are the game's words.
TEST_F(PlayersWritingOnStage, NamesThatTheServerGivesAreLeftAlone)
{
    const Value serverList{{"list", Value::list(Value{{"areaType", 1}, {"name", "S1-Запретный"}})}};
    const Value commentary{{"info", Value::list(Value::list(1, "Б4", "Б4 выходит на бой!"))},
                           {"msg", "S2-Недостаточно"}};
    drive::PlayersWriting given;
    for (const auto& [cmd, answer] : {std::pair{"route", serverList}, std::pair{"140105", commentary}})
        for (const std::string& name : drive::namesGivenIn(cmd, answer))
            given.add(name);
    EXPECT_TRUE(drive::namesGivenIn("020101_N", serverList).empty());

    ui::newText({.parent = root, .text = "Сервер: S1-Запретный"});
    ui::newText({.parent = root, .text = "Б4 наносит удар"});
    EXPECT_EQ(drive::findWordingFaults(given), std::vector<std::string>{});
    // In the client's own lines «S1» marks a number with a Latin letter, and «Б4» runs a word into a number.
    EXPECT_EQ(drive::findWordingFaults().size(), 2u);
    ui::newText({.parent = root, .text = "S2-Недостаточно"});
    EXPECT_EQ(drive::findWordingFaults(given).size(), 2u); // the message is no name
}

// A name is read across a line's end: its words stay together, by a no-break blank or by the wrap.
TEST_F(PlayersWritingOnStage, ANameBrokenBetweenLinesIsAFault)
{
    const drive::Names names{.whole = {U"Золотой сундук"}, .familyNames = {U"Ли"}};
    // Each line as wide as its text up to the name's first word.
    const auto widthUpTo = [](std::string_view line) { return measureText(line, {.size = 24}).width + 4; };
    const auto text = ui::newText(
        {.parent = root, .text = "Вы открыли Золотой сундук", .size = 24, .width = widthUpTo("Вы открыли Золотой")});
    ASSERT_GT(text->lineCount(), 1);
    EXPECT_EQ(drive::brokenNames(*text, names),
              std::vector<std::string>{"the name \"Золотой сундук\" is broken between lines"});
    text->setText("Вы открыли Золотой\u00a0сундук");
    EXPECT_EQ(drive::brokenNames(*text, names), std::vector<std::string>{});

    // Where the wrap does not keep a family name with the given name.
    text->setText("Открыт\u00a0игроком\u00a0Ли Вэй");
    text->setStyle({.size = 24, .width = widthUpTo("Открыт игроком Ли")});
    ASSERT_GT(text->lineCount(), 1);
    const auto faults = drive::brokenNames(*text, names);
    EXPECT_EQ(faults, std::vector<std::string>{"the name \"Ли Вэй\" is broken between lines"});
    text->setText("Сундук уже открыт игроком Ли\u00a0Вэй. Ли Бо");
    EXPECT_EQ(drive::brokenNames(*text, names), std::vector<std::string>{});
}

// The butler's bubble as narrow as "Ваша милость, к": the preposition goes down with its word, and the same bubble cut
// to a line ends in «…». A line feed that parts them is read as the wrap is, but a reply may begin its own line.
TEST_F(PlayersWritingOnStage, WordsThatKeepTogetherShareALine)
{
    const auto bubble = ui::newText({.parent = root,
                                     .text = "Ваша милость, к вам гости!",
                                     .size = 24,
                                     .width = measureText("Ваша милость, к", {.size = 24}).width + 1});
    ASSERT_GT(bubble->lineCount(), 1);
    EXPECT_EQ(drive::findWordingFaults(), std::vector<std::string>{});
    bubble->setText("Осталось 15\nмин. Ваша милость, к\nвам гости!\n— Не ждите.");
    EXPECT_EQ(drive::partedLines(*bubble),
              (std::vector<std::string>{"a line ends in \"15\" before \"мин.\" on the next",
                                        "a line ends in \"к\" before \"вам\" on the next"}));

    bubble->setText("У\nп\nы\nр\nь");
    EXPECT_EQ(drive::partedLines(*bubble), std::vector<std::string>{"it is set upright, a letter a line"});

    bubble->setText("Ваша милость, к вам гости!");
    bubble->setStyle({.size = 24, .width = bubble->style().width, .maxLines = 1});
    ASSERT_TRUE(bubble->isCutShort());
    EXPECT_EQ(drive::findWordingFaults(), std::vector<std::string>{});
}

// A link that came without a caption shows its icon's name, and an effect's player names the sheet it plays: the name
// stands as it is there, while the same word anywhere else is a Latin label.
TEST_F(PlayersWritingOnStage, AFileNameIsLeftAloneWhereItIsShown)
{
    const auto link = ui::newText({.parent = root, .text = "forum"});
    link->markFileNameShown("forum");
    const auto sheet = ui::newText({.parent = root, .text = "vs: 12 кадров по порядку"});
    sheet->markFileNameShown("vs");
    EXPECT_EQ(drive::findWordingFaults(), std::vector<std::string>{});
    sheet->setText("vs: 12 кадров, forum");
    const auto faults = drive::findWordingFaults();
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_NE(faults[0].find("\"forum\" is a label in Latin letters"), std::string::npos) << faults[0];
}

// Texts set one after another on a line read as one: a name and the deed after it meet at one blank, and a text that
// begins with a blank to join its neighbour is a fault where none stands before it.
TEST_F(PlayersWritingOnStage, TextsThatRunOnMeetAtOneBlank)
{
    const auto name = ui::newText({.parent = root, .text = "Ли Тао", .size = 20, .anchor = anchor::topLeft});
    const auto deed = ui::newText({.parent = root, .text = " садится за стол", .size = 20, .anchor = anchor::topLeft});
    const auto faultsOf = [&](std::string_view first, std::string_view second) {
        name->setText(std::string(first));
        deed->setText(std::string(second));
        deed->setPosition({name->caretAt(static_cast<int>(utf8::decoded(first).size())).left, 0});
        return drive::findWordingFaults();
    };
    const auto names = [](const std::vector<std::string>& faults, std::string_view fault) {
        return faults.size() == 1 && faults[0].find(fault) != std::string::npos;
    };
    EXPECT_EQ(faultsOf("Ли Тао", " садится за стол"), std::vector<std::string>{});
    EXPECT_PRED2(names, faultsOf("в чате игры ", " ложные сведения"), "two blanks stand where it runs on");
    EXPECT_PRED2(names, faultsOf("Ли Тао ", ", но уходит"), "a blank stands before a sign of punctuation where");
    EXPECT_EQ(faultsOf("Ли Тао", ", но уходит"), std::vector<std::string>{});

    // Under its name, on a line of its own.
    deed->setText(" садится за стол");
    deed->setPosition({0, 40});
    EXPECT_PRED2(names, drive::findWordingFaults(), "a blank begins its line");
    deed->setText("садится за стол");
    EXPECT_EQ(drive::findWordingFaults(), std::vector<std::string>{});
}

} // namespace

namespace {

using AddressesOnStage = EngineFixture;

// A player never reads an address: a link is a captioned button, whatever the page it opens.
TEST_F(AddressesOnStage, AreFaultsWhereverTheyAreDrawn)
{
    for (const std::string_view address :
         {"Адрес сайта:\nhttp://127.0.0.1:8750/notice?edicts", "Подробнее: https://vk.com/vermilion",
          "Сервер: 127.0.0.1:8750", "localhost:8750/notice?faq", "Зайдите на game.example.ru:443"}) {
        const auto text = ui::newText({.parent = root, .text = std::string(address)});
        const auto faults = drive::findWordingFaults();
        ASSERT_EQ(faults.size(), 1u) << address;
        EXPECT_NE(faults[0].find("it shows an address"), std::string::npos) << faults[0];
        text.remove();
    }
    for (const std::string_view plain : {"Время забегов: 8:00–23:00", "05.03.2024 09:00:04", "Счёт 3:1",
                                         "Версия 2.3.30", "Открыть страницу", "Осталось: 23:59:48"}) {
        const auto text = ui::newText({.parent = root, .text = std::string(plain)});
        EXPECT_EQ(drive::findWordingFaults(), std::vector<std::string>{}) << plain;
        text.remove();
    }
}

} // namespace
