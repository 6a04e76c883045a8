/*
 * Compiles an ABC score by running abc2midi on files in a temporary folder and parsing the MIDI
 * file it leaves there. The folder belongs to a local object of compile_score, so it is removed
 * when an error is thrown as well as on success.
 */
#include "bake/audio/score.h"

#include "bake/error.h"
#include "bake/files.h"
#include "bake/text.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>

namespace bake {

namespace {

/// A temporary folder that goes with its owner.
class scratch_folder {
public:
    scratch_folder() {
        // mkdtemp replaces the X's in place, so it needs a string it can write to.
        std::string name = std::filesystem::temp_directory_path() / "nilo-score-XXXXXX";
        if (mkdtemp(name.data()) == nullptr) throw error("can't make a temporary folder");
        folder_ = name;
    }
    ~scratch_folder() {
        // With an error code, remove_all reports a failed deletion without throwing, which would
        // end the program if it left a destructor.
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }
    scratch_folder(const scratch_folder&) = delete;
    scratch_folder& operator=(const scratch_folder&) = delete;

    path operator/(std::string_view name) const { return folder_ / name; }

private:
    path folder_;
};

/// Runs a program to its end with its output going to `log`, and tells whether it succeeded.
bool run(std::vector<std::string> command, const path& log) {
    // The pointers lead into `command`, which must stay unchanged until the spawn; the null marks
    // the end of the list.
    std::vector<char*> arguments;
    for (std::string& word : command) arguments.push_back(word.data());
    arguments.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Opening the log creates it even if the program prints nothing, so there is a file to read
    // afterwards.
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT,
                                     S_IRUSR | S_IWUSR);
    pid_t child = 0;
    const int fault = posix_spawn(&child, arguments[0], &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (fault != 0) throw error("can't start " + command[0]);

    int status = 0;
    // A zero status means that the program exited by itself with code 0.
    return waitpid(child, &status, 0) == child && status == 0;
}

} // namespace

midi_tune compile_score(std::string_view abc) {
    if (trim(abc).find("\n\n") != std::string_view::npos) throw error("a blank line ends the tune early");
    const scratch_folder scratch;
    const path source = scratch / "tune.abc";
    const path notes = scratch / "tune.mid";
    const path log = scratch / "log";
    write_file(source, abc);
    const bool succeeded = run({NILO_ABC2MIDI, source, "-o", notes}, log);

    // Comes before the check of the result, so that abc2midi's own message is the one reported.
    for (const std::string& line : split(read_file(log), "\n"))
        if (line.starts_with("Error") || line.starts_with("Warning")) throw error(line);
    if (!succeeded || !std::filesystem::exists(notes)) throw error("abc2midi made no tune of it");
    return parse_midi(read_file(notes));
}

} // namespace bake
