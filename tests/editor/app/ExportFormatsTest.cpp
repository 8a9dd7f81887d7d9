// The export dialog's format list as File > Export Movie opens it in the running editor: the
// formats this system cannot write are greyed, with the reason beside them, and cannot be chosen;
// every other format can.
#include "editor/export/frmExport.h"
#include "editor/ui/ComboVB.h"
#include "editor/ui/PushButtonCP.h"
#include "tests/editor/app/ProgramWiringFixture.h"
#include "tests/editor/foundation/ModalHelper.h"

#include <QStandardItemModel>
#include <QTest>

#include <gtest/gtest.h>

#include <vector>

namespace apptest {
namespace {

class ExportFormats : public ProgramWiring {};

TEST_F(ExportFormats, TheFormatsThatCannotBeWrittenHereAreGreyedWithTheirReason) {
    StartWithTwoPictures();
    struct Row {
        QString text;
        bool enabled = false;
    };
    std::vector<Row> rows;
    std::vector<int> stepped;  // the row Down reaches from each row before a greyed one
    bool shown = false;
    WhenShown<frmExport>([&](frmExport* dialog) {
        shown = true;
        ComboVB* list = dialog->cboFormat;
        auto* model = qobject_cast<QStandardItemModel*>(list->model());
        for (int i = 0; i < list->count(); ++i)
            rows.push_back({list->itemText(i), model && model->item(i) && model->item(i)->isEnabled()});
        // Down with the keyboard passes over a greyed row.
        for (int from : {0, 4}) {
            list->setCurrentIndex(from);
            QTest::keyClick(list, Qt::Key_Down);
            stepped.push_back(list->currentIndex());
        }
        dialog->cmdCancel->click();
    });
    Choose("mnuFileSub", 14);  // File > Export Movie...
    ASSERT_TRUE(shown);
    ASSERT_EQ(rows.size(), 8u);
    // The rows in the settings' order of the formats; the reason of each that is not written here.
    const char* reasons[8] = {"", "AVI movies cannot be made on this system", "", "", "",
                              "Screen savers cannot be made on this system", "", ""};
    for (size_t i = 0; i < rows.size(); ++i) {
        const std::string text = rows[i].text.toStdString();
        const QLatin1String reason(reasons[i]);
        EXPECT_EQ(rows[i].enabled, reason.isEmpty()) << text;
        if (reason.isEmpty())
            EXPECT_FALSE(rows[i].text.contains(QChar(0x2014))) << text;
        else
            EXPECT_TRUE(rows[i].text.endsWith(QStringLiteral(" \u2014 ") + reason)) << text;
    }
    EXPECT_EQ(stepped, (std::vector<int>{2, 6}));
}

}  // namespace
}  // namespace apptest
