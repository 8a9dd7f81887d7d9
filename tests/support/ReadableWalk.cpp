// The measures of a window's texts: width and height in the control's font against the style's room
// for the text, the text's box against its window and the other texts, colours against the drawn
// background; the items of lists and trees against their cells, named pictures by their pixels,
// controls against the frame around them, and the names of the controls a user sets. A control a
// scroll area shows only in part is left for the place of the scroll that shows it whole.
#include "tests/support/ReadableWalk.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionGroupBox>
#include <QStyleOptionViewItem>
#include <QTabBar>
#include <QTextDocument>
#include <QTreeView>

#include <algorithm>
#include <vector>

namespace testsupport {
namespace {

// Room a window manager's title bar keeps beside the title for the close button and its margins.
constexpr int kTitleBarButtons = 40;

// The text as drawn: a single '&' marks the mnemonic and is not shown, "&&" shows one '&'.
QString Shown(QString text) {
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return text;
}

QString Quoted(const QString& text) { return QLatin1Char('"') + QString(text).replace('\n', QStringLiteral("\\n")) + QLatin1Char('"'); }

QString Name(const QWidget* w) {
    QString name = QString::fromLatin1(w->metaObject()->className());
    if (!w->objectName().isEmpty()) name += QLatin1Char(' ') + w->objectName();
    return name;
}


// A control a scroll area that scrolls shows only in part now: its whole is seen, and measured, at
// another place of the scroll.
bool CutByScroll(const QWidget* w) {
    for (const QWidget* p = w->parentWidget(); p && !p->isWindow(); p = p->parentWidget()) {
        const auto* area = qobject_cast<const QScrollArea*>(p);
        if (!area || (area->verticalScrollBar()->maximum() == 0 && area->horizontalScrollBar()->maximum() == 0)) continue;
        const QWidget* view = area->viewport();
        if (!QRect(view->mapToGlobal(QPoint(0, 0)), view->size()).contains(QRect(w->mapToGlobal(QPoint(0, 0)), w->size())))
            return true;
    }
    return false;
}

QPalette::ColorGroup Group(const QWidget* w) { return w->isEnabled() ? QPalette::Active : QPalette::Disabled; }

class Walk {
public:
    Walk(QWidget* window, const QString& where) : mWindow(window), mWhere(where), mShot(Shot(window)) {}

    // The window as shown, one picture pixel a device-independent pixel: on a scaled screen the
    // grab has the screen's pixels and is brought down to the coordinates the controls give.
    static QImage Shot(QWidget* window) {
        const QImage shot = window->grab().toImage();
        return shot.size() == window->size() ? shot : shot.scaled(window->size(), Qt::IgnoreAspectRatio, Qt::FastTransformation);
    }

    QStringList Faults() {
        Title();
        for (QWidget* w : mWindow->findChildren<QWidget*>()) {
            if (!w->isVisibleTo(mWindow) || w->window() != mWindow) continue;
            // a part of the window folded away below its bottom edge is not shown
            if (!mWindow->rect().intersects(InWindow(w, w->rect())) || CutByScroll(w)) continue;
            if (auto* l = qobject_cast<QLabel*>(w)) Label(l);
            else if (auto* b = qobject_cast<QPushButton*>(w)) Push(b);
            else if (auto* c = qobject_cast<QCheckBox*>(w)) Mark(c, QStyle::SE_CheckBoxContents, QStyle::SE_CheckBoxIndicator, QStyle::PE_IndicatorCheckBox);
            else if (auto* r = qobject_cast<QRadioButton*>(w)) Mark(r, QStyle::SE_RadioButtonContents, QStyle::SE_RadioButtonIndicator, QStyle::PE_IndicatorRadioButton);
            else if (auto* box = qobject_cast<QComboBox*>(w)) Combo(box);
            else if (auto* bar = qobject_cast<QTabBar*>(w)) Tabs(bar);
            else if (auto* view = qobject_cast<QAbstractItemView*>(w)) Items(view);
            else if (!qobject_cast<QAbstractButton*>(w) && !w->accessibleName().isEmpty()) Picture(w);
            Crossing(w);
        }
        Overlaps();
        return mFaults;
    }

    QStringList Unnamed() {
        for (QWidget* w : mWindow->findChildren<QWidget*>())
            if (w->isVisibleTo(mWindow) && w->window() == mWindow) Named(w);
        return mFaults;
    }

private:
    void Fault(const QWidget* w, const QString& text, const QString& what) {
        mFaults << mWhere + QStringLiteral(": ") + Name(w) + QLatin1Char(' ') + Quoted(text) + QStringLiteral(": ") + what;
    }

    QRect InWindow(const QWidget* w, QRect r) const { return r.translated(w->mapTo(mWindow, QPoint(0, 0))); }

    // The room check of a text of size `need` placed in `room` (widget coordinates).
    void Room(const QWidget* w, const QString& text, QSize need, QRect room) {
        if (need.width() > room.width())
            Fault(w, text, QStringLiteral("needs %1 pixels across, the control gives %2").arg(need.width()).arg(room.width()));
        if (need.height() > room.height())
            Fault(w, text, QStringLiteral("needs %1 pixels high, the control gives %2").arg(need.height()).arg(room.height()));
    }

    // The text's own box must lie inside every parent up to the window, or they cut it.
    void Inside(const QWidget* w, const QString& text, QRect box) {
        box = InWindow(w, box);
        mBoxes.push_back({w, text, box});
        for (const QWidget* p = w->parentWidget(); p; p = p->parentWidget()) {
            const QRect area = p == mWindow ? mWindow->rect() : InWindow(p, p->rect());
            if (!area.contains(box)) {
                Fault(w, text, QStringLiteral("runs out of %1 (text at %2,%3 %4x%5, room %6,%7 %8x%9)")
                                   .arg(p == mWindow ? QStringLiteral("the window") : Name(p))
                                   .arg(box.x()).arg(box.y()).arg(box.width()).arg(box.height())
                                   .arg(area.x()).arg(area.y()).arg(area.width()).arg(area.height()));
                return;
            }
            if (p == mWindow) return;
        }
    }

    void Contrast(const QWidget* w, const QString& text, QColor fg, QRect area) {
        const QColor bg = Background(mShot, InWindow(w, area));
        const double ratio = ContrastRatio(fg, bg);
        if (ratio < kTextContrast)
            Fault(w, text, QStringLiteral("text %1 on %2 has a contrast of %3:1, below %4:1")
                               .arg(fg.name(), bg.name()).arg(ratio, 0, 'f', 2).arg(kTextContrast));
    }

    void Title() {
        const QString title = mWindow->windowTitle();
        if (title.isEmpty()) return;
        const int need = QFontMetrics(QApplication::font()).horizontalAdvance(title);
        if (need + kTitleBarButtons > mWindow->width())
            Fault(mWindow, title, QStringLiteral("the title needs %1 pixels and the close button %2, the window is %3 wide")
                                      .arg(need).arg(kTitleBarButtons).arg(mWindow->width()));
    }

    void Label(QLabel* l) {
        if (l->text().isEmpty() || !l->pixmap().isNull()) return;
        QString text = l->text();
        if (l->textFormat() == Qt::RichText || (l->textFormat() == Qt::AutoText && Qt::mightBeRichText(text))) {
            QTextDocument doc;
            doc.setHtml(text);
            text = doc.toPlainText();
        } else if (l->buddy()) {
            text = Shown(text);
        }
        if (text.trimmed().isEmpty()) return;
        const QFontMetrics fm(l->font());
        QRect room = l->contentsRect().adjusted(l->margin(), l->margin(), -l->margin(), -l->margin());
        const int flags = int(l->alignment()) | (l->wordWrap() ? Qt::TextWordWrap : 0);
        QSize need = fm.boundingRect(QRect(0, 0, l->wordWrap() ? room.width() : 100000, 100000), flags & ~Qt::AlignVertical_Mask & ~Qt::AlignHorizontal_Mask, text).size();
        if (l->wordWrap()) {
            // a word longer than the line still runs over; a zero-width space lets a line break
            for (const QString& word : text.split(QRegularExpression(QStringLiteral("[\\s\\x{200B}]+")), Qt::SkipEmptyParts))
                need.setWidth(std::max(need.width(), fm.horizontalAdvance(word)));
        }
        Room(l, text, need, room);
        const QRect box = QStyle::alignedRect(l->layoutDirection(), l->alignment(), need, room);
        Inside(l, text, box);
        Contrast(l, text, l->palette().color(Group(l), l->foregroundRole()), l->rect());
    }

    void Push(QPushButton* b) {
        const QString text = Shown(b->text());
        if (text.isEmpty()) return;
        QStyleOptionButton opt;
        opt.initFrom(b);
        opt.text = b->text();
        opt.icon = b->icon();
        opt.iconSize = b->iconSize();
        if (b->autoDefault()) opt.features |= QStyleOptionButton::AutoDefaultButton;
        if (b->isDefault()) opt.features |= QStyleOptionButton::DefaultButton;
        if (b->isFlat()) opt.features |= QStyleOptionButton::Flat;
        QRect room = b->style()->subElementRect(QStyle::SE_PushButtonContents, &opt, b);
        if (!b->icon().isNull()) room.setWidth(room.width() - b->iconSize().width() - 4);
        const QFontMetrics fm(b->font());
        const QSize need(fm.horizontalAdvance(text), fm.height());
        Room(b, text, need, room);
        mBoxes.push_back({b, text, InWindow(b, QStyle::alignedRect(b->layoutDirection(), Qt::AlignCenter, need, room))});
        Contrast(b, text, b->palette().color(Group(b), b->foregroundRole()), b->rect().adjusted(3, 3, -3, -3));
    }

    void Mark(QAbstractButton* b, QStyle::SubElement contents, QStyle::SubElement indicator, QStyle::PrimitiveElement mark) {
        const QString text = Shown(b->text());
        QStyleOptionButton opt;
        opt.initFrom(b);
        opt.text = b->text();
        QStyle* style = b->style();
        const QRect box = style->subElementRect(indicator, &opt, b);
        if (!text.isEmpty()) {
            const QRect room = style->subElementRect(contents, &opt, b);
            const QFontMetrics fm(b->font());
            // a text of several lines is drawn line under line
            const QSize need = fm.size(0, text);
            Room(b, text, need, room);
            Inside(b, text, QStyle::alignedRect(b->layoutDirection(), Qt::AlignLeft | Qt::AlignVCenter, need, room));
            Contrast(b, text, b->palette().color(Group(b), b->foregroundRole()), b->rect());
        }
        // The unticked box as the style draws it on the background behind the control: some part of
        // it must stand out of that background.
        const QColor bg = Background(mShot, InWindow(b, b->rect()), InWindow(b, box));
        QImage drawn(box.size(), QImage::Format_ARGB32);
        drawn.fill(bg);
        {
            QPainter p(&drawn);
            QStyleOptionButton off = opt;
            off.rect = QRect(QPoint(0, 0), box.size());
            off.state = (off.state & ~QStyle::State_On) | QStyle::State_Off;
            style->drawPrimitive(mark, &off, &p, b);
        }
        double best = 1.0;
        for (int y = 0; y < drawn.height(); ++y)
            for (int x = 0; x < drawn.width(); ++x) best = std::max(best, ContrastRatio(QColor::fromRgb(drawn.pixel(x, y)), bg));
        if (best < kMarkContrast)
            Fault(b, text, QStringLiteral("its %1 stands out of %2 at %3:1 at most, below %4:1")
                               .arg(mark == QStyle::PE_IndicatorCheckBox ? QStringLiteral("check box") : QStringLiteral("radio mark"), bg.name())
                               .arg(best, 0, 'f', 2).arg(kMarkContrast));
    }

    void Combo(QComboBox* c) {
        QStyleOptionComboBox opt;
        opt.initFrom(c);
        opt.editable = c->isEditable();
        opt.frame = c->hasFrame();
        opt.subControls = QStyle::SC_All;
        opt.currentText = c->currentText();
        const QRect room = c->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, c);
        const QFontMetrics fm(c->font());
        // The file dialog's folder box lists whole paths, as long as the folders' names; it shows
        // their ends elided, as the toolkit draws it.
        const bool paths = c->objectName() == QStringLiteral("lookInCombo") && qobject_cast<QFileDialog*>(mWindow);
        for (int i = 0; i < c->count() && !paths; ++i) {
            const QString text = c->itemText(i);
            if (text.isEmpty()) continue;
            int need = fm.horizontalAdvance(text);
            if (!c->itemIcon(i).isNull()) need += c->iconSize().width() + 4;
            // An item that cannot be chosen never shows in the box, only in the box's list, which
            // is measured as it opens.
            const bool chosen = c->model()->flags(c->model()->index(i, c->modelColumn())) & Qt::ItemIsEnabled;
            if (chosen && need > room.width())
                Fault(c, text, QStringLiteral("item %1 needs %2 pixels across, the box shows %3").arg(i).arg(need).arg(room.width()));
        }
        // The box's list as a click opens it: each row against the part of it the list shows.
        if (!paths && c->isEnabled() && c->count() > 0 && !c->isEditable()) {
            c->showPopup();
            if (c->view()->isVisible()) Items(c->view(), c);
            c->hidePopup();
        }
        if (!c->currentText().isEmpty())
            Contrast(c, c->currentText(), c->palette().color(Group(c), c->isEditable() ? QPalette::Text : QPalette::ButtonText), room);
    }

    void Tabs(QTabBar* bar) {
        const QFontMetrics fm(bar->font());
        const int padding = bar->style()->pixelMetric(QStyle::PM_TabBarTabHSpace, nullptr, bar);
        for (int i = 0; i < bar->count(); ++i) {
            const QString text = Shown(bar->tabText(i));
            const int need = fm.horizontalAdvance(text) + padding;
            if (need > bar->tabRect(i).width())
                Fault(bar, text, QStringLiteral("tab %1 needs %2 pixels with its padding, it is %3 wide").arg(i).arg(need).arg(bar->tabRect(i).width()));
        }
    }

    // Each item a list, tree or table holds, scrolled into sight as a user scrolls to it: its text,
    // icon and margins as its delegate asks for them, against the part of its cell the view shows.
    // A text shortened to its cell, with the whole of it in the item's tool tip, as long paths are
    // shown, needs no more than its cell; the part of the cell the view cuts off is lost all the same.
    void Items(QAbstractItemView* view, const QComboBox* menuOf = nullptr) {
        const QAbstractItemModel* model = view->model();
        if (!model) return;
        const QRect shown = view->viewport()->rect();
        const QModelIndex root = view->rootIndex();
        const auto* tree = qobject_cast<QTreeView*>(view);
        QScrollBar* across = view->horizontalScrollBar();
        QScrollBar* down = view->verticalScrollBar();
        const int wasAcross = across->value(), wasDown = down->value();
        for (int row = 0; row < std::min(model->rowCount(root), 2000); ++row) {
            for (int column = 0; column < model->columnCount(root); ++column) {
                if (tree && tree->isColumnHidden(column)) continue;
                const QModelIndex index = model->index(row, column, root);
                QRect cell = view->visualRect(index);
                if (!cell.isEmpty() && !cell.intersects(shown)) {
                    view->scrollTo(index);
                    cell = view->visualRect(index);
                }
                if (cell.isEmpty()) continue;
                const QString text = index.data(Qt::DisplayRole).toString();
                if (text.isEmpty()) continue;
                QStyleOptionViewItem opt;
                opt.initFrom(view);
                opt.font = view->font();
                opt.rect = cell;
                opt.decorationSize = view->iconSize().isValid() ? view->iconSize()
                    : QSize(view->style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, view),
                            view->style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, view));
                opt.showDecorationSelected = view->style()->styleHint(QStyle::SH_ItemView_ShowDecorationSelected, nullptr, view);
                QSize need = view->itemDelegateForIndex(index)->sizeHint(opt, index);
                if (menuOf) {
                    // a combo box's rows are drawn as its style draws menu items: the row drawn on
                    // a strip far wider than the list, its text's ink from its first pixel to its
                    // last, with as much room after it as before it
                    QStyleOptionViewItem wide = opt;
                    wide.rect = QRect(0, 0, 4000, cell.height());
                    QImage strip(wide.rect.size(), QImage::Format_ARGB32);
                    strip.fill(view->palette().color(QPalette::Base));
                    {
                        QPainter painter(&strip);
                        view->itemDelegateForIndex(index)->paint(&painter, wide, index);
                    }
                    const QColor ground = Background(strip, strip.rect());
                    int first = -1, last = -1;
                    for (int x = 0; x < strip.width(); ++x)
                        for (int y = 0; y < strip.height(); ++y)
                            if (ContrastRatio(QColor::fromRgb(strip.pixel(x, y)), ground) > 1.5) {
                                if (first < 0) first = x;
                                last = x;
                                break;
                            }
                    need.setWidth(first < 0 ? 0 : last + 1 + first);
                }
                const int left = std::max(cell.left(), shown.left()), right = std::min(cell.right(), shown.right());
                const bool shortened = view->textElideMode() != Qt::ElideNone && index.data(Qt::ToolTipRole).toString() == text;
                const int needed = shortened ? std::min(need.width(), cell.width()) : need.width();
                if (needed > right - left + 1)
                    Fault(view, text, QStringLiteral("item %1 (column %2) needs %3 pixels across, the view shows %4")
                                          .arg(row).arg(column).arg(needed).arg(std::max(0, right - left + 1)));
            }
        }
        across->setValue(wasAcross);
        down->setValue(wasDown);
    }

    // A picture that stands for a text (a text picture names itself in its tool tip) or for marks:
    // what is drawn inside its edges, where frames and rounded corners lie, against its ground.
    void Picture(QWidget* w) {
        if (!w->findChildren<QWidget*>(Qt::FindDirectChildrenOnly).isEmpty()) return;
        const QRect area = InWindow(w, w->rect());
        const int edge = std::min(4, std::min(area.width(), area.height()) / 4);
        const QRect inner = area.adjusted(edge, edge, -edge, -edge) & mShot.rect();
        const QColor ground = Background(mShot, area);
        double best = 1.0;
        for (int y = inner.top(); y <= inner.bottom(); ++y)
            for (int x = inner.left(); x <= inner.right(); ++x) best = std::max(best, ContrastRatio(QColor::fromRgb(mShot.pixel(x, y)), ground));
        const bool text = w->toolTip() == w->accessibleName();
        const double least = text ? kTextContrast : kMarkContrast;
        if (best < least)
            Fault(w, w->accessibleName(), QStringLiteral("its %1 picture stands out of %2 at %3:1 at most, below %4:1")
                                              .arg(text ? QStringLiteral("text") : QStringLiteral("mark"), ground.name())
                                              .arg(best, 0, 'f', 2).arg(least));
    }

    // The frame a group box or a framed panel draws, in its parent's coordinates: the room inside
    // its line.
    static QRect FrameRoom(const QWidget* frame) {
        if (const auto* group = qobject_cast<const QGroupBox*>(frame)) {
            if (group->isFlat()) return {};
            QStyleOptionGroupBox opt;
            opt.initFrom(group);
            opt.text = group->title();
            opt.lineWidth = 1;
            opt.subControls = QStyle::SC_GroupBoxFrame | (group->title().isEmpty() ? QStyle::SC_None : QStyle::SC_GroupBoxLabel);
            const QRect line = group->style()->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxFrame, group);
            return line.adjusted(1, 1, -1, -1).translated(group->pos());
        }
        if (frame->metaObject() == &QFrame::staticMetaObject) {
            const auto* panel = static_cast<const QFrame*>(frame);
            if (panel->frameShape() == QFrame::NoFrame || panel->frameWidth() == 0) return {};
            return panel->contentsRect().translated(panel->pos());
        }
        return {};
    }

    // A control inside a group box or a framed panel, or laid over one beside it, stays inside the
    // frame's line; a label's own text is what must stay inside.
    void Crossing(QWidget* w) {
        QWidget* parent = w->parentWidget();
        if (!parent || w->isWindow() || qobject_cast<QLabel*>(w)) return;
        std::vector<std::pair<const QWidget*, QRect>> frames;
        if (const QRect room = FrameRoom(parent); !room.isEmpty())
            frames.push_back({parent, room.translated(-parent->pos())});
        for (QWidget* sibling : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (sibling != w && sibling->isVisibleTo(mWindow) && sibling->geometry().intersects(w->geometry()))
                if (const QRect room = FrameRoom(sibling); !room.isEmpty()) frames.push_back({sibling, room});
        for (const auto& [frame, room] : frames)
            if (!room.contains(w->geometry()) && !w->geometry().contains(frame->geometry()))
                Fault(w, Text(w), QStringLiteral("crosses the frame of %1 (control at %2,%3 %4x%5, inside the frame %6,%7 %8x%9)")
                                      .arg(Name(frame)).arg(w->x()).arg(w->y()).arg(w->width()).arg(w->height())
                                      .arg(room.x()).arg(room.y()).arg(room.width()).arg(room.height()));
    }

    // A control the user sets has a name, as Qt gives it to a screen reader: its own accessible
    // name, the text of a label whose buddy it is, or its group box's title.
    void Named(QWidget* w) {
        const bool input = (qobject_cast<QAbstractSlider*>(w) && !qobject_cast<QScrollBar*>(w)) ||
                           qobject_cast<QAbstractSpinBox*>(w) || qobject_cast<QComboBox*>(w) ||
                           (qobject_cast<QLineEdit*>(w) && !qobject_cast<QAbstractSpinBox*>(w->parentWidget()) &&
                            !qobject_cast<QComboBox*>(w->parentWidget()));
        if (!input) return;
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(w);
        if (face && !face->text(QAccessible::Name).trimmed().isEmpty()) return;
        Fault(w, Text(w), QStringLiteral("has no label: no accessible name, no label with it as buddy, no group box title"));
    }

    // Two texts of the window drawn over each other.
    void Overlaps() {
        for (size_t i = 0; i < mBoxes.size(); ++i)
            for (size_t j = i + 1; j < mBoxes.size(); ++j) {
                const Box& a = mBoxes[i];
                const Box& b = mBoxes[j];
                if (a.w == b.w || a.w->isAncestorOf(b.w) || b.w->isAncestorOf(a.w) || !a.box.intersects(b.box)) continue;
                Fault(a.w, a.text, QStringLiteral("is drawn over %1 %2").arg(Name(b.w), Quoted(b.text)));
            }
    }

    static QString Text(const QWidget* w) {
        if (auto* c = qobject_cast<const QComboBox*>(w)) return c->currentText();
        if (auto* e = qobject_cast<const QLineEdit*>(w)) return e->text();
        if (auto* b = qobject_cast<const QAbstractButton*>(w)) return Shown(b->text());
        if (auto* l = qobject_cast<const QLabel*>(w)) return l->text();
        return QString();
    }

    struct Box {
        const QWidget* w;
        QString text;
        QRect box;
    };

    QWidget* mWindow;
    QString mWhere;
    QImage mShot;
    QStringList mFaults;
    std::vector<Box> mBoxes;
};

}  // namespace

QColor Background(const QImage& shot, QRect r, QRect skip) {
    r &= shot.rect();
    QHash<QRgb, int> count;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (!skip.contains(x, y)) ++count[shot.pixel(x, y) | 0xFF000000u];
    QRgb best = 0xFFFFFFFFu;
    int most = -1;
    for (auto it = count.cbegin(); it != count.cend(); ++it)
        if (it.value() > most) most = it.value(), best = it.key();
    return QColor::fromRgb(best);
}

QStringList UnreadableTexts(QWidget* window, const QString& where) { return Walk(window, where).Faults(); }

QStringList UnnamedControls(QWidget* window, const QString& where) { return Walk(window, where).Unnamed(); }

}  // namespace testsupport
