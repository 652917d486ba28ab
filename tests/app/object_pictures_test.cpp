// The object editor's item-type pictures as the program shows them, with the
// main window's pictures registered first: no two of them look alike, so no
// type can be taken for another. A sheet of them goes to the screenshots
// folder for review.
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "area/area_document.h"
#include "area/records/object.h"
#include "dialogs/object/obj_dialog.h"
#include "tests/app/running_app.h"

namespace arvel::test {
namespace {

double Distance(QRgb a, QRgb b) {
  int r = qRed(a) - qRed(b), g = qGreen(a) - qGreen(b), bl = qBlue(a) - qBlue(b);
  return std::sqrt(double(r * r + g * g + bl * bl));
}

// What one takes in of a picture at a glance: its inside (the outer four
// pixels, where a frame would be, left out), on the dialog's face, with the
// picture's own ground (its commonest colour) taken for the face, in 8 by 8
// blocks of three pixels.
std::vector<QRgb> Glance(const QImage& picture, const QColor& face) {
  QImage shown(32, 32, QImage::Format_ARGB32);
  shown.fill(face);
  QPainter p(&shown);
  p.drawImage(QRect(0, 0, 32, 32), picture);
  p.end();
  std::map<QRgb, int> counts;
  for (int y = 4; y < 28; ++y)
    for (int x = 4; x < 28; ++x) ++counts[shown.pixel(x, y)];
  QRgb ground = std::max_element(counts.begin(), counts.end(), [](const auto& a, const auto& b) {
                  return a.second < b.second;
                })->first;
  std::vector<QRgb> blocks;
  for (int by = 4; by < 28; by += 3)
    for (int bx = 4; bx < 28; bx += 3) {
      int r = 0, g = 0, b = 0;
      for (int y = by; y < by + 3; ++y)
        for (int x = bx; x < bx + 3; ++x) {
          QRgb c = shown.pixel(x, y);
          if (Distance(c, ground) < 24) c = face.rgb();
          r += qRed(c), g += qGreen(c), b += qBlue(c);
        }
      blocks.push_back(qRgb(r / 9, g / 9, b / 9));
    }
  return blocks;
}

// The share of blocks in which two glances clearly differ.
double Unlikeness(const std::vector<QRgb>& a, const std::vector<QRgb>& b) {
  int differ = 0;
  for (size_t i = 0; i < a.size(); ++i)
    if (Distance(a[i], b[i]) > 60) ++differ;
  return double(differ) / a.size();
}

class ObjectPictures : public RunningApp {};

TEST_F(ObjectPictures, NoTwoItemTypePicturesLookAlike) {
  // One picture per type radio, and the one of "Other" (any other type).
  const std::vector<std::pair<int, const char*>> radios = {
      {TObjDialog::kLight, "light"},       {TObjDialog::kScroll, "scroll"},     {TObjDialog::kWand, "wand"},
      {TObjDialog::kStaff, "staff"},       {TObjDialog::kWeapon, "weapon"},     {TObjDialog::kTreasure, "treasure"},
      {TObjDialog::kArmor, "armor"},       {TObjDialog::kPotion, "potion"},     {TObjDialog::kFurniture, "furniture"},
      {TObjDialog::kTrash, "trash"},       {TObjDialog::kContainer, "container"}, {TObjDialog::kDrinkCon, "drink"},
      {TObjDialog::kKey, "key"},           {TObjDialog::kFood, "food"},         {TObjDialog::kGold, "money"},
      {TObjDialog::kBoat, "boat"},         {TObjDialog::kNPCCorpse, "npc corpse"}, {TObjDialog::kFountain, "fountain"},
      {TObjDialog::kPill, "pill"},         {TObjDialog::kOther, "other, portal"},
  };
  TAreaDocument doc;
  TObject object(&doc);
  object.item_type = 5;
  std::vector<QImage> pictures;
  QColor face;
  dialogs.Expect(TObjDialog::kResId, [&](TDialogUser& user) {
    auto* picture = dynamic_cast<QLabel*>(user.Dialog().GetDlgItem(TObjDialog::kObjType));
    ASSERT_NE(picture, nullptr);
    face = picture->palette().color(QPalette::Window);
    for (const auto& [radio, name] : radios) {
      user.Click(radio);
      pictures.push_back(picture->pixmap().toImage());
      EXPECT_FALSE(pictures.back().isNull()) << name;
    }
    user.Click(IDCANCEL);
  });
  TObjDialog editor(nullptr, doc, &object, -1, app->m_Library.get());
  editor.Execute();
  ASSERT_EQ(pictures.size(), radios.size());

  std::vector<std::vector<QRgb>> glances;
  for (const QImage& picture : pictures) glances.push_back(Glance(picture, face));
  for (size_t i = 0; i < glances.size(); ++i)
    for (size_t j = i + 1; j < glances.size(); ++j) {
      EXPECT_GE(Unlikeness(glances[i], glances[j]), 0.3)
          << radios[i].second << " and " << radios[j].second << " look alike";
    }

  // Each picture at its size and twice as large, on the dialog's face.
  const int cell = 110, perRow = 10;
  int rows = (int(pictures.size()) + perRow - 1) / perRow;
  QImage sheet(perRow * cell, rows * cell, QImage::Format_ARGB32);
  sheet.fill(face);
  QPainter p(&sheet);
  for (size_t i = 0; i < pictures.size(); ++i) {
    int x = int(i) % perRow * cell + 4, y = int(i) / perRow * cell + 4;
    p.drawImage(x, y, pictures[i]);
    p.drawImage(QRect(x, y + 36, 64, 64), pictures[i]);
  }
  p.end();
  std::string dir = std::string(ARVEL_BINARY_DIR) + "/screenshots";
  QDir().mkpath(QString::fromStdString(dir));
  EXPECT_TRUE(sheet.save(QString::fromStdString(dir + "/object_type_pictures.png")));
}

}  // namespace
}  // namespace arvel::test
