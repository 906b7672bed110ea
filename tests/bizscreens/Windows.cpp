#include "tests/bizscreens/BizScreens.h"

#include "screens/business/BusinessWindows.h"

namespace biz_test {

std::shared_ptr<UIWindow> Windows::Create(const std::string& windowClass, const UIWindowArgs& args) {
    ++made;
    auto window = MakeBusinessWindow(windowClass, args);
    // Directly opened windows of other areas are not the business windows' concern here.
    return window;
}

}  // namespace biz_test
