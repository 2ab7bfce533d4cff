/*
 * Turns messages into bytes and back from a single description: a record's `layout` names its
 * fields once, and runs against either `Writer` or `Reader`. The two classes therefore offer the
 * same calls, and a change to the bytes of one needs its match in the other. `Writer` appends to a
 * buffer and reports no errors. `Reader` consumes a view of the received bytes and keeps a state,
 * which the caller must check before using any field, since a layout runs to its end even after a
 * failure.
 */
#pragma once

// The two things that a message's `layout` is run on. Only this layer includes it.

#include <algorithm>
#include <charconv>
#include <utility>

#include "wire/packet.hpp"

namespace vyx::wire {

// Picks the `put` and `get` overloads that recurse into a nested record.
template <class T, class Io>
concept Record = requires(T record, Io& io) {
    record.layout(io);
};

/// Appends fields to a packet, little-endian.
class Writer {
public:
    explicit Writer(Origin origin = Origin::host) : origin_(origin) { bytes_.reserve(64); }

    Origin origin() const { return origin_; }
    std::size_t size() const { return bytes_.size(); }
    // Moves the buffer out, so it must be the last call on this writer.
    Bytes take() { return std::move(bytes_); }

    Writer& operator()(const auto&... fields) {
        (put(fields), ...);
        return *this;
    }

    template <class Raw>
    Writer& raw(int value) {
        // The lowest byte goes first: 0x1234 as two bytes becomes 34 12. A negative value keeps
        // its sign bits, so -1 fills every byte with ones.
        for (std::size_t i = 0; i < sizeof(Raw); ++i)
            bytes_.push_back(static_cast<std::uint8_t>(value >> 8 * i));
        return *this;
    }

    // Writes nothing; only the reader compares the origin.
    Writer& only_from(Origin) { return *this; }
    Writer& tag(int value) { return raw<std::uint8_t>(value); }
    Writer& tag(std::string_view text) { return (*this)(text); }

    Writer& unused(int count) {
        for (int i = 0; i < count; ++i) tag(0);
        return *this;
    }

    /// Two fields as the tens and the units of one byte, each raised by `bias`.
    Writer& digits(int tens, int units, int bias = 0) {
        const auto is_digit = [bias](int value) { return value + bias >= 0 && value + bias <= 9; };
        // With a bias of 1, the digits 2 and 3 become 34. If either one falls outside 0 to 9 once
        // raised, the whole byte becomes 255.
        return tag(is_digit(tens) && is_digit(units) ? (tens + bias) * 10 + units + bias : names_nothing);
    }

    /// A flag that is set when the value is left out.
    template <class T>
    Writer& unless_flagged(const std::optional<T>& value) {
        put(!value.has_value());
        return value ? (*this)(*value) : *this;
    }

    /// A field that older peers neither send nor read: it is there only when the payload goes on.
    template <class T>
    Writer& trailing(const std::optional<T>& value) {
        return value ? (*this)(*value) : *this;
    }

    /// Flags up to the end of the payload.
    Writer& flags(const std::vector<bool>& values, std::size_t min, std::size_t max) {
        // With `min` 5 and `max` 8, three values are written as five flags, the last two false,
        // and ten values are cut to eight.
        for (std::size_t i = 0; i < std::clamp(values.size(), min, max); ++i)
            put(i < values.size() && values[i]);
        return *this;
    }

    /// Records up to the end of the payload.
    template <class T>
    Writer& records(const std::vector<T>& values, std::size_t /*most_read*/ = 0) {
        for (const T& value : values) put(value);
        return *this;
    }

    Writer& player_records(const std::vector<PlayerRecord>& values) { return records(values); }

private:
    /// All ones: what a code that does not fit its field is written as, so that it cannot name something
    /// else.
    static constexpr int names_nothing = -1;

    void put(bool flag) { tag(flag ? 1 : 0); }
    void put(const ColourText& colour) { put(std::to_string(colour.value)); }

    void put(std::string_view text) {
        // Stops at the first zero byte, which would otherwise end the text early for the reader
        // and shift every later field.
        std::size_t length = std::min({text.size(), text.find('\0'), max_text_bytes});
        // A cut that lands on a UTF-8 continuation byte steps back to the start of that character,
        // so no half character is sent.
        const auto splits_character = [&] { return length < text.size() && (text[length] & 0xc0) == 0x80; };
        while (length > 0 && splits_character()) --length;
        bytes_.insert(bytes_.end(), text.begin(), text.begin() + length);
        bytes_.push_back(0);
    }

    template <class Raw, int Min, int Max>
    void put(const Code<Raw, Min, Max>& code) {
        // Checks only what the raw type can hold, not `Min` and `Max`: for an unsigned byte, 300
        // goes out as 255.
        raw<Raw>(std::in_range<Raw>(code.value) ? code.value : names_nothing);
    }

    template <class Raw, int Min, int Max, Fit How>
    void put(const Amount<Raw, Min, Max, How>& amount) {
        raw<Raw>(amount.value);
    }

    template <class Raw, int Per, int Unit, Fit How>
    void put(const Scaled<Raw, Per, Unit, How>& scaled) {
        raw<Raw>(scaled.steps);
    }

    template <class... Forms>
    void put(const std::variant<Forms...>& record) {
        // No index of the chosen form is written. The reader must recognise the form by its tags
        // or origin.
        std::visit([&](const auto& form) { put(form); }, record);
    }

    /// `layout` is not const because the reader shares it; nothing here changes a field.
    template <Record<Writer> T>
    void put(const T& record) {
        const_cast<T&>(record).layout(*this);
    }

    Origin origin_;
    Bytes bytes_;
};

/// Takes fields from received bytes. The first failure sticks, and nothing is ever read out of bounds.
class Reader {
public:
    // `other_form` means that a tag or the origin did not match, and lets `one_of` try the next
    // form. The other two failures end that search.
    enum class State { good, other_form, cut_short, out_of_range };

    explicit Reader(ByteView bytes, Origin origin = Origin::host, KnownAssets assets = {})
        : rest_(bytes), origin_(origin), assets_(assets) {}

    Origin origin() const { return origin_; }
    State state() const { return state_; }
    bool good() const { return state_ == State::good; }
    ByteView rest() const { return rest_; }

    Reader& operator()(auto&... fields) {
        (get(fields), ...);
        return *this;
    }

    template <class Raw>
    Raw raw() {
        // After any failure this returns 0 and consumes nothing, so the rest of a layout runs on
        // without harm.
        if (!require(rest_.size() >= sizeof(Raw), State::cut_short)) return 0;
        unsigned value = 0;
        for (std::size_t i = 0; i < sizeof(Raw); ++i) value |= unsigned{rest_[i]} << 8 * i;
        rest_ = rest_.subspan(sizeof(Raw));
        return static_cast<Raw>(value);
    }

    Reader& only_from(Origin origin) { return expect(origin == origin_); }
    Reader& tag(int value) { return expect(raw<std::uint8_t>() == value); }
    Reader& tag(std::string_view expected) { return expect(text() == expected); }

    Reader& unused(int count) {
        for (int i = 0; i < count; ++i) raw<std::uint8_t>();
        return *this;
    }

    Reader& digits(auto& tens, auto& units, int bias = 0) {
        // Undoes the writer's packing: with a bias of 1, 34 gives 3 - 1 = 2 and 4 - 1 = 3.
        const int byte = raw<std::uint8_t>();
        set(tens, byte / 10 - bias);
        set(units, byte % 10 - bias);
        return *this;
    }

    template <class T>
    Reader& unless_flagged(std::optional<T>& value) {
        // A failed read also returns 0, so the optional may hold a value even then; only `good`
        // tells whether it was received.
        if (raw<std::uint8_t>() == 0) get(value.emplace());
        return *this;
    }

    template <class T>
    Reader& trailing(std::optional<T>& value) {
        if (more()) get(value.emplace());
        return *this;
    }

    Reader& flags(std::vector<bool>& values, std::size_t min, std::size_t max) {
        // The minimum is always reached, even on a short payload: the missing flags are added as
        // false and the state becomes `cut_short`.
        while (values.size() < min || (more() && values.size() < max))
            values.push_back(raw<std::uint8_t>() != 0);
        return *this;
    }

    template <class T>
    Reader& records(std::vector<T>& values, std::size_t most_read) {
        while (more() && values.size() < most_read) get(values.emplace_back());
        return *this;
    }

    /// A joiner has his own position, gun and status to tell of. The host tells of a gun or a status for each
    /// slot, with any number of positions.
    Reader& player_records(std::vector<PlayerRecord>& values) {
        constexpr int most_from_joiner = 3;
        constexpr int most_counted_from_host = slot_count;
        const bool from_host = origin_ == Origin::host;
        for (int allowance = from_host ? most_counted_from_host : most_from_joiner;
             allowance > 0 && more();) {
            PlayerRecord record;
            get(record);
            // Unlike `records`, this leaves a failed record out of the list.
            if (!good()) break;
            // From the host, positions use up no allowance, so they are bounded only by the
            // payload. From a joiner every record counts.
            if (!from_host || !std::holds_alternative<PlayerPosition>(record)) --allowance;
            values.push_back(record);
        }
        // A last record that breaks off is forgiven and those before it stand; a wrong tag or
        // value remains a failure.
        if (state_ == State::cut_short) state_ = State::good;
        return *this;
    }

    /// Reads the first of the variant's forms that `wanted` allows and whose tags match.
    template <class... Forms>
    void one_of(std::variant<Forms...>& value, auto wanted) {
        if (!good()) return;
        const ByteView start = rest_;
        const auto matches = [&]<class Form>(std::type_identity<Form> form) {
            if (!wanted(form)) return false;
            // A form that did not match may have consumed bytes and left its failure behind, so
            // each try starts afresh.
            rest_ = start;
            state_ = State::good;
            get(value.template emplace<Form>());
            return state_ != State::other_form;
        };
        // The fold stops at the first form whose tags match, even if a later field of it fails.
        // When none matches, the state is `out_of_range` and not `other_form`, so an enclosing
        // variant stops its search too.
        if (!(matches(std::type_identity<Forms>{}) || ...)) state_ = State::out_of_range;
    }

private:
    // False after a failure, which is what ends the loops that read to the end of the payload.
    bool more() const { return good() && !rest_.empty(); }

    // Only a good state can change, so the first failure is the one reported.
    bool require(bool condition, State otherwise) {
        if (good() && !condition) state_ = otherwise;
        return good();
    }

    Reader& expect(bool this_form) {
        require(this_form, State::other_form);
        return *this;
    }

    std::string_view text() {
        // Without a terminator the search ends at the end of the bytes, and the length equals the
        // size: that counts as cut short.
        const auto length = static_cast<std::size_t>(std::ranges::find(rest_, 0) - rest_.begin());
        if (!require(length < rest_.size(), State::cut_short)) return {};
        if (!require(length <= max_text_bytes, State::out_of_range)) return {};
        // The view points into the received bytes, so whoever keeps the text must copy it while
        // they exist.
        const std::string_view result(reinterpret_cast<const char*>(rest_.data()), length);
        rest_ = rest_.subspan(length + 1);
        return result;
    }

    template <class Raw, int Min, int Max>
    void set(Code<Raw, Min, Max>& code, int value) {
        // A refused value is not stored; the code keeps what it held before.
        if (require(value >= Min && value <= Max, State::out_of_range)) code.value = value;
    }

    template <class Raw, int Min, int Max, Fit How>
    void set(Amount<Raw, Min, Max, How>& amount, int value) {
        // An amount is pulled to its nearest limit instead of failing the message: with limits 0
        // and 100, 130 becomes 100.
        amount.value = std::clamp(value, Min, Max);
    }

    void get(bool& flag) { flag = raw<std::uint8_t>() != 0; }
    void get(std::string& value) { value = text(); }

    void get(SoundNumber& sound) {
        get(static_cast<Code<std::uint8_t, 0, 255>&>(sound));
        // The range is checked first, so the lookup sees only a number that was really read.
        // Without a lookup, every number in range passes.
        if (good() && assets_.sound) require(assets_.sound(sound), State::out_of_range);
    }

    void get(ColourText& colour) {
        const std::string_view digits = text();
        int value = 0;
        // Text that does not start with a number leaves 0, and `12x` gives 12.
        std::from_chars(digits.data(), digits.data() + digits.size(), value);
        set(colour, value);
    }

    template <int Min, int Max>
    void get(CodeOrFirst<Min, Max>& code) {
        const int value = raw<std::uint8_t>();
        // A value outside the range falls back to `Min` without a failure: with a range of 1 to 5,
        // 9 becomes 1.
        code.value = value >= Min && value <= Max ? value : Min;
    }

    template <class Raw, int Min, int Max>
    void get(Code<Raw, Min, Max>& code) {
        set(code, raw<Raw>());
    }

    template <class Raw, int Min, int Max, Fit How>
    void get(Amount<Raw, Min, Max, How>& amount) {
        set(amount, raw<Raw>());
    }

    template <class Raw, int Per, int Unit, Fit How>
    void get(Scaled<Raw, Per, Unit, How>& scaled) {
        scaled.steps = raw<Raw>();
    }

    template <class... Forms>
    void get(std::variant<Forms...>& record) {
        one_of(record, [](auto) { return true; });
    }

    template <Record<Reader> T>
    void get(T& record) {
        record.layout(*this);
    }

    ByteView rest_;
    Origin origin_;
    KnownAssets assets_;
    State state_ = State::good;
};

}  // namespace vyx::wire
