#include "engine/render/CanvasDrawer.h"
#include "engine/render/CanvasItem.h"
#include "engine/render/CanvasLayer.h"
#include "engine/render/Node2D.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

using engine::Node;
using engine::Node2D;

// An item under `parent`: "" for the root, "L<n>" for a canvas layer n at the root (made when
// first named), "X/plain" for a plain node made under item X, else an item named before.
struct Item {
    const char* name;
    const char* parent;
    int z = 0;
    bool relative = true;
    bool hidden = false;
};

std::string drawOrder(Node& root) {
    std::string out;
    for (const engine::CanvasEntry& e : engine::collectCanvas(root)) out += (out.empty() ? "" : " ") + e.item->getName();
    return out;
}

TEST(DrawOrder, ByLayerThenZThenTreeOrder) {
    struct Case {
        const char* why;
        std::vector<Item> items;
        const char* order;
    };
    const Case cases[] = {
        {"tree order, parents before their children", {{"A", ""}, {"A1", "A"}, {"B", ""}}, "A A1 B"},
        {"a higher z later, ties in tree order",
         {{"A", "", 1}, {"B", ""}, {"C", "", 1}, {"D", ""}, {"E", "", -3}},
         "E B D A C"},
        {"a relative z adds its parent's", {{"R", "", 1}, {"P", "", 2}, {"Q", "P", -1}}, "R Q P"},
        {"an absolute z leaves its parent's out", {{"R", ""}, {"P", "", 2}, {"Q", "P", -1, false}}, "Q R P"},
        {"a layer above draws over every z below it, a layer beneath under all",
         {{"H", "L1"}, {"W", "", 100}, {"S", "L-1", 50}, {"G", "L1", -5}},
         "S W G H"},
        {"a plain node's children start again from its layer's z",
         {{"P", "", 4}, {"N", "P/plain"}, {"Q", "N", 1}},
         "N Q P"},
        {"hidden items and their children are left out", {{"A", ""}, {"B", "", 0, true, true}, {"B1", "B"}, {"C", ""}},
         "A C"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        Node root("root");
        std::map<std::string, Node*> made;
        for (const Item& i : c.items) {
            std::string parent = i.parent;
            Node* at = &root;
            if (parent.ends_with("/plain")) {
                at = made.at(parent.substr(0, parent.size() - 6))->createChild<Node>("plain");
            } else if (parent.starts_with("L")) {
                if (!made.contains(parent)) made[parent] = root.createChild<engine::CanvasLayer>(parent, std::stoi(parent.substr(1)));
                at = made[parent];
            } else if (!parent.empty()) {
                at = made.at(parent);
            }
            auto* item = at->createChild<Node2D>(i.name);
            item->setZIndex(i.z);
            item->setZAsRelative(i.relative);
            if (i.hidden) item->hide();
            made[i.name] = item;
        }
        EXPECT_EQ(drawOrder(root), c.order);
    }
}

// Every item at a z of its own, made in the reverse of their z order, among items at z 0.
TEST(DrawOrder, ManyZIndicesAreEachDrawnInTheirPlace) {
    Node root("root");
    std::string expected, zero;
    constexpr int COUNT = 150;
    for (int i = 0; i < COUNT; ++i) {
        root.createChild<Node2D>("z" + std::to_string(COUNT - i))->setZIndex(COUNT - i);
        root.createChild<Node2D>("flat" + std::to_string(i));
        zero += (zero.empty() ? "" : " ") + ("flat" + std::to_string(i));
    }
    for (int z = 1; z <= COUNT; ++z) expected += " z" + std::to_string(z);
    EXPECT_EQ(drawOrder(root), zero + expected);
}

// A window draws the same tree frame after frame: a z or layer changed since the last frame,
// the count of items alike, still moves its item to its new place.
TEST(DrawOrder, FollowsAChangedZFromFrameToFrame) {
    Node root("root");
    auto* a = root.createChild<Node2D>("A");
    root.createChild<Node2D>("B");
    auto* c = root.createChild<Node2D>("C");
    auto* layer = root.createChild<engine::CanvasLayer>("L", 1);
    auto* d = layer->createChild<Node2D>("D");
    auto* over = root.createChild<engine::CanvasLayer>("M", 2);
    over->createChild<Node2D>("E");
    struct Step {
        Node2D* item;
        int z;
        const char* order;
        const char* why;
    };
    const Step steps[] = {
        {a, 0, "A B C D E", "in tree order"},
        {a, 2, "B C A D E", "the first item raised"},
        {c, -1, "C B A D E", "the last one lowered as well"},
        {c, 3, "B A C D E", "and raised above it"},
        {a, 0, "A B C D E", "back to the tree order"},
        {d, -5, "A B C D E", "a z within a layer above stays above"},
        {c, 0, "A B C D E", "unchanged again"},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.why);
        s.item->setZIndex(s.z);
        EXPECT_EQ(drawOrder(root), s.order);
        EXPECT_EQ(drawOrder(root), s.order) << "drawn a second time";
    }
    // The same z, another layer: a layer's number orders as a z does.
    layer->setLayer(3);
    EXPECT_EQ(drawOrder(root), "A B C E D");
    layer->setLayer(1);
    EXPECT_EQ(drawOrder(root), "A B C D E");
}

}  // namespace
