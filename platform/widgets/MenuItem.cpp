/*
 * Menu items wrap a checkable QAction that holds the caption, check, enabled and visible state,
 * while the item itself keeps its parent and its ordered sub-items. Shortcuts are kept as an
 * integer with the virtual key in the low byte and modifier bits above it; they are converted to a
 * key sequence for the action and to and from text for resources. fill builds a QMenu from the
 * tree on demand: leaf items add their action, and items with sub-items become submenus filled
 * recursively.
 */
#include "platform/widgets/MenuItem.h"

#include "platform/widgets/ImageList.h"
#include "platform/widgets/VirtualKeys.h"

#include <QMenu>

namespace ravlinc {

namespace {

constexpr int scShift = 0x2000, scCtrl = 0x4000, scAlt = 0x8000;

QKeySequence toSequence(int shortCut)
{
    // Only the low byte names the key; a key with no Qt counterpart gives an empty sequence and so
    // no shortcut.
    const int key = qtKey(shortCut & 0xFF);
    if (!key)
        return {};
    int modifiers = 0;
    if (shortCut & scShift)
        modifiers |= Qt::SHIFT;
    if (shortCut & scCtrl)
        modifiers |= Qt::CTRL;
    if (shortCut & scAlt)
        modifiers |= Qt::ALT;
    return QKeySequence(key | modifiers);
}

std::optional<qint64> shortCutFromText(const QString &text)
{
    const QKeySequence sequence(text);
    if (sequence.isEmpty())
        return std::nullopt;
    // Only the first chord of the text counts; a key with no virtual key makes the text unreadable
    // as a shortcut.
    const QKeyCombination combination = sequence[0];
    const int key = virtualKey(combination.key());
    if (!key)
        return std::nullopt;
    const auto modifiers = combination.keyboardModifiers();
    return key | (modifiers & Qt::ShiftModifier ? scShift : 0) | (modifiers & Qt::ControlModifier ? scCtrl : 0)
         | (modifiers & Qt::AltModifier ? scAlt : 0);
}

QString shortCutText(qint64 shortCut)
{
    return toSequence(int(shortCut)).toString();
}

} // namespace

const IntegerIdents TMenuItem::shortCutIdents{shortCutFromText, shortCutText};

const ClassInfo &TMenuItem::staticClassInfo()
{
    static const ClassInfo info(
        QStringLiteral("TMenuItem"), &TComponent::staticClassInfo(),
        {prop::string(QStringLiteral("Caption"), &TMenuItem::Caption, &TMenuItem::SetCaption),
         prop::boolean(QStringLiteral("Checked"), &TMenuItem::Checked, &TMenuItem::SetChecked),
         prop::boolean(QStringLiteral("Enabled"), &TMenuItem::Enabled, &TMenuItem::SetEnabled),
         prop::integer(QStringLiteral("GroupIndex"), &TMenuItem::GroupIndex, &TMenuItem::SetGroupIndex),
         prop::integer(QStringLiteral("ImageIndex"), &TMenuItem::ImageIndex, &TMenuItem::SetImageIndex),
         prop::boolean(QStringLiteral("RadioItem"), &TMenuItem::RadioItem, &TMenuItem::SetRadioItem),
         prop::named(QStringLiteral("ShortCut"), shortCutIdents, &TMenuItem::ShortCut, &TMenuItem::SetShortCut),
         prop::boolean(QStringLiteral("Visible"), &TMenuItem::Visible, &TMenuItem::SetVisible),
         prop::event(QStringLiteral("OnClick"))});
    return info;
}

TMenuItem::TMenuItem(TComponent *owner) : TNonVisualComponent(owner), m_action(new QAction(this))
{
    m_action->setCheckable(true);
    connect(m_action, &QAction::triggered, this, [this] {
        // The menu toggled the check itself; only the handler changes it.
        m_action->setChecked(!m_action->isChecked());
        Click();
    });
}

TMenuItem::~TMenuItem()
{
    // Leaves the parent's list and orphans the sub-items without deleting them.
    if (m_parent)
        m_parent->m_items.removeOne(this);
    for (TMenuItem *item : m_items)
        item->m_parent = nullptr;
}

void TMenuItem::SetCaption(const QString &caption)
{
    m_action->setText(caption);
    // A caption of a single dash turns the entry into a separator.
    m_action->setSeparator(caption == QLatin1String("-"));
}

void TMenuItem::SetChecked(bool checked)
{
    m_action->setChecked(checked);
    // Only checking a radio item clears others, and only among siblings under the same parent with
    // the same group index.
    if (!checked || !m_radioItem || !m_parent)
        return;
    for (TMenuItem *sibling : m_parent->m_items)
        if (sibling != this && sibling->m_radioItem && sibling->m_groupIndex == m_groupIndex)
            sibling->m_action->setChecked(false);
}

void TMenuItem::SetShortCut(int shortCut)
{
    m_shortCut = shortCut;
    m_action->setShortcut(toSequence(shortCut));
}

void TMenuItem::Add(TMenuItem *item)
{
    // A null item, or one already here, is ignored; an item under another parent moves here and
    // goes to the end.
    if (!item || item->m_parent == this)
        return;
    if (item->m_parent)
        item->m_parent->m_items.removeOne(item);
    item->m_parent = this;
    m_items << item;
}

void TMenuItem::InsertChild(TComponent *child)
{
    // Children that are not menu items cast to null and are ignored by Add.
    Add(dynamic_cast<TMenuItem *>(child));
}

void TMenuItem::Click()
{
    fire(u"OnClick");
}

void TMenuItem::fill(QMenu &menu, const TImageList *images)
{
    for (TMenuItem *item : m_items) {
        // Images are reapplied on each fill, and with no list they are cleared.
        item->m_action->setIcon(images ? images->icon(item->m_imageIndex) : QIcon());
        if (item->m_items.isEmpty()) {
            menu.addAction(item->m_action);
            continue;
        }
        QMenu *sub = menu.addMenu(item->m_action->icon(), item->Caption());
        item->fill(*sub, images);
    }
}

} // namespace ravlinc
