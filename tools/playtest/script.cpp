#include "playtest/script.h"

#include "playtest/commands.h"
#include "playtest/driver.h"
#include "playtest/words.h"

#include <istream>
#include <ostream>
#include <string>
#include <string_view>

namespace playtest {
namespace {

/// Some editors begin a text file with this mark, and end its lines with a carriage return too.
constexpr std::string_view byte_order_mark = "\xEF\xBB\xBF";

/// The line without what an editor may have added around it, so that a failure quotes it as written.
void strip_editor_marks(std::string& text, bool first_line) {
    if (first_line && text.starts_with(byte_order_mark)) text.erase(0, byte_order_mark.size());
    if (text.ends_with('\r')) text.pop_back();
}

} // namespace

outcome run_script(std::istream& script, std::ostream& out, std::ostream& errors) {
    std::string text;
    int number = 0;
    const auto report = [&](const std::exception& fault, outcome result) {
        if (number > 0) errors << "line " << number << ": " << text << ": ";
        errors << fault.what() << '\n';
        return result;
    };
    try {
        driver game;
        for (number = 1; std::getline(script, text); ++number) {
            strip_editor_marks(text, number == 1);
            words line(text);
            run_command(game, line, out);
        }
        return outcome::passed;
    } catch (const unmet_expectation& fault) {
        return report(fault, outcome::failed);
    } catch (const std::exception& fault) {
        return report(fault, outcome::bad_script);
    }
}

} // namespace playtest
