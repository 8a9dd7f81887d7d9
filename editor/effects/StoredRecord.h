// StoredRecord: what the project held of a tool window's record when the window last stored it, so
// that a store tells an edit from a click that changed nothing. The curve and camera windows edit
// their record in place, in the very object the sequences hold, so the object itself cannot say what
// it was: the window keeps the record's binary form at each load and store. A holder without a
// record follows the default one the window shows in its place.
#pragma once

#include "platform/framework/BinaryStream.h"

#include <QBuffer>
#include <QByteArray>

#include <memory>

template <typename Pack> class StoredRecord {
public:
    // `reset` makes a new record the one a holder that holds none follows.
    template <typename Reset> explicit StoredRecord(Reset reset) {
        Pack none;
        reset(none);
        mNone = Form(none);
    }

    // The window's record as the project holds it now, after a load or a store.
    void Keep(const std::shared_ptr<Pack>& record) {
        mKept = record;
        mKeptForm = Form(*record);
    }

    // Whether storing `record` into a holder that holds `held` changes the record the holder follows,
    // and so what a save writes of it.
    bool Changes(const std::shared_ptr<Pack>& held, const Pack& record) const {
        const QByteArray after = Form(record);
        if (!held) return after != mNone;
        if (held == mKept.lock()) return after != mKeptForm;
        return after != Form(*held);
    }

    // The record's binary form, as a project file holds it.
    static QByteArray Form(const Pack& record) {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        core::BinaryStream stream(buffer);
        record.WriteToFile(stream);
        return bytes;
    }

private:
    QByteArray mNone;
    std::weak_ptr<Pack> mKept;
    QByteArray mKeptForm;
};
