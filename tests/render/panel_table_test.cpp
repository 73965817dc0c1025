#include "panel_table.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

// Each box fills the field named like it: read with every box showing its own
// name, the texts say which box each field came from.
TEST(PanelTable, EachBoxFillsItsOwnField)
{
    const ParameterTexts texts = ReadBoxes([](const BoxRow& box) { return std::string(box.name); });
    EXPECT_EQ(texts.ObsLatit, "obs-lat");
    EXPECT_EQ(texts.ObsDist, "obs-dist");
    EXPECT_EQ(texts.SunLatit, "sun-lat");
    EXPECT_EQ(texts.SunLongit, "sun-lon");
    EXPECT_EQ(texts.X1, "x1");
    EXPECT_EQ(texts.X2, "x2");
    EXPECT_EQ(texts.Y1, "y1");
    EXPECT_EQ(texts.Y2, "y2");
}

TEST(PanelTable, NewTextsAreThePanelsInitialTexts)
{
    const ParameterTexts texts;
    for (const BoxRow& box : kBoxes)
        EXPECT_EQ(texts.*box.field, box.defaultText) << box.name;
    EXPECT_EQ(texts, ReadBoxes([](const BoxRow& box) { return std::string(box.defaultText); }));
}

// The names are the page's element ids and globe-render's options: no two
// controls share one, and each finds its own row.
TEST(PanelTable, EveryControlHasANameOfItsOwn)
{
    std::set<std::string_view> names;
    for (const BoxRow& box : kBoxes) {
        EXPECT_TRUE(names.insert(box.name).second) << box.name;
        EXPECT_EQ(BoxNamed(box.name), box.id);
    }
    for (const SwitchRow& box : kSwitches) {
        EXPECT_TRUE(names.insert(box.name).second) << box.name;
        EXPECT_EQ(SwitchNamed(box.name), box.id);
    }
    for (const CommandRow& command : kCommands)
        EXPECT_TRUE(names.insert(command.name).second) << command.name;
    EXPECT_EQ(BoxNamed("EditX1"), std::nullopt);
    EXPECT_EQ(SwitchNamed("x1"), std::nullopt);
}

// A tilt writes the observer's latitude, a zoom the 2-D window, in the order
// the hosts show them; nothing else is written by a gesture.
TEST(PanelTable, TheGesturesWriteTheLatitudeAndTheWindow)
{
    ParameterTexts zoomed;
    zoomed.ObsLatit = "9.27";
    zoomed.X1 = "-1";
    zoomed.Y2 = "0.5";
    std::vector<std::string> shown;
    ShowGestureBoxes(zoomed, [&](const BoxRow& box, const std::string& text) {
        shown.push_back(std::string(box.name) + "=" + text);
    });
    EXPECT_EQ(shown, (std::vector<std::string>{"obs-lat=9.27", "x1=-1", "x2=2.5", "y1=-1.2", "y2=0.5"}));
    EXPECT_EQ(RowOf(BoxId::ObsLatit).writtenBy, WritingGesture::Tilt);
    EXPECT_EQ(RowOf(BoxId::X2).writtenBy, WritingGesture::Zoom);
}

// Only the top edge is the program's alone, written when the other three
// edges are left; only the "now" box is not the core's to read.
TEST(PanelTable, TheTopEdgeIsNotTypedAndTheNowBoxIsTheWindowsOwn)
{
    for (const BoxRow& box : kBoxes) {
        EXPECT_EQ(box.typed, box.id != BoxId::Y2) << box.name;
        EXPECT_EQ(box.leavingWritesTopEdge, box.id == BoxId::X1 || box.id == BoxId::X2 || box.id == BoxId::Y1)
            << box.name;
    }
    for (const SwitchRow& box : kSwitches)
        EXPECT_EQ(box.readByCore, box.id != SwitchId::SunNow) << box.name;
}

} // namespace
