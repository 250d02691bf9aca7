// SPDX-License-Identifier: GPL-2.0-only
// The example scripts of examples/, each run by bash in the pseudo-terminal
// as a user would run it, driven with keys, with what it printed and the
// files it wrote checked. The scripts call tavlet by name: a wrapper first on
// PATH starts the binary under test (through the launcher under emulation).
#include <sys/stat.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "harness.h"
#include "run_state.h"

namespace tavlet::e2e {
namespace {

// Checks the example scripts from the outside, by what they show, how they exit and what they
// leave on disk. The fixture gives every test its own wrapper directory, and its run() starts one
// script with that directory first on PATH. A test waits for a text of the box before it sends
// keys, so that no key arrives ahead of the box it is meant for, then takes the exit result and
// compares files. The last test stands apart from the fixture and compares a list of names kept by
// hand with the scripts on disk.
bool exists(const std::string &path) {
    struct stat info;
    return stat(path.c_str(), &info) == 0;
}

// Puts the word in single quotes, where the shell expands nothing. A quote inside the word has to
// close the string, add an escaped quote and open the string again: it's becomes 'it'\''s'.
std::string shell_quoted(const std::string &word) {
    std::string out = "'";
    for (char c : word) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

// GoogleTest builds a new fixture for each test, so the wrapper is written again every time,
// before the test body runs.
class Example : public testing::Test {
protected:
    Example() {
        // With exec the wrapper's shell is replaced by the program, so the script gets the exit
        // status and signals of the program itself, with no shell in between.
        std::string command = "#!/bin/sh\nexec";
        for (const std::string &word : launcher_words()) command += " " + shell_quoted(word);
        // The quoted "$@" hands over the script's arguments one for one, so a tag or text with
        // blanks stays a single argument.
        command += " " + shell_quoted(tavlet_binary()) + " \"$@\"\n";
        bin_ = files_.dir() + "/bin";
        mkdir(bin_.c_str(), 0755);
        const std::string wrapper = bin_ + "/tavlet";
        // The temporary stream is closed at the end of this statement, so the wrapper is complete
        // on disk before it is made executable and run.
        std::ofstream(wrapper) << command;
        chmod(wrapper.c_str(), 0755);
    }

    // Runs examples/<name> with bash; the script's standard error is the
    // terminal (the answers of the fd-swapping scripts pass through it) and
    // its standard output is read back, unless `output_on_terminal`.
    Process run(const std::string &name, std::vector<std::string> args, bool output_on_terminal = false) {
        Options options;
        // The rest of PATH stays behind the wrapper directory, because the scripts still need the
        // ordinary commands.
        options.with_env("PATH", bin_ + ":" + std::getenv("PATH")).in_dir(files_.dir());
        options.err = Stream::terminal;
        if (output_on_terminal) options.out = Stream::terminal;
        // The script's path must come first, as bash takes its first operand as the script and
        // passes the rest on as $1, $2 and so on.
        args.insert(args.begin(), std::string(TAVLET_EXAMPLES_DIR) + "/" + name);
        return start_program("bash", args, options);
    }

    Files files_;
    std::string bin_;
};

TEST_F(Example, InstallerInstallsOnYesAndNotOnNo) {
    const std::string target = files_.dir() + "/app";
    {
        Process script = run("install.sh", {target}, true);
        ASSERT_TRUE(script.wait_for_text("Install Example App into"));
        script.send_key(key::enter);
        ASSERT_TRUE(script.wait_for_text("Installed into " + target + "."));
        EXPECT_EQ(script.wait_exit().status, 0);
        EXPECT_TRUE(exists(target + "/bin/example-app"));
    }
    // A second target that nothing has created yet: both refusals below use it, so finding it
    // afterwards would mean that a refused run had installed something.
    const std::string other = files_.dir() + "/other";
    for (const auto &[keys, message, status] : {std::tuple{"n", "Nothing installed.", 1},
                                                std::tuple{"\x1b", "Cancelled.", 2}}) {
        Process script = run("install.sh", {other}, true);
        ASSERT_TRUE(script.wait_for_text("Install Example App into"));
        // The answer n and the Escape byte both install nothing, but the script must tell them
        // apart: status 1 for No, 2 for a cancelled box.
        script.send_text(keys);
        EXPECT_TRUE(script.wait_for_text(message)) << message;
        EXPECT_EQ(script.wait_exit().status, status) << message;
        EXPECT_FALSE(exists(other)) << message;
    }
}

TEST_F(Example, MenuWritesTheChosenChannelAndStartsOnTheCurrentOne) {
    const std::string settings = files_.write("settings", "channel=testing\n");
    Process script = run("menu.sh", {settings});
    ASSERT_TRUE(script.wait_for_text("Which updates should"));
    // The current channel is selected first: one down is nightly.
    script.send_keys({key::down, key::enter});
    ExitResult result = script.wait_exit();
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.stdout_text, "Channel set to nightly.\n");
    EXPECT_EQ(Files::read(settings), "channel=nightly\n");

    // Runs on the file the first run left behind, so the unchanged channel it reports is nightly,
    // no longer testing.
    Process cancelled = run("menu.sh", {settings});
    ASSERT_TRUE(cancelled.wait_for_text("Which updates"));
    cancelled.send_key(key::escape);
    result = cancelled.wait_exit();
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.stdout_text, "Channel unchanged (nightly).\n");
}

TEST_F(Example, ChecklistHandsBackTagsWithBlanksWhole) {
    Process script = run("checklist.sh", {});
    ASSERT_TRUE(script.wait_for_text("Fonts for other scripts"));
    // Switch core off and the two others on.
    script.send_keys({key::text(" "), key::down, key::text(" "), key::down, key::text(" "), key::enter});
    ExitResult result = script.wait_exit();
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.stdout_text, "component: docs\ncomponent: extra fonts\n");
}

TEST_F(Example, FormReadsOneLinePerField) {
    Process script = run("form.sh", {});
    ASSERT_TRUE(script.wait_for_text("Details of the new user:"));
    // The third field is left alone, so the shell in the answer is the value the form started
    // with.
    script.send_keys({key::text("Ada Lovelace"), key::down, key::text("ada"), key::enter});
    ExitResult result = script.wait_exit();
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.stdout_text, "name=Ada Lovelace\nlogin=ada\nshell=/bin/bash\n");

    Process empty = run("form.sh", {});
    ASSERT_TRUE(empty.wait_for_text("Details of the new user:"));
    empty.send_key(key::enter);
    EXPECT_EQ(empty.wait_exit().status, 1);  // no login
}

TEST_F(Example, GaugeFollowsTheCopyToTheEnd) {
    const std::string source = files_.dir() + "/source";
    mkdir(source.c_str(), 0755);
    // Each file holds its own name, so the comparison at the end also notices contents that ended
    // up under the wrong name.
    for (const char *name : {"a.txt", "b.txt", "c.txt"}) std::ofstream(source + "/" + name) << name;
    const std::string target = files_.dir() + "/target";
    Process script = run("gauge.sh", {source, target}, true);
    ASSERT_TRUE(script.wait_for_text("Copied 3 files."));
    EXPECT_EQ(script.wait_exit().status, 0);
    for (const char *name : {"a.txt", "b.txt", "c.txt"}) EXPECT_EQ(Files::read(target + "/" + name), name);
}

TEST_F(Example, LicenceIsShownThenAcceptedOrDeclined) {
    const std::string licence = std::string(TAVLET_EXAMPLES_DIR) + "/../LICENSE";
    for (const auto &[answer, message, status] : {std::tuple{"a", "Licence accepted.", 0},
                                                  std::tuple{"d", "Licence declined.", 1}}) {
        Process script = run("licence.sh", {licence}, true);
        ASSERT_TRUE(script.wait_for_text("GNU GENERAL PUBLIC LICENSE"));
        ASSERT_TRUE(script.wait_for_text("Done reading"));
        script.send_key(key::enter);
        ASSERT_TRUE(script.wait_for_text("Do you accept the terms"));
        // The labels' capital letters press their buttons.
        script.send_text(answer);
        EXPECT_TRUE(script.wait_for_text(message)) << message;
        EXPECT_EQ(script.wait_exit().status, status) << message;
    }
}

TEST_F(Example, FileSelectorPicksTheFileToBackUp) {
    const std::string dir = files_.dir() + "/docs";
    mkdir(dir.c_str(), 0755);
    std::ofstream(dir + "/notes.txt") << "remember\n";
    Process script = run("fselect.sh", {dir});
    ASSERT_TRUE(script.wait_for_text("Back up a file"));
    // A typed name selects the file; Space completes the path.
    script.send_text("n");
    script.send_text(" ");
    // Enter may only follow once the completed path is on the screen; sent earlier, it could
    // confirm an unfinished one.
    ASSERT_TRUE(script.wait_for_text(dir + "/notes.txt"));
    script.send_key(key::enter);
    ExitResult result = script.wait_exit();
    EXPECT_EQ(result.status, 0);
    // This has to stop the test on failure, since the substr below counts on the prefix and would
    // throw on an output shorter than 13 characters.
    ASSERT_TRUE(result.stdout_text.starts_with("Backed up to " + dir + "/notes.txt.")) << result;
    // Cuts the backup's path out of the message: 13 characters for "Backed up to " in front, and 2
    // more for the full stop and newline at the end, which makes 15 to take off the size.
    const std::string backup = result.stdout_text.substr(13, result.stdout_text.size() - 15);
    EXPECT_EQ(Files::read(backup), "remember\n");
}

TEST_F(Example, CalendarAppendsTheReminder) {
    const std::string reminders = files_.dir() + "/reminders";
    // The arguments after the file are day, month and year. One step right from the 15th gives the
    // 16th, hence 2027-06-16 below.
    Process script = run("calendar.sh", {reminders, "15", "6", "2027"});
    ASSERT_TRUE(script.wait_for_text("On which day?"));
    ASSERT_TRUE(script.wait_for_text("June"));
    // The buttons have the focus first; Shift+Tab goes back to the days.
    script.send_keys({key::back_tab, key::right, key::enter});
    ASSERT_TRUE(script.wait_for_text("Remind me of:"));
    script.send_keys({key::text("dentist"), key::enter});
    ExitResult result = script.wait_exit();
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.stdout_text, "Reminder set for 2027-06-16.\n");
    EXPECT_EQ(Files::read(reminders), "2027-06-16 dentist\n");
}

TEST_F(Example, TailboxFollowsTheLogUntilClosed) {
    const std::string log = files_.write("job.log", "job started\n");
    Process script = run("tailbox.sh", {log}, true);
    ASSERT_TRUE(script.wait_for_text("job started"));
    // Appended only after the first line was seen, so the new text can reach the screen only by
    // the box following the file.
    Files::append(log, "step 1 done\n");
    ASSERT_TRUE(script.wait_for_text("step 1 done"));
    script.send_key(key::enter);
    ASSERT_TRUE(script.wait_for_text("Stopped following " + log + "."));
    EXPECT_EQ(script.wait_exit().status, 0);
}

TEST_F(Example, EditboxSavesOnOkAndKeepsTheOldFile) {
    const std::string config = files_.write("app.conf", "port=80\n");
    Process script = run("editbox.sh", {config});
    ASSERT_TRUE(script.wait_for_text("port=80"));
    // End puts the cursor behind port=80, two backspaces leave port=, and typing makes it
    // port=8080. Tab then leaves the text for the buttons, as Enter has to press OK here.
    script.send_keys({key::end, key::backspace, key::backspace, key::text("8080"), key::tab, key::enter});
    ExitResult result = script.wait_exit();
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.stdout_text, config + " saved.\n");
    EXPECT_EQ(Files::read(config), "port=8080\n");
    EXPECT_EQ(Files::read(config + "~"), "port=80\n");

    // Starts from the file just saved; the typed junk must be gone after Escape, with the file as
    // it was.
    Process cancelled = run("editbox.sh", {config});
    ASSERT_TRUE(cancelled.wait_for_text("port=8080"));
    cancelled.send_keys({key::text("junk"), key::escape});
    result = cancelled.wait_exit();
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(Files::read(config), "port=8080\n");
}

// Every script of examples/ has a test here.
TEST(Examples, EveryScriptIsTested) {
    const std::vector<std::string> tested = {"install.sh", "menu.sh",    "checklist.sh", "form.sh",
                                             "gauge.sh",   "licence.sh", "fselect.sh",   "calendar.sh",
                                             "tailbox.sh", "editbox.sh"};
    // Only the directory is quoted; the pattern stays outside the quotes so that the shell expands
    // it. Writing to a pipe, ls prints one path a line.
    FILE *list = popen(("ls " + shell_quoted(TAVLET_EXAMPLES_DIR) + "/*.sh").c_str(), "r");
    ASSERT_NE(list, nullptr);
    char line[4096];
    int count = 0;
    while (fgets(line, sizeof line, list) != nullptr) {
        std::string name(line);
        // Keeps what follows the last slash, then drops the newline that fgets leaves in:
        // "/x/menu.sh\n" becomes "menu.sh".
        name = name.substr(name.rfind('/') + 1);
        name.pop_back();
        EXPECT_NE(std::find(tested.begin(), tested.end(), name), tested.end()) << name << " has no test";
        ++count;
    }
    pclose(list);
    // The loop finds scripts missing from the list; the equal count finds the reverse, a listed
    // name whose script is gone, and also a listing that came back empty.
    EXPECT_EQ(count, static_cast<int>(tested.size()));
}

}  // namespace
}  // namespace tavlet::e2e
