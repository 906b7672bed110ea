#pragma once
// Helpers for the generated binding classes: fields are filled by position, and a child of the wrong
// class (a component whose class was not bound, a layout that changed kind) is reported by name.
#include <string>
#include <typeinfo>

#include "core/Error.h"
#include "ui/GComponent.h"
#include "ui/PackageFormat.h"

template <class T>
T* BindChild(GComponent* owner, int index, const char* field) {
    GObject* o = owner->GetChildAt(index);
    T* t = dynamic_cast<T*>(o);
    if (!t) {
        const std::string comp = owner->Def() ? owner->Def()->name : owner->name;
        throw PlainError("component " + comp + ": child " + std::to_string(index) + " (" + field + ") is " +
                         (o ? std::string("not the expected class ") + typeid(T).name() + " (is its class bound?)" : std::string("missing")));
    }
    return t;
}

inline Controller* BindController(GComponent* owner, int index, const char* field) {
    Controller* c = owner->GetControllerAt(index);
    if (!c) throw PlainError("component " + (owner->Def() ? owner->Def()->name : owner->name) + ": no page switch " + field);
    return c;
}

inline Transition* BindTransition(GComponent* owner, int index, const char* field) {
    Transition* t = owner->GetTransitionAt(index);
    if (!t) throw PlainError("component " + (owner->Def() ? owner->Def()->name : owner->name) + ": no animation " + field);
    return t;
}
