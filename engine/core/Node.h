#pragma once

// The building block of the scene tree. A node owns its children, knows its parent, carries
// groups and switches for the per-frame, fixed-tick and input callbacks, and owns the timers,
// tweens and coroutine tasks it starts: all of them end when the node is destroyed.
// Freeing is deferred (queueFree) so a handler can remove its own node safely.
//
// Callbacks are off until switched on: call setProcess(true) / setPhysicsProcess(true) /
// setProcessInput(true), usually in the constructor.

#include "engine/core/InputEvent.h"

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

class SceneTree;
class Tween;
namespace detail {
struct TaskFrame;
struct TaskRegistry;
}  // namespace detail

// How pausing the tree affects a node. INHERIT takes the parent's mode; the root is PAUSABLE.
enum class ProcessMode : std::uint8_t { INHERIT, PAUSABLE, WHEN_PAUSED, ALWAYS, DISABLED };

// What the canvas walk tells apart on every node of every frame, known without a dynamic_cast.
enum class NodeKind : std::uint8_t { PLAIN, CANVAS_ITEM, CANVAS_LAYER };

class Node {
public:
    explicit Node(std::string name = "Node");
    virtual ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    // --- hooks for derived nodes ---
    // Entering: parent first, then children. Ready: children first, then the parent; once per
    // node's life. Exiting: children first.
    virtual void enterTree() {}
    virtual void ready() {}
    virtual void exitTree() {}
    virtual void process(double /*delta*/) {}
    virtual void physicsProcess(double /*delta*/) {}
    // Return true when the event is used up; later nodes do not see it.
    virtual bool input(const InputEvent& /*event*/) { return false; }
    virtual void visibilityChanged() {}

    // --- identity ---
    [[nodiscard]] const std::string& getName() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    [[nodiscard]] Node* getParent() const { return parent_; }
    // Null while outside the tree.
    [[nodiscard]] SceneTree* getTree() const { return tree_; }
    [[nodiscard]] bool isInsideTree() const { return tree_ != nullptr; }
    [[nodiscard]] bool isReady() const { return ready_; }
    // "/root/Title/ShopPanel" inside the tree, else the path from the topmost ancestor.
    [[nodiscard]] std::string getPath() const;
    [[nodiscard]] NodeKind getKind() const { return kind_; }

    // --- children ---
    // Takes ownership; the child enters the tree (and becomes ready) at once when this node is
    // inside it. A child that already has a parent is refused (use reparent).
    template <typename T>
        requires std::derived_from<T, Node>
    T* addChild(std::unique_ptr<T> child) {
        T* raw = child.get();
        return addChildNode(std::unique_ptr<Node>(std::move(child))) ? raw : nullptr;
    }
    template <typename T = Node, typename... Args>
        requires std::derived_from<T, Node>
    T* createChild(Args&&... args) {
        return addChild(std::make_unique<T>(std::forward<Args>(args)...));
    }
    // Hands the child back, after it has left the tree; null when it is not our child.
    std::unique_ptr<Node> removeChild(Node* child);
    void moveChild(Node* child, std::size_t index);
    // Moves this node last among its siblings, so it draws on top.
    void raise();
    void reparent(Node* newParent);

    [[nodiscard]] std::size_t getChildCount() const { return children_.size(); }
    [[nodiscard]] Node* getChild(std::size_t index) const {
        return index < children_.size() ? children_[index].get() : nullptr;
    }
    // A copy, so the caller may add or remove children while walking it.
    [[nodiscard]] std::vector<Node*> getChildren() const;
    [[nodiscard]] std::size_t getIndex() const;
    [[nodiscard]] bool isAncestorOf(const Node* node) const;

    // "A/B", "../Sibling", "." and "/root/..." paths; null when nothing matches.
    [[nodiscard]] Node* getNode(std::string_view path) const;
    template <typename T>
    [[nodiscard]] T* getNode(std::string_view path) const {
        return dynamic_cast<T*>(getNode(path));
    }
    [[nodiscard]] Node* findChild(std::string_view name, bool recursive = true) const;
    template <typename T>
    [[nodiscard]] T* findChild(std::string_view name, bool recursive = true) const {
        return dynamic_cast<T*>(findChild(name, recursive));
    }

    // --- groups (tree-wide look-up is on SceneTree) ---
    void addToGroup(std::string_view group);
    void removeFromGroup(std::string_view group);
    [[nodiscard]] bool isInGroup(std::string_view group) const;
    [[nodiscard]] const std::vector<std::string>& getGroups() const { return groups_; }

    // --- callbacks and pause ---
    void setProcess(bool on);
    [[nodiscard]] bool isProcessing() const { return process_; }
    void setPhysicsProcess(bool on);
    [[nodiscard]] bool isPhysicsProcessing() const { return physicsProcess_; }
    void setProcessInput(bool on) { processInput_ = on; }
    [[nodiscard]] bool isProcessingInput() const { return processInput_; }
    void setProcessMode(ProcessMode mode);
    [[nodiscard]] ProcessMode getProcessMode() const { return processMode_; }
    // Whether callbacks, timers, tweens and waits of this node run now (pause and mode).
    [[nodiscard]] bool canProcess() const;

    // --- visibility (drawing lives in derived nodes) ---
    void setVisible(bool visible);
    void show() { setVisible(true); }
    void hide() { setVisible(false); }
    [[nodiscard]] bool isVisible() const { return visible_; }
    // Visible and every ancestor visible.
    [[nodiscard]] bool isVisibleInTree() const;

    // --- lifetime ---
    // Detached and destroyed at the end of the frame, so a handler can remove its own node.
    void queueFree();
    [[nodiscard]] bool isQueuedForDeletion() const { return queuedForDeletion_; }
    // A token that expires when this node is destroyed; Signal::connect(owner, fn) uses it.
    [[nodiscard]] std::weak_ptr<void> tracker() const { return life_; }

    // A tween driven by the tree's clock, owned by this node (it stops when the node dies).
    std::shared_ptr<Tween> createTween();
    // Ends every coroutine task this node owns, at their current wait.
    void cancelTasks();

protected:
    // Set once, by the constructors of the kinds it names.
    void setKind(NodeKind kind) { kind_ = kind; }

private:
    friend class SceneTree;
    friend struct detail::TaskRegistry;

    bool addChildNode(std::unique_ptr<Node> child);
    void propagateEnter(SceneTree* tree);
    void propagateReady();
    void propagateExit();
    // Ends tasks and expires trackers of this node and its descendants before deletion.
    void prepareFree();
    // Tells the tree that whom it calls, or in what order, may have changed.
    void treeChanged();

    std::string name_;
    Node* parent_ = nullptr;
    SceneTree* tree_ = nullptr;
    std::vector<std::unique_ptr<Node>> children_;
    std::vector<std::string> groups_;
    std::vector<std::shared_ptr<detail::TaskFrame>> tasks_;
    std::shared_ptr<char> life_ = std::make_shared<char>(0);
    ProcessMode processMode_ = ProcessMode::INHERIT;
    NodeKind kind_ = NodeKind::PLAIN;
    bool ready_ = false;
    bool process_ = false;
    bool physicsProcess_ = false;
    bool processInput_ = false;
    bool visible_ = true;
    bool queuedForDeletion_ = false;
};

}  // namespace engine
