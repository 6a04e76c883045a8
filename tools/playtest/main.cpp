/*
 * Runs one script, from standard input or the file named as the only argument, and returns its
 * outcome as the exit status.
 */
#include "playtest/script.h"

#include <filesystem>
#include <fstream>
#include <iostream>

int main(int count, char** arguments) {
    if (count == 1) return static_cast<int>(playtest::run_script(std::cin, std::cout, std::cerr));

    std::ifstream script(arguments[1]);
    // Opening a directory succeeds on some systems, hence the separate test.
    if (count == 2 && script && !std::filesystem::is_directory(arguments[1]))
        return static_cast<int>(playtest::run_script(script, std::cout, std::cerr));
    if (count == 2)
        std::cerr << "playtest: " << arguments[1] << " can't be read\n";
    else
        std::cerr << "usage: playtest [SCRIPT]\n";
    return static_cast<int>(playtest::outcome::bad_script);
}
