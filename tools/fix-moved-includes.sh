#!/usr/bin/env bash
# Rewrites includes of headers that the source reorganisation moved to their new, root-relative paths.
# Run it after merging a branch that was started before the move:
#
#   tools/fix-moved-includes.sh            # every tracked C/C++ source and header
#   tools/fix-moved-includes.sh FILE...    # only these files
#
# Both spellings are rewritten: the old root-relative one (#include "engine/KeyFrame.h") and the bare
# one that the old include folders allowed (#include "KeyFrame.h"), the latter only where no header of
# that name sits beside the including file. Files stay where they are, and code that reached members
# which moved into objects of their own (the morph view's timing, captions, filters, overlay slots,
# effects and strip) still needs fixing by hand; the build says where.
set -euo pipefail
cd "$(dirname "$0")/.."

# old path -> new path, one header a line (engine/Blendivore.h stayed, but its bare spelling went with
# the engine's include folder)
moves="
engine/Blendivore.h                        engine/Blendivore.h
editor/bindings/DeclaresMail.h             editor/bindings/writers/DeclaresMail.h
editor/bindings/DeclaresMovie.h            editor/bindings/writers/DeclaresMovie.h
editor/bindings/DeclaresMovieSound.h       editor/bindings/writers/DeclaresMovieSound.h
editor/bindings/DeclaresPlayerPackage.h    editor/bindings/writers/DeclaresPlayerPackage.h
editor/bindings/PackagePlacement.h         editor/bindings/writers/PackagePlacement.h
editor/foundation/CommonTemporaryFolder.h  editor/foundation/settings/CommonTemporaryFolder.h
editor/foundation/LocalCameraPoint.h       editor/foundation/records/LocalCameraPoint.h
editor/foundation/LocalCropParam.h         editor/foundation/records/LocalCropParam.h
editor/foundation/LocalFilterParam.h       editor/foundation/records/LocalFilterParam.h
editor/foundation/LocalFontProp.h          editor/foundation/records/LocalFontProp.h
editor/foundation/LocalFrameView.h         editor/foundation/records/LocalFrameView.h
editor/foundation/LocalHeadPack.h          editor/foundation/records/LocalHeadPack.h
editor/foundation/LocalMyColor.h           editor/foundation/records/LocalMyColor.h
editor/foundation/LocalPoints.h            editor/foundation/records/LocalPoints.h
editor/foundation/LocalRecordImage.h       editor/foundation/records/LocalRecordImage.h
editor/foundation/LocalRecords.h           editor/foundation/records/LocalRecords.h
editor/foundation/LocalRects.h             editor/foundation/records/LocalRects.h
editor/foundation/ProfileCatalogue.h       editor/foundation/settings/ProfileCatalogue.h
editor/foundation/ProfileCatalogueRows.h   editor/foundation/settings/ProfileCatalogueRows.h
editor/foundation/ProfilePlaces.h          editor/foundation/settings/ProfilePlaces.h
editor/foundation/ProfileValueKinds.h      editor/foundation/settings/ProfileValueKinds.h
editor/foundation/clsINI.h                 editor/foundation/ini/clsINI.h
editor/foundation/clsPreferences.h         editor/foundation/ini/clsPreferences.h
editor/foundation/clsProfile.h             editor/foundation/settings/clsProfile.h
engine/AnimatedGif.h                       engine/output/AnimatedGif.h
engine/ByteSink.h                          platform/imageio/ByteSink.h
engine/Camera.h                            engine/timing/Camera.h
engine/Caption.h                           engine/captions/Caption.h
engine/Curve.h                             engine/timing/Curve.h
engine/CurveDrawing.h                      engine/timing/CurveDrawing.h
engine/DrawTarget.h                        engine/draw/DrawTarget.h
engine/Filter.h                            engine/filters/Filter.h
engine/GifEncoder.h                        platform/imageio/GifEncoder.h
engine/Graph.h                             engine/draw/Graph.h
engine/KeyFrame.h                          engine/keyframe/KeyFrame.h
engine/MemImage.h                          engine/image/MemImage.h
engine/MorphView.h                         engine/morph/MorphView.h
engine/OutputFile.h                        platform/imageio/OutputFile.h
engine/OverlayLayers.h                     engine/overlays/OverlayLayers.h
engine/PictureWriters.h                    platform/imageio/PictureWriters.h
engine/PowerImage.h                        engine/image/PowerImage.h
engine/StretchedImage.h                    engine/image/StretchedImage.h
engine/SwfEncoding.h                       platform/swf/SwfEncoding.h
engine/SwfMovie.h                          platform/swf/SwfMovie.h
engine/SwfSound.h                          platform/swf/SwfSound.h
engine/Track.h                             engine/timing/Track.h
engine/Transform.h                         engine/geometry/Transform.h
engine/Triangle.h                          engine/geometry/Triangle.h
engine/zor/FaceFitting.h                   engine/face/FaceFitting.h
platform/core/BinaryStream.h               platform/framework/BinaryStream.h
platform/core/FileType.h                   platform/framework/FileType.h
platform/core/FolderItem.h                 platform/framework/FolderItem.h
platform/core/LeadingNumber.h              platform/framework/LeadingNumber.h
platform/core/MemoryBlock.h                platform/framework/MemoryBlock.h
platform/core/XmlDocument.h                platform/framework/XmlDocument.h
platform/core/ZipArchive.h                 platform/framework/ZipArchive.h
tests/editor/foundation/ProfileSandbox.h   tests/editor/foundation/settings/ProfileSandbox.h
tests/engine/CaptionTestKernels.h          tests/engine/captions/CaptionTestKernels.h
tests/engine/CurveCanvas.h                 tests/engine/timing/CurveCanvas.h
tests/engine/KeyFrameEditingFixture.h      tests/engine/keyframe/KeyFrameEditingFixture.h
tests/engine/OutputTestSupport.h           tests/engine/output/OutputTestSupport.h
"

if [ $# -eq 0 ]; then
  mapfile -t files < <(git ls-files '*.h' '*.hpp' '*.c' '*.cc' '*.cpp' '*.inc')
else
  files=("$@")
fi
[ ${#files[@]} -gt 0 ] || exit 0

# A file is written (and so touched) only when one of its includes changes.
MOVES="$moves" perl -e '
  for (split /\n/, $ENV{MOVES}) {
    my ($old, $new) = split " ";
    next unless $new;
    $path{$old} = $new;
    (my $base = $old) =~ s{.*/}{};
    $bare{$base} = $new;
  }
  for my $file (@ARGV) {
    (my $dir = $file) =~ s{[^/]*$}{};
    open(my $in, "<", $file) or die "$file: $!\n";
    my $text = do { local $/; <$in> };
    close $in;
    my $was = $text;
    $text =~ s{^(\s*#\s*include\s*")([^"]+)"}{
      my ($lead, $h) = ($1, $2);
      my $to = $path{$h} // (index($h, "/") < 0 && !-e "$dir$h" ? $bare{$h} : undef);
      $lead . ($to // $h) . "\""
    }gme;
    next if $text eq $was;
    open(my $out, ">", $file) or die "$file: $!\n";
    print $out $text;
    close $out or die "$file: $!\n";
    print "$file\n";
  }' "${files[@]}"
