#include "platform/rules/StoreProblem.h"

#include <fmt/format.h>

std::string_view StoreProblemText::Reason(StoreProblem problem) {
    switch (problem) {
        case StoreProblem::None: return "已保存";
        case StoreProblem::InUse: return "另一个游戏正在使用这份存档";
        case StoreProblem::Busy: return "存档正被其他程序占用";
        case StoreProblem::Full: return "磁盘空间已满";
        case StoreProblem::ReadOnly: return "存档所在的位置不可写入";
        case StoreProblem::Io: return "读写存档时出错";
        case StoreProblem::Broken: return "存档文件已损坏";
        case StoreProblem::TooNew: return "存档来自更新版本的游戏";
    }
    return "读写存档时出错";
}

std::string StoreProblemText::Notice(StoreProblem problem) {
    if (problem == StoreProblem::None) return std::string(Reason(problem));
    return fmt::format("游戏未能保存：{}。正在重试……", Reason(problem));
}

std::string_view StoreProblemText::Name(StoreProblem problem) {
    switch (problem) {
        case StoreProblem::None: return "saved";
        case StoreProblem::InUse: return "in use by another game";
        case StoreProblem::Busy: return "busy";
        case StoreProblem::Full: return "disk full";
        case StoreProblem::ReadOnly: return "read-only";
        case StoreProblem::Io: return "input/output error";
        case StoreProblem::Broken: return "broken";
        case StoreProblem::TooNew: return "saved by a newer version";
    }
    return "input/output error";
}

std::string StoreError::PlayerText() const {
    if (problem_ == StoreProblem::InUse) return "另一个游戏正在使用这份存档，请先关闭它再启动。";
    if (problem_ == StoreProblem::TooNew) return "这份存档由更新版本的游戏保存，本版本无法读取。存档保持原样，请用新版本的游戏打开。";
    return fmt::format("无法打开存档：{}。存档保持原样，请处理后再启动。", StoreProblemText::Reason(problem_));
}
