// Hosts call the operations by slot: each must keep its place in the table.

#include <ravlinc/Controller.h>

#include <gtest/gtest.h>

#include <cstring>

namespace ravlinc::test {
namespace {

// The slot of a virtual operation, read from its member pointer (Itanium C++ ABI: one plus the
// byte offset into the table).
template <class F>
std::ptrdiff_t slotOf(F member)
{
    static_assert(sizeof(member) == 2 * sizeof(std::ptrdiff_t));
    std::ptrdiff_t words[2];
    std::memcpy(words, &member, sizeof(words));
    return (words[0] - 1) / std::ptrdiff_t(sizeof(void *));
}

TEST(SlotOrder, EveryOperationKeepsItsSlot)
{
    using C = TDLLBaseController;
    const std::ptrdiff_t found[] = {
        slotOf(&C::GetVersion), slotOf(&C::GetVisible), slotOf(&C::SetVisible), slotOf(&C::GetHandle),
        slotOf(&C::Open),       slotOf(&C::PassData),   slotOf(&C::Command),    slotOf(&C::ShowModal),
        slotOf(&C::CloseWindow), slotOf(&C::GetInfo),   slotOf(&C::IsClosed),   slotOf(&C::DoCreate),
        slotOf(&C::DoShow),     slotOf(&C::DoHide),     slotOf(&C::DoDestroy),  slotOf(&C::DoSignal),
        slotOf(&C::Notify),     slotOf(&C::Reserved),
    };
    for (std::ptrdiff_t i = 0; i < std::ssize(found); ++i)
        EXPECT_EQ(found[i], i);
}

} // namespace
} // namespace ravlinc::test
