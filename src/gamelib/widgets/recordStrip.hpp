// The bar at the foot of a screen that shows the newest entry of a log, and slides up the whole log as a list.
//
//     gUI::createRecord({.parent = this, .initData = describe(model().notices),
//                        .checkMoreFunc = [this](auto done) { model().reqNotices([=](auto& all) { done(describe(all));
//                        }); }});
#pragma once

#include "engine/text/text.hpp"
#include "util/value.hpp"

namespace gUI {

struct Record {
    std::vector<TextRun> texts;
    std::string time;
    /// Builds a control of up to 150 by 56 about the origin of the group. Only the list shows it.
    Callback<Handle<Group>> createButton;
};
/// The newest first.
using Records = std::vector<Record>;

/// The time text of a log's row: its sixth element when it has more than three, unless `timeFlag`; else its third.
std::string recordTime(const Value& row, bool timeFlag = false);

struct RecordStripOptions {
    /// At the stage's origin.
    Handle<Group> parent;
    Records initData;
    /// Above 0, every row is this high; otherwise each is as high as its text. Rows exist only while in view.
    float height = 0;
    /// On the bar while the log is empty.
    std::string emptyText = "Записей пока нет";
    /// Loads the whole log. The list opens when the callback is called, which is safe after the strip has gone.
    Callback<Callback<Records>> checkMoreFunc;
};

/// Named "records", with the button "more" and the list "log".
class RecordStrip : public Group {
public:
    /// Of the bar, from the foot of the stage.
    static constexpr float barHeight = 76;

    explicit RecordStrip(RecordStripOptions options);

    /// Opens the list, or closes it.
    void checkMore();
    /// Shows a newer record on the bar.
    void refreshTopMsg(const Record& record);
    /// Takes the log anew: on the bar, and in the list when that is open.
    void refreshAllMsg(Records log);

private:
    void open(Records log);
    void close();
    void buildList();
    void showNewest();

    RecordStripOptions options;
    Records records;
    bool isShow = false;

    Handle<DisplayObject> dim;
    Handle<Group> holder;
    Handle<Text> line;
    Handle<Group> button;
};
Handle<RecordStrip> createRecord(const RecordStripOptions& options);

} // namespace gUI
