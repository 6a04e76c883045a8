#include "playtest/script.h"

#include "playtest/commands.h"
#include "playtest/driver.h"
#include "playtest/words.h"

#include <istream>
#include <ostream>

namespace playtest {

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
