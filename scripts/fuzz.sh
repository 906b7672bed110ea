#!/usr/bin/env bash
# Builds the fuzz programs (the fuzz preset: clang, libFuzzer, AddressSanitizer and UBSan) and runs each
# for a short while, starting from the shipped documents and the inputs found before:
#
#   scripts/fuzz.sh [SECONDS-PER-ENTRY] [ENTRY...]        (default 30 s, every entry)
#
# An input that breaks an entry is kept under build/fuzz/findings/<entry>/ and the script exits 1. Once the
# fault is mended, copy the input to tests/data/fuzz/<entry>/ so the regular tests replay it.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-30}
shift || true
command -v clang++ > /dev/null || { echo "the fuzz programs need clang (apt-get install clang)"; exit 1; }

entries=("$@")
if [ ${#entries[@]} -eq 0 ]; then
  entries=(config companion script uipackage)
  for r in UserData GoodsData ProjectData CompanyData StaffData FriendData InviteData ResearchData ReportData \
           ItemData EventData PersonData SettleData RumorData AdsData GuideData AchievementData; do
    entries+=("record-$r")
  done
fi

cmake --preset fuzz > /dev/null
targets=()
for e in "${entries[@]}"; do targets+=("fuzz-$e"); done
cmake --build --preset fuzz -j 4 --target "${targets[@]}"

out=build/fuzz
found=0
for e in "${entries[@]}"; do
  corpus="$out/corpus/$e"
  findings="$out/findings/$e"
  mkdir -p "$corpus" "$findings"
  seeds=("tests/data/fuzz/$e")
  case "$e" in
    config) seeds+=(assets/config) ;;
    companion) seeds+=(tests/data/content/english) ;;
    script) seeds+=(tests/scripts) ;;
    uipackage) seeds+=(assets/ui/RulesFit) ;;
  esac
  for s in "${seeds[@]}"; do
    [ -d "$s" ] && find "$s" -maxdepth 1 -type f -size -200k -exec cp -n {} "$corpus/" \;
  done
  echo "== $e: ${seconds}s"
  before=$(find "$findings" -type f | wc -l)
  "$out/fuzz/fuzz-$e" "$corpus" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=65536 \
    -artifact_prefix="$findings/" -print_final_stats=1 > "$out/fuzz-$e.log" 2>&1 || true
  grep -E "^stat::number_of_executed_units|^stat::peak_rss_mb" "$out/fuzz-$e.log" | tr '\n' ' '
  echo
  after=$(find "$findings" -type f | wc -l)
  if [ "$after" -gt "$before" ]; then
    found=1
    echo "   NEW FINDINGS in $findings (log: $out/fuzz-$e.log):"
    ls -t "$findings" | head -5 | sed 's/^/     /'
  fi
done
if [ "$found" -ne 0 ]; then
  echo "fuzzing found faults; mend them and keep the inputs under tests/data/fuzz/<entry>/"
  exit 1
fi
echo "fuzzing found nothing new"
