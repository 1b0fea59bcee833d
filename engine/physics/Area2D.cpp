/*
 * Tracks which bodies are inside an area by counting their touches, and answers overlap questions.
 * touch() changes the list first and emits afterwards, so handlers see the new state. The body
 * queries read that list, while overlapsArea() tests the fixtures' shapes directly and leaves it
 * alone.
 */
#include "engine/physics/Area2D.h"

#include "engine/physics/PhysicsWorld.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

namespace engine {

void Area2D::touch(CollisionObject2D* other, int change) {
    // Bodies that are gone leave empty handles; these are dropped without a bodyExited, even when
    // `other` is null.
    std::erase_if(inside_, [](const Inside& i) { return !i.body; });
    if (!other) return;
    auto it = std::find_if(inside_.begin(), inside_.end(), [&](const Inside& i) { return i.body.get() == other; });
    if (change > 0) {
        if (it != inside_.end()) {
            ++it->touches;  // another shape of a body already inside
            return;
        }
        inside_.push_back(Inside{other, 1});
        bodyEntered.emit(other);
        return;
    }
    if (it == inside_.end()) return;
    // A body touching with two shapes counts 1, 2, 1, 0: it enters at the first 1 and exits at 0.
    if (--it->touches > 0) return;
    inside_.erase(it);
    bodyExited.emit(other);
}

std::vector<CollisionObject2D*> Area2D::getOverlappingBodies() const {
    std::vector<CollisionObject2D*> out;
    for (const auto& i : inside_)
        if (auto* b = i.body.get()) out.push_back(b);
    return out;
}

bool Area2D::overlapsBody(const CollisionObject2D& other) const {
    return std::any_of(inside_.begin(), inside_.end(), [&](const Inside& i) { return i.body.get() == &other; });
}

bool Area2D::overlapsArea(const Area2D& other) const {
    b2Body* a = body();
    b2Body* b = other.body();
    if (!a || !b) return false;
    // The nodes may have moved since the last step.
    auto xf = [](const CollisionObject2D& o) {
        Transform2D t = o.getGlobalTransform();
        return b2Transform(b2Vec2(toMetres(t.tx), toMetres(t.ty)), b2Rot(std::atan2(t.b, t.a)));
    };
    b2Transform ta = xf(*this), tb = xf(other);
    // Boxes and circles have a single child, hence index 0.
    for (b2Fixture* fa = a->GetFixtureList(); fa; fa = fa->GetNext())
        for (b2Fixture* fb = b->GetFixtureList(); fb; fb = fb->GetNext())
            if (b2TestOverlap(fa->GetShape(), 0, fb->GetShape(), 0, ta, tb)) return true;
    return false;
}

}  // namespace engine
