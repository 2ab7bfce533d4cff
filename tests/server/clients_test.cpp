/*
 * Pins down, table by table, how the server tells callers apart. An address becomes a key, the key
 * becomes a wider network, and a proxy's header may replace the address of the peer that
 * connected. Each row is independent, and a failure prints its input.
 */
#include "server/clients.hpp"

#include <gtest/gtest.h>

namespace vyx::server {
namespace {

TEST(Clients, AreNamedByTheirAddressTheirNetworkAndTheProxysWord) {
    const struct {
        const char* address;
        const char* key;
        const char* network;
    } addresses[]{
        {"192.0.2.7", "192.0.2.7", "192.0.2.0/24"},
        {"10.1.2.255", "10.1.2.255", "10.1.2.0/24"},
        {"::ffff:192.0.2.7", "192.0.2.7", "192.0.2.0/24"},
        {"2001:db8:1:2:3:4:5:6", "2001:db8:1:2::/64", "2001:db8:1::/48"},
        {"2001:DB8:1:2::9", "2001:db8:1:2::/64", "2001:db8:1::/48"},
        {"2001:db8:1:3::9", "2001:db8:1:3::/64", "2001:db8:1::/48"},
        {"2001:db8:1:2ff::1", "2001:db8:1:2ff::/64", "2001:db8:1::/48"},
        {"2001:db8:ffff:ffff::1", "2001:db8:ffff:ffff::/64", "2001:db8:ffff::/48"},
        {"::1", "::/64", "::/48"},
        {"unknown", "unknown", ""},
        {"nonsense/64", "nonsense/64", ""},
        {"", "", ""},
    };
    // The network is worked out from the key, so it has to read the key's own "/64" form. An IPv6
    // key keeps four groups and its network three; IPv4 keeps the whole address and then a /24.
    // Text that is no address stays its own key and has no network.
    for (const auto& [address, key, network] : addresses) {
        EXPECT_EQ(client_key(address), key) << address;
        EXPECT_EQ(network_key(client_key(address)), network) << address;
    }

    // Only the proxy on this machine is believed, and only its own last word.
    const struct {
        const char* peer;
        const char* forwarded_for;
        const char* caller;
    } calls[]{
        {"127.0.0.1", "", "127.0.0.1"},
        {"127.0.0.1", "203.0.113.9", "203.0.113.9"},
        {"::1", "2001:db8::5", "2001:db8::5"},
        {"::ffff:127.0.0.1", "203.0.113.9", "203.0.113.9"},
        {"127.0.0.1", "198.51.100.1, 203.0.113.9", "203.0.113.9"},
        {"127.0.0.1", "198.51.100.1,203.0.113.9", "203.0.113.9"},
        {"127.0.0.2", "203.0.113.9", "127.0.0.2"},
        {"192.0.2.7", "127.0.0.1", "192.0.2.7"},
        {"2001:db8::7", "203.0.113.9", "2001:db8::7"},
    };
    // The word after the last comma counts, with or without a space before it. Without a header
    // the peer itself is the caller.
    for (const auto& [peer, forwarded_for, caller] : calls)
        EXPECT_EQ(caller_address(peer, forwarded_for), caller) << peer << " for " << forwarded_for;

    // The proxy stands at one address of this machine; the relay lets any of them call freely.
    const struct {
        const char* address;
        bool proxy;
        bool loopback;
    } machines[]{
        {"127.0.0.1", true, true},          {"::1", true, true},         {"::ffff:127.0.0.1", true, true},
        {"127.0.0.2", false, true},         {"127.2.0.1", false, true},  {"::ffff:127.9.9.9", false, true},
        {"128.0.0.1", false, false},        {"192.0.2.7", false, false}, {"::2", false, false},
        {"::ffff:192.0.2.7", false, false}, {"localhost", false, false}, {"", false, false},
    };
    // An IPv4 address mapped into IPv6 is judged as the IPv4 one. A host name is not looked up, so
    // it is neither.
    for (const auto& [address, proxy, loopback] : machines) {
        EXPECT_EQ(is_local_proxy(address), proxy) << address;
        EXPECT_EQ(is_loopback(address), loopback) << address;
    }
}

}  // namespace
}  // namespace vyx::server
