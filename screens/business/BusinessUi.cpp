#include "screens/business/BusinessUi.h"

#include <cstdlib>

#include "VeltranePackage/UI_UINotice.h"
#include "core/TimeController.h"
#include "platform/rules/soundController.h"

namespace BusinessUi {

UIEventCenter& Center() { return UIEventCenter::Instance(); }

void ShowNotice(std::string_view text, bool releaseClock) {
    auto* notice = UI_UINotice::CreateInstance();
    notice->m_n87->onClick.Add([notice, releaseClock](EventContext&) {
        notice->RemoveUI();
        if (releaseClock) Release();
    });
    if (soundController::instance) soundController::instance->PlayingSound("question");
    notice->m_n88->SetText(text);
    notice->ShowUI();
}

bool Report(const ActionResult& result, bool releaseClock) {
    if (!result) ShowNotice(result.notice, releaseClock);
    return result.ok;
}

void Hold() { TimeController::Instance().TempPause = true; }
void Release() { TimeController::Instance().TempPause = false; }

std::string Grouped(std::int64_t value) {
    // Through the unsigned magnitude, so the most negative amount is written too.
    std::uint64_t magnitude = value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    std::string digits = std::to_string(magnitude);
    std::string out;
    const std::size_t lead = digits.size() % 3 == 0 ? 3 : digits.size() % 3;
    out.append(digits, 0, lead);
    for (std::size_t i = lead; i < digits.size(); i += 3) out.append(",").append(digits, i, 3);
    return value < 0 ? "-" + out : out;
}

namespace {
// value / unit with two decimals, trailing zeros dropped: 3562500 / 10000 -> "356.25".
std::string Scaled(std::uint64_t magnitude, std::uint64_t unit) {
    const std::uint64_t hundredths = (magnitude % unit) * 100 / unit;
    std::string s = Grouped(static_cast<std::int64_t>(magnitude / unit));
    if (hundredths == 0) return s;
    s += '.';
    s += static_cast<char>('0' + hundredths / 10);
    if (hundredths % 10 != 0) s += static_cast<char>('0' + hundredths % 10);
    return s;
}
}  // namespace

std::string Money(std::int64_t value) {
    constexpr std::uint64_t kWan = 10000, kYi = 100000000;
    const std::uint64_t magnitude = value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    std::string s;
    if (magnitude < 1000000) return Grouped(value);
    s = magnitude < kYi ? Scaled(magnitude, kWan) + "万" : Scaled(magnitude, kYi) + "亿";
    return value < 0 ? "-" + s : s;
}

std::string SignedChange(std::int64_t change) {
    if (change == 0) return "0";
    if (change > 0) return "+" + Grouped(change);
    // A true minus sign, as wide as the plus.
    return "\u2212" + Grouped(change).substr(1);
}

}  // namespace BusinessUi
