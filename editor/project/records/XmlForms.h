// The XML forms of the shared structures that records carry: one element per structure with its
// fields as attributes, and arrays as "Item" children. Numbers are written in the C locale; Singles
// in the shortest text that reads back to the same value.
#pragma once

#include "editor/foundation/records/LocalCameraPoint.h"
#include "editor/foundation/records/LocalCropParam.h"
#include "editor/foundation/records/LocalFilterParam.h"
#include "editor/foundation/records/LocalPoints.h"
#include "editor/foundation/records/LocalRects.h"
#include "platform/framework/XmlDocument.h"

#include <QString>
#include <QStringView>

#include <cstdint>
#include <span>

namespace Local {

// ---- Number texts.
QString XmlText(int32_t value);
QString XmlText(float value);
// The decimal reading of a Single: the leading number of the text (optional sign, digits, point,
// fraction, exponent) rounded to the nearest Single; 0 when the text starts with no number. A
// number no Single can hold (infinite, NaN, beyond the range) throws RecordReadError.
float XmlSingle(QStringView text);
// The truncating reading: the leading number truncated toward zero, held to the Int32 range.
int32_t XmlTruncated(QStringView text);

// ---- Writers: a new element named `name` appended to `parent`, fields as attributes.
void WriteXML_POINTAPI(const QString& name, const POINTAPI& value, core::XmlNode& parent);
void WriteXML_RECTWH(const QString& name, const RECTWH& value, core::XmlNode& parent);
void WriteXML_EDITRECT(const QString& name, const EDITRECT& value, core::XmlNode& parent);
void WriteXML_CROPPARAM(const QString& name, const CROP_PARAM& value, core::XmlNode& parent);
void WriteXML_FILTERPARAM(const QString& name, const FILTER_PARAM& value, core::XmlNode& parent);
void WriteXML_KEYPOINT(const QString& name, const KEYPOINT& value, core::XmlNode& parent);
void WriteXML_CONNECTLINE(const QString& name, const CONNECTLINE& value, core::XmlNode& parent);
// Sets the six attributes on an element the caller made.
void WriteXML_CameraPoint(const CAMERAPOINT& value, core::XmlNode& element);
void WriteXML_ArrayInt(const QString& name, std::span<const int32_t> values, core::XmlNode& parent);
void WriteXML_Child(const QString& name, const QString& text, core::XmlNode& parent);
void WriteXML_ChildItem(const QString& text, core::XmlNode& parent);
void WriteXML_ChildPoint(const QString& x, const QString& y, core::XmlNode& parent);

// ---- Readers: handed the structure's own element; a null element throws RecordReadError.
POINTAPI ReadXML_POINTAPI(const core::XmlNode* element);
RECTWH ReadXML_RECTWH(const core::XmlNode* element);
EDITRECT ReadXML_EDITRECT(const core::XmlNode* element);
// The zone is the first child, whatever its name; a crop without one throws.
CROP_PARAM ReadXML_CROPPARAM(const core::XmlNode* element);
// "Total" as written, then at most ten children into blocks 0 to 9; blocks without a child stay 0.
FILTER_PARAM ReadXML_FILTERPARAM(const core::XmlNode* element);
KEYPOINT ReadXML_KEYPOINT(const core::XmlNode* element);
CONNECTLINE ReadXML_CONNECTLINE(const core::XmlNode* element);
CAMERAPOINT ReadXML_CameraPoint(const core::XmlNode* element);
// Fill the first min(children, size) elements in place from the children's texts; the rest keep
// their values. A child without text throws.
void ReadXML_IntArray(const core::XmlNode* element, std::span<int32_t> values);
void ReadXML_SingleArray(const core::XmlNode* element, std::span<float> values);

// The element itself, or RecordReadError naming what is missing when it is null.
const core::XmlNode& Required(const core::XmlNode* element, const char* what);

}  // namespace Local
