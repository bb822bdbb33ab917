#pragma once
// One seed of the random learner: a fresh drive with the settings of the seed's profile, the
// built-in test in the real window with the real boxes and clipboard, the learner's events
// until the program ends or the steps run out, then the checks of where the run ended.

#include "support/settings_writer.h"

#include <QList>
#include <QString>
#include <functional>

namespace veriton::test {

// The steps of one seed, unless the test asks for another number.
constexpr int DefaultLearnerSteps = 700;

// A classroom setup: the sample settings with some records changed.
struct LearnerProfile {
    QString name;
    SettingValues settings;
};

// The profiles in turn: seed s runs profile s modulo their number.
const QList<LearnerProfile> &learnerProfiles();

struct LearnerOutcome {
    QString problem;   // empty when the run ended well
    QString summary;   // how the run went, for the log
};

// Runs the seed in this process; `onStep` sees every step before it acts.
LearnerOutcome runRandomLearner(quint32 seed, int steps,
                                const std::function<void(int step, const QString &action)> &onStep);

} // namespace veriton::test
