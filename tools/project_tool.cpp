// project_tool: reads a project file (".blp" or ".xml", by its name) and writes it again in the
// kind OUT's name asks for, or prints what it holds as JSON.
//
//   project_tool IN OUT      exit 0 when OUT is written; otherwise non-zero, with the message key
//                            ("FileLost", "OpenError", "VersionError", "NotProject", "SaveError")
//                            as the last line on standard error. Before it the editor's message on
//                            one line: the file named (IN, or OUT for SaveError), then ": reason"
//                            when the system or the reader gave one
//   project_tool --dump IN   the movie and every sequence with its key frames, dots and lines
//
// Files are named through the settings of this user as the editor would name them. OUT is saved
// as the editor saves a project: a binary OUT names its pictures by path, and those an XML IN
// carries are copied into the folder "NAME files" beside it (NAME the name of OUT without its
// extension). Nothing else is written but the files an XML project unpacks into the private
// temporary folder, which are removed again before the tool ends.
#include "editor/foundation/LocalGlobals.h"
#include "editor/foundation/MainText.h"
#include "editor/project/file/ProjectContent.h"
#include "tools/startup/ToolStartup.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cstdio>
#include <string>

namespace {

QJsonObject CaptionJson(const std::shared_ptr<CaptionPack>& caption) {
    if (!caption) return {};
    return {{"font", caption->Name}, {"text", caption->Text}, {"size", caption->TSize},
            {"x", double(caption->XPos)}, {"y", double(caption->YPos)}};
}

QJsonObject FrameJson(const FramePack& frame) {
    QJsonArray dots;
    for (int32_t i = 0; i < frame.TotalPT && size_t(i) < frame.PT.size(); ++i) {
        const Local::KEYPOINT& d = frame.PT[size_t(i)];
        dots.append(QJsonArray{double(d.x), double(d.y), d.Status});
    }
    QJsonArray lines;
    for (int32_t i = 0; i < frame.TotalCL && size_t(i) < frame.CL.size(); ++i)
        lines.append(QJsonArray{frame.CL[size_t(i)].Dot0, frame.CL[size_t(i)].Dot1});
    QJsonObject o{{"file", frame.File.NativePath()},
                  {"width", frame.mSourceSize.x},
                  {"height", frame.mSourceSize.y},
                  {"rotate", frame.mCrop.Rotate},
                  {"flip", frame.mCrop.Flip},
                  {"crop", QJsonArray{double(frame.mCrop.Zone.x1), double(frame.mCrop.Zone.y1), double(frame.mCrop.Zone.x2),
                                      double(frame.mCrop.Zone.y2)}},
                  {"filters", frame.mFilter.Total},
                  {"dots", dots},
                  {"lines", lines}};
    if (frame.mCaption) o.insert("caption", CaptionJson(frame.mCaption));
    return o;
}

// Each layer slot's whole record: its file, switch, two parameter words and camera keys.
template <typename Layers> QJsonArray LayerSettingsJson(const Layers& layers) {
    QJsonArray out;
    for (const auto& layer : layers) {
        if (!layer) {
            out.append(QJsonValue());
            continue;
        }
        out.append(QJsonObject{{"file", layer->File.NativePath()},
                               {"on", layer->On},
                               {"para1", layer->Para1},
                               {"para2", layer->Para2},
                               {"cameraKeys", layer->Camera ? layer->Camera->Point : -1}});
    }
    return out;
}

QJsonObject SequenceJson(const StoredSequence& s) {
    QJsonArray frames;
    for (const auto& frame : s.Frames) frames.append(frame ? QJsonValue(FrameJson(*frame)) : QJsonValue());
    QJsonArray curves;
    for (const auto& curve : s.mCurve) curves.append(curve ? curve->Point : 0);
    QJsonArray stuff;
    for (const auto& layer : s.mSeqStuff) stuff.append(layer ? QJsonValue(layer->File.NativePath()) : QJsonValue());
    QJsonObject o{{"description", s.Description},
                  {"visible", s.Visible},
                  {"frames", s.mFrames},
                  {"stay", QJsonArray{s.StayFrames[0], s.StayFrames[1]}},
                  {"morphType", s.mMorphType},
                  {"curvePoints", curves},
                  {"trackPoints", s.mTrack ? s.mTrack->Point : 0},
                  {"cameraKeys", s.mCamera ? s.mCamera->Point : 0},
                  {"layers", stuff},
                  {"layerSettings", LayerSettingsJson(s.mSeqStuff)},
                  {"filters", s.mFilter.Total},
                  {"keyFrames", frames}};
    if (s.mCaption) o.insert("caption", CaptionJson(s.mCaption));
    return o;
}

QJsonObject ProjectJson(const ProjectContent& p) {
    QJsonArray sequences;
    for (const auto& s : p.Sequences) sequences.append(SequenceJson(*s));
    QJsonArray stuff;
    for (const auto& layer : p.Movie.mStuff) stuff.append(layer ? QJsonValue(layer->File.NativePath()) : QJsonValue());
    QJsonObject movie{{"projectType", p.Movie.ProjectType},
                      {"sequences", p.Movie.SeqTotal},
                      {"sizeMode", p.Movie.SizeMode},
                      {"width", p.Movie.Width()},
                      {"height", p.Movie.Height()},
                      {"currentSequence", p.Movie.mpSeqNo},
                      {"autoAll", p.Movie.AutoAll},
                      {"autoLoop", p.Movie.AutoLoop},
                      {"autoReverse", p.Movie.AutoReverse},
                      {"autoSwitch", p.Movie.AutoSwitch},
                      {"layers", stuff},
                      {"layerSettings", LayerSettingsJson(p.Movie.mStuff)}};
    if (p.Movie.mCaption) movie.insert("caption", CaptionJson(p.Movie.mCaption));
    return {{"id", p.Head.ID},
            {"version", p.Head.Version},
            {"thumbnailBytes", p.Thumb ? p.Thumb->size() : 0},
            {"movie", movie},
            {"sequences", sequences}};
}

int Fail(ProjectError error) {
    std::fprintf(stderr, "%s\n", ErrorKey(error).toUtf8().constData());
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    tools::ToolStartup startup(argc, argv, tools::ToolStartup::Qt::Core);
    const QStringList args = startup.Arguments();
    const bool dump = args.size() == 3 && args[1] == QLatin1String("--dump");
    if (!dump && (args.size() != 3 || args[1].startsWith(QLatin1String("--")))) {
        std::fprintf(stderr, "usage: project_tool IN OUT\n       project_tool --dump IN\n");
        return 2;
    }
    tools::UseApplicationFolder();
    // The editor's messages, in the user's language.
    tools::UseTheUsersLanguage();

    ProjectContent project;
    const core::FolderItem in{QFileInfo(args[dump ? 2 : 1]).absoluteFilePath()};
    std::string openWhy;
    ProjectError error = OpenProjectContent(in, project, true, &openWhy);
    if (error != ProjectError::None) {
        const QString said = Common::MainFileLine(ErrorKey(error), in.NativePath(), QString::fromStdString(openWhy));
        std::fprintf(stderr, "%s\n", said.toUtf8().constData());
    } else {
        if (dump) {
            std::fputs(QJsonDocument(ProjectJson(project)).toJson(QJsonDocument::Indented).constData(), stdout);
        } else {
            project.Movie.mNowSeqNo = project.Movie.mpSeqNo;
            const core::FolderItem out(QFileInfo(args[2]).absoluteFilePath());
            std::string why;
            error = SaveProjectContent(out, project, &why);
            if (error != ProjectError::None) {
                const QString said = Common::MainFileLine(ErrorKey(error), out.NativePath(), QString::fromStdString(why));
                std::fprintf(stderr, "%s\n", said.toUtf8().constData());
            }
        }
    }
    RemoveExtraction(project);
    return error == ProjectError::None ? 0 : Fail(error);
}
