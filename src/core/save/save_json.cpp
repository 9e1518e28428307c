#include "core/save/save_json.h"

#include <algorithm>
#include <cfloat>
#include <functional>
#include <limits>
#include <optional>
#include <vector>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "core/save/save_layout.h"
#include "platform/base/numbers.h"

namespace gorvane {
namespace {

using nlohmann::json;
using nlohmann::ordered_json;
using save_layout::Of;
using save_layout::Unused;

template <class T>
concept List = std::is_same_v<T, std::vector<typename T::value_type>>;

template <class T>
concept Scalar = std::is_arithmetic_v<T> || std::is_enum_v<T> || std::is_same_v<T, std::string>;

/// An infinite coordinate, which means "no position", is written as null.
template <class T>
ordered_json Encode(const T& value) {
    if constexpr (Scalar<T>) {
        return value;
    } else if constexpr (List<T>) {
        auto array = ordered_json::array();
        for (const auto& element : value) array.push_back(Encode(element));
        return array;
    } else {
        // An object copies all its members whenever it grows, so they are gathered first.
        std::vector<std::pair<std::string, ordered_json>> members;
        save_layout::Members(Of<T>{}, [&]<class Member>(const char* name, Member member) {
            if constexpr (std::is_same_v<Member, Unused>) {
                members.emplace_back(name, 0);
            } else {
                members.emplace_back(name, Encode(value.*member));
            }
        });
        return ordered_json::object_t(std::make_move_iterator(members.begin()), std::make_move_iterator(members.end()));
    }
}

/// How a JSON value becomes a field of one type. There is one for each type that files hold, made on first use.
struct FieldType;

struct MemberType {
    std::string_view name;
    std::function<void*(void*)> address;
    const FieldType* type = nullptr;  ///< None for a member that is written but never read.
};

struct FieldType {
    std::string_view expected;
    // Scalars; a kind of value whose function is missing is refused.
    void (*null)(void*) = nullptr;
    void (*boolean)(void*, bool) = nullptr;
    void (*number)(void*, double) = nullptr;
    void (*text)(void*, std::string&) = nullptr;
    // A list, emptied when its array begins and grown by one for each element.
    void (*clear)(void*) = nullptr;
    void* (*append)(void*) = nullptr;
    const FieldType* element = nullptr;
    // A record, set back to its defaults when its object begins.
    void (*reset)(void*) = nullptr;
    std::vector<MemberType> members;
};

template <class>
struct MemberValue;
template <class Value, class Owner>
struct MemberValue<Value Owner::*> {
    using type = Value;
};

template <class T>
const FieldType& TypeOf();

template <class T>
FieldType MakeType() {
    FieldType type;
    if constexpr (std::is_same_v<T, bool>) {
        type.expected = "true or false";
        type.boolean = [](void* field, bool value) { *static_cast<bool*>(field) = value; };
    } else if constexpr (std::is_same_v<T, float>) {
        type.expected = "a number";
        type.null = [](void* field) { *static_cast<float*>(field) = -std::numeric_limits<float>::infinity(); };
        type.number = [](void* field, double value) {
            *static_cast<float*>(field) = static_cast<float>(std::clamp<double>(value, -FLT_MAX, FLT_MAX));
        };
    } else if constexpr (std::is_same_v<T, std::string>) {
        type.expected = "a text";
        type.null = [](void* /*field*/) {};
        type.text = [](void* field, std::string& value) { *static_cast<std::string*>(field) = std::move(value); };
    } else if constexpr (Scalar<T>) {
        type.expected = "a number";
        type.number = [](void* field, double value) { *static_cast<T*>(field) = static_cast<T>(TruncateToInt(value)); };
    } else if constexpr (List<T>) {
        type.expected = "a list";
        type.null = [](void* /*field*/) {};
        type.clear = [](void* field) { static_cast<T*>(field)->clear(); };
        type.append = [](void* field) -> void* { return &static_cast<T*>(field)->emplace_back(); };
        type.element = &TypeOf<typename T::value_type>();
    } else {
        type.expected = "an object";
        type.reset = [](void* field) { *static_cast<T*>(field) = T(); };
        save_layout::Members(Of<T>{}, [&]<class Member>(std::string_view name, Member member) {
            if constexpr (std::is_same_v<Member, Unused>) {
                type.members.push_back({.name = name});
            } else {
                type.members.push_back(
                    {.name = name,
                     .address = [member](void* record) -> void* { return &(static_cast<T*>(record)->*member); },
                     .type = &TypeOf<typename MemberValue<Member>::type>()});
            }
        });
    }
    return type;
}

template <class T>
const FieldType& TypeOf() {
    static const FieldType type = MakeType<T>();
    return type;
}

/// Fills a record as the parser meets each value, with no document in between: a save holds hundreds of officers.
/// Unknown members are skipped whatever they hold; a member of the wrong kind refuses the whole text.
class RecordReader {
public:
    using number_integer_t = json::number_integer_t;
    using number_unsigned_t = json::number_unsigned_t;
    using number_float_t = json::number_float_t;
    using string_t = json::string_t;
    using binary_t = json::binary_t;

    RecordReader(void* record, const FieldType& type) : root{record, &type, "the text"} {}

    const std::string& Error() const { return error; }

    bool null() {
        return Scalar(&FieldType::null, [](auto take, void* field) { take(field); });
    }
    bool boolean(bool value) {
        return Scalar(&FieldType::boolean, [value](auto take, void* field) { take(field, value); });
    }
    bool number_integer(number_integer_t value) { return Number(static_cast<double>(value)); }
    bool number_unsigned(number_unsigned_t value) { return Number(static_cast<double>(value)); }
    bool number_float(number_float_t value, const string_t& /*text*/) { return Number(value); }
    bool string(string_t& value) {
        return Scalar(&FieldType::text, [&value](auto take, void* field) { take(field, value); });
    }
    bool binary(binary_t& /*value*/) { return Refuse("binary data"); }

    bool start_object(std::size_t /*size*/) { return Begin(&FieldType::reset); }
    bool end_object() { return End(); }
    bool start_array(std::size_t /*size*/) { return Begin(&FieldType::clear); }
    bool end_array() { return End(); }

    bool key(string_t& name) {
        if (skipped > 0) return true;
        Frame& frame = frames.back();
        const std::vector<MemberType>& members = frame.type->members;
        frame.member = nullptr;
        // Members come in their written order, so the next one is nearly always the one expected.
        for (std::size_t tried = 0; tried < members.size(); ++tried) {
            const std::size_t index = (frame.expected + tried) % members.size();
            if (members[index].name != name) continue;
            frame.member = &members[index];
            frame.expected = index + 1;
            break;
        }
        return true;
    }

    bool parse_error(std::size_t /*position*/, const std::string& /*token*/, const json::exception& exception) {
        error = exception.what();
        return false;
    }

private:
    struct Target {
        void* field;
        const FieldType* type;
        std::string_view name;
    };
    struct Frame : Target {
        const MemberType* member = nullptr;
        std::size_t expected = 0;
    };

    /// Where the value that begins now goes; none when it is skipped.
    std::optional<Target> Next() {
        if (skipped > 0) return std::nullopt;
        if (frames.empty()) return root;
        const Frame& frame = frames.back();
        if (frame.type->append) return Target{frame.type->append(frame.field), frame.type->element, frame.name};
        if (!frame.member || !frame.member->type) return std::nullopt;
        return Target{frame.member->address(frame.field), frame.member->type, frame.member->name};
    }

    template <class Take, class Apply>
    bool Scalar(Take FieldType::*kind, Apply apply) {
        const auto target = Next();
        if (!target) return true;
        const auto take = target->type->*kind;
        if (!take) return Refuse(*target);
        apply(take, target->field);
        return true;
    }

    bool Number(double value) {
        return Scalar(&FieldType::number, [value](auto take, void* field) { take(field, value); });
    }

    bool Begin(void (*FieldType::*prepare)(void*)) {
        const auto target = Next();
        if (!target) {
            ++skipped;
            return true;
        }
        const auto start = target->type->*prepare;
        if (!start) return Refuse(*target);
        start(target->field);
        frames.push_back({*target});
        return true;
    }

    bool End() {
        if (skipped > 0) {
            --skipped;
        } else {
            frames.pop_back();
        }
        return true;
    }

    bool Refuse(const Target& target) {
        return Refuse(fmt::format("{} is not {}", target.name, target.type->expected));
    }
    bool Refuse(std::string message) {
        error = std::move(message);
        return false;
    }

    Target root;
    std::vector<Frame> frames;
    int skipped = 0;  ///< How deep the parser is inside a value that nobody reads.
    std::string error;
};

}  // namespace

template <class Record>
std::string ToJson(const Record& record, JsonStyle style) {
    // One tab a level: a save of every officer holds some twenty thousand lines, and their margins must be read too.
    const int indent = style == JsonStyle::Pretty ? 1 : -1;
    return Encode(record).dump(indent, '\t', false, json::error_handler_t::replace);
}

template <class Record>
Record FromJson(std::string_view text) {
    Record record;
    RecordReader reader(&record, TypeOf<Record>());
    if (!json::sax_parse(text, &reader)) throw SaveFormatError(reader.Error());
    return record;
}

template std::string ToJson(const SaveData&, JsonStyle);
template std::string ToJson(const GlobalSave&, JsonStyle);
template std::string ToJson(const CarryoverPool&, JsonStyle);
template std::string ToJson(const CustomAlliesJson&, JsonStyle);
template SaveData FromJson(std::string_view);
template GlobalSave FromJson(std::string_view);
template CarryoverPool FromJson(std::string_view);
template CustomAlliesJson FromJson(std::string_view);

}  // namespace gorvane
