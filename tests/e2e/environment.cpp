// SPDX-License-Identifier: GPL-2.0-only
// Where the child comes from and what it runs with: the binary, the launcher,
// deadlines, the private terminfo entry, the environment, sanitizer logs.
#include "run_state.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

// Prepares what a tested child runs with and offers helpers that wait for its screen and collect
// its result. The scratch directory, the home and the terminfo entry are made on first use and
// shared by later runs in this test process. child_environment copies the caller's variables minus
// the cleared ones, sets its own, then applies the test's options. Each run's sanitizer log prefix
// lies in the scratch directory, and sanitizer_reports later finds the logs by that prefix.
// run_keys chains the screen helpers: start, wait until drawn, send the keys, finish.
extern char** environ;

namespace tavlet::e2e {
namespace {

// A variable set to the empty string counts as unset and gives the fallback.
std::string env_or(const char* name, const char* fallback) {
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0' ? value : fallback;
}

// One scratch directory per test process, removed when the process ends.
class ScratchDir {
public:
    // mkdtemp replaces the X's in place, so it needs a writable, NUL-terminated copy. If it fails,
    // path_ stays empty and the destructor removes nothing.
    ScratchDir() {
        std::string pattern = env_or("TMPDIR", "/tmp") + "/tavlet-e2e-XXXXXX";
        std::vector<char> buffer(pattern.begin(), pattern.end());
        buffer.push_back('\0');
        if (mkdtemp(buffer.data()) != nullptr) path_ = buffer.data();
    }
    ~ScratchDir() {
        if (path_.empty()) return;
        // With an error_code remove_all reports failure there instead of throwing out of a
        // destructor.
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

const std::string& scratch_dir() {
    static ScratchDir dir;
    return dir.path();
}

std::string empty_home() {
    static const std::string home = [] {
        std::string path = scratch_dir() + "/home";
        mkdir(path.c_str(), 0700);
        return path;
    }();
    return home;
}

std::string make_terminfo() {
    std::string dir = scratch_dir() + "/terminfo";
    if (mkdir(dir.c_str(), 0700) != 0) return "";
    // One capability per line, so rep can be dropped as a whole line.
    std::string command = "infocmp -x -1 xterm | grep -v '^[[:space:]]*rep=' | tic -x -o '" +
                          dir + "' - 2>&1";
    // The 2>&1 belongs to tic alone, so this pipe carries tic's messages, not those of infocmp.
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) return "";
    std::string messages;
    char chunk[256];
    size_t got;
    while ((got = fread(chunk, 1, sizeof chunk, pipe)) > 0) messages.append(chunk, got);
    int status = pclose(pipe);
    struct stat entry{};
    // The shell reports the status of the last command, tic, so a failure earlier in the pipeline
    // may not show in it. The compiled entry must therefore exist as well; it is filed under the
    // first letter of its name.
    if (status != 0 || stat((dir + "/x/xterm").c_str(), &entry) != 0) {
        ADD_FAILURE() << "could not make the private xterm terminfo entry:\n" << messages;
        return "";
    }
    return dir;
}

bool is_cleared_variable(std::string_view entry) {
    // Names are compared whole, so LINES is cleared but LINES_MAX stays. An entry without '=' is
    // taken as all name, since substr then runs to the end.
    std::string_view name = entry.substr(0, entry.find('='));
    static constexpr std::string_view cleared[] = {
        "TERM", "TERMCAP", "TERMINFO", "TERMINFO_DIRS", "LINES", "COLUMNS", "HOME", "LC_ALL",
    };
    if (std::find(std::begin(cleared), std::end(cleared), name) != std::end(cleared)) return true;
    // This also keeps the harness's own TAVLET_TEST_ settings from reaching the child.
    return name.starts_with("TAVLET");
}

void set_variable(std::vector<std::string>& env, const std::string& name,
                  const std::string& value) {
    // The '=' is part of the prefix so that setting TERM leaves TERMINFO alone. Erasing before
    // appending leaves exactly one entry for the name.
    std::string prefix = name + "=";
    std::erase_if(env, [&](const std::string& entry) { return entry.starts_with(prefix); });
    env.push_back(prefix + value);
}

std::string variable(const std::vector<std::string>& env, const std::string& name) {
    std::string prefix = name + "=";
    for (const std::string& entry : env)
        if (entry.starts_with(prefix)) return entry.substr(prefix.size());
    return "";
}

// Ours come last so they win over the caller's settings.
std::string sanitizer_options(const std::string& inherited, const std::string& prefix) {
    std::string options = inherited;
    // The colon only separates: "a=1" becomes "a=1:exitcode=0:...", while an empty value gets no
    // leading colon.
    if (!options.empty()) options += ':';
    return options + "exitcode=0:abort_on_error=1:print_stacktrace=1:log_path=" + prefix;
}

}  // namespace

Duration default_timeout() {
    double scale = std::atof(env_or("TAVLET_TEST_TIMEOUT_SCALE", "1").c_str());
    // atof gives 0 for text that is no number, and the negated test catches NaN too; both fall
    // back to 1. A scale of 2.5 gives 25000, "abc" gives 10000.
    if (!(scale > 0)) scale = 1;
    return Duration(static_cast<long long>(10000 * scale));
}

std::string tavlet_binary() {
    return env_or("TAVLET_TEST_BINARY", TAVLET_BINARY);
}

bool under_emulation() { return !launcher_words().empty(); }

Options on_terminal() { return Options().with_stdout_on_terminal(); }

std::string joined(const std::vector<std::string>& words) {
    std::string text;
    for (const auto& word : words) text += word + " ";
    return text;
}

namespace {

// Despite its name, mode is an extra open flag, O_TRUNC or O_APPEND; the permissions are the fixed
// 0600, used only when the file is created.
void store(const std::string& path, const std::string& contents, int mode) {
    const int fd = open(path.c_str(), O_WRONLY | O_CREAT | mode, 0600);
    if (fd < 0) return;
    EXPECT_EQ(::write(fd, contents.data(), contents.size()), static_cast<ssize_t>(contents.size()));
    close(fd);
}

}  // namespace

Files::Files() {
    char name[] = "/tmp/tavlet-e2e-files-XXXXXX";
    if (mkdtemp(name) != nullptr) dir_ = name;
}

Files::~Files() {
    std::error_code ignored;
    if (!dir_.empty()) std::filesystem::remove_all(dir_, ignored);
}

std::string Files::write(const std::string& name, const std::string& contents) {
    const std::string made = path(name);
    store(made, contents, O_TRUNC);
    return made;
}

std::string Files::make_dir(const std::string& name) {
    const std::string made = path(name);
    EXPECT_EQ(mkdir(made.c_str(), 0700), 0) << made;
    return made;
}

// Takes a full path, as write returns it, not a bare name.
void Files::append(const std::string& path, const std::string& contents) { store(path, contents, O_APPEND); }

// Stream buffer iterators keep whitespace and newlines as they are. A file that cannot be opened
// reads as "".
std::string Files::read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

testing::AssertionResult drawn(Process& run, std::string_view text) {
    if (auto shown = run.wait_for_text(text); !shown) return shown;
    return run.wait_until([](const Process& p) { return p.find_text(">").has_value() && p.cursor().row > 0; },
                          "the buttons drawn");
}

// Needs a button drawn exactly as <Cancel>; for a box without one, wait with drawn on some other
// text.
testing::AssertionResult ready(Process& run) {
    if (auto shown = run.wait_for_text("<Cancel>"); !shown) return shown;
    return run.wait_until([](const Process& p) { return p.row_text(p.cursor().row).find('<') != std::string::npos; },
                          "the cursor on the buttons");
}

namespace {
testing::AssertionResult one_beep_more(Process& run, int bells) {
    return run.wait_until([bells](const Process& p) { return p.bell_count() > bells; }, "a beep");
}
}  // namespace

testing::AssertionResult beeps(Process& run, const Key& key) {
    // Count before sending the key: a bell rung before the count was taken would be missed and the
    // wait would run out.
    const int bells = run.bell_count();
    run.send_key(key);
    return one_beep_more(run, bells);
}

testing::AssertionResult beeps_on_click(Process& run, int row, int col) {
    const int bells = run.bell_count();
    if (auto clicked = run.click(row, col); !clicked) return clicked;
    return one_beep_more(run, bells);
}

// An empty shown waits for the Cancel button through ready, other text through drawn. The keys
// must make the child end, because finish waits for its exit.
KeysRun run_keys(const std::vector<std::string>& args, const std::vector<Key>& keys, std::string_view shown) {
    Process run = start(args, on_terminal());
    const testing::AssertionResult waiting = shown.empty() ? ready(run) : drawn(run, shown);
    EXPECT_TRUE(waiting) << joined(args);
    KeysRun done;
    if (waiting) {
        for (const Key& k : keys) run.send_key(k);
        done.result = finish(run);
    }
    // Filled in even when the wait failed, so the caller still gets the screen; result then keeps
    // its initial value.
    done.screen = run.screen_dump();
    done.bells = run.bell_count();
    return done;
}

ExitResult finish(Process& run) {
    ExitResult result = run.wait_exit();
    // An empty string means the terminal was restored. EXPECT rather than ASSERT lets the result
    // still be returned.
    EXPECT_EQ(run.terminal_restored(), "") << run.screen_dump();
    return result;
}

std::vector<std::string> launcher_words() {
    // Words split at whitespace only, so quotes do not hold an argument together: "run -L /x"
    // gives three words.
    std::istringstream words(env_or("TAVLET_TEST_LAUNCHER", ""));
    std::vector<std::string> result;
    for (std::string word; words >> word;) result.push_back(word);
    return result;
}

const std::string& terminfo_dir() {
    // A failure is remembered too: the empty path is returned from then on without another try.
    static const std::string dir = make_terminfo();
    return dir;
}

std::string sanitizer_prefix_for_new_run() {
    static int runs = 0;
    return scratch_dir() + "/sanitizer-" + std::to_string(++runs);
}

std::vector<std::string> child_environment(const Options& options,
                                           const std::string& sanitizer_prefix) {
    std::vector<std::string> env;
    for (char** entry = environ; *entry != nullptr; ++entry)
        if (!is_cleared_variable(*entry)) env.emplace_back(*entry);
    set_variable(env, "TERM", "xterm");
    set_variable(env, "TERMINFO", terminfo_dir());
    set_variable(env, "HOME", empty_home());
    set_variable(env, "LC_ALL", options.utf8 ? "C.UTF-8" : "C");
    // The inherited value is read into a new string before set_variable erases the old entry.
    for (const char* name : {"ASAN_OPTIONS", "UBSAN_OPTIONS"})
        set_variable(env, name, sanitizer_options(variable(env, name), sanitizer_prefix));
    std::string leaks = variable(env, "LSAN_OPTIONS");
    set_variable(env, "LSAN_OPTIONS", (leaks.empty() ? "" : leaks + ":") + "print_suppressions=0:suppressions=" TAVLET_LSAN_SUPPRESSIONS);
    // These come after the settings above so that a test can override them, TERM included. Removal
    // follows, so a name in both lists ends up unset.
    for (const auto& [name, value] : options.env) set_variable(env, name, value);
    for (const std::string& name : options.unset_env) {
        std::string prefix = name + "=";
        std::erase_if(env, [&](const std::string& entry) { return entry.starts_with(prefix); });
    }
    return env;
}

// The sanitizers write "<prefix>.<pid>", one file per process that reported.
std::string sanitizer_reports(const std::string& prefix) {
    namespace fs = std::filesystem;
    fs::path base(prefix);
    // The dot closes the run number, so the prefix for run 1 does not pick up the logs of run 12.
    std::string stem = base.filename().string() + ".";
    std::string reports;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(base.parent_path(), error)) {
        if (!entry.path().filename().string().starts_with(stem)) continue;
        std::ifstream file(entry.path());
        std::stringstream text;
        text << file.rdbuf();
        reports += "--- " + entry.path().filename().string() + "\n" + text.str();
    }
    return reports;
}

std::string find_in_path(const std::string& program) {
    if (program.find('/') != std::string::npos) return program;
    std::istringstream dirs(env_or("PATH", "/usr/bin:/bin"));
    for (std::string dir; std::getline(dirs, dir, ':');) {
        // An empty PATH element means the current directory, as in "/bin::/usr/bin".
        std::string candidate = (dir.empty() ? "." : dir) + "/" + program;
        if (access(candidate.c_str(), X_OK) == 0) return candidate;
    }
    // A program found nowhere comes back as given, not as an empty string.
    return program;
}

}  // namespace tavlet::e2e
