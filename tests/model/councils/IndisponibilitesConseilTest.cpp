// Council unavailabilities: additions joining the runs they meet or touch, removals leaving the
// pieces outside them (mode 1 changing nothing), the runs of a grid rectangle, the checks of
// overlapping runs and of runs past their session, and the marks of the council grid.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "model/OutilsOrdres.h"
#include "model/OutilsPersonnes.h"
#include "model/OutilsVerification.h"
#include "model/councils/IndisponibilitesConseil.h"
#include "model/councils/PeriodesSessionConseil.h"
#include "model/councils/SessionsConseil.h"
#include "model/orders/ResultatParCode.h"
#include "model/orders/TableGenre.h"

namespace brevanor::test {
namespace {

using P = TPlagePlaces;
using Plages = std::vector<TPlagePlaces>;

class IndisponibilitesConseilEssai : public BasePersonnesEssai {
 protected:
  void SetUp() override {
    InitialiserIndisponibilitesConseil();
    BasePersonnesEssai::SetUp();
    ASSERT_EQ(GenreParNom(GenreIndisponibiliteConseil.Nom), &GenreIndisponibiliteConseil) << DefautDeclaration(GenreIndisponibiliteConseil);
    ASSERT_NE(TIndisponibiliteConseil::Table(base), nullptr);
    conseil = ConseilEssai(SessionConseilEssai(47000, 16));
  }
  Plages Runs() { return TIndisponibiliteConseil::PlagesDeConseil(base, conseil); }
  void Ajouter(std::uint32_t debut, std::uint32_t fin) {
    TResultatParCode* r = nullptr;
    EXPECT_EQ(CodesApresAppel(AjouterIndisponibiliteConseil(base, conseil, debut, fin, &r), r), TTroisCodes{});
  }
  TTroisCodes Enlever(std::uint32_t debut, std::uint32_t fin, std::uint8_t mode = 0) {
    TResultatParCode* r = nullptr;
    return CodesApresAppel(EnleverIndisponibiliteAuConseil(base, conseil, debut, fin, &r, mode), r);
  }
  std::uint32_t Ecrite(std::uint32_t debut, std::uint32_t fin) {
    TypeIndisponibiliteConseil a;
    a.ConseilDeClasse = conseil;
    a.PlaceDebut = debut;
    a.PlaceFin = fin;
    return BasePersonnesEssai::Ajouter(GenreIndisponibiliteConseil, &a);
  }
  void Vider() {
    TResultatParCode* r = nullptr;
    ASSERT_EQ(CodesApresAppel(SupprimerIndisponibilitesConseil(base, TIndisponibiliteConseil::DeConseil(base, conseil), &r), r),
              TTroisCodes{});
  }
  std::uint32_t conseil = 0;
};

// An addition joins every run it overlaps or touches; inside a run it changes nothing.
TEST_F(IndisponibilitesConseilEssai, AdditionsJoinTheRunsTheyMeet) {
  struct Cas {
    Plages Avant;
    P Ajout;
    Plages Apres;
  };
  for (const Cas& c : {Cas{{{0, 2}, {6, 9}}, {3, 5}, {{0, 9}}}, Cas{{{10, 12}}, {13, 15}, {{10, 15}}},
                       Cas{{{6, 7}, {9, 12}}, {5, 20}, {{5, 20}}}, Cas{{{2, 8}}, {3, 4}, {{2, 8}}},
                       Cas{{{2, 3}}, {5, 6}, {{2, 3}, {5, 6}}}}) {
    SCOPED_TRACE(c.Ajout.Debut);
    Vider();
    for (const P& p : c.Avant) (void)Ecrite(p.Debut, p.Fin);
    const std::vector<std::uint32_t> avant = TIndisponibiliteConseil::DeConseil(base, conseil);
    Ajouter(c.Ajout.Debut, c.Ajout.Fin);
    Plages apres = Runs();
    std::sort(apres.begin(), apres.end(), [](P a, P b) { return a.Debut < b.Debut; });
    EXPECT_EQ(apres, c.Apres);
    if (c.Avant == c.Apres) EXPECT_EQ(TIndisponibiliteConseil::DeConseil(base, conseil), avant);
  }
}

// A removal leaves the parts of the runs outside it; one that meets nothing, or checks only,
// changes nothing.
TEST_F(IndisponibilitesConseilEssai, RemovalsLeaveThePieces) {
  (void)Ecrite(0, 9);
  EXPECT_EQ(Enlever(4, 6, 1), TTroisCodes{});
  EXPECT_EQ(Runs(), (Plages{{0, 9}}));
  ASSERT_EQ(Enlever(4, 6), TTroisCodes{});
  EXPECT_EQ(Runs(), (Plages{{0, 3}, {7, 9}}));
  ASSERT_EQ(Enlever(12, 14), TTroisCodes{});
  EXPECT_EQ(Runs(), (Plages{{0, 3}, {7, 9}}));
  ASSERT_EQ(Enlever(0, 20), TTroisCodes{});
  EXPECT_EQ(Runs(), Plages{});
  EXPECT_EQ(Enlever(0, 1, 0), TTroisCodes{});
}

// A rectangle over whole days is one run; otherwise one run a day; its removal cuts them out.
TEST_F(IndisponibilitesConseilEssai, RectanglesOfTheGrid) {
  TResultatParCode* r = nullptr;
  ASSERT_EQ(CodesApresAppel(AjouterRectangleIndisponibiliteConseil(base, conseil, 8, 1, 3, 0, 7, &r), r), TTroisCodes{});
  EXPECT_EQ(Runs(), (Plages{{8, 31}}));
  ASSERT_EQ(CodesApresAppel(EnleverRectangleIndisponibiliteConseil(base, conseil, 8, 1, 3, 0, 0, &r), r), TTroisCodes{});
  EXPECT_EQ(Runs(), (Plages{{9, 15}, {17, 23}, {25, 31}}));
  Vider();
  ASSERT_EQ(CodesApresAppel(AjouterRectangleIndisponibiliteConseil(base, conseil, 8, 1, 3, 1, 7, &r), r), TTroisCodes{});
  EXPECT_EQ(Runs(), (Plages{{9, 15}, {17, 23}, {25, 31}}));
}

// Overlapping runs fail the check and become their union; touching runs do not. A run
// straddling the session's end ends at its last place; one wholly past it, or ending before it
// starts, is deleted.
TEST_F(IndisponibilitesConseilEssai, ChecksOfDuplicatesAndOfTheSession) {
  TNetGenre* t = TIndisponibiliteConseil::Table(base);
  (void)Ecrite(2, 5);
  (void)Ecrite(4, 9);
  (void)Ecrite(10, 12);
  std::string texte = VerifierTableGenre(t, false);
  EXPECT_NE(texte.find("Il y a des doublons dans le IndisponibiliteConseil"), std::string::npos) << texte;
  EXPECT_EQ(Runs().size(), 3u);
  (void)VerifierTableGenre(t, true);
  EXPECT_EQ(Runs(), (Plages{{2, 9}, {10, 12}}));
  EXPECT_EQ(VerifierTableGenre(t, false), "");

  Vider();
  (void)Ecrite(10, 20);
  const std::uint32_t passee = Ecrite(16, 18);
  const std::uint32_t inversee = Ecrite(7, 3);
  texte = VerifierTableGenre(t, false);
  EXPECT_NE(texte.find("Débordement de session dans indisponibiliteConseil"), std::string::npos) << texte;
  (void)VerifierTableGenre(t, true);
  EXPECT_EQ(Runs(), (Plages{{10, 15}}));
  EXPECT_FALSE(t->Existe(passee));
  EXPECT_FALSE(t->Existe(inversee));

  // A council that does not exist: its runs are reported and deleted; its orders refused 56.
  TypeIndisponibiliteConseil orpheline;
  orpheline.ConseilDeClasse = conseil + 100;
  orpheline.PlaceFin = 2;
  const std::uint32_t n = BasePersonnesEssai::Ajouter(GenreIndisponibiliteConseil, &orpheline);
  texte = VerifierTableGenre(t, false);
  EXPECT_NE(texte.find("NumeroConseil incorrect pour le IndisponibiliteConseil"), std::string::npos) << texte;
  (void)VerifierTableGenre(t, true);
  EXPECT_FALSE(t->Existe(n));
  TResultatParCode* r = nullptr;
  EXPECT_EQ(CodesApresAppel(EnleverIndisponibiliteAuConseil(base, conseil + 100, 0, 5, &r), r),
            (TTroisCodes{ModuleIndisponibiliteConseil, 56, conseil + 100}));
  EXPECT_EQ(CodesApresAppel(CreerIndisponibiliteConseil(base, conseil + 100, 0, 5, &r), r),
            (TTroisCodes{ModuleIndisponibiliteConseil, 56, conseil + 100}));
  EXPECT_EQ(CodesApresAppel(AjouterRectangleIndisponibiliteConseil(base, conseil + 100, 8, 0, 1, 2, 3, &r), r),
            (TTroisCodes{ModuleIndisponibiliteConseil, 56, conseil + 100}));
  EXPECT_TRUE(TIndisponibiliteConseil::DeConseil(base, conseil + 100).empty());
}

// The grid's words: bit 30 where the council is unavailable and the word was free of both bits
// (26 too when shown); bit 26 cleared where it is available; a run past the grid marks nothing.
TEST_F(IndisponibilitesConseilEssai, MarksOfTheCouncilGrid) {
  (void)Ecrite(1, 2);
  (void)Ecrite(5, 40);
  std::vector<std::uint32_t> mots(6, 0);
  mots[0] = BitPlaceIndisponibleMontree | 1;
  mots[2] = BitPlaceIndisponibleMontree;
  TIndisponibiliteConseil::MarquerIndisponibilitesConseil(base, conseil, true, mots);
  const std::uint32_t deux = BitPlaceIndisponible | BitPlaceIndisponibleMontree;
  EXPECT_EQ(mots, (std::vector<std::uint32_t>{1, deux, BitPlaceIndisponibleMontree, 0, 0, deux}));
  std::vector<std::uint32_t> caches(3, 0);
  TIndisponibiliteConseil::MarquerIndisponibilitesConseil(base, conseil, false, caches);
  EXPECT_EQ(caches, (std::vector<std::uint32_t>{0, BitPlaceIndisponible, BitPlaceIndisponible}));
}

}  // namespace
}  // namespace brevanor::test
