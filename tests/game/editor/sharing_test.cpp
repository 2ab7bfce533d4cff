/*
 * Checks how maps travel between players: through the web service, through the Steam Workshop, and
 * from either into the library. Most tests run in Sharing, whose CannedService answers from a
 * table, so that refusals, junk and missing pictures can be set up by hand. WorkAFrame rides along
 * as a pilot and measures the work done in each frame. The tests named SharingForReal use a real
 * server and database, the last of them with NotedHttp and a slow link between game and server, to
 * see which uploads are waited for and which are given up.
 */
#include "assets/sprites.hpp"
#include "editor_test.hpp"
#include "game/editor/community_page.hpp"
#include "game/editor/file_page.hpp"
#include "game/online/web_service.hpp"
#include "platform/net/http_client.hpp"
#include "server/database.hpp"
#include "server/web/shared_maps.hpp"
#include "server/web/web_service.hpp"
#include "support/costly_png.hpp"
#include "support/slow_peer.hpp"
#include "wire/png_walk.hpp"

namespace vyx {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// The second name leads out of the folder of levels, so the browser must leave it out.
constexpr std::string_view one_map_list =
    "[etusivu]<br>kategoria1=New_maps<br>[New_maps]<br>nimi1=Den<br>up1=7<br>nimi2=../evil<br>";

/// A web service that answers at once, with the body given for the first key that is part of the address.
class CannedService final : public Http {
public:
    // The table is sorted by key, so if two keys are part of one address, the one that sorts first
    // gives the answer.
    std::map<std::string, std::string> bodies;
    std::vector<std::string> asked;

    RequestId get(const std::string& url) override {
        asked.push_back(url);
        const auto known = std::ranges::find_if(
            bodies, [&](const auto& canned) { return url.find(canned.first) != url.npos; });
        // An address that fits no key gets a reply with ok false and status 0, as if the request
        // had failed.
        const bool ok = known != bodies.end();
        // The id is the number of requests noted so far, so clearing the list makes ids start at 1
        // again. Clear it while no reply is awaited.
        replies.push_back(
            {RequestId{static_cast<int>(asked.size())}, ok, ok ? 200 : 0, ok ? known->second : ""});
        return replies.back().id;
    }
    // Posts are noted and answered like gets, so a test finds both in the same list, in the order
    // they were sent.
    RequestId post(const std::string& url, const std::string& /*body*/) override { return get(url); }
    // Hands each reply over once, as the list is left empty.
    std::vector<HttpReply> poll() override { return std::exchange(replies, {}); }

private:
    std::vector<HttpReply> replies;
};

// A base of its own, listed before MapMaker in Sharing: bases are built in that order and
// destroyed in reverse, so the service outlives the game that holds a pointer to it.
struct Service {
    CannedService service;
};

class Sharing : public testing::Test, public Service, public MapMaker {
protected:
    Sharing() {
        // The service has to be in the options before open_editor() starts work.
        options.http = &service;
        service.bodies = {{"act=main", std::string(one_map_list)},
                          {"act=upload", "Uploaded|"},
                          {"Den.png", png_of_size(202, 151)}};
        open_editor();
        edit_map(playable_map());
        log_in();
        // Drops whatever was asked while the editor opened, so that a test counts its own requests
        // alone.
        service.asked.clear();
    }

    void choose_download() {
        open_community();
        click("Den");
        click("Download map");
        agree("Do you want to load Den ?");
    }
};

TEST_F(Sharing, NeedsSteamTheNetworkAndALogin) {
    // Each condition is taken away while the earlier ones are still missing, so the messages also
    // show the order of the checks: Steam comes before the network, and the network before the
    // login.
    global().online_status = false;
    click("WORKSHOP");
    dismiss("You need to be logged in!");
    global().network_on = false;
    file_button("Share map");
    dismiss("Check your internet connection!");
    game().steam.set_enabled(false);
    global().steam_api = false;
    file_button("Share map");
    dismiss("Couldn't connect to Steam!");

    // This restores the network and the login but leaves Steam off, so opening the Workshop's page
    // does not depend on it.
    log_in();
    click("WORKSHOP");
    agree("go to Steam's Workshop");
    EXPECT_THAT(game().device.opened_urls, ElementsAre(HasSubstr("/workshop/browse/?appid=")));
    EXPECT_THAT(service.asked, IsEmpty());
}

TEST_F(Sharing, RefusedOrJunkRepliesAreReportedAndWriteNothing) {
    // One body is the service's refusal, the other a page that is no map although it holds the
    // mark that ends a line.
    for (const std::string_view body : {"-1", "<html>Not here[:]"}) {
        service.bodies["act=load"] = body;
        choose_download();
        dismiss(something_went_wrong);
    }
    EXPECT_FALSE(files().exists("levels"));

    service.bodies["act=vote"] = "-1";
    open_community();
    EXPECT_FALSE(shows("evil"));
    // With no map chosen the button counts 0 votes. Choosing Den turns it into the 7 of the list.
    click("0 Votes");
    dismiss("No level selected!");
    click("Den");
    click("7 Votes");
    dismiss(something_went_wrong);
    EXPECT_THAT(service.asked.back(), testing::EndsWith("act=vote&username=ann&map=Den&vote=1&pass=secret1"));

    service.bodies["act=upload"] = "-1";
    write_as("Share map", "Den");
    dismiss(something_went_wrong);
    // The upload to the service and the one to the Workshop are separate, so a refusal by the
    // first doesn't keep the second from finishing.
    wait_for("Done!");
}

TEST_F(Sharing, ADownloadAsksBeforeItTakesTheNameOfAMapOfOnesOwn) {
    keep("Den");
    // On arrival [:] becomes a line end and the break tag vanishes, which gives the two lines
    // compared below.
    service.bodies["act=load"] = "A<br>[:][END][:]";
    choose_download();
    decline(overwrite_question);
    // Nothing of the download may be written before the question is answered.
    EXPECT_FALSE(map_has("Den", map_part::playable));

    click("GROUND");
    choose_download();
    agree(overwrite_question);
    dismiss("Level was downloaded succesfully!");
    EXPECT_EQ(file("levels/Den.rtpzmap"), "A\n[END]\n");
    // Even when agreed to, the download replaces the playable map and leaves the player's own
    // editable one alone.
    EXPECT_EQ(file("levels/Den.zmap"), serialise_map(playable_map()));
    EXPECT_THAT(listed_maps(), ElementsAre("Den"));
}

TEST_F(Sharing, AShortListIsAskedForAFewTimesAndOnlyWhileTheBrowserIsOpen) {
    service.bodies["act=main"] = "short<br>";
    open_community();
    dismiss(something_went_wrong);
    step(60);
    // The first request and three more, and then the browser gives up, however long it stays open.
    EXPECT_EQ(service.asked.size(), 4U);

    click("GROUND");
    open_community();
    // The page is closed while a reply may still be due, and that reply must bring neither another
    // request nor a message.
    click("GROUND");
    const std::size_t asked = service.asked.size();
    step(60);
    EXPECT_EQ(service.asked.size(), asked);
    EXPECT_FALSE(exists<obj_editor_community>() || dialog_open());
}

TEST_F(Sharing, UnderTheWorkshopToolTheFilePageShowsTheServicesPictures) {
    keep("Den");
    keep("Unshared");
    editor().activated_tool = Tool::workshop;
    create<obj_editor_load>();
    // The service knows a picture for Den but none for Unshared, so one placeholder remains.
    step(10);
    EXPECT_TRUE(shows("Den") && shows("Unshared"));
    EXPECT_THAT(service.asked, ElementsAre(HasSubstr("levels/Den.png"), HasSubstr("levels/Unshared.png")));
    EXPECT_EQ(drawn(spr_no_image_level).size(), 1U);
    click("GROUND");
    EXPECT_FALSE(exists<obj_editor_load>());
}

TEST_F(Sharing, PreviewsAreDecodedOneAFrameAndThoseDearToDecodeAreShownAsNone) {
    // Two ordinary pictures among four that are small to send but dear to decode: compressed text,
    // 250 MiB of data past the image, too many extra chunks, and blocks of a single byte. The
    // service answers at once, so any spreading over frames is the browser's own doing.
    service.bodies = {
        {"act=main",
         "[etusivu]<br>kategoria1=New_maps<br>[New_maps]<br>nimi1=Den<br>nimi2=Cave<br>nimi3=Blocks<br>"
         "nimi4=Texts<br>nimi5=Zeros<br>nimi6=Many<br>"},
        {"Den.png", png_of_size(202, 151)},
        {"Cave.png", png_of_size(202, 151)},
        {"Texts.png", costly_png::with_compressed_text(server::SharedMaps::max_icon_bytes)},
        {"Zeros.png", costly_png::with_data_past_image(std::size_t{250} << 20)},
        {"Many.png", costly_png::with_texts(wire::max_png_ancillary_chunks + 1)},
        {"Blocks.png", costly_png::with_one_byte_blocks()},
    };
    open_community();
    wait_for("Many");
    // The count before the first step is the starting point for the comparison of neighbouring
    // frames.
    std::vector<std::size_t> without_picture{drawn(spr_no_image_level).size()};
    for (int frame = 0; frame < 30; ++frame) {
        step();
        without_picture.push_back(drawn(spr_no_image_level).size());
    }
    // The four dear pictures keep their placeholders for good; Den and Cave have lost theirs.
    EXPECT_EQ(without_picture.back(), 4U);
    // The number of placeholders may fall by one at most from frame to frame: 6 then 5 passes, 6
    // then 4 fails.
    for (std::size_t frame = 1; frame < without_picture.size(); ++frame)
        EXPECT_LE(without_picture[frame - 1], without_picture[frame] + 1) << "frame " << frame;
}

TEST_F(Sharing, TheCommunityBrowserCanLoadAMapIntoTheEditor) {
    keep("Empty", {});
    open_community();
    // Asks the page directly, without its buttons. The map has no objects, so a count of 0 below
    // shows that it replaced the one being edited.
    find<obj_editor_community>()->load_soon("levels/Empty.zmap");
    step(5);
    EXPECT_EQ(count_of<obj_objects>(), 0);
    EXPECT_EQ(editor().activated_tool, Tool::wall);
    EXPECT_FALSE(exists<obj_editor_community>());
}

TEST_F(Sharing, AWorkshopUploadThatStallsOrFailsEndsWithAnError) {
    write_as("Share map", "Stalls");
    // The test then takes Steam's answer out of the queue itself, so the game never hears of it
    // and has to run into its timeout.
    wait_for("Uploading to Steam Workshop");
    while (game().steam.poll().empty()) continue;
    dismiss("[TIMEOUT]#Something went wrong!");
    EXPECT_FALSE(dialog_open());

    write_as("Share map", "Fails");
    wait_for("Updating level name..");
    // The picture disappears while the share is under way, so a later stage fails and must not be
    // reported as done.
    files().remove("levels/Fails.png");
    step_until([this] { return shows("Done!") || shows(something_went_wrong); });
    EXPECT_FALSE(shows("Done!"));
    dismiss(something_went_wrong);
    EXPECT_FALSE(dialog_open());
}

/// Publishes an item with these files, and subscribes to it.
void subscribe_to(TestGame& player, const std::map<std::string, std::string>& content) {
    LocalSteam& workshop = player.game().steam;
    workshop.create_item();
    // The answers are polled here and not by the game, since the number of the new item comes with
    // the event. Items are numbered from 1 in the order of creation.
    std::vector<SteamEvent> answers;
    while (answers.empty()) answers = workshop.poll();
    const WorkshopItem item = answers.back().item;
    const std::string folder = fmt::format("item{}/", static_cast<int>(item));
    // An ASSERT leaves only this function, which must return void for it, and the calling test
    // goes on.
    for (const auto& [name, bytes] : content) ASSERT_TRUE(files().save(folder + name, bytes));
    // The update has to be finished before the subscription, so its event is waited for and thrown
    // away.
    workshop.submit_update(item, {.content_folder = folder}, "");
    while (workshop.poll().empty()) continue;
    workshop.subscribe(item);
}

TEST_F(Sharing, AnImportKeepsWhatItCannotReplaceAndWaitsForWhatHasNotArrived) {
    const auto named = [](std::string_view name) { return fmt::format("[filename]\nname={}\n", name); };
    keep("Mine");
    keep("Late");
    // An older playable copy, to show that an item without its map file doesn't touch what is
    // there.
    files().write("levels/Late.rtpzmap", "old");
    subscribe_to(*this, {{"filename.txt", named("Mine")}, {"Mine.txt", "[END]"}, {"Mine.png", "junk"}});
    subscribe_to(*this, {{"filename.txt", named("Late")}});
    subscribe_to(*this, {{"filename.txt", named("../evil")}});
    subscribe_to(*this, {{"filename.txt", named("New")}, {"New.txt", "[END]"}});
    // A folder where the playable map should go makes the import of item 5 fail on writing.
    ASSERT_TRUE(files().save("levels/Stuck.rtpzmap/file", "a folder in the map's place"));
    subscribe_to(*this, {{"filename.txt", named("Stuck")}, {"Stuck.txt", "[END]"}});
    go_to(room_main_menu);
    wait_for("Steam updated 2 levels for you!");

    // Items 2 and 5 stay subscribed for another try: one has not arrived, the other could not be
    // written. Item 3 is dropped for its name and not counted, so the message speaks of two
    // levels.
    EXPECT_THAT(steam().subscribed_items(), ElementsAre(WorkshopItem{2}, WorkshopItem{5}));
    EXPECT_THAT(listed_maps(), ElementsAre("Mine", "Late", "New"));
    // The player's own map and preview stay as they were, and the import adds only the playable
    // map.
    EXPECT_EQ(file("levels/Mine.zmap"), serialise_map(playable_map()));
    EXPECT_EQ(file("levels/Mine.png"), png_of_size(48, 32));
    EXPECT_EQ(file("levels/Mine.rtpzmap"), "[END]");
    EXPECT_EQ(file("levels/Late.rtpzmap"), "old");
}

/// Notes the most pictures that one frame decodes, and the most Workshop items that it imports.
class WorkAFrame final : public Pilot {
public:
    std::uint64_t most_decoded = 0;
    std::size_t most_imported = 0;

    void act(Driver& /*driver*/) override {
        const std::uint64_t decoded = pictures_decoded();
        const std::size_t subscribed = steam().subscribed_items().size();
        // The first call has nothing to compare with and just sets the starting point.
        if (last) {
            most_decoded = std::max(most_decoded, decoded - last->decoded);
            // An imported item is unsubscribed, so a drop in the number counts imports. The
            // numbers are unsigned, and a rise would wrap round to a huge value: subscribe before
            // this pilot is set, not while it runs.
            most_imported = std::max(most_imported, last->subscribed - subscribed);
        }
        last = {decoded, subscribed};
    }
    // Frames in which the pilot rests are counted too, so that no work slips by between two calls.
    void rest(Driver& driver) override { act(driver); }

private:
    struct Count {
        std::uint64_t decoded;
        std::size_t subscribed;
    };
    std::optional<Count> last;
};

TEST_F(Sharing, NoFrameDecodesMoreThanOnePictureOrImportsMoreThanOneWorkshopItem) {
    // As dear to decode as the bounds allow, so that two in one frame would be the worst case in
    // practice.
    const std::string dear = costly_png::dearest_within_bounds(max_picture_side);
    for (int map = 1; map <= 6; ++map) {
        const std::string mine = fmt::format("Mine {}", map);
        keep(mine);
        files().write(map_path(mine, map_part::playable), "[END]");
        files().write(map_path(mine, map_part::preview), dear);
        files().write(map_path(mine, map_part::icon), dear);
        const std::string shared = fmt::format("Shared {}", map);
        subscribe_to(*this, {{"filename.txt", fmt::format("[filename]\nname={}\n", shared)},
                             {shared + ".txt", "[END]"},
                             {shared + ".png", dear},
                             {shared + "(rtp).png", dear}});
    }
    auto counter = std::make_unique<WorkAFrame>();
    // The pilot is handed over to the game, so this reference holds only until another pilot is
    // set.
    WorkAFrame& work = *counter;
    set_pilot(std::move(counter));

    go_to(room_main_menu);
    dismiss("Steam updated 6 levels for you!");
    EXPECT_EQ(file("levels/Shared 6(rtp).png"), dear);
    // Taking the maximum also sets it back to 0, so each screen is measured by itself.
    EXPECT_LE(std::exchange(work.most_decoded, 0), 1U) << "importing";
    EXPECT_EQ(work.most_imported, 1U);

    go_to(room_select_map);
    step(10);
    click("CUSTOM MAPS");
    // No placeholder is left once the pictures are decoded, so the maximum below covers them all.
    EXPECT_TRUE(step_until([this] { return drawn(spr_no_image_level).empty(); }, 60));
    EXPECT_LE(std::exchange(work.most_decoded, 0), 1U) << "in the custom maps";

    open_editor();
    click("FILE");
    EXPECT_TRUE(step_until([this] { return drawn(spr_no_image_level).empty(); }, 30));
    EXPECT_LE(work.most_decoded, 1U) << "on the file page";
    set_pilot(nullptr);
}

/// A run takes every item subscribed when it began, one a frame, whatever rooms the player goes through
/// meanwhile, and speaks once, at its end, even if he is back in the menu by then.
TEST_F(Sharing, AnImportRunsToItsEndWhereverThePlayerGoes) {
    constexpr int items = 50;
    const std::vector<std::pair<std::string_view, bool>> routes{{"leaves the menu", false},
                                                                {"leaves and comes back", true}};
    for (const auto& [route, comes_back] : routes) {
        SCOPED_TRACE(route);
        std::vector<std::string> names;
        for (int item = 1; item <= items; ++item) {
            // Both routes run in the same game, so their names must differ for the second to bring
            // new maps.
            names.push_back(fmt::format("{} {}", comes_back ? "Back" : "Away", item));
            subscribe_to(*this, {{"filename.txt", fmt::format("[filename]\nname={}\n", names.back())},
                                 {names.back() + ".txt", "[END]"}});
        }
        auto counter = std::make_unique<WorkAFrame>();
        const WorkAFrame& work = *counter;
        set_pilot(std::move(counter));
        go_to(room_main_menu);
        // At one item a frame, 20 frames can't finish 50 items, so the player leaves in the middle
        // of the run.
        step(20);
        click("START");
        ASSERT_TRUE(step_until([] { return !in_room(room_main_menu); }));
        if (comes_back) go_to(room_main_menu);
        const std::string message = fmt::format("Steam updated {} levels for you!", items);
        dismiss(message);
        EXPECT_THAT(steam().subscribed_items(), IsEmpty());
        for (const std::string& name : names) EXPECT_EQ(file(map_path(name, map_part::editable)), "[END]");
        // Counts this route's names alone, as the maps of the first route are still listed during
        // the second.
        EXPECT_EQ(std::ranges::count_if(listed_maps(),
                                        [&](const std::string& listed) {
                                            return std::ranges::find(names, listed) != names.end();
                                        }),
                  items);
        // Exactly one: the run never took two items in a frame, and the counter did see it at
        // work.
        EXPECT_EQ(work.most_imported, 1U);
        step();  // The frame of the click still shows the message.
        EXPECT_FALSE(step_until([this] { return shows("Steam updated"); }, 60));
        set_pilot(nullptr);
    }
}

/// Has an account at a real web service. Time runs by the clock while a reply is awaited.
class Member : public MapMaker {
public:
    Member(std::string_view name, int port, const TempFolder& steam_folder) {
        options.net.service_url = fmt::format("http://127.0.0.1:{}", port);
        options.steam_folder = steam_folder.path();
        open_editor();
        log_in(name);
        // The account must exist before the test goes on. The loop polls without stepping the game
        // and looks for this one id, so any other reply that arrives meanwhile is dropped.
        const RequestId request = service_post("VYX_ingame/cloud.php", {{"act", "register"}},
                                               {{"name", global().rank_name}, {"pass", global().player_id}});
        for (bool done = false; !done;) done = std::ranges::count(http().poll(), request, &HttpReply::id) > 0;
        set_realtime(true);
    }
};

TEST(SharingForReal, AMapReachesASecondPlayerThroughTheServerAndThroughTheWorkshop) {
    // Declared first and so destroyed last: the database and both players' Steam keep their files
    // in it.
    const TempFolder outside;
    server::Database database(outside / "server");
    // Port 0 lets the system pick a free one, which the players then get from web.port().
    const server::WebService web(database, nullptr, "127.0.0.1", 0);
    const std::string map = serialise_map(playable_map());

    Member ann("ann", web.port(), outside);
    edit_map(playable_map());
    // A folder with the same name as the shared map, holding a file of the player's own, which the
    // share must leave in place without adding any of its own.
    files().write("levels/My Den/notes.txt", "mine");
    ann.write_as("Share map", "My Den");
    ann.dismiss("[100 / 100%] Done!");
    EXPECT_THAT(files().list("levels/My Den"), ElementsAre("notes.txt"));
    // The Workshop's message can come before the service has stored the map, so the row is waited
    // for before Bob looks for it.
    ASSERT_TRUE(ann.step_until([&] { return database.value("SELECT name FROM maps", {}).has_value(); }));
    const auto icon = ann.file("levels/My Den(rtp).png");

    Member bob("bob", web.port(), outside);
    bob.open_community();
    bob.wait_for("My Den");
    bob.click("My Den");
    EXPECT_TRUE(bob.shows("A floor"));
    bob.click(view().origin() + Vec2{1200, 208});
    bob.dismiss("Vote sent succesfully!");
    bob.click("Download map");
    bob.agree("Do you want to load My Den ?");
    bob.dismiss("Level was downloaded succesfully!");
    // The service's copy ends with an extra line end, which its reading adds. The Workshop's copy,
    // checked at the end, is the same as the original to the byte.
    EXPECT_EQ(bob.file("levels/My Den.rtpzmap"), map + "\n");
    EXPECT_EQ(bob.file("levels/My Den(rtp).png"), icon);
    bob.open_community();
    bob.wait_for("Top rated");

    // No reply from the service is awaited from here on, so frames no longer need to follow the
    // clock.
    bob.set_realtime(false);
    bob.go_to(room_select_map);
    bob.step(60);
    bob.click("CUSTOM MAPS");
    bob.wait_for("My Den");
    bob.click(view().centre());
    bob.wait_for("ROUND 1");

    // Both players use the same Steam folder, and Ann's share is the first item in it.
    bob.game().steam.subscribe(WorkshopItem{1});
    bob.go_to(room_main_menu);
    // The import speaks only when no dialog is open, and the news may have brought the question whether to
    // register first.
    const std::string_view imported = "Steam updated 1 levels for you!";
    const std::string_view register_question = "haven't registered this device";
    bob.step_until([&] { return bob.shows(imported) || bob.shows(register_question); });
    if (bob.shows(imported)) bob.dismiss(imported);
    if (bob.shows(register_question)) bob.decline(register_question);
    bob.step(30);
    EXPECT_EQ(bob.file("levels/My Den.zmap"), map);
    EXPECT_THAT(steam().subscribed_items(), IsEmpty());
}

/// The largest map that the editor writes: a block in every cell, walls but for the floor, and as many
/// decorations and objects as a map file keeps.
MapFile largest_map() {
    MapFile map = playable_map();
    for (std::size_t cell = 0; cell < map.blocks.codes.size(); ++cell) {
        // Neighbouring cells get different codes, so each makes a run of its own and packing can't
        // shorten them. Floor cells are not 0 and keep their code.
        if (map.blocks.codes[cell] == 0) map.blocks.codes[cell] = cell % 2 ? 101 : 102;
    }
    // Each decoration gets a place of its own, 2800 to a row: number 9999 falls in row 3, at x
    // 1000 + 1599 = 2599 and y 1192.
    for (int number = 0; map.decorations.size() < 10'000; ++number) {
        const int row = number / 2800;
        map.decorations.push_back({{6, number % 68}, {1000.0 + number % 2800, 1000.0 + row * 64}});
    }
    // The three spawns count towards the thousand, so 997 objects are added.
    for (int number = 0; map.objects.size() < 1'000; ++number) {
        const int row = number / 100;
        map.objects.push_back({{3, number % 10}, {320.0 + number % 100 * 32, 96.0 + row * 64}});
    }
    return map;
}

/// The game's own client, which notes the replies to the requests that post a form, and when they came.
class NotedHttp final : public Http {
public:
    struct Noted {
        HttpReply reply;
        SlowPeer::Clock::time_point at;
    };
    explicit NotedHttp(std::chrono::milliseconds patience) : client(make_http_client(patience)) {}

    RequestId get(const std::string& url) override { return client->get(url); }
    RequestId post(const std::string& url, const std::string& body) override {
        // The id is kept so that poll() can tell replies to posts from replies to gets.
        posted.push_back(client->post(url, body));
        return posted.back();
    }
    std::vector<HttpReply> poll() override {
        std::vector<HttpReply> replies = client->poll();
        for (const HttpReply& reply : replies)
            if (std::ranges::count(posted, reply.id) > 0) noted.push_back({reply, SlowPeer::Clock::now()});
        return replies;
    }

    std::vector<Noted> noted;

private:
    std::unique_ptr<Http> client;
    std::vector<RequestId> posted;
};

TEST(SharingForReal, ALinkThatCarriesTheLargestMapSlowlyIsWaitedForAndOneThatStallsIsGivenUp) {
    using namespace std::chrono_literals;
    constexpr auto patience = 2s;
    constexpr double pace = 75 * 1024;  // The largest map takes three times the patience.
    const TempFolder outside;
    server::Database database(outside / "server");
    const server::WebService web(database, nullptr, "127.0.0.1", 0);
    const SlowPeer::Pace slowly{.reads_per_second = pace, .passes_to = web.port()};
    // The paces follow the order of the requests below: the registration at full speed, two shares
    // slowly, and a third that stops after 256 KiB.
    SlowPeer link(
        {{.passes_to = web.port()}, slowly, slowly, {.reads_per_second = pace, .stops_after = 256 * 1024}});
    NotedHttp client(patience);

    MapMaker ann;
    ann.options.net.service_url = link.url();
    ann.options.http = &client;
    ann.options.steam_folder = outside.path();
    ann.open_editor();
    ann.log_in();
    // The reply to this is the first one noted, so the shares that follow are named Biggest 1, 2
    // and 3.
    service_post("VYX_ingame/cloud.php", {{"act", "register"}}, {{"name", "ann"}, {"pass", "secret1"}});
    while (client.noted.empty()) http().poll();
    edit_map(largest_map());

    // Each share waits by the clock for its reply, and notes whether the player was told that it failed.
    const auto share = [&] {
        const std::size_t replies = client.noted.size();
        ann.write_as("Share map", fmt::format("Biggest {}", replies));
        const auto sent = SlowPeer::Clock::now();
        ann.set_realtime(true);
        bool failure_shown = false;
        ann.step_until(
            [&] {
                // The message may come and go between frames, so having seen it once is
                // remembered.
                failure_shown = failure_shown || ann.shows(something_went_wrong);
                return client.noted.size() > replies;
            },
            30 * 30);
        // The Workshop's part finishes whatever the service replied, and its dialog must go before
        // the next share.
        ann.dismiss("[100 / 100%] Done!");
        ann.step(5);
        ann.set_realtime(false);
        EXPECT_EQ(client.noted.size(), replies + 1);
        return std::tuple(client.noted.back().reply, client.noted.back().at - sent, failure_shown);
    };

    const auto [stored, stored_after, failure_shown] = share();
    EXPECT_EQ(stored.body, "Uploaded|");
    // More than 4 seconds with a patience of 2: an upload that keeps moving may take longer than
    // the patience.
    EXPECT_GT(stored_after, 2 * patience);
    // Makes sure that the form really was over 400 KiB, as a small one would prove nothing about
    // slow links.
    EXPECT_GT(link.body().value_or("").size(), 400U << 10) << "the largest map's form";
    EXPECT_TRUE(database.value("SELECT name FROM maps", {}) == "Biggest 1");
    EXPECT_FALSE(failure_shown);
    EXPECT_FALSE(ann.shows(something_went_wrong));
    EXPECT_TRUE(editor().notices.empty());

    // A wrong pass makes the service refuse, and the refusal too comes only after the slow upload.
    global().player_id = "wrong1";
    const auto [refused, refused_after, refusal_shown] = share();
    EXPECT_EQ(refused.body, "-1");
    EXPECT_GT(refused_after, 2 * patience);
    ann.dismiss(something_went_wrong);

    const auto [stalled, stalled_after, stall_shown] = share();
    EXPECT_FALSE(stalled.ok);
    ASSERT_TRUE(link.stopped_at());
    // Measured from the moment the link stopped reading, the client waits nearly its full 2
    // seconds of patience before it gives up; 1.6 leaves some room for timing.
    EXPECT_GT(client.noted.back().at - *link.stopped_at(), 1.6s);
    ann.dismiss(something_went_wrong);
}

}  // namespace
}  // namespace vyx
