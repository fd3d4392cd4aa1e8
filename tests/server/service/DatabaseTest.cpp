/*
 * Puts the store through its promises about grouped writes, racing writers, stores from a newer
 * server and damaged files. The suites on StoreTest open a store from `settings`, once on SQLite
 * and once on Postgres. The plain Database tests go to the SQLite file itself, as they overwrite
 * its bytes. Two of them share the broken image that DamagedStore makes.
 */
#include "server/storage/Database.h"

#include <barrier>
#include <fstream>
#include <thread>

#include "server/service/ServiceTest.h"

namespace test {
namespace {

using server::Written;

using DatabaseTest = StoreTest;

ON_BOTH_STORES(DatabaseTest);

TEST_P(DatabaseTest, AFailedGuardDropsOnlyItsOwnWriteFromAGroup) {
    const auto database = Must(server::OpenStore(settings));
    // `tries` has no key, so a row left behind by a dropped write would show up in the count,
    // while the key of `seats` lets each seat be taken once.
    Must(database->Write({{"CREATE TABLE tries (who BIGINT)"}, {"CREATE TABLE seats (number BIGINT PRIMARY KEY)"}}));

    constexpr int Seats = 50;
    std::atomic<int> seated = 0;
    std::vector<std::jthread> rivals;
    for (int who = 0; who < 8; ++who) {
        rivals.emplace_back([&, who] {
            for (int seat = 0; seat < Seats; ++seat) {
                // When the seat is taken, the second insert adds no row, the guard fails and the
                // row in `tries` has to go with it. Eight threads ask for 50 seats each, so 50 of
                // the 400 writes come back as Done.
                seated += database->Write({{"INSERT INTO tries VALUES ($1)", {who}},
                                           server::Guard({"INSERT INTO seats VALUES ($1) ON CONFLICT DO NOTHING",
                                                          {seat}})}) == Written::Done;
            }
        });
    }
    // Clearing the vector joins the threads, so `seated` is final before it is read.
    rivals.clear();
    EXPECT_EQ(seated, Seats);

    // Seat 0 is taken, so the second statement breaks the key and the delete before it must be
    // undone: the count stays at 50.
    EXPECT_FALSE(database->Write({{"DELETE FROM tries"}, {"INSERT INTO seats VALUES (0)"}}));
    EXPECT_EQ(Must(database->Read({"SELECT COUNT(*) FROM tries"})).at(0).Integer(0), Seats);
}

TEST_P(DatabaseTest, WritesComeOutAsIfTheyHadTakenTurns) {
    const auto database = Must(server::OpenStore(settings));
    Must(database->Write({{"CREATE TABLE guests (party BIGINT)"}}));

    constexpr int Parties = 100, Rivals = 8;
    // Sends all eight at the same party at the same moment. Without it the threads would drift
    // apart and seldom race.
    std::barrier together(Rivals);
    // No key forbids doubles here. Two writers that both saw no row would both insert, and the
    // count would pass 100.
    const char* const firstOnly =
        "INSERT INTO guests SELECT $1 WHERE NOT EXISTS (SELECT 1 FROM guests WHERE party = $1)";
    std::vector<std::jthread> rivals;
    for (int who = 0; who < Rivals; ++who) {
        rivals.emplace_back([&] {
            for (int party = 0; party < Parties; ++party) {
                together.arrive_and_wait();
                EXPECT_THAT(database->Write({{firstOnly, {party}}}), Succeeds());
            }
        });
    }
    rivals.clear();
    EXPECT_EQ(Must(database->Read({"SELECT COUNT(*) FROM guests"})).at(0).Integer(0), Parties);
}

TEST_P(DatabaseTest, RefusesAStoreThatIsNewer) {
    Must(Must(server::OpenStore(settings))->Write({{"INSERT INTO migrations VALUES (999)"}}));
    EXPECT_THAT(WithoutValue(server::OpenStore(settings)), FailsWith("newer server"));
}

/// The bytes of a store of some players, with 30 of its pages of players overwritten. The store is left sound.
std::string DamagedStore(const std::filesystem::path& dataFolder) {
    constexpr std::size_t PageBytes = 4096;
    constexpr std::size_t DamagedPages = 30;
    {
        // The scope closes the store before its file is read, so that the rows are in the main
        // file and not in a log beside it.
        const auto database = Must(server::OpenDatabase(dataFolder));
        std::vector<server::Statement> players;
        for (int i = 0; i < 3000; ++i)
            players.push_back({"INSERT INTO players VALUES ($1, 0)", {fmt::format("{:024}", i)}});
        Must(database->Write(players));
    }
    // The last pages hold players, and those of the tables made before them come first.
    std::string bytes = Must(base::ReadFile(server::DatabaseFile(dataFolder)));
    // Starts 31 pages before the end and stops one page before it, which makes 30 * 4096 = 122,880
    // bytes. The file must be longer than 31 pages, or the unsigned subtraction would wrap.
    for (std::size_t i = bytes.size() - (DamagedPages + 1) * PageBytes; i < bytes.size() - PageBytes; ++i)
        bytes[i] = static_cast<char>(i * 7);
    return bytes;
}

TEST(Database, RefusesAnEmptyOrDamagedFileAndLeavesItAlone) {
    const TemporaryFolder folder;
    // The third case keeps its first pages, so it still passes for a database at its head and only
    // a look further in finds the damage.
    const std::pair<std::string, const char*> cases[]{
        {"", "empty"},
        {std::string(5000, 'x'), "not a database"},
        {DamagedStore(folder / "damaged"), "damaged"},
    };
    const std::filesystem::path file = server::DatabaseFile(folder / "data");
    for (const auto& [bytes, complaint] : cases) {
        Must(base::WriteFileAtomically(file, bytes));
        const auto opened = server::OpenDatabase(folder / "data");
        EXPECT_THAT(WithoutValue(opened), FailsWith(complaint));
        EXPECT_THAT(WithoutValue(opened), testing::AllOf(FailsWith(file.string()), FailsWith("backup")));
        EXPECT_FALSE(opened.error().message.contains('\n')) << opened.error().message;
        // Compared inside EXPECT_TRUE, so that a failure does not print the whole file.
        EXPECT_TRUE(Must(base::ReadFile(file)) == bytes) << complaint;
    }
}

TEST(Database, DamageFoundWhileOpenIsKnownFromThenOn) {
    const TemporaryFolder folder;
    const std::string damaged = DamagedStore(folder / "data");
    const auto database = Must(server::OpenDatabase(folder / "data"));
    // Opened for reading as well as writing, so that the file is not truncated but overwritten in
    // place. A new file renamed over it would leave the open database reading the old one.
    std::fstream(server::DatabaseFile(folder / "data"), std::ios::in | std::ios::out | std::ios::binary)
        .write(damaged.data(), std::ssize(damaged));

    // The migrations lie outside the overwritten pages, so this read succeeds and tells nothing of
    // the damage. The count below has to go through the players' pages and meets it.
    EXPECT_THAT(database->Read({"SELECT number FROM migrations"}), Succeeds());
    EXPECT_FALSE(database->Damaged());
    EXPECT_THAT(database->Read({"SELECT COUNT(*) FROM players WHERE created_at = 0"}), FailsWith("malformed"));
    EXPECT_TRUE(database->Damaged());
}

}  // namespace
}  // namespace test
