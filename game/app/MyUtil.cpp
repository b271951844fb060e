/*
 * Builds log lines, stops and restarts game time, and converts numbers, URLs and layout
 * rectangles. The Print methods assemble their text here and send it through PrintLine to the
 * engine log. The helpers are independent of each other and keep nothing between calls, except for
 * the time scale that PauseGame remembers.
 */
#include "game/app/MyUtil.h"

#include <cstdio>

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Culture.h"
#include "engine/platform/Device.h"
#include "engine/platform/Sha1.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"

namespace {

// The local wall clock as hh:mm:ss on the 12-hour clock, with fractionDigits (0, 2 or 3)
// digits of the second after another colon.
std::string LocalClockText(int fractionDigits) {
    const engine::DateTime::Parts local = engine::Clock::Current().LocalNow().Split();
    // Hours 0 and 12 both show as 12, and 13 shows as 01.
    const int hour12 = local.hour % 12 == 0 ? 12 : local.hour % 12;
    char text[32];
    // The returned length is where the fraction is appended, over the terminating zero.
    int length = std::snprintf(text, sizeof text, "%02d:%02d:%02d", hour12, local.minute, local.second);
    // Hundredths are cut, not rounded: 987 ms gives 98.
    if (fractionDigits == 2) std::snprintf(text + length, sizeof text - length, ":%02d", local.millisecond / 10);
    if (fractionDigits == 3) std::snprintf(text + length, sizeof text - length, ":%03d", local.millisecond);
    return text;
}

// Both are views into the signature that was split, so they are valid only as long as that text
// is.
struct ClassAndMethod {
    std::string_view owner, method;
};

// Splits a compiler's "ReturnType ns::Class::Method(args)" into the innermost class and the
// method; template arguments may hold blanks, scopes and parentheses of their own.
ClassAndMethod SplitFunctionName(std::string_view signature) {
    constexpr auto npos = std::string_view::npos;
    // start marks the current word, scope its last "::" and outerScope the one before. In "void
    // game::Foo::Bar(int)" start ends at 5, outerScope at 9 and scope at 14, which gives the owner
    // "Foo" and the method "Bar". A blank resets all three, which drops the return type.
    std::size_t start = 0, scope = npos, outerScope = npos, end = signature.size();
    int depth = 0;
    for (std::size_t i = 0; i < signature.size() && end == signature.size(); ++i) {
        const char c = signature[i];
        // While depth is not 0 the text belongs to template arguments, and its blanks, colons and
        // parentheses are skipped.
        if (c == '<') ++depth;
        else if (c == '>') --depth;
        else if (depth != 0) continue;
        else if (c == '(') end = i;
        else if (c == ' ') start = i + 1, scope = outerScope = npos;
        else if (c == ':' && i + 1 < signature.size() && signature[i + 1] == ':') outerScope = scope, scope = i++;
    }
    // A free function has no scope: the owner stays empty and the whole name is the method.
    if (scope == npos) return {{}, signature.substr(start, end - start)};
    // With a single "::", as in "void Foo::Bar()", the owner begins at the start of the word.
    const std::size_t ownerStart = outerScope == npos ? start : outerScope + 2;
    return {signature.substr(ownerStart, scope - ownerStart), signature.substr(scope + 2, end - scope - 2)};
}

// Returned by reference so that PauseGame can store a new scale as well as read the old one.
float& RememberedTimeScale() {
    // Taken from the clock on first use; a clock stopped by someone else then counts as running,
    // or a resume could never restart it.
    static float remembered = engine::Time::timeScale() != 0 ? engine::Time::timeScale() : 1.0f;
    return remembered;
}

}  // namespace

void MyUtil::PrintLine(std::string_view line) { engine::Log::Info(line); }

void MyUtil::PrintLogMessage(std::string_view message, LogMessageType type, LoggingMode loggingMode,
                             std::string_view prefix) {
    std::string line = "<b>[";
    line += prefix;
    if (type == LogMessageType::Info) {
        if (loggingMode != LoggingMode::Complete) return;
        line += "]</b> ";
    } else if (type == LogMessageType::Error) {
        if (loggingMode != LoggingMode::Errors && loggingMode != LoggingMode::Complete) return;
        line += " Error!]</b> ";
    } else {
        // A type outside the two known ones prints nothing.
        return;
    }
    line += message;
    PrintLine(line);
}

void MyUtil::PrintWithTime(std::string_view text) {
    PrintLine("<b>" + LocalClockText(2) + "</b> " + std::string(text));
}

void MyUtil::PrintMethodName(bool wihtTime, bool showMiliseconds, std::source_location caller) {
    std::string line;
    if (wihtTime) line = LocalClockText(showMiliseconds ? 3 : 0) + " ";
    const auto [owner, method] = SplitFunctionName(caller.function_name());
    line += "<b>[" + std::string(owner) + "]</b> " + std::string(method);
    PrintLine(line);
}

void MyUtil::PauseGame(bool pause) {
    float& remembered = RememberedTimeScale();
    const float scale = engine::Time::timeScale();
    if (pause) {
        // A second pause must not store 0 as the scale to return to. With a scale of 1.5, pause,
        // pause and resume ends at 1.5 again.
        if (scale == 0) return;
        remembered = scale;
        engine::Time::SetTimeScale(0);
    } else if (scale == 0) {
        // Reached only when the clock stands still; resuming a running clock leaves its scale as
        // it is.
        engine::Time::SetTimeScale(remembered);
    }
}

std::string MyUtil::ConvertIntToStringWithCommas(int32_t number) {
    const int64_t wide = number;  // INT32_MIN has no 32-bit magnitude
    const std::string digits = std::to_string(wide < 0 ? -wide : wide);
    const std::string& separator = engine::Culture::Current().groupSeparator;
    std::string text = wide < 0 ? "-" : "";
    for (std::size_t i = 0; i < digits.size(); ++i) {
        text += digits[i];
        // Counts the digits still to come. In 1234567 a separator follows the 1 (6 left) and the 4
        // (3 left); the test for more than 0 prevents one at the end.
        const std::size_t left = digits.size() - i - 1;
        if (left > 0 && left % 3 == 0) text += separator;
    }
    return text;
}

std::string MyUtil::ConvertToSHA1(std::string_view input) { return engine::Sha1::HexDigest(input); }

std::string MyUtil::MyEscapeUrl(std::string_view url) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    static constexpr std::string_view kKept = "-_.!*()";
    std::string escaped;
    for (const char ch : url) {
        // A plain char may be signed, and a byte above 127 would then give a negative index into
        // kHex. As unsigned bytes, "é" in UTF-8 becomes "%C3%A9".
        const auto byte = static_cast<unsigned char>(ch);
        // Compares ASCII ranges directly, so the result does not depend on the locale and bytes of
        // multi-byte characters are always escaped.
        const bool alnum = (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') || (byte >= '0' && byte <= '9');
        if (alnum || kKept.find(ch) != std::string_view::npos) {
            escaped += ch;
        } else if (ch == ' ') {
            escaped += "%20";
        } else {
            escaped += '%';
            escaped += kHex[byte >> 4];
            escaped += kHex[byte & 0xF];
        }
    }
    return escaped;
}

std::string MyUtil::AppStoreURL() {
    return std::string(APP_STORE_BASE_URL) + engine::Device::ApplicationIdentifier();
}

void MyUtil::EnableAllButtons(bool enable, engine::Node* parent, bool useRoot) {
    if (!parent) {
        engine::Log::Error("EnableAllButtons: no parent given");
        return;
    }
    if (useRoot) parent = parent->Root();
    for (engine::Button* button : parent->GetComponentsInChildren<engine::Button>()) button->SetInteractable(enable);
}

engine::Rect MyUtil::LayoutRectToScreenSpace(const engine::Node* rectangle, bool flipY) {
    const engine::Vec2 size = rectangle->Size() * rectangle->LossyScale();
    const engine::Vec2 pivot = rectangle->Pivot();
    const engine::Vec2 position = rectangle->Position();
    // The pivot is a fraction of the size, so stepping back by that share gives the edge: position
    // 100, width 40 and pivot 0.5 give 80.
    const float left = position.x - size.x * pivot.x;
    if (!flipY) return {left, position.y - size.y * pivot.y, size.x, size.y};
    const float fromTop = engine::Canvas::ScreenSize().y - position.y;
    // The part above the pivot is 1 - pivot.y of the height. On a screen 1000 high, with position
    // 300, height 100 and pivot 0.25, fromTop is 700 and the upper edge is 625.
    return {left, fromTop - size.y * (1 - pivot.y), size.x, size.y};
}

engine::Vec2 MyUtil::LocalPositionInLayoutRect(const engine::Node* rectangle, engine::Vec2 screenPoint) {
    return rectangle->InverseTransformPoint(screenPoint);
}
