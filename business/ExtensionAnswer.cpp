#include "business/ExtensionAnswer.h"

#include <filesystem>
#include <fstream>
#include <string>

#include "business/BusinessActions.h"
#include "business/SettleManager.h"
#include "core/Error.h"
#include "core/Paths.h"
#include "core/Text.h"
#include "data/DataController.h"
#include "data/TimeController.h"
#include "platform/rules/StoreProblem.h"

namespace ExtensionAnswer {
namespace {

constexpr const char* kFile = "extension-accepted.txt";

// The run an answer belongs to: its settlement record's start, new for every run.
std::string RunStamp() { return DataController::inst().GetSettleData().StartTime.ToIso(); }

}  // namespace

void Record() {
    const auto file = Paths::DataFolder() / kFile;
    std::ofstream out(file, std::ios::trunc);
    out << RunStamp() << "\n";
    out.close();  // a full disk shows only when the buffer is written
    if (!out) throw SideFileError(TrFormat("store.cannot_write", fmt::arg("file", file.string())));
}

void Forget() {
    // With an error code, a missing file or failed removal throws nothing.
    std::error_code ec;
    std::filesystem::remove(Paths::DataFolder() / kFile, ec);
}

void Restore() {
    std::ifstream in(Paths::DataFolder() / kFile);
    std::string stamp;
    if (!std::getline(in, stamp)) return;
    if (stamp != RunStamp()) {  // the answer of an earlier run
        Forget();
        return;
    }
    // Without a pending offer the year is not added again.
    if (!BusinessActions::ExtendOfferPending()) return;
    SettleManager::Instance().ExtendOfferOpen = false;
    TimeController::Instance().EndYear += 1;
}

}  // namespace ExtensionAnswer
