#!/bin/sh
# install_test.sh CMAKE BUILD_FOLDER: the installed game runs on nothing but what lies under its prefix.
set -eux
cmake=$1
build=$2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
prefix="$scratch/a prefix"
cd "$scratch"
"$cmake" --install "$build" --prefix "$prefix" >/dev/null

entry=$prefix/share/applications/dorvana-zorvas.desktop
test -s "$prefix/share/icons/hicolor/scalable/apps/$(sed -n 's/^Icon=//p' "$entry").svg"

# As the desktop would start it. It has written a save once it is up, and SIGTERM is an orderly quit.
SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy sh -c "exec $(sed -n 's/^Exec=//p' "$entry") --data-dir played" &
game=$!
while [ ! -s played/dorvanaZorvas.json ]; do
  kill -0 "$game"
  sleep 0.2
done
kill "$game"
wait "$game"

# The driver looks for files as the game does, and can go as far as a kitchen that comes as a package.
cp "$build/zorvas-drive" "$prefix/bin"
printf 'level 2 0\nuntil GAMEPLAY\nshot cafe.png\n' | "$prefix/bin/zorvas-drive" --data-dir driven >answers
test "$(grep -c '"ok":true' answers)" = 3
test "$(grep -c 'could not be loaded\|missing' driven/log.txt)" = 0
