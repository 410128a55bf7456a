/*
 * Checks what reaches the disk and what comes back: the key-value store, whole files, search paths
 * and property lists. Each fixture test works in its own sandbox folder, and full disks are
 * imitated by limiting how large this process may let a file grow. The store is opened and closed
 * as a whole, so a restart is played by closing it and opening the same path again.
 */
#include <gmock/gmock.h>
#include <sys/resource.h>

#include <climits>
#include <csignal>

#include "Engine/storage/Files.h"
#include "Engine/storage/PropertyList.h"
#include "Engine/storage/Store.h"
#include "Tests/Support/Sandbox.h"

using namespace engine;

namespace {

/// While it lives no file can grow past the given size, as on a disk that has filled up.
class FullDisk {
public:
    explicit FullDisk(rlim_t bytes) {
        // The default action of this signal ends the process. Once it is ignored, a write beyond
        // the limit fails with an error instead.
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &before_);
        // Only the soft limit is lowered. The hard one stays as it was, so the destructor can
        // raise the soft one again.
        const rlimit limit{bytes, before_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FullDisk() { setrlimit(RLIMIT_FSIZE, &before_); }

private:
    rlimit before_{};
};

class Storage : public testing::Test {
protected:
    Sandbox sandbox;
    // Built from the sandbox's path, so it must be declared after the sandbox.
    const std::string save = sandbox.path() / "save.db";
};

TEST_F(Storage, TheStoreKeepsEachKindAcrossARestart) {
    const ValueMap written{{"flag", false}, {"count", INT_MIN}, {"seconds", 0.1f}, {"it's \"text\"", "007 눈"}};
    ASSERT_TRUE(store::open(save).usable);
    for (const auto& [key, value] : written) store::set(key, value);
    store::set("removed", 1);
    Sandbox::run();
    // The frame in between gives the store a chance to save the entry, so that an empty value has
    // to remove it from the file as well.
    store::set("removed", {});
    ASSERT_TRUE(store::close());

    ASSERT_TRUE(store::open(save).usable);
    for (const auto& [key, value] : written) EXPECT_TRUE(store::get(key) == value) << key;
    EXPECT_EQ(store::getInt("removed", 7), 7);
}

TEST_F(Storage, DamagedSavesAreSetAsideAndNeverOverwritten) {
    for (const char* damage : {"first damage, long enough to be no empty database", "second damage, just as bad"}) {
        sandbox.write("save.db", damage);
        const store::OpenResult result = store::open(save);
        EXPECT_TRUE(result.usable);
        EXPECT_THAT(result.message, testing::HasSubstr("damaged"));
        store::close();
    }
    EXPECT_THAT(files::read(save + ".damaged").value(), testing::StartsWith("first"));
    // The second damaged file gets a name of its own instead of replacing the first.
    EXPECT_THAT(files::read(save + ".damaged-2").value(), testing::StartsWith("second"));
}

TEST_F(Storage, AFullDiskKeepsTheLastGoodSaveAndNoHalfOfAFrame) {
    ASSERT_TRUE(store::open(save).usable);
    store::set("coins", 100);
    ASSERT_TRUE(store::commit());
    {
        // With the limit at the file's present size, saving 100,000 more bytes must fail.
        const FullDisk full(std::filesystem::file_size(save));
        store::set("coins", 0);
        store::set("goods", std::string(100'000, 'x'));
        EXPECT_FALSE(store::close());
        ASSERT_TRUE(store::open(save).usable);
        EXPECT_EQ(store::getInt("coins"), 100);
        // Both changes were made together, so neither may survive: the coins are back at 100 and
        // the goods are absent.
        EXPECT_TRUE(store::get("goods").isNull());

        store::set("goods", std::string(100'000, 'x'));
        Sandbox::run();
        EXPECT_TRUE(store::hasUnsavedChanges());
    }
    Sandbox::run(1.1);
    EXPECT_FALSE(store::hasUnsavedChanges()) << "Saving goes on by itself once there is room again";
}

TEST_F(Storage, AFailedWriteLeavesTheOldFile) {
    const std::string path = sandbox.write("notes", "old");
    // The limit lies below the 10,000 bytes to be written, so the write fails for want of room.
    const FullDisk full(4096);
    EXPECT_FALSE(files::write(path, std::string(10'000, 'x')));
    EXPECT_EQ(files::read(path), "old");
}

TEST_F(Storage, SearchPathsComeBeforeTheResourcesAndAddedOnesAfter) {
    sandbox.write("pack/xhdpi/a", "dense");
    sandbox.write("pack/a", "plain");
    sandbox.write("pack/b", "packaged");
    sandbox.write("downloads/b", "downloaded");
    sandbox.write("downloads/c", "downloaded");
    files::setRoots((sandbox.path() / "pack").string(), sandbox.path().string());
    files::setSearchPaths({"xhdpi"});
    files::addSearchPath(files::writablePath() + "downloads");
    // "a" is in both the search path and the pack, "b" in both the pack and the added folder, so
    // each shows which is looked at first. "xhdpi" exists only as a folder and must not be read as
    // a file.
    EXPECT_EQ(files::read("a"), "dense");
    EXPECT_EQ(files::read("b"), "packaged");
    EXPECT_EQ(files::read("c"), "downloaded");
    EXPECT_EQ(files::read("xhdpi"), std::nullopt);
}

TEST_F(Storage, PropertyListsRoundTripInOrderAndRefuseWhatIsNotOne) {
    const Value tree = ValueMap{{"z", -5}, {"a", ValueVector{"<&>", true, 1.5}}, {"m", ValueMap{{"", "é"}}}};
    const std::string path = sandbox.path() / "tree.plist";
    ASSERT_TRUE(plist::write(path, tree));
    EXPECT_TRUE(plist::read(path) == tree) << plist::read(path).description();

    std::string deep = "<plist>";
    // Nesting this deep would exhaust the stack of a parser that recurses without a limit.
    for (int depth = 0; depth < 200'000; ++depth) deep += "<array>";
    for (const std::string& text : {std::string(), std::string("<plist><dict><key>a"), deep}) {
        EXPECT_TRUE(plist::parse(text).isNull());
    }
}

TEST(Values, ScalarsConvertAndNumbersBeyondAnIntStopAtItsEnds) {
    // Text is read up to the first character that doesn't fit, and fractions are cut towards zero,
    // so " -3.9 apples" gives -3.
    const std::pair<Value, int> cases[]{
        {"12", 12}, {" -3.9 apples", -3}, {"99999999999", INT_MAX}, {-1e300, INT_MIN}, {"nan", 0}, {ValueVector{1}, 0},
    };
    for (const auto& [value, expected] : cases) EXPECT_EQ(value.asInt(), expected) << value.description();
    // Looking inside a number gives null, which can be looked into again.
    EXPECT_TRUE(Value(3)["no"]["map"].isNull());
}

}  // namespace
