#pragma once
// The player's answer to the offer of one more year outlives the process. The offer is made once per run
// and marked in the advertisement record, but the extra year itself lives in the clock's EndYear, which
// every start computes afresh; the answer is kept beside the saved game, for the run it was given in (a
// later run finds an answer of an earlier one and drops it).
namespace ExtensionAnswer {
// Keeps "accepted" for the run under way. Throws SideFileError when the file cannot be written.
void Record();
void Forget();
// Puts a kept answer back into the loaded run (after the clock's Init), as if the game had not quit.
void Restore();
}  // namespace ExtensionAnswer
