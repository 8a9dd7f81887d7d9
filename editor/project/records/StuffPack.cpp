// The effect layer's copy and its two forms.
#include "editor/project/records/StuffPack.h"

#include "editor/foundation/CommonBString.h"
#include "editor/foundation/CommonValues.h"
#include "editor/foundation/LocalXml.h"
#include "editor/project/records/RecordIO.h"
#include "editor/project/records/RecordProfile.h"
#include "editor/project/records/RefFileTable.h"
#include "editor/project/records/XmlForms.h"

// Copying the pack copies only the pointer to the camera, so the camera is cloned afterwards;
// otherwise moving the copy's layer would move the original's too.
std::shared_ptr<StuffPack> StuffPack::Clone() const {
    auto copy = std::make_shared<StuffPack>(*this);
    copy->Camera = Camera ? Camera->Clone() : nullptr;
    return copy;
}

void StuffPack::WriteToFile(core::BinaryStream& stream) const {
    // SavedFile may put another file in place of an unpacked copy while a save scope is open. If
    // it throws, nothing of this layer has been written yet, since the text is worked out before
    // WriteText runs. A layer without a file writes an empty text, which reads back as the null
    // file.
    RecordIO::WriteText(stream, File.IsNull() ? QString() : RecordIO::Profile().GetSystemPosFileName(ExtractedFiles::SavedFile(File)));
    stream.WriteInt16(On ? 1 : 0);
    // Para1 keeps all 32 bits: a value such as 0x40FFFFFF, which SequencePack::KeepsStuff tests
    // for, would not fit the 16 bits Para2 gets.
    stream.WriteInt32(Para1);
    stream.WriteInt16(int16_t(Para2));
    (Camera ? *Camera : CameraPack()).WriteToFile(stream);
}

void StuffPack::ReadFromFile(core::BinaryStream& stream) {
    const QString reference = Common::ReadBString(stream);
    File = reference.isEmpty() ? core::FolderItem() : RecordIO::Profile().GetFullPosFile(reference);
    On = stream.ReadInt16() != 0;
    Para1 = stream.ReadInt32();
    Para2 = stream.ReadInt16();
    Camera.reset();
    // A camera is in the stream even for a layer that had none, so it is read every time and
    // KeptCamera decides whether the layer holds it.
    auto camera = std::make_shared<CameraPack>();
    camera->ReadFromFile(stream);
    Camera = KeptCamera(camera);
}

void StuffPack::WriteToFile(core::XmlNode& parent, RefFileTable& project) const {
    core::XmlNode& e = Local::CreateChildXmlNode(QStringLiteral("Stuff"), parent);
    // The attribute must hold the reference the table answers, not the one asked for: when another
    // file already has that name, the answer is a numbered one, and the name asked for would lead
    // to the other file's picture.
    const QString reference = File.IsNull() ? QString() : project.SaveStuffFileToXml(XmlFileReference(File), File);
    e.SetAttribute(QStringLiteral("File"), reference);
    e.SetAttribute(QStringLiteral("On"), On ? QStringLiteral("True") : QStringLiteral("False"));
    e.SetAttribute(QStringLiteral("Para1"), Local::XmlText(Para1));
    e.SetAttribute(QStringLiteral("Para2"), Local::XmlText(Para2));
    (Camera ? *Camera : CameraPack()).WriteToFile(e);
}

void StuffPack::ReadFromFile(const core::XmlNode* element, const RefFileResolver& files) {
    const core::XmlNode& e = Local::Required(element, "Stuff");
    const QString reference = e.Attribute(QStringLiteral("File"));
    File = reference.isEmpty() ? core::FolderItem() : files.ResolveRefFile(reference);
    On = Common::CBoolStr(e.Attribute(QStringLiteral("On")));
    Para1 = Local::GetAttrInt_XML(QStringLiteral("Para1"), e);
    Para2 = Local::GetAttrInt_XML(QStringLiteral("Para2"), e);
    Camera.reset();
    auto camera = std::make_shared<CameraPack>();
    camera->ReadFromFile(e.Child(0));
    Camera = KeptCamera(camera);
}
