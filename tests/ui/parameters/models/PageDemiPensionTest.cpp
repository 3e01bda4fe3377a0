// The half-board page's model and the half-board days of teachers and classes, on a school
// built through the product's orders: the axis and the pixels-to-places drops, the switches
// and services as setter calls, the cursors' drags, the days concerned, and the days dialog's
// states and orders.
#include <gtest/gtest.h>

#include <unistd.h>

#include <deque>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/OutilsBaseProduit.h"
#include "engine/OutilsEcoleOrdres.h"
#include "engine/OutilsHorairesEssai.h"
#include "kernel/Traduire.h"
#include "model/courses/Classes.h"
#include "model/courses/ProceduresClasse.h"
#include "containers/ArraysValeurs.h"
#include "model/orders/ResultatParCode.h"
#include "model/courses/ProceduresProfesseur.h"
#include "model/courses/Professeurs.h"
#include "model/settings/DemiPension.h"
#include "model/settings/HeuresPlaces.h"
#include "model/settings/ReglagesBase.h"
#include "model/timetable/relations/ServicesRemplacement.h"
#include "ui/parameters/models/PageMiJournee.h"
#include "netbase/Transactions.h"
#include "ui/parameters/models/JoursDemiPension.h"
#include "ui/parameters/models/OutilsParametres.h"
#include "ui/parameters/models/PageDemiPension.h"

namespace brevanor {
namespace {

// The characters of a UTF-8 text.
std::size_t LongueurUtf8DemiPension(const std::string& t) {
  std::size_t n = 0;
  // Continuation bytes have the form 10xxxxxx and are skipped, so each character counts once by
  // its first byte. "è" is C3 A8: C3 counts, A8 does not, which gives 1.
  for (const unsigned char c : t) n += (c & 0xC0) != 0x80 ? 1 : 0;
  return n;
}

// Keeps the calls in the order they come, so a test can compare the whole sequence and not just
// the presence of one call.
class ServicesPageDemiPensionEssai : public IServicesPageDemiPension {
 public:
  void RafraichirGrilles() override { Appels.push_back("RafraichirGrilles"); }
  void ReinitialiserStatistiquesRessources() override { Appels.push_back("ReinitialiserStatistiquesRessources"); }
  void RecalculerViolationsSiUtiles() override { Appels.push_back("RecalculerViolationsSiUtiles"); }
  std::vector<std::string> Appels;
};

class PageDemiPensionEcole : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    // The process number and the test name keep the folders apart when several tests run at the
    // same time.
    Dossier = std::filesystem::path(::testing::TempDir()) /
              ("brevanor-demipension-" + std::to_string(::getpid()) + "-" + test->name());
    std::filesystem::create_directories(Dossier);
    base = essai::OuvrirBaseProduitEssai(contexte, Dossier / "ecole.ZOK");
    // A failed assertion here ends SetUp, and the test body is then not run on a half-built
    // school.
    ASSERT_TRUE(essai::ConstruireEcoleParOrdres(base, essai::DescriptionEcoleSimple(0, 1, 3, 2, 1), ecole))
        << ecole.Erreur;
    // Every place starts at 8:00 plus its half-hour steps.
    essai::DefinirHorairesParPasEssai(base);
    // Stands in for the message box: each text is kept, and the answer is the next one in
    // Reponses. With the queue empty it answers 7, the refusal in these tests, while 6 is the yes.
    DialoguesDonnees(contexte).AfficherMessage = [this](const std::string& texte, std::uint8_t, std::uint8_t,
                                                        const std::string&) {
      Messages.push_back(texte);
      if (Reponses.empty()) return 7;
      const std::int32_t r = Reponses.front();
      Reponses.pop_front();
      return r;
    };
  }
  void TearDown() override {
    // The handler captures this fixture, so it is removed before the fixture's members go.
    DialoguesDonnees(contexte).AfficherMessage = nullptr;
    std::error_code e;
    // The overload with an error code does not throw, so a folder that cannot be removed does not
    // break the teardown.
    std::filesystem::remove_all(Dossier, e);
  }
  // Fetched anew at each call, so the checks read the settings as they stand after the page's
  // orders.
  TypeInfosBase& Infos() { return *InfosBases(contexte, -1); }
  const TBlocDemiPension& DP() { return Infos().DemiPension; }
  // Builds the page and runs Creation, which the tests rely on before any click. The reference
  // returned is valid until the next call, which replaces the page.
  TModelePageDemiPension& Ouvrir(bool consultation = false) {
    Page = std::make_unique<TModelePageDemiPension>(contexte, Contexte, Fenetre, Services, consultation);
    Page->Creation();
    return *Page;
  }
  // Reads the stored record again instead of asking the page, so it shows what really reached the
  // database. A failed read marks the test as failed, and the value returned then means nothing.
  std::uint8_t JoursProfesseur(std::uint32_t p) {
    TypeProfesseur a;
    EXPECT_TRUE(TAccesProfesseurs::LireArticle(base, p, a));
    return a.JoursConcernesDemiPension;
  }
  std::uint8_t JoursClasse(std::uint32_t c) {
    TypeClasse a;
    EXPECT_TRUE(TAccesClasses::LireArticle(base, c, a));
    return a.JoursConcernesDemiPension;
  }
  // A failed assertion leaves this helper only: the test is marked as failed but its body goes on.
  void JoursDesProfesseurs(const std::vector<std::uint32_t>& p, std::uint8_t jours) {
    ASSERT_TRUE(ModifierJoursConcernesDemiPensionTableauProfesseurs(base, p, jours));
  }
  // Half-board on with services 1 and 2 in use, 1 on [8, 9), 2 on [9, 10).
  void DeuxServices() {
    TypeInfosBase& i = Infos();
    ASSERT_TRUE(ReglageReussi(SetFinMatinee(contexte, i, 8)));
    ASSERT_TRUE(ReglageReussi(SetDebutApresMidi(contexte, i, 10)));
    ASSERT_TRUE(ReglageReussi(SetDemiPensionActive(contexte, i, true)));
    for (std::uint32_t s = 0; s < 2; ++s) {
      // Service s lies on [8 + s, 9 + s), so the two fill the break from 8 to 10 without a gap or
      // an overlap.
      ASSERT_TRUE(ReglageReussi(SetDebutServiceDemiPension(contexte, i, s, 8 + static_cast<std::int32_t>(s))));
      ASSERT_TRUE(ReglageReussi(SetFinServiceDemiPension(contexte, i, s, 9 + static_cast<std::int32_t>(s))));
      ASSERT_TRUE(ReglageReussi(SetServiceDemiPensionActif(contexte, i, s, true)));
    }
  }

  std::filesystem::path Dossier;
  TContexteApplication contexte{&essai::CreerBaseProduitEssai};
  TNetBaseZoK* base = nullptr;
  essai::TEcoleConstruite ecole;
  // Not to be confused with contexte, which differs only by its capital: this one carries the
  // parameters window's pending marks, such as DemiPensionEnAttente.
  TContexteParametres Contexte;
  essai::TServicesParametresEssai Fenetre;
  ServicesPageDemiPensionEssai Services;
  // Declared after the contexts and services it is built on, so it is destroyed before them.
  std::unique_ptr<TModelePageDemiPension> Page;
  std::vector<std::string> Messages;
  // Answers are taken from the front, one for each message; what a test leaves unused stays for
  // the next question.
  std::deque<std::int32_t> Reponses;
};

TEST_F(PageDemiPensionEcole, TheAxisStartsAtTheFirstSequenceFromTenAndShowsSixHours) {
  // Sequences of two half-hour places, 10 a day, one hour each: 6 fit in 6 hours.
  TypeInfosBase& infos = Infos();
  ASSERT_EQ(infos.PasParSequence(), 2u);
  ASSERT_EQ(infos.SequencesParJour(), 10u);
  // Six hours at one hour a sequence give 6 sequences, so 12 places on the axis.
  ASSERT_EQ(SequencesDansSixHeures(contexte), 6);
  // Place 4 is 8:00 plus four half hours.
  EXPECT_EQ(CalculerPremiereFinMatinee(contexte, true), 4);  // 10:00
  const TAxeDemiPension a = CalculerAxeDemiPension(infos, 4, 6);
  EXPECT_EQ(a.F, 4);
  EXPECT_EQ(a.Heures, 6);
  EXPECT_EQ(a.Places, 12);
  // A whole division: the pixels left over are not shared out, which is why the band's width below
  // is worked out again from W.
  EXPECT_EQ(a.W, LargeurBandeDemiPension / 12);
  EXPECT_EQ(a.X(4), GaucheBandeDemiPension);
  // Marks count sequences and not places, so mark 1 lies two place widths from the left.
  EXPECT_EQ(a.XTrait(1), 44 + a.W * 2);
  EXPECT_EQ(a.LargeurBande(), a.W * 12 + 1);
  // The page's axis starts there.
  Ouvrir();
  EXPECT_EQ(Page->Axe.F, 4);
  EXPECT_EQ(Page->Axe.Places, 12);
  // With the whole day fitting, every place is shown.
  const TAxeDemiPension jour = CalculerAxeDemiPension(infos, 0, 11);
  EXPECT_EQ(jour.Places, static_cast<std::int32_t>(infos.PasParJour));
  EXPECT_EQ(jour.Heures, 10);
}

TEST_F(PageDemiPensionEcole, DropsArePlacesOnTheNearestBoundary) {
  const TAxeDemiPension a = CalculerAxeDemiPension(Infos(), 4, 6);
  const std::int32_t w = a.W;
  // The cursor's pixel position and the place read from it must undo each other for every place
  // shown, here 4 to 15. Without that, dropping a cursor where it stands would move it.
  for (std::int32_t m = a.F; m < a.F + a.Places; ++m) {
    EXPECT_EQ(FinMatineeDepuisCurseur(a, GaucheCurseurFinMatinee(a, m)), m);
    EXPECT_EQ(DebutApresMidiDepuisCurseur(a, GaucheCurseurDebutApresMidi(a, m)), m);
  }
  // A few pixels either side of a boundary snap onto it; a mark left of the band gives F.
  EXPECT_EQ(FinMatineeDepuisCurseur(a, GaucheCurseurFinMatinee(a, 8) + w / 2 - 1), 8);
  EXPECT_EQ(FinMatineeDepuisCurseur(a, GaucheCurseurFinMatinee(a, 8) + w / 2 + 1), 9);
  EXPECT_EQ(FinMatineeDepuisCurseur(a, -100), a.F);
  // The cursors keep one place between them.
  const std::int32_t droite = GaucheCurseurDebutApresMidi(a, 10);
  // With the afternoon at place 10, even a drag far to the right leaves the morning's end at 9.
  EXPECT_EQ(FinMatineeDepuisCurseur(a, BornerCurseurFinMatinee(a, 10000, droite)), 9);
  const std::int32_t gauche = GaucheCurseurFinMatinee(a, 8);
  EXPECT_EQ(DebutApresMidiDepuisCurseur(a, BornerCurseurDebutApresMidi(a, -10000, gauche)), 9);
  // To the right only the end of the axis stops the afternoon: 4 + 12 = 16, one past the last
  // place shown.
  EXPECT_EQ(DebutApresMidiDepuisCurseur(a, BornerCurseurDebutApresMidi(a, 10000, gauche)), a.F + a.Places);

  // Bars: a service [8, 10) spans two places less a pixel; released bars snap.
  const TBarreService barre = BarreDuService(a, 8, 10);
  // The bar starts one pixel after its boundary and is one pixel short of two places, so its right
  // end falls exactly on X(10).
  EXPECT_EQ(barre, (TBarreService{a.X(8) + 1, 2 * w - 1}));
  EXPECT_EQ(PlacesDeBarre(a, barre, true), (TPlacesService{8, 10}));
  // The flag tells which end was pulled. With true the left place stays at 8 and the right end
  // snaps: more than half a place extra makes it 11, a little less leaves it at 10.
  EXPECT_EQ(PlacesDeBarre(a, {barre.Gauche, barre.Largeur + w / 2 + 1}, true), (TPlacesService{8, 11}));
  EXPECT_EQ(PlacesDeBarre(a, {barre.Gauche, barre.Largeur + w / 2 - 5}, true), (TPlacesService{8, 10}));
  // Three pixels round to no place at all, yet a service keeps at least one: [8, 9).
  EXPECT_EQ(PlacesDeBarre(a, {barre.Gauche, 3}, true), (TPlacesService{8, 9}));
  // With false the right end stays at 10. The left edge, 3 pixels short of the next boundary,
  // snaps to 9; in the next case, 4 pixels short of the previous one, it snaps to 7.
  EXPECT_EQ(PlacesDeBarre(a, {barre.Gauche + w - 3, barre.Largeur - w + 3}, false), (TPlacesService{9, 10}));
  EXPECT_EQ(PlacesDeBarre(a, {barre.Gauche - w + 4, barre.Largeur + w - 4}, false), (TPlacesService{7, 10}));
  // The size cursor shows within 5 pixels of either end.
  EXPECT_TRUE(ZoneRedimensionBarre(barre, 0));
  // Pixels 0 to 4 count on the left. On the right the last pixel is Largeur - 1, and Largeur
  // itself is already outside the bar.
  EXPECT_TRUE(ZoneRedimensionBarre(barre, 4));
  EXPECT_FALSE(ZoneRedimensionBarre(barre, 5));
  EXPECT_TRUE(ZoneRedimensionBarre(barre, barre.Largeur - 1));
  EXPECT_FALSE(ZoneRedimensionBarre(barre, barre.Largeur));
}

TEST_F(PageDemiPensionEcole, CaptionsAndHeading) {
  const std::string premier = TraduireOuCle("FicEtat1er"), eme = TraduireOuCle("FicEtatEme");
  const std::string suffixe = " " + TraduireOuCle("FicEtatServiceDemipension");
  // The arguments are the service's index, the bar's width and the width under which only the
  // number is shown. 45 is a one-place bar when a place is 46 wide, as bars are one pixel short.
  EXPECT_EQ(LibelleServiceDemiPension(0, 45, 46), "1");  // one place: the number alone
  EXPECT_EQ(LibelleServiceDemiPension(2, 45, 46), "3");
  // The suffix only where it fits: characters x 8 + 2 pixels ("è" one character).
  const auto n = static_cast<std::int32_t>(LongueurUtf8DemiPension("2" + eme + suffixe));
  // The exact limit: n characters fit in n * 8 + 2 pixels, and one pixel less drops the suffix.
  // Counting bytes would put the limit too far, as accented letters take two.
  EXPECT_EQ(LibelleServiceDemiPension(1, n * 8 + 2, 46), "2" + eme + suffixe);
  EXPECT_EQ(LibelleServiceDemiPension(1, n * 8 + 1, 46), "2" + eme);
  EXPECT_EQ(LibelleServiceDemiPension(0, 47, 46), premier);
  // While half-board is off the count of services is ignored.
  EXPECT_EQ(EnteteDemiPension(false, 3), TraduireOuCle("FicEtatStrDemiPension"));
  EXPECT_EQ(EnteteDemiPension(true, 1), "1 " + TraduireOuCle("FicEtatNBDemiPensionActivee"));
  EXPECT_EQ(EnteteDemiPension(true, 2), "2 " + TraduireOuCle("FicEtatNBDemisPensionActives"));
}

TEST_F(PageDemiPensionEcole, SwitchingOnBringsTeachersAndClassesBackToTheSchoolsDays) {
  const std::uint8_t ecoleJours = TAccesClasses::JoursDemiPensionDeBase(base);
  // An empty mask would make the comparisons below pass on teachers who simply lost all their
  // days.
  ASSERT_NE(ecoleJours, 0);
  // Two teachers get different masks of their own, so the return to the school's days can be seen
  // on both.
  JoursDesProfesseurs({ecole.Professeurs[0]}, 0x01);
  ASSERT_TRUE(ModifierJoursConcernesDemiPensionTableauProfesseurs(base, {ecole.Professeurs[1]}, 0x03));
  TModelePageDemiPension& page = Ouvrir();
  EXPECT_FALSE(page.Active);
  EXPECT_FALSE(page.JoursActifs);
  EXPECT_FALSE(page.Services[0].Colore);
  EXPECT_TRUE(Contexte.DemiPensionPrete);

  // The value returned is the state the box must show afterwards, which is not always the one
  // asked for: a refused switch-off also gives true.
  EXPECT_TRUE(page.CliquerDemiPension(true));
  EXPECT_TRUE(DemiPensionActive(DP()));
  EXPECT_TRUE(ServiceDemiPensionActif(DP(), 0));
  for (const std::uint32_t p : ecole.Professeurs) EXPECT_EQ(JoursProfesseur(p), ecoleJours);
  EXPECT_TRUE(page.JoursActifs);
  EXPECT_TRUE(page.Services[0].Colore);
  EXPECT_FALSE(page.Services[1].Colore);
  EXPECT_EQ(page.Entete, EnteteDemiPension(true, 1));
  EXPECT_TRUE(page.Modifie);
  // The work is only marked as pending by the click; Destruction does it and clears the mark.
  EXPECT_TRUE(Contexte.DemiPensionEnAttente);
  EXPECT_EQ(Contexte.CalendrierModifie, 1);
  EXPECT_TRUE(Fenetre.A("ActualiserAffichages 0000"));
  // Teachers lose their own days here without a question; only switching off asks.
  EXPECT_TRUE(Messages.empty());
  // Freed: the full refresh with the statistics, the violations recomputed.
  page.Destruction();
  EXPECT_FALSE(Contexte.DemiPensionEnAttente);
  // The record was not cleared before Destruction, so it covers the page's whole life, and the
  // order counts: the grids, then the statistics, then the violations.
  EXPECT_EQ(Services.Appels, (std::vector<std::string>{"RafraichirGrilles", "RafraichirGrilles",
                                                       "ReinitialiserStatistiquesRessources",
                                                       "RecalculerViolationsSiUtiles"}));
}

TEST_F(PageDemiPensionEcole, SwitchingOffAsksWhenSomeoneHasDaysOfTheirOwnAndARefusalKeepsEverything) {
  DeuxServices();
  // One teacher away from the school's days is enough to bring up the question.
  JoursDesProfesseurs({ecole.Professeurs[0]}, 0x01);
  TModelePageDemiPension& page = Ouvrir();
  ASSERT_TRUE(page.Active);
  Reponses = {7};
  // Refused, so the box must stay checked, and neither the setting nor the teacher's mask has
  // moved.
  EXPECT_TRUE(page.CliquerDemiPension(false));
  ASSERT_EQ(Messages.size(), 1u);
  EXPECT_NE(Messages[0].find('\n'), std::string::npos);
  EXPECT_TRUE(DemiPensionActive(DP()));
  EXPECT_EQ(JoursProfesseur(ecole.Professeurs[0]), 0x01);
  // Yes: off, the services keep their flags but are shown out of use.
  Reponses = {6};
  EXPECT_FALSE(page.CliquerDemiPension(false));
  EXPECT_FALSE(DemiPensionActive(DP()));
  EXPECT_TRUE(ServiceDemiPensionActif(DP(), 1));
  EXPECT_FALSE(page.Services[0].Colore);
  EXPECT_FALSE(page.JoursActifs);
  EXPECT_FALSE(page.RepartitionActive);
  // Nobody with days of their own: no question.
  JoursDesProfesseurs({ecole.Professeurs[0]}, TAccesClasses::JoursDemiPensionDeBase(base));
  EXPECT_TRUE(page.CliquerDemiPension(true));
  Messages.clear();
  // The answer queue is empty, so a question asked by mistake would get 7 and keep half-board on:
  // both checks would then fail.
  EXPECT_FALSE(page.CliquerDemiPension(false));
  EXPECT_TRUE(Messages.empty());
}

TEST_F(PageDemiPensionEcole, ServiceButtonsSwitchInOrder) {
  DeuxServices();
  TModelePageDemiPension& page = Ouvrir();
  // Service 4 cannot go on before service 3; service 3 can.
  page.BasculerService(3);
  EXPECT_FALSE(ServiceDemiPensionActif(DP(), 3));
  page.BasculerService(2);
  EXPECT_TRUE(ServiceDemiPensionActif(DP(), 2));
  EXPECT_EQ(page.Entete, EnteteDemiPension(true, 3));
  // Service 2 off takes 3 and 4 with it and keeps 1.
  page.BasculerService(1);
  EXPECT_TRUE(ServiceDemiPensionActif(DP(), 0));
  for (std::uint32_t s = 1; s < 4; ++s) EXPECT_FALSE(ServiceDemiPensionActif(DP(), s)) << s;
  // Service 1 off turns half-board off through the box's confirmation.
  JoursDesProfesseurs({ecole.Professeurs[0]}, 0x01);
  Reponses = {7};
  page.BasculerService(0);
  EXPECT_EQ(Messages.size(), 1u);
  EXPECT_TRUE(DemiPensionActive(DP()));
  EXPECT_TRUE(ServiceDemiPensionActif(DP(), 0));
  // The maxima are switched on first so that their being cleared along with half-board can be
  // seen.
  ASSERT_TRUE(ReglageReussi(SetMaximaActifs(contexte, Infos(), true)));
  Reponses = {6};
  page.BasculerService(0);
  EXPECT_FALSE(DemiPensionActive(DP()));
  EXPECT_FALSE(MaximaActifs(DP()));
  // Switching off through the service's own button clears its flag as well.
  EXPECT_FALSE(ServiceDemiPensionActif(DP(), 0));
  // Service 1 on: half-board on, the maxima off, the teachers back on the school's days.
  page.BasculerService(0);
  EXPECT_TRUE(DemiPensionActive(DP()));
  EXPECT_TRUE(ServiceDemiPensionActif(DP(), 0));
  EXPECT_FALSE(MaximaActifs(DP()));
  EXPECT_FALSE(page.Services[0].EffectifActif);
  // This teacher still had the mask 0x01 set above, so the reset comes from switching on again.
  EXPECT_EQ(JoursProfesseur(ecole.Professeurs[0]), TAccesClasses::JoursDemiPensionDeBase(base));
}

TEST_F(PageDemiPensionEcole, MaximaAndTheirBounds) {
  DeuxServices();
  TModelePageDemiPension& page = Ouvrir();
  EXPECT_TRUE(page.EquilibrerVisible);
  // A maximum can be typed only when the maxima are on and the service is in use: none at first,
  // then services 1 and 2 but not 3.
  EXPECT_FALSE(page.Services[0].EffectifActif);
  page.CliquerRepartition(true);
  EXPECT_TRUE(MaximaActifs(DP()));
  EXPECT_FALSE(page.EquilibrerVisible);
  EXPECT_TRUE(page.Services[0].EffectifActif);
  EXPECT_TRUE(page.Services[1].EffectifActif);
  EXPECT_FALSE(page.Services[2].EffectifActif);
  EXPECT_TRUE(Fenetre.A("CalculerOccupationDemiPension"));
  // 12.4 loses its fraction, 1500 is cut to 999 and -3 is raised to 0. The field must show the
  // stored value and not the one typed.
  for (const auto& [saisi, stocke] : {std::pair{12.4, 12}, std::pair{1500.0, 999}, std::pair{-3.0, 0}}) {
    page.SaisirEffectif(1, saisi);
    EXPECT_EQ(EffectifMaxServiceDemiPension(DP(), 1), stocke) << saisi;
    EXPECT_EQ(page.Services[1].Effectif, stocke);
  }
  page.CliquerEquilibrer(true);
  EXPECT_EQ(Infos().EquilibrerServices(), 1);
  page.CliquerRepartition(false);
  EXPECT_FALSE(MaximaActifs(DP()));
  EXPECT_FALSE(page.Services[0].EffectifActif);
}

TEST_F(PageDemiPensionEcole, TheRefreshWidensTheBreakToTheServicesInUse) {
  DeuxServices();
  TypeInfosBase& i = Infos();
  // Service 1 becomes [6, 9) and service 2 [9, 12), both reaching outside the break [8, 10).
  ASSERT_TRUE(ReglageReussi(SetDebutServiceDemiPension(contexte, i, 0, 6)));
  ASSERT_TRUE(ReglageReussi(SetFinServiceDemiPension(contexte, i, 1, 12)));
  // An unused service outside the break changes nothing.
  ASSERT_TRUE(ReglageReussi(SetFinServiceDemiPension(contexte, i, 3, 15)));
  TModelePageDemiPension& page = Ouvrir();
  // Opening the page writes the wider break to the settings, not just to the screen: the smallest
  // start in use is 6 and the largest end 12. Service 4 ends at 15 but is not in use.
  EXPECT_EQ(FinMatinee(DP()), 6);
  EXPECT_EQ(DebutApresMidi(DP()), 12);  // the latest end, the place after its last place
  EXPECT_EQ(page.FinMatinee, 6);
  EXPECT_EQ(page.GaucheCurseur1, GaucheCurseurFinMatinee(page.Axe, 6));
  EXPECT_EQ(page.GaucheCurseur2, page.Axe.X(12));
  EXPECT_EQ(page.XMarqueGauche(), page.Axe.X(6) + 3 - 4);
  EXPECT_EQ(page.Services[0].Barre, BarreDuService(page.Axe, 6, 9));
}

TEST_F(PageDemiPensionEcole, CursorDragsRefitTheServicesAndKeepOnePlace) {
  DeuxServices();
  TModelePageDemiPension& page = Ouvrir();
  const TAxeDemiPension& a = page.Axe;
  // The end of the morning dragged past the afternoon stops one place before it.
  page.DeplacerCurseurFinMatinee(a.X(20));
  EXPECT_EQ(FinMatineeDepuisCurseur(a, page.GaucheCurseur1), 9);
  EXPECT_EQ(page.Services[0].Barre, BarreDuService(a, 9, 10));
  EXPECT_EQ(FinMatinee(DP()), 8);  // nothing sent before the release
  // Dragging changes only the page's cursors and bars. The release writes the break and the
  // refitted services together.
  page.LacherCurseurFinMatinee();
  EXPECT_EQ(FinMatinee(DP()), 9);
  EXPECT_EQ(DebutServiceDemiPension(DP(), 0), 9);
  EXPECT_EQ(FinServiceDemiPension(DP(), 0), 10);
  EXPECT_EQ(DebutServiceDemiPension(DP(), 1), 9);
  EXPECT_EQ(page.GaucheCurseur1, GaucheCurseurFinMatinee(a, 9));
  EXPECT_TRUE(page.Modifie);
  // The afternoon dragged right then left onto the morning: it stops one place after it, the
  // services ending there.
  page.DeplacerCurseurDebutApresMidi(a.X(14) + 3);
  page.LacherCurseurDebutApresMidi();
  EXPECT_EQ(DebutApresMidi(DP()), 14);
  page.DeplacerCurseurFinMatinee(a.X(8) - 12);
  page.LacherCurseurFinMatinee();
  EXPECT_EQ(FinMatinee(DP()), 8);
  // With the break narrowed to [8, 9), service 1 has exactly that one place left.
  page.DeplacerCurseurDebutApresMidi(0);
  page.LacherCurseurDebutApresMidi();
  EXPECT_EQ(DebutApresMidi(DP()), 9);
  EXPECT_EQ(FinServiceDemiPension(DP(), 0), 9);
  EXPECT_EQ(DebutServiceDemiPension(DP(), 0), 8);
}

TEST_F(PageDemiPensionEcole, ABarIsResizedWithinTheBreak) {
  DeuxServices();
  // Room on the right for the bar to grow: service 1 is on [8, 9) and the break now runs from 8 to
  // 12.
  ASSERT_TRUE(ReglageReussi(SetDebutApresMidi(contexte, Infos(), 12)));
  TModelePageDemiPension& page = Ouvrir();
  const TAxeDemiPension& a = page.Axe;
  // A press in the middle starts nothing; one at the right end pulls it.
  EXPECT_FALSE(page.EnfoncerService(0, 10));
  EXPECT_FALSE(page.EnfoncerService(2, 1));  // a service out of use
  ASSERT_TRUE(page.EnfoncerService(0, page.Services[0].Barre.Largeur - 2));
  page.DeplacerService(a.X(20));
  // The right end follows the mouse only as far as the afternoon's cursor, so the release stores
  // 12.
  EXPECT_EQ(page.Services[0].Barre.Gauche + page.Services[0].Barre.Largeur, page.GaucheCurseur2);
  page.LacherService();
  EXPECT_EQ(DebutServiceDemiPension(DP(), 0), 8);
  EXPECT_EQ(FinServiceDemiPension(DP(), 0), 12);
  // The left end pulled past the right one keeps one place.
  ASSERT_TRUE(page.EnfoncerService(0, 1));
  page.DeplacerService(a.X(30));
  // One place less a pixel is the smallest bar, and its caption shrinks to the number alone. The
  // release then stores [11, 12).
  EXPECT_EQ(page.Services[0].Barre.Largeur, a.W - 1);
  EXPECT_EQ(page.Services[0].Libelle, "1");
  page.LacherService();
  EXPECT_EQ(DebutServiceDemiPension(DP(), 0), 11);
  EXPECT_EQ(FinServiceDemiPension(DP(), 0), 12);
}

TEST_F(PageDemiPensionEcole, UncheckingADayTakesItFromEveryoneAndCheckingAddsNothingBack) {
  DeuxServices();
  TModelePageDemiPension& page = Ouvrir();
  ASSERT_GE(page.Jours.size(), 2u);
  EXPECT_TRUE(page.Jours[1].Coche);
  // Day 1 is bit 0x02 in the masks of teachers and classes.
  page.CliquerJour(1, false);
  EXPECT_TRUE(Messages.empty());
  EXPECT_FALSE(JourConcerneParDemiPension(Infos(), 1));
  EXPECT_FALSE(page.Jours[1].Coche);
  for (const std::uint32_t p : ecole.Professeurs) EXPECT_EQ(JoursProfesseur(p) & 0x02, 0) << p;
  for (const std::uint32_t c : ecole.Classes) EXPECT_EQ(JoursClasse(c) & 0x02, 0) << c;
  EXPECT_TRUE(Fenetre.A("ActualiserAffichages 0000"));
  // Only the school's own day comes back. The days taken from teachers and classes were not kept
  // anywhere to be restored, so their bit stays at 0.
  page.CliquerJour(1, true);
  EXPECT_TRUE(JourConcerneParDemiPension(Infos(), 1));
  for (const std::uint32_t p : ecole.Professeurs) EXPECT_EQ(JoursProfesseur(p) & 0x02, 0) << p;
  for (const std::uint32_t c : ecole.Classes) EXPECT_EQ(JoursClasse(c) & 0x02, 0) << c;
}

TEST_F(PageDemiPensionEcole, InConsultationNothingIsEnabledNorSent) {
  DeuxServices();
  TModelePageDemiPension& page = Ouvrir(true);
  // Half-board and its services are on here, so it is the consultation alone that disables the
  // controls.
  EXPECT_FALSE(page.JoursActifs);
  EXPECT_FALSE(page.Services[0].EffectifActif);
  // The box keeps its checked state, as after a refusal.
  EXPECT_TRUE(page.CliquerDemiPension(false));
  page.BasculerService(1);
  EXPECT_TRUE(ServiceDemiPensionActif(DP(), 1));
  // Pixel 1 lies in the size zone and would start a drag in a page open for changes.
  EXPECT_FALSE(page.EnfoncerService(0, 1));
}

// ---- The half-board days of a selection

// The dialog: the states shown are kept, then the script's changes applied.
class DialogueJoursDemiPensionEssai : public IDialogueJoursDemiPension {
 public:
  bool Montrer(const std::string& titre, const std::string& texte, std::vector<TCaseJourDemiPension>& cases) override {
    Titre = titre;
    Texte = texte;
    // Copied before the changes are applied, so Montrees holds the states as the model offered
    // them.
    Montrees = cases;
    // The first member is an index into cases and must be lower than their number. The changes go
    // into the caller's vector, where the model reads them once the call returns.
    for (const auto& [jour, etat] : Changements) cases[jour].Etat = etat;
    // False plays the Cancel button: the changes are in the vector all the same, and the model
    // must ignore them.
    return Valider;
  }
  std::vector<std::pair<std::size_t, TEtatJourDemiPension>> Changements;
  bool Valider = true;
  std::string Titre, Texte;
  std::vector<TCaseJourDemiPension> Montrees;
};

// The teachers' variant whose removal is refused after the addition went through.
class AffichageJoursRetraitRefuse : public TAffichageDemiPensionPourProfesseur {
 public:
  using TAffichageDemiPensionPourProfesseur::TAffichageDemiPensionPourProfesseur;
  bool AjouterOuRetirerJoursDemiPension(const std::vector<std::uint32_t>& p, std::uint8_t jours, bool ajout) override {
    // A removal stops at the first test and never reaches the real order, while an addition goes
    // through and is really stored.
    return ajout && TAffichageDemiPensionPourProfesseur::AjouterOuRetirerJoursDemiPension(p, jours, ajout);
  }
};

TEST_F(PageDemiPensionEcole, DaysDialogShowsTheSelectionsStatesAndSendsOnlyWhatChanged) {
  // School days Monday to Thursday; every teacher on Monday, none on Tuesday, one on Wednesday.
  ASSERT_TRUE(ReglageReussi(SetJourConcerneParDemiPension(contexte, Infos(), 4, false)));
  const std::vector<std::uint32_t> p = ecole.Professeurs;
  JoursDesProfesseurs(p, 0x01);
  // Teacher 0 then has days 0 and 2 (0x01 + 0x04) and the others day 0 only, which gives one day
  // of each kind: for all, for none and for some.
  JoursDesProfesseurs({p[0]}, 0x05);
  DialogueJoursDemiPensionEssai dialogue;
  {
    TAffichageDemiPensionPourProfesseur affichage(contexte, p);
    // The dialog was accepted, yet the result is false because no state changed.
    EXPECT_FALSE(affichage.Executer(dialogue));  // left as shown: no order
    EXPECT_EQ(affichage.OrdresEnvoyes, 0u);
    EXPECT_EQ(dialogue.Titre, TitreJoursDemiPension());
    ASSERT_EQ(dialogue.Montrees.size(), 5u);
    const auto& c = dialogue.Montrees;
    EXPECT_EQ(c[0].Etat, TEtatJourDemiPension::Coche);
    EXPECT_EQ(c[1].Etat, TEtatJourDemiPension::Decoche);
    // Grey means that only part of the selection has the day. Grey is allowed on that box alone,
    // so a day common to all cannot be made undecided.
    EXPECT_EQ(c[2].Etat, TEtatJourDemiPension::Grise);
    EXPECT_TRUE(c[2].GrisPermis);
    EXPECT_FALSE(c[0].GrisPermis);
    EXPECT_FALSE(c[4].Active);
    // Day 4 is no longer a school day: its box is still listed but inactive, and it has no rank.
    EXPECT_EQ(c[4].Rang, -1);
    EXPECT_EQ(c[3].Rang, 3);
    EXPECT_EQ(c[0].Nom, "CB" + c[0].Libelle);
    EXPECT_EQ(affichage.CochesPourTous, 0x01);
    // 0x0A is days 1 and 3. Day 2 is in neither mask, as the teachers differ on it, and day 4 is
    // left out because it is not a school day.
    EXPECT_EQ(affichage.DecochesPourTous, 0x0A);
  }
  // Tuesday checked, Monday unchecked, Wednesday left grey: two orders; Wednesday unchanged.
  dialogue.Changements = {{0, TEtatJourDemiPension::Decoche}, {1, TEtatJourDemiPension::Coche}};
  {
    TAffichageDemiPensionPourProfesseur affichage(contexte, p);
    EXPECT_TRUE(affichage.Executer(dialogue));
    // One order for the day added and one for the day removed, whatever the number of teachers.
    EXPECT_EQ(affichage.OrdresEnvoyes, 2u);
  }
  // 0x05 less 0x01 plus 0x02 is 0x06: day 2, left grey, is still there. The other teachers go from
  // 0x01 to 0x02.
  EXPECT_EQ(JoursProfesseur(p[0]), 0x06);
  EXPECT_EQ(JoursProfesseur(p[1]), 0x02);
  // Cancelled: nothing.
  dialogue.Changements = {{1, TEtatJourDemiPension::Decoche}};
  dialogue.Valider = false;
  {
    TAffichageDemiPensionPourProfesseur affichage(contexte, p);
    EXPECT_FALSE(affichage.Executer(dialogue));
  }
  EXPECT_EQ(JoursProfesseur(p[1]), 0x02);
  // A refused removal takes the addition back with it.
  dialogue.Valider = true;
  // The addition is sent first, so teacher 0 goes from 0x06 to 0x0E before the removal of day 1 is
  // refused. The masks below show that the stored addition was undone.
  dialogue.Changements = {{3, TEtatJourDemiPension::Coche}, {1, TEtatJourDemiPension::Decoche}};
  {
    AffichageJoursRetraitRefuse affichage(contexte, p);
    EXPECT_FALSE(affichage.Executer(dialogue));
    // The refused order is counted too: the counter tells what was sent and not what was kept.
    EXPECT_EQ(affichage.OrdresEnvoyes, 2u);
  }
  EXPECT_EQ(JoursProfesseur(p[0]), 0x06);
  EXPECT_EQ(JoursProfesseur(p[1]), 0x02);
}

TEST_F(PageDemiPensionEcole, DaysDialogOnClasses) {
  const std::vector<std::uint32_t> c = ecole.Classes;
  ASSERT_EQ(c.size(), 2u);
  const std::uint8_t ecoleJours = TAccesClasses::JoursDemiPensionDeBase(base);
  auto tableau = CreerPossede<TArrayOfNumero>();
  for (const std::uint32_t k : c) (void)tableau->Ajouter(k);
  // Every class starts on the school's full mask, so no day is grey and day 2 is the only change.
  ASSERT_TRUE(ModifierJoursConcernesDemiPensionTableauClasses(TAccesClasses::Table(base), *tableau, ecoleJours));
  DialogueJoursDemiPensionEssai dialogue;
  dialogue.Changements = {{2, TEtatJourDemiPension::Decoche}};
  TAffichageDemiPensionClasses affichage(contexte, c);
  EXPECT_TRUE(affichage.Executer(dialogue));
  // The days still ticked are no longer every day ticked for all: the whole set goes with
  // each order, the addition changing nobody.
  EXPECT_EQ(affichage.OrdresEnvoyes, 2u);
  // Only bit 2 goes: a school mask of 0x1F, for example, would leave 0x1B on each class.
  for (const std::uint32_t k : c) EXPECT_EQ(JoursClasse(k), ecoleJours & ~0x04) << k;
}

}  // namespace
}  // namespace brevanor
