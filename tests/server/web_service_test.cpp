#include <csignal>

#include <fmt/format.h>

#include "server/harness.hpp"
#include "server/secrets.hpp"
#include "server/throttle.hpp"

namespace vyx::server {
namespace {

using testing::HasSubstr;
using testing::StartsWith;

const std::string password = "Sesame42";
const std::string profile = "12,340,*q!_Nf-1.5,";
const std::string one_pixel_png =
    "iVBORw0KGgoAAAANSUhEUgAAAAEAAAABAQAAAAA3bvkkAAAACklEQVR4nGNgAAAAAgABSK+kcQAAAABJRU5ErkJggg==";
const std::string enormous_png =
    "iVBORw0KGgoAAAANSUhEUgAA6mAAAOpgAQAAAACoqUjvAAAACklEQVR4nGNgAAAAAgABSK+kcQAAAABJRU5ErkJggg==";
const std::string map_text = "MSow[:][END][:]S1=MXwxfA==[:]D0=a+b/c=[:]";

class WebService : public ServerProcess {
protected:
    void SetUp() override { start(); }

    std::string sign_up(const std::string& name, const std::string& pass = password) {
        return post("cloud.php", {{"act", "register"}}, {{"name", name}, {"pass", pass}});
    }
    std::string log_in(const std::string& name, const std::string& pass = password) {
        return get("cloud.php", {{"act", "login"}, {"pass", pass}, {"name", name}});
    }
    std::string save(const std::string& packed, const std::string& pass = password) {
        return post("cloud.php", {{"act", "save"}},
                    {{"name", "Al"}, {"date", "7"}, {"profile", packed}, {"pass", pass}});
    }
    std::string send_score(const std::string& name, const std::string& score,
                           const std::string& map = "hs_map1") {
        return get("highscores_send.php", {{"name", name}, {"score", score}, {"map", map}});
    }
    std::string scores(const std::string& map = "hs_map1") {
        return get("highscores_load.php", {{"map", map}});
    }
    std::string redeem(const std::string& code) {
        return get("redeem_codes.php", {{"act", "redeem"}, {"inputCode", code}, {"inputUser", "stranger"}});
    }
    std::string version_record() {
        return get("/scoredb/db.php",
                   {{"game_id", "1"}, {"request", "get-score"}, {"db_table", "vyx_version"}});
    }

    struct Upload {
        std::string user = "Al";
        std::string pass = password;
        std::string name = "Dark Mall";
        std::string description = "SGk=";
        std::string icon = one_pixel_png;
        std::string text = map_text;
    };
    std::string share(const Upload& map) {
        return post(
            "map.php",
            {{"act", "upload"}, {"username", map.user}, {"mapname", map.name}, {"desc", map.description}},
            {{"img", map.icon}, {"map", map.text}, {"pass", map.pass}});
    }
    std::string vote(const std::string& user, const std::string& map, const std::string& up,
                     const std::string& pass = password) {
        return get("map.php",
                   {{"act", "vote"}, {"username", user}, {"map", map}, {"vote", up}, {"pass", pass}});
    }
    std::string download(const std::string& name = "Dark Mall") {
        return get("map.php", {{"act", "load"}, {"map", name}});
    }
    std::string community_list() { return get("map.php", {{"act", "main"}, {"username", "stranger"}}); }
};

TEST_F(WebService, AnAccountKeepsItsProfile) {
    EXPECT_EQ(sign_up("Al"), "Registered|");
    EXPECT_EQ(log_in("Al"), "NO_PROFILE|");

    const std::string long_profile = profile + std::string(3000, '!');
    EXPECT_EQ(save(long_profile), "Saved|");
    EXPECT_EQ(get("cloud.php", {{"act", "save"}}), "-1");
    EXPECT_EQ(get("cloud.php",
                  {{"act", "save"}, {"name", "Al"}, {"date", "1"}, {"profile", profile}, {"pass", password}}),
              "-1");
    EXPECT_EQ(save(profile, "wrong"), "-1");
    EXPECT_EQ(save("1,2,3|4,"), "-1");
    EXPECT_EQ(save(""), "-1");

    EXPECT_EQ(log_in("Al"), long_profile + "|");
    EXPECT_EQ(get("cloud.php", {{"act", "date"}, {"pass", password}, {"name", "Al"}}), "7||||");
    EXPECT_EQ(get("cloud.php", {{"act", "date"}, {"pass", "wrong"}, {"name", "Al"}}), "-1");
    EXPECT_EQ(log_in("Al", "wrong"), "-1");
    EXPECT_EQ(log_in("Nobody"), "-1");
    EXPECT_EQ(log_in("' OR 1--"), "-1");
}

TEST_F(WebService, RegistrationChecksNameAndPassword) {
    EXPECT_EQ(get("cloud.php", {{"act", "register"}, {"name", "TenLetters"}, {"pass", "abcd"}}),
              "Registered|");
    for (const char* name : {"TenLetters", "stranger", "NULL"})
        EXPECT_EQ(sign_up(name), "name_taken|") << name;
    for (const char* name : {"", "ElevenChars", "../x", "a b"}) EXPECT_EQ(sign_up(name), "-1") << name;
    EXPECT_EQ(sign_up("Al", "abc"), "-1");
    EXPECT_EQ(sign_up("Al", std::string(31, 'a')), "-1");
    EXPECT_EQ(log_in("TenLetters", "abcd"), "NO_PROFILE|");
}

TEST_F(WebService, NoSecretIsStoredOrLogged) {
    sign_up("Al");
    log_in("Al");
    ASSERT_EQ(run({"code", "5", "HIDDEN-CODE"}), 0);
    redeem("HIDDEN-CODE");
    const std::string written = everything_written();
    EXPECT_TRUE(written.find("$argon2id$") != written.npos);
    EXPECT_TRUE(written.find(password) == written.npos);
    EXPECT_TRUE(written.find("HIDDEN-CODE") == written.npos);
}

TEST_F(WebService, GuessingLocksOutTheGuesserOnly) {
    sign_up("Al");
    ASSERT_EQ(run({"code", "5", "GOOD"}), 0);
    for (int guess = 0; guess < 2 * Throttle::free_guesses; ++guess) log_in("Nobody");
    EXPECT_EQ(log_in("Al"), "-1");
    for (int guess = 0; guess < 2 * Throttle::free_guesses; ++guess) redeem("BAD");
    EXPECT_EQ(redeem("GOOD"), "-1|");

    const wire::Form login{{"act", "login"}, {"pass", password}, {"name", "Al"}};
    EXPECT_EQ(request("GET", "cloud.php", login, "", "X-Forwarded-For: 127.0.0.1, 192.0.2.7\r\n").body,
              "NO_PROFILE|");
}

TEST(Throttle, CountsEachTryAndForgivesOneAtATime) {
    Throttle throttle;
    const Clock::time_point start = Clock::now();
    for (int guess = 0; guess < Throttle::free_guesses; ++guess) EXPECT_TRUE(throttle.admits("a", start));
    EXPECT_FALSE(throttle.admits("a", start + Throttle::guess_cost / 2));
    EXPECT_TRUE(throttle.admits("b", start));
    EXPECT_TRUE(throttle.admits("a", start + Throttle::guess_cost));
    EXPECT_FALSE(throttle.admits("a", start + Throttle::guess_cost));
    throttle.forgive("a");
    EXPECT_TRUE(throttle.admits("a", start + Throttle::guess_cost));
}

TEST(Throttle, AnIpv6ClientIsItsNetwork) {
    const std::vector<std::pair<std::string, std::string>> keys{
        {"192.0.2.7", "192.0.2.7"},
        {"::ffff:192.0.2.7", "192.0.2.7"},
        {"2001:db8:1:2:3:4:5:6", "2001:db8:1:2::/64"},
        {"2001:DB8:1:2::9", "2001:db8:1:2::/64"},
        {"2001:db8:1:3::9", "2001:db8:1:3::/64"},
        {"::1", "::/64"},
        {"unknown", "unknown"},
    };
    for (const auto& [address, key] : keys) EXPECT_EQ(client_key(address), key) << address;
}

TEST_F(WebService, HighscoresHoldEachNamesBestAndShowTen) {
    EXPECT_EQ(scores(), "-1");
    send_score("a", "5", "hs_map6");
    EXPECT_EQ(scores("hs_map6"), "a,5||");

    for (int player = 1; player <= 11; ++player)
        send_score(fmt::format("p{}", player), std::to_string(player * 10));
    send_score("p11", "1");
    send_score("p3", "100.50");
    for (const char* score : {"", "-5", "1e9", "nan", "9999999999", "1,x*"})
        EXPECT_EQ(send_score("x", score), "-1");
    EXPECT_EQ(send_score("x,999*y", "500"), "-1");
    EXPECT_EQ(send_score("x", "500", "hs_map7"), "-1");
    EXPECT_EQ(scores(), "p11,110*p3,100.50*p10,100*p9,90*p8,80*p7,70*p6,60*p5,50*p4,40*p2,20|");
}

TEST_F(WebService, TheOperatorSetsNewsAndVersion) {
    EXPECT_THAT(get("vyx_news.html"), testing::MatchesRegex("[^<|][^|]{10,}\\|"));
    EXPECT_EQ(run({"news", "Double XP\nthis weekend"}), 0);
    EXPECT_EQ(run({"news", "Thirty characters and not more#Fine"}), 0);
    for (const char* text : {"Ten letter", "<html>is down</html>", "cut | short by a bar",
                             "Thirty-one characters: one more#Fine"}) {
        EXPECT_EQ(run({"news", text}), 2) << text;
    }
    EXPECT_EQ(get("vyx_news.html"), "Thirty characters and not more#Fine|");

    EXPECT_EQ(version_record(), "1.4.0,|");
    EXPECT_EQ(run({"version", "1.5", "More guns!"}), 0);
    EXPECT_EQ(run({"version", "1..5"}), 2);
    EXPECT_EQ(run({"version", "1.6", "a, b"}), 2);
    EXPECT_EQ(
        get("/scoredb/db.php", {{"request", "post-score"}, {"db_table", "vyx_version"}, {"name", "9.9"}}),
        "-1");
    EXPECT_EQ(version_record(), "1.5,More guns!|");
}

TEST_F(WebService, ACodePaysOnce) {
    ASSERT_EQ(run({"code", "25"}), 0);
    const std::string code = output.substr(0, output.find('\n'));
    EXPECT_EQ(redeem(""), "-1|");
    EXPECT_EQ(redeem(code), "25|");
    EXPECT_EQ(run({"code", "25", code}), 2);
    EXPECT_EQ(redeem(code), "-1|");
    EXPECT_EQ(run({"code", "0"}), 2);
}

TEST_F(WebService, ProfileIdsCanBeClaimed) {
    EXPECT_EQ(get("/player_profiles_check.php", {{"player_id", "4711"}}), "0||||");
    get("/player_profiles_upload.php",
        {{"name", "LAST_ID"}, {"level", "0"}, {"XP", "0"}, {"players_id", "4711"}});
    EXPECT_EQ(get("/player_profiles_check.php", {{"player_id", "4711"}}), "4711|");
    EXPECT_EQ(get("/player_profiles_last_id.php"), "4711|");
}

TEST_F(WebService, ASharedMapComesBackAndOnlyItsOwnerReplacesIt) {
    sign_up("Al");
    sign_up("Bo");
    EXPECT_EQ(download(), "-1");
    EXPECT_EQ(share({}), "Uploaded|");
    EXPECT_EQ(get("levels/Dark%20Mall.png"), decode_base64(one_pixel_png));

    const std::string large = map_text + std::string(500'000, '+');
    EXPECT_EQ(share({.user = "Bo", .text = large}), "-1");
    EXPECT_EQ(share({.pass = "wrong", .text = large}), "-1");
    EXPECT_EQ(download(), map_text);
    EXPECT_EQ(share({.text = large}), "Uploaded|");
    EXPECT_TRUE(download() == large);
}

TEST_F(WebService, BadMapsAreRefused) {
    sign_up("Al");
    const std::vector<Upload> uploads{
        {.name = ""},
        {.name = "../../evil"},
        {.name = "a<br>up1=9"},
        {.name = std::string(21, 'a')},
        {.description = "x<br>up1=9"},
        {.icon = "SGk="},
        {.icon = enormous_png},
        {.text = "no end[:]"},
        {.text = map_text + std::string(1'100'000, 'a')},
    };
    for (const Upload& upload : uploads) EXPECT_EQ(share(upload), "-1") << &upload - uploads.data();
    EXPECT_EQ(community_list(),
              "[etusivu]<br>kategoria1=No_maps_shared_yet<br>kategoria2=End<br>[No_maps_shared_yet]<br>");
    for (const char* file : {"levels/none.png", "levels/../vyx.db", "levels/..%2Fx.png"}) {
        EXPECT_EQ(request("GET", file, {}).status, 404) << file;
    }
}

TEST_F(WebService, TheListRanksByVotesAndEachAccountHasOne) {
    sign_up("Al");
    sign_up("Bo");
    for (int map = 1; map <= 8; ++map) share({.name = fmt::format("m{} ", map)});
    EXPECT_EQ(vote("Al", "m2", "0"), "Voted|");
    vote("Al", "m2", "1");
    vote("Bo", "m2", "1");
    vote("Bo", "m2", "1");
    vote("Bo", "m8", "0");
    EXPECT_EQ(vote("Al", "m8", "1", "wrong"), "-1");
    EXPECT_EQ(vote("Al", "m8", "2"), "-1");
    EXPECT_EQ(vote("Al", "none", "1"), "-1");

    const std::string list = community_list();
    EXPECT_THAT(list, StartsWith("[etusivu]<br>kategoria1=Top_rated<br>kategoria2=Newest_maps<br>"
                                 "kategoria3=More_maps_1<br>kategoria4=End<br>"
                                 "[Top_rated]<br>nimi1=m2<br>up1=2<br>down1=0<br>kuvaus1=SGk=<br>"
                                 "[Newest_maps]<br>nimi1=m8<br>up1=0<br>down1=1<br>"));
    EXPECT_THAT(list,
                HasSubstr("nimi6=m3<br>up6=0<br>down6=0<br>kuvaus6=SGk=<br>[More_maps_1]<br>nimi1=m1<br>"));
}

TEST_F(WebService, AnOversizedChunkedBodyIsNotTaken) {
    const auto register_in_chunks = [&](const std::string& name, std::size_t padding) {
        const std::string form =
            fmt::format("name={}&pass={}&pad={}", name, password, std::string(padding, 'x'));
        http_exchange(port, fmt::format("POST /VYX_ingame/cloud.php?act=register HTTP/1.1\r\n"
                                        "Transfer-Encoding: chunked\r\n\r\n{:x}\r\n{}\r\n0\r\n\r\n",
                                        form.size(), form));
    };
    register_in_chunks("Al", 10);
    register_in_chunks("Bo", 100'000);
    EXPECT_EQ(log_in("Al"), "NO_PROFILE|");
    EXPECT_EQ(log_in("Bo"), "-1");
}

TEST_F(WebService, StrayRequestsAreTurnedAway) {
    http_exchange(port, "\x01\x02 garbage\r\n\r\n");
    EXPECT_EQ(request("GET", "/nowhere", {}).status, 404);
    EXPECT_EQ(request("PUT", "cloud.php", {}).status, 405);
    EXPECT_EQ(request("POST", "map.php", {}, "", "Content-Type: multipart/form-data; boundary=x\r\n").status,
              405);
    EXPECT_EQ(get("cloud.php", {{"act", "drop"}}), "-1");
    EXPECT_EQ(request("GET", "vyx_news.html", {}, "", "Range: bytes=0-,0-,0-\r\n").body,
              get("vyx_news.html"));
}

TEST_F(WebService, WhatWasConfirmedSurvivesAKillAndABackup) {
    ASSERT_EQ(run({"code", "5", "ONCE"}), 0);
    sign_up("Al");
    share({});
    vote("Al", "Dark Mall", "1");
    send_score("Al", "1234");
    redeem("ONCE");
    ASSERT_EQ(save(profile), "Saved|");
    stop(SIGKILL);

    const auto expect_everything = [&] {
        EXPECT_EQ(log_in("Al"), profile + "|");
        EXPECT_EQ(download(), map_text);
        EXPECT_THAT(community_list(), HasSubstr("up1=1"));
        EXPECT_EQ(scores(), "Al,1234|");
        EXPECT_EQ(redeem("ONCE"), "-1|");
    };
    start();
    expect_everything();

    std::filesystem::create_directory(folder / "copy");
    ASSERT_EQ(run({"backup", folder / "copy" / "vyx.db"}), 0);
    stop(SIGKILL);
    start({"--data", folder / "copy"});
    expect_everything();
}

TEST_F(WebService, TheCommandLineReportsTrouble) {
    EXPECT_EQ(run({"--help"}), 0);
    EXPECT_THAT(output, HasSubstr("--listen"));
    EXPECT_EQ(run({"--listen", fmt::format("127.0.0.1:{}", port)}), 1);
    EXPECT_THAT(output, HasSubstr("cannot listen"));
    for (const auto& bad :
         {std::vector<std::string>{"--listen", "8516"}, {"--data"}, {"--what", "x"}, {"news"}}) {
        EXPECT_EQ(run(bad), 2) << bad[0];
    }
}

}  // namespace
}  // namespace vyx::server
