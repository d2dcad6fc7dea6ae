#include "util/updatePack.hpp"
#include "util/archive.hpp"
#include "util/cipher.hpp"
#include "util/dataModule.hpp"

#include <gmock/gmock.h>

namespace {

TEST(DataModuleTest, TheScrambleSwapsTheHalvesOnce)
{
    const std::pair<const char*, const char*> cases[] = {{"", "Tolvek"}, {"a", "Tolveka"}, {"abcde", "Tolvekcdabe"}};
    for (const auto& [plain, scrambled] : cases) {
        EXPECT_EQ(dataModule::jiami(plain), scrambled);
        EXPECT_EQ(dataModule::jiami(scrambled), scrambled);
        EXPECT_EQ(dataModule::jiemi(scrambled), plain);
        EXPECT_EQ(dataModule::jiemi(plain), plain);
    }
}

class UpdatePackTest : public testing::Test {
protected:
    auto open(const std::string& list, const std::string& name = "fix.zip") const
    {
        UpdatePack pack{name, archive::zip({{"fix/file_list.txt", list}, {"fix/a/b.png", "new"}})};
        pack.signature = cipher::sign(pack.bytes, keys.privateKey) + '\n';
        return pack.open(keys.publicKey);
    }

    const cipher::KeyPair keys = cipher::generateKeyPair();
};

TEST_F(UpdatePackTest, TheListIsReadInOrderWithFlagsOfEitherCase)
{
    const PackChange written{"a/b.png", "new"};
    EXPECT_THAT(open("fix/a/,d,0\r\n\nfix/a/b.png,m,3\nfix/a/b.png,?\n").value(),
                testing::ElementsAre(PackChange{"a"}, written, written));
}

TEST_F(UpdatePackTest, OneBadLineOrAnotherNameRefusesAll)
{
    for (const std::string line :
         {"fix/../x,D,0", "fix//etc,D,0", "fix/,D,0", "other/a/b.png,A,0", "fix/absent.png,A,0", "fix/a/b.png"})
        EXPECT_FALSE(open("fix/a/b.png,A,0\n" + line)) << line;
    for (const std::string name : {"fix2.zip", "../fix.zip", "fix.tar", ".zip", ""})
        EXPECT_FALSE(open("fix/a/b.png,A,0", name)) << name;
}

} // namespace
