// The server a database name reaches, and whether it answers a connection within a bound:
// a refusal and a connection taken are answers; only a connection neither taken nor refused
// is a silent server.

#include "platform/ServerReach.h"

#include "support/FreePort.h"
#include "support/SilentServer.h"

#include <gtest/gtest.h>

// A name without a host yields no server, and so does one whose host is empty before the colon. A
// missing port becomes "3050". The port stays text, so a service name such as gds_db is passed on
// unresolved, and the brackets around an IPv6 address are removed: "[fe80::1]/3052:..." gives
// "fe80::1" and "3052".
TEST(ServerReachTest, TheServerIsReadFromEveryFormOfName) {
    const struct {
        const char* name;
        std::optional<ServerAddress> server;
    } cases[] = {
        {"/srv/ewidar/EWIDAR.FDB", std::nullopt},
        {"EWIDAR.FDB", std::nullopt},
        {"./dane/EWIDAR.FDB", std::nullopt},
        {"localhost:/srv/EWIDAR.FDB", ServerAddress{"localhost", "3050"}},
        {"biuro:/srv/EWIDAR.FDB", ServerAddress{"biuro", "3050"}},
        {"10.0.0.5/3051:/srv/EWIDAR.FDB", ServerAddress{"10.0.0.5", "3051"}},
        {"biuro/gds_db:EWIDAR", ServerAddress{"biuro", "gds_db"}},
        {"[::1]:/srv/EWIDAR.FDB", ServerAddress{"::1", "3050"}},
        {"[fe80::1]/3052:/srv/EWIDAR.FDB", ServerAddress{"fe80::1", "3052"}},
        {"inet://biuro/srv/EWIDAR.FDB", ServerAddress{"biuro", "3050"}},
        {"inet4://biuro:3051//srv/EWIDAR.FDB", ServerAddress{"biuro", "3051"}},
        {"inet6://[::1]:3051/EWIDAR", ServerAddress{"::1", "3051"}},
        {"xnet://EWIDAR", std::nullopt},
        {":/srv/EWIDAR.FDB", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ServerOf(c.name), c.server) << c.name;
}

TEST(ServerReachTest, OnlyAServerThatNeitherTakesNorRefusesTheConnectionIsSilent) {
    using namespace std::chrono_literals;
    const SilentServer taking;
    const UnreachableServer dropping;
    // A port of 0 would leave the later expectations without a server to reach, so the test stops
    // here.
    ASSERT_NE(taking.Port(), 0);
    ASSERT_NE(dropping.Port(), 0);
    const auto at = [](int port) { return ServerAddress{"127.0.0.1", std::to_string(port)}; };
    EXPECT_FALSE(SilentWithin(at(taking.Port()), 2s));
    EXPECT_FALSE(SilentWithin(at(FreePort()), 2s)); // refused
    // The .invalid domain is reserved and never resolves. A failed lookup counts as an answer, so
    // it must not be reported as silence.
    EXPECT_FALSE(SilentWithin({"nie-ma-takiego-serwera.invalid", "3050"}, 2s));
    EXPECT_TRUE(SilentWithin(at(dropping.Port()), 1s));
}
