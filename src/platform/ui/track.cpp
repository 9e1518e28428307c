/*
 * Interpolates between key frames and writes the result to one property of the parent node.
 * `ReadKeys` keeps the keys sorted by time and `Sample` stops when there are none; `ValueAt`
 * relies on both.
 */
#include "platform/ui/track.h"

#include "platform/base/numbers.h"

namespace gorvane::ui {

bool Track::Apply(const Attribute& a) {
    // clang-format off
    if (a.Is("property")) property = a.Choice<Property>({"alpha", "x", "y", "scale"});
    else if (a.Is("keys")) ReadKeys(a);
    else if (a.Is("smooth")) smooth = a.Flag();
    else return false;
    // clang-format on
    return true;
}

void Track::ReadKeys(const Attribute& attribute) {
    const std::vector<float> numbers = attribute.Numbers();
    keys.clear();
    for (std::size_t i = 0; i + 1 < numbers.size(); i += 2) keys.push_back({numbers[i], numbers[i + 1]});
    // The loop above drops an unpaired last number, so the count is checked here. Equal times pass
    // and make the value jump.
    if (numbers.size() % 2 != 0 || !std::ranges::is_sorted(keys, {}, &Key::time)) {
        keys.clear();
        attribute.Reject("pairs of time and value, in order of time");
    }
}

float Track::ValueAt(float time) const {
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) return keys.front().value;
    if (next == keys.end()) return keys.back().value;
    const Key& last = next[-1];
    // `next` is strictly later than `time` and `last` is not, so the divisor is above 0. Between
    // keys (0, 10) and (2, 20), time 0.5 gives t = 0.25: 12.5 when linear, 11.5625 when smooth.
    const float t = (time - last.time) / (next->time - last.time);
    return Lerp(last.value, next->value, smooth ? t * t * (3 - 2 * t) : t);
}

void Track::Sample(float time) {
    if (keys.empty()) return;
    const Ref<> target = Parent();
    const float value = ValueAt(time);
    switch (property) {
        case Property::Alpha: target->SetAlpha(value); break;
        case Property::X: target->SetOffset({value, target->Offset().y}); break;
        case Property::Y: target->SetOffset({target->Offset().x, value}); break;
        case Property::Scale: target->SetScale(value); break;
    }
}

}  // namespace gorvane::ui
