#pragma once

#include <string>
#include <vector>

namespace gorvane {

class DataFiles;

/// A campaign event: what may happen three steps after a conquest.
struct EventData {
    int id = 0;
    /// Never shown. The words in it say which random kind, and which battle, the event is.
    std::string name;
    std::string image;
    std::string text;
    std::string text_en;
    std::string eventType;  ///< "text", "gold", "ally", "konoe", "item" or "battle".
    std::string effectExpr;
};

/// A field event: what may happen on any plain step.
struct FieldEventRow {
    int id = 0;
    bool enabled = false;
    int weight = 0;
    std::string condition;
    std::string type;
    std::string arg;
    std::string image;
    std::string text_ja;
    std::string text_en;
};

/// The two tables that only the map reads, each in file order.
struct EventTables {
    std::vector<EventData> eventList;
    std::vector<FieldEventRow> fieldEvents;

    const EventData* FindEvent(int id) const;
};

/// A missing file is logged and gives no events. Throws `DataError` for one that cannot be read.
EventTables LoadEventTables(const DataFiles& files);

}  // namespace gorvane
