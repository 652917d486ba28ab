// The #SHOPS and #SPECIALS sections, linked to the mobiles read before them.
#include <memory>
#include <string>

#include "area/area_document.h"
#include "area/records/mobile.h"
#include "area/records/shop_data.h"
#include "framework/core/services.h"
#include "framework/core/text.h"

void TAreaDocument::load_shops(TByteInStream& in) {
  for (;;) {
    auto shop = std::make_unique<TShopData>(this);
    shop->keeper = fread_number16(in, "Reading shopkeeper vnum");
    // A keeper vnum of 0 ends the section; the unused TShopData is freed by its unique_ptr when
    // the function returns.
    if (shop->keeper == 0) return;
    // One number per buy_type slot, in file order, for as many slots as the array holds.
    for (int16_t& type : shop->buy_type) type = fread_number16(in, "Reading shopkeeper trade types");
    shop->profit_buy = fread_number16(in, "Reading shopkeeper profit buy %");
    shop->profit_sell = fread_number16(in, "Reading shopkeeper profit sell %");
    shop->open_hour = fread_number16(in, "Reading shopkeeper open hour");
    shop->close_hour = fread_number16(in, "Reading shopkeeper close hour");
    // The rest of the line is kept as the shop's comment.
    shop->comment = fread_to_eol(in);
    // A keeper vnum with no mobile in the document still puts the shop in TheShops, unlinked;
    // pShop does not own it.
    if (TMobile* keeper = get_mob_index(shop->keeper)) keeper->pShop = shop.get();
    // release passes the shop on only after every read above; if one of them throws, the
    // unique_ptr frees the shop.
    TheShops.push_back(shop.release());
  }
}

void TAreaDocument::load_specials(TByteInStream& in) {
  for (;;) {
    // The first letter of each entry picks its kind.
    char letter = fread_letter(in);
    switch (letter) {
      case '*':
        // '*' lines are comments, skipped to the end of the line.
        fread_to_eol(in);
        break;
      case 'M': {
        int16_t vnum = fread_number16(in, "Reading mob vnum");
        if (TMobile* mobile = get_mob_index(vnum)) {
          // The rest of the line after the name is kept as spec_comment.
          mobile->spec_fun = fread_word(in, "Reading spec-fun name");
          mobile->spec_comment = fread_to_eol(in);
        } else {
          Services().MessageBox(arvel::StrFormat("Arvel encountered an M reset for mobile %d.  This mobile is not in "
                                                 "the area file.  Arvel will not write this reset when this area is "
                                                 "saved.",
                                                 vnum),
                                "ARVEL", MB_OK | MB_ICONINFORMATION);
          // Without a mobile, the entry's line is skipped after the message, and its special is
          // not stored.
          fread_to_eol(in);
        }
        break;
      }
      // 'S' ends the section.
      case 'S':
        return;
      default:
        // Any other letter is reported through SyntaxError with the letter found.
        SyntaxError(&in, "Reading a special entry", arvel::StrFormat("Expecting *, M, or S, got '%c'", letter));
    }
  }
}
