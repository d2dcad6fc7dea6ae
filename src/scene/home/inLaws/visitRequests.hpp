// The in-laws' heirs who ask to study here, and the choice of the wife who hosts one.
#pragma once

#include "gamelib/widgets/labels.hpp"
#include "gamelib/widgets/rowView.hpp"
#include "scene/home/inLaws/inLawPopup.hpp"

namespace inLaws {

class VisitRequests : public InLawPopup {
public:
    explicit VisitRequests(QinJiaViewModel& model);

private:
    void refresh();
    void fillRow(Handle<Group> row, int index);
    void refuse(UserID userID);

    /// The rows are built over several frames, so they are built from a copy.
    std::vector<VisitRequestRow> shown;
    Handle<gUI::RowView> list;
    Handle<gUI::ValueLine> count;
};

class WifePicker : public InLawPopup {
public:
    WifePicker(QinJiaViewModel& model, VisitRequestRow request);

private:
    void addCard(Handle<Group> row, int wifeID, float x);
    void offerHosting(int wifeID);
    void showOutcome(const Hosting& hosting);

    VisitRequestRow request;
};

} // namespace inLaws
