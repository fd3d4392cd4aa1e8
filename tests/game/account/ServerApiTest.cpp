/*
 * Checks the session id and how it is put at the front of a JSON object.
 */
#include "game/account/ServerApi.h"

#include <regex>

#include "engine/WorldTest.h"

namespace game {
namespace {

using ServerApiTest = test::WorldTest;

TEST_F(ServerApiTest, EveryPayloadCarriesTheRunsSessionFirst) {
    const std::string& session = ServerApi::SessionId();
    EXPECT_TRUE(std::regex_match(session, std::regex("[0-9a-f]{32}"))) << session;
    // The same address means one string is kept for the whole run.
    EXPECT_EQ(&ServerApi::SessionId(), &session);

    const std::string sid = R"({"_sid":")" + session + '"';
    struct Case {
        std::string_view payload;
        std::string sent;
    };
    // A comma follows the id only if the object has members. Empty text becomes an object, while
    // other text is merely trimmed.
    const Case Cases[] = {
        {"{}", sid + "}"},
        {"", sid + "}"},
        {" { } ", sid + "}"},
        {R"({"a":1})", sid + R"(,"a":1})"},
        {"\n{ \"a\": [1] }\t", sid + R"(,"a": [1] })"},
        {"[1,2]", "[1,2]"},
        {"  x", "x"},
    };
    for (const Case& call : Cases) EXPECT_EQ(ServerApi::WithSession(call.payload), call.sent) << call.payload;
}

}  // namespace
}  // namespace game
