#include <fcntl.h>
#include <gio/gio.h>
#include <gmock/gmock.h>
#include <libsecret/secret.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <thread>

#include "platform/desktop/desktop_credentials.h"
#include "platform/desktop/posix_files.h"
#include "support/temporary_folder.h"

using namespace platform;
using namespace std::chrono_literals;

namespace {

/// How this game's items were kept before they followed the data folder's id.
const SecretSchema EARLIER_SCHEMA = {
    "com.vornel.parade",
    SECRET_SCHEMA_NONE,
    {{"folder", SECRET_SCHEMA_ATTRIBUTE_STRING}, {"name", SECRET_SCHEMA_ATTRIBUTE_STRING}},
};

double SecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

/// A session bus of its own, and on it the desktop's keyring daemon, whose login collection is opened with a password
/// given on its standard input, or stays locked when it is started without one.
class RealKeyring : public testing::Test {
protected:
    void SetUp() override {
        for (const char* place : {"/home/.local/share", "/run"}) std::filesystem::create_directories(Path(place));
        chmod(Path("/run").c_str(), 0700);
        setenv("HOME", Path("/home").c_str(), 1);
        setenv("XDG_DATA_HOME", Path("/home/.local/share").c_str(), 1);
        setenv("XDG_RUNTIME_DIR", Path("/run").c_str(), 1);
        StartBus();
        StartKeyring(true);
    }

    void TearDown() override {
        StopKeyring();
        if (m_bus > 0) {
            kill(m_bus, SIGTERM);
            waitpid(m_bus, nullptr, 0);
        }
    }

    std::string Path(const std::string& name) const { return m_folder.Path() + name; }

    /// The daemons end with the test, however it ends.
    static pid_t StartChild(const std::function<void()>& run) {
        const pid_t child = fork();
        if (child == 0) {
            prctl(PR_SET_PDEATHSIG, SIGKILL);
            run();
            _exit(127);
        }
        return child;
    }

    void StartBus() {
        int address[2];
        ASSERT_EQ(pipe(address), 0);
        // Made before the fork: the child of a process with threads may only call what is safe in a signal handler.
        const std::string printAddress = "--print-address=" + std::to_string(address[1]);
        m_bus = StartChild([&] {
            close(address[0]);
            execlp("dbus-daemon", "dbus-daemon", "--session", "--nofork", printAddress.c_str(), nullptr);
        });
        ASSERT_GT(m_bus, 0);
        close(address[1]);
        std::string text;
        char byte = 0;
        while (read(address[0], &byte, 1) == 1 && byte != '\n') text += byte;
        close(address[0]);
        ASSERT_FALSE(text.empty()) << "dbus-daemon gave no address";
        setenv("DBUS_SESSION_BUS_ADDRESS", text.c_str(), 1);
    }

    void StartKeyring(bool isUnlocked) {
        int input[2];
        ASSERT_EQ(pipe(input), 0);
        const int log = open(Path("/keyring.log").c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
        ASSERT_GE(log, 0);
        m_keyring = StartChild([&] {
            dup2(input[0], STDIN_FILENO);
            close(input[1]);
            dup2(log, STDOUT_FILENO);
            dup2(log, STDERR_FILENO);
            if (isUnlocked) {
                execlp("gnome-keyring-daemon", "gnome-keyring-daemon", "--foreground", "--components=secrets",
                       "--unlock", nullptr);
            } else {
                execlp("gnome-keyring-daemon", "gnome-keyring-daemon", "--foreground", "--components=secrets", nullptr);
            }
        });
        close(log);
        ASSERT_GT(m_keyring, 0);
        close(input[0]);
        if (isUnlocked) ASSERT_EQ(write(input[1], "password", 8), 8);
        close(input[1]);
        WaitForTheService(true);
    }

    void StopKeyring() {
        if (m_keyring <= 0) return;
        kill(m_keyring, SIGCONT);
        kill(m_keyring, SIGTERM);
        waitpid(m_keyring, nullptr, 0);
        m_keyring = 0;
        WaitForTheService(false);
    }

    void RestartKeyring(bool isUnlocked) {
        StopKeyring();
        StartKeyring(isUnlocked);
    }

    /// Until the keyring's name is taken on the bus, or given up.
    static void WaitForTheService(bool isThere) {
        GDBusConnection* bus = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, nullptr);
        ASSERT_NE(bus, nullptr);
        bool hasOwner = !isThere;
        for (int attempt = 0; attempt < 300 && hasOwner != isThere; ++attempt) {
            GVariant* answer = g_dbus_connection_call_sync(
                bus, "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus", "NameHasOwner",
                g_variant_new("(s)", "org.freedesktop.secrets"), G_VARIANT_TYPE("(b)"), G_DBUS_CALL_FLAGS_NONE, 5000,
                nullptr, nullptr);
            gboolean owned = FALSE;
            if (answer) {
                g_variant_get(answer, "(b)", &owned);
                g_variant_unref(answer);
            }
            hasOwner = owned;
            if (hasOwner != isThere) std::this_thread::sleep_for(50ms);
        }
        g_object_unref(bus);
        ASSERT_EQ(hasOwner, isThere) << "the keyring daemon did not " << (isThere ? "start" : "stop");
    }

    /// Asks again until the keyring gives `name` out, or for ten seconds.
    static std::optional<std::string> WaitFor(KeyringCredentials& credentials, const std::string& name) {
        for (int attempt = 0; attempt < 200; ++attempt) {
            credentials.AskAgain();
            if (auto secret = credentials.Get(name)) return secret;
            std::this_thread::sleep_for(50ms);
        }
        return std::nullopt;
    }

    std::optional<std::string> InFile(const std::string& folder, const std::string& name) const {
        PosixFiles files(folder, folder);
        return FileCredentials(files).Get(name);
    }

    test::TemporaryFolder m_folder;
    std::string m_data = Path("/home/.local/share/parade");
    pid_t m_bus = 0;
    pid_t m_keyring = 0;
};

TEST_F(RealKeyring, ALockedKeyringIsNotTakenForOneWithoutTheKeyAndGivesItOnceUnlocked) {
    PosixFiles files(m_data, m_data);
    {
        KeyringCredentials credentials(files);
        ASSERT_TRUE(credentials.SetTogether({{"authCreationKey", "key"}, {"authPlayerId", "player"}}));
        EXPECT_EQ(credentials.Get("authCreationKey"), "key");
    }
    // The keyring took them: the file holds none.
    EXPECT_EQ(InFile(m_data, "authCreationKey"), std::nullopt);

    RestartKeyring(false);
    KeyringCredentials credentials(files);
    EXPECT_EQ(credentials.Get("authCreationKey"), std::nullopt);
    EXPECT_FALSE(credentials.IsReadable());
    EXPECT_THAT(credentials.Generations("authCreationKey"), testing::IsEmpty());
    EXPECT_FALSE(credentials.IsReadable());

    RestartKeyring(true);
    EXPECT_EQ(WaitFor(credentials, "authCreationKey"), "key");
    EXPECT_TRUE(credentials.IsReadable());
    EXPECT_EQ(credentials.Get("authPlayerId"), "player");
}

TEST_F(RealKeyring, ItemsFollowTheDataFolderWhenTheHomeIsMovedAndThoseKeptByAnEarlierPathAreFound) {
    {
        PosixFiles files(m_data, m_data);
        ASSERT_TRUE(KeyringCredentials(files).SetTogether({{"authCreationKey", "key"}, {"authPlayerId", "player"}}));
    }
    const std::string moved = Path("/home/renamed");
    std::filesystem::rename(m_data, moved);
    {
        PosixFiles files(moved, moved);
        KeyringCredentials credentials(files);
        EXPECT_EQ(credentials.Get("authCreationKey"), "key");
        EXPECT_TRUE(credentials.IsReadable());
    }
    // With the folder's id lost, both generations of it, they are still found, as the only items of the game.
    for (const char* name : {"/keyring_id", "/keyring_id.previous"}) std::filesystem::remove(moved + name);
    {
        PosixFiles files(moved, moved);
        EXPECT_EQ(KeyringCredentials(files).Get("authCreationKey"), "key");
    }

    // A folder whose items were kept by its path before, a path that is gone: its player, named by the preferences,
    // tells its items from another folder's.
    const std::string earlier = Path("/home/earlier");
    std::filesystem::create_directories(earlier);
    PosixFiles files(earlier, earlier);
    ASSERT_TRUE(files.Replace(earlier + "/preferences.json", R"({"authPlayerId": "old player"})"));
    for (const auto& [folder, id, key] : {std::tuple("/home/someone/.local/share/parade", "old player", "old key"),
                                          std::tuple("/elsewhere", "another player", "another key")}) {
        for (const auto& [name, secret] : {std::pair("authCreationKey", key), std::pair("authPlayerId", id)}) {
            ASSERT_TRUE(secret_password_store_sync(&EARLIER_SCHEMA, SECRET_COLLECTION_DEFAULT, "Parade", secret,
                                                   nullptr, nullptr, "folder", folder, "name", name, nullptr));
        }
    }
    {
        KeyringCredentials credentials(files);
        EXPECT_EQ(credentials.Get("authCreationKey"), "old key");
        EXPECT_EQ(credentials.Get("authPlayerId"), "old player");
    }
    // Copied, so that it is found by the folder's id from now on, even once the earlier items are gone.
    secret_password_clear_sync(&EARLIER_SCHEMA, nullptr, nullptr, "folder", "/home/someone/.local/share/parade", "name",
                               "authCreationKey", nullptr);
    EXPECT_EQ(KeyringCredentials(files).Get("authCreationKey"), "old key");
    EXPECT_EQ(InFile(earlier, "authCreationKey"), std::nullopt);
}

TEST_F(RealKeyring, AKeyringThatDoesNotAnswerHoldsTheGameUpNoLongerThanItsDeadline) {
    PosixFiles files(m_data, m_data);
    ASSERT_TRUE(KeyringCredentials(files).SetTogether({{"authCreationKey", "key"}}));
    kill(m_keyring, SIGSTOP);

    // Generous bounds, for a busy machine: a call without a deadline waits 25 s for each answer.
    constexpr double BOUND = KeyringCredentials::FIRST_ANSWER_WAIT_SECONDS + 2;
    auto start = std::chrono::steady_clock::now();
    auto credentials = std::make_unique<KeyringCredentials>(files);
    EXPECT_EQ(credentials->Get("authCreationKey"), std::nullopt);
    EXPECT_FALSE(credentials->IsReadable());
    EXPECT_LT(SecondsSince(start), BOUND);

    // What a pause and a quit ask of it.
    start = std::chrono::steady_clock::now();
    credentials->AskAgain();
    EXPECT_EQ(credentials->Get("authCreationKey"), std::nullopt);
    credentials->Keep();
    credentials.reset();
    EXPECT_LT(SecondsSince(start), 2.0);

    // It did not answer, which is not to say that the key is not there.
    credentials = std::make_unique<KeyringCredentials>(files);
    std::this_thread::sleep_for(std::chrono::duration<double>(KeyringCredentials::CALL_DEADLINE_SECONDS + 0.5));
    EXPECT_EQ(credentials->Get("authCreationKey"), std::nullopt);
    EXPECT_FALSE(credentials->IsReadable());
    kill(m_keyring, SIGCONT);
    EXPECT_EQ(WaitFor(*credentials, "authCreationKey"), "key");
}

}  // namespace
