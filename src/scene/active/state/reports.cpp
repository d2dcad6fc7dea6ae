// What the subjects' answers come to: the end of an edict with the ruler's decision, the answers given while the
// ruler was away, and the latest three at the top of the court.
#include "gamelib/dialogs/windowPopup.hpp"
#include "gamelib/widgets/buttons.hpp"
#include "gamelib/widgets/plates.hpp"
#include "scene/active/state/court.hpp"
#include "ui/text.hpp"
#include "util/numlib.hpp"

namespace state {
namespace {

using stateRules::Decision;
using stateRules::EdictKind;

// The strip's rows stand 36 apart at -36, 0 and 36 inside a plate 118 high, so a fourth row at 72
// would fall outside it. Raising this number means changing the plate's height and the first
// offset too.
constexpr std::size_t newsShown = 3;

// Reports how one edict ended and sends back the ruler's choice. With no refusals there is a
// single button to acknowledge the result; otherwise three buttons offer the ways to treat those
// who refused. The figures are turned into text once, in the constructor, so a later change in the
// model does not alter an open window.
class EdictReport : public WindowPopup {
public:
    EdictReport(Court& court, EdictKind kind)
        : WindowPopup({.name = "edictReport", .text = "Итоги указа", .dim = 0.5f, .width = 640, .height = 640}),
          court(court),
          kind(kind)
    {
        CountryViewModel& model = court.view.data();
        const EdictEnd& end = model.endOf();
        const Rect room = area();
        const std::string gained = numlib::grouped(end.wealth);
        std::vector<TextRun> first;
        // The number of payers is given just when somebody refused; if all paid, the sentence says
        // so without a count. The gain in wealth appears in both cases.
        if (end.refused > 0)
            first = {{"Ваше величество, подданных, уплативших налоги по указу: "},
                     {numlib::grouped(end.paid)},
                     {"\n"},
                     {"Богатство государства +" + gained, gColor::green}};
        else
            first = {{"Ваше величество, налоги по указу уплатили все подданные.\n"},
                     {"Богатство государства +" + gained, gColor::green}};
        // A running cursor down the window. Every text is measured once made, so a longer wrapped
        // sentence pushes down what follows: a first text 60 high gives 20 + 60 + 16 = 96 for the
        // next one.
        float y = 20;
        y += ui::newText({.parent = content,
                          .texts = first,
                          .size = 22,
                          .width = room.width(),
                          .x = room.left,
                          .y = y,
                          .anchor = anchor::topLeft})
                 ->height() +
             16;
        // The empty title asks addDecision for its one-line form. Returning here keeps the
        // question and the three choices out of a report that has nobody to judge.
        if (end.refused == 0) {
            addDecision(Decision::acknowledged, "", "Прочитано", y + 60);
            return;
        }
        y += ui::newText({.parent = content,
                          .texts = {{"Подданных, не подчинившихся указу и не уплативших налоги: "},
                                    {numlib::grouped(end.refused), gColor::red},
                                    {"\nКак с ними поступить?"}},
                          .size = 22,
                          .width = room.width(),
                          .x = room.left,
                          .y = y,
                          .anchor = anchor::topLeft})
                 ->height() +
             70;
        const stateRules::StateSettings& settings = model.settings();
        // The three buttons are 110 high and 130 apart, which leaves 20 between neighbours.
        addDecision(Decision::forgive, "Простить: ", "наказания не будет", y);
        addDecision(Decision::withhold,
                    "Отнять жалованье: ", "лишить государственного бонуса на " + hourChangeDay(settings.withholdHours),
                    y + 130);
        addDecision(Decision::exile,
                    "Изгнать из государства: ", "вернуться можно через " + hourChangeDay(settings.rejoinHours),
                    y + 260);
    }

private:
    // Builds one choice in either of two forms. With an empty title, the text becomes the button's
    // own label and the height is 64. With a title, the button's label stays empty, the height is
    // 110, and a golden title followed by the text is laid on the button as a child.
    void addDecision(Decision decision, std::string title, std::string text, float y)
    {
        const auto button =
            gUI::createCommonButton({.parent = content,
                                     .name = "decide" + std::to_string(static_cast<int>(decision)),
                                     .text = title.empty() ? text : std::string(),
                                     .btnType = decision == Decision::exile ? gUI::Btn::vermilion : gUI::Btn::jade,
                                     .width = area().width() - 40,
                                     .height = title.empty() ? 64.f : 110.f,
                                     .y = y,
                                     .onRelease = [this, decision] { decide(decision); }});
        if (!title.empty())
            ui::newStrokeText({.parent = button,
                               .texts = {{title, gColor::golden}, {text}},
                               .size = 20,
                               .width = area().width() - 80});
    }

    // Sends the choice together with the kind of edict it answers. The window stays open until the
    // reply, and the reply handler does the closing.
    void decide(Decision decision)
    {
        CountryViewModel& model = court.view.data();
        model.reqAffairEndSelect(kind, decision, whileShown([this, decision] {
                                     // The court and the gain are taken into locals before
                                     // closeAtOnce, so the lines after it no longer read this
                                     // window's members.
                                     Court& hall = court;
                                     const Amount gained = hall.view.data().endOf().wealth;
                                     closeAtOnce();
                                     // Acknowledging passes no judgement on anyone, so the court's
                                     // figures are left as they are; the other three decisions,
                                     // forgiving included, redraw them.
                                     if (decision != Decision::acknowledged)
                                         hall.refreshBaseInfo();
                                     hall.showWealthGain(gained);
                                 }));
    }

    Court& court;
    // Kept because the decision is sent long after construction and must name the same edict.
    EdictKind kind;
};

// Lists the answers that came in during the ruler's absence, page by page. The model owns the
// loaded rows, and the list knows them by index; when it wants another page, the model is asked
// for it and the list is told how many rows were added.
class OfflineReport : public WindowPopup {
public:
    explicit OfflineReport(Court& court)
        : WindowPopup({.name = "offlineReport", .text = "Пока вас не было", .width = 680, .height = 1000}),
          model(court.view.data())
    {
        const Rect room = area();
        // Must exist before refreshHead, which writes its runs into this text.
        head = ui::newText({.parent = content, .name = "head", .size = 21, .fitWidth = room.width(), .y = 30});
        refreshHead();
        // The page already in the model fills the list at once; its cursor and row count tell the
        // list where to go on from.
        const ReplyPages& pages = model.pages();
        gUI::createPagedList({.parent = content,
                              .name = "list",
                              .area = {room.left, 70, room.right, room.bottom - 10},
                              .dataInfo = pages.cursor,
                              .count = static_cast<int>(pages.rows.size()),
                              .refresh =
                                  [this](int page, const gUI::PageAppend& append) {
                                      // Counted before the request, because the list needs the
                                      // number of new rows and not the new total: 20 rows before
                                      // and 35 after give 15. The subtraction is unsigned, so the
                                      // rows must not shrink while the request is under way.
                                      const std::size_t before = model.pages().rows.size();
                                      model.reqEvenLeave(page, whileShown([this, before, append] {
                                                             refreshHead();
                                                             append(
                                                                 model.pages().cursor,
                                                                 static_cast<int>(model.pages().rows.size() - before));
                                                         }));
                                  },
                              .createItem = [this](Handle<Group> row, int index) { return buildRow(row, index); }});
        // Captures the model itself and not the window, so the handler needs none of the window's
        // members when it runs.
        onClosed = [&model = model] { model.resetPages(); };
    }

private:
    // Shows the model's total, not the number of rows loaded so far, so the figure may exceed what
    // the list holds.
    void refreshHead()
    {
        head->setRuns({{"Ответов подданных на указы: "}, {numlib::grouped(model.pages().total), gColor::green}});
    }

    // Fills one row and returns the height of its wrapped text, since answers differ in length.
    // The index counts from 0 over all loaded rows, not within a page, and is shown from 1; an
    // index past the end makes at() throw.
    float buildRow(Handle<Group> row, int index)
    {
        const EdictReply& reply = model.pages().rows.at(static_cast<std::size_t>(index));
        const Color color = reply.isRefused ? gColor::red : gColor::lightWhite;
        ui::newText(
            {.parent = row, .text = numlib::grouped(index + 1), .size = 20, .color = color, .anchor = anchor::topLeft});
        return ui::newText({.parent = row,
                            .texts = replyText(reply, model.perWealth(reply.kind), true),
                            .size = 20,
                            .color = color,
                            .width = area().width() - 60,
                            .x = 50,
                            .anchor = anchor::topLeft})
            ->height();
    }

    CountryViewModel& model;
    Handle<Text> head;
};

} // namespace

// The report itself leaves the ministers alone; redrawing them is attached here and waits for the
// window to close.
void createEdictReport(Court& court, EdictKind kind)
{
    const auto report = court.add<EdictReport>(court, kind);
    report->onClosed = [&court] { court.refreshMinisters(); };
}

// With no rows loaded no window opens, so a caller need not check first. The first page has to be
// in the model before this call.
void createOfflineReport(Court& court)
{
    if (!court.view.data().pages().rows.empty())
        court.add<OfflineReport>(court);
}

// Draws the strip from the answers held at the moment of the call, and draws nothing at all if
// there are none. The texts do not follow later changes in the model.
void createNewsStrip(Court& court, float y)
{
    const CountryViewModel& model = court.view.data();
    const std::vector<EdictReply>& latest = model.latest();
    if (latest.empty())
        return;
    const auto strip = gUI::createPlate({.parent = Handle<Group>(&court),
                                         .name = "news",
                                         .kind = gUI::PlateKind::panel,
                                         .width = 720,
                                         .height = 118,
                                         .x = stageCenter.x,
                                         .y = y});
    // Takes the front of the list and stops early when it is short: two answers give news1 and
    // news2 and leave the third place blank.
    for (std::size_t n = 0; n < std::min(newsShown, latest.size()); ++n) {
        const EdictReply& reply = latest[n];
        const std::vector<TextRun> runs =
            replyText(reply, model.perWealth(reply.kind), false, numlib::grouped(n + 1) + ". Подданный ");
        // Starting at -330 and fitted to 660, a line ends at 330 at most, which keeps 30 free on
        // both sides of the 720 wide plate.
        ui::newText({.parent = strip,
                     .name = "news" + std::to_string(n + 1),
                     .texts = runs,
                     .size = 18,
                     .color = reply.isRefused ? gColor::red : gColor::lightWhite,
                     .fitWidth = 660,
                     .x = -330,
                     .y = -36 + 36.f * static_cast<float>(n),
                     .anchor = anchor::left});
    }
}

} // namespace state
