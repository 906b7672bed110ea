#pragma once
// The risk events a project has suffered, oldest first.
#include <vector>

#include "VeltranePackage/UI_UIProjectRiskReportBase.h"
#include "data/Project.h"

class UI_UIProjectRiskReport : public UI_UIProjectRiskReportBase {
public:
    void Init(const Project& project);

private:
    std::vector<ProjectRisk> risks_;
};
