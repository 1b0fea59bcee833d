/*
 * Builds and searches a tree of named bones, and can rebuild the whole rig as a second,
 * independent one. The node tree itself is the only store: each lookup walks it afresh, so no
 * separate bone list has to be kept in step. Names are the keys, which is why addBone refuses a
 * duplicate before it creates anything. The copy takes its own nodes and player but shares the
 * animation data with the original.
 */
#include "engine/anim/Skeleton.h"

#include "engine/core/Log.h"
#include "engine/render/Sprite.h"

namespace engine {

namespace {

// Depth first: a bone is pushed before its children, so parents precede them in the list. The walk
// goes down through bones only, passing over sprites and the player.
void collectBones(const Node& node, std::vector<Bone*>& out) {
    for (std::size_t i = 0; i < node.getChildCount(); ++i) {
        if (auto* bone = dynamic_cast<Bone*>(node.getChild(i))) {
            out.push_back(bone);
            collectBones(*bone, out);
        }
    }
}

// Copies the sprite alone; copyRig adds whatever hangs under it.
std::unique_ptr<Sprite> copySprite(const Sprite& s) {
    auto c = std::make_unique<Sprite>(s.getName());
    c->setTexture(s.getTexture());
    c->setCentered(s.isCentered());
    c->setOffset(s.getOffset());
    c->setFlipH(s.isFlippedH());
    c->setFlipV(s.isFlippedV());
    c->setRegionEnabled(s.isRegionEnabled());
    c->setRegionRect(s.getRegionRect());
    c->setHframes(s.getHframes());
    c->setVframes(s.getVframes());
    c->setFrame(s.getFrame());
    c->setPosition(s.getPosition());
    c->setRotation(s.getRotation());
    c->setScale(s.getScale());
    c->setModulate(s.getModulate());
    c->setSelfModulate(s.getSelfModulate());
    c->setZIndex(s.getZIndex());
    c->setZAsRelative(s.isZRelative());
    c->setShowBehindParent(s.isShowBehindParent());
    c->setMaterial(s.getMaterial());
    c->setVisible(s.isVisible());
    return c;
}

// Bones and sprites under `from`, rebuilt under `to`, keeping their order.
void copyRig(const Node& from, Node& to) {
    // Children that are neither bones nor sprites are left out. That keeps the source's
    // AnimationPlayer from being added beside the one the new Skeleton's constructor made.
    for (std::size_t i = 0; i < from.getChildCount(); ++i) {
        Node* child = from.getChild(i);
        if (auto* bone = dynamic_cast<Bone*>(child)) {
            auto* b = to.createChild<Bone>(bone->getName());
            // The rest pose and the current pose are copied separately, so a copy taken in
            // mid-animation looks the same and can still return to rest.
            b->setRest(bone->getRestPosition(), bone->getRestRotation(), bone->getRestScale());
            b->setPosition(bone->getPosition());
            b->setRotation(bone->getRotation());
            b->setScale(bone->getScale());
            b->setModulate(bone->getModulate());
            b->setZIndex(bone->getZIndex());
            b->setShowBehindParent(bone->isShowBehindParent());
            b->setVisible(bone->isVisible());
            copyRig(*bone, *b);
        } else if (auto* sprite = dynamic_cast<Sprite*>(child)) {
            Node* copy = to.addChild(copySprite(*sprite));
            copyRig(*sprite, *copy);
        }
    }
}

}  // namespace

Skeleton::Skeleton(std::string name) : Node2D(std::move(name)) {
    player_ = createChild<AnimationPlayer>("AnimationPlayer");
}

Bone* Skeleton::addBone(std::string name, std::string_view parent, Vec2 restPosition, float restRotation) {
    Node* under = this;
    if (!parent.empty()) {
        under = getBone(parent);
        if (!under) {
            log("Skeleton " + getName() + ": no bone \"" + std::string(parent) + "\" to hang \"" + name + "\" on");
            return nullptr;
        }
    }
    // Checked across the whole rig, not just among siblings, since getBone finds bones by name
    // alone.
    if (getBone(name)) {
        log("Skeleton " + getName() + ": a bone \"" + name + "\" exists already");
        return nullptr;
    }
    auto* bone = under->createChild<Bone>(std::move(name));
    bone->setRest(restPosition, restRotation);
    bone->applyRest();
    return bone;
}

Bone* Skeleton::getBone(std::string_view name) const {
    for (Bone* b : getBones())
        if (b->getName() == name) return b;
    return nullptr;
}

std::vector<Bone*> Skeleton::getBones() const {
    std::vector<Bone*> out;
    collectBones(*this, out);
    return out;
}

std::string Skeleton::getBonePath(std::string_view name) const {
    Bone* bone = getBone(name);
    if (!bone) return {};
    std::string path = bone->getName();
    // Built from the leaf upwards: "ArmR", then "Torso/ArmR", then "Hip/Torso/ArmR". Stopping at
    // this skeleton keeps its own name out of the path. An unknown bone gives an empty string.
    for (Node* n = bone->getParent(); n && n != this; n = n->getParent()) path = n->getName() + "/" + path;
    return path;
}

void Skeleton::resetPose() {
    // Moves bones only; sprites keep their own offsets.
    for (Bone* b : getBones()) b->applyRest();
}

std::unique_ptr<Skeleton> Skeleton::makeMirroredCopy(Vec2 mirror, Color tint) const {
    auto copy = std::make_unique<Skeleton>(getName());
    copyRig(*this, *copy);
    copy->setPosition(getPosition());
    copy->setRotation(getRotation());
    // Multiplied with the rig's own scale, so a scale of (2, 2) and the default mirror give (2,
    // -2). The tint, by contrast, replaces the rig's modulate.
    copy->setScale(getScale() * mirror);
    copy->setModulate(tint);
    copy->setZIndex(getZIndex());
    AnimationPlayer& mine = getAnimationPlayer();
    AnimationPlayer& theirs = copy->getAnimationPlayer();
    for (const std::string& name : mine.getAnimationList()) {
        // The animations are read-only and shared; only the player's flags are its own.
        theirs.addAnimation(name, mine.sharedAnimation(name));
        theirs.setAnimationLoop(name, mine.isAnimationLooping(name));
    }
    theirs.setDefaultBlendTime(mine.getDefaultBlendTime());
    theirs.setSpeedScale(mine.getSpeedScale());
    return copy;
}

}  // namespace engine
