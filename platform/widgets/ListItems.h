#pragma once
// The columns and items of a list view: TListColumn (Caption, Width, Alignment) and TListItem
// (Caption, SubItems, ImageIndex, Selected, Focused), each kept in the list view's model.

#include "platform/widgets/Alignment.h"
#include "platform/widgets/Strings.h"

#include <QVariant>

namespace ravlinc {

class TListView;

class TListColumn : public TPersistent {
    RAVLINC_CLASS
public:
    TListColumn(TListView *view, int index) : m_view(view), m_index(index) {}

    QString Caption() const;
    void SetCaption(const QString &caption);
    int Width() const;
    void SetWidth(int width);
    int Alignment() const;
    void SetAlignment(int alignment);
    int Index() const { return m_index; }

private:
    TListView *m_view;
    int m_index;
};

class TListItem : public TPersistent {
    RAVLINC_CLASS
public:
    explicit TListItem(TListView *view);

    QString Caption() const;
    void SetCaption(const QString &caption);
    TStrings *SubItems() const { return &m_subItems; }
    int ImageIndex() const { return m_imageIndex; }
    void SetImageIndex(int index);
    bool Selected() const;
    void SetSelected(bool selected);
    bool Focused() const;
    void SetFocused(bool focused);
    int Index() const;
    QVariant Data() const { return m_data; }
    void SetData(const QVariant &data);
    // Starts in-place editing of the caption.
    void EditCaption();

private:
    TListView *m_view;
    mutable TStrings m_subItems;
    int m_imageIndex = -1;
    QVariant m_data;
};

} // namespace ravlinc
