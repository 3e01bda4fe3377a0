// The absence entry drawn on the week grid, over a small school built through the orders: the
// drag marks or erases a range for every selected resource in every chosen week, the cells
// show one reason, the mixed hatching or the holiday hatching, the entry type falls back to
// the absences, and a refused entry leaves the saved base as it was.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/DossierEssai.h"
#include "core/objects/Traduction.h"
#include "daily/windows/models/SaisieAbsenceModele.h"
#include "engine/OutilsBaseProduit.h"
#include "engine/OutilsEcoleOrdres.h"
#include "kernel/Traduire.h"
#include "model/OutilsCours.h"
#include "model/absences/Absences.h"
#include "model/absences/MotifsAbsence.h"
#include "model/absences/OrdresAbsences.h"
#include "model/absences/PlacesAnnuelles.h"
#include "model/orders/ResultatParCode.h"
#include "model/reference/year/JoursFeries.h"

namespace brevanor::test {
namespace {

// Drives the absence entry model through press, move and release, then reads back both the grid it
// would draw and the absences stored in the base. The fixture builds a new school for each test
// and picks two teachers and two absence reasons. Models are built over that shared base with
// their resources, weeks and reason set before a refresh, and are refreshed again after a release
// so that the grid shows what was stored. The last test skips the model and calls the entry
// function directly, to compare the base's files before and after a refusal.
TypeDomaineHebdomadaire semaines(std::initializer_list<int> liste) {
  TypeDomaineHebdomadaire d{};
  for (int s : liste) d.Inclure(s);
  return d;
}

class SaisieAbsenceModele : public ::testing::Test {
 protected:
  void SetUp() override {
    base = essai::OuvrirBaseProduitEssai(contexte, dossier.Chemin / "ecole.ZOK");
    ASSERT_TRUE(essai::ConstruireEcoleParOrdres(base, essai::DescriptionEcoleSimple(6, 3, 3, 2, 3), ecole))
        << ecole.Erreur;
    ASSERT_GE(ecole.Professeurs.size(), 2u);
    ASSERT_TRUE(CreerMotifsAbsenceParDefaut(base, nullptr));
    // The reasons get their numbers when they are created, so the two needed here are found by
    // their default kind, 1 and 11, and not by a fixed number.
    for (std::uint32_t n : NumerosSelonIndex(TableMotifAbsence(base), 0)) {
      TypeMotifAbsence m;
      if (LireMotifAbsence(base, n, m) && m.GenreDefaut == 1) maladie = n;
      if (LireMotifAbsence(base, n, m) && m.GenreDefaut == 11) sortie = n;
    }
    ASSERT_NE(maladie, 0u);
    a = {GA_AbsProfesseur, ecole.Professeurs[0]};
    b = {GA_AbsProfesseur, ecole.Professeurs[1]};
  }
  // Grid place of a step of a worked day.
  std::uint32_t P(std::uint32_t jour, std::uint32_t pas) const { return jour * GrilleDeBase(base).PasParJour + pas; }
  // Gives a model ready for a press: the refresh comes last because it has to work from the
  // resources, weeks and reason set above it.
  TSaisieAbsenceModele Modele(const TRessourcesAbsence& r, const TypeDomaineHebdomadaire& d) {
    TSaisieAbsenceModele m(base);
    m.SetRessources(r);
    m.SetDomaine(d);
    m.SetMotif(maladie);
    m.Actualiser();
    return m;
  }
  // Plays one whole drag that must change the base. The asserting macro returns from this helper
  // alone, so a refused press is recorded as a failure but the calling test goes on.
  void Glisser(TSaisieAbsenceModele& m, std::uint32_t de, std::uint32_t a_) {
    ASSERT_EQ(m.Presser(de), TSaisieAbsenceModele::DragCommence);
    std::uint32_t min = 0, max = 0;
    EXPECT_TRUE(m.Deplacer(a_, min, max));
    // The bounds come back in grid order whichever way the drag runs: a press on step 3 moved to
    // step 1 gives 1 and 3.
    EXPECT_EQ(min, std::min(de, a_));
    EXPECT_EQ(max, std::max(de, a_));
    // A second move to the same cell answers false, as the range has not changed.
    EXPECT_FALSE(m.Deplacer(a_, min, max));
    TResultatParCode* r = nullptr;
    const auto relache = m.Relacher(a_, &r);
    EXPECT_TRUE(relache.Saisie);
    EXPECT_TRUE(relache.Modifie) << (r != nullptr ? r->Message() : "");
    Liberer(r);
    EXPECT_FALSE(m.EnDrag());
    m.Actualiser();
  }

  // Declared before the context, so it is destroyed after it: the folder outlives the context that
  // opened the base file inside it.
  TDossierEssai dossier;
  TContexteApplication contexte{&essai::CreerBaseProduitEssai};
  TNetBaseZoK* base = nullptr;
  essai::TEcoleConstruite ecole;
  std::uint32_t maladie = 0, sortie = 0;
  TRessourceAbsence a, b;
};

TEST_F(SaisieAbsenceModele, UnGlisserMarquePuisEffaceLaPlagePourChaqueRessourceEtChaqueSemaine) {
  auto m = Modele({a, b}, semaines({3, 4}));
  ASSERT_TRUE(m.GrilleActive());
  // Released left of the press: the same range.
  Glisser(m, P(1, 3), P(1, 1));
  for (std::uint32_t pas = 0; pas < 6; ++pas)
    EXPECT_EQ(m.InfosGrille().MotifPlace(P(1, pas)), pas >= 1 && pas <= 3 ? static_cast<std::int32_t>(maladie) : 0)
        << pas;
  // Two absences per teacher, one for each of weeks 3 and 4: the same range in two weeks is not
  // stored as a single absence.
  for (const auto& r : {a, b}) EXPECT_EQ(AbsencesDeRessource(base, r.Genre, r.Numero).size(), 2u);
  EXPECT_NE(m.InfosGrille().AbsencePlaceSemaine(P(1, 2), 4, b.Genre, b.Numero), 0u);
  EXPECT_EQ(m.InfosGrille().AbsencePlaceSemaine(P(1, 2), 5, b.Genre, b.Numero), 0u);
  EXPECT_EQ(m.DessinCase(P(1, 2)).Genre, TDessinCaseAbsence::Remplie);
  EXPECT_EQ(m.DessinCase(P(1, 2)).Couleur, CouleurMotifAbsence(base, maladie));
  EXPECT_EQ(m.DessinCase(P(1, 4)).Genre, TDessinCaseAbsence::Rien);

  // From a cell that shows the reason the drag erases, shown empty while it runs.
  ASSERT_EQ(m.Presser(P(1, 2)), TSaisieAbsenceModele::DragCommence);
  EXPECT_TRUE(m.ModeEffacement());
  std::uint32_t min = 0, max = 0;
  m.Deplacer(P(1, 3), min, max);
  // Nothing is stored yet at this point. Step 3 is inside the dragged range and already shows
  // empty, while step 1 is outside it and keeps its reason.
  EXPECT_EQ(m.MotifAffichePlace(P(1, 3)), 0);
  EXPECT_EQ(m.MotifAffichePlace(P(1, 1)), static_cast<std::int32_t>(maladie));
  EXPECT_TRUE(m.Relacher(P(1, 3)).Modifie);
  m.Actualiser();
  // Erasing steps 2 and 3 out of 1 to 3 shortens the absence to step 1 and does not remove it
  // whole.
  for (std::uint32_t pas = 1; pas <= 3; ++pas)
    EXPECT_EQ(m.InfosGrille().MotifPlace(P(1, pas)), pas == 1 ? static_cast<std::int32_t>(maladie) : 0) << pas;
}

TEST_F(SaisieAbsenceModele, UneAbsenceDUnSeulDesDeuxProfesseursSeMontreHachureeEtLesMotifsCachesEnGris) {
  // The two entries overlap on step 1 alone, which gives both mixed cases: on step 0 one teacher
  // is absent and the other is not, on step 1 both are absent for different reasons.
  ASSERT_TRUE(SaisirAbsenceSurPlaces(base, a.Genre, a.Numero, maladie, false, semaines({3}), P(2, 0), P(2, 1)));
  ASSERT_TRUE(SaisirAbsenceSurPlaces(base, b.Genre, b.Numero, sortie, false, semaines({3}), P(2, 1), P(2, 1)));
  auto m = Modele({a, b}, semaines({3}));
  EXPECT_EQ(m.InfosGrille().MotifPlace(P(2, 0)), MotifMixte);
  EXPECT_EQ(m.InfosGrille().MotifPlace(P(2, 1)), MotifMixte);  // both absent, two reasons
  EXPECT_EQ(m.DessinCase(P(2, 0)).Genre, TDessinCaseAbsence::HachureMixte);
  auto seul = Modele({a}, semaines({3}));
  EXPECT_EQ(seul.InfosGrille().MotifPlace(P(2, 0)), static_cast<std::int32_t>(maladie));
  // Over two weeks, an absence of one week is not the whole selection's.
  EXPECT_EQ(Modele({a}, semaines({3, 4})).InfosGrille().MotifPlace(P(2, 0)), MotifMixte);
  // With the reasons hidden, the mixed cell and the single-reason cell must look the same: the
  // hatching would otherwise still tell that the reasons differ.
  m.MotifsVisibles = false;
  seul.MotifsVisibles = false;
  for (const auto* x : {&m, &seul}) {
    EXPECT_EQ(x->DessinCase(P(2, 0)).Genre, TDessinCaseAbsence::Remplie);
    EXPECT_EQ(x->DessinCase(P(2, 0)).Couleur, CouleurAbsenceNeutre);
  }
}

TEST_F(SaisieAbsenceModele, UnJourFerieDUneSeuleSemaineNeCommenceRienEtSeHachure) {
  // Day 1 of the grid in week 3, turned into a calendar date because holidays are created by date
  // and not by place.
  const double mardi = TPlacesAnnuelles(base).DateDePlace(P(1, 0), 3);
  ASSERT_TRUE(CreerJourFerie(base, mardi, mardi));
  auto m = Modele({a}, semaines({3}));
  EXPECT_EQ(m.Presser(P(1, 2)), TSaisieAbsenceModele::PlaceFeriee);
  EXPECT_FALSE(m.EnDrag());
  EXPECT_EQ(m.DessinCase(P(1, 2)).Genre, TDessinCaseAbsence::HachureFeriee);
  EXPECT_EQ(m.DessinCase(P(2, 2)).Genre, TDessinCaseAbsence::Rien);
  // The holiday falls in one of the two chosen weeks, so the cell is neither hatched nor blocked:
  // week 4 can still take an entry there.
  auto deux = Modele({a}, semaines({3, 4}));
  EXPECT_EQ(deux.DessinCase(P(1, 2)).Genre, TDessinCaseAbsence::Rien);
  EXPECT_EQ(deux.Presser(P(1, 2)), TSaisieAbsenceModele::DragCommence);
  // Nothing starts without a week, in consultation, or with a reason the resources lack.
  EXPECT_EQ(Modele({a}, {}).Presser(P(0, 0)), TSaisieAbsenceModele::AucuneSemaine);
  auto consultation = Modele({a}, semaines({3}));
  consultation.Consultation = true;
  EXPECT_EQ(consultation.Presser(P(0, 0)), TSaisieAbsenceModele::SaisieInterdite);
  auto sansMotif = Modele({a}, semaines({3}));
  sansMotif.SetMotif(0);
  EXPECT_FALSE(sansMotif.GrilleActive());
  EXPECT_EQ(sansMotif.Presser(P(0, 0)), TSaisieAbsenceModele::SaisieInterdite);
}

TEST_F(SaisieAbsenceModele, LesRemplacementsDemandesHorsDUnProfesseurEtDUneSemaineReviennentAuxAbsences) {
  struct Cas {
    std::uint8_t autorises;
    TRessourcesAbsence ressources;
    TypeDomaineHebdomadaire domaine;
    std::string message;
    std::uint8_t type;
  };
  const std::string uneRessource =
      TexteRessource({"FicheZOK_SaisieAbsence_RS_SelectionnerUneSeuleRessource",
                      "Sélectionnez un seul professeur pour affecter un remplaçant."});
  // The first two cases fall back to absences with a message, for two teachers and then for two
  // weeks. The third keeps the replacement type. The last allows absences alone, so it falls back
  // with no message.
  for (const Cas& c : {Cas{3, {a, b}, semaines({3}), uneRessource, 0},
                       Cas{3, {a}, semaines({3, 4}), TraduireOuCle("FicGrAbsDomaineInvalide"), 0},
                       Cas{3, {a}, semaines({3}), "", 1}, Cas{1, {a}, semaines({3}), "", 0}}) {
    auto m = Modele(c.ressources, c.domaine);
    m.SetTypesSaisieAutorises(c.autorises);
    m.SetTypeSaisie(TSaisieAbsenceModele::SaisieRemplacants);
    // The check must run before the type is read, since the fallback is expected once it has
    // answered.
    EXPECT_EQ(m.ControlerTypeSaisie(), c.message);
    EXPECT_EQ(m.TypeSaisie(), c.type);
  }
  // One teacher and one week: the release asks for the replacement choice over the range.
  auto m = Modele({a}, semaines({3}));
  m.SetTypesSaisieAutorises(3);
  m.SetTypeSaisie(TSaisieAbsenceModele::SaisieRemplacants);
  ASSERT_EQ(m.Presser(P(0, 4)), TSaisieAbsenceModele::DragCommence);
  // Released left of the press, from step 4 to step 2, yet the annual places below run from 2 to
  // 4. The release reports no entry, and the base must hold no absence until a replacement is
  // chosen.
  const auto r = m.Relacher(P(0, 2));
  EXPECT_TRUE(r.ChoixRemplacant);
  EXPECT_FALSE(r.Saisie);
  EXPECT_EQ(r.Professeur, a.Numero);
  EXPECT_EQ(r.PremierePlaceAnnuelle, PlaceAnnuelle(GrilleDeBase(base), P(0, 2), 3));
  EXPECT_EQ(r.DernierePlaceAnnuelle, PlaceAnnuelle(GrilleDeBase(base), P(0, 4), 3));
  EXPECT_TRUE(AbsencesDeRessource(base, a.Genre, a.Numero).empty());
}

TEST_F(SaisieAbsenceModele, UnRefusALaTroisiemeRessourceLaisseLaBaseEnregistreeIdentique) {
  // The files' bytes are taken before the call, so the comparison also catches a change that
  // reading the absences would not show.
  const auto avant = OctetsFichiersBase(base);
  // A number that no teacher of this small school has. It is placed last so that two valid
  // teachers come before it: entries kept one by one would leave theirs behind.
  const TRessourceAbsence inconnu{GA_AbsProfesseur, 99999};
  TResultatParCode* r = nullptr;
  EXPECT_FALSE(AppliquerSaisieAbsence(base, {a, b, inconnu}, maladie, P(0, 1), false, semaines({3, 4}), P(0, 3), &r));
  Liberer(r);
  EXPECT_TRUE(AbsencesDeRessource(base, a.Genre, a.Numero).empty());
  EXPECT_EQ(OctetsFichiersBase(base), avant);
}

}  // namespace
}  // namespace brevanor::test
