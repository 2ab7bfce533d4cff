/*
 * Checks the wire format from both ends: packets are put together by hand as bytes, compared with
 * what encode produces, and fed to decode. The table of layouts is the shared reference: framed
 * wraps its payloads and encode_any turns its messages into bytes, so the round trip, cut packet
 * and mangling tests run on the same rows. Later tests cover value ranges, limits on lists and
 * text, rounding, which receiver accepts a packet, whom a message may act for, the discovery name
 * and the splitting of a byte stream into packets.
 */
#include "wire/packet.hpp"

#include <cmath>
#include <limits>
#include <random>

#include <gmock/gmock.h>

#include "wire/stream.hpp"

namespace vyx::wire {
namespace {

using namespace std::string_view_literals;

const Header host{.from_host = true, .session = "G"};
const Header joiner{.from_host = false, .session = "G"};
// The same bytes mean different things from different senders: under command 0 a leading 1 is a
// registration from the host but a dropped peer from the relay. The session tag marks the relay,
// as its from_host flag equals a joiner's.
const Header relay{.from_host = false, .session = std::string(relay_tag)};

Bytes bytes_of(std::string_view text) {
    return {text.begin(), text.end()};
}

/// A packet put together by hand.
Bytes framed(const Header& header, int command, const Bytes& payload) {
    Bytes packet{1, 0, header.from_host};
    // The added zero ends the session name, so the command can be found behind a name of any
    // length.
    for (const char c : header.session + '\0') packet.push_back(c);
    // Low byte first, and each push keeps only the low eight bits: 258 becomes 2, 1 and -1 becomes
    // 255, 255.
    for (const int byte : {command, command >> 8}) packet.push_back(byte);
    for (const auto byte : payload) packet.push_back(byte);
    // The length counts the whole packet including its own two bytes, so it has to be taken after
    // the payload is in.
    const std::size_t size = packet.size() + 2;
    for (const auto byte : {size, size >> 8}) packet.push_back(byte);
    return packet;
}

// encode takes a concrete form, so the variant has to be visited to reach it.
Bytes encode_any(const Header& header, const Message& message) {
    return std::visit([&](const auto& form) { return encode(header, form); }, message);
}

template <class M>
M read(const Header& header, const Bytes& payload) {
    // Both value() and std::get throw, so a dropped packet or one read as another form fails the
    // calling test instead of giving a wrong value.
    return std::get<M>(decode(framed(header, static_cast<int>(M::command), payload)).value().message);
}

struct Layout {
    Header header;
    Message message;
    int command;
    Bytes payload;
};

// Packs to 13, 50, 11, 180 around the byte for the kind of shot: sender and owner are the decimal
// digits of 13, x is 606 / 12 = 50.5 and goes to the even 50, y is 130 / 12 and rounds to 11, and
// 270 / 1.5 is 180.
const Shot shot{.sender = 1, .owner = 3, .x = 606.0, .y = 130, .direction = 270.0};
const Device device{.owner = 2, .item_slot = 10};

// Several rows hold values that do not fit their field, to pin down what is sent instead: 300 in
// one byte becomes 255, and 70000 points become 65000 (0xe8, 0xfd). Literals are split before a
// digit because "\0" followed by "0" would otherwise be read as one octal escape, and the sv
// suffix keeps the zeros inside them. Flags can shorten a payload: a flame shot writes its second
// flag only when the first is false, and a player's status carries its last number only from the
// host.
const std::vector<Layout> layouts{
    {host, FreeSlotNotice{"G"}, 0, bytes_of("\0G\0"sv)},
    {host, RegisterGame{258, "G", "pw", "Al", "0.74"}, 0,
     bytes_of("\1\2\1G\0pw\0Al\0"
              "0.74\0"sv)},
    {host, RegisterGame{1, "G", "0", "Al", "0.74", "k3"}, 0,
     bytes_of("\1\1\0G\0"
              "0\0Al\0"
              "0.74\0k3\0"sv)},
    {joiner, JoinGame{.socket_id = 7, .session = "G", .name = "Bo"}, 0,
     bytes_of("\2\7\0G\0"
              "0\0Bo\0"sv)},
    {relay, SocketAssigned{-2}, 0, {0, 254, 255}},
    {relay, PeerDropped{"Bo"}, 0, bytes_of("\1Bo\0"sv)},
    {relay, PingAnswer{"Bo"}, 0, bytes_of("\2Bo\0"sv)},
    {relay, PeerOutdated{"Bo"}, 0, bytes_of("\3Bo\0"sv)},
    {relay, PeerRefused{"Bo", "No"}, 0, bytes_of("\4Bo\0No\0"sv)},
    {relay, HostProof{"Bo", "k3"}, 0, bytes_of("\5Bo\0k3\0"sv)},
    {joiner,
     JoinRequest{"B", "v", 300, 2, 3, 104, 255, 513, 6, 7, true},
     1,
     {'B', 0, 'v', 0, 255, 2, 3, 104, '2', '5', '5', 0, 1, 2, 6, 7, 1}},
    {host,
     Roster{{{{"A", 9, 1, 2, 3, 4, true, 7, false, 1, 5, true}, {.slot = 2}, {.slot = 3}, {.slot = 4}}}}, 1,
     bytes_of("A\0\x09\1\2\3"
              "4\0\1\7\0\1\5\1"
              "NULL\0\0\0\0\0"
              "0\0\0\0\0\2\0\0"
              "NULL\0\0\0\0\0"
              "0\0\0\0\0\3\0\0"
              "NULL\0\0\0\0\0"
              "0\0\0\0\0\4\0\0"sv)},
    {host, ServerDestroyed{}, 2, bytes_of("SERVER_DESTROYED\0"sv)},
    {host, ServerFull{"Bo"}, 2, bytes_of("SERVER_FULL\0Bo\0"sv)},
    {host, WrongVersion{"Bo"}, 2, bytes_of("WRONG_VERSION\0Bo\0"sv)},
    {host, ClientTimeout{"Bo"}, 2, bytes_of("CLIENT_TIMEOUT\0Bo\0"sv)},
    {joiner, ChatLine{"hi", ChatColour::orange}, 3, {'h', 'i', 0, 3}},
    {host, PlayerState{}, 4, {}},
    {host,
     PlayerState{{PlayerPosition{3, 2, 1000.0, 300.5, -7.9}, PlayerGun{1, 359.0, 0x1234, 0.1 + 0.7},
                  PlayerStatus{2, 10, true, 70000, 258}}},
     4,
     {0, 32, 83, 44, 1, 249, 1, 1, 0, 35, 0x34, 0x12, 8, 1, 2, 1, 10, 1, 0xe8, 0xfd, 2, 1}},
    {joiner, PlayerState{{PlayerStatus{2, -2.0, false, 50, 9}}}, 4, {1, 2, 1, 0, 0, 50, 0}},
    {host, BulletShot{shot}, 5, {13, 1, 50, 11, 180, 1}},
    {host,
     BulletShot{shot, BulletProperties{BulletKind::megu, 30.0, 12, 0, true, 25}},
     5,
     {13, 1, 50, 11, 180, 0, 6, 255, 91, 1, 25}},
    {host, GrenadeShot{shot, true}, 5, {13, 2, 50, 11, 180, 1}},
    {host, LauncherShot{shot, false}, 5, {13, 3, 50, 11, 180, 0}},
    {host, MeatShot{shot}, 5, {13, 4, 50, 11, 180}},
    {host, BlastShot{shot}, 5, {13, 5, 50, 11, 180}},
    {joiner, BigGunFlash{4, 4}, 5, {44, 6}},
    {host, FlameShot{shot, true, true}, 5, {13, 7, 50, 11, 180, 1}},
    {host, FlameShot{shot, false, true}, 5, {13, 7, 50, 11, 180, 0, 1}},
    {host,
     ZombieSpawns{{{14, 100, 2.57, -3, 200, true, 300, 10, 7, 2, false, true}}},
     6,
     {0, 0, 14, 0, 0, 100, 1, 1, 253, 200, 1, 44, 1, 10, 72, 0, 1}},
    {host,
     ZombieUpdates{
         {ZombieStatus{3, false, 0.2, 300, true, false}, ZombieMotion{4, false, 1.4, 5, 24, 256, true}}},
     6,
     {0, 1, 3, 0, 0, 1, 44, 1, 1, 0, 4, 0, 1, 140, 0, 5, 2, 0, 1, 1}},
    {host, ZombieOtherFormat{}, 6, {1}},
    {joiner, DoorOpen{.door = 50, .slot = 2}, 7, {50, 2}},
    {host, PowerupDrop{5, 650.0, 80.0}, 8, {5, 20, 2}},
    {host, RoundInfo{300, 1000}, 9, {255, 0xe8, 3}},
    {joiner, JumperUse{3, 4}, 10, {3, 4}},
    {joiner, FridgeBought{2}, 11, {2, 0}},
    {host, FridgeMoved{1, 513.0, 64.0}, 11, {1, 1, 1, 2, 64, 0}},
    {joiner, SoundEvent{2, 200}, 12, {2, 200}},
    {joiner, PlayerRevive{1, 2, 40}, 13, {1, 2, 40}},
    {joiner, ReadyToggle{2, true}, 14, {2, 1}},
    {joiner, MapVoteCast{3, 7}, 15, {3, 7}},
    {joiner, Heartbeat{"B o", true}, 16, {'B', ' ', 'o', 0, 1}},
    {host, MapStart{6}, 17, {6}},
    {joiner, TurretSync{device, 3, true, 500, 256.6, 2}, 18, {2, 10, 1, 1, 3, 1, 244, 1, 1, 1, 2, 0}},
    {joiner, BarricadeSync{device, 1, 2, false, 3.75, 1, 2}, 18, {2, 10, 1, 2, 1, 2, 0, 4, 0, 1, 0, 2, 0}},
    {joiner, LandmineSync{{2, 1, false}, false, true, 10, 1, 2}, 18, {2, 1, 0, 3, 0, 1, 10, 1, 0, 2, 0}},
    {relay, RelayPong{}, 19, {}},
    {joiner, RelayPing{"Bo", 258, 140}, 20, {'B', 'o', 0, 2, 1, 140}},
    {host, EndCountdown{9}, 21, {9}},
    {joiner, ShellFired{2, 256, 3, 89.6}, 22, {2, 0, 1, 3, 0, 9}},
    {joiner, PlayerLeave{4}, 23, {4}},
    {host, ZombieDeath{11, true}, 24, {11, 1}},
    {host, GameRunning{2}, 25, {0, 2}},
    {joiner, WorldRequest{3}, 25, {3}},
    {host, WorldAnswer{3, true, 256, 2}, 25, {1, 3, 1, 0, 1, 2, 0, 0}},
    {joiner, ElevatorDoor{2, true}, 26, {2, 1}},
};

TEST(Packet, FrameIsHeaderCommandPayloadAndLength) {
    // Six bytes of header, two of command, two of payload and two of length make the 12 at the
    // end.
    EXPECT_EQ(encode({.from_host = true, .session = "ab"}, DoorOpen{.door = 5, .slot = 1}),
              (Bytes{1, 0, 1, 'a', 'b', 0, 7, 0, 5, 1, 12, 0}));
}

TEST(Packet, EveryMessageHasItsLayoutAndReadsBack) {
    // One flag for each alternative of the variant, so a form added to Message without a row in
    // the table fails the last check.
    std::vector<bool> covered(std::variant_size_v<Message>);
    for (const auto& [header, message, command, payload] : layouts) {
        SCOPED_TRACE(testing::Message() << "command " << command << ", form " << message.index());
        const Bytes packet = framed(header, command, payload);
        EXPECT_EQ(encode_any(header, message), packet);

        const auto decoded = decode(packet);
        // Stops here on failure, since the lines below look into the decoded packet.
        ASSERT_TRUE(decoded);
        EXPECT_EQ(decoded->message.index(), message.index());
        // Bytes are compared and not messages, because sending loses detail: a health of -2 comes
        // back as 0 and an x of 1000 as 83 steps of 12. Encoding the decoded message again must
        // lose nothing more.
        EXPECT_EQ(encode_any(decoded->header, decoded->message), packet);
        covered[message.index()] = true;
    }
    EXPECT_THAT(covered, testing::Each(true));
}

TEST(Packet, AShortPacketIsDropped) {
    // Taken by copy, since the payload is shortened below.
    for (auto [header, message, command, payload] : layouts) {
        // An empty payload has nothing to remove, and a player state that is cut short only loses
        // its last record, which has a test of its own.
        if (payload.empty() || std::holds_alternative<PlayerState>(message)) continue;
        payload.pop_back();
        // framed writes the length of the shortened packet, so the missing payload byte is the
        // only thing wrong with it.
        EXPECT_FALSE(decode(framed(header, command, payload))) << "form " << message.index();
    }
    // The last two stubs carry their true lengths, 6 and 7. In the first of them the zero of the
    // length ends the session name and no command follows; in the other a single command byte
    // stands before the length.
    for (const Bytes& stub : {Bytes{}, Bytes{1}, Bytes{1, 0, 1, 'G', 6, 0}, Bytes{1, 0, 1, 0, 19, 7, 0}}) {
        EXPECT_FALSE(decode(stub));
    }
}

TEST(Packet, AValueOutsideItsRangeDropsThePacket) {
    // Mostly values just past a limit: slots run from 1 to 4, so a door opened by slot 0 or 5 is
    // refused, and 15 as a shot's first byte names owner 5. Command 27 is one past the last in the
    // table, and -1 arrives as 65535.
    const std::vector<std::pair<int, Bytes>> cases{
        {7, {1, 0}},
        {7, {1, 5}},
        {15, {2, 8}},
        {8, {6, 1, 1}},
        {24, {15, 0}},
        {5, {15, 6}},
        {5, {11, 8, 1, 1, 1}},
        {5, {11, 1, 1, 1, 1, 0, 10, 1, 11, 0, 1}},
        {18, {2, 12, 1, 3, 0, 0, 0, 1, 0, 1, 0}},
        {18, {2, 1, 1, 4, 0, 0, 0, 1, 0, 1, 0}},
        {4, {0, 10, 1, 1, 0, 0, 0, 50, 1, 1, 0, 0}},
        {4, {0, 13, 1, 1, 0, 0}},
        {2, bytes_of("WHAT\0"sv)},
        {27, {}},
        {-1, {}},
    };
    for (const auto& [command, payload] : cases) {
        EXPECT_FALSE(decode(framed(host, command, payload))) << command << testing::PrintToString(payload);
    }
}

TEST(Packet, ABadCodeIsNeverSentAsAGoodOne) {
    EXPECT_FALSE(decode(encode(joiner, PlayerLeave{0})));
    // Keeping just the low byte would turn 257 into the valid slot 1.
    EXPECT_FALSE(decode(encode(joiner, PlayerLeave{257})));
    EXPECT_FALSE(decode(encode(host, ZombieDeath{-1})));
    // As decimal digits, 0 and 11 would add up to 11, the code for sender 1 and owner 1.
    EXPECT_FALSE(decode(encode(host, BigGunFlash{0, 11})));
}

TEST(Packet, TheCallerSaysWhichSoundsExist) {
    // Refuses a single sound number, so 113 and 114 differ in nothing but the caller's answer.
    const KnownAssets assets{.sound = [](int n) { return n != 114; }};
    EXPECT_TRUE(decode(encode(host, SoundEvent{1, 113}), assets));
    EXPECT_FALSE(decode(encode(host, SoundEvent{1, 114}), assets));
    // A gun's or a zombie's sprite is the receiving ghost's to judge.
    EXPECT_TRUE(decode(encode(host, PlayerState{{PlayerGun{.sprite = 60000}}}), assets));
    EXPECT_TRUE(decode(encode(host, ZombieUpdates{{ZombieStatus{.sprite = 60000}}}), assets));
}

TEST(Packet, UnknownMapsAndColoursFallBack) {
    // Unlike a vote for map 8, which drops its packet, an unknown map here is replaced by map 1
    // and the message is kept.
    EXPECT_EQ(read<MapStart>(host, {9}).map, 1);
    EXPECT_EQ(read<GameRunning>(host, {0, 0}).map, 1);
    EXPECT_EQ(read<ChatLine>(host, {0, 4}).colour.as<ChatColour>(), ChatColour::white);
}

TEST(Packet, RecordListsEndAtACutRecordOrAtTheirLimit) {
    // The first six bytes are a whole position record. The four after them begin a status record,
    // which takes nine bytes from the host, so one record remains.
    EXPECT_EQ(read<PlayerState>(host, {0, 10, 1, 1, 0, 0, 1, 2, 1, 10}).records.size(), 1u);

    // Sends a message and returns what arrives, so the counts below hold whichever side does the
    // trimming.
    const auto after_sending = []<class M>(const Header& header, const M& message) {
        return std::get<M>(decode(encode(header, message)).value().message);
    };
    // The limit depends on the sender and on the kind of record: of six positions three arrive
    // from a joiner and six from the host, while of six guns from the host four arrive.
    const PlayerState positions{std::vector<PlayerRecord>(6, PlayerPosition{})};
    EXPECT_EQ(after_sending(joiner, positions).records.size(), 3u);
    EXPECT_EQ(after_sending(host, positions).records.size(), 6u);
    EXPECT_EQ(after_sending(host, PlayerState{std::vector<PlayerRecord>(6, PlayerGun{})}).records.size(), 4u);
    EXPECT_EQ(after_sending(host, ZombieSpawns{std::vector<ZombieSpawn>(13)}).records.size(), 12u);
    // Round brackets make a vector of 60 true values; braces would make one of two elements.
    EXPECT_EQ(after_sending(host, WorldAnswer{.doors_open = std::vector(60, true)}).doors_open,
              std::vector(50, true));
}

/// An older game's registration ends at the version, and so neither asks for a proof nor brings one.
TEST(Packet, ARegistrationMayGoOnWithTheHostsProof) {
    const Bytes older = bytes_of(
        "\1\2\1G\0pw\0Al\0"
        "0.74\0"sv);
    EXPECT_EQ(read<RegisterGame>(host, older).proof, std::nullopt);
    const auto proof_sent = [](const std::optional<std::string>& proof) {
        return std::get<RegisterGame>(decode(encode(host, RegisterGame{.proof = proof})).value().message)
            .proof;
    };
    // An empty proof has to stay distinct from none at all, so both are sent along with an
    // ordinary one.
    for (const auto& proof :
         {std::optional<std::string>(), std::optional<std::string>(""), std::optional<std::string>("k3")})
        EXPECT_EQ(proof_sent(proof), proof);
}

TEST(Packet, TextIsBounded) {
    std::string long_line;
    // The letter takes two bytes in UTF-8, so the line is 400 bytes long and the 254 that arrive
    // are 127 whole letters.
    for (int i = 0; i < 200; ++i) long_line += "ä";
    const auto sent = decode(encode(host, ChatLine{long_line}));
    EXPECT_EQ(std::get<ChatLine>(sent.value().message).text, long_line.substr(0, 254));
    // The sender shortens its text, but a received text over the limit drops the packet. The two
    // zeros are the end of the text and a colour, so nothing else is missing.
    EXPECT_FALSE(decode(framed(host, 3, bytes_of(long_line + '\0' + '\0'))));
}

TEST(Packet, MangledPacketsAreReadSafely) {
    // A fixed seed gives the same packets on every run, so a failure can be repeated.
    std::mt19937 random(1);
    for (int round = 0; round < 20000; ++round) {
        const Layout& layout = layouts[random() % layouts.size()];
        Bytes packet = framed(layout.header, layout.command, layout.payload);
        // Overwrites one byte anywhere, header and length included; the next line then cuts off up
        // to two bytes.
        packet[random() % packet.size()] = random();
        packet.resize(packet.size() - random() % 3);
        if (const auto decoded = decode(packet)) {
            // A mangled packet may still be readable with other values. What was read must then be
            // fit to send again, so decode may not let through a value that encode cannot write.
            ASSERT_TRUE(decode(encode_any(decoded->header, decoded->message)));
        }
    }
}

TEST(Fields, RealValuesAreClampedAndAnglesWrapped) {
    EXPECT_EQ(PlayerStatus{.health = -2}.health, 0);
    EXPECT_EQ(HealthPercent(-2.0), 0);
    EXPECT_EQ(GunAngle(-20.0), 340);
    EXPECT_EQ(ShotHeading(-1.5), 358.5);
    EXPECT_EQ(ShotHeading(450.0), 90);
    // 359.7 rounds to 36 steps of 10 degrees, a full turn, so the wrapping has to come after the
    // rounding.
    EXPECT_EQ(ShellHeading(359.7), 0);
    // Steps of 12 with halves going to the even step: 18 is 1.5 steps and 30 is 2.5, and both
    // become 2. The largest value is 255 steps, or 3060.
    EXPECT_EQ(Coarse(18.0), 24);
    EXPECT_EQ(Coarse(30.0), 24);
    EXPECT_EQ(Coarse(5000.0), 3060);
    EXPECT_EQ(Exact(-40.0), 0);
    EXPECT_EQ(Damage(1.1), 1.1);
    // Neither NaN nor infinity has a meaningful conversion to an integer, so both are replaced by
    // 0.
    EXPECT_EQ(Exact(std::nan("")), 0);
    EXPECT_EQ(GunAngle(std::numeric_limits<double>::infinity()), 0);
}

TEST(Acceptance, EachReceiverHasItsRules) {
    struct Case {
        Header header;
        Message message;
        bool length_matches, host, in_game, in_lobby;
    };
    // Read together, the rows show that a game's name matches whatever its punctuation but not
    // with another case, that a joiner in the lobby overlooks a wrong length where one in a game
    // does not, and that a ping answer from the relay reaches all three receivers even with a
    // wrong length.
    const std::vector<Case> cases{
        {{false, "LAN my-game"}, ChatLine{}, true, true, false, false},
        {{true, "(LAN) my game"}, ChatLine{}, true, false, true, true},
        {{true, "(LAN) my game"}, ChatLine{}, false, false, false, true},
        {{false, "(LAN) my game"}, ChatLine{}, false, false, false, false},
        {{true, "(LAN) My game"}, ChatLine{}, true, false, false, false},
        {relay, PingAnswer{}, false, true, true, true},
        {{true, "RELAY_NODE"}, RelayPong{}, true, false, true, true},
        {{true, "RELAYNODE"}, RelayPong{}, true, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(&c - cases.data());
        Bytes bytes = encode_any(c.header, c.message);
        // Sets the high byte of the length, so the packet claims at least 2304 bytes. decode still
        // reads it, which leaves judging the length to accepts.
        if (!c.length_matches) bytes.back() = 9;
        const Packet packet = decode(bytes).value();
        EXPECT_EQ(accepts(Receiver::host, "(LAN) my game", packet), c.host);
        EXPECT_EQ(accepts(Receiver::joiner_in_game, "(LAN) my game", packet), c.in_game);
        EXPECT_EQ(accepts(Receiver::joiner_in_lobby, "(LAN) my game", packet), c.in_lobby);
    }
}

TEST(Acceptance, RelayNoticesNeedTheRelaysTag) {
    // Without the relay's tag the leading 1 no longer means a dropped peer, and the rest does not
    // make up a registration.
    EXPECT_FALSE(decode(encode(joiner, PeerDropped{"Al"})));
    EXPECT_FALSE(decode(encode(host, PeerRefused{"Al", "Go away"})));
}

TEST(Identity, AJoinerActsOnlyAsHimself) {
    // Some forms carry a slot and others a name, so the identity needs both. A chat line shows its
    // speaker only by how its text begins.
    const std::vector<Message> by_bo{
        DoorOpen{1, 2},       PlayerRevive{.revived = 3, .reviver = 2},
        MeatShot{{2, 2}},     BigGunFlash{2, 2},
        ShellFired{2},        TurretSync{device},
        WorldRequest{2},      PlayerState{{PlayerPosition{2}, PlayerStatus{2}}},
        Heartbeat{"Bo"},      JoinRequest{"Bo"},
        ChatLine{"Bo:|> hi"},
    };
    for (const Message& message : by_bo) {
        EXPECT_TRUE(acts_only_for({2, "Bo"}, message)) << message.index();
        EXPECT_FALSE(acts_only_for({3, "Cy"}, message)) << message.index();
    }
    // One record for another slot is enough to refuse the whole message.
    EXPECT_FALSE(acts_only_for({2, "Bo"}, PlayerState{{PlayerPosition{2}, PlayerStatus{1}}}));
    EXPECT_FALSE(acts_only_for({2, "Bo"}, MeatShot{{2, 3}}));
    // A joiner without a slot or name yet may ask to join and announce himself, but may not act
    // for a slot.
    EXPECT_TRUE(acts_only_for({}, JoinRequest{"Bo"}));
    EXPECT_TRUE(acts_only_for({}, ChatLine{"Bo is connecting..."}));
    EXPECT_FALSE(acts_only_for({}, ReadyToggle{2}));
}

TEST(Discovery, CarriesANameOfAnyCharacters) {
    const std::string name = "(LAN) ääääääääääääääääääää";
    EXPECT_EQ(encode_discovery(name), bytes_of(name + '\0'));
    EXPECT_EQ(decode_discovery(encode_discovery(name)), name);
    // The closing zero is required, so a name that was cut off is not taken for a shorter one.
    EXPECT_FALSE(decode_discovery(bytes_of("no end")));
}

TEST(Stream, PacketsSurviveAnySplitting) {
    // Includes an empty packet, which must still come out as one, and one of the largest size
    // allowed.
    const std::vector<Bytes> packets{{1, 2, 3}, {}, Bytes(max_packet_bytes, 7), {4}};
    Bytes stream;
    for (const Bytes& packet : packets) append_framed(stream, packet);
    // Four bytes of length, low byte first, counting only the packet behind them.
    EXPECT_EQ(Bytes(stream.begin(), stream.begin() + 7), (Bytes{3, 0, 0, 0, 1, 2, 3}));

    // Pieces of 1 and 5 bytes split lengths as well as packets; the last size delivers everything
    // in one feed.
    for (const std::size_t piece : {std::size_t{1}, std::size_t{5}, stream.size()}) {
        StreamSplitter splitter;
        std::vector<Bytes> received;
        for (std::size_t at = 0; at < stream.size(); at += piece) {
            splitter.feed(ByteView(stream).subspan(at, std::min(piece, stream.size() - at)));
            while (const auto packet = splitter.next()) received.emplace_back(packet->begin(), packet->end());
        }
        EXPECT_EQ(received, packets);
    }
}

TEST(Stream, AnOversizedLengthBreaksIt) {
    StreamSplitter splitter;
    // One whole packet holding 9, then a length of 65536. The packet before the bad length must
    // still be delivered.
    splitter.feed(Bytes{1, 0, 0, 0, 9, 0, 0, 1, 0});
    EXPECT_TRUE(splitter.next());
    EXPECT_FALSE(splitter.next());
    // next also gives nothing while it waits for more bytes, so broken is what tells a stream that
    // cannot go on.
    EXPECT_TRUE(splitter.broken());
}

}  // namespace
}  // namespace vyx::wire
