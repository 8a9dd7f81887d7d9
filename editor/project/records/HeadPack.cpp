// The head record's two forms, over the 16-byte head structure of Local.
#include "editor/project/records/HeadPack.h"

#include "editor/foundation/records/LocalHeadPack.h"
#include "editor/foundation/LocalXml.h"
#include "editor/project/records/XmlForms.h"

// Moves the head between its two fields and either stored form. The binary pair goes through a
// temporary Local structure, so a longer ID comes back cut, while the XML pair stores the ID
// whole.
void HeadPack::WriteToFile(core::BinaryStream& stream) const {
    Local::HeadPack_Deprecated head;
    head.ID(ID);
    head.Version = Version;
    stream.Write(head.StringValue(true));
}

void HeadPack::ReadFromFile(core::BinaryStream& stream) {
    Local::HeadPack_Deprecated head;
    // The read length is the structure's own size, which keeps the stream aligned with what the
    // writer put out. Neither reader compares ID or Version with the class constants; that is left
    // to the caller.
    head.StringValue(true, stream.Read(sizeof(head)));
    ID = head.ID();
    Version = head.Version;
}

void HeadPack::WriteToFile(core::XmlNode& parent) const {
    core::XmlNode& e = Local::CreateChildXmlNode(QStringLiteral("Head"), parent);
    e.SetAttribute(QStringLiteral("Id"), ID);
    e.SetAttribute(QStringLiteral("Version"), Local::XmlText(Version));
}

void HeadPack::ReadFromFile(const core::XmlNode* element) {
    const core::XmlNode& e = Local::Required(element, "Head");
    ID = e.Attribute(QStringLiteral("Id"));
    Version = Local::XmlTruncated(e.Attribute(QStringLiteral("Version")));
}
