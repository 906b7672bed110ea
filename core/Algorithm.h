#pragma once
// Whole-container forms of the searches the code makes everywhere. std::ranges would do, but not every
// standard library the game is built with has its algorithms yet (the browser build's lacks them).
#include <algorithm>
#include <iterator>

template <class Range, class Value>
bool Contains(const Range& range, const Value& value) {
    return std::find(std::begin(range), std::end(range), value) != std::end(range);
}

template <class Range, class Predicate>
bool AnyOf(const Range& range, Predicate predicate) {
    return std::any_of(std::begin(range), std::end(range), predicate);
}

template <class Range, class Predicate>
bool AllOf(const Range& range, Predicate predicate) {
    return std::all_of(std::begin(range), std::end(range), predicate);
}

// The first element whose member equals value, or the range's end.
template <class Range, class Value, class Member>
auto FindBy(Range& range, const Value& value, Member member) {
    return std::find_if(std::begin(range), std::end(range), [&](const auto& e) { return e.*member == value; });
}
