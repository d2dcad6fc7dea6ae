// The two ends of a study visit, each over the whole stage: the departure and the result.
#pragma once

#include "gamelib/celebrations/celebration.hpp"
#include "scene/home/inLaws/inLawRows.hpp"

namespace inLaws {

class Departure : public Popup {
public:
    /// `onArrived` runs while the scene still hides the screen.
    Departure(const std::string& hostName, Callback<> onArrived);
};

enum class Student { guest, ownHeir };

class StudyResult : public celebration::Celebration {
public:
    StudyResult(Student student, const StudyResultRow& result, Sex heirSex);

    void dismiss() override;
};

} // namespace inLaws
