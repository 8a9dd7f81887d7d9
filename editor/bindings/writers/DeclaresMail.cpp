// The attachments that can be read, then the mail program.
#include "editor/bindings/writers/DeclaresMail.h"

#include "editor/foundation/MailHandOff.h"

#include <QFile>
#include <QFileInfo>

#include <stdexcept>

namespace Declares {

// Filters the attachments first, then hands them over with the text in one message. Entries that
// fail the filter are dropped without a word, so a mail can go out with fewer files than count,
// even none, while a wrong array throws before anything is sent.
QStringList MailAttachments(int32_t count, const std::vector<core::FolderItem>* attachments) {
    QStringList paths;
    // Comes before the null check, so a null array is accepted with a count of 0 or less.
    if (count < 1) return paths;
    if (!attachments) throw std::invalid_argument("nil array passed to libSendMail");
    if (size_t(count) > attachments->size()) throw std::out_of_range("count beyond the array passed to libSendMail");
    for (int32_t i = 0; i < count; ++i) {
        const core::FolderItem& file = (*attachments)[size_t(i)];
        if (file.IsNull()) continue;
        const QFileInfo info(file.NativePath());
        if (!info.isFile()) continue;
        // Opening the file is the test of readability; it closes again at the end of each pass.
        QFile readable(info.absoluteFilePath());
        if (!readable.open(QIODevice::ReadOnly)) continue;
        paths << info.absoluteFilePath();
    }
    return paths;
}

bool libSendMail(const QString& recipient, const QString& subject, const QString& body, int32_t count,
                 const std::vector<core::FolderItem>* attachments, QString* error) {
    const Local::MailMessage message{recipient, subject, body, MailAttachments(count, attachments)};
    QString reason;
    const bool sent = Local::SendMail(message, reason);
    // Written after a success too, replacing the caller's earlier text.
    if (error) *error = reason;
    return sent;
}

}  // namespace Declares
