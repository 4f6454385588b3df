/*
 * Runs the finished programs from shell scripts and checks their exit status, output and error
 * text, along with the files they leave. Run prepares the surroundings for every script and
 * collects the outcome, and Read fetches files from the same folder afterwards. The tests cover
 * starts that must be refused, a missing cache folder, damaged preferences, a second game on the
 * same data and an orderly end on a signal.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <sys/wait.h>

#include <filesystem>

#include "platform/desktop/folder_lock.h"
#include "platform/desktop/posix_files.h"
#include "support/temporary_folder.h"

using namespace testing;

namespace {

/// The built executables, started from a shell in an empty folder with no display.
class Programs : public Test {
protected:
    struct Outcome {
        int status = 0;
        std::string output;
        std::string errors;
    };

    Outcome Run(const std::string& script) {
        // The programs are expected in the same folder as the running test executable, whatever
        // the current folder is.
        const std::string programs = std::filesystem::read_symlink("/proc/self/exe").parent_path();
        // With HOME set to the temporary folder, the bare cd goes there, and so do the default
        // data folder, relative paths and the two result files. Input from /dev/null ends at once,
        // so a program that does start will not wait for commands unless the script redirects its
        // input.
        const std::string command = fmt::format(
            "unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER XDG_DATA_HOME XDG_CACHE_HOME; "
            "export PROGRAMS='{0}' PATH='{0}':\"$PATH\" HOME='{1}' DBUS_SESSION_BUS_ADDRESS=unix:path=none; "
            "cd && ({2}) </dev/null >output 2>errors",
            programs, m_folder.Path(), script);
        const int status = std::system(command.c_str());
        // The value from system holds the exit code in its upper byte: 512 means that the script
        // ended with 2.
        return {WEXITSTATUS(status), Read("output"), Read("errors")};
    }

    std::string Read(const std::string& name) const { return m_files.Read(m_folder.Path() + "/" + name).value_or(""); }

    // Must stay above m_files, which is initialised from its path.
    test::TemporaryFolder m_folder;
    platform::PosixFiles m_files{m_folder.Path(), m_folder.Path()};
};

TEST_F(Programs, WhatCannotStartSaysWhyInOneLine) {
    // Held by the test itself for the whole run, so that the case with "--data-dir ." meets a
    // folder in use.
    const platform::FolderLock otherGame(m_folder.Path());
    m_files.Replace(m_folder.Path() + "/file", R"({"nonsense": 1})");
    // Each case gives a command, its exit status and a part of the reason. Status 2 is for a bad
    // command line or configuration, 1 for surroundings in which the game can't run. All cases
    // share one folder, so "file" serves as a wrong certificate, a wrong configuration and a plain
    // file where a folder is needed.
    const std::tuple<const char*, int, const char*> cases[] = {
        {"parade --fullscreen", 2, "--fullscreen"},
        {"parade --size 540", 2, "--size"},
        {"parade --size 540x99999", 2, "--size"},
        {"parade --backend https://a.example", 2, "ends in \"/\""},
        {"parade --backend file:///", 2, "--backend"},
        {"parade --ca-file file", 2, "no PEM certificate"},
        {"parade --config missing", 2, "missing"},
        {"parade --config file", 2, "unknown member \"nonsense\""},
        {"truncate -s 2G big && parade --config big", 2, "big is larger than a configuration can be"},
        {"parade-drive --data-dir", 2, "--data-dir"},
        {"parade-drive --data-dir .", 1, "another game"},
        {"parade-drive --data-dir file/data", 1, "cannot write to the folder file/data"},
        {"parade-drive --data-dir file", 1, "cannot write to the folder file: Not a directory"},
        {"parade-drive --data-dir /dev/null", 1, "cannot write to the folder /dev/null: Not a directory"},
        {"parade --data-dir data", 1, "no display"},
        {"HOME= parade-drive", 1, "HOME is not set"},
        {"HOME=relative parade-drive", 1, "HOME is not set to the full path"},
        {"HOME=\"$PWD/file\" parade-drive", 1, "file/.local/share/parade: Not a directory"},
        {"mkdir pipe && mkfifo pipe/preferences.json && parade-drive --data-dir pipe", 1, "not a plain file"},
        {"mkdir -p folder/credentials.json/in && parade-drive --data-dir folder", 1, "not a plain file"},
        {"mkdir -p linked elsewhere && ln -s ../elsewhere linked/cache && parade-drive --data-dir linked", 1,
         "linked/cache is a link"},
        {"DISPLAY=:4711 parade --data-dir data", 1, "cannot open the display"},
        {"ASAN_OPTIONS=\"$ASAN_OPTIONS:verify_asan_link_order=0\" LD_PRELOAD=\"$PROGRAMS/refusing_renames.so\" "
         "parade-drive --data-dir data",
         1, "cannot save in the folder"},
    };
    for (const auto& [command, status, reason] : cases) {
        // Nothing may go to the output, and the pattern allows just one line of errors, ending in
        // its only line break.
        EXPECT_THAT(Run(command), FieldsAre(status, "", AllOf(MatchesRegex("parade[^\n]*\n"), HasSubstr(reason))))
            << command;
    }
}

// Only caches go to the cache folder, so the game plays on without one, and says so once.
TEST_F(Programs, ACacheFolderThatCannotBeHadCostsOnlyTheCaches) {
    const char* cases[] = {
        "touch file && XDG_CACHE_HOME=\"$PWD/file\" parade-drive",
        "XDG_CACHE_HOME=/sys parade-drive",
        "mkdir data && touch data/cache && parade-drive --data-dir data",
    };
    for (const char* command : cases) {
        const Outcome outcome = Run(fmt::format("printf 'step 20\\nlook\\n' >input && {} <input", command));
        EXPECT_EQ(outcome.status, 0) << command << outcome.errors;
        EXPECT_THAT(outcome.output, StartsWith("{\"ok\":true}\n{\"ok\":true,\"screen\":")) << command;
        // The message appears exactly once if the first and last finds agree. The check against
        // npos is needed as well, since two failed searches would also agree.
        const std::size_t told = outcome.errors.find("; the game plays on without caches\n");
        EXPECT_NE(told, std::string::npos) << command << outcome.errors;
        EXPECT_EQ(told, outcome.errors.rfind("; the game plays on without caches\n")) << command << outcome.errors;
        EXPECT_THAT(outcome.errors, Not(HasSubstr("error:"))) << command;
    }
}

TEST_F(Programs, TheGameStartsOverDamagedPreferencesAndSavesAtTheEndOfItsInput) {
    const Outcome outcome =
        Run("mkdir -p .local/share/parade && printf damaged >.local/share/parade/preferences.json && "
            "printf 'step 1\\nnonsense\\n' | parade-drive");
    // The end of the input is a normal way to quit, and an unknown command before it does not
    // change the status.
    EXPECT_EQ(outcome.status, 0) << outcome.errors;
    EXPECT_EQ(outcome.output, "{\"ok\":true}\n{\"ok\":false,\"error\":\"unknown command \\\"nonsense\\\"\"}\n");
    // The damaged file is kept under another name, so saving the new preferences does not destroy
    // it.
    EXPECT_EQ(Read(".local/share/parade/preferences.json.damaged"), "damaged");
    EXPECT_THAT(Read(".local/share/parade/preferences.json"), HasSubstr("BUCKET_USE_STATS"));
}

TEST_F(Programs, ASecondGameStaysOutEvenOnceTheLockFileIsGone) {
    // Waiting for the answer makes sure that the first game is up and holds the folder before its
    // lock file is removed. The shell opens "in" before "out", as the first game does; the other
    // way round each would wait for the other. The second game's status is put by before the first
    // is stopped, and the first one's errors are discarded, so both checks concern the second
    // alone.
    const Outcome outcome =
        Run("mkfifo in out; parade-drive --data-dir data <in >out 2>/dev/null & "
            "exec 3>in 4<out; echo 'step 1' >&3; read -r answer <&4; rm -f data/lock; "
            "parade-drive --data-dir data; status=$?; kill -TERM $!; wait $!; exit $status");
    EXPECT_EQ(outcome.status, 1);
    EXPECT_THAT(outcome.errors, HasSubstr("another game is already using the data folder"));
}

TEST_F(Programs, ASignalQuitsInGoodOrder) {
    // The open pipe keeps the input from ending; the answer shows that the game is up.
    const Outcome outcome =
        Run("mkfifo in out; parade-drive --data-dir data <in >out & "
            "exec 3>in 4<out; echo 'step 1' >&3; read -r answer <&4; kill -TERM $!; wait $!");
    // The script ends with the status that wait reports for the game. A process killed by SIGTERM
    // would give 143, which is 128 + 15, so 0 means that the game caught the signal and left by
    // itself.
    EXPECT_EQ(outcome.status, 0) << outcome.errors;
    EXPECT_THAT(Read("data/preferences.json"), HasSubstr("BUCKET_USE_STATS"));
}

}  // namespace
