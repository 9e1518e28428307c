#pragma once

#include "platform/ui/node.h"

namespace gorvane::ui {

/// Key frames for one property of its parent node. A `Timeline` plays it.
class Track : public Node {
public:
    /// It takes no room in a row, column or grid.
    Track() { Node::Apply({"free", "true"}); }

    float EndTime() const { return keys.empty() ? 0 : keys.back().time; }
    /// Gives the parent the property's value at that time.
    void Sample(float time);

protected:
    bool Apply(const Attribute& attribute) override;

private:
    enum class Property { Alpha, X, Y, Scale };
    struct Key {
        float time;
        float value;
    };

    void ReadKeys(const Attribute& attribute);
    float ValueAt(float time) const;

    Property property = Property::Alpha;
    std::vector<Key> keys;
    bool smooth = false;
};

}  // namespace gorvane::ui
