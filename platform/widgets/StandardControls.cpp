/*
 * Lists the standard component classes, each with a factory that creates the class with the given
 * owner. Each entry is keyed by the name in the class's own ClassInfo, ready for registration
 * through ComponentClasses.
 */
#include "platform/widgets/StandardControls.h"

#include "platform/widgets/Animate.h"
#include "platform/widgets/BitBtn.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/CheckBox.h"
#include "platform/widgets/ComboBox.h"
#include "platform/widgets/DrawGrid.h"
#include "platform/widgets/Edit.h"
#include "platform/widgets/GroupBox.h"
#include "platform/widgets/ImageList.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/ListView.h"
#include "platform/widgets/MaskEdit.h"
#include "platform/widgets/Memo.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/Panel.h"
#include "platform/widgets/PopupMenu.h"
#include "platform/widgets/RadioButton.h"
#include "platform/widgets/SpeedButton.h"
#include "platform/widgets/SpinEdit.h"
#include "platform/widgets/Splitter.h"
#include "platform/widgets/StringGrid.h"
#include "platform/widgets/ToolBar.h"
#include "platform/widgets/ToolButton.h"

namespace ravlinc {

namespace {

// entry<T> needs T::staticClassInfo() and a constructor that takes a TComponent owner. The key
// comes from that class info, so renaming a class there changes the name that resources must use.
template <class T>
std::pair<QString, ComponentClasses::Factory> entry()
{
    return {T::staticClassInfo().name(), [](TComponent *owner) -> TComponent * { return new T(owner); }};
}

} // namespace

QVector<std::pair<QString, ComponentClasses::Factory>> standardControls()
{
    // Kept in alphabetical order by class name; each call builds a fresh list.
    return {entry<TAnimate>(),   entry<TBitBtn>(),      entry<TButton>(),      entry<TCheckBox>(),
            entry<TComboBox>(),  entry<TDrawGrid>(),    entry<TEdit>(),        entry<TGroupBox>(),
            entry<TImageList>(), entry<TLabel>(),       entry<TListView>(),    entry<TMaskEdit>(),
            entry<TMemo>(),      entry<TMenuItem>(),    entry<TPageControl>(), entry<TPanel>(),
            entry<TPopupMenu>(), entry<TRadioButton>(), entry<TSpeedButton>(), entry<TSpinEdit>(),
            entry<TSplitter>(),  entry<TStringGrid>(),  entry<TTabSheet>(),    entry<TToolBar>(),
            entry<TToolButton>()};
}

} // namespace ravlinc
