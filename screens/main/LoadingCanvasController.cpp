#include "screens/main/LoadingCanvasController.h"

#include <limits>

#include "VeltranePackage/UI_ModalWaiting.h"
#include "core/Scheduler.h"
#include "ui/GRoot.h"

GComponent* LoadingCanvasController::Pane() {
    // Looked up by name rather than kept as a pointer: whoever disposed the pane, a stale pointer can
    // never be mistaken for a live one.
    return dynamic_cast<GComponent*>(GRoot::inst().GetChild(kPaneName));
}

void LoadingCanvasController::showLoading() {
    if (!Pane()) {
        GRoot& root = GRoot::inst();
        GComponent* pane = UI_ModalWaiting::CreateInstance();
        pane->name = kPaneName;
        pane->SetXY(0, 0);
        pane->SetSize(root.Width(), root.Height());
        pane->SetSortingOrder(std::numeric_limits<int>::max());
        root.AddChild(pane);
        // The relation is made once the root is the pane's parent, as ShowUI does: a relation to a
        // parent is the parent's to keep, and goes away with the child.
        pane->AddRelation(&root, RelSize);
    }
    Scheduler::Instance().After(kTimeoutMs, [] {
        if (LoadingCanvasController::instance) LoadingCanvasController::instance->hideLoading();
    });
}

void LoadingCanvasController::hideLoading() {
    if (GComponent* pane = Pane()) {
        GRoot::inst().RemoveChild(pane);
        pane->Dispose();
    }
}
