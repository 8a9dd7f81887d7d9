// The mail hand-off of Declares: a message with the attachments that can be read, handed to the
// user's mail program.
#pragma once

#include "platform/framework/FolderItem.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

namespace Declares {

// The full paths of the first `count` entries of `attachments` that are files that can be read, in
// order; empty entries, missing files, folders and unreadable files are left out. A null array with
// a count of 1 or more raises std::invalid_argument, a count beyond the array std::out_of_range.
QStringList MailAttachments(int32_t count, const std::vector<core::FolderItem>* attachments);

// Hands the message to the mail program (Local::SendMail): the recipient (empty for none, else one
// bare address), subject, body and the readable attachments. False, with the reason in `error` when
// given, when the mail program could not run or reported a failure; the caller tells the user.
bool libSendMail(const QString& recipient, const QString& subject, const QString& body, int32_t count,
                 const std::vector<core::FolderItem>* attachments, QString* error = nullptr);

}  // namespace Declares
