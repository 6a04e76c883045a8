#pragma once

#include "game/core/field_value.h"

#include <string>
#include <string_view>

namespace nilo {

/// Writes JSON straight into text. Saves happen in the middle of a frame, where building a tree first would
/// cost a full vault several milliseconds.
class json_writer {
public:
    /// `fill` writes what goes between the brackets.
    template <class Fill>
    void array(Fill fill) {
        enclose('[', fill, ']');
    }
    template <class Fill>
    void object(Fill fill) {
        enclose('{', fill, '}');
    }

    /// Names the value that comes next. The name must need no escaping.
    json_writer& key(std::string_view name);
    void value(const field_value& content);

    template <class Numbers>
    void numbers(const Numbers& list) {
        array([&] {
            for (const double number : list) value(number);
        });
    }

    const std::string& text() const { return text_; }

private:
    template <class Fill>
    void enclose(char opening, Fill& fill, char closing) {
        separate();
        text_ += opening;
        fill();
        text_ += closing;
    }

    void separate();
    void append(double number);
    void append(bool flag);
    void append(const std::string& words);

    std::string text_;
};

} // namespace nilo
