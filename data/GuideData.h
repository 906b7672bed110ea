/*
 * Keeps a dictionary of guide progress beside four flags and offers all five fields by name to a
 * visitor; a fresh object has an empty dictionary and every flag false, and equality compares
 * every field.
 */
#pragma once
// Progress of the tutorial guides and the stories.
#include "data/Guide.h"
#include "data/GuideType.h"
#include "data/OrderedDict.h"

struct GuideData {
    OrderedDict<GuideType, Guide> GuideDicData;
    bool FinishGuide = false;  // not used
    bool FinishOpeningStory = false;
    bool FinishEndStory = false;
    bool FinishQuickEndStory = false;

    template <class Self, class V>
    static void VisitFields(Self& s, V&& v) {
        v("GuideDicData", s.GuideDicData);
        v("FinishGuide", s.FinishGuide);
        v("FinishOpeningStory", s.FinishOpeningStory);
        v("FinishEndStory", s.FinishEndStory);
        v("FinishQuickEndStory", s.FinishQuickEndStory);
    }
    bool operator==(const GuideData&) const = default;
};
