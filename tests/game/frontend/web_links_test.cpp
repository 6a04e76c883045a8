/*
 * Checks which text and which address the web links give, first with a website and then without
 * one, when they fall back on pages shipped with the game.
 */
#include "game/frontend/web_links.h"

#include "runtime/files/file_store.h"
#include "support/scratch_folder.h"

#include <gmock/gmock.h>

namespace nilo {
namespace {

class web_links_test : public ::testing::Test {
protected:
    scratch_folder shipped;
    // The user folder lies inside the scratch folder, so both go with it. The folder must be
    // declared first, as the store is built from its path.
    rt::file_store files{(shipped.path() / "user").string(), shipped.path().string()};
};

TEST_F(web_links_test, a_website_leads_to_itself_and_its_privacy_page_lies_under_it) {
    for (const std::string_view site : {"https://nilo.games", "https://nilo.games/"}) {
        EXPECT_EQ(website_text(site), site);
        EXPECT_EQ(link_address(files, false, site), site);
        // Both spellings of the site give one slash before the page, not two.
        EXPECT_EQ(link_address(files, true, site), "https://nilo.games/privacy_v_23_9");
    }
}

TEST_F(web_links_test, without_a_website_the_links_open_the_shipped_pages_or_nothing) {
    EXPECT_EQ(website_text(""), "nilo.html");
    EXPECT_FALSE(link_address(files, false, ""));
    EXPECT_FALSE(link_address(files, true, ""));

    // The same store that found nothing above now finds the pages, so they are looked up on each
    // call.
    shipped.write("site/nilo.html", "<p>");
    shipped.write("site/privacy_v_23_9.html", "<p>");
    const std::string folder = "file://" + shipped.path().string() + "/site/";
    EXPECT_EQ(link_address(files, false, ""), folder + "nilo.html");
    EXPECT_EQ(link_address(files, true, ""), folder + "privacy_v_23_9.html");
}

} // namespace
} // namespace nilo
