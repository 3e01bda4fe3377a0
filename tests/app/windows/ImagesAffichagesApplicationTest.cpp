// The display pictures through the application's picture cache, with its own loader: what the
// work groups' displays and the main window ask for by name.
#include <gtest/gtest.h>

#include <QImage>

#include "OutilsFenetres.h"

namespace brevanor::test {
namespace {

class ImagesAffichagesApplication : public ApplicationFenetresBase {};

TEST_F(ImagesAffichagesApplication, TheApplicationFindsTheDisplayPicturesByName) {
  std::vector<std::string> journal;
  auto application = CreerPossede<TVedaderirEssai>(Donnees, journal);
  application->Initialiser();
  // A strip of five 18 x 18 frames, loaded once and then taken from the cache.
  for (const char* nom : {"AffichageListe", "AffichageEmploiDuTemps", "AffichageContrainteRessource",
                          "AffichagePlanning", "AffichageFiche", "AffichageLettreType"}) {
    const QImage* image = application->ImageParNom(nom);
    ASSERT_NE(image, nullptr) << nom;
    EXPECT_EQ(image->size(), QSize(90, 18)) << nom;
    EXPECT_EQ(qAlpha(image->pixel(89, 17)), 0) << nom;  // the hot frame's free corner
    EXPECT_EQ(application->ImageParNom(nom), image) << nom;
  }
  // A name of no picture stays the kit's empty 2 x 2 picture.
  EXPECT_EQ(application->ImageParNom("AffichageInconnu")->size(), QSize(2, 2));
}

}  // namespace
}  // namespace brevanor::test
