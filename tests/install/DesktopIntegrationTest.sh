#!/usr/bin/env bash
# `cmake --install` into a scratch prefix, checked as the desktop reads it:
#   DesktopIntegrationTest.sh BUILD_FOLDER SOURCE_FOLDER
# 1. The application folder lies in lib/blendivore and bin/blendivore leads to its editor; the
#    install brought the MIME database, the desktop entries' cache and an existing icon cache up to
#    date.
# 2. desktop-file-validate passes on the desktop entry, whose Exec names the installed launcher.
# 3. After update-mime-database, xdg-mime names our type for a file of each kind: by its name, and
#    for the binary kinds and XML projects by their first bytes alone; with GLib's reader (GNOME),
#    which never looks into a file with a ".xml" name, such a project stays plain XML.
# 4. After update-desktop-database, xdg-mime gives our desktop entry as the default for projects.
# 5. Every icon the MIME types and the desktop entry name exists at every installed size, at that
#    size.
# 6. A staged install (DESTDIR, as packages are made) names the final prefix in the entry, links the
#    launcher inside the stage and leaves the desktop's caches alone.
set -uo pipefail
build=$1
source=$2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
prefix="$scratch/prefix with space"
files="$scratch/files"
mkdir -p "$files" "$scratch/home/data" "$scratch/home/config"

fail() { echo "FAIL: $*" >&2; exit 1; }

# An icon theme with another program's icon and a cache of it, as a desktop may keep one.
mkdir -p "$prefix/share/icons/hicolor/16x16/apps"
convert -size 16x16 xc:red "$prefix/share/icons/hicolor/16x16/apps/other.png"
gtk-update-icon-cache -q -t -f "$prefix/share/icons/hicolor" || fail "no icon cache to begin with"
cmake --install "$build" --prefix "$prefix" > "$scratch/install.log" 2>&1 || { cat "$scratch/install.log"; fail "the install failed"; }

# 1.
app="$prefix/lib/blendivore"
for f in bin/Blendivore bin/Blendivore.so bin/BlendivorePlayer Resources/Player.zip Resources/Standard.bls; do
  [ -e "$app/$f" ] || fail "no $f in the installed application folder"
done
[ -L "$prefix/bin/blendivore" ] || fail "bin/blendivore is not a link"
[ "$(readlink -f "$prefix/bin/blendivore")" = "$(readlink -f "$app/bin/Blendivore")" ] ||
  fail "bin/blendivore leads to $(readlink -f "$prefix/bin/blendivore")"
[ -x "$prefix/bin/blendivore" ] || fail "bin/blendivore cannot be run"
# Installed in place, the install brought the desktop's caches up to date itself.
[ -s "$prefix/share/mime/mime.cache" ] || fail "the install did not update the MIME database"
grep -q '^application/x-blendivore-project=blendivore.desktop;$' "$prefix/share/applications/mimeinfo.cache" ||
  fail "the install did not update the desktop entries' cache"
grep -qa 'application-x-blendivore-camera' "$prefix/share/icons/hicolor/icon-theme.cache" ||
  fail "the install left the icon cache without our icons"

# 2.
entry="$prefix/share/applications/blendivore.desktop"
[ -f "$entry" ] || fail "no desktop entry"
desktop-file-validate "$entry" || fail "desktop-file-validate found faults in the entry"
grep -qFx "Exec=\"$prefix/bin/blendivore\" %F" "$entry" || fail "the entry's Exec is $(grep '^Exec=' "$entry")"
grep -qFx "TryExec=$prefix/bin/blendivore" "$entry" || fail "the entry's TryExec is $(grep '^TryExec=' "$entry")"

# 3. One file of each kind: a sample project and a skin as the build saved them, the XML project,
# face-library and dot-data files our writers saved for the fuzzers' seeds, and the other kinds as
# their formats lay them out.
cp "$app/Resources/Samples/Cat.blp" "$files/Cat.blp" || fail "no sample project"
cp "$app/Resources/Standard.bls" "$files/Standard.bls"
seeds="$source/fuzz/corpus"
cp "$seeds/project_xml/one-sequence.xml" "$files/Cat.xml"
{ printf 'BlendivoreEF\x0b\x00\x00\x00'; head -c 240 /dev/zero; } > "$files/Frame.ble"
cp "$seeds/edit_frame/face.blb" "$files/Face.blb"
cp "$seeds/point_file/three.bld" "$files/Dots.bld"
{ printf 'ZelvoFaceModel\x01\x00'; head -c 112 /dev/zero; printf '\x00\x00'; } > "$files/FaceModel.blo"
printf '2\n0.5000000,0.5000000\n0.5000000,0.5000000\n0\n' > "$files/FaceMix.blx"
{ printf 'BLCA\x02\x00\x00\x00\x00\x00\x02\x00'; printf '\x00\x00\xff\xff'; } > "$files/MyCamera.bca"
{ printf 'BLCV\x01\x00\x00\x00\x02\x00\x00\x00'; printf '\x00\x00\xff\xff'; } > "$files/0001.bcv"
{ printf 'BLTC\x01\x00\x00\x00\x02\x00\x00\x00'; head -c 16 /dev/zero; } > "$files/0001.btc"
printf '/pictures/a.jpg\n/pictures/b.jpg\n' > "$files/new.bll"

update-mime-database "$prefix/share/mime" > /dev/null || fail "update-mime-database failed"
export XDG_DATA_HOME="$scratch/home/data" XDG_CONFIG_HOME="$scratch/home/config"
export XDG_DATA_DIRS="$prefix/share:/usr/share"
unset DISPLAY WAYLAND_DISPLAY
# xdg-mime asks the desktop's own reader: GLib's on GNOME, File::MimeInfo's (mimetype) elsewhere.
expect_type() {
  local desktop=$1 file=$2 want=$3 got
  got=$(XDG_CURRENT_DESKTOP=$desktop xdg-mime query filetype "$file" 2>/dev/null)
  [ "$got" = "$want" ] || fail "xdg-mime on $desktop names $got for $(basename "$file"), not $want"
}
kinds='Cat.blp project
Cat.xml project+xml
Standard.bls skin
Frame.ble edit-frame
Face.blb face-library
Dots.bld dot-data
FaceModel.blo face-model
FaceMix.blx face-mix
MyCamera.bca camera
0001.bcv curve
0001.btc track-curve
new.bll packer-list'
# The binary kinds and the XML project without their names, by their first bytes.
nameless='Cat.blp project
Cat.xml project+xml
Standard.bls skin
Frame.ble edit-frame
FaceModel.blo face-model
MyCamera.bca camera
0001.bcv curve
0001.btc track-curve'
while read -r file type; do cp "$files/$file" "$files/nameless-$type"; done <<< "$nameless"
printf '<?xml version="1.0"?>\n<Projects><Project/></Projects>\n' > "$files/other.xml"
for desktop in X-Generic GNOME; do
  while read -r file type; do
    want="application/x-blendivore-$type"
    # GLib takes a ".xml" name for plain XML without looking further, whatever the root element.
    [ "$desktop" = GNOME ] && [ "$file" = Cat.xml ] && want=application/xml
    expect_type "$desktop" "$files/$file" "$want"
  done <<< "$kinds"
  while read -r file type; do
    expect_type "$desktop" "$files/nameless-$type" "application/x-blendivore-$type"
  done <<< "$nameless"
  # An XML file whose root is not a project stays plain XML.
  expect_type "$desktop" "$files/other.xml" application/xml
done

# 4. xdg-mime's own search for the default splits the data folders at spaces: it is shown the
# prefix's share folder through a link whose name has none.
update-desktop-database "$prefix/share/applications" || fail "update-desktop-database failed"
ln -s "$prefix/share" "$scratch/share"
export XDG_DATA_DIRS="$scratch/share:/usr/share"
for type in application/x-blendivore-project application/x-blendivore-project+xml; do
  got=$(xdg-mime query default "$type")
  [ "$got" = "blendivore.desktop" ] || fail "the default for $type is '$got', not blendivore.desktop"
done

# 5.
icons="$prefix/share/icons/hicolor"
names=$(sed -n 's/.*<icon name="\([^"]*\)".*/\1/p' "$prefix/share/mime/packages/blendivore.xml")
[ "$(echo "$names" | wc -l)" -eq 12 ] || fail "the MIME types name $(echo "$names" | wc -l) icons, not 12"
[ "$(grep -c '<mime-type ' "$prefix/share/mime/packages/blendivore.xml")" -eq 12 ] || fail "not 12 MIME types"
grep -qx 'Icon=blendivore' "$entry" || fail "the entry names another icon"
sizes=(16 22 24 32 48 64 128 256)
rm "$icons/16x16/apps/other.png"
[ "$(find "$icons" -mindepth 1 -maxdepth 1 -type d | wc -l)" -eq ${#sizes[@]} ] || fail "the icons come in sizes $(ls "$icons" | tr '\n' ' ')"
# Nothing but the named icons: a stray file would be an icon no type names.
[ "$(find "$icons" -type f -name '*.png' | wc -l)" -eq $(( ${#sizes[@]} * 13 )) ] || fail "$(find "$icons" -type f | wc -l) icon files"
for size in "${sizes[@]}"; do
  folder="$icons/${size}x${size}"
  wanted=("$folder/apps/blendivore.png")
  for n in $names; do wanted+=("$folder/mimetypes/$n.png"); done
  for file in "${wanted[@]}"; do
    [ -f "$file" ] || fail "no icon $file"
    got=$(identify -format '%wx%h' "$file") || fail "$file is not a picture"
    [ "$got" = "${size}x${size}" ] || fail "$file is $got"
  done
done
# 6.
stage="$scratch/stage"
DESTDIR="$stage" cmake --install "$build" --prefix /usr > "$scratch/stage.log" 2>&1 || { cat "$scratch/stage.log"; fail "the staged install failed"; }
grep -qFx 'Exec="/usr/bin/blendivore" %F' "$stage/usr/share/applications/blendivore.desktop" ||
  fail "the staged entry's Exec is $(grep '^Exec=' "$stage/usr/share/applications/blendivore.desktop")"
[ "$(readlink "$stage/usr/bin/blendivore")" = ../lib/blendivore/bin/Blendivore ] || fail "the staged launcher is not a relative link"
[ -x "$stage/usr/lib/blendivore/bin/Blendivore" ] || fail "no editor in the stage"
[ ! -e "$stage/usr/share/mime/mime.cache" ] || fail "a staged install made the MIME cache"
[ ! -e "$stage/usr/share/applications/mimeinfo.cache" ] || fail "a staged install made the desktop entries' cache"
[ -z "$(find "$stage" -mindepth 1 -maxdepth 1 ! -name usr)" ] || fail "the staged install wrote outside its prefix"
echo "PASS"
