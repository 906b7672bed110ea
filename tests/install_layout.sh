#!/usr/bin/env bash
# Installs the build into a temporary root, as the Debian package does (prefix /usr under DESTDIR), and
# checks what a player gets: the programs in games/ (and no developer tools there), the assets, the desktop
# entry, icon, metainfo and man pages; then runs the installed programs from there, away from the source
# tree: veltrane-cli plays a day, the game plays a short headless script, and the game without a display
# says so and stops.
#
#   tests/install_layout.sh BUILD_DIR WORK MAN_PAGES(ON|OFF)
set -uo pipefail
build=$1
work=$2
man_pages=$3

rm -rf "$work"
mkdir -p "$work"
root="$work/root"
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

if ! DESTDIR="$root" cmake --install "$build" --prefix /usr --strip > "$work/install.log" 2>&1; then
  echo "cmake --install failed:"; cat "$work/install.log"; exit 1
fi
usr="$root/usr"

# games/ holds the player's programs and nothing else (Debian's place for games), and bin/ nothing.
games=$(cd "$usr/games" && ls | sort | tr '\n' ' ')
[ "$games" = "veltrane veltrane-cli " ] || fail "games/ should hold exactly veltrane and veltrane-cli, holds: $games"
[ ! -e "$usr/bin" ] || fail "bin/ should not exist, holds: $(ls "$usr/bin")"

for f in share/veltrane/assets/config/Config.json share/veltrane/assets/config/NameConfig.json \
         share/veltrane/assets/images/veltrane.svg share/applications/veltrane.desktop \
         share/icons/hicolor/scalable/apps/veltrane.svg share/metainfo/org.veltrane.Veltrane.metainfo.xml \
         share/doc/veltrane/README.md share/doc/veltrane/CHANGELOG.md share/doc/veltrane/copyright \
         share/doc/veltrane/changelog.gz share/bash-completion/completions/veltrane-cli \
         share/zsh/vendor-completions/_veltrane-cli; do
  [ -s "$usr/$f" ] || fail "missing $f"
done
[ -d "$usr/share/veltrane/assets/ui/VeltranePackage" ] || fail "missing the UI package"
if [ "$man_pages" = ON ]; then
  for p in veltrane veltrane-cli; do
    page="$usr/share/man/man6/$p.6.gz"
    if [ ! -s "$page" ]; then fail "missing man page $p(6)"; continue; fi
    text=$(gzip -dc "$page")
    grep -q '^\.SH NAME' <<< "$text" || fail "$p.6 has no NAME section"
    grep -qF -- '\-\-data\-dir' <<< "$text" || fail "$p.6 does not list the options"
    grep -q '^\.SH SYNOPSIS' <<< "$text" || fail "$p.6 has no SYNOPSIS"
  done
  # The Chinese pages beside them, for a zh_CN locale.
  for p in veltrane veltrane-cli; do
    page="$usr/share/man/zh_CN/man6/$p.6.gz"
    if [ ! -s "$page" ]; then fail "missing the Chinese man page $p(6)"; continue; fi
    text=$(gzip -dc "$page")
    grep -q '^\.SH 名称' <<< "$text" || fail "the Chinese $p.6 has no NAME section"
    grep -qF -- '\-\-lang' <<< "$text" || fail "the Chinese $p.6 does not tell --lang"
  done
  # Every command veltrane-cli has is in its pages' tables of commands.
  for cli_page in "$usr/share/man/man6/veltrane-cli.6.gz" "$usr/share/man/zh_CN/man6/veltrane-cli.6.gz"; do
    text=$(gzip -dc "$cli_page")
    for command in $("$usr/games/veltrane-cli" --help | sed -n 's/^  \([a-z][a-z-]*\)  .*/\1/p'); do
      grep -qF -- "\fB${command//-/\\-}\fP" <<< "$text" || fail "$cli_page does not list the command $command"
    done
  done
fi

desktop="$usr/share/applications/veltrane.desktop"
grep -q '^Name\[zh_CN\]=' "$desktop" || fail "the desktop entry has no Chinese name"
exec_name=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$desktop")
[ -x "$usr/games/$exec_name" ] || fail "the desktop entry starts $exec_name, which is not installed"
icon=$(sed -n 's/^Icon=//p' "$desktop")
[ -s "$usr/share/icons/hicolor/scalable/apps/$icon.svg" ] || fail "the desktop entry's icon $icon is not installed"
if command -v desktop-file-validate > /dev/null; then
  desktop-file-validate "$desktop" || fail "desktop-file-validate"
fi
if command -v appstreamcli > /dev/null; then
  appstreamcli validate --no-net "$usr/share/metainfo/org.veltrane.Veltrane.metainfo.xml" > "$work/appstream.log" 2>&1 \
    || { cat "$work/appstream.log"; fail "appstreamcli validate"; }
fi

# The installed programs, started from elsewhere, read the installed assets.
cd "$work"
out=$("$usr/games/veltrane-cli" --data-dir "$work/data" check-config 2>&1) || fail "veltrane-cli check-config: $out"
grep -q "^$usr/share/veltrane/assets/config/Config.json: no problems found" <<< "$out" \
  || fail "veltrane-cli did not read the installed configuration: $out"
out=$("$usr/games/veltrane-cli" --data-dir "$work/data" --seed 3 advance --days 1 --area South 2>&1) \
  || fail "the installed veltrane-cli could not play a day: $out"

printf 'advance 3\nscreenshot start.png\n' > "$work/start.txt"
out=$(SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy timeout 120 "$usr/games/veltrane" --headless --script "$work/start.txt" \
        --data-dir "$work/game" 2>&1) || fail "the installed game's headless start failed: $out"
grep -q "the assets from $usr/share/veltrane/assets" <<< "$out" || fail "the installed game did not use the installed assets: $out"
[ -s "$work/game/start.png" ] || fail "the headless start's screenshot is not in the data folder"

# No display: a message and a failing exit, at once, before the saved game is touched.
out=$(env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER SDL_AUDIODRIVER=dummy timeout 60 \
        "$usr/games/veltrane" --data-dir "$work/nodisplay" 2>&1)
status=$?
[ "$status" -ne 0 ] && [ "$status" -ne 124 ] || fail "without a display the game should stop with an error (status $status): $out"
grep -q "no display" <<< "$out" || fail "without a display the game should say so: $out"
[ "$(grep -c . <<< "$out")" -eq 1 ] || fail "without a display the game should say only that: $out"
[ ! -e "$work/nodisplay/preferences.db" ] || fail "without a display the game opened the saved game"

# The installed bash completion completes commands, and areas from the installed program's own help.
completion=$(PATH="$usr/games:$PATH" bash -c '
  source "$1"
  complete_line() { COMP_WORDS=($2 "$3"); COMP_CWORD=$((${#COMP_WORDS[@]} - 1)); _veltrane_cli; echo "${COMPREPLY[*]}"; }
  complete_line x "veltrane-cli" sta
  complete_line x "veltrane-cli travel" 华
  complete_line x "veltrane-cli --lang" ""' _ "$usr/share/bash-completion/completions/veltrane-cli" 2>&1)
grep -q "^start-run status staff-list" <<< "$completion" || fail "bash completion of commands: $completion"
grep -q "华东 华南" <<< "$completion" || fail "bash completion of areas: $completion"
grep -q "^zh en$" <<< "$completion" || fail "bash completion of --lang: $completion"

# The developers' tools install only on request, outside games/, and find the same assets from there.
if ! DESTDIR="$root" cmake --install "$build" --prefix /usr --component tools --strip > "$work/install-tools.log" 2>&1; then
  fail "cmake --install --component tools: $(cat "$work/install-tools.log")"
fi
for t in veltrane-sim veltrane-ui-preview; do
  [ -x "$usr/libexec/veltrane/$t" ] || fail "the tools component has no libexec/veltrane/$t"
done
[ ! -e "$usr/games/veltrane-sim" ] && [ ! -e "$usr/games/veltrane-ui-preview" ] || fail "a developer tool went into games/"
out=$("$usr/libexec/veltrane/veltrane-sim" --runs 1 --years 1 --bot idle --seed 1 2>&1) \
  || fail "the installed veltrane-sim could not run: $out"

if [ "$failures" -ne 0 ]; then
  echo "$failures problem(s) with the installation in $root"
  exit 1
fi
rm -rf "$work"
echo "installation layout: games, assets, desktop entry, icon, metainfo, man pages and the installed programs work"
