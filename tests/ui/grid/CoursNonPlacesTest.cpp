// The courses-not-placed window's model over a school built through the product's orders:
// which courses a resource lists, the buttons, the columns, and "Tout placer" running the real
// automatic placement driver on the listed courses with the model as its follow-up; the run's
// extraction and what the run suspends come back on every way out.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <stdexcept>

#include "engine/models/MoteurFenetres.h"
#include "engine/search/EnvironnementCalcul.h"
#include "ui/resources/courses/models/ColonnesCoursSources.h"
#include "model/timetable/relations/RelationCoursRessource.h"
#include "ui/grid/OutilsOutilsPlacement.h"
#include "ui/grid/models/ModeleCoursNonPlaces.h"

namespace brevanor {
namespace {

// The program's answers: the base's through TCoursNonPlacesSurBase, the others recorded.
class TApplicationCoursNonPlacesEssai : public IApplicationCoursNonPlaces {
 public:
  TApplicationCoursNonPlacesEssai(TContexteApplication& contexte, ISourceCours* source)
      : SurBase(contexte, 0, source) {}
  bool BaseEnLectureSeule() override { return false; }
  bool DemandeExclusivite(const std::string&) override { return true; }
  void SuspendreTachesAutomatiques(bool suspendre) override { TachesSuspendues += suspendre ? 1 : -1; }
  void DebuterLotPublication() override { ++LotsOuverts; }
  void TerminerLotPublication() override { --LotsOuverts; }
  void SignalerModification() override { ++Modifications; }
  void ActualiserAffichages() override {
    ++Actualisations;
    if (SurActualisation) SurActualisation();
  }
  void MasquerFicheCours() override {}
  bool PeriodeAnneeComplete() override { return true; }
  bool PeriodeSurToutesLesSemaines() override { return true; }
  std::string NomPeriode() override { return {}; }
  bool ExisteSubstituts() override { return Substituts; }
  void SupprimerSubstituts() override { Substituts = false; }
  void EffacerDrapeauxDeplacement() override {}
  std::vector<std::uint32_t> CoursNonPlaces(std::uint8_t genre, std::uint32_t ressource) override {
    return SurBase.CoursNonPlaces(genre, ressource, false);
  }
  std::string LibelleRessource(std::uint8_t genre, std::uint32_t ressource) override {
    return SurBase.LibelleRessource(genre, ressource);
  }
  std::uint8_t EtatCours(std::uint32_t cours) override { return SurBase.EtatCours(cours); }
  bool CoursSansPlace(std::uint32_t cours) override { return SurBase.CoursSansPlace(cours); }
  std::vector<std::uint32_t> CoursExtraits() override { return SurBase.CoursExtraits(); }
  void MarquerExtraction(std::uint32_t cours, bool extrait) override { SurBase.MarquerExtraction(cours, extrait); }
  bool AvecCalendriers() override { return Calendriers; }
  bool ArretPremierEchec() override { return false; }
  std::uint32_t NombreCoursHorsFils() override { return SurBase.NombreCoursHorsFils(); }
  bool GrilleZoomOuverte() override { return ZoomOuvert; }
  bool EstOngletCourant(const char* groupe, const char* onglet) override {
    return Groupe == groupe && Onglet == onglet;
  }
  void TrierListeCoursApresCalcul() override { ++Tris; }
  bool MontrerCoursPlaces(const std::vector<std::uint32_t>& cours, bool restent, bool) override {
    Montres = cours;
    Restent = restent;
    return restent;
  }
  void PlacementManuel(std::uint32_t cours) override { Manuels.push_back(cours); }
  void RestaurerSelectionListeCours() override {}
  std::uint32_t PremierCoursFiche() override { return 0; }
  bool RessourceSelectionneeListe(std::uint8_t& genre, std::uint32_t& ressource) override {
    genre = 0;
    ressource = ProfesseurListe;
    return ressource != 0;
  }
  bool ClassesAvecParties() override { return false; }
  bool GrilleZoomSous(int, int) override { return SousLePointeur; }

  TCoursNonPlacesSurBase SurBase;
  int TachesSuspendues = 0, LotsOuverts = 0, Modifications = 0, Actualisations = 0, Tris = 0;
  bool Substituts = false, Calendriers = true, ZoomOuvert = false, Restent = false, SousLePointeur = false;
  std::string Groupe, Onglet;
  std::vector<std::uint32_t> Montres, Manuels;
  // The teacher selected in the list displays (0: none); what the displays' refresh does.
  std::uint32_t ProfesseurListe = 0;
  std::function<void()> SurActualisation;
};

// The base's driver, with what the run saw of the extraction, or a failure.
class TLanceurEssai : public TLanceurCalculBase {
 public:
  TLanceurEssai(TContexteApplication& contexte, TNetBase* base) : TLanceurCalculBase(contexte, 0), Base(base) {}
  void LancerPlacementAutomatique(ISuiviCalculPlacement* suivi, std::uint8_t options) override {
    ++Lancements;
    Options = options;
    ParcourirCoursIndex0(Base, [&](std::uint32_t cours, const TypeCours& c) {
      if (c.EstExtrait != 0) ExtraitsPendant.push_back(cours);
    });
    if (Echouer) throw std::runtime_error("panne");
    TLanceurCalculBase::LancerPlacementAutomatique(suivi, options);
  }
  TNetBase* Base;
  int Lancements = 0;
  std::uint8_t Options = 0;
  bool Echouer = false;
  std::vector<std::uint32_t> ExtraitsPendant;
};

class CoursNonPlacesTest : public test::BaseOutilsPlacementEssai {
 protected:
  void SetUp() override {
    BaseOutilsPlacementEssai::SetUp();
    Application = std::make_unique<TApplicationCoursNonPlacesEssai>(Contexte, Source());
    Lanceur = std::make_unique<TLanceurEssai>(Contexte, Base);
    Textes = std::make_unique<TSourceColonnesCoursBase>(Base);
    Modele = CreerPossede<TModeleCoursNonPlaces>(Contexte, *Application, *Lanceur, Textes.get());
    Modele->Creer();
    Modele->Modale = true;
  }
  void TearDown() override {
    Modele.reset();
    BaseOutilsPlacementEssai::TearDown();
  }
  // The normal courses of a resource that are not children, ascending.
  std::vector<std::uint32_t> CoursDe(std::uint8_t genre, std::uint32_t ressource) const {
    std::vector<std::uint32_t> liste;
    for (std::uint32_t r : TRelationCoursRessource::RelationsDeRessource(Base, genre, ressource)) {
      const std::uint32_t c = TRelationCoursRessource::GetNumeroCours(Base, r);
      if (TCours::GetParente(Base, c) != PC_CoursFils) liste.push_back(c);
    }
    std::sort(liste.begin(), liste.end());
    liste.erase(std::unique(liste.begin(), liste.end()), liste.end());
    return liste;
  }
  // The teacher with the most courses and a father among them.
  std::uint32_t ProfesseurAvecPere() const {
    std::uint32_t meilleur = 0;
    std::size_t nombre = 0;
    for (const std::uint32_t p : Ecole.Professeurs) {
      const auto c = CoursDe(0, p);
      const bool pere = std::any_of(c.begin(), c.end(),
                                    [&](std::uint32_t x) { return TCours::GetParente(Base, x) == PC_CoursPere; });
      if (pere && c.size() > nombre) {
        meilleur = p;
        nombre = c.size();
      }
    }
    return meilleur;
  }

  std::unique_ptr<TApplicationCoursNonPlacesEssai> Application;
  std::unique_ptr<TLanceurEssai> Lanceur;
  std::unique_ptr<TSourceColonnesCoursBase> Textes;
  TPossede<TModeleCoursNonPlaces> Modele;
};

TEST_F(CoursNonPlacesTest, LesCoursNonPlacesDUneRessourceSansLesCoursFils) {
  ASSERT_FALSE(Ecole.Fils.empty());
  const std::uint32_t professeur = ProfesseurAvecPere();
  ASSERT_NE(professeur, 0u);
  Modele->DefinirRessource(0, professeur);
  // Every course is off the grid: the teacher's courses are listed, its fathers but never a child.
  EXPECT_EQ(Modele->CoursNonPlaces, CoursDe(0, professeur));
  for (const std::uint32_t fils : Ecole.Fils)
    EXPECT_EQ(std::count(Modele->CoursNonPlaces.begin(), Modele->CoursNonPlaces.end(), fils), 0);
  EXPECT_TRUE(Modele->BoutonCalculerActif);
  EXPECT_FALSE(Modele->BoutonManuelActif);
  EXPECT_FALSE(Modele->BoutonArreterActif);
  EXPECT_EQ(Modele->Titre, TexteModele("FicCrsNPCoursNonPlaces") + " " + Application->LibelleRessource(0, professeur));
  ASSERT_EQ(Modele->Lignes.size(), Modele->CoursNonPlaces.size());
  EXPECT_EQ(Modele->Lignes[0].Textes[0], Textes->TexteDuree(Modele->CoursNonPlaces[0]));

  // A class lists its own courses and those of its parts, each once.
  const std::uint32_t classe = Ecole.Classes[0];
  Modele->DefinirRessource(2, classe);
  std::vector<std::uint32_t> attendus = CoursDe(2, classe);
  for (const std::uint32_t partie : Ecole.Parties)
    if (TRelationCoursRessource::RelationsDeRessource(Base, 3, partie).size() > 0 &&
        Source()->ClasseDePartie(partie) == classe)
      for (const std::uint32_t c : CoursDe(3, partie)) attendus.push_back(c);
  std::sort(attendus.begin(), attendus.end());
  attendus.erase(std::unique(attendus.begin(), attendus.end()), attendus.end());
  EXPECT_EQ(Modele->CoursNonPlaces, attendus);

  // Without a resource: the list is empty, nothing to place.
  Modele->DefinirRessource(0, 0);
  EXPECT_TRUE(Modele->CoursNonPlaces.empty());
  EXPECT_FALSE(Modele->BoutonCalculerActif);
  EXPECT_EQ(Modele->Titre, TexteModele("FicCrsNPCoursNonPlaces") + " ??");
}

TEST_F(CoursNonPlacesTest, UneRessourceSansCoursAPlacerDesactiveToutPlacer) {
  const std::uint32_t professeur = ProfesseurAvecPere();
  Modele->DefinirRessource(0, professeur);
  ASSERT_TRUE(Modele->BoutonCalculerActif);
  Modele->CliquerToutPlacer();
  ASSERT_EQ(Lanceur->Lancements, 1);
  ASSERT_FALSE(Application->Restent);  // the school's teacher has room for all its courses
  Modele->DefinirRessource(0, professeur);
  EXPECT_TRUE(Modele->CoursNonPlaces.empty());
  EXPECT_FALSE(Modele->BoutonCalculerActif);
  Modele->CliquerToutPlacer();
  EXPECT_EQ(Lanceur->Lancements, 1);
}

TEST_F(CoursNonPlacesTest, ToutPlacerExtraitLesCoursListesEtRendLesAutresMarques) {
  const std::uint32_t professeur = ProfesseurAvecPere();
  Modele->DefinirRessource(0, professeur);
  const std::vector<std::uint32_t> listes = Modele->CoursNonPlaces;
  ASSERT_FALSE(listes.empty());
  // The extraction before the run: one listed course out of it, every other course in it.
  Application->MarquerExtraction(listes[0], false);
  const std::vector<std::uint32_t> avant = Application->CoursExtraits();
  std::vector<std::uint32_t> autres;
  for (const std::uint32_t c : avant)
    if (!std::binary_search(listes.begin(), listes.end(), c)) autres.push_back(c);
  ASSERT_FALSE(autres.empty());

  Modele->CliquerToutPlacer();
  ASSERT_EQ(Lanceur->Lancements, 1);
  EXPECT_EQ(Lanceur->Options, OPA_FinSurExtraction);
  // During the run the listed courses alone were the extraction (children follow no mark here).
  std::vector<std::uint32_t> pendant;
  for (const std::uint32_t c : Lanceur->ExtraitsPendant)
    if (TCours::GetParente(Base, c) != PC_CoursFils) pendant.push_back(c);
  EXPECT_EQ(pendant, listes);
  // After it the listed courses carry the mark, the extracted ones that were not listed keep it.
  for (const std::uint32_t c : listes) EXPECT_TRUE(EstExtrait(c)) << c;
  for (const std::uint32_t c : autres) EXPECT_TRUE(EstExtrait(c)) << c;
  // The listed courses were placed by the driver; the run's suspensions are over.
  EXPECT_TRUE(std::any_of(listes.begin(), listes.end(), [&](std::uint32_t c) { return !Application->CoursSansPlace(c); }));
  EXPECT_EQ(Application->TachesSuspendues, 0);
  EXPECT_EQ(Application->LotsOuverts, 0);
  EXPECT_EQ(Application->Tris, 1);
  EXPECT_GE(Application->Modifications, 1);
  EXPECT_EQ(Application->Montres, listes);
  EXPECT_FALSE(Modele->EnCalcul);
  EXPECT_FALSE(Modele->BoutonArreterActif);
  EXPECT_TRUE(Modele->BoutonFermerActif);
  // Modal: with every listed course placed the dialog closes on its OK result, else it stays
  // with the list refilled.
  EXPECT_EQ(Modele->Fermee, !Application->Restent);
  if (Application->Restent) {
    EXPECT_EQ(Modele->ResultatModal, 0);
    EXPECT_EQ(Modele->Jauge, 0);
  }
}

TEST_F(CoursNonPlacesTest, ArreterAuPremierAppelDuMoteur) {
  const std::uint32_t professeur = ProfesseurAvecPere();
  Modele->DefinirRessource(0, professeur);
  const std::vector<std::uint32_t> listes = Modele->CoursNonPlaces;
  ASSERT_GE(listes.size(), 2u);
  bool arreterActifPendant = false;
  EvenementScripte = 1;
  ActionScriptee = [&] {
    arreterActifPendant = Modele->BoutonArreterActif && !Modele->BoutonFermerActif && !Modele->BoutonCalculerActif &&
                          !Modele->PeutFermer();
    Modele->CliquerArreter();
  };
  Modele->CliquerToutPlacer();
  EXPECT_TRUE(arreterActifPendant);
  EXPECT_TRUE(Modele->ArretDemande);
  EXPECT_GE(Evenements, 1);
  // The driver stopped before placing every listed course; the window is idle again.
  EXPECT_TRUE(Application->Restent);
  EXPECT_FALSE(Modele->Fermee);
  EXPECT_TRUE(Modele->PeutFermer());
  EXPECT_FALSE(Modele->BoutonArreterActif);
  EXPECT_TRUE(Modele->BoutonFermerActif);
  // A new run starts with the stop cleared.
  EvenementScripte = 0;
  Modele->CliquerToutPlacer();
  EXPECT_FALSE(Modele->ArretDemande);
}

TEST_F(CoursNonPlacesTest, UnePanneDuMoteurRendLesMarquesEtLesTaches) {
  const std::uint32_t professeur = ProfesseurAvecPere();
  Modele->DefinirRessource(0, professeur);
  const std::vector<std::uint32_t> listes = Modele->CoursNonPlaces;
  for (const std::uint32_t c : listes) Application->MarquerExtraction(c, false);
  const std::vector<std::uint32_t> avant = Application->CoursExtraits();
  Lanceur->Echouer = true;
  EXPECT_THROW(Modele->CliquerToutPlacer(), std::runtime_error);
  // The marks of before are back, the listed courses keep the run's; nothing stays suspended.
  for (const std::uint32_t c : avant) EXPECT_TRUE(EstExtrait(c)) << c;
  for (const std::uint32_t c : listes) EXPECT_TRUE(EstExtrait(c)) << c;
  EXPECT_EQ(Application->TachesSuspendues, 0);
  EXPECT_EQ(Application->LotsOuverts, 0);
  EXPECT_FALSE(Modele->EnCalcul);
  EXPECT_TRUE(Modele->BoutonFermerActif);
}

TEST_F(CoursNonPlacesTest, LaQuestionDesAmenagements) {
  Modele->DefinirRessource(0, ProfesseurAvecPere());
  Application->Substituts = true;
  Reponses = {7};
  Modele->CliquerToutPlacer();
  EXPECT_EQ(Lanceur->Lancements, 0);
  ASSERT_EQ(Messages.size(), 1u);
  EXPECT_EQ(Messages[0].rfind(TexteModele("FicCrsNPConfirmSuppressionAmenagements"), 0), 0u);
  EXPECT_TRUE(Application->Substituts);
  EXPECT_EQ(Application->TachesSuspendues, 0);
  Reponses = {6};
  Modele->CliquerToutPlacer();
  EXPECT_EQ(Lanceur->Lancements, 1);
  EXPECT_FALSE(Application->Substituts);
}

TEST_F(CoursNonPlacesTest, LesColonnesSelonLesCalendriersEtLOngletCourant) {
  struct Cas {
    bool Calendriers, Zoom;
    const char *Groupe, *Onglet;
    std::vector<std::string> Identifiants;
  };
  const std::vector<Cas> cas = {
      {true, false, "ZOK", "PROF", {"1", "2", "3", "4", "5", "6", "7", "8"}},
      {false, false, "", "", {"1", "3", "4", "5", "6", "7", "8"}},
      {true, true, "ZOK", "PROF", {"1", "2", "3", "4", "6", "7", "8"}},
      {true, true, "ZOKANNUEL", "CLA", {"1", "2", "3", "4", "5", "6", "8"}},
      {false, true, "ZOK", "SALLE", {"1", "3", "4", "5", "6", "7"}},
  };
  for (const Cas& c : cas) {
    Application->Calendriers = c.Calendriers;
    Application->ZoomOuvert = c.Zoom;
    Application->Groupe = c.Groupe;
    Application->Onglet = c.Onglet;
    Modele->Remplir();
    std::vector<std::string> ids;
    for (const TColonneCoursNonPlaces& col : Modele->Colonnes) ids.push_back(col.Identifiant);
    EXPECT_EQ(ids, c.Identifiants) << c.Groupe << "/" << c.Onglet;
  }
  // Without calendars the bold headers shift to frequency and places.
  Application->Calendriers = false;
  Application->ZoomOuvert = false;
  Modele->Remplir();
  ASSERT_GE(Modele->Colonnes.size(), 3u);
  EXPECT_EQ(Modele->Colonnes[1].Titre, TexteModele("FicCrsNPF"));
  EXPECT_EQ(Modele->Colonnes[2].Titre, TexteModele("FicCrsNPPL"));
  EXPECT_TRUE(Modele->Colonnes[2].Gras);
  EXPECT_FALSE(Modele->Colonnes[3].Gras);
}

TEST(CoursNonPlacesGeometrie, LargeursEtHauteurs) {
  std::vector<TColonneCoursNonPlaces> colonnes;
  for (const auto& [id, l] : std::vector<std::pair<const char*, int>>{
           {"1", 45}, {"2", 60}, {"3", 20}, {"4", 23}, {"5", 101}, {"6", 101}, {"7", 101}, {"8", 101}})
    colonnes.push_back({id, l, {}, {}, false});
  // 148 fixed pixels; 500 - 16 - 148 = 336 shared by four: 84 each.
  EXPECT_EQ(LargeursColonnesCoursNonPlaces(colonnes, 500, 16), (std::vector<int>{45, 60, 20, 23, 84, 84, 84, 84}));
  // The last resource column takes the remainder.
  EXPECT_EQ(LargeursColonnesCoursNonPlaces(colonnes, 503, 16), (std::vector<int>{45, 60, 20, 23, 84, 84, 84, 87}));
  colonnes.erase(colonnes.begin() + 1);
  EXPECT_EQ(LargeursColonnesCoursNonPlaces(colonnes, 400, 0), (std::vector<int>{45, 20, 23, 78, 78, 78, 78}));
  // Too narrow: the resource columns get nothing, never a negative width.
  EXPECT_EQ(LargeursColonnesCoursNonPlaces(colonnes, 50, 16), (std::vector<int>{45, 20, 23, 0, 0, 0, 0}));
  for (const auto& [lignes, hauteur] :
       std::vector<std::pair<std::size_t, int>>{{0, 5 * 19 + 10}, {3, 5 * 19 + 10}, {4, 5 * 19 + 10},
                                                {7, 8 * 19 + 10}, {10, 11 * 19 + 10}, {40, 11 * 19 + 10}})
    EXPECT_EQ(HauteurListeCoursNonPlaces(lignes), hauteur) << lignes;
}

TEST_F(CoursNonPlacesTest, LaJaugeSuitLesCoursPlaces) {
  const TComptesEtats comptes = Lanceur->CompterEtatsCours();
  Modele->ActualiserAvancement();
  const std::uint32_t horsFils = Application->NombreCoursHorsFils();
  ASSERT_GT(comptes.Total, 0u);
  EXPECT_EQ(Modele->Jauge, static_cast<std::int32_t>((comptes.Total - comptes.Tous[EC_NonPlace]) * 100 / horsFils));
  EXPECT_EQ(Modele->Jauge, 0);  // nothing placed yet
  TPiloteCalcul(Contexte, 0).PlacerCoursAutomatiquement(nullptr, 0);
  Modele->ActualiserAvancement();
  EXPECT_GT(Modele->Jauge, 0);
  EXPECT_LE(Modele->Jauge, 100);
}

TEST_F(CoursNonPlacesTest, PlacementManuelDUneLigneChoisie) {
  Modele->DefinirRessource(0, ProfesseurAvecPere());
  ASSERT_GE(Modele->CoursNonPlaces.size(), 2u);
  Modele->SelectionnerLignes({0, 1});
  EXPECT_FALSE(Modele->BoutonManuelActif);
  Modele->SelectionnerLignes({1, 99});  // a row out of the list is dropped
  EXPECT_TRUE(Modele->BoutonManuelActif);
  Modele->CliquerManuel();
  EXPECT_EQ(Application->Manuels, std::vector<std::uint32_t>{Modele->CoursNonPlaces[1]});
  EXPECT_TRUE(Modele->Fermee);
  // Embedded, choosing a row starts its manual placement at once.
  Modele->Fermee = false;
  Modele->Integrer();
  EXPECT_FALSE(Modele->BoutonFermerVisible);
  EXPECT_FALSE(Modele->BoutonManuelVisible);
  Modele->SelectionnerLignes({0});
  EXPECT_EQ(Application->Manuels.back(), Modele->CoursNonPlaces[0]);
  EXPECT_FALSE(Modele->Fermee);
}

TEST_F(CoursNonPlacesTest, UneLigneDeposeeSurUneGrilleDuZoomPlaceSonCoursALaMain) {
  Modele->Modale = true;
  Modele->DefinirRessource(0, ProfesseurAvecPere());
  ASSERT_GE(Modele->CoursNonPlaces.size(), 2u);
  // The modal dialog: a row can be dragged out and double-clicked.
  EXPECT_TRUE(Modele->SuppressionListe());
  EXPECT_TRUE(Modele->ModificationListe());
  Modele->SelectionnerLignes({1});
  // Released elsewhere than over a zoomed grid (or the key): the course stays, nothing starts.
  Modele->DeposerLigne(false);
  EXPECT_TRUE(Application->Manuels.empty());
  EXPECT_FALSE(Modele->Fermee);
  EXPECT_EQ(Modele->CoursNonPlaces.size(), Application->CoursNonPlaces(0, ProfesseurAvecPere()).size());
  // Over a grid of the zoomed window: the course's manual placement, the dialog closes.
  Modele->DeposerLigne(true);
  EXPECT_EQ(Application->Manuels, std::vector<std::uint32_t>{Modele->CoursNonPlaces[1]});
  EXPECT_TRUE(Modele->Fermee);
  // Embedded: no edit option at all; outside the dialog, deletion only.
  Modele->Integrer();
  EXPECT_FALSE(Modele->SuppressionListe());
  EXPECT_FALSE(Modele->ModificationListe());
  Modele->Liberer();
  EXPECT_TRUE(Modele->SuppressionListe());
  EXPECT_FALSE(Modele->ModificationListe());
}

TEST_F(CoursNonPlacesTest, EmbarqueLesAffichagesQuIlRafraichitNeLeRemplissentPasDeNouveau) {
  const std::uint32_t professeur = ProfesseurAvecPere();
  Modele->Modale = false;
  Modele->Integrer();
  Application->ProfesseurListe = professeur;
  int remplissages = 0;
  Modele->SurRemplissage = [&] { ++remplissages; };
  // The list forms refresh the embedded panel when the displays are refreshed, and the panel
  // refreshes the displays while it fills.
  Application->SurActualisation = [&] {
    if (Application->Actualisations < 5) Modele->Actualiser();
  };
  Modele->Actualiser();
  EXPECT_EQ(Application->Actualisations, 1);
  EXPECT_EQ(remplissages, 1);
  EXPECT_EQ(Modele->CoursNonPlaces, CoursDe(0, professeur));
  // Once filled, a refresh from the list forms fills it again.
  Modele->Actualiser();
  EXPECT_EQ(remplissages, 2);
}

}  // namespace
}  // namespace brevanor
