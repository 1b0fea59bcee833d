/*
 * Drives small node trees through a headless world and compares what their hooks, look-ups,
 * groups, signals and input handlers did with the expected order. Test nodes write their names
 * into a vector owned by the test, which turns the order of calls into something to compare. Nodes
 * are handed to their parent as unique_ptr, and the raw pointers kept by the tests watch without
 * owning. Work put off to the end of a frame shows after stepFrames(), which the tests call by
 * hand.
 */
#include "support/HeadlessWorld.h"

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/NodeHandle.h"
#include "engine/core/Signal.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::Node;

// Writes every hook it sees into a shared journal.
class Probe : public Node {
public:
    Probe(std::string name, std::vector<std::string>& journal) : Node(std::move(name)), journal_(journal) {}
    void enterTree() override { journal_.push_back("enter " + getName()); }
    void ready() override { journal_.push_back("ready " + getName()); }
    void exitTree() override { journal_.push_back("exit " + getName()); }

private:
    // A reference, so the vector must live as long as the node can still run a hook.
    std::vector<std::string>& journal_;
};

TEST(Node, EntersParentFirstBecomesReadyChildrenFirstAndOnlyOnce) {
    std::vector<std::string> journal;  // outlives the world, whose end runs exit hooks
    harness::HeadlessWorld world;
    auto parent = std::make_unique<Probe>("P", journal);
    auto* a = parent->createChild<Probe>("A", journal);
    a->createChild<Probe>("A1", journal);
    parent->createChild<Probe>("B", journal);
    EXPECT_TRUE(journal.empty()) << "nothing happens outside the tree";

    Node* p = world.root().addChild(std::move(parent));
    // Entering goes down, parent before child; ready comes back up, so a node finds its children
    // ready when its own hook runs.
    EXPECT_EQ(journal, (std::vector<std::string>{"enter P", "enter A", "enter A1", "enter B", "ready A1", "ready A",
                                                 "ready B", "ready P"}));

    journal.clear();
    // removeChild hands ownership back, so the subtree stays alive in back and a can still be
    // asked below.
    auto back = world.root().removeChild(p);
    ASSERT_TRUE(back);
    // The exact reverse of the order of entering.
    EXPECT_EQ(journal, (std::vector<std::string>{"exit B", "exit A1", "exit A", "exit P"}));
    EXPECT_FALSE(a->isInsideTree());

    journal.clear();
    world.root().addChild(std::move(back));
    EXPECT_EQ(journal, (std::vector<std::string>{"enter P", "enter A", "enter A1", "enter B"}))
        << "ready runs once in a node's life";
}

TEST(Node, PathLookUp) {
    harness::HeadlessWorld world;
    Node* scene = world.root().createChild<Node>("Title");
    Node* layer = scene->createChild<Node>("UILayer");
    Node* shop = layer->createChild<Node>("ShopPanel");
    Node* other = scene->createChild<Node>("Other");

    struct Case {
        Node* from;
        const char* path;
        Node* expected;
        const char* why;
    };
    const Case cases[] = {
        {scene, "UILayer/ShopPanel", shop, "relative, two steps"},
        {shop, "..", layer, "parent"},
        {shop, "../../Other", other, "up twice then down"},
        {shop, "./", shop, "dot is the node itself"},
        {shop, "/root/Title/Other", other, "absolute from the root"},
        {shop, "/Title/Other", nullptr, "absolute paths start at the root's name"},
        {scene, "UILayer/Missing", nullptr, "missing child"},
        {&world.root(), "..", nullptr, "above the root"},
        {scene, "", nullptr, "empty path"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(c.from->getNode(c.path), c.expected);
    }
    EXPECT_EQ(scene->findChild("ShopPanel"), shop);
    // The second argument turns off the search below the direct children; ShopPanel is a
    // grandchild.
    EXPECT_EQ(scene->findChild("ShopPanel", false), nullptr);
    EXPECT_EQ(shop->getPath(), "/root/Title/UILayer/ShopPanel");
}

TEST(Node, MoveRaiseAndReparent) {
    harness::HeadlessWorld world;
    Node* a = world.root().createChild<Node>("A");
    Node* b = world.root().createChild<Node>("B");
    Node* c = world.root().createChild<Node>("C");
    // Joins the names in child order, so ABC means A first and C last.
    auto names = [&] {
        std::string out;
        for (Node* n : world.root().getChildren()) out += n->getName();
        return out;
    };
    // Raising moves a node to the end of its parent's children; moveChild takes the index the node
    // ends up at.
    a->raise();
    EXPECT_EQ(names(), "BCA");
    world.root().moveChild(a, 0);
    EXPECT_EQ(names(), "ABC");
    world.root().moveChild(c, 1);
    EXPECT_EQ(names(), "ACB");

    // C leaves the root's list but stays in the tree, now one level deeper.
    c->reparent(b);
    EXPECT_EQ(names(), "AB");
    EXPECT_EQ(c->getParent(), b);
    EXPECT_TRUE(c->isInsideTree());

    engine::LogCapture capture;
    // C is under B by now, so this would close a loop cut off from the root; B stays where it was
    // and the attempt is logged.
    b->reparent(c);
    EXPECT_EQ(b->getParent(), &world.root()) << "a node never moves under its own descendant";
    EXPECT_TRUE(capture.contains("descendant"));
}

TEST(Node, GroupsAreFoundTreeWideInTreeOrder) {
    harness::HeadlessWorld world;
    Node* a = world.root().createChild<Node>("A");
    Node* a1 = a->createChild<Node>("A1");
    Node* b = world.root().createChild<Node>("B");
    b->addToGroup("buttons");
    a1->addToGroup("buttons");
    // Joining twice counts once. B joined first, yet A1 is listed first, as the order is that of
    // the tree.
    a1->addToGroup("buttons");
    a->addToGroup("other");
    EXPECT_EQ(world.tree().getNodesInGroup("buttons"), (std::vector<Node*>{a1, b}));
    std::vector<std::string> called;
    world.tree().callGroup("buttons", [&](Node& n) { called.push_back(n.getName()); });
    EXPECT_EQ(called, (std::vector<std::string>{"A1", "B"}));
    a1->removeFromGroup("buttons");
    EXPECT_FALSE(a1->isInGroup("buttons"));
    EXPECT_EQ(world.tree().getNodesInGroup("buttons"), (std::vector<Node*>{b}));
}

TEST(Node, QueueFreeWaitsForTheFrameEndAndEmptiesHandles) {
    harness::HeadlessWorld world;
    Node* doomed = world.root().createChild<Node>("Doomed");
    doomed->createChild<Node>("Child");
    engine::NodeHandle<Node> handle(doomed);
    // Watches the child of the doomed node, which goes with its parent without being queued
    // itself.
    engine::NodeHandle<Node> childHandle(doomed->getNode("Child"));
    doomed->queueFree();
    EXPECT_TRUE(handle) << "still there until the frame ends";
    EXPECT_TRUE(doomed->isQueuedForDeletion());
    // Runs the end of the frame, where the queued node is destroyed; doomed dangles from here on.
    world.stepFrames(1);
    EXPECT_FALSE(handle);
    EXPECT_FALSE(childHandle);
    EXPECT_EQ(world.root().getChildCount(), 0u);
}

// Frees a sibling and adds a new node from inside the per-frame walk.
class Meddler : public Node {
public:
    Meddler(std::vector<std::string>& seen) : Node("Meddler"), seen_(seen) { setProcess(true); }
    void process(double) override {
        seen_.push_back(getName());
        // Found in the first frame alone; later getNode returns null and the block is skipped.
        if (Node* victim = getParent()->getNode("Victim")) {
            auto owned = getParent()->removeChild(victim);  // destroyed at once, mid-walk
        }
        // Without the flag another Late would be added in each frame.
        if (!added_) {
            added_ = true;
            getParent()->addChild(std::make_unique<Recorder>("Late", seen_));
        }
    }

    class Recorder : public Node {
    public:
        Recorder(std::string name, std::vector<std::string>& seen) : Node(std::move(name)), seen_(seen) {
            setProcess(true);
        }
        void process(double) override { seen_.push_back(getName()); }

    private:
        std::vector<std::string>& seen_;
    };

private:
    std::vector<std::string>& seen_;
    bool added_ = false;
};

TEST(Node, FreeingAndAddingDuringTheFrameWalkIsSafe) {
    harness::HeadlessWorld world;
    std::vector<std::string> seen;
    // Meddler has to come first: Victim is then still ahead in the walk when it is destroyed.
    world.root().addChild(std::make_unique<Meddler>(seen));
    world.root().addChild(std::make_unique<Meddler::Recorder>("Victim", seen));
    world.root().addChild(std::make_unique<Meddler::Recorder>("Stays", seen));
    world.stepFrames(1);
    EXPECT_EQ(seen, (std::vector<std::string>{"Meddler", "Stays"})) << "removed: skipped; added: from next frame";
    seen.clear();
    world.stepFrames(1);
    EXPECT_EQ(seen, (std::vector<std::string>{"Meddler", "Stays", "Late"}));
}

TEST(Node, SignalListenerNodeDisconnectsWhenFreed) {
    harness::HeadlessWorld world;
    engine::Signal<int> hit;
    std::vector<std::string> order;
    Node* first = world.root().createChild<Node>("First");
    Node* second = world.root().createChild<Node>("Second");
    // Naming the node ties the connection to its life; the lambda itself never touches the node.
    hit.connect(first, [&](int v) { order.push_back("first " + std::to_string(v)); });
    hit.connect(second, [&](int v) { order.push_back("second " + std::to_string(v)); });
    hit.emit(1);
    first->queueFree();
    hit.emit(2);  // still alive until the frame ends
    world.stepFrames(1);
    hit.emit(3);
    EXPECT_EQ(order, (std::vector<std::string>{"first 1", "second 1", "first 2", "second 2", "second 3"}));
    // The freed node's connection is gone from the count, not just passed over by emit.
    EXPECT_EQ(hit.connectionCount(), 1u);
}

TEST(Node, InputGoesTopmostFirstUntilTaken) {
    struct Taker : Node {
        Taker(std::string n, bool take, std::vector<std::string>& seen) : Node(std::move(n)), take_(take), seen_(seen) {
            setProcessInput(true);
        }
        // Returning true takes the event and ends its way down.
        bool input(const engine::InputEvent&) override {
            seen_.push_back(getName());
            return take_;
        }
        bool take_;
        std::vector<std::string>& seen_;
    };
    harness::HeadlessWorld world;
    std::vector<std::string> seen;
    world.root().addChild(std::make_unique<Taker>("Back", false, seen));
    // The tree owns the node; front is kept to switch its input off later.
    auto* front = world.root().addChild(std::make_unique<Taker>("Front", true, seen));
    world.root().addChild(std::make_unique<Taker>("Top", false, seen));
    // Topmost is the last child: Top sees the event and lets it pass, Front takes it, and Back
    // never hears of it.
    EXPECT_TRUE(world.tree().pushInput({}));
    EXPECT_EQ(seen, (std::vector<std::string>{"Top", "Front"}));
    seen.clear();
    // With Front out of the round nobody takes the event, so pushInput reports false after asking
    // Back.
    front->setProcessInput(false);
    EXPECT_FALSE(world.tree().pushInput({}));
    EXPECT_EQ(seen, (std::vector<std::string>{"Top", "Back"}));
}

}  // namespace
