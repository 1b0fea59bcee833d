/*
 * Keeps the ownership tree and runs its hooks. Parents own their children, while parent_ and tree_
 * are plain back pointers kept in step by the add, remove and propagate functions. Adding links
 * the child first, then enters from the top down and readies from the bottom up; removing exits
 * from the bottom up, then unlinks. Hooks may change the tree midway, so these walks use snapshots
 * and check each child again. Changes to child order, process switches or mode raise the tree's
 * version. Deletion is handed to the tree where there is one, and prepareFree ends tasks and
 * trackers first.
 */
#include "engine/core/Node.h"

#include "engine/core/Log.h"
#include "engine/core/SceneTree.h"
#include "engine/core/Task.h"
#include "engine/core/Tween.h"

#include <algorithm>

namespace engine {

namespace {

// Children as checked references, so a walk survives hooks that add, remove or free nodes.
std::vector<std::pair<Node*, std::weak_ptr<void>>> snapshot(const std::vector<std::unique_ptr<Node>>& children) {
    // The raw pointer may dangle by the time it is reached, so callers test the weak reference
    // before touching it.
    std::vector<std::pair<Node*, std::weak_ptr<void>>> out;
    out.reserve(children.size());
    for (const auto& c : children) out.emplace_back(c.get(), c->tracker());
    return out;
}

}  // namespace

Node::Node(std::string name) : name_(std::move(name)) {}

Node::~Node() {
    // Ends the tasks of the whole subtree while all its children still exist.
    prepareFree();
    // Children go before the rest of this node, each after its own tasks have ended.
    while (!children_.empty()) children_.pop_back();
}

std::string Node::getPath() const {
    std::vector<const std::string*> parts;
    for (const Node* n = this; n != nullptr; n = n->parent_) parts.push_back(&n->name_);
    std::string out = tree_ ? "/" : "";
    for (auto it = parts.rbegin(); it != parts.rend(); ++it) {
        if (it != parts.rbegin()) out += '/';
        out += **it;
    }
    return out;
}

// The parameter owns the child, so a refused child is destroyed on return.
bool Node::addChildNode(std::unique_ptr<Node> child) {
    if (!child) return false;
    if (child->parent_ != nullptr) {
        log("Node " + child->name_ + " already has a parent; use reparent");
        return false;
    }
    // A child without a parent can still be the top of the chain this node hangs in; accepting it
    // would make a cycle of ownership.
    if (child.get() == this || child->isAncestorOf(this)) {
        log("Node " + child->name_ + " cannot become a child of its own descendant");
        return false;
    }
    Node* raw = child.get();
    raw->parent_ = this;
    children_.push_back(std::move(child));
    treeChanged();
    if (tree_ != nullptr && raw->tree_ == nullptr) {
        // enterTree() hooks may free the child or take it out again, so ready runs only if it is
        // still alive and inside.
        std::weak_ptr<void> life = raw->tracker();
        raw->propagateEnter(tree_);
        if (!life.expired() && raw->tree_ != nullptr) raw->propagateReady();
    }
    return true;
}

void Node::propagateEnter(SceneTree* tree) {
    // Set before the hook, so enterTree() can already use getTree().
    tree_ = tree;
    enterTree();
    for (auto& [child, life] : snapshot(children_)) {
        // Expiry is tested first because the other tests read the child. Also skipped are children
        // moved elsewhere, children that enterTree() added and that have therefore entered
        // already, and all the rest once a hook has taken this node out of the tree.
        if (life.expired() || child->parent_ != this || child->tree_ != nullptr || tree_ == nullptr) continue;
        child->propagateEnter(tree_);
    }
}

void Node::propagateReady() {
    for (auto& [child, life] : snapshot(children_)) {
        if (life.expired() || child->parent_ != this || child->tree_ == nullptr) continue;
        child->propagateReady();
    }
    if (!ready_ && tree_ != nullptr) {
        // Set before the hook, so a nested pass cannot call ready() twice, and a node that leaves
        // and enters again is not readied again.
        ready_ = true;
        ready();
    }
}

void Node::propagateExit() {
    auto kids = snapshot(children_);
    for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
        auto& [child, life] = *it;
        if (life.expired() || child->parent_ != this || child->tree_ == nullptr) continue;
        child->propagateExit();
    }
    // A child's exit hook may already have taken this node out.
    if (tree_ == nullptr) return;
    exitTree();
    // tree_ stays set through exitTree() for the hook's use. It is tested again because the hook
    // may have removed this node, and the tree must not keep a current scene that has left it.
    if (tree_ != nullptr && tree_->currentScene_ == this) tree_->currentScene_ = nullptr;
    tree_ = nullptr;
}

std::unique_ptr<Node> Node::removeChild(Node* child) {
    // A function rather than a stored iterator, since exit hooks can change children_ and the
    // search has to be repeated.
    auto find = [&] {
        return std::find_if(children_.begin(), children_.end(), [&](const auto& c) { return c.get() == child; });
    };
    if (child == nullptr || find() == children_.end()) {
        log("removeChild: " + (child ? child->name_ : std::string("null")) + " is not a child of " + name_);
        return nullptr;
    }
    // Runs while the child is still linked, so its exit hooks can reach the parent.
    if (child->tree_ != nullptr) child->propagateExit();
    treeChanged();
    // An exit hook may have moved it meanwhile.
    auto it = find();
    if (it == children_.end()) return nullptr;
    std::unique_ptr<Node> out = std::move(*it);
    children_.erase(it);
    out->parent_ = nullptr;
    return out;
}

void Node::moveChild(Node* child, std::size_t index) {
    auto it = std::find_if(children_.begin(), children_.end(), [&](const auto& c) { return c.get() == child; });
    if (it == children_.end()) return;
    auto from = static_cast<std::size_t>(it - children_.begin());
    // An index past the end means last place; the child was found, so size() is at least 1.
    index = std::min(index, children_.size() - 1);
    // The rotation shifts only the nodes between the two places. With A B C D, moving A to 2 gives
    // B C A D, and moving D to 1 gives A D B C.
    if (from < index)
        std::rotate(children_.begin() + static_cast<std::ptrdiff_t>(from),
                    children_.begin() + static_cast<std::ptrdiff_t>(from) + 1,
                    children_.begin() + static_cast<std::ptrdiff_t>(index) + 1);
    else if (from > index)
        std::rotate(children_.begin() + static_cast<std::ptrdiff_t>(index),
                    children_.begin() + static_cast<std::ptrdiff_t>(from),
                    children_.begin() + static_cast<std::ptrdiff_t>(from) + 1);
    if (from != index) treeChanged();
}

void Node::raise() {
    if (parent_ != nullptr) parent_->moveChild(this, parent_->children_.size() - 1);
}

void Node::reparent(Node* newParent) {
    if (newParent == nullptr || newParent == parent_) return;
    // Checked before detaching, because addChildNode would destroy a node it refuses.
    if (isAncestorOf(newParent) || newParent == this) {
        log("reparent: " + name_ + " cannot move under its own descendant");
        return;
    }
    // A move is a full removal and a new add, so exit and enter hooks run for trees left and
    // joined. A node without a parent has no owner here to take it from.
    std::unique_ptr<Node> self = parent_ ? parent_->removeChild(this) : nullptr;
    if (!self) {
        log("reparent: " + name_ + " has no parent to leave");
        return;
    }
    newParent->addChildNode(std::move(self));
}

std::vector<Node*> Node::getChildren() const {
    std::vector<Node*> out;
    out.reserve(children_.size());
    for (const auto& c : children_) out.push_back(c.get());
    return out;
}

// A node without a parent also gives 0.
std::size_t Node::getIndex() const {
    if (parent_ == nullptr) return 0;
    for (std::size_t i = 0; i < parent_->children_.size(); ++i)
        if (parent_->children_[i].get() == this) return i;
    return 0;
}

bool Node::isAncestorOf(const Node* node) const {
    for (const Node* n = node ? node->parent_ : nullptr; n != nullptr; n = n->parent_)
        if (n == this) return true;
    return false;
}

Node* Node::getNode(std::string_view path) const {
    if (path.empty()) return nullptr;
    const Node* cur = this;
    bool absolute = path.front() == '/';
    // Set while the first name of an absolute path is still to be matched against the topmost
    // node.
    bool first = absolute;
    if (absolute)
        while (cur->parent_ != nullptr) cur = cur->parent_;
    std::size_t pos = 0;
    while (pos <= path.size() && cur != nullptr) {
        std::size_t end = path.find('/', pos);
        if (end == std::string_view::npos) end = path.size();
        std::string_view part = path.substr(pos, end - pos);
        // Steps past the slash; after the last part this exceeds the size and ends the loop. For
        // "../B" pos goes 0, 3, 5.
        pos = end + 1;
        // Doubled and trailing slashes give empty parts and are ignored, so "A//B/" equals "A/B".
        if (part.empty() || part == ".") continue;
        if (first) {
            // An absolute path names the topmost node first.
            first = false;
            if (part != cur->name_) return nullptr;
            continue;
        }
        if (part == "..") {
            // Going above the topmost node gives null, which ends the loop and is returned.
            cur = cur->parent_;
            continue;
        }
        const Node* next = nullptr;
        for (const auto& c : cur->children_)
            if (c->name_ == part) {
                next = c.get();
                break;
            }
        cur = next;
    }
    return const_cast<Node*>(cur);
}

// Searches depth first: a match anywhere below the first child wins over a second child with that
// name.
Node* Node::findChild(std::string_view name, bool recursive) const {
    for (const auto& c : children_) {
        if (c->name_ == name) return c.get();
        if (recursive)
            if (Node* found = c->findChild(name, true)) return found;
    }
    return nullptr;
}

void Node::addToGroup(std::string_view group) {
    if (!isInGroup(group)) groups_.emplace_back(group);
}

void Node::removeFromGroup(std::string_view group) {
    std::erase_if(groups_, [&](const std::string& g) { return g == group; });
}

bool Node::isInGroup(std::string_view group) const {
    return std::find(groups_.begin(), groups_.end(), group) != groups_.end();
}

void Node::setProcess(bool on) {
    if (process_ == on) return;
    process_ = on;
    treeChanged();
}

void Node::setPhysicsProcess(bool on) {
    if (physicsProcess_ == on) return;
    physicsProcess_ = on;
    treeChanged();
}

void Node::setProcessMode(ProcessMode mode) {
    if (processMode_ == mode) return;
    processMode_ = mode;
    treeChanged();
}

void Node::treeChanged() {
    // Outside a tree there is nothing to mark; addChildNode marks the tree when the subtree joins
    // it.
    if (tree_ != nullptr) ++tree_->treeVersion_;
}

bool Node::canProcess() const {
    if (tree_ == nullptr) return false;
    const Node* n = this;
    while (n != nullptr && n->processMode_ == ProcessMode::INHERIT) n = n->parent_;
    // The nearest mode other than INHERIT decides, and a chain without one is PAUSABLE. An INHERIT
    // button under a WHEN_PAUSED menu runs only while paused, and an ALWAYS node runs even below a
    // DISABLED parent.
    ProcessMode mode = n ? n->processMode_ : ProcessMode::PAUSABLE;
    switch (mode) {
        case ProcessMode::INHERIT:
        case ProcessMode::PAUSABLE: return !tree_->isPaused();
        case ProcessMode::WHEN_PAUSED: return tree_->isPaused();
        case ProcessMode::ALWAYS: return true;
        case ProcessMode::DISABLED: return false;
    }
    return false;
}

void Node::setVisible(bool visible) {
    if (visible_ == visible) return;
    visible_ = visible;
    // Called for this node only, though the visibility of its descendants in the tree may change
    // with it.
    visibilityChanged();
}

bool Node::isVisibleInTree() const {
    for (const Node* n = this; n != nullptr; n = n->parent_)
        if (!n->visible_) return false;
    return true;
}

void Node::queueFree() {
    if (queuedForDeletion_) return;
    if (parent_ == nullptr) {
        log("queueFree: " + name_ + " has no parent to free it");
        return;
    }
    // Set only after the parent test, so a refused call can be repeated once the node has a
    // parent.
    queuedForDeletion_ = true;
    // A node outside any tree is still deferred when some tree is current.
    SceneTree* tree = tree_ ? tree_ : SceneTree::current();
    if (tree != nullptr) {
        tree->queueFree(*this);
        return;
    }
    // No loop will ever reach the end of a frame: free now.
    auto self = parent_->removeChild(this);
    // Ends tasks while the derived object is still whole; self then destroys this node on return,
    // so nothing may touch it afterwards.
    if (self) self->prepareFree();
}

std::shared_ptr<Tween> Node::createTween() {
    SceneTree* tree = tree_ ? tree_ : SceneTree::current();
    if (tree == nullptr) {
        log("createTween: no scene tree runs, the tween will not move");
        // An undriven tween instead of null, so callers can use the result unchecked.
        return std::make_shared<Tween>();
    }
    return tree->createTween(this);
}

void Node::cancelTasks() {
    // The list is moved out first, so changes to tasks_ during cancelling cannot disturb the loop.
    auto tasks = std::move(tasks_);
    tasks_.clear();
    for (auto& t : tasks) detail::cancelTask(t);
}

// Running it again is harmless, as the destructor does: the tasks are gone and the tracker is
// already reset.
void Node::prepareFree() {
    cancelTasks();
    for (auto& c : children_) c->prepareFree();
    life_.reset();
}

}  // namespace engine
