/*
 * Passes the title and icon given by the parent to the label's setters.
 */
#include "ui/GLabel.h"

#include "ui/PackageFormat.h"

void GLabel::SetupExtension(const ChildDef& def) {
    if (auto* v = def.attrs.Find("title")) SetText(*v);
    if (auto* v = def.attrs.Find("icon")) SetIcon(*v);
}
