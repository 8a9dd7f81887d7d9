// Fuzzes the reading of skin packages: any bytes index to a whole package or are refused; a package
// that reads gives its settings to the settings store, every picture entry decodes within the size
// limits or is refused, each picture set draws in every mode, and every settings field evaluates as
// a layout expression.
#include "editor/foundation/ini/clsINI.h"
#include "editor/ui/skin/SkinExpression.h"
#include "editor/ui/skin/SkinPackage.h"
#include "editor/ui/skin/SkinPicture.h"
#include "editor/ui/skin/SkinPictureSet.h"

#include <QImage>
#include <QPainter>

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    QString reason;
    const std::optional<Skin::Package> package =
        Skin::Package::Read(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)), &reason);
    if (!package) return 0;

    std::vector<QImage> pictures;
    for (const Skin::PackageEntry& entry : package->Entries())
        if (entry.name.compare(QStringLiteral("skin"), Qt::CaseInsensitive) != 0)
            pictures.push_back(Skin::DecodePicture(package->Data(entry.name), &reason));
    QImage target(64, 48, QImage::Format_ARGB32_Premultiplied);
    target.fill(Qt::transparent);
    {
        QPainter g(&target);
        for (int32_t n = 0; n < int32_t(pictures.size()); ++n) {
            Skin::Tint(pictures[size_t(n)], 100, 0, -100);
            for (int32_t mode = 0; mode <= 9; ++mode) {
                try {
                    Skin::FaceGraphDrawKernel(g, pictures, -3, 2, 40 + n, 30 - n, n, mode);
                } catch (const std::out_of_range&) {
                } catch (const Skin::MissingPicture&) {
                }
            }
        }
    }

    clsINI ini(package->Block(), *package->Offset(QStringLiteral("skin")));
    Skin::LayoutFields fields;
    fields.Width = 800;
    fields.Height = 600;
    for (const char* section : {"TYPE", "CONTROL", "DIM0", "DIM1", "DIM2", "DIM3", "DIM4"})
        for (const char* key : {"BK", "ES", "ED", "PV", "PE", "FC", "ESLOAD", "ESCAP", "SQCOLOR", "MinSize",
                                "ESWMinMax", "EXYZ"}) {
            ini.Section(QString::fromLatin1(section));
            ini.Key(QString::fromLatin1(key));
            for (int field = 0; field < 8; ++field) Skin::GetExpValue(ini.MultiContent(field), fields);
        }
    return 0;
}
