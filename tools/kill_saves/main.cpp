// Kills a program that saves the settings and all three slots over and over, at random moments, and after
// each kill loads every slot as the game would:
//
//     kill_saves [KILLS [SEED]]
//
// Every file must load, and the folder must hold each file as it was after the last round that reached the
// disk, with at most the first few writes of the next one carried out. So no file is ever damaged, and a
// slot's items are never older than its save. A failure keeps the folder and says where it is.

#include "judge.h"
#include "saver.h"

#include "platform/device_error.h"
#include "playtest/words.h"

#include <fmt/core.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <random>
#include <stdexcept>
#include <string_view>
#include <thread>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

using namespace kill_saves;
namespace fs = std::filesystem;
using clock_type = std::chrono::steady_clock;

constexpr std::string_view saver_flag = "--save";
constexpr int default_kills = 500;
constexpr int bad_arguments = 2;
/// Rounds that the first saver runs, to learn how long a round takes on this disk.
constexpr int rounds_to_time = 4;

/// A saver that runs in a process of its own, reporting each round that reached the disk.
class saver {
public:
    explicit saver(const std::string& folder) {
        int ends[2];
        if (::pipe(ends) != 0) throw std::runtime_error("no pipe");
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, ends[0]);
        std::string program = "/proc/self/exe", flag(saver_flag), place = folder;
        char* arguments[] = {program.data(), flag.data(), place.data(), nullptr};
        const int failure = posix_spawn(&process_, program.c_str(), &actions, nullptr, arguments, environ);
        posix_spawn_file_actions_destroy(&actions);
        ::close(ends[1]);
        reports_ = ends[0];
        if (failure != 0) throw std::runtime_error("cannot start the saver");
    }
    saver(const saver&) = delete;
    saver& operator=(const saver&) = delete;
    ~saver() { ::close(reports_); }

    /// Waits for the saver to report so many rounds, or to die.
    void await_rounds(int count) {
        while (rounds_reported_ < count && read_some()) {
        }
    }

    /// False if it had already ended by itself.
    bool kill() {
        const bool running = ::kill(process_, SIGKILL) == 0;
        int status = 0;
        ::waitpid(process_, &status, 0);
        while (read_some()) {
        }
        return running && WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    }

    /// The last round that it reported, if any.
    std::optional<std::int64_t> last_round() const {
        const std::size_t end = text_.rfind('\n');
        if (end == std::string::npos) return std::nullopt;
        const std::size_t start = text_.rfind('\n', end - 1);
        return std::stoll(text_.substr(start == std::string::npos ? 0 : start + 1, end));
    }

private:
    bool read_some() {
        char bytes[256];
        const ssize_t count = ::read(reports_, bytes, sizeof bytes);
        if (count <= 0) return false;
        text_.append(bytes, static_cast<std::size_t>(count));
        rounds_reported_ = static_cast<int>(std::ranges::count(text_, '\n'));
        return true;
    }

    pid_t process_ = 0;
    int reports_ = -1;
    std::string text_;
    int rounds_reported_ = 0;
};

std::string make_folder() {
    std::string name = fs::temp_directory_path() / "nilo-kill-XXXXXX";
    if (::mkdtemp(name.data()) == nullptr) throw std::runtime_error("cannot make " + name);
    return name;
}

std::string describe(const versions& before, const versions& found) {
    std::string text;
    for (int index = 0; index < file_count; ++index)
        text += fmt::format("    {:<15} {:>6} before, {:>6} found\n", name_of(file_at(index)),
                            before[static_cast<std::size_t>(index)], found[static_cast<std::size_t>(index)]);
    return text;
}

/// Where the kills fell: -1 while loading, before the first write, else how many writes of the round under
/// way had reached the disk.
using tally = std::map<int, int>;

class trial {
public:
    explicit trial(std::string folder) : folder_(std::move(folder)) {}

    /// Kills a saver once its `ready` has returned, and loads the folder. False, after saying why, if the
    /// folder is not as it may be.
    template <class Ready>
    bool kill_one(const std::string& moment, Ready&& ready) {
        const std::int64_t first_round = kill_saves::last_round(verified_) + 1;
        saver running(folder_);
        ready(running);
        if (!running.kill()) return fail(moment, "the saver ended by itself");
        const std::int64_t done = running.last_round().value_or(first_round - 1);
        rounds_ += done - first_round + 1;

        const verdict loaded = judge(folder_);
        const versions before = done >= first_round ? after_round(done) : verified_;
        if (!loaded.faults.empty()) return fail(moment, fmt::format("{}", fmt::join(loaded.faults, "\n")));
        const std::optional<int> writes = writes_done(before, done + 1, loaded.found);
        if (!writes)
            return fail(moment,
                        fmt::format("the files are neither as round {} left them nor that with the first "
                                    "writes of round {}:\n{}",
                                    done, done + 1, describe(before, loaded.found)));
        ++fell_[done < first_round && *writes == 0 ? -1 : *writes];
        const auto is_new = [&](const auto& draft) {
            const auto old = drafts_left_.find(draft.first);
            return old == drafts_left_.end() || old->second != draft.second;
        };
        if (std::ranges::any_of(loaded.drafts, is_new)) ++cut_short_;
        drafts_left_ = loaded.drafts;
        verified_ = loaded.found;
        return true;
    }

    std::int64_t rounds() const { return rounds_; }
    const tally& fell() const { return fell_; }
    int cut_short() const { return cut_short_; }

private:
    bool fail(const std::string& moment, const std::string& why) const {
        std::fprintf(stderr, "%s: %s\nThe folder is kept in %s\n", moment.c_str(), why.c_str(),
                     folder_.c_str());
        return false;
    }

    std::string folder_;
    versions verified_{};
    std::int64_t rounds_ = 0;
    tally fell_;
    decltype(verdict::drafts) drafts_left_;
    int cut_short_ = 0;
};

void print_tally(const tally& fell) {
    const int writes_per_round = static_cast<int>(round_writes(1).size());
    std::printf("Where they fell:\n");
    for (const auto& [writes, kills] : fell) {
        if (writes < 0)
            std::printf("  %5d while loading\n", kills);
        else
            std::printf("  %5d with %d of the %d writes of a round done\n", kills, writes, writes_per_round);
    }
}

} // namespace

int main(int count, char** arguments) {
    if (count == 3 && arguments[1] == saver_flag) {
        try {
            save_until_killed(arguments[2]);
        } catch (const platform::device_error& refused) { // The folder is locked: it writes nothing.
            std::fprintf(stderr, "kill_saves: %s\n", refused.what());
            return EXIT_FAILURE;
        }
    }
    // A mistyped count must not pass for a run that found nothing.
    int kills = default_kills;
    std::uint64_t seed = 1;
    try {
        if (count > 3) throw playtest::bad_request("too many arguments");
        if (count > 1) kills = static_cast<int>(playtest::to_count(arguments[1], INT_MAX));
        if (count > 2) seed = static_cast<std::uint64_t>(playtest::to_count(arguments[2]));
    } catch (const playtest::bad_request& wrong) {
        std::fprintf(stderr, "kill_saves: %s\nusage: kill_saves [KILLS [SEED]]\n", wrong.what());
        return bad_arguments;
    }

    const std::string folder = make_folder();
    trial run(folder);
    const auto start = clock_type::now();
    if (!run.kill_one("After the timing rounds",
                      [](saver& running) { running.await_rounds(rounds_to_time); }))
        return EXIT_FAILURE;
    // From a start to a few rounds in, so that some kills fall while the slots load.
    const std::chrono::duration<double> span = clock_type::now() - start;

    std::mt19937_64 random(seed);
    std::uniform_real_distribution<double> moment(0, span.count());
    for (int kill = 1; kill <= kills; ++kill) {
        const std::chrono::duration<double> delay(moment(random));
        const std::string when =
            fmt::format("Kill {} of seed {}, {:.1f} ms after the start", kill, seed, delay.count() * 1000);
        if (!run.kill_one(when, [&](saver&) { std::this_thread::sleep_for(delay); })) return EXIT_FAILURE;
    }

    std::printf("%d kills in %lld rounds of saving, at most %.0f ms after a start: every slot loaded, at its "
                "last or its previous state\n",
                kills, static_cast<long long>(run.rounds()), span.count() * 1000);
    print_tally(run.fell());
    std::printf("%d of them cut a write short, leaving its draft\n", run.cut_short());
    fs::remove_all(folder);
    return EXIT_SUCCESS;
}
