#include <gmock/gmock.h>
#include <sys/stat.h>

#include <cmath>
#include <limits>

#include "platform/clock.h"
#include "platform/desktop/desktop_credentials.h"
#include "platform/preferences.h"
#include "platform/service.h"
#include "support/faulty_files.h"
#include "support/temporary_folder.h"

using namespace platform;
using test::FaultyFiles;
using testing::ElementsAre;

namespace {

class Storage : public testing::Test {
protected:
    Preferences Open() { return {m_files, m_path}; }

    test::TemporaryFolder m_folder;
    FaultyFiles m_files{m_folder.Path(), m_folder.Path()};
    std::string m_path = m_folder.Path() + "/preferences.json";
};

TEST_F(Storage, PreferencesKeepTheirKindsAndLastOnlyOnceFlushed) {
    Preferences preferences = Open();
    preferences.SetInt("int", -7);
    preferences.SetFloat("whole", 3);
    preferences.SetFloat("tenth", 0.1f);
    preferences.SetFloat("nan", std::nanf(""));
    preferences.SetFloat("infinite", std::numeric_limits<float>::infinity());
    preferences.SetString("text", "año \"1\"\n");
    preferences.SetString("not UTF-8", "a\xFF");
    preferences.SetInt("deleted", 1);
    preferences.DeleteKey("deleted");
    EXPECT_FALSE(Open().HasKey("int"));
    ASSERT_TRUE(preferences.Flush());

    const Preferences again = Open();
    EXPECT_EQ(again.GetInt("int"), -7);
    EXPECT_EQ(again.GetFloat("int"), -7);
    EXPECT_EQ(again.GetString("int", "fallback"), "fallback");
    EXPECT_EQ(again.GetInt("whole", 99), 99);
    EXPECT_EQ(again.GetFloat("tenth"), 0.1f);
    EXPECT_EQ(again.GetFloat("nan", 1), 0);
    EXPECT_EQ(again.GetFloat("infinite"), std::numeric_limits<float>::max());
    EXPECT_EQ(again.GetString("text"), "año \"1\"\n");
    EXPECT_TRUE(again.HasKey("not UTF-8"));
    EXPECT_FALSE(again.HasKey("deleted"));

    preferences.DeleteAll();
    preferences.Flush();
    EXPECT_FALSE(Open().HasKey("int"));
}

TEST_F(Storage, HugeNumbersInThePreferencesSaturate) {
    m_files.Replace(m_path, R"({"high": 18446744073709551615, "low": -99999999999, "real": 1e300})");
    const Preferences preferences = Open();
    EXPECT_EQ(preferences.GetInt("high"), std::numeric_limits<int>::max());
    EXPECT_EQ(preferences.GetInt("low"), std::numeric_limits<int>::min());
    EXPECT_EQ(preferences.GetFloat("real"), std::numeric_limits<float>::max());
}

TEST_F(Storage, FailingEachOperationOfAFlushLeavesTheOldOrTheNewContentWhole) {
    for (const auto fault : {FaultyFiles::Fault::ONCE, FaultyFiles::Fault::FROM_THEN_ON}) {
        std::vector<std::string> survivors;
        for (int operation = 0;; ++operation) {
            m_files.Replace(m_path, R"({"a": "old", "b": "old"})");
            Preferences preferences = Open();
            preferences.SetString("a", "new");
            preferences.SetString("b", "new");

            m_files.FailOperation(operation, fault);
            const bool flushed = preferences.Flush();
            m_files.StopFailing();
            EXPECT_EQ(flushed, !m_files.HasFailed());
            if (!m_files.HasFailed()) break;
            survivors.push_back(Open().GetString("a") + Open().GetString("b"));

            EXPECT_TRUE(preferences.Flush());
            EXPECT_EQ(Open().GetString("b"), "new");
            EXPECT_THAT(m_files.List(m_folder.Path()), ElementsAre("preferences.json"));
        }
        // Write, sync, rename, sync of the folder.
        EXPECT_THAT(survivors, ElementsAre("oldold", "oldold", "oldold", "newnew"));
    }
}

TEST_F(Storage, EveryDamagedPreferencesFileIsKeptUnderANameOfItsOwn) {
    const std::vector<std::string> damaged = {"", R"({"a": 1, "b)", "[1]", R"({"a": 1, "b": {}})",
                                              std::string(100'000, '[')};
    for (const std::string& content : damaged) {
        m_files.Replace(m_path, content);
        Preferences preferences = Open();
        EXPECT_FALSE(preferences.HasKey("a"));
        preferences.SetInt("fresh", 1);
        EXPECT_TRUE(preferences.Flush());
    }
    EXPECT_EQ(m_files.Read(m_path + ".damaged"), damaged[0]);
    for (std::size_t copy = 1; copy < damaged.size(); ++copy) {
        EXPECT_EQ(m_files.Read(m_path + ".damaged-" + std::to_string(copy + 1)), damaged[copy]);
    }
}

TEST_F(Storage, ADamagedFileThatCannotBeSetAsideIsNotOverwritten) {
    m_files.Replace(m_path, "damaged");
    m_files.FailOperation(0);
    Preferences preferences = Open();
    preferences.SetInt("fresh", 1);

    m_files.FailOperation(0);
    EXPECT_FALSE(preferences.Flush());
    EXPECT_EQ(m_files.Read(m_path), "damaged");

    EXPECT_TRUE(preferences.Flush());
    EXPECT_EQ(m_files.Read(m_path + ".damaged"), "damaged");
}

TEST_F(Storage, FilesAreDatedByTheClock) {
    Provide<Clock>(std::make_shared<SteppedClock>(1'234'567));
    ASSERT_TRUE(m_files.Replace(m_path, "x"));
    EXPECT_EQ(m_files.LastWriteTime(m_path), 1'234'567);
    EXPECT_EQ(m_files.LastWriteTime(m_path + ".missing"), std::nullopt);
    EXPECT_EQ(m_files.Read(m_folder.Path()), std::nullopt);
}

TEST_F(Storage, WithoutAKeyringCredentialsGoToAFileOnlyTheUserCanRead) {
    setenv("DBUS_SESSION_BUS_ADDRESS", ("unix:path=" + m_folder.Path() + "/no-bus").c_str(), 1);
    umask(0);
    EXPECT_EQ(KeyringCredentials(m_files).Get("key"), std::nullopt);
    EXPECT_TRUE(KeyringCredentials(m_files).Set("key", "secret"));
    EXPECT_EQ(KeyringCredentials(m_files).Get("key"), "secret");

    struct stat status{};
    ASSERT_EQ(stat((m_folder.Path() + "/credentials.json").c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0600);

    KeyringCredentials(m_files).Delete("key");
    EXPECT_EQ(KeyringCredentials(m_files).Get("key"), std::nullopt);
}

}  // namespace
