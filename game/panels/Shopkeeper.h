#pragma once

// The talking keeper of a shop (and of the arena entrance): a large portrait, or a small one
// with the keeper's name and the player's discount, and a speech bubble into which the
// keeper's lines are typed. The keeper's sound plays when it comes on screen, and the music
// is lowered while it is there.
//
// Node tree: "Portrait", "MiniPortrait" with "SmallBlueHeader/Label" and "DiscountHeader/Label",
// "SpeechBubble" with "Label", "Dialogue".

#include "engine/core/TaskSlot.h"
#include "engine/render/Rect2.h"
#include "engine/ui/Control.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Label;
class TextureRect;
}  // namespace engine

namespace game {

class Dialogue;

class Shopkeeper : public engine::Control {
public:
    static constexpr std::string_view NODE_NAME = "Shopkeeper";
    static constexpr int LFK_QUOTES = 87;
    static constexpr double APPEAR_TIME = 0.3;
    // Height of the small bubble's text; a tag-team battle's longer lines get more room.
    static constexpr float MINI_TEXT_HEIGHT = 81;
    static constexpr float MINI_TEXT_HEIGHT_TAG_TEAM = 141;

    enum class Reactions { NEUTRAL, PLEASED, ANGRY };

    struct KeeperLook {
        std::string_view key;
        std::string_view stem;
        std::string_view sound;
    };
    // The portrait stem and sound of a keeper key; any other key looks and sounds like HECHAOS
    // with the armourer's sound.
    [[nodiscard]] static KeeperLook lookOf(std::string_view key);

    Shopkeeper();
    ~Shopkeeper() override;

    std::string shopType;
    std::string shopName;
    std::string shopSound;
    bool isMiniPanel = false;
    bool isFightSelector = false;
    bool isTagTeamBattle = false;
    bool firstEntered = false;
    std::string sGreetings;
    int discount = 0;
    // The pictures shown (paths as the game names them).
    std::string portraitPath;
    std::string miniPortraitPath;
    std::string bubblePath;
    // The last animation played, and whether backwards (for the screens and tests).
    std::string lastAnimation;
    bool lastAnimationBackwards = false;

    // Where the small portrait and its bubble sit; a screen with its own room (the arena
    // entrance) places them itself.
    void setMiniLayout(engine::Rect2 portraitRect, engine::Rect2 bubbleRect, engine::Rect2 textRect);

    void change_shopkeeper(std::string_view key);
    void enterShop(std::string greeting = {}, std::string sound = {}, bool firstEntry = true);
    void continueEnterShop();
    void greetAfterFirstEntry();
    void say(std::vector<std::string> texts);
    void sayNewPrompt(std::string_view panelType);
    void clearDialogue();
    void toggleMiniPanel(bool isMini);
    void leaveShop(bool flag = false);
    int getStoreDiscount();
    void doReaction(Reactions reaction);

    [[nodiscard]] engine::TextureRect* portrait() const { return portrait_; }
    [[nodiscard]] engine::TextureRect* miniPortrait() const { return miniPortrait_; }
    [[nodiscard]] engine::TextureRect* speechBubble() const { return bubble_; }
    [[nodiscard]] engine::Label* bubbleLabel() const { return bubbleLabel_; }
    [[nodiscard]] engine::Label* nameHeader() const { return nameLabel_; }
    [[nodiscard]] engine::Node* discountHeader() const { return discountHeader_; }
    [[nodiscard]] Dialogue* dialogue() const { return dialogue_; }

private:
    void play(std::string_view animation, bool backwards = false);
    engine::Task<> appear();

    engine::TextureRect* portrait_ = nullptr;
    engine::TextureRect* miniPortrait_ = nullptr;
    engine::TextureRect* bubble_ = nullptr;
    engine::Label* bubbleLabel_ = nullptr;
    engine::Label* nameLabel_ = nullptr;
    engine::Control* discountHeader_ = nullptr;
    engine::Label* discountLabel_ = nullptr;
    Dialogue* dialogue_ = nullptr;
    engine::Rect2 miniBubbleRect_;
    engine::Rect2 miniTextRect_;
    engine::TaskSlot appear_;
};

}  // namespace game
