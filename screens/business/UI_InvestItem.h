#pragma once
// The card of one project offer: what it costs, earns and risks, and its invest button.
#include <cstdint>

#include "VeltranePackage/UI_InvestItemBase.h"
#include "data/Project.h"

class UI_InvestItem : public UI_InvestItemBase {
public:
    void Fill(const Project& project);
    [[nodiscard]] std::int32_t ProjectId() const { return projectId_; }

private:
    void Invest();
    std::int32_t projectId_ = 0;
    bool wired_ = false;
};
