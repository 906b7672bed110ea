#pragma once
// A window factory for rule tests: it builds nothing visible and writes what the queue asked of it
// ("create UI_UINewsPaper", "show UI_UINewsPaper") into one shared log, in order.
#include <memory>
#include <string>
#include <vector>

#include "core/UIWindowFactory.h"

class RecordingWindowFactory final : public UIWindowFactory {
public:
    struct Window final : UIWindow {
        Window(std::string cls, UIWindowArgs a, std::vector<std::string>* log)
            : windowClass(std::move(cls)), args(std::move(a)), log_(log) {}
        void ShowUI() override {
            ++shown;
            log_->push_back("show " + windowClass);
        }
        std::string windowClass;
        UIWindowArgs args;
        int shown = 0;

    private:
        std::vector<std::string>* log_;
    };

    std::shared_ptr<UIWindow> Create(const std::string& windowClass, const UIWindowArgs& args) override {
        log.push_back("create " + windowClass);
        auto w = std::make_shared<Window>(windowClass, args, &log);
        made.push_back(w);
        return w;
    }

    std::vector<std::string> log;
    std::vector<std::shared_ptr<Window>> made;
};
