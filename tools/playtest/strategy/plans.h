#pragma once

#include <map>
#include <optional>

#include "core/core.h"

namespace gorvane::testing {

/// Which of the final endings to play for.
struct Aim {
    bool manyOfficers = false;
    bool muchGold = false;
};

/// What a player keeps in his head from one screen to the next.
struct Plans {
    /// With none, he goes to the final battle when he is called, and takes the ending that comes.
    std::optional<Aim> aim;
    /// The party level at which a castle that beat him is worth another try.
    std::map<int, int> retryAtLevel;
    /// He besieges nothing below this party level.
    int trainUntilLevel = 0;
    int failedSiegesInARow = 0;
    /// The hero's level when he last had enough of the forge.
    int forgedAtLevel = 0;
    int savedAtTurn = 0;
    int sittingBeganAtTurn = 1;

    /// The final battle counts as a siege too.
    void NoteFailedSiege(const Core& core, int castleId);
};

/// True just after a save, when he has played for long enough.
bool WantsABreak(const Core& core, const Plans& plans);

bool WantsMoreOfficers(const Core& core, const Plans& plans);
bool WantsMoreGold(const Core& core, const Plans& plans);
/// Whether he has too much for the ending he is playing for, and the final battle is near.
bool WantsLessGold(const Core& core, const Plans& plans);
bool WantsToHire(const Core& core, const Plans& plans);

/// The gold that is not put by, for the next officer who offers his service or for the ending.
int SpareGold(const Core& core, const Plans& plans);
bool WantsToForge(const Core& core, const Plans& plans);
/// Whether a town would be of use to a party that needs no rest.
bool HasBusinessInTown(const Core& core, const Plans& plans);

}  // namespace gorvane::testing
