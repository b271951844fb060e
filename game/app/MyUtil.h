#pragma once
// Utilities shared by the whole app: the log format and levels, pausing game time, number
// formatting, the SHA-1 text digest, URL escaping, enumeration listing and a few UI helpers.
#include <array>
#include <cstdint>
#include <ostream>
#include <source_location>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/core/Math.h"

namespace engine {
class Node;
}

// An enumeration can be listed by GetValues when a function EnumMembers(E) that returns its
// members in declaration order is found by argument-dependent lookup (a friend of the class
// the enumeration is nested in).
template <class E>
concept ListedEnum = std::is_enum_v<E> && requires(E e) { EnumMembers(e); };

class MyUtil {
public:
    enum class LogMessageType : int32_t { Error = 0, Info = 1 };
    enum class LoggingMode : int32_t { None = 0, Errors = 1, Complete = 2 };
    friend constexpr std::array<LogMessageType, 2> EnumMembers(LogMessageType) {
        return {LogMessageType::Error, LogMessageType::Info};
    }
    friend constexpr std::array<LoggingMode, 3> EnumMembers(LoggingMode) {
        return {LoggingMode::None, LoggingMode::Errors, LoggingMode::Complete};
    }

    // Display forms of a duration: hours and minutes components, or the whole total minutes.
    enum class TimeFormat : int32_t {
        h_mm = 0, h_mm_ss = 1, h_mm_ss_t = 2, h_mm_ss_tt = 3, m_ss = 4, mm_ss = 5, mm_ss_t = 6, mm_ss_tt = 7
    };
    friend constexpr std::array<TimeFormat, 8> EnumMembers(TimeFormat) {
        return {TimeFormat::h_mm,  TimeFormat::h_mm_ss, TimeFormat::h_mm_ss_t, TimeFormat::h_mm_ss_tt,
                TimeFormat::m_ss,  TimeFormat::mm_ss,   TimeFormat::mm_ss_t,   TimeFormat::mm_ss_tt};
    }
    // Rounded to the millisecond (halves away from zero); whole days are dropped from the
    // hours; a format outside the enumeration gives the empty text.
    static std::string ConvertSecondsToString(float seconds, TimeFormat format);

    static constexpr std::string_view APP_STORE_BASE_URL = "https://play.google.com/store/apps/details?id=";

    // "<b>[prefix]</b> message" for information (Complete mode only), "<b>[prefix Error!]</b>
    // message" for errors (Errors and Complete modes). An empty message leaves just the prefix.
    static void PrintLogMessage(std::string_view message, LogMessageType type, LoggingMode loggingMode,
                                std::string_view prefix);
    // "<b>hh:mm:ss:ff</b> text", local time on the 12-hour clock with hundredths.
    static void PrintWithTime(std::string_view text);
    // "<b>[Class]</b> Method" of the caller, optionally after the local time.
    static void PrintMethodName(bool wihtTime = false, bool showMiliseconds = false,
                                std::source_location caller = std::source_location::current());

    // An element's text: its ToString() (also through a pointer; a null pointer is empty),
    // else what it writes to a stream.
    template <class T>
    static std::string TextOf(const T& item) {
        if constexpr (requires { item.ToString(); }) {
            return std::string(item.ToString());
        } else if constexpr (requires { item->ToString(); }) {
            return item ? std::string(item->ToString()) : std::string();
        } else {
            std::ostringstream text;
            text << item;
            return text.str();
        }
    }
    template <class Range>
    static std::string ConvertListOrArrayToString(const Range& list, std::string_view delimiter = ", ") {
        std::string joined;
        bool first = true;
        for (const auto& item : list) {
            if (!first) joined += delimiter;
            joined += TextOf(item);
            first = false;
        }
        return joined;
    }
    template <class Range>
    static void PrintListOrArray(const Range& list, std::string_view delimiter = ", ") {
        PrintLine(ConvertListOrArrayToString(list, delimiter));
    }

    // Stops the game time (time scale 0), remembering the scale it had, or restores it. Not
    // nested: the first resume restarts the time however many pauses came before.
    static void PauseGame(bool pause = true);

    // Grouped thousands with the current culture's separator, no decimals ("1,234,567").
    static std::string ConvertIntToStringWithCommas(int32_t number);
    // SHA-1 of the UTF-8 text as 40 lower-case hexadecimal digits.
    static std::string ConvertToSHA1(std::string_view input);
    // Percent-encoded UTF-8; letters, digits and - _ . ! * ( ) stay, a space becomes %20.
    static std::string MyEscapeUrl(std::string_view url);

    template <ListedEnum T>
    static constexpr auto GetValues() {
        return EnumMembers(T{});
    }

    // The app's page in the Google Play store.
    static std::string AppStoreURL();

    // Sets the interactable state of every active button in `parent` and below (in its whole
    // hierarchy with useRoot).
    static void EnableAllButtons(bool enable, engine::Node* parent, bool useRoot = false);
    // The node's rectangle in screen pixels (x, y: its bottom-left corner). With flipY the y
    // axis runs down from the top of the screen and y is the rectangle's upper edge.
    static engine::Rect LayoutRectToScreenSpace(const engine::Node* rectangle, bool flipY = false);
    // A screen point in the node's local coordinates (pivot at the origin); overlay layers
    // have no camera, so screen pixels are world units.
    static engine::Vec2 LocalPositionInLayoutRect(const engine::Node* rectangle, engine::Vec2 screenPoint);

private:
    static void PrintLine(std::string_view line);
};
