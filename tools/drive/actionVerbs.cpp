// The verbs by which a journey acts: as the player, as the clock, and as the server.
#include "drive/failure.hpp"
#include "drive/localHttp.hpp"
#include "drive/script.hpp"
#include "engine/text/textField.hpp"
#include "gamelib/navigation/scenes.hpp"
#include "util/numberText.hpp"
#include "util/utf8.hpp"

namespace drive {
namespace {

void setting(Script& script, Words& words)
{
    // The key is read in a statement of its own because C++ leaves the order in which a call's
    // arguments are evaluated open, and the value could otherwise be taken first.
    const std::string key = words.text();
    script.game.settingsJson.set(key, words.value());
}

// The role is prepared on the server before the client launches, and the login comes last. With
// `none` both are left out, so the client stays as its launch leaves it.
void start(Script& script, Words& words)
{
    const std::string role = words.text();
    if (role != "none")
        script.game.server().prepare(role);
    script.game.launch();
    if (role != "none")
        script.game.logIn();
}

// Unlike `start`, this prepares no role, so the client comes back to the server as the journey has
// left it.
void restart(Script& script, Words& words)
{
    script.game.launch();
    if (words.isEmpty())
        script.game.logIn();
    else
        expect(words.text() == "only", "usage: restart [only]");
}

/// Something that the player does, which then runs its course.
void act(Script& script, const Callback<>& action)
{
    script.game.host();
    script.game.beginAction();
    reportingFailure(action);
    script.game.settle();
}

void open(Script& script, Words& words)
{
    const std::string name = words.text();
    // Checked ahead of the action, so that a misspelt name fails with that name and no action
    // begins.
    expect(scenes().has(name), "no screen is named {}", name);
    act(script, [&] { gFunc::gotoScene(name); });
}

void tap(Script& script, Words& words)
{
    if (words.isNumberNext())
        return script.game.tap(words.point());
    const Target target = words.target();
    if (words.isEmpty())
        return script.game.tap(target);
    expect(words.text() == "now", "usage: tap TARGET [now]");
    // The target is located before the action begins. Unlike `act`, this path does not settle
    // afterwards, so the next line of the journey meets the game while the tap still takes effect.
    const Point at = script.game.locate(target);
    script.game.beginAction();
    script.game.host().tap(at);
}

void drag(Script& script, Words& words)
{
    const bool isByPoints = words.isNumberNext();
    const Point from = isByPoints ? words.point() : script.game.locate(words.target());
    // Words are taken in order, start before end. After a target the two numbers are an offset:
    // from 100, 200 the words `30 -50` end the drag at 130, 150.
    const Point to = isByPoints ? words.point() : from + words.point();
    act(script, [&] { script.game.host().drag(from, to, 400); });
}

void scroll(Script& script, Words& words)
{
    const Point at = script.game.locate(words.target());
    const auto units = static_cast<float>(words.number());
    act(script, [&] { stage().wheel(at, units); });
    script.game.advance(400);
}

// The typed text and what the field kept of it both go into `playersWriting`, which the checks of
// a later `shot` receive as the player's own words.
void type(Script& script, Words& words)
{
    expect(script.game.waitFor([] { return static_cast<bool>(stage().keyboardFocus()); }), "no field has the keyboard");
    constexpr int longestText = 1000;
    const std::string text = words.text();
    script.playersWriting.add(text);
    act(script, [&] {
        // Backspace removes what stands before the caret, so the caret goes to the end first. A
        // text of more than `longestText` characters would keep its beginning.
        stage().pressKey(EditKey::end);
        for (int i = 0; i < longestText; ++i)
            stage().pressKey(EditKey::backspace);
        stage().typeText(text);
        // What the field kept of it, cut to its length.
        if (const auto* field = dynamic_cast<const TextField*>(stage().keyboardFocus().get()))
            script.playersWriting.add(field->text());
        // Focus is dropped last, since the field's text is read through it just above.
        stage().setKeyboardFocus({});
    });
}

void back(Script& script, Words&)
{
    act(script, [] { stage().pressBack(); });
}

void wait(Script& script, Words& words)
{
    script.game.advance(words.number());
}

void clock(Script& script, Words& words)
{
    const double millis = words.number() * 1000;
    // With no client running there is nothing to settle, so only the machine's time moves: `clock
    // 90` adds 90000 ms.
    if (!script.game.isRunning()) {
        script.game.machine.elapsedMillis += millis;
        return;
    }
    // Those who watch the clock look several times a second.
    act(script, [&] { script.game.host().jump(millis); });
    script.game.advance(300);
    script.game.settle();
}

void suspend(Script& script, Words& words)
{
    const double millis = words.number() * 1000;
    // The time passes between the two signals, so whoever notes the clock at suspension and again
    // at resumption finds the whole gap.
    act(script, [&] {
        device().suspended.emit();
        script.game.machine.elapsedMillis += millis;
        device().resumed.emit();
    });
}

void refuse(Script& script, Words& words)
{
    std::string code = words.text();
    // Read before the braces below, whose members are evaluated in order, message first: in
    // `refuse CODE 5 "text"` the number must be gone before the message is taken. Without a number
    // the stat is 0.
    const int stat = words.isNumberNext() ? static_cast<int>(words.number()) : 0;
    script.game.intercept(std::move(code), {.refusal = words.isEmpty() ? "Отказано" : words.text(), .stat = stat});
}

void drop(Script& script, Words& words)
{
    script.game.intercept(words.text(), {.isDropped = true});
}

void cut(Script& script, Words& words)
{
    script.game.intercept(words.text(), {.isAnswerCut = true});
}

void answer(Script& script, Words& words)
{
    std::string code = words.text();
    // Pairs are applied in the order written, so a later path can reach into what an earlier one
    // set. At least one pair is required.
    std::vector<std::pair<std::string, Value>> changes;
    do {
        std::string path = words.text();
        changes.emplace_back(std::move(path), words.value());
    } while (!words.isEmpty());
    // The changes are captured by value, because the edit runs when the answer comes, after this
    // function has returned.
    const auto edit = [changes](Value& whole) {
        for (const auto& [path, value] : changes) {
            Value* place = &whole;
            for (const std::string& step : common::split(path, ".")) {
                const auto position = parseInteger(step);
                // Numbers in a path count from 1: `info.2` enters the slot `info` and then its
                // item at index 1. A list too short is lengthened first, so a step 3 into a list
                // of one makes it three long.
                if (position && place->size() < *position)
                    place->editItems().resize(*position);
                place = position ? &place->editItems().at(*position - 1) : &place->slot(step);
            }
            *place = value;
        }
    };
    script.game.intercept(std::move(code), {.editAnswer = edit});
}

void latency(Script& script, Words& words)
{
    // Kept in the game for later launches too; a client already running has its own copy in its
    // `LocalHttp`, which is set as well. The cast throws if another kind of http is in use.
    script.game.latency = words.number();
    if (script.game.isRunning())
        dynamic_cast<LocalHttp&>(http()).latency = script.game.latency;
}

void faults(Script& script, Words& words)
{
    script.game.faults.emplace(static_cast<std::uint64_t>(words.number()));
}

void control(Script& script, Words& words)
{
    const std::string name = words.text();
    script.game.changeServer([&] { script.game.server().control(name, words.rest()); });
}

void repeat(Script& script, Words& words)
{
    // Each round performs the same words from the start of the line, since `perform` leaves these
    // unread. They are taken up afterwards, so with a count of 0 the line is skipped, not left
    // over.
    for (auto times = static_cast<int>(words.number()); times > 0; --times)
        script.perform(words);
    words.rest();
}

void until(Script& script, Words& words)
{
    constexpr int mostRounds = 200;
    const Target target = words.target();
    // The target is looked for before each round, so a line whose target is already in sight is
    // not performed at all. The line runs at most 200 times, and the look after the last run
    // decides. Nothing here waits, so the line itself has to let time pass.
    for (int round = 0; !script.game.sees(target); ++round) {
        expect(round < mostRounds, "{} never came", target.describe());
        script.perform(words);
    }
    words.rest();
}

constexpr Verb verbs[] = {
    {"setting", "KEY VALUE: for the next start", setting},
    {"start", "newcomer | veteran: logs that role in; none: a first launch", start},
    {"restart", "[only]: ends and starts the client, and logs in again unless `only`", restart},
    {"open", "SCENE", open},
    {"tap",
     "\"text\" | #name/inner | X Y: waits for it, and scrolls a list to it; `now` after a target does not await the "
     "outcome",
     tap},
    {"drag", "X Y X Y | TARGET DX DY", drag},
    {"scroll", "TARGET UNITS: the mouse wheel over it", scroll},
    {"type", "\"text\": replaces the text of the field being edited, and leaves the field", type},
    {"back", "", back},
    {"wait", "MS", wait},
    {"clock", "+SECONDS: on both sides, in one step", clock},
    {"suspend", "SECONDS: the device sleeps that long, and resumes", suspend},
    {"refuse", "CODE [STAT] [\"message\"]: the next such command", refuse},
    {"drop", "CODE: the next such command gets no answer", drop},
    {"cut", "CODE: the next such command runs, and half its answer arrives", cut},
    {"answer", "CODE PATH VALUE [PATH VALUE]...: changes the next such answer, as at info.2", answer},
    {"latency", "MS: of every answer from now on, and after a restart", latency},
    {"faults", "SEED: from now on one answer in fifty is refused, dropped, cut short, delayed or mangled", faults},
    {"server", "NAME ARGS: a development switch", control},
    {"repeat", "N LINE", repeat},
    {"until", "TARGET LINE: repeats the line until the target is seen", until},
};

} // namespace

std::span<const Verb> actionVerbs()
{
    // The span points into the table, which has static storage and so outlives each caller.
    return verbs;
}

} // namespace drive
