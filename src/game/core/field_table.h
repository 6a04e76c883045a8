#pragma once

#include "game/core/enums.h"
#include "game/core/field_value.h"
#include "runtime/files/ids.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <span>
#include <vector>

// Describes a record's fields once, for everything that needs them by name.
//
// Each field has a form, which turns the member into a `field_value` and back and refuses whatever the game
// could not run on. A member's default is its initial value, so a refused or absent field simply keeps that.
namespace nilo {

/// A number within bounds, whole if the member is.
struct between {
    double low;
    double high;

    field_value encode(double member) const { return member; }
    field_value encode(rt::room_id member) const { return encode(member.number); }

    bool decode(const field_value& value, double& member) const {
        const double* number = std::get_if<double>(&value);
        if (!number || !(*number >= low && *number <= high)) return false;
        member = *number;
        return true;
    }
    bool decode(const field_value& value, int& member) const {
        double number = 0;
        if (!decode(value, number) || number != std::trunc(number)) return false;
        member = static_cast<int>(number);
        return true;
    }
    bool decode(const field_value& value, rt::room_id& member) const { return decode(value, member.number); }
};

struct as_flag {
    field_value encode(bool member) const { return member; }

    bool decode(const field_value& value, bool& member) const {
        const bool* flag = std::get_if<bool>(&value);
        if (flag) member = *flag;
        return flag != nullptr;
    }
};

struct as_text {
    std::size_t longest;

    field_value encode(const std::string& member) const { return member; }

    bool decode(const field_value& value, std::string& member) const {
        const std::string* text = std::get_if<std::string>(&value);
        if (!text || text->size() > longest) return false;
        member = *text;
        return true;
    }
};

/// An enum as its index; an optional one as -1 while it is empty.
struct as_index {
    template <class Enum>
    field_value encode(Enum member) const {
        return static_cast<double>(index_of(member));
    }
    template <class Enum>
    field_value encode(std::optional<Enum> member) const {
        return member ? encode(*member) : -1.0;
    }

    template <class Enum>
    bool decode(const field_value& value, std::optional<Enum>& member) const {
        int index = 0;
        if (!between{-1, count_of<Enum> - 1}.decode(value, index)) return false;
        member = from_index<Enum>(index);
        return true;
    }
    template <class Enum>
    bool decode(const field_value& value, Enum& member) const {
        std::optional<Enum> found;
        if (decode(value, found) && found) member = *found;
        return found.has_value();
    }
};

/// An enum or an index as one of a fixed list of words.
struct as_word {
    std::span<const std::string_view> choices;

    template <class Index>
    field_value encode(Index member) const {
        return std::string(choices[static_cast<std::size_t>(member)]);
    }

    template <class Index>
    bool decode(const field_value& value, Index& member) const {
        const std::string* text = std::get_if<std::string>(&value);
        const auto found = text ? std::find(choices.begin(), choices.end(), *text) : choices.end();
        if (found == choices.end()) return false;
        member = static_cast<Index>(found - choices.begin());
        return true;
    }
};

template <class Record>
struct field {
    std::string name;
    std::function<field_value(const Record&)> get;
    std::function<bool(Record&, const field_value&)> set; ///< False, and no change, for a refused value.
};

template <class Record>
class field_table {
public:
    template <class T, class Form>
    field_table& add(std::string_view name, T Record::*member, Form form) {
        return add_at(
            std::string(name), [member](auto& record) -> auto& { return record.*member; }, form);
    }

    /// One field for each element of an array, or for those that `stored` picks.
    /// The "*" in `pattern` stands for the element's name.
    template <class Enum, class T, class Form>
    field_table& family(std::string_view pattern, by_enum<Enum, T> Record::*member, Form form,
                        std::type_identity_t<bool (*)(Enum)> stored = nullptr) {
        for (const Enum key : every<Enum>) {
            if (stored && !stored(key)) continue;
            add_at(
                std::string(pattern).replace(pattern.find('*'), 1, name_of(key)),
                [ member, key ](auto& record) -> auto& { return (record.*member)[key]; }, form);
        }
        return *this;
    }

    /// Null for an unknown name.
    const field<Record>* find(std::string_view name) const {
        const auto found = std::find_if(begin(), end(), [name](const auto& row) { return row.name == name; });
        return found == end() ? nullptr : &*found;
    }

    auto begin() const { return fields_.begin(); }
    auto end() const { return fields_.end(); }

private:
    template <class Locate, class Form>
    field_table& add_at(std::string name, Locate locate, Form form) {
        fields_.push_back(
            {std::move(name), [=](const Record& record) { return form.encode(locate(record)); },
             [=](Record& record, const field_value& value) { return form.decode(value, locate(record)); }});
        return *this;
    }

    std::vector<field<Record>> fields_;
};

} // namespace nilo
