/*
 * Turns the server's rows into typed values and writes them into the player's record. The
 * difference between the old and the new heir is taken on the way, for the effects to show.
 */
#include "scene/home/heirs/training.hpp"

#include "model/userModel.hpp"

namespace heirs {

VitalityRow VitalityRow::from(int childID, const Value& row, int position)
{
    return {childID, {row.at(position).int32(), row.at(position + 1).integer()}};
}

void VitalityRow::apply() const
{
    userModel().edit([this](PlayerRecord& record) {
        Heir& heir = record.childs.at(childID);
        heir.trainTimes = vitality.count;
        heir.trainTime = vitality.tick;
    });
}

// The level is at 1, the experience at 2, the attributes start at 3, and the vitality takes 7 and
// 8.
TrainingRow TrainingRow::from(int childID, const Value& row)
{
    return {VitalityRow::from(childID, row, 7), row.at(1).int32(), row.at(2).integer(), attributesFrom(row, 3)};
}

Training applyTraining(const std::vector<TrainingRow>& rows, bool isMiracle)
{
    Training training{.isMiracle = isMiracle};
    userModel().edit([&](PlayerRecord& record) {
        for (const TrainingRow& row : rows) {
            Heir& heir = record.childs.at(row.childID);
            // Judged by the heir as it was before the row is written, so this block must stay
            // above the assignments. Level 4 becoming 5 gives one level; written first, the
            // difference would be 0. An heir without points is updated too, but is not reported.
            if (heir.isTrainable() && heir.trainTimes > 0) {
                Progress& progress = training.progress[row.childID];
                progress.levels = row.lv - heir.lv;
                for (const Attribute attribute : allAttributes)
                    progress.gained[attribute] = row.attributes[attribute] - heir.attributes[attribute];
            }
            heir.lv = row.lv;
            heir.exp = row.exp;
            heir.attributes = row.attributes;
            row.apply();
        }
    });
    return training;
}

} // namespace heirs
