// The school hours page without its window, on a school built through the product's orders:
// the rows of both faces and their enabled states, the sequences of the afternoon restart, the
// print face's end times, the time entry with and without propagation, the display flags, the
// sequence display and names, the reinitialisation, the previews and the consultation.
#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

#include "engine/OutilsBaseProduit.h"
#include "engine/OutilsEcoleOrdres.h"
#include "model/settings/DemiPension.h"
#include "model/settings/HeuresPlaces.h"
#include "model/settings/ReglagesBase.h"
#include "ui/kit/models/Temps.h"
#include "ui/parameters/models/PageHoraires.h"

namespace brevanor {
namespace {

class ServicesHorairesEssai : public IServicesPageHoraires {
 public:
  void SignalerModification() override { ++Modifications; }
  void ActualiserApercus() override { ++Apercus; }
  int Modifications = 0, Apercus = 0;
};

class PageHorairesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    Dossier = std::filesystem::path(::testing::TempDir()) /
              ("brevanor-horaires-" + std::to_string(::getpid()) + "-" + test->name());
    std::filesystem::create_directories(Dossier);
    base = essai::OuvrirBaseProduitEssai(contexte, Dossier / "ecole.ZOK");
    ASSERT_TRUE(essai::ConstruireEcoleParOrdres(base, essai::DescriptionEcoleSimple(2, 1, 1, 1, 1), ecole))
        << ecole.Erreur;
    Depuis8h();
  }
  void TearDown() override {
    std::error_code ec;
    std::filesystem::remove_all(Dossier, ec);
  }
  TypeInfosBase& Infos() { return base->Infos(); }
  // The grid of a new base of that shape, its hours from 8:00 one step a place.
  void Grille(std::uint32_t pasParSequence, std::uint32_t sequences) {
    TModeleGrille modele;
    modele.PasParSequence = pasParSequence;
    modele.SequencesParJour = sequences;
    InitialiserInfosBase(contexte, 0, &modele);
    Depuis8h();
  }
  void Depuis8h() {
    ASSERT_TRUE(ReglageReussi(ModifierHeuresPlaces(contexte, 0, 0, false, TCustomTime::MinutesEnTemps(8 * 60), false)));
    ASSERT_TRUE(ReglageReussi(ReinitialiserSequences(contexte)));
  }
  std::unique_ptr<TModelePageHoraires> Page(bool consultation = false) {
    auto page = std::make_unique<TModelePageHoraires>(contexte, Parametres, Services, consultation);
    page->Creer();
    return page;
  }
  std::string Texte(std::uint32_t bord, std::uint32_t place) {
    return TexteAvecSeparateurHeure(LibelleHeurePlace(Infos(), bord, place));
  }
  static std::string H(int h, int m) { return FormaterHeure(TCustomTime::MinutesEnTemps(h * 60 + m)); }

  std::filesystem::path Dossier;
  TContexteApplication contexte{&essai::CreerBaseProduitEssai};
  TNetBaseZoK* base = nullptr;
  essai::TEcoleConstruite ecole;
  TContexteParametres Parametres;
  ServicesHorairesEssai Services;
};

using F = TFaceHoraires;

// With one place a sequence the row unit is 24 px and every place carries its sequence, the
// first included; the start of place 0 is never enabled, the screen face shows no end box and
// the end of the day is set on for both outputs.
TEST_F(PageHorairesTest, OnePlaceASequenceGivesEveryRowItsSequence) {
  Grille(1, 8);
  ASSERT_TRUE(ReglageReussi(SetIndicateurHeurePlace(contexte, Infos(), 1, 7, false, 0)));
  ASSERT_TRUE(ReglageReussi(SetIndicateurHeurePlace(contexte, Infos(), 1, 7, false, 1)));
  Parametres.FaceHoraires = F::Ecran;
  auto page = Page();
  EXPECT_EQ(page->U, 24);
  EXPECT_EQ(page->HauteurLigneApercu(), 48);
  ASSERT_EQ(page->Faces[0].size(), 8u);
  for (std::uint32_t k = 0; k < 8; ++k) {
    const TLigneHoraire& l = page->Faces[0][k];
    EXPECT_EQ(l.Y, 47 * static_cast<int>(k));
    EXPECT_TRUE(l.AvecSequence);
    EXPECT_EQ(l.Sequence, k);
    EXPECT_EQ(l.YSequence, 47 * static_cast<int>(k) + 23);
    EXPECT_TRUE(l.SequenceVisible);
    EXPECT_FALSE(l.CaseFin.Visible);
    EXPECT_EQ(l.CaseDebut.Active, k > 0);
  }
  EXPECT_TRUE(IndicateurHeurePlace(Infos(), 1, 7, 0));
  EXPECT_TRUE(IndicateurHeurePlace(Infos(), 1, 7, 1));
  EXPECT_EQ(page->Faces[0][0].Debut, H(8, 0));
  EXPECT_EQ(page->Faces[0][7].Fin, H(16, 0));
  EXPECT_EQ(page->HauteurGrille(), 48 * 8 + 6);
  EXPECT_EQ(page->Aide(), "MFicheSaisiedesHoraires");
  // The print face keeps the last end box disabled and checked.
  page->ChoisirFace(F::Impression);
  EXPECT_EQ(page->Aide(), "MFicheHorairesAImprimer");
  EXPECT_TRUE(page->Faces[1][7].CaseFin.Visible);
  EXPECT_FALSE(page->Faces[1][7].CaseFin.Active);
  EXPECT_TRUE(page->Faces[1][7].CaseFin.Cochee);
  EXPECT_FALSE(page->Faces[1][0].CaseDebut.Active);
}

// The sequence display on: every display box disabled, the screen face's sequences enabled; off:
// the screen face's sequences disabled, the print face's still enabled. The value is stored and
// the base signalled only when it changed.
TEST_F(PageHorairesTest, SequenceDisplayDecidesWhichBoxesAndNamesAreEnabled) {
  Parametres.FaceHoraires = F::Ecran;
  auto page = Page();
  ASSERT_EQ(page->P, 2u);
  ASSERT_EQ(page->N, 20u);
  EXPECT_EQ(page->U, 12);
  EXPECT_FALSE(page->Faces[0][0].AvecSequence);
  ASSERT_TRUE(page->Faces[0][1].AvecSequence);
  EXPECT_EQ(page->Faces[0][1].YSequence, 47);
  struct Cas {
    bool Sequences;
    bool DebutActif, EcranSequence, ImpressionSequence;
  };
  for (const Cas c : {Cas{true, false, true, true}, Cas{false, true, false, true}}) {
    EXPECT_TRUE(page->ChoisirAffichageSequences(c.Sequences));
    EXPECT_EQ(Infos().AffichageSequences() != 0, c.Sequences);
    for (const auto& face : page->Faces) {
      EXPECT_EQ(face[3].CaseDebut.Active, c.DebutActif) << c.Sequences;
      EXPECT_EQ(face[3].CaseFin.Active, c.DebutActif) << c.Sequences;
    }
    EXPECT_EQ(page->Faces[0][3].SequenceActive, c.EcranSequence);
    EXPECT_EQ(page->Faces[1][3].SequenceActive, c.ImpressionSequence);
  }
  EXPECT_EQ(Services.Modifications, 2);
  (void)page->ChoisirAffichageSequences(false);
  EXPECT_EQ(Services.Modifications, 2);
}

// With the full-hours restart on and an afternoon starting inside a sequence, the afternoon's
// sequences are lowered by the places of the shift; one lowered past the grid is hidden.
// Reinitialising then shows the afternoon's starts from its first place and prints the end of
// the last morning place; the sequences are renamed from "1".
TEST_F(PageHorairesTest, AfternoonRestartLowersSequencesAndReinitialisationCountsFromIt) {
  ASSERT_TRUE(ReglageReussi(SetRecommencerHeuresPleines(contexte, Infos(), true)));
  ASSERT_TRUE(ReglageReussi(SetDebutApresMidi(contexte, Infos(), 9)));
  ASSERT_TRUE(ReglageReussi(SetLibelleSequence(contexte, Infos(), 0, "M1")));
  Parametres.FaceHoraires = F::Ecran;
  auto page = Page();
  const auto& lignes = page->Faces[0];
  EXPECT_EQ(lignes[7].YSequence, 47 * 2 * 3 + 47);  // k + 1 = 8 < A: in place
  EXPECT_EQ(lignes[9].YSequence, 47 * 2 * 4 + 47 + 47);
  EXPECT_TRUE(lignes[17].SequenceVisible);
  EXPECT_FALSE(lignes[19].SequenceVisible);  // 47 x 19 + 47 + 47 + 14 passes 47 x 20
  EXPECT_EQ(page->YBarreMiJournee(), 47 * 9 - 1);

  Services.Modifications = 0;
  ASSERT_TRUE(page->Reinitialiser());
  EXPECT_EQ(Services.Modifications, 1);
  EXPECT_EQ(Texte(0, 0), H(8, 0));
  EXPECT_EQ(Texte(0, 9), H(12, 30));
  EXPECT_EQ(Texte(1, 19), H(18, 0));
  for (std::uint32_t k = 0; k < 20; ++k) {
    const bool debut = k < 9 ? k % 2 == 0 : k % 2 == 1;
    EXPECT_EQ(IndicateurHeurePlace(Infos(), 0, k, 0), debut) << k;
    EXPECT_EQ(IndicateurHeurePlace(Infos(), 0, k, 1), debut) << k;
  }
  EXPECT_TRUE(IndicateurHeurePlace(Infos(), 1, 8, 1));
  EXPECT_EQ(LibelleSequence(Infos(), 0), "1");
  EXPECT_EQ(LibelleSequence(Infos(), 9), "10");
  EXPECT_EQ(page->Faces[0][1].NomSequence, "1");
  EXPECT_EQ(page->Faces[1][5].Debut, H(10, 30));
}

// On the print face an end equal to the next start has no box and is not printed; one that
// differs keeps its box and its flag, and prints a ruled line.
TEST_F(PageHorairesTest, PrintFaceHidesAnEndEqualToTheNextStart) {
  ASSERT_TRUE(ReglageReussi(SetIndicateurHeurePlace(contexte, Infos(), 1, 2, true, 1)));
  ASSERT_TRUE(ReglageReussi(SetIndicateurHeurePlace(contexte, Infos(), 1, 4, true, 1)));
  ASSERT_TRUE(ReglageReussi(SetIndicateurHeurePlace(contexte, Infos(), 0, 5, true, 1)));
  // A break after place 4: the next start is later.
  ASSERT_TRUE(ReglageReussi(SetHeurePlace(contexte, Infos(), 0, 5, TCustomTime::MinutesEnTemps(10 * 60 + 45))));
  Parametres.FaceHoraires = F::Impression;
  auto page = Page();
  const auto& lignes = page->Faces[1];
  EXPECT_FALSE(lignes[2].CaseFin.Visible);
  EXPECT_FALSE(lignes[2].CaseFin.Cochee);
  EXPECT_FALSE(IndicateurHeurePlace(Infos(), 1, 2, 1));
  EXPECT_TRUE(lignes[4].CaseFin.Visible);
  EXPECT_TRUE(lignes[4].CaseFin.Cochee);
  EXPECT_TRUE(IndicateurHeurePlace(Infos(), 1, 4, 1));

  // "Sur la grille": sequence 2 holds places 4 and 5; the end of 4 and the start of 5 print,
  // the start of 5 ruled under the printed end.
  const auto apercu = page->ApercuGrille();
  ASSERT_EQ(apercu.size(), 10u);
  ASSERT_EQ(apercu[2].size(), 4u);
  EXPECT_EQ(apercu[2][0], (TLigneApercuImpression{H(10, 0), false}));
  EXPECT_EQ(apercu[2][1], (TLigneApercuImpression{H(10, 30), true}));
  EXPECT_EQ(apercu[2][2], (TLigneApercuImpression{H(10, 45), true}));
  EXPECT_EQ(apercu[2][3].Texte, "");
  EXPECT_EQ(apercu[0][1].Texte, "");      // the end of place 0 is not flagged
  EXPECT_EQ(apercu[9][3].Texte, H(18, 0));  // the end of the day always prints
  EXPECT_EQ(apercu[1][2].Texte, "");      // start of place 3: not flagged (mid-sequence)
}

// Editing the end of place p with propagation moves that end and every later time, not the start
// of p; without it only that time; 00:00 never propagates; a time outside the day is refused.
TEST_F(PageHorairesTest, TimeEntryPropagatesFromTheEditedEdge) {
  auto page = Page();
  Parametres.PropagerHoraires = true;
  ASSERT_TRUE(page->SaisirHeure(1, 3, 10 * 60 + 10));  // 10:00 -> 10:10: +10 minutes
  EXPECT_EQ(Texte(0, 3), H(9, 30));
  EXPECT_EQ(Texte(1, 3), H(10, 10));
  EXPECT_EQ(Texte(0, 4), H(10, 10));
  EXPECT_EQ(Texte(1, 20), H(18, 40));
  EXPECT_EQ(Texte(0, 2), H(9, 0));
  EXPECT_EQ(page->Faces[0][4].Debut, Texte(0, 4));
  EXPECT_EQ(page->Faces[1][3].Fin, Texte(1, 3));
  EXPECT_EQ(page->MinutesHeure(1, 3), 10 * 60 + 10);

  // A start edited with propagation moves its own end too.
  ASSERT_TRUE(page->SaisirHeure(0, 10, 14 * 60));
  EXPECT_EQ(Texte(1, 10), H(14, 30));
  EXPECT_EQ(Texte(1, 9), H(13, 10));

  ASSERT_TRUE(page->SaisirHeure(0, 6, 0));
  EXPECT_EQ(Texte(0, 6), H(0, 0));
  EXPECT_EQ(Texte(1, 6), H(11, 40));

  Parametres.PropagerHoraires = false;
  ASSERT_TRUE(page->SaisirHeure(0, 7, 11 * 60 + 45));
  EXPECT_EQ(Texte(0, 7), H(11, 45));
  EXPECT_EQ(Texte(1, 7), H(12, 10));

  const TypeInfosBase avant = Infos();
  Services.Modifications = 0;
  EXPECT_FALSE(page->SaisirHeure(0, 8, 1440));
  EXPECT_FALSE(page->SaisirHeure(0, 8, -1));
  EXPECT_FALSE(page->SaisirHeure(0, 20, 600));  // no field for the place after the day
  EXPECT_EQ(Infos(), avant);
  EXPECT_EQ(Services.Modifications, 0);
}

// A start or end box released inverts its flag on the face shown only; the guard drops the
// events the page itself makes; a sequence's box sets its flag; names are cut to 3 characters.
TEST_F(PageHorairesTest, DisplayFlagsAndNamesChangeOnTheFaceShown) {
  Parametres.FaceHoraires = F::Impression;
  auto page = Page();
  const bool ecran = IndicateurHeurePlace(Infos(), 0, 2, 0);
  const bool imprime = IndicateurHeurePlace(Infos(), 0, 2, 1);
  EXPECT_TRUE(page->BasculerAffichageDebut(2));
  EXPECT_EQ(IndicateurHeurePlace(Infos(), 0, 2, 1), !imprime);
  EXPECT_EQ(IndicateurHeurePlace(Infos(), 0, 2, 0), ecran);
  EXPECT_EQ(page->Faces[1][2].CaseDebut.Cochee, !imprime);
  EXPECT_FALSE(page->BasculerAffichageDebut(0));  // never enabled

  ASSERT_TRUE(ReglageReussi(SetHeurePlace(contexte, Infos(), 0, 6, TCustomTime::MinutesEnTemps(11 * 60 + 15))));
  page->MettreAJourFace(F::Impression);
  ASSERT_TRUE(page->Faces[1][5].CaseFin.Visible);
  EXPECT_TRUE(page->BasculerAffichageFin(5));
  EXPECT_TRUE(IndicateurHeurePlace(Infos(), 1, 5, 1));
  EXPECT_FALSE(page->BasculerAffichageFin(19));  // the end of the day stays on
  EXPECT_FALSE(page->BasculerAffichageFin(2));   // hidden: equal to the next start

  page->Garde = true;
  EXPECT_FALSE(page->ModifierAffichageSequence(3, false));
  page->Garde = false;
  EXPECT_TRUE(page->ModifierAffichageSequence(3, false));
  EXPECT_FALSE(IndicateurSequence(Infos(), 3, 1));
  EXPECT_FALSE(page->Faces[1][7].SequenceCochee);
  EXPECT_EQ(page->ApercuSequences()[3], "");

  EXPECT_TRUE(page->SaisirLibelleSequence(4, "Matin"));
  EXPECT_EQ(LibelleSequence(Infos(), 4), "Mat");
  EXPECT_EQ(page->Faces[0][9].NomSequence, "Mat");
  EXPECT_EQ(page->ApercuSequences()[4], "Mat");
  EXPECT_FALSE(page->SaisirLibelleSequence(10, "X"));
  EXPECT_GE(Services.Apercus, 5);
}

// The chain after Enter: the same edge of the next place, the next shown sequence; it stops at
// the last one.
TEST_F(PageHorairesTest, EnterChainsToTheNextFieldAndStopsAtTheLast) {
  ASSERT_TRUE(ReglageReussi(SetRecommencerHeuresPleines(contexte, Infos(), true)));
  ASSERT_TRUE(ReglageReussi(SetDebutApresMidi(contexte, Infos(), 9)));
  auto page = Page();
  EXPECT_EQ(page->PlaceSuivante(3), std::optional<std::uint32_t>(4));
  EXPECT_EQ(page->PlaceSuivante(19), std::nullopt);
  EXPECT_EQ(page->SequenceSuivante(2), std::optional<std::uint32_t>(3));
  EXPECT_EQ(page->SequenceSuivante(8), std::nullopt);  // sequence 9 is lowered out of the grid
}

// The preview grid's titles: the starts shown on the screen and the end of the day; in sequence
// display, the names of the sequences shown, on the middle row of each.
TEST_F(PageHorairesTest, PreviewGridTitlesFollowTheScreenFlags) {
  ASSERT_TRUE(ReglageReussi(SetIndicateurHeurePlace(contexte, Infos(), 0, 2, false, 0)));
  auto page = Page();
  auto titres = page->TitresGrilleExemple();
  ASSERT_EQ(titres.size(), 21u);
  EXPECT_EQ(titres[0].Texte, H(8, 0));
  EXPECT_EQ(titres[1].Texte, "");
  EXPECT_EQ(titres[2].Texte, "");
  EXPECT_EQ(titres[4].Texte, H(10, 0));
  EXPECT_EQ(titres[20].Texte, H(18, 0));
  ASSERT_TRUE(ReglageReussi(SetIndicateurSequence(contexte, Infos(), 1, 0, false)));
  ASSERT_TRUE(page->ChoisirAffichageSequences(true));
  titres = page->TitresGrilleExemple();
  ASSERT_EQ(titres.size(), 20u);
  EXPECT_EQ(titres[1].Texte, "1");
  EXPECT_EQ(titres[3].Texte, "");
  EXPECT_EQ(titres[5].Texte, "3");
}

// The sample cards: none for 2 rows or fewer, cards 1 and 2 for 3 to 7; cards 3 and 4 from 8 (the
// third runs to the middle of row 7).
TEST_F(PageHorairesTest, SampleCardsDependOnTheRowCount) {
  struct Cas {
    int Lignes;
    std::size_t Cartes;
  };
  for (const Cas c : {Cas{0, 0}, Cas{2, 0}, Cas{3, 2}, Cas{6, 2}, Cas{7, 2}, Cas{8, 4}, Cas{10, 4}})
    EXPECT_EQ(TModelePageHoraires::CartesExemple(c.Lignes).size(), c.Cartes) << c.Lignes;
  const auto cartes = TModelePageHoraires::CartesExemple(8);
  EXPECT_EQ(cartes[0], (TCarteExemple{2, 6, {"FicEtatAllemandLV1", "3 TECA", "1.000", "H"}, 4}));
  EXPECT_EQ(cartes[1].DiviseurHauteurLigne, 3);
  EXPECT_EQ(cartes[2].DebutDemiLignes, 11);
  EXPECT_EQ(cartes[2].FinDemiLignes, 15);
  EXPECT_EQ(cartes[3].Lignes.front(), "FicEtatFrancais");
}

// In consultation nothing on the page changes the base, not even the refreshes' own writes.
TEST_F(PageHorairesTest, ConsultationChangesNothing) {
  ASSERT_TRUE(ReglageReussi(SetIndicateurHeurePlace(contexte, Infos(), 1, 19, false, 0)));
  const TypeInfosBase avant = Infos();
  auto page = Page(true);
  EXPECT_FALSE(page->CommandesActives());
  EXPECT_FALSE(page->SaisirHeure(0, 3, 600));
  EXPECT_FALSE(page->Reinitialiser());
  EXPECT_FALSE(page->BasculerAffichageDebut(2));
  EXPECT_FALSE(page->ModifierAffichageSequence(1, false));
  EXPECT_FALSE(page->ChoisirAffichageSequences(true));
  EXPECT_FALSE(page->SaisirLibelleSequence(1, "X"));
  page->ChoisirPropagation(true);
  EXPECT_FALSE(Parametres.PropagerHoraires);
  page->ChoisirFace(F::Impression);
  EXPECT_EQ(Infos(), avant);
  EXPECT_EQ(Services.Modifications, 0);
}

// The program's page state first shows the screen face; the face chosen then stays for the
// next pages of the run.
TEST_F(PageHorairesTest, TheFirstPageOfTheRunShowsTheScreenFace) {
  TContexteParametres& programme = ContexteParametres(contexte);
  EXPECT_EQ(programme.FaceHoraires, F::Ecran);
  EXPECT_FALSE(programme.PropagerHoraires);
  {
    TModelePageHoraires page(contexte, programme, Services, false);
    page.Creer();
    EXPECT_EQ(page.Face(), F::Ecran);
    EXPECT_EQ(page.Aide(), "MFicheSaisiedesHoraires");
    page.ChoisirFace(F::Impression);
  }
  TModelePageHoraires suivante(contexte, programme, Services, false);
  suivante.Creer();
  EXPECT_EQ(suivante.Face(), F::Impression);
  EXPECT_EQ(suivante.Aide(), "MFicheHorairesAImprimer");
}

}  // namespace
}  // namespace brevanor
