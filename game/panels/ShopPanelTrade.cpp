// The shop front's trade rules: opening the lists, the order in which a purchase or a lesson is
// refused and what the keeper says, selling with buy-back, and equipping from the card.

#include "game/panels/ShopPanel.h"

#include "game/buttons/JEXButton.h"
#include "game/characters/Gladiator.h"
#include "game/characters/GladiatorObject.h"
#include "game/globals/GameData.h"
#include "game/globals/GlobalVars.h"
#include "game/globals/SceneNames.h"
#include "game/globals/SettingsData.h"
#include "game/framework/Transition.h"
#include "game/panels/BackpackPanel.h"
#include "game/panels/CharacterMiniPanel.h"
#include "game/panels/EquipPanel.h"
#include "game/panels/ItemDisplay.h"
#include "game/panels/ItemPanel.h"
#include "game/panels/MoneyPanel.h"
#include "game/panels/Shopkeeper.h"
#include "game/tomes/TomeOfArtefacts.h"
#include "game/tomes/TomeOfShopKeepers.h"
#include "game/utils/JEXSoundManager.h"

#include "engine/core/Log.h"
#include "engine/core/NodeHandle.h"
#include "engine/core/Translation.h"
#include "engine/core/Utf8.h"

namespace game {

namespace {

// The match is exact and case-sensitive. It closes the whole buying side of these three shops to
// automatons in doTryShopping; doBuyItem tests the item's type instead, so armour on another
// keeper's list is refused too.
bool isArmourer(std::string_view shop) { return shop == "CYCLADIAN" || shop == "FOREST_BRAT" || shop == "HECHAOS"; }

}  // namespace

// The selling question is shared by all keepers, while the other two are looked up per keeper:
// shopName "bors" with "LEARN" reads SHOPKEEPER_BORS_LEARN_SKILL. A kind other than "SELL" or
// "LEARN" falls through to the buying prompt.
std::string ShopPanel::prompt(std::string_view kind) const {
    if (kind == "SELL") return engine::tr("SHOPKEEPER_SELL_PROMPT");
    if (kind == "LEARN") return engine::tr("SHOPKEEPER_" + engine::utf8::asciiUpper(shopName) + "_LEARN_SKILL");
    return engine::tr("SHOPKEEPER_" + engine::utf8::asciiUpper(shopName) + "_PROMPT");
}

// Answer and question go out in a single say() call, so the keeper answers first and then asks
// again.
void ShopPanel::sayWithPrompt(const std::string& answer, std::string_view kind, bool angry) {
    keeper_->say({answer, prompt(kind)});
    keeper_->doReaction(angry ? Shopkeeper::Reactions::ANGRY : Shopkeeper::Reactions::PLEASED);
}

// The armourer's refusal returns before the phase and the buttons change, so a refused player is
// still at the shop front with its row of choices. Selling to an armourer stays open to
// automatons, and a missing hero passes the test.
void ShopPanel::doTryShopping(bool buying) {
    const GladiatorObject* hero = currentPlayer();
    if (buying && isArmourer(shopName) && hero && hero->checkIsAutomaton()) {
        JEXSoundManager::get().playUI("button_error");
        keeper_->say({engine::tr("SHOPKEEPER_ARMOURER_NO_AUTOMATONS")});
        return;
    }
    shopPhase = std::string(ShopPhases::SHOPPING);
    row_->hide();
    back_->show();
    exit_->hide();
    if (buying) {
        // The grid is shared with the lessons list, so both branches clear the flag that
        // doLearnSkills may have left set.
        grid_->isLearnSkillsPanel = false;
        // A grid already on the buying side only needs a refresh; one still showing the player's
        // goods is set up again from this shop's key.
        if (!grid_->checkPlayerIsSelling()) grid_->updateBackpack();
        else grid_->setupPanel(shopName);
        keeper_->say({prompt("BUY")});
        grid_->showPanel();
    } else {
        grid_->isLearnSkillsPanel = false;
        if (grid_->checkPlayerIsSelling()) {
            grid_->updateBackpack();
            // The keeper's own sayNewPrompt is used here instead of prompt("SELL") because it says
            // so when the player has nothing to sell.
            keeper_->sayNewPrompt("SELL");
            grid_->showPanel();
        } else {
            grid_->doSwitchBackpack();
        }
    }
    keeper_->toggleMiniPanel(true);
}

// Unlike buying, lessons have no automaton check. The grid is turned into a skills list before it
// is shown.
void ShopPanel::doLearnSkills() {
    row_->hide();
    back_->show();
    exit_->hide();
    shopPhase = std::string(ShopPhases::SHOPPING);
    keeper_->say({prompt("LEARN")});
    grid_->setAsLearnSkillsPanel(true);
    grid_->showPanel();
    keeper_->toggleMiniPanel(true);
}

// Only the sound and the words are handled here. It does not stop the trade, so the caller must
// return straight after it.
void ShopPanel::refuse(std::vector<std::string> lines, bool angry) {
    JEXSoundManager::get().playUI("button_error");
    keeper_->say(std::move(lines));
    keeper_->doReaction(angry ? Shopkeeper::Reactions::ANGRY : Shopkeeper::Reactions::PLEASED);
}

// The checks run from owned, through level, to price, and the first that fails picks the keeper's
// answer. Stars are spent only after all three have passed.
void ShopPanel::doBuySkill() {
    GladiatorObject* hero = currentPlayer();
    const SkillPtr skill = selectedSkill;
    if (!hero || !skill) return;
    // A hero without a skill list counts as not owning the skill.
    if (hero->mySkills && hero->mySkills->checkForSkill(skill->ID)) {
        refuse({engine::tr("ALREADY_OWN_ITEM"), prompt("LEARN")}, false);
        return;
    }
    // The comparison is strict: a skill of level 5 is refused at character level 4 and taught at
    // level 5.
    if (hero->characterLevel < skill->skillLevel) {
        refuse({engine::format(engine::tr("TOO_LOW_LEVEL"), {std::to_string(skill->skillLevel), engine::tr(skill->skillName)}),
                prompt("LEARN")});
        return;
    }
    if (!hero->hasStars(skill->itemFinalCost)) {
        refuse({engine::tr("CANNOT_AFFORD_LEARN_SKILL"), prompt("LEARN")});
        return;
    }
    keeper_->doReaction(Shopkeeper::Reactions::PLEASED);
    (void)hero->buySkill(*skill);
    buySkill_->hide();
    grid_->setAsLearnSkillsPanel(true);
    refreshMiniPanel();
    // The section is set before the transition is requested, so the choice is already in the game
    // data when the sheet opens.
    if (GameData* game = currentGame()) game->forceCharacterPanelSection = "SKILLS";
    // The sheet opens as every world screen opens it; a build without the sheet refuses it
    // with its console line and the list stays.
    Transition::get().transition_to(SceneNames::CHARACTER_PANEL_SCENE, 3, false);
}

// The order of the checks decides which reason the player hears: a good hero too poor for an
// unholy item is told about the unholiness, not the money. Nothing is paid until every check has
// passed and buyItem accepts.
void ShopPanel::doBuyItem(const InventoryItemPtr& item) {
    GladiatorObject* hero = currentPlayer();
    if (!hero || !item) return;
    // The price test comes first, so an item without a price never reaches the affordability test.
    if (!TomeOfArtefacts::getItemValue(*item)) {
        engine::log("Refused to sell item " + std::to_string(item->ID) + ": it has no price in any currency");
        refuse({engine::tr("SHOP_NOT_PRICED"), prompt("BUY")});
        return;
    }
    if (item->itemType == "armour" && hero->checkIsAutomaton()) {
        refuse({engine::tr("SHOPKEEPER_ARMOURER_NO_AUTOMATONS"), prompt("BUY")}, false);
        return;
    }
    // A hero is either good or not, with no middle state: good heroes are refused unholy goods and
    // all others holy ones. An item that is neither passes both tests.
    if (hero->checkIsGood() && item->isUnholy()) {
        refuse({engine::tr("SHOPKEEPER_CANNOT_USE_UNHOLY"), prompt("BUY")});
        return;
    }
    if (!hero->checkIsGood() && item->isHoly()) {
        refuse({engine::tr("SHOPKEEPER_CANNOT_USE_HOLY"), prompt("BUY")});
        return;
    }
    if (!hero->hasMoney(*item)) {
        refuse({engine::tr("SHOPKEEPER_CANNOT_AFFORD_ITEM"), prompt("BUY")});
        return;
    }
    // The backpack holds 99 units in all: the limit is kept, not only counted.
    if (hero->checkBackpackFull()) {
        refuse({engine::tr("SHOPKEEPER_INV_FULL"), prompt("BUY")}, false);
        return;
    }
    // The stack limit concerns stackable items only; an item with a maximum of 1 skips it.
    if (item->itemMaxQty > 1 && !hero->checkUnderMaxQty(*item)) {
        refuse({engine::tr("SHOPKEEPER_MAX_QTY"), prompt("BUY")});
        return;
    }
    // Too high a level does not block the sale. With item level 8 and character level 6 the keeper
    // mentions level 8, the item is bought, and the equip preview is skipped.
    const bool high = item->itemLevel > hero->characterLevel;
    sayWithPrompt(high ? engine::format(engine::tr("SHOPKEEPER_BUY_HIGH_LEVEL"), {std::to_string(item->itemLevel)})
                       : engine::tr("SHOPKEEPER_BUY_ITEM"),
                  "BUY", false);
    const PurchaseResult bought = hero->buyItem(item);
    // buyItem has the last word. Returning here leaves the keeper's stock untouched and skips the
    // coin sound and the preview.
    if (!bought.bought) {
        engine::log("The backpack refused item " + std::to_string(item->ID) + "; nothing was paid");
        return;
    }
    const GlobalVars& gv = GlobalVars::get();
    // Without bound settings the preview counts as switched on.
    const bool showAfter = !gv.settingsBound() || gv.settings().doShowCharacterAfterEquip;
    if (bought.equippable && showAfter && !high) showEquipPanel(*item);
    JEXSoundManager::get().playUI("CoinsSell");
    if (grid_->fullShopInventory != nullptr) TomeOfShopKeepers::shopkeeperSellItem(*item, *grid_->fullShopInventory);
}

// Worn items must come off first, and unpriced ones are refused as they are when buying.
void ShopPanel::doSellItem(const InventoryItemPtr& item) {
    GladiatorObject* hero = currentPlayer();
    if (!hero || !item) return;
    if (item->itemEquipped) {
        refuse({engine::tr("SHOPKEEPER_MUST_UNEQUIP"), prompt("SELL")});
        return;
    }
    if (!TomeOfArtefacts::getItemValue(*item)) {
        engine::log("Refused to buy item " + std::to_string(item->ID) + ": it has no price in any currency");
        refuse({engine::tr("SHOP_NOT_PRICED"), prompt("SELL")});
        return;
    }
    keeper_->doReaction(Shopkeeper::Reactions::PLEASED);
    // The selling price is written onto the item before sellItem is called, replacing any cost it
    // carried until then.
    item->itemFinalCost = hero->getItemFinalCost(*item, true);
    hero->sellItem(item);
    JEXSoundManager::get().playUI("CoinsBuy");
    // This is the buy-back: the sold item is offered to the inventory of the keeper found by
    // shopName. If there is no such keeper the sale still stands.
    if (GameData* game = currentGame())
        if (ShopKeeper* keeper = game->getShopKeeper(shopName)) TomeOfShopKeepers::shopkeeperBuyItem(*item, keeper->inventory);
    keeper_->say({engine::tr("SHOPKEEPER_SELL_ITEM"), prompt("SELL")});
    grid_->updateBackpack();
}

// The card's single action button means equip outside a shop, and sell or buy inside one depending
// on the side the grid shows.
void ShopPanel::doTransaction(const InventoryItemPtr& item, std::int64_t /*amount*/) {
    if (!item) return;
    compare_->hide();
    if (!isShop)
        doEquip(item, item->inAltHand);
    else if (grid_->checkPlayerIsSelling())
        doSellItem(item);
    else
        doBuyItem(item);
    grid_->updateBackpack();
    refreshMiniPanel();
    // A stack with units left keeps its card, redrawn with the new quantity: 3 left of a maximum
    // of 10 stays open. A single item, an emptied stack or an equip outside a shop closes the card
    // and the display.
    if (isShop && item->itemCurrentQty > 0 && item->itemMaxQty > 1) {
        card_->setupItemPanel(item);
    } else {
        card_->hide();
        display_->setActive(false);
    }
}

// Works as a toggle: a worn item comes off the hand it is in, whatever altHand says, and altHand
// matters only when putting one on.
void ShopPanel::doEquip(const InventoryItemPtr& item, bool altHand) {
    GladiatorObject* hero = currentPlayer();
    if (!hero || !item) return;
    card_->hide();
    compare_->hide();
    if (item->itemEquipped)
        hero->unequipItem(item, item->inAltHand);
    else
        hero->equipItem(item, altHand);
    if (item->itemType == "weapon")
        equip_->gladiator()->playEquipSounds();
    else
        JEXSoundManager::get().playUI("EquipItem");
    grid_->updateBackpack();
    equip_->scaleGladiator();
    // Outside a shop, the screen two levels up may hold an equip preview of its own, which must be
    // rescaled as well. Either parent may be missing.
    if (!isShop)
        if (engine::Node* screen = getParent() ? getParent()->getParent() : nullptr)
            if (auto* sheetPreview = screen->getNode<EquipPanel>("UILayer/EquipPanel")) sheetPreview->scaleGladiator();
    refreshMiniPanel();
    // Selecting the current item again refreshes its details after the change, since the card was
    // hidden at the start.
    if (currentInvItem) itemSelected(currentInvItem);
}

void ShopPanel::refreshMiniPanel() {
    if (auto* mini = GlobalVars::get().characterMiniPanel.get()) mini->updatePanel();
    // Without a hero the gold and star panels keep their last figures.
    if (const GladiatorObject* hero = currentPlayer()) {
        gold_->setupPanelWithoutItem("Gold", 0);
        gold_->setCurrency(hero->getGold());
        stars_->setupPanelWithoutItem("Star", 0);
        stars_->setCurrency(hero->getStars());
    }
}

void ShopPanel::showEquipPanel(const InventoryItem& item) {
    if (item.itemType == "weapon")
        equip_->gladiator()->playEquipSounds();
    else
        JEXSoundManager::get().playUI("EquipItem");
    equip_->showEquipmentPreview();
    preview_.run(previewForAWhile());
}

// The panel can be freed during either wait, so the handle is checked after each one before a
// member is touched. The second wait gives the fade 0.3 seconds before the preview is ended.
engine::Task<> ShopPanel::previewForAWhile() {
    engine::NodeHandle<ShopPanel> self(this);
    co_await engine::delay(PREVIEW_TIME);
    if (!self.get()) co_return;
    equip_->doFadeOutShowEquipmentPreview();
    co_await engine::delay(0.3);
    if (!self.get()) co_return;
    equip_->endShowEquipmentPreview();
}

}  // namespace game
