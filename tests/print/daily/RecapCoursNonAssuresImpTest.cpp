// The summary of the courses not held printed on recorded pages: the colour kinds of each row
// kind (one lower for the teachers' absences), the status pictures (status 0 the cancellation's),
// and the reason names and colours left out without the right to see them or in black and white.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "print/daily/FauxQuotidiensImp.h"
#include "print/daily/RecapCoursNonAssuresImp.h"
#include "print/lists/OutilsListesImp.h"

namespace brevanor::test {
namespace {

// Prints a small fixed summary through the real report onto recorded pages, then checks which
// texts, fills and pictures came out. The fixture holds the display, the recording services and
// the list of requested pictures; Rapport() wires a fresh report to them, a test adjusts options,
// Lancer() prints, and the helpers then search the first page. The four colours are distinct, so a
// matching fill tells which palette entry was used.
constexpr TColor rcClaire = 0xAA0001, rcMoyen = 0xAA0002, rcSombre = 0xAA0003, rcMotif = 0x0000FF;

class RecapCoursNonAssuresImp : public ::testing::Test {
 protected:
  void SetUp() override {
    Affichage.Lignes = {{0, 2, "", clWhite, "Absence prof. Personnel", "2 Professeurs", 120, 120},
                        {1, 2, "Maladie", rcMotif, "Absence prof. Personnel", "2", 120, 120},
                        {2, 2, "Maladie", rcMotif, "", "6A et ses parties", 60, 60},
                        {3, 2, "Maladie", rcMotif, "", "   DUPONT", 60, 60},
                        {0, 0, "", clWhite, "Manuel", "", 30, 30}};
  }
  // Replaces the panel and the report on each call, so options set on an earlier report are lost
  // and its returned reference must no longer be used. Services and Images carry over between
  // calls.
  TImprimableRecapCoursNonAssures& Rapport() {
    panneau = std::make_unique<TPanneauReglagesImpression>();
    rapport = CreerPossede<TRapportListeZOK>(Impression, TTextesEnTeteRapport{}, Services);
    essai::CorpsPageEntiere(rapport->Options());
    auto* i = Creer<TImprimableRecapCoursNonAssures>(*rapport);
    // Records each picture name asked for, while one shared image serves them all.
    i->Image = [this](std::string_view nom) -> const IImageImp* {
      Images.emplace_back(nom);
      return &Image;
    };
    i->Couleurs.Claire = rcClaire;
    i->Couleurs.Moyen2 = rcMoyen;
    i->Couleurs.Sombre = rcSombre;
    i->Affichage = &Affichage;
    rapport->AssocierImprimanteListe(*panneau);
    Services.Imprimante->ZoneEssai = {4000, 2000};
    rapport->GetOptionsListe().AvecTitre = false;
    return *i;
  }
  // The texts of the page in drawing order.
  const TTexteLp* Texte(const std::string& t) const {
    // Searches the free texts before the others and returns the first exact match, or null; at(0)
    // throws if nothing was printed.
    for (const auto* v : {&Services.Pages.at(0).Libres, &Services.Pages.at(0).Textes})
      for (const auto& x : *v)
        if (x.Chaine == t) return &x;
    return nullptr;
  }
  // Whether a rectangle filled in that colour holds the point.
  bool Rempli(const TTexteLp& t, TColor couleur) const {
    const auto& f = Services.Pages.at(0).Fonds;
    // Samples one point, just inside the left edge at mid-height: a clip from 10 to 20 gives y =
    // 15. Right and bottom edges are excluded, so of two adjoining rectangles only one holds a
    // point on their border.
    const std::int32_t y = (t.Clip.Top + t.Clip.Bottom) / 2, x = t.Clip.Left + 1;
    return std::any_of(f.begin(), f.end(), [&](const auto& r) {
      return r.second == couleur && r.first.Left <= x && x < r.first.Right && r.first.Top <= y && y < r.first.Bottom;
    });
  }
  bool Fond(TColor couleur) const {
    const auto& f = Services.Pages.at(0).Fonds;
    return std::any_of(f.begin(), f.end(), [&](const auto& r) { return r.second == couleur; });
  }

  TFauxRecapCoursNonAssures Affichage;
  TContexteImpression Impression;
  // Declared before the report, so it is destroyed after it.
  TServicesRapportLp Services;
  std::unique_ptr<TPanneauReglagesImpression> panneau;
  TPossede<TRapportListeZOK> rapport;
  TImageLp Image;
  std::vector<std::string> Images;
};

TEST(RecapCNA, ColourKindsAndPictures) {
  // The kind is 3 minus the row's level, less one more when the second argument is 0: level 3 then
  // gives -1.
  EXPECT_EQ(GenreCouleurRecap(0, 1), 3);
  EXPECT_EQ(GenreCouleurRecap(3, 1), 0);
  EXPECT_EQ(GenreCouleurRecap(0, 0), 2);
  EXPECT_EQ(GenreCouleurRecap(3, 0), -1);
  EXPECT_STREQ(ImageStatutRecap(0), "AbsAnnulation");
  EXPECT_STREQ(ImageStatutRecap(4), "AbsClasse");
}

TEST_F(RecapCoursNonAssuresImp, EachRowKindInItsColourKindOneLowerForTheTeachers) {
  for (const std::uint8_t genre : {1, 0}) {
    SCOPED_TRACE(int(genre));
    Affichage.GenreRecap = genre;
    // Rapport() does not empty this list, so without the clear the second pass would count
    // pictures twice.
    Images.clear();
    auto& imprimable = Rapport();
    ASSERT_TRUE(rapport->Lancer(false));
    (void)imprimable;
    const TTexteLp* statut = Texte("2 Professeurs");
    const TTexteLp* motif = Texte("Maladie");
    const TTexteLp* ressource = Texte("   DUPONT");
    ASSERT_TRUE(statut && motif && ressource);
    EXPECT_TRUE(Rempli(*statut, genre == 0 ? rcMoyen : rcSombre));
    EXPECT_EQ(statut->Couleur, genre == 0 ? clBlack : clWhite);
    EXPECT_TRUE(Rempli(*motif, genre == 0 ? rcClaire : rcMoyen));
    EXPECT_FALSE(ressource->Gras);
    // At level 2 the kind is 1, the light colour, for genre 1, but 0 for genre 0, which leaves the
    // light fill out.
    EXPECT_EQ(Rempli(*Texte("6A et ses parties"), rcClaire), genre != 0);
    // The cancellations' status row: its picture, no count.
    EXPECT_EQ(std::count(Images.begin(), Images.end(), "AbsAnnulation"), 1);
    // Four rows carry status 2, yet the picture is asked for once, not on each detail row.
    EXPECT_EQ(std::count(Images.begin(), Images.end(), "AbsProfMotifPersonnel"), 1);
    EXPECT_TRUE(Fond(rcMotif));
  }
}

TEST_F(RecapCoursNonAssuresImp, NoReasonNameNorColourWithoutTheRightNoColourInBlackAndWhite) {
  auto& sansDroit = Rapport();
  sansDroit.VoirMotifs = false;
  ASSERT_TRUE(rapport->Lancer(false));
  EXPECT_EQ(Texte("Maladie"), nullptr);
  EXPECT_FALSE(Fond(rcMotif));
  // The picture does not depend on the right to see reasons.
  EXPECT_EQ(std::count(Images.begin(), Images.end(), "AbsProfMotifPersonnel"), 1);

  Images.clear();
  (void)Rapport();
  // Set after Rapport(), which builds a new panel, and before Lancer().
  dynamic_cast<TOptionsCibleImprimante&>(*panneau->CibleCourante()->Options).NoirEtBlanc = true;
  ASSERT_TRUE(rapport->Lancer(false));
  // The new printable has its default right again, so the name returns and only the colours go.
  EXPECT_NE(Texte("Maladie"), nullptr);
  for (TColor c : {rcMotif, rcClaire, rcMoyen, rcSombre}) EXPECT_FALSE(Fond(c)) << c;
  EXPECT_EQ(std::count(Images.begin(), Images.end(), "AbsAnnulation"), 1);
}

}  // namespace
}  // namespace brevanor::test
