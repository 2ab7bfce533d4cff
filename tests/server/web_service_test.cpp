/*
 * Starts the real server as a process of its own and talks to it over HTTP as game clients do,
 * comparing the exact texts and status codes that come back. The fixture turns one game action
 * into one request, and tests chain these: sign up first, since saving, sharing and voting need an
 * account, then act, then read back what is kept. Some tests also run operator commands, kill and
 * restart the server, or open its database directly to see what the answers don't show. Requests
 * count against the client's address, so tests with many password checks give each an
 * X-Forwarded-For address of its own. Two plain tests drive the password memory and the throttle
 * with times passed in, without waiting.
 */
#include <array>
#include <csignal>
#include <functional>
#include <regex>
#include <thread>

#include <fmt/format.h>
#include <png.h>
#include <sodium.h>

#include "server/database.hpp"
#include "server/harness.hpp"
#include "server/secrets.hpp"
#include "server/throttle.hpp"
#include "server/web/doorway.hpp"
#include "server/web/shared_maps.hpp"
#include "support/costly_png.hpp"
#include "wire/png_walk.hpp"

namespace vyx::server {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;
using testing::StartsWith;

const std::string password = "Sesame42";
// Has the commas and signs a profile may hold but no bar, because the server ends its answers with
// one and refuses a profile that contains it.
const std::string profile = "12,340,*q!_Nf-1.5,";
const std::string one_pixel_png =
    "iVBORw0KGgoAAAANSUhEUgAAAAEAAAABAQAAAAA3bvkkAAAACklEQVR4nGNgAAAAAgABSK+kcQAAAABJRU5ErkJggg==";
const std::string enormous_png =
    "iVBORw0KGgoAAAANSUhEUgAA6mAAAOpgAQAAAACoqUjvAAAACklEQVR4nGNgAAAAAgABSK+kcQAAAABJRU5ErkJggg==";
// The plus, slash and equals signs change meaning in a form unless escaped, so a text that comes
// back equal also proves the encoding. The [END] mark is required, but text may follow it, which
// lets tests pad this to a wanted size.
const std::string map_text = "MSow[:][END][:]S1=MXwxfA==[:]D0=a+b/c=[:]";
/// As large as a map may be, and still taken as itself in a form.
const std::string largest_map_text = map_text + std::string(SharedMaps::max_map_bytes - map_text.size(), 'a');

std::string base64(std::string_view bytes) {
    // The length macro counts the closing zero byte that sodium writes: 3 bytes give 4 characters
    // and the zero, so 5. The pop_back below drops that zero; left in, it would travel as part of
    // the icon.
    std::string text(sodium_base64_ENCODED_LEN(bytes.size(), sodium_base64_VARIANT_ORIGINAL), '\0');
    sodium_bin2base64(text.data(), text.size(), reinterpret_cast<const unsigned char*>(bytes.data()),
                      bytes.size(), sodium_base64_VARIANT_ORIGINAL);
    text.pop_back();
    return text;
}

/// A grey picture, or one of noise that hardly compresses.
std::string png_of(int width, int height, bool noise = false) {
    // Four bytes a pixel, for RGBA. The cast comes first so that the product is computed as size_t
    // rather than int; 512 by 512 takes 1,048,576 bytes.
    std::vector<png_byte> pixels(static_cast<std::size_t>(width) * height * 4, 128);
    if (noise) randombytes_buf(pixels.data(), pixels.size());
    // The members not named here become zero, among them the opaque pointer, which libpng requires
    // to be null before a write.
    png_image png{.version = PNG_IMAGE_VERSION,
                  .width = static_cast<png_uint_32>(width),
                  .height = static_cast<png_uint_32>(height),
                  .format = PNG_FORMAT_RGBA};
    // An upper bound for the file, not its length. The write takes it as the room available and
    // puts the true length in its place, to which the string is then cut.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(png);
    std::string bytes(size, '\0');
    // A failed write gives an empty string, which no caller checks; it shows up as an icon refused
    // where it should have been taken. The zero stride means rows packed without gaps.
    if (!png_image_write_to_memory(&png, bytes.data(), &size, 0, pixels.data(), 0, nullptr)) return {};
    bytes.resize(size);
    return bytes;
}

// Gives each test a running server. ServerProcess brings the process control and raw requests; the
// methods here fix the parameters that a test rarely varies and return the bare answer body.
class WebService : public ServerProcess {
protected:
    // Starts without options. A test that needs some must stop this server before it starts
    // another.
    void SetUp() override { start(); }

    std::string sign_up(const std::string& name, const std::string& pass = password) {
        return post("cloud.php", {{"act", "register"}}, {{"name", name}, {"pass", pass}});
    }
    std::string log_in(const std::string& name, const std::string& pass = password) {
        return get("cloud.php", {{"act", "login"}, {"pass", pass}, {"name", name}});
    }
    // Saves for Al with date 7 and nothing else, so a test that reads the date back can tell
    // whether a refused save got through.
    std::string save(const std::string& packed, const std::string& pass = password) {
        return post("cloud.php", {{"act", "save"}},
                    {{"name", "Al"}, {"date", "7"}, {"profile", packed}, {"pass", pass}});
    }
    // The score is text, so that malformed numbers can be sent as they are.
    std::string send_score(const std::string& name, const std::string& score,
                           const std::string& map = "hs_map1") {
        return get("highscores_send.php", {{"name", name}, {"score", score}, {"map", map}});
    }
    std::string scores(const std::string& map = "hs_map1") {
        return get("highscores_load.php", {{"map", map}});
    }
    // The user named here has no account: the code alone decides whether it pays.
    std::string redeem(const std::string& code) {
        return get("redeem_codes.php", {{"act", "redeem"}, {"inputCode", code}, {"inputUser", "stranger"}});
    }
    std::string version_record() {
        return get("/scoredb/db.php",
                   {{"game_id", "1"}, {"request", "get-score"}, {"db_table", "vyx_version"}});
    }

    // A valid upload by Al as it stands. Tests override single fields with designated
    // initializers, so a refusal can be laid to the field that was changed.
    struct Upload {
        std::string user = "Al";
        std::string pass = password;
        std::string name = "Dark Mall";
        std::string description = "SGk=";
        std::string icon = one_pixel_png;
        std::string text = map_text;
        std::string from;  ///< The client's address, if not this machine's.
    };
    // User, map name and description go in the query; icon, text and password go in the body.
    std::string share(const Upload& map) {
        const wire::Form query{
            {"act", "upload"}, {"username", map.user}, {"mapname", map.name}, {"desc", map.description}};
        const wire::Form body{{"img", map.icon}, {"map", map.text}, {"pass", map.pass}};
        if (map.from.empty()) return post("map.php", query, body);
        // An address needs an extra header, so the request is built by hand here, including the
        // content type of a form.
        return request(
                   "POST", "map.php", query, wire::encode_form(body),
                   fmt::format("Content-Type: application/x-www-form-urlencoded\r\nX-Forwarded-For: {}\r\n",
                               map.from))
            .body;
    }
    // The vote is "1" for up and "0" for down, passed as text so that other values can be tried. A
    // set address puts the password check on that client's account rather than on this machine's.
    std::string vote(const std::string& user, const std::string& map, const std::string& up,
                     const std::string& pass = password, const std::string& from = "") {
        const wire::Form query{
            {"act", "vote"}, {"username", user}, {"map", map}, {"vote", up}, {"pass", pass}};
        if (from.empty()) return get("map.php", query);
        return request("GET", "map.php", query, "", fmt::format("X-Forwarded-For: {}\r\n", from)).body;
    }
    std::string download(const std::string& name = "Dark Mall") {
        return get("map.php", {{"act", "load"}, {"map", name}});
    }
    std::string community_list() { return get("map.php", {{"act", "main"}, {"username", "stranger"}}); }
    // Sends fixed values for the other fields, so that only the id decides the answer.
    std::string claim_profile_id(const std::string& id) {
        return get("/player_profiles_upload.php",
                   {{"name", "LAST_ID"}, {"level", "0"}, {"XP", "0"}, {"players_id", id}});
    }

    /// The server's database, opened beside it.
    Database database() { return Database(folder / "data"); }
};

TEST_F(WebService, AnAccountKeepsItsProfile) {
    EXPECT_EQ(sign_up("Al"), "Registered|");
    EXPECT_EQ(log_in("Al"), "NO_PROFILE|");

    // 3018 characters, to come back whole at the login below.
    const std::string long_profile = profile + std::string(3000, '!');
    EXPECT_EQ(save(long_profile), "Saved|");
    EXPECT_EQ(get("cloud.php", {{"act", "save"}}), "-1");
    // Complete and with the right password, yet refused because it comes by GET. Its date 1 must
    // not replace the 7 of the accepted save.
    EXPECT_EQ(get("cloud.php",
                  {{"act", "save"}, {"name", "Al"}, {"date", "1"}, {"profile", profile}, {"pass", password}}),
              "-1");
    EXPECT_EQ(save(profile, "wrong"), "-1");
    EXPECT_EQ(save("1,2,3|4,"), "-1");
    EXPECT_EQ(save(""), "-1");

    // None of the four refused saves with a profile has touched the stored one.
    EXPECT_EQ(log_in("Al"), long_profile + "|");
    EXPECT_EQ(get("cloud.php", {{"act", "date"}, {"pass", password}, {"name", "Al"}}), "7||||");
    EXPECT_EQ(get("cloud.php", {{"act", "date"}, {"pass", "wrong"}, {"name", "Al"}}), "-1");
    // A wrong password and a name that nobody has get the same answer, so the reply doesn't tell
    // whether an account exists.
    EXPECT_EQ(log_in("Al", "wrong"), "-1");
    EXPECT_EQ(log_in("Nobody"), "-1");
    EXPECT_EQ(log_in("' OR 1--"), "-1");
}

TEST_F(WebService, RegistrationChecksNameAndPassword) {
    EXPECT_EQ(get("cloud.php", {{"act", "register"}, {"name", "TenLetters"}, {"pass", "abcd"}}),
              "Registered|");
    // The first was registered just above. The other two count as taken although nobody registered
    // them; "stranger" is what this fixture sends where there is no account.
    for (const char* name : {"TenLetters", "stranger", "NULL"})
        EXPECT_EQ(sign_up(name), "name_taken|") << name;
    // Ten characters were accepted above and eleven are refused here. For passwords the table of
    // cases is 4 accepted, 3 and 31 refused.
    for (const char* name : {"", "ElevenChars", "../x", "a b"}) EXPECT_EQ(sign_up(name), "-1") << name;
    EXPECT_EQ(sign_up("Al", "abc"), "-1");
    EXPECT_EQ(sign_up("Al", std::string(31, 'a')), "-1");
    // The second registration of this name came with the default password. That the first one
    // still opens the account shows it was not overwritten.
    EXPECT_EQ(log_in("TenLetters", "abcd"), "NO_PROFILE|");
}

TEST_F(WebService, NoSecretIsStoredOrLogged) {
    sign_up("Al");
    log_in("Al");
    ASSERT_EQ(run({"code", "5", "HIDDEN-CODE"}), 0);
    redeem("HIDDEN-CODE");
    const std::string written = everything_written();
    // Finding the hash mark proves that the searched text includes the stored accounts. Without it
    // the two checks below would pass on an empty string as well.
    EXPECT_TRUE(written.find("$argon2id$") != written.npos);
    EXPECT_TRUE(written.find(password) == written.npos);
    EXPECT_TRUE(written.find("HIDDEN-CODE") == written.npos);
}

TEST_F(WebService, GuessingLocksOutTheGuesserOnly) {
    sign_up("Al");
    ASSERT_EQ(run({"code", "5", "GOOD"}), 0);
    // Allowance comes back with time, so twice the free guesses are made to use up whatever
    // returns while the loop runs. Guesses at an unknown name count too.
    for (int guess = 0; guess < 2 * Throttle::free_guesses; ++guess) log_in("Nobody");
    // The right password comes too late: the address is out of guesses, whichever account it now
    // asks for.
    EXPECT_EQ(log_in("Al"), "-1");
    for (int guess = 0; guess < 2 * Throttle::free_guesses; ++guess) redeem("BAD");
    EXPECT_EQ(redeem("GOOD"), "-1|");

    // The last address in the header counts as the client. Were it the first, this login would
    // fall to the address locked out above and be refused.
    const wire::Form login{{"act", "login"}, {"pass", password}, {"name", "Al"}};
    EXPECT_EQ(request("GET", "cloud.php", login, "", "X-Forwarded-For: 127.0.0.1, 192.0.2.7\r\n").body,
              "NO_PROFILE|");
}

TEST_F(WebService, ARememberedPasswordLetsInItselfAlone) {
    sign_up("Al");
    sign_up("Bo", "Other123");
    // A login that succeeds is what makes the server remember the password; the near misses below
    // are tried against that memory.
    ASSERT_EQ(log_in("Al"), "NO_PROFILE|");

    // Near misses are hashed and counted as guesses, so that the right one then comes too late.
    const std::vector<std::string> near_misses{"Sesame4",  "Sesame421", "sesame42", "SESAME42",  "Sesame43",
                                               "Sesame24", "esame42",   "Sesam42",  "Sesame42a", "42Sesame"};
    for (const std::string& guess : near_misses) {
        const std::string from_guesser = "X-Forwarded-For: 192.0.2.30\r\n";
        EXPECT_EQ(
            request("GET", "cloud.php", {{"act", "login"}, {"pass", guess}, {"name", "Al"}}, "", from_guesser)
                .body,
            "-1")
            << guess;
    }
    // Although remembered, the right password is refused here. The failed guesses have used up
    // this address's allowance, and being remembered doesn't lift that.
    EXPECT_EQ(request("GET", "cloud.php", {{"act", "login"}, {"pass", password}, {"name", "Al"}}, "",
                      "X-Forwarded-For: 192.0.2.30\r\n")
                  .body,
              "-1");
    // Al's remembered password must not open Bo's account, which has another.
    EXPECT_EQ(log_in("Bo", password), "-1");

    // A new password, as the operator might set while the old one is remembered.
    database().run(
        "UPDATE accounts SET password_hash = (SELECT password_hash FROM accounts WHERE name = 'Bo') "
        "WHERE name = 'Al'");
    // The memory is tied to the stored hash, so changing the hash in the database is enough to end
    // it, without a restart.
    EXPECT_EQ(log_in("Al"), "-1");
    // Works because the copied hash carries its own salt and parameters; nothing in it depends on
    // the account's name.
    EXPECT_EQ(log_in("Al", "Other123"), "NO_PROFILE|");
}

TEST(RememberedProofs, HoldOnlyForTheSameAccountAndPasswordForAWhile) {
    using namespace std::chrono_literals;
    RememberedProofs proofs;
    // Times are arguments, so expiry is tested by adding to this one and no test has to sleep.
    const RememberedProofs::Clock::time_point start{};
    proofs.remember("hash", "Al", "Sesame42", start);
    // Kept for less than longest_kept: one second before the end it still holds, and at exactly
    // that age, further down, it no longer does.
    EXPECT_TRUE(proofs.hold("hash", "Al", "Sesame42", start + RememberedProofs::longest_kept - 1s));
    // The last two cases run together to the same characters as the remembered triple: "hash"
    // "AlS" "esame42" and "hashAl" "" "Sesame42" both read hashAlSesame42. They fail only if the
    // borders between the fields enter the proof.
    for (const auto& [hash, name, pass] :
         std::vector<std::array<const char*, 3>>{{"hash", "Al", "Sesame4"},
                                                 {"hash", "Al", "Sesame420"},
                                                 {"hash", "Bo", "Sesame42"},
                                                 {"other", "Al", "Sesame42"},
                                                 {"hash", "AlS", "esame42"},
                                                 {"hashAl", "", "Sesame42"}}) {
        EXPECT_FALSE(proofs.hold(hash, name, pass, start)) << hash << " " << name << " " << pass;
    }
    EXPECT_FALSE(RememberedProofs().hold("hash", "Al", "Sesame42", start)) << "another start, another key";
    EXPECT_FALSE(proofs.hold("hash", "Al", "Sesame42", start + RememberedProofs::longest_kept));

    // The oldest is forgotten first.
    for (int account = 0; account <= RememberedProofs::most_kept; ++account)
        proofs.remember("hash", fmt::format("P{}", account), "Sesame42", start + 1ms * account);
    // The loop remembered P0 up to P(most_kept), one more than fits, so P0 had to go. P1 is just a
    // millisecond younger and still holds, which shows that P0 was dropped for room and not for
    // age.
    const auto later = start + 1min;
    EXPECT_FALSE(proofs.hold("hash", "P0", "Sesame42", later));
    EXPECT_TRUE(proofs.hold("hash", "P1", "Sesame42", later));
    EXPECT_TRUE(proofs.hold("hash", fmt::format("P{}", RememberedProofs::most_kept), "Sesame42", later));
}

TEST(Throttle, CountsEachTryAndForgivesOneAtATime) {
    Throttle throttle;
    const Clock::time_point start = Clock::now();
    // One time for every try, so nothing is regained between them and exactly free_guesses are
    // admitted.
    for (int guess = 0; guess < Throttle::free_guesses; ++guess) EXPECT_TRUE(throttle.admits("a", start));
    // Half a guess regained is not enough. The refused try costs nothing either, or the one at a
    // full guess_cost below would fail as well.
    EXPECT_FALSE(throttle.admits("a", start + Throttle::guess_cost / 2));
    EXPECT_TRUE(throttle.admits("b", start));
    // One guess_cost later a single try has come back. It is spent here, so the next at the same
    // moment is refused.
    EXPECT_TRUE(throttle.admits("a", start + Throttle::guess_cost));
    EXPECT_FALSE(throttle.admits("a", start + Throttle::guess_cost));
    // Gives back one try at once, without time passing. The uploads with the owner's right
    // password further down rely on such tries not adding up.
    throttle.forgive("a");
    EXPECT_TRUE(throttle.admits("a", start + Throttle::guess_cost));
}

TEST_F(WebService, HighscoresHoldEachNamesBestAndShowTen) {
    EXPECT_EQ(scores(), "-1");
    // Each map has a table of its own: this score doesn't appear in the list expected at the end.
    send_score("a", "5", "hs_map6");
    EXPECT_EQ(scores("hs_map6"), "a,5||");

    for (int player = 1; player <= 11; ++player)
        send_score(fmt::format("p{}", player), std::to_string(player * 10));
    // Lower than p11's 110, so it is not kept. The next raises p3 from 30 to 100.50, which must
    // rank between 110 and 100 and come back spelled as sent.
    send_score("p11", "1");
    send_score("p3", "100.50");
    // Beyond plain decimals lie signs, exponents, words, too many digits, and the comma and star
    // that separate fields and rows.
    for (const char* score : {"", "-5", "1e9", "nan", "9999999999", "1,x*"})
        EXPECT_EQ(send_score("x", score), "-1");
    // Stored as it is, this name would read in the list as a row "x,999" followed by another.
    EXPECT_EQ(send_score("x,999*y", "500"), "-1");
    EXPECT_EQ(send_score("x", "500", "hs_map7"), "-1");
    // Eleven players scored and ten are shown, so p1 with 10 falls off the end.
    EXPECT_EQ(scores(), "p11,110*p3,100.50*p10,100*p9,90*p8,80*p7,70*p6,60*p5,50*p4,40*p2,20|");
}

TEST_F(WebService, TheOperatorSetsNewsAndVersion) {
    // The news set from the start must meet the same shape: at least eleven characters, not
    // starting with an angle bracket, and with a single bar at its end.
    EXPECT_THAT(get("vyx_news.html"), testing::MatchesRegex("[^<|][^|]{10,}\\|"));
    EXPECT_EQ(run({"news", "Double XP\nthis weekend"}), 0);
    EXPECT_EQ(run({"news", "Thirty characters and not more#Fine"}), 0);
    // Each breaks one rule: ten characters are too few, a leading bracket looks like a page
    // instead of news, a bar would end the text early, and 31 characters before the # are one too
    // many.
    for (const char* text : {"Ten letter", "<html>is down</html>", "cut | short by a bar",
                             "Thirty-one characters: one more#Fine"}) {
        EXPECT_EQ(run({"news", text}), 2) << text;
    }
    // A refused text leaves the last accepted one in place.
    EXPECT_EQ(get("vyx_news.html"), "Thirty characters and not more#Fine|");

    EXPECT_EQ(version_record(), "1.4.0,|");
    EXPECT_EQ(run({"version", "1.5", "More guns!"}), 0);
    EXPECT_EQ(run({"version", "1..5"}), 2);
    // The comma separates version and message in the record, so a message may not hold one.
    EXPECT_EQ(run({"version", "1.6", "a, b"}), 2);
    // Clients may read the version table but not write it; only the operator's command changes the
    // record.
    EXPECT_EQ(
        get("/scoredb/db.php", {{"request", "post-score"}, {"db_table", "vyx_version"}, {"name", "9.9"}}),
        "-1");
    EXPECT_EQ(version_record(), "1.5,More guns!|");
}

TEST_F(WebService, ACodePaysOnce) {
    ASSERT_EQ(run({"code", "25"}), 0);
    // Run without a code, the command makes one up and prints it on its first line.
    const std::string code = output.substr(0, output.find('\n'));
    EXPECT_EQ(redeem(""), "-1|");
    EXPECT_EQ(redeem(code), "25|");
    // A spent code stays known, so it cannot be issued a second time and pay again.
    EXPECT_EQ(run({"code", "25", code}), 2);
    EXPECT_EQ(redeem(code), "-1|");
    EXPECT_EQ(run({"code", "0"}), 2);
}

TEST_F(WebService, ProfileIdsAreClaimedOneAfterTheLast) {
    EXPECT_EQ(get("/player_profiles_check.php", {{"player_id", "1"}}), "0||||");
    EXPECT_EQ(get("/player_profiles_last_id.php"), "0||||");
    // Nothing is claimed yet, so 1 is the only id on offer and even 2 is too far.
    for (const char* far : {"4711", "2", "999999999"}) EXPECT_EQ(claim_profile_id(far), "-1") << far;
    EXPECT_EQ(claim_profile_id("1"), "Saved|");
    // Claiming an id again is answered like the first time but adds no row, which the count of 2
    // at the end confirms after three accepted claims.
    EXPECT_EQ(claim_profile_id("1"), "Saved|");
    EXPECT_EQ(claim_profile_id("3"), "-1");
    EXPECT_EQ(claim_profile_id("2"), "Saved|");
    EXPECT_EQ(get("/player_profiles_check.php", {{"player_id", "2"}}), "2||||");
    EXPECT_EQ(get("/player_profiles_last_id.php"), "2||||");
    EXPECT_EQ(database().value("SELECT count(*) FROM profile_ids"), "2");
}

TEST_F(WebService, AHighscoreTableKeepsOnlyTheRowsItShows) {
    // Every score from 0 to 29 comes twice, from pN and p(N+30): p29 and p59 both have 29. This
    // makes ties, in which the earlier player must rank first.
    for (int player = 1; player <= 60; ++player)
        send_score(fmt::format("p{}", player), std::to_string(player % 30));
    // p1 began with 1 and was pushed out by better scores. A name whose row is gone must be able
    // to come back.
    send_score("p1", "100");
    // The tie at the tenth place goes to the earlier too: p25 is shown and p55, with the same 25,
    // is not.
    EXPECT_EQ(scores(), "p1,100*p29,29*p59,29*p28,28*p58,28*p27,27*p57,27*p26,26*p56,26*p25,25|");
    EXPECT_EQ(database().value("SELECT count(*) FROM scores"), std::to_string(wire::highscore_places));
}

TEST_F(WebService, ASharedMapComesBackAndOnlyItsOwnerReplacesIt) {
    sign_up("Al");
    sign_up("Bo");
    EXPECT_EQ(download(), "-1");
    EXPECT_EQ(share({}), "Uploaded|");
    // The icon is served under the map's name, with the space escaped, as the bytes that the
    // uploaded base64 stands for.
    EXPECT_EQ(get("levels/Dark%20Mall.png"), decode_base64(one_pixel_png));

    // A bare plus in a form means a space, so half a million of them come back only if each was
    // escaped and decoded.
    const std::string large = map_text + std::string(500'000, '+');
    // Bo's own password is right here. The refusal is for the name, which belongs to Al.
    EXPECT_EQ(share({.user = "Bo", .text = large}), "-1");
    EXPECT_EQ(share({.pass = "wrong", .text = large}), "-1");
    EXPECT_EQ(download(), map_text);
    EXPECT_EQ(share({.text = large}), "Uploaded|");
    // Compared inside EXPECT_TRUE so that a failure doesn't print two texts of half a megabyte.
    EXPECT_TRUE(download() == large);
}

TEST_F(WebService, BadMapsAreRefused) {
    sign_up("Al");
    // Names and descriptions are copied into the community list, where <br> ends a line.
    // "a<br>up1=9" would add a line of its own and claim nine votes.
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
    // The loop variable must stay a reference: its distance from the start of the vector is the
    // index that names the failing upload.
    for (const Upload& upload : uploads) EXPECT_EQ(share(upload), "-1") << &upload - uploads.data();
    // The empty list shows that not one of the refused maps was stored.
    EXPECT_EQ(community_list(),
              "[etusivu]<br>kategoria1=No_maps_shared_yet<br>kategoria2=End<br>[No_maps_shared_yet]<br>");
    // A map that doesn't exist and two paths that would leave the folder, one with its slash
    // escaped, are answered alike.
    for (const char* file : {"levels/none.png", "levels/../vyx.db", "levels/..%2Fx.png"}) {
        EXPECT_EQ(request("GET", file, {}).status, 404) << file;
    }
}

TEST_F(WebService, AnIconMustBeOneWholePicture) {
    sign_up("Al");
    const std::string icon = png_of(202, 151);
    std::string broken_pixels = icon;
    // The four letters of the chunk type are followed by its data, so 8 further on is the fifth
    // data byte. One flipped bit there no longer matches the chunk's checksum.
    broken_pixels[broken_pixels.find("IDAT") + 8] ^= 1;
    // The cuts follow the PNG layout. 33 bytes are the signature (8) and the header chunk (4 + 4 +
    // 13 + 4), so only the head is left; dropping 12 removes the closing chunk. The pictures of
    // noise show a limit on the file's size: 512 by 512 in grey is taken, while 256 by 256 of
    // noise is not.
    const struct {
        std::string bytes;
        bool taken;
    } icons[]{
        {icon, true},
        {png_of(512, 512), true},
        {png_of(250, 250, true), true},
        {png_of(256, 256, true), false},
        {png_of(513, 1), false},
        {png_of(1, 513), false},
        {icon.substr(0, 33), false},
        {icon.substr(0, icon.size() - 12), false},
        {broken_pixels, false},
        {icon + "<html><script>alert(1)</script></html>", false},
        {icon + icon, false},
        {icon.substr(0, 33) + std::string(1000, 'x'), false},
        // Dear to decode.
        {costly_png::with_compressed_text(SharedMaps::max_icon_bytes), false},
        {costly_png::with_data_past_image(std::size_t{250} << 20), false},
        {costly_png::with_texts(wire::max_png_ancillary_chunks + 1), false},
        {costly_png::with_one_byte_blocks(), false},
        {costly_png::with_texts(wire::max_png_ancillary_chunks), true},
    };
    for (int number = 0; const auto& [bytes, taken] : icons) {
        const std::string name = fmt::format("Icon {}", ++number);
        EXPECT_EQ(share({.name = name, .icon = base64(bytes)}), taken ? "Uploaded|" : "-1") << name;
        // The number in the name ties the two requests together. A refused icon must leave nothing
        // behind to serve, and an accepted one must come back byte for byte.
        const Response served = request("GET", fmt::format("levels/Icon%20{}.png", number), {});
        EXPECT_EQ(served.status, taken ? 200 : 404) << name;
        if (taken) EXPECT_TRUE(served.body == bytes) << name;
    }
}

TEST_F(WebService, AnUploadProvesItsAccountBeforeItsIconIsLookedAt) {
    sign_up("Al");
    const std::string from = "192.0.2.7";
    // 250 MiB of data past the image, packed small: cheap to send and dear to decode.
    const std::string costly = base64(costly_png::with_data_past_image(std::size_t{250} << 20));
    EXPECT_EQ(share({.user = "", .icon = costly, .from = from}), "-1");
    // Each is a failed guess, counted as such before the icon is decoded.
    for (int guess = 0; guess < Throttle::free_guesses; ++guess)
        ASSERT_EQ(share({.user = "Nobody", .icon = costly, .from = from}), "-1") << guess;
    const auto log_in_from = [&](std::string_view address) {
        return request("GET", "cloud.php", {{"act", "login"}, {"pass", password}, {"name", "Al"}}, "",
                       fmt::format("X-Forwarded-For: {}\r\n", address))
            .body;
    };
    // The failed guesses have used up the allowance of this address alone; this machine's own
    // still gets in on the next line.
    EXPECT_EQ(log_in_from(from), "-1");
    EXPECT_EQ(log_in("Al"), "NO_PROFILE|");

    // The owner's right password is no failed guess, whatever the icon.
    const std::string owner = "192.0.2.8";
    // One upload more than there are free guesses. If a bad icon counted as a failed guess, the
    // login afterwards would be refused.
    for (int upload = 0; upload <= Throttle::free_guesses; ++upload)
        ASSERT_EQ(share({.icon = costly, .from = owner}), "-1") << upload;
    EXPECT_EQ(log_in_from(owner), "NO_PROFILE|");
}

TEST_F(WebService, OneAccountStoresNoMoreThanItsShare) {
    sign_up("Al");
    sign_up("Bo");
    // Each upload comes from an address of its own, out of the way of the password checks' limit per address.
    int clients = 0;
    // Takes the upload by value to set its address. The qualified call is needed because this
    // lambda hides the method of the same name.
    const auto share = [&](Upload map) {
        map.from = fmt::format("192.0.2.{}", ++clients);
        return WebService::share(map);
    };
    // A map is charged for its icon and description as well as its text, so these bytes must enter
    // the sum for the limits to be met exactly.
    const std::size_t extras = decode_base64(one_pixel_png)->size() + Upload{}.description.size();
    const std::size_t map_bytes = largest_map_text.size() + extras;
    const std::size_t fitting = SharedMaps::max_bytes_per_owner / map_bytes;
    // The bytes must run out before the number of maps does, or the loop below would stop at the
    // other limit.
    ASSERT_LT(fitting, SharedMaps::max_maps_per_owner);

    std::size_t stored = 0;
    // Allows one try beyond what fits, so that a limit set too high shows as one map too many.
    while (stored <= fitting &&
           share({.name = fmt::format("m{}", stored + 1), .text = largest_map_text}) == "Uploaded|") {
        ++stored;
    }
    EXPECT_EQ(stored, fitting);

    // What is left for the last map's text once its own icon and description are paid for. With a
    // share of 1000, maps of 280 and extras of 50, three maps fit and 1000 - 840 - 50 = 110
    // remain.
    const std::size_t room = SharedMaps::max_bytes_per_owner - fitting * map_bytes - extras;
    const auto text_of = [](std::size_t size) { return map_text + std::string(size - map_text.size(), 'a'); };
    // One byte too many is refused and the exact rest is taken, after which the share is full.
    EXPECT_EQ(share({.name = "last", .text = text_of(room + 1)}), "-1");
    EXPECT_EQ(share({.name = "last", .text = text_of(room)}), "Uploaded|");
    // Replacing a map charges the difference: the small text frees room, and the largest then fits
    // back into it although the share was full.
    EXPECT_EQ(share({.name = "m1", .text = map_text}), "Uploaded|");
    EXPECT_EQ(share({.name = "m1", .text = largest_map_text}), "Uploaded|");
    EXPECT_EQ(share({.user = "Bo", .text = largest_map_text}), "Uploaded|");
    EXPECT_TRUE(download("m1") == largest_map_text);
}

TEST_F(WebService, AFullServerStoresNothingNewAndServesOn) {
    stop(SIGTERM);
    start({"--max-storage", "3"});
    sign_up("Al");
    sign_up("Bo");
    ASSERT_EQ(save(profile), "Saved|");
    // The bound of ten ends the loop even if the storage limit doesn't hold.
    int stored = 0;
    while (stored < 10 &&
           share({.name = fmt::format("m{}", stored + 1), .text = largest_map_text}) == "Uploaded|") {
        ++stored;
    }
    EXPECT_EQ(stored, 3);

    // Called twice, before and after a kill, so each step must give the same answer again; the
    // save and the score repeat the same values.
    const auto expect_full_and_serving = [&] {
        EXPECT_EQ(sign_up("Cy"), "-1");
        EXPECT_EQ(share({.user = "Bo", .name = "Bo map"}), "-1");
        // Even a small text in place of m1's large one is refused while the storage is full.
        EXPECT_EQ(share({.name = "m1"}), "-1");
        EXPECT_EQ(vote("Bo", "m1", "1"), "-1");
        EXPECT_EQ(claim_profile_id("1"), "-1");

        // Accounts that exist can still change their profile, and scores are still taken. New
        // accounts, maps, votes and ids are what a full server turns down.
        EXPECT_EQ(save(profile + "1"), "Saved|");
        EXPECT_EQ(log_in("Al"), profile + "1|");
        EXPECT_EQ(send_score("Bo", "77"), "Saved|");
        EXPECT_EQ(scores(), "Bo,77|");
        EXPECT_TRUE(download("m3") == largest_map_text);
        EXPECT_THAT(community_list(), HasSubstr("nimi1=m3<br>"));
        EXPECT_EQ(log_in("Cy"), "-1");
    };
    expect_full_and_serving();
    // SIGKILL can't be caught, so the server gets no chance to tidy up. The full database must
    // open again as it is.
    stop(SIGKILL);
    start({"--max-storage", "3"});
    expect_full_and_serving();
    EXPECT_EQ(database().value("PRAGMA integrity_check"), "ok");
    stop(SIGTERM);
    start({"--max-storage", "100"});
    // The same database with a higher limit takes the map it refused before, so being full left no
    // lasting mark.
    EXPECT_EQ(share({.user = "Bo", .name = "Bo map"}), "Uploaded|");
}

/// The header by which the proxy names its client.
std::string forwarded_for(const std::string& address) {
    return fmt::format("X-Forwarded-For: {}\r\n", address);
}

TEST_F(WebService, ANetworkFillsNoMoreThanItsDailyShare) {
    // A crowd of one /24, each request from an address of its own: accounts, each filling its own share.
    int clients = 0;
    // Counts up the last part of the address. At most 6 registrations, 96 maps and 4 later
    // requests draw one, 106 in all, so it stays below 256 and within the one network.
    const auto crowd = [&] { return fmt::format("198.51.100.{}", ++clients); };
    const auto registration = [&](const std::string& name, const std::string& from) {
        return request("GET", "cloud.php", {{"act", "register"}, {"name", name}, {"pass", password}}, "",
                       forwarded_for(from))
            .body;
    };
    const auto profile_id = [&](const std::string& from) {
        return request("GET", "/player_profiles_upload.php", {{"players_id", "1"}}, "", forwarded_for(from))
            .body;
    };
    const std::string form = "Content-Type: application/x-www-form-urlencoded\r\n";
    // Encoded once and sent for each map, since only the name changes and that goes in the query.
    const std::string largest_map =
        wire::encode_form({{"img", one_pixel_png}, {"map", largest_map_text}, {"pass", password}});
    const auto share_largest = [&](const std::string& user, const std::string& name) {
        return request("POST", "map.php",
                       {{"act", "upload"}, {"username", user}, {"mapname", name}, {"desc", ""}}, largest_map,
                       form + forwarded_for(crowd()))
            .body;
    };
    // Pages times page size is the size of the database itself, so overhead counts and not just
    // the bytes uploaded.
    const auto in_use = [&] {
        return std::stoll(database()
                              .value("SELECT page_count * page_size FROM pragma_page_count(), "
                                     "pragma_page_size()")
                              .value());
    };

    // The tables of a fresh server take room too; only growth from here on is held against the
    // network.
    const std::int64_t before = in_use();
    for (int account = 1; account <= 6 && registration(fmt::format("Crowd{}", account), crowd()) != "-1";
         ++account) {
        const std::string name = fmt::format("Crowd{}", account);
        // The condition does the upload, so the body is empty. It ends at the first refusal or
        // after 16 maps, and the outer loop then tries a further account.
        for (int map = 1; map <= 16 && share_largest(name, fmt::format("{} {}", name, map)) != "-1"; ++map) {
        }
    }
    // Filled to within a map and the accounts' promised profiles of its share, and never past it.
    const std::int64_t network_share = DailyShares::default_limits.network;
    EXPECT_LE(in_use() - before, network_share);
    // Guards against passing for the wrong reason: if another limit had stopped the crowd early,
    // growth would lie well below the network's share.
    EXPECT_GT(in_use() - before,
              network_share - 2 * SharedMaps::max_map_bytes - 6 * Accounts::max_profile_bytes);
    // A hundred such crowds leave room in a server of the default storage.
    EXPECT_LT(100 * (in_use() - before), Database::default_capacity);

    // The crowd's network takes nothing new, legacy profile ids included, but its players' profiles still
    // change.
    EXPECT_EQ(registration("Crowd7", crowd()), "-1");
    EXPECT_EQ(profile_id(crowd()), "-1");
    EXPECT_EQ(vote("Crowd1", "Crowd1 1", "1", password, crowd()), "-1");
    const wire::Form saved{{"name", "Crowd1"}, {"date", "7"}, {"profile", profile}, {"pass", password}};
    // Changing a profile still works, because room for each account's largest profile was set
    // aside within the share when it registered.
    EXPECT_EQ(request("POST", "cloud.php", {{"act", "save"}}, wire::encode_form(saved),
                      form + forwarded_for(crowd()))
                  .body,
              "Saved|");

    // Everybody else goes on.
    EXPECT_EQ(registration("Zed", "203.0.113.9"), "Registered|");
    EXPECT_EQ(share({.user = "Zed", .name = "Zed map", .from = "203.0.113.9"}), "Uploaded|");
    EXPECT_EQ(vote("Zed", "Crowd1 1", "1", password, "203.0.113.9"), "Voted|");
    EXPECT_EQ(profile_id("203.0.113.9"), "Saved|");
}

TEST_F(WebService, MapNamesDifferingInCaseOrSpacingAreOneName) {
    sign_up("Al");
    sign_up("Bo");
    ASSERT_EQ(share({}), "Uploaded|");
    // Case is ignored, runs of spaces count as one and spaces at the ends are dropped, so " dARK
    // mALL " folds to "dark mall". Even the owner may not share it under a second spelling.
    for (const char* name : {"dark mall", "DARK MALL", "Dark  Mall", " dARK     mALL "}) {
        EXPECT_EQ(share({.user = "Bo", .name = name, .text = "Bo's[:][END][:]"}), "-1") << name;
        EXPECT_EQ(share({.name = name, .text = "other[:][END][:]"}), "-1") << name;
    }
    EXPECT_EQ(share({.user = "Bo", .name = "Dark Malls"}), "Uploaded|");
    // A trailing space goes before spellings are compared, so this is Al's own "Dark Mall" and
    // replaces it.
    EXPECT_EQ(share({.name = "Dark Mall ", .text = "again[:][END][:]"}), "Uploaded|");
    EXPECT_EQ(download(), "again[:][END][:]");
    // Folding decides only which names may be shared. A download needs the exact spelling.
    EXPECT_EQ(download("dark mall"), "-1");
}

TEST_F(WebService, PairsSharedBeforeNamesWereFoldedKeepTheirMapsAndOwners) {
    sign_up("Al");
    sign_up("Bo");
    sign_up("Cy");
    // The server must be down while its tables are swapped, and the block below closes the
    // database before the next start.
    stop(SIGTERM);
    {
        Database older = database();
        older.run("DROP TABLE maps");
        // A table without the folded name and the byte count, both of which the server has to work
        // out when it opens the database.
        older.run(R"(
            CREATE TABLE maps (
                name TEXT NOT NULL UNIQUE, owner TEXT NOT NULL, description TEXT NOT NULL, icon BLOB NOT NULL,
                text TEXT NOT NULL))");
        const std::string icon = decode_base64(one_pixel_png).value();
        for (const char* owner : {"Al", "Bo"}) {
            // The two names fold alike but differ as stored, which this UNIQUE column permits.
            // Comparing with a std::string compares the letters and not the pointers.
            older.run("INSERT INTO maps VALUES (?, ?, 'SGk=', ?, ?)",
                      {owner == std::string("Al") ? "Dark Mall" : "dark  MALL", owner, Blob{icon},
                       fmt::format("{}'s[:][END][:]", owner)});
        }
        older.run("INSERT INTO votes VALUES ('dark  MALL', 'Cy', 1)");
    }
    start();
    EXPECT_EQ(database().value("SELECT count(*) FROM maps WHERE folded_name = 'dark mall' AND bytes > 60"),
              "2");

    EXPECT_EQ(download("Dark Mall"), "Al's[:][END][:]");
    EXPECT_EQ(download("dark  MALL"), "Bo's[:][END][:]");
    const std::string list = community_list();
    // Numbers start again in each category, so both maps are number 1: the one with a vote under
    // the top rated, the other under the newest.
    EXPECT_THAT(list, HasSubstr("nimi1=dark  MALL<br>up1=1<br>"));
    EXPECT_THAT(list, HasSubstr("nimi1=Dark Mall<br>up1=0<br>"));

    // A newcomer gets neither name, and the two owners can't take each other's. Each may still
    // replace the map under its own exact spelling.
    EXPECT_EQ(share({.user = "Cy", .name = "DARK MALL"}), "-1");
    EXPECT_EQ(share({.user = "Bo", .name = "Dark Mall"}), "-1");
    EXPECT_EQ(share({.user = "Al", .name = "dark  MALL"}), "-1");
    EXPECT_EQ(share({.user = "Bo", .name = "dark  MALL", .text = "Bo's new[:][END][:]"}), "Uploaded|");
    EXPECT_EQ(share({.user = "Al", .name = "Dark Mall", .text = "Al's new[:][END][:]"}), "Uploaded|");
    EXPECT_EQ(download("dark  MALL"), "Bo's new[:][END][:]");
    EXPECT_EQ(download("Dark Mall"), "Al's new[:][END][:]");
    // Replacing the map has not cost it its vote.
    EXPECT_THAT(community_list(), HasSubstr("nimi1=dark  MALL<br>up1=1<br>"));
}

TEST_F(WebService, TheListRanksByVotesAndEachAccountHasOne) {
    sign_up("Al");
    sign_up("Bo");
    // The names are sent with a trailing space and kept without it, as the votes for "m2" show.
    for (int map = 1; map <= 8; ++map) share({.name = fmt::format("m{} ", map)});
    EXPECT_EQ(vote("Al", "m2", "0"), "Voted|");
    // Changes Al's earlier down vote. With Bo's repeated up vote this makes four votes sent but
    // two counted: up 2, down 0.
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
    // Apart from m2, seven maps remain, newest first: m8 to m3 fill the six places of the second
    // category and m1 opens the next. A down vote doesn't move m8.
    EXPECT_THAT(list,
                HasSubstr("nimi6=m3<br>up6=0<br>down6=0<br>kuvaus6=SGk=<br>[More_maps_1]<br>nimi1=m1<br>"));
}

/// Each map of the community list, in its order, with its up and down votes.
std::vector<std::tuple<std::string, int, int>> listed_votes(const std::string& list) {
    // The \1 demands the same number in all three lines, so votes are never paired with the name
    // of another entry. Being static, the pattern is compiled once.
    static const std::regex entry(R"(nimi(\d+)=([^<]*)<br>up\1=(\d+)<br>down\1=(\d+)<br>)");
    std::vector<std::tuple<std::string, int, int>> maps;
    for (auto found = std::sregex_iterator(list.begin(), list.end(), entry); found != std::sregex_iterator();
         ++found) {
        maps.emplace_back((*found)[2], std::stoi((*found)[3]), std::stoi((*found)[4]));
    }
    return maps;
}

TEST_F(WebService, TheListCountsEachAccountsLastVoteAndAnOlderDatabaseIsCountedOnOpening) {
    using Votes = std::vector<std::pair<const char*, const char*>>;
    // Votes are cast in the order written. In "Turns" the last word of each account is Al up, Bo
    // down, Cy up, which gives 2 and 1 from seven votes.
    const struct {
        const char* map;
        Votes votes;
    } cases[]{
        {"Up", {{"Al", "1"}}},
        {"Down", {{"Al", "0"}}},
        {"Up then down", {{"Al", "1"}, {"Al", "0"}}},
        {"Down then up", {{"Al", "0"}, {"Al", "1"}}},
        {"Up twice", {{"Al", "1"}, {"Al", "1"}}},
        {"Two minds", {{"Al", "1"}, {"Bo", "0"}}},
        {"Turns",
         {{"Al", "1"}, {"Bo", "1"}, {"Cy", "0"}, {"Bo", "0"}, {"Al", "0"}, {"Cy", "1"}, {"Al", "1"}}},
        {"Unvoted", {}},
    };
    for (const char* name : {"Al", "Bo", "Cy"}) sign_up(name);
    // Each vote comes from an address of its own, out of the way of the password checks' limit per address.
    int clients = 0;
    for (const auto& [map, votes] : cases) {
        ASSERT_EQ(share({.name = map}), "Uploaded|");
        for (const auto& [voter, up] : votes)
            ASSERT_EQ(vote(voter, map, up, password, fmt::format("192.0.2.{}", ++clients)), "Voted|");
    }
    // The best liked first, those alike from the newest on; then the others from the newest on.
    const std::vector<std::tuple<std::string, int, int>> expected{
        {"Turns", 2, 1},   {"Up twice", 1, 0},  {"Down then up", 1, 0}, {"Up", 1, 0},
        {"Unvoted", 0, 0}, {"Two minds", 1, 1}, {"Up then down", 0, 1}, {"Down", 0, 1},
    };
    // "Two minds" with 1 and 1 comes among the others: as many down as up is not enough for the
    // first group.
    EXPECT_EQ(listed_votes(community_list()), expected);

    // A database of the server before votes were tallied, with one more vote than its tallies knew.
    stop(SIGTERM);
    {
        // The triggers go before the tallies table, and the extra vote is inserted after both, so
        // nothing has counted it. Only a fresh count of the votes at the next start can find it.
        Database older = database();
        older.run("DROP TRIGGER vote_tallied");
        older.run("DROP TRIGGER vote_changed");
        older.run("DROP TRIGGER vote_withdrawn");
        older.run("DROP TABLE tallies");
        older.run("INSERT INTO votes VALUES ('Two minds', 'Cy', 1)");
    }
    start();
    const std::vector<std::tuple<std::string, int, int>> counted{
        {"Turns", 2, 1}, {"Two minds", 2, 1}, {"Up twice", 1, 0},     {"Down then up", 1, 0},
        {"Up", 1, 0},    {"Unvoted", 0, 0},   {"Up then down", 0, 1}, {"Down", 0, 1},
    };
    EXPECT_EQ(listed_votes(community_list()), counted);
    // One row for each account and map: seventeen votes sent left ten, and the inserted one makes
    // eleven.
    EXPECT_EQ(database().value("SELECT count(*) FROM votes"), "11");

    // Turns the inserted vote round, from 2 and 1 to 1 and 2. That only comes out right if the
    // triggers are back and take one away as well as add one. The map then returns to its old
    // place, index 5.
    EXPECT_EQ(vote("Cy", "Two minds", "0", password, "192.0.2.200"), "Voted|");
    std::vector<std::tuple<std::string, int, int>> changed = expected;
    changed[5] = {"Two minds", 1, 2};
    EXPECT_EQ(listed_votes(community_list()), changed);
}

TEST_F(WebService, AnOversizedChunkedBodyIsNotTaken) {
    const auto register_in_chunks = [&](const std::string& name, std::size_t padding) {
        const std::string form =
            fmt::format("name={}&pass={}&pad={}", name, password, std::string(padding, 'x'));
        // The chunk size is in hexadecimal and a chunk of size 0 ends the body. No length is
        // announced, so the server learns the size only while reading; the answer is ignored and
        // the logins below tell the outcome.
        http_exchange(port, fmt::format("POST /VYX_ingame/cloud.php?act=register HTTP/1.1\r\n"
                                        "Transfer-Encoding: chunked\r\n\r\n{:x}\r\n{}\r\n0\r\n\r\n",
                                        form.size(), form));
    };
    // The small body shows that chunks as such are accepted, so Bo is turned down for the size
    // alone.
    register_in_chunks("Al", 10);
    register_in_chunks("Bo", 100'000);
    EXPECT_EQ(log_in("Al"), "NO_PROFILE|");
    EXPECT_EQ(log_in("Bo"), "-1");
}

TEST_F(WebService, BodiesOfEveryFramingAreReadWhole) {
    const auto form = [](std::string_view name) {
        return wire::encode_form({{"name", std::string(name)}, {"pass", password}});
    };
    // Each from an address of its own, as registrations from one are few.
    int sender = 0;
    const auto head = [&](std::string_view version, std::string_view headers) {
        return fmt::format(
            "POST /VYX_ingame/cloud.php?act=register {}\r\nX-Forwarded-For: 192.0.2.{}\r\n{}\r\n", version,
            ++sender, headers);
    };
    const auto sized = [&](std::string_view name) {
        return fmt::format("Content-Length: {}\r\n", form(name).size());
    };
    // Splits the form in two chunks, the first with an extension and its size in capitals, the
    // second in small letters. For "Chunked" the form has 26 characters, so the sizes are D and d.
    const auto chunked = [&](std::string_view name) {
        const std::string body = form(name);
        const std::size_t half = body.size() / 2;
        return fmt::format("{:X};part=one\r\n{}\r\n{:x}\r\n{}\r\n0\r\n\r\n", half, body.substr(0, half),
                           body.size() - half, body.substr(half));
    };
    // "Old" sends head and body together as HTTP/1.0, "Asking" waits to be told to send, and
    // "Twice" puts a second registration behind the first on the same connection.
    const struct {
        std::string name;
        std::vector<std::string> pieces;  ///< Sent one after another, a moment apart.
    } clients[]{
        {"Sized", {head("HTTP/1.1", sized("Sized")), form("Sized")}},
        {"Old", {head("HTTP/1.0", sized("Old")) + form("Old")}},
        {"Asking", {head("HTTP/1.1", sized("Asking") + "Expect: 100-continue\r\n"), form("Asking")}},
        {"Chunked", {head("HTTP/1.1", "Transfer-Encoding: chunked\r\n"), chunked("Chunked")}},
        {"Bytewise", {head("HTTP/1.1", "transfer-encoding: Chunked\r\n") + chunked("Bytewise")}},
        {"Twice",
         {head("HTTP/1.1", sized("Twice")) + form("Twice") + head("HTTP/1.1", sized("Thrice")) +
          form("Thrice")}},
    };
    for (const auto& [name, pieces] : clients) {
        Socket socket(port);
        for (const std::string& piece : pieces) {
            // The last one byte by byte, as the slowest link would split it.
            if (name == "Bytewise") {
                for (const char byte : piece) socket.write(std::string_view(&byte, 1));
            } else {
                socket.write(piece);
            }
            // Told once to send the body, and only once.
            if (name == "Asking" && &piece != &pieces.back())
                EXPECT_EQ(socket.read(), "HTTP/1.1 100 Continue\r\n\r\n");
            // The pause lets the pieces arrive apart, so that the server has to read more than
            // once.
            std::this_thread::sleep_for(20ms);
        }
        const Response response = socket.read_response();
        EXPECT_EQ(response.status, 200) << name;
        EXPECT_THAT(response.body, testing::EndsWith("Registered|")) << name;
        EXPECT_EQ(log_in(name), "NO_PROFILE|") << name;
    }
    // The second request on the connection was not carried out: one connection serves one request.
    EXPECT_EQ(log_in("Thrice"), "-1");
}

TEST_F(WebService, StrayRequestsAreTurnedAway) {
    // Needs no particular answer. The requests that follow show that the server is still there.
    http_exchange(port, "\x01\x02 garbage\r\n\r\n");
    EXPECT_EQ(request("GET", "/nowhere", {}).status, 404);
    EXPECT_EQ(request("PUT", "cloud.php", {}).status, 405);
    EXPECT_EQ(request("POST", "map.php", {}, "", "Content-Type: multipart/form-data; boundary=x\r\n").status,
              405);
    EXPECT_EQ(get("cloud.php", {{"act", "drop"}}), "-1");
    // The range is ignored and the whole text sent.
    EXPECT_EQ(request("GET", "vyx_news.html", {}, "", "Range: bytes=0-,0-,0-\r\n").body,
              get("vyx_news.html"));
}

TEST_F(WebService, ClientsOfEveryKindAreAnswered) {
    const std::string news = get("vyx_news.html");
    const std::string asked = request_text("GET", "vyx_news.html", {});
    const struct {
        const char* client;
        std::string request;
        bool finishes_sending;
    } clients[]{
        {"an HTTP/1.0 one", "GET /VYX_ingame/vyx_news.html HTTP/1.0\r\n\r\n", false},
        {"one that asks twice at once", asked + asked, false},
        {"one that says it has sent all", asked, true},
    };
    for (const auto& client : clients) {
        Socket socket(port);
        socket.write(client.request);
        // Closes only the sending side. The server must not take that for a client that has left,
        // and must still answer.
        if (client.finishes_sending) socket.finish_sending();
        const Response response = socket.read_response();
        EXPECT_EQ(response.status, 200) << client.client;
        EXPECT_THAT(response.body, StartsWith(news)) << client.client;
    }
}

TEST_F(WebService, WhatWasConfirmedSurvivesAKillAndABackup) {
    ASSERT_EQ(run({"code", "5", "ONCE"}), 0);
    sign_up("Al");
    share({});
    vote("Al", "Dark Mall", "1");
    send_score("Al", "1234");
    redeem("ONCE");
    ASSERT_EQ(save(profile), "Saved|");
    // Comes right after the last answer, so whatever was confirmed must already have been written
    // by then.
    stop(SIGKILL);

    const auto expect_everything = [&] {
        EXPECT_EQ(log_in("Al"), profile + "|");
        EXPECT_EQ(download(), map_text);
        EXPECT_THAT(community_list(), HasSubstr("up1=1"));
        EXPECT_EQ(scores(), "Al,1234|");
        // That the code was spent must survive as well, or it would pay again after a restart. The
        // check changes nothing and can be repeated on the copy.
        EXPECT_EQ(redeem("ONCE"), "-1|");
    };
    start();
    expect_everything();

    std::filesystem::create_directory(folder / "copy");
    // Made while the server runs. The server is then killed and started on the copy alone.
    ASSERT_EQ(run({"backup", folder / "copy" / "vyx.db"}), 0);
    stop(SIGKILL);
    start({"--data", folder / "copy"});
    expect_everything();
}

// Connecting is the whole test: the constructor throws if nobody listens, and a connection that
// succeeds ends with the return.
bool refuses_calls(int port) {
    try {
        const Socket call(port);
        return false;
    } catch (const std::runtime_error&) {
        return true;
    }
}

TEST_F(WebService, AStopFinishesWhatIsUnderWayForAMomentThenEnds) {
    // Each holds a worker: a body that comes on for ever, fast enough to keep it, and a registration whose
    // body comes during the stop.
    const auto under_way = [&](const std::string& head) {
        auto socket = std::make_unique<Socket>(port);
        socket->write(head);
        EXPECT_THAT(socket->read(), StartsWith("HTTP/1.1 100 Continue"));
        return socket;
    };
    const auto head = [](std::string_view path, std::size_t length) {
        return fmt::format(
            "POST /VYX_ingame/{} HTTP/1.1\r\n"
            "Content-Type: application/x-www-form-urlencoded\r\nContent-Length: {}\r\n"
            "Expect: 100-continue\r\n\r\n",
            path, length);
    };
    const std::string form = wire::encode_form({{"name", "Al"}, {"pass", password}});
    const auto dribbler = under_way(head("map.php?act=upload", 3'000'000));
    const auto registration = under_way(head("cloud.php?act=register", form.size()));
    // A quarter of the least rate, sent every tenth of a second, makes two and a half times that
    // rate. The dribbler is thus not cut off for slowness.
    const std::string piece(Doorway::least_rate / 4, 'a');

    // Sends the signal without waiting for the end, since the requests under way are to go on
    // during it.
    send(SIGTERM);
    const auto given_up = std::chrono::steady_clock::now() + Doorway::closing_grace + 2s;
    // Keeps the slow upload moving while it waits for the condition, and gives up two seconds
    // after the grace should be over.
    const auto dribbling_until = [&](const std::function<bool()>& condition) {
        for (; !condition(); std::this_thread::sleep_for(100ms)) {
            if (std::chrono::steady_clock::now() > given_up) return false;
            dribbler->write(piece);
        }
        return true;
    };
    // New calls are refused first. The registration's body is sent only after that and must still
    // be answered.
    EXPECT_TRUE(dribbling_until([&] { return refuses_calls(port); }));
    registration->write(form);
    EXPECT_EQ(registration->read_response().body, "Registered|");
    std::optional<int> code;
    // The slow upload never ends by itself, so the server has to drop it, and must still exit with
    // 0.
    EXPECT_TRUE(dribbling_until([&] { return (code = ended()).has_value(); }));
    ASSERT_EQ(code, 0);

    // The registration confirmed during the stop was also stored.
    start();
    EXPECT_EQ(log_in("Al"), "NO_PROFILE|");
}

TEST_F(WebService, AnUploadThatComesSlowlyButSteadilyIsTaken) {
    sign_up("Al");
    // The small map comes at 3/20 of the least rate each tenth of a second, 1.5 times the rate,
    // and takes over 3 seconds. The large one comes at 1.25 times the rate: 16 / 1.25 is nearly 13
    // seconds.
    const struct {
        const char* upload;
        std::size_t padding;
        std::size_t piece;  ///< What comes every tenth of a second.
    } uploads[]{
        // Half again as fast as the least rate, for longer than the doorway waits for a client that sends
        // nothing.
        {"a small map", 5 * Doorway::least_rate, Doorway::least_rate * 3 / 20},
        // A little faster than the least rate, for longer than the game's 10 s that a request was once given.
        {"a large map", 16 * Doorway::least_rate, Doorway::least_rate * 5 / 40},
    };
    for (const auto& [upload, padding, piece] : uploads) {
        const std::string body = wire::encode_form(
            {{"img", one_pixel_png}, {"map", map_text + std::string(padding, 'a')}, {"pass", password}});
        Socket sender(port);
        sender.write(
            fmt::format("POST /VYX_ingame/map.php?act=upload&username=Al&mapname=Slow&desc=SGk= HTTP/1.1\r\n"
                        "Content-Type: application/x-www-form-urlencoded\r\nContent-Length: {}\r\n\r\n",
                        body.size()));
        for (std::size_t sent = 0; sent < body.size(); sent += piece) {
            // At the end substr gives only what is left, so the body matches the announced length
            // exactly.
            sender.write(std::string_view(body).substr(sent, piece));
            std::this_thread::sleep_for(100ms);
        }
        EXPECT_EQ(sender.read_response().body, "Uploaded|") << upload;
    }
}

TEST_F(WebService, TheCommandLineReportsTrouble) {
    EXPECT_EQ(run({"--help"}), 0);
    EXPECT_THAT(output, HasSubstr("--listen"));
    // The fixture's own server holds this port. Trouble at run time ends with 1, a wrong command
    // line with 2.
    EXPECT_EQ(run({"--listen", fmt::format("127.0.0.1:{}", port)}), 1);
    EXPECT_THAT(output, HasSubstr("cannot listen"));
    // A port without an address, an option without its value, an unknown option and a command
    // without its text. The first is spelled out as a vector because the type of the whole list is
    // deduced from it.
    for (const auto& bad : {std::vector<std::string>{"--listen", std::to_string(port)},
                            {"--data"},
                            {"--what", "x"},
                            {"news"}}) {
        EXPECT_EQ(run(bad), 2) << bad[0];
    }
}

}  // namespace
}  // namespace vyx::server
