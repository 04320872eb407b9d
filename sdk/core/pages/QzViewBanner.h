#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Zorvik::Marlo::QzSDK {

// The banner advert follows the open reward pages: it is hidden while at least one visible page
// covers it, and shown again when the last such page is hidden or destroyed. Pages report their
// visibility here (the UI manager for core pages, the page bases for common and extension
// pages); a set rather than a counter, so a page hidden twice, or hidden and then destroyed,
// releases the banner once.
//
// The native calls happen only when the set turns non-empty or empty. By default they go to the
// native bridge; the advert layer may put its own control in place.
class QzViewBanner {
public:
    struct Control {
        std::function<void(const std::string& entrance)> hide;
        std::function<void(const std::string& entrance)> show;
    };
    // Empty functions fall back to the native bridge's HideBanner / ShowBanner.
    static void SetControl(Control control);

    // Pages that never touch the banner: the overlays that come and go around other pages, and
    // the toast page, which stays open (transparent) for the whole run.
    static bool IsFiltered(std::string_view pageName);

    // `owner` tells apart two page objects of one name (one being destroyed while its
    // successor opens); 0 is fine for callers that have one page per name.
    static void Open(std::string_view pageName, int owner = 0);
    static void Close(std::string_view pageName, int owner = 0);
    // Forgets every page of this owner (a page object going away by any path).
    static void CloseOwner(int owner);

    static bool suppressed();
    // The names of the pages holding the banner hidden, in the order they opened.
    static std::vector<std::string> openPages();
};

}  // namespace Zorvik::Marlo::QzSDK
