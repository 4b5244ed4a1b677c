#include "progress/ProfileSchema.h"

#include "online/JwtSession.h"
#include "progress/ProfileStore.h"
#include "support/EngineFixture.h"

#include <map>
#include <set>
#include <string>

namespace {

// Every text a row can be stored under: a plain key's name, or each member a family could be
// asked for (its own members and well beyond, every ItemType name).
std::vector<std::string> StoredTexts(const ProfileKey& row) {
    if (!row.IsFamily()) return {ProfileStore::KeyText(row.id)};
    std::vector<std::string> texts;
    const int last = row.kind == ProfileKind::ItemNameFamily ? static_cast<int>(ItemType::Max) : 99;
    for (int m = 0; m <= last; ++m) texts.push_back(ProfileStore::KeyText(row.id, m));
    return texts;
}

class ProfileSchemaTest : public EngineFixture {};

TEST_F(ProfileSchemaTest, NoTwoRowsCanShareAStoredKey) {
    // A plain name equal to a family member ("ItemCount" + 4 against a key "ItemCount4"), or two
    // stems that overlap, would make two values overwrite each other in the player's file.
    std::map<std::string, std::string> owner;
    for (const ProfileKey& row : ProfileSchema::Rows()) {
        for (const std::string& text : StoredTexts(row)) {
            const auto [it, fresh] = owner.emplace(text, std::string(row.name));
            EXPECT_TRUE(fresh) << "\"" << text << "\" belongs to both " << it->second << " and "
                               << row.name;
        }
    }
}

TEST_F(ProfileSchemaTest, ProfileKeysStayClearOfTheSessionKeys) {
    // The session lives in the same store; a profile key with its name would clobber it.
    for (const char* session :
         {Kelto::JwtSession::TokenKey, Kelto::JwtSession::UserIdKey,
          Kelto::JwtSession::DisplayNameKey, Kelto::JwtSession::ExpiresAtKey}) {
        for (const ProfileKey& row : ProfileSchema::Rows())
            for (const std::string& text : StoredTexts(row)) EXPECT_NE(text, session);
    }
}

TEST_F(ProfileSchemaTest, DefaultsLieInsideTheirBounds) {
    // A default outside its clamp or read range could never be stored back, or would read as
    // itself only while absent.
    for (const ProfileKey& row : ProfileSchema::Rows()) {
        SCOPED_TRACE(std::string(row.name));
        for (const std::optional<ProfileRange>& range : {row.clamp, row.readRange, row.members}) {
            if (range) {
                EXPECT_LE(range->min, range->max);
            }
        }
        EXPECT_TRUE(!row.clamp || row.clamp->Contains(row.defaultValue));
        EXPECT_TRUE(!row.readRange || row.readRange->Contains(row.defaultValue));
        if (row.clamp && row.readRange) {
            // A clamped write must read back as itself.
            EXPECT_TRUE(row.readRange->Contains(row.clamp->min) &&
                        row.readRange->Contains(row.clamp->max));
        }
        // Families name the members the game uses; plain keys have none.
        EXPECT_EQ(row.members.has_value(), row.IsFamily());
        if (row.kind == ProfileKind::Text || row.kind == ProfileKind::InvertedSwitch) {
            // Texts and switches have no numeric bounds, and a switch's absence means on.
            EXPECT_FALSE(row.clamp || row.readRange);
            EXPECT_EQ(row.defaultValue, 0);
        }
        if (row.kind == ProfileKind::ItemNameFamily) {
            EXPECT_TRUE(row.members->min >= 0 &&
                        row.members->max < static_cast<int>(ItemType::Max));
        }
    }
}

TEST_F(ProfileSchemaTest, CloudReasonsAreWholeAndDistinct) {
    // A notice needs a reason and a reason needs a notice; two rows announcing the same reason
    // would make the log lie about which value changed.
    std::set<std::string> reasons;
    for (const ProfileKey& row : ProfileSchema::Rows()) {
        SCOPED_TRACE(std::string(row.name));
        EXPECT_EQ(row.cloud.notice == CloudNotice::None, row.cloud.reason.empty());
        if (row.cloud.reasonTakesItemName) {
            EXPECT_TRUE(row.IsFamily()) << "only a family has an item to name";
        }
        if (!row.cloud.reason.empty()) {
            EXPECT_TRUE(reasons.insert(std::string(row.cloud.reason)).second);
        }
    }
}

}  // namespace
