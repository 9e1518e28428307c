#include "core/save/save_json.h"

#include <algorithm>
#include <cfloat>
#include <limits>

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

void Require(bool satisfied, std::string_view name, std::string_view expected) {
    if (!satisfied) throw SaveFormatError(fmt::format("{} is not {}", name, expected));
}

template <class T>
void Decode(const json& source, std::string_view name, T& value) {
    if constexpr (std::is_same_v<T, bool>) {
        Require(source.is_boolean(), name, "true or false");
        value = source.get<bool>();
    } else if constexpr (std::is_same_v<T, float>) {
        Require(source.is_number() || source.is_null(), name, "a number");
        value = source.is_null() ? -std::numeric_limits<float>::infinity()
                                 : static_cast<float>(std::clamp<double>(source.get<double>(), -FLT_MAX, FLT_MAX));
    } else if constexpr (std::is_same_v<T, std::string>) {
        Require(source.is_string() || source.is_null(), name, "a text");
        if (source.is_string()) value = source.get<std::string>();
    } else if constexpr (Scalar<T>) {
        Require(source.is_number(), name, "a number");
        value = static_cast<T>(TruncateToInt(source.get<double>()));
    } else if constexpr (List<T>) {
        Require(source.is_array() || source.is_null(), name, "a list");
        value.reserve(source.size());
        for (const json& element : source) Decode(element, name, value.emplace_back());
    } else {
        Require(source.is_object(), name, "an object");
        save_layout::Members(Of<T>{}, [&]<class Member>(std::string_view memberName, Member member) {
            if constexpr (!std::is_same_v<Member, Unused>) {
                const auto found = source.find(memberName);
                if (found != source.end()) Decode(*found, memberName, value.*member);
            }
        });
    }
}

}  // namespace

template <class Record>
std::string ToJson(const Record& record, JsonStyle style) {
    const int indent = style == JsonStyle::Pretty ? 4 : -1;
    return Encode(record).dump(indent, ' ', false, json::error_handler_t::replace);
}

template <class Record>
Record FromJson(std::string_view text) {
    Record record;
    try {
        Decode(json::parse(text), "the text", record);
    } catch (const json::exception& error) {
        throw SaveFormatError(error.what());
    }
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
