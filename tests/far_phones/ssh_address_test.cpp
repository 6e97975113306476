// SPDX-License-Identifier: MIT
#include "hosts/phones/far/ssh_address.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/kit/print.h"

namespace far_phones_test {
namespace {

using hosts::namesSshAddress;
using hosts::parseSshAddress;
using hosts::SshAddress;

SshAddress parsed(const std::string& text) {
    const auto address = parseSshAddress(text);
    EXPECT_TRUE(address) << text << ": " << (address ? "" : address.error().text());
    return address ? *address : SshAddress{};
}

TEST(SshAddress, namesUserHostPortAndFolderOfWhichOnlyTheHostMustBeThere) {
    EXPECT_EQ(parsed("ssh://phone"), (SshAddress{"", "phone", "", "/"}));
    EXPECT_EQ(parsed("ssh://mobile@phone.local:2222/var/phone"),
              (SshAddress{"mobile", "phone.local", "2222", "/var/phone"}));
    EXPECT_EQ(parsed("SSH://root@10.0.0.2/"), (SshAddress{"root", "10.0.0.2", "", "/"}));
    EXPECT_EQ(parsed("ssh://[fe80::1%eth0]:22/a"), (SshAddress{"", "fe80::1%eth0", "22", "/a"}));
    EXPECT_EQ(parsed("ssh://phone/a//b/./c/../d/"), (SshAddress{"", "phone", "", "/a/b/d"}));
}

TEST(SshAddress, isDecodedFromPercentSigns) {
    EXPECT_EQ(parsed("ssh://phone/My%20Phone%2fx").folder, "/My Phone/x");
    EXPECT_EQ(parsed("ssh://a%2Eb@phone").user, "a.b");
}

TEST(SshAddress, isWrittenTheSameForTheSamePlace) {
    for (const char* text : {"ssh://phone", "ssh://mobile@phone:22/a/b", "ssh://[::1]:2222/a", "ssh://root@[::1]"})
        EXPECT_EQ(parsed(text).text(), text);
    EXPECT_EQ(parsed("SSH://phone/").text(), "ssh://phone");
    EXPECT_EQ(parsed("ssh://phone/a/").text(), parsed("ssh://phone//a").text());
}

TEST(SshAddress, isRefusedWhereItIsNoneOrCouldBeTakenForAnOption) {
    const std::vector<std::string> wrong = {
        "ssh://",
        "ssh:///folder",
        "ssh://-oProxyCommand=touch%20x",
        "ssh://-oProxyCommand=x@phone",
        "ssh://user@-host",
        "ssh://phone/-folder",
        "ssh://phone/%2doption",
        "ssh://user:password@phone",
        "ssh://phone:0",
        "ssh://phone:65536",
        "ssh://phone:22x",
        "ssh://phone:",
        "ssh://[::1",
        "ssh://[::1]22",
        "ssh://phone/%zz",
        "ssh://phone/%4",
        "ssh://phone/a%00b",
        "ssh://phone/a%0ab",
        "ssh://ph one",
        "ssh://phone;reboot",
        "ssh://$(reboot)@phone",
    };
    for (const std::string& text : wrong)
        EXPECT_FALSE(parseSshAddress(text)) << text;
}

TEST(SshAddress, isToldFromAFolderAndTheFormOfScpIsNamedTheRightWay) {
    EXPECT_TRUE(namesSshAddress("ssh://phone"));
    EXPECT_TRUE(namesSshAddress("mobile@phone:/var"));
    EXPECT_TRUE(namesSshAddress("phone:"));
    EXPECT_FALSE(namesSshAddress("file:///a"));
    EXPECT_FALSE(namesSshAddress("/a:b"));
    EXPECT_FALSE(namesSshAddress("./a:b"));
    EXPECT_FALSE(namesSshAddress("phone"));
    const auto scp = parseSshAddress("mobile@phone:/var");
    ASSERT_FALSE(scp);
    EXPECT_NE(scp.error().text().find("ssh://mobile@phone/var"), std::string::npos) << scp.error().text();
}

}  // namespace
}  // namespace far_phones_test
