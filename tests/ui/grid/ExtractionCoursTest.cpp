// The course extraction commands and their walks, on a placed school built through orders:
// the modes, the child courses found through a resource, a service line or the STSWEB check,
// the break overlap, the dialog's criteria and grid, the indicator commands on a partial
// period.
#include <gtest/gtest.h>

#include <map>
#include <stdexcept>

#include "engine/verifier/PausesGrille.h"
#include "model/courses/Cours.h"
#include "model/orders/TableGenre.h"
#include "model/timetable/MarquesExtraction.h"
#include "model/timetable/relations/DomaineAffiche.h"
#include "model/timetable/relations/RelationCoursRessource.h"
#include "ui/grid/OutilsEcolePlacee.h"
#include "ui/grid/CommandesExtractionCours.h"
#include "ui/kit/Kit.h"
#include "ui/resources/AffichageCoursFiches.h"

namespace brevanor {

namespace {

struct TActivation {
  std::string Groupe, Onglet, Affichage;
  bool Actualiser = false;
};

// The displays as the tests set them, with what the commands asked of them.
struct FauxExtraction : IExtractionCoursGrilles {
  std::string AffichageCours = "PLANNINGCOURS";
  std::vector<TActivation> Activations;
  std::vector<std::uint32_t> Matieres;
  std::vector<TGenreRessourceEtNumero> Ressources;
  std::vector<TLigneServiceExtraction> Lignes;
  std::vector<std::size_t> LignesChoisies;
  std::map<std::uint32_t, std::uint32_t> ProblemesSTS;
  std::set<std::uint32_t> NonPlacables, SallesTropPetites;
  bool ChoixSalle = false;
  std::uint8_t Choix = 0;
  bool Fils = false;
  int Reactivations = 0, SelectionsVidees = 0;

  std::string AffichageOnglet(const std::string&, const std::string&) override { return AffichageCours; }
  void ActiverAffichage(const std::string& g, const std::string& o, const std::string& a, bool actualiser) override {
    Activations.push_back({g, o, a, actualiser});
  }
  void ReactiverAffichageCourant() override { ++Reactivations; }
  std::vector<std::uint32_t> MatieresSelectionnees() override { return Matieres; }
  std::vector<TGenreRessourceEtNumero> RessourcesSelectionnees() override { return Ressources; }
  std::vector<TLigneServiceExtraction> LignesService() override { return Lignes; }
  std::vector<std::size_t> LignesServiceSelectionnees() override { return LignesChoisies; }
  void ViderSelectionCours() override { ++SelectionsVidees; }
  bool FilsAffiches() override { return Fils; }
  void AfficherFils(bool afficher) override { Fils = afficher; }
  std::uint32_t ProblemesExportSTS(std::uint32_t cours) override {
    auto it = ProblemesSTS.find(cours);
    return it == ProblemesSTS.end() ? 0 : it->second;
  }
  bool NonPlacable(std::uint32_t cours) override {
    if (Lever) throw std::runtime_error("test");
    return NonPlacables.count(cours) != 0;
  }
  bool Lever = false;
  bool SalleTropPetite(std::uint32_t cours) override { return SallesTropPetites.count(cours) != 0; }
  bool ChoisirProblemesSalle(std::uint8_t& choix) override {
    choix = Choix;
    return ChoixSalle;
  }
};

}  // namespace

class ExtractionCoursTest : public EcolePlaceeTest {
 protected:
  void SetUp() override {
    essai::TDescriptionEcole d = essai::DescriptionEcoleSimple(24, 3, 4, 3, 4);
    d.PourcentPeres = 25;
    PreparerEcole(d);
    ASSERT_FALSE(ecole.Fils.empty());
    Grilles->ExtractionCours = &Faux;
    Commandes = std::make_unique<TCommandesExtractionCours>(*Grilles);
  }
  void TearDown() override {
    Commandes.reset();
    EcolePlaceeTest::TearDown();
  }
  // The marked courses that are not children, ascending.
  std::set<std::uint32_t> Marques() {
    std::set<std::uint32_t> m;
    for (std::uint32_t c : HorsFils())
      if (TCours::GetEstExtrait(base, c) != 0) m.insert(c);
    return m;
  }
  // The courses that are not children.
  std::vector<std::uint32_t> HorsFils() {
    std::vector<std::uint32_t> v;
    for (std::uint32_t c : ecole.Cours)
      if (!TCours::EstFils(base, c)) v.push_back(c);
    return v;
  }
  void Marquer(std::initializer_list<std::uint32_t> cours) {
    ExtraireTousLesCours(base, false, false);
    for (std::uint32_t c : cours) MarquerExtractionCours(base, c, true, false);
  }
  TCadreExtraction Cadre() {
    TCadreExtraction c;
    c.Base = base;
    return c;
  }
  // The first resource of a genre that takes part in the course, or 0.
  std::uint32_t Ressource(std::uint32_t cours, std::uint8_t genre) {
    const auto r = TRelationCoursRessource::RessourcesDuCoursDeGenreSurDomaine(base, cours, genre,
                                                                               TypeDomaineHebdomadaire::AnneeEntiere());
    return r.empty() ? 0 : r.front();
  }

  FauxExtraction Faux;
  std::unique_ptr<TCommandesExtractionCours> Commandes;
};

TEST(ExtractionCoursModes, CoursTraitesEtMarqueDonnee) {
  EXPECT_TRUE(CoursTraiteDansMode(ME_Nouvelle, false));
  EXPECT_TRUE(CoursTraiteDansMode(ME_Nouvelle, true));
  EXPECT_TRUE(CoursTraiteDansMode(ME_Ajout, false));
  EXPECT_FALSE(CoursTraiteDansMode(ME_Ajout, true));
  EXPECT_FALSE(CoursTraiteDansMode(ME_Retrait, false));
  EXPECT_TRUE(CoursTraiteDansMode(ME_Retrait, true));
  EXPECT_FALSE(CoursTraiteDansMode(7, true));
  EXPECT_TRUE(MarqueDuMode(ME_Nouvelle));
  EXPECT_TRUE(MarqueDuMode(ME_Ajout));
  EXPECT_FALSE(MarqueDuMode(ME_Retrait));
}

TEST(ExtractionCoursRecreation, CoursFinissantALaPauseOuLaChevauchant) {
  struct TCas {
    std::uint32_t Place, Duree, B1, B2;
    bool Attendu;
  };
  const TCas cas[] = {
      {2, 2, 4, 255, false},  // ends exactly at the break
      {2, 3, 4, 255, true},   // crosses it
      {4, 2, 4, 255, false},  // starts right after it
      {3, 2, 4, 255, true},
      {12, 2, 255, 13, true},  // the afternoon's
      {12, 1, 255, 13, false},
      {2, 5, 255, 255, false},  // no break
  };
  for (const TCas& c : cas)
    EXPECT_EQ(ChevaucheRecreation(c.Place, c.Duree, c.B1, c.B2), c.Attendu) << c.Place << "+" << c.Duree;
}

TEST(ExtractionCoursGrille, PlacesCouvertesEtPlage) {
  TDialogueExtractionCours d;
  d.Grille.assign(20, 0);
  d.Grille[5] = DrapeauPlaceCouverte;
  d.Grille[10] = d.Grille[11] = DrapeauPlagePlaces;
  EXPECT_TRUE(CoursSatisfaitGrille(d, 4, 2));    // covers place 5
  EXPECT_FALSE(CoursSatisfaitGrille(d, 6, 2));   // neither 5 nor the range
  EXPECT_TRUE(CoursSatisfaitGrille(d, 11, 2));   // one place of the range
  d.Criteres.EntierementDansPlage = true;
  EXPECT_FALSE(CoursSatisfaitGrille(d, 11, 2));  // not all of it
  EXPECT_TRUE(CoursSatisfaitGrille(d, 9, 3));
  EXPECT_FALSE(CoursSatisfaitGrille(d, 19, 5));  // places past the week are left out
  d.Grille.assign(20, 0);
  EXPECT_FALSE(CoursSatisfaitGrille(d, 0, 20));  // no flagged place
}

TEST_F(ExtractionCoursTest, AjouterSansSelectionNeChangeRienEtMontreLesCours) {
  const std::vector<std::uint32_t> h = HorsFils();
  Marquer({h[0], h[2]});
  const auto avant = Marques();
  Commandes->ExtraireCoursDesRessourcesSelectionnees(ME_Ajout);
  Commandes->ExtraireCoursDesMatieresSelectionnees(ME_Ajout);
  EXPECT_EQ(Marques(), avant);
  ASSERT_EQ(Faux.Activations.size(), 2u);
  for (const TActivation& a : Faux.Activations) {
    EXPECT_EQ(a.Groupe, "ZOK");
    EXPECT_EQ(a.Onglet, "COURS");
    EXPECT_EQ(a.Affichage, "LISTECOURS");  // a planning display is shown as its list
    EXPECT_TRUE(a.Actualiser);
  }
}

TEST_F(ExtractionCoursTest, MatieresSelonLeMode) {
  const std::uint32_t matiere = TCours::GetMatiere(base, HorsFils()[0]);
  std::set<std::uint32_t> concernes;
  for (std::uint32_t c : HorsFils())
    if (CoursConcerneMatiere(base, c, matiere)) concernes.insert(c);
  ASSERT_FALSE(concernes.empty());
  ASSERT_LT(concernes.size(), HorsFils().size());
  Faux.Matieres = {matiere};
  Commandes->ExtraireCoursDesMatieresSelectionnees(ME_Nouvelle);
  EXPECT_EQ(Marques(), concernes);
  // Removal from every course: only the concerned ones lose their mark.
  ExtraireTousLesCours(base, true, false);
  Commandes->ExtraireCoursDesMatieresSelectionnees(ME_Retrait);
  for (std::uint32_t c : HorsFils()) EXPECT_EQ(TCours::GetEstExtrait(base, c) != 0, concernes.count(c) == 0) << c;
}

TEST_F(ExtractionCoursTest, CoursFilsTrouveParRessourceExtraitSonPere) {
  const std::uint32_t fils = ecole.Fils.front();
  const std::uint32_t pere = TCours::NumeroPere(base, fils);
  ASSERT_NE(pere, fils);
  std::uint8_t genre = GenreProfesseur;
  std::uint32_t ressource = 0;
  for (std::uint8_t g : {GenreProfesseur, GenreClasse, GenrePartieDeClasse, GenreGroupe, GenreSalle})
    if ((ressource = Ressource(fils, g)) != 0) {
      genre = g;
      break;
    }
  ASSERT_NE(ressource, 0u);
  Marquer({});
  ExtraireCoursDesRessources(Cadre(), std::vector<TGenreRessourceEtNumero>{{genre, ressource}}, ME_Nouvelle);
  EXPECT_NE(TCours::GetEstExtrait(base, pere), 0);
  // Every course marked is the resource's course or its father.
  for (std::uint32_t c : Marques()) EXPECT_FALSE(TCours::EstFils(base, c)) << c;
  // Removal of the same resource unmarks the father.
  ExtraireCoursDesRessources(Cadre(), std::vector<TGenreRessourceEtNumero>{{genre, ressource}}, ME_Retrait);
  EXPECT_EQ(TCours::GetEstExtrait(base, pere), 0);
}

TEST_F(ExtractionCoursTest, LignesDeServiceEtTitres) {
  const std::uint32_t fils = ecole.Fils.front();
  const std::uint32_t pere = TCours::NumeroPere(base, fils);
  const std::vector<std::uint32_t> h = HorsFils();
  std::vector<std::uint32_t> autres;
  for (std::uint32_t c : h)
    if (c != pere) autres.push_back(c);
  ASSERT_GE(autres.size(), 3u);
  auto ligne = [](std::uint32_t etab, std::vector<std::string> cles, std::uint32_t cours) {
    TLigneServiceExtraction l;
    l.Etablissement = etab;
    for (std::size_t i = 0; i < cles.size(); ++i) l.Cles[i] = cles[i];
    l.Cours = cours;
    return l;
  };
  Faux.Lignes = {
      ligne(0, {"MATH"}, 0),                      // 0 first-level heading
      ligne(0, {"MATH", "6A"}, fils),             // 1
      ligne(0, {"MATH", "6B"}, autres[0]),        // 2
      ligne(0, {"FRAN"}, 0),                      // 3
      ligne(0, {"FRAN", "6A"}, autres[1]),        // 4
      ligne(1, {"ANGL", "6A"}, autres[2]),        // 5 another establishment
  };
  Faux.LignesChoisies = {0, 5};
  Marquer({autres[1]});
  Commandes->ExtraireCoursDesServices();
  EXPECT_EQ(Marques(), (std::set<std::uint32_t>{pere, autres[0]}));
  EXPECT_EQ(Faux.SelectionsVidees, 1);
  // A second-level heading takes only the lines of its two keys; removal unmarks them.
  Faux.Lignes[1].Cles[1] = "6B";
  Faux.Lignes.insert(Faux.Lignes.begin() + 1, ligne(0, {"MATH", "6B"}, 0));
  Faux.LignesChoisies = {1};
  EXPECT_EQ(CoursDesLignesService(base, Faux.Lignes, Faux.LignesChoisies, 0),
            (std::set<std::uint32_t>{pere, autres[0]}));
  Faux.LignesChoisies = {3};  // the line of autres[0] alone
  Commandes->EnleverCoursDesServices();
  EXPECT_EQ(Marques(), (std::set<std::uint32_t>{pere}));
}

TEST_F(ExtractionCoursTest, ControleSTSExtraitLePereEtMontreLesFils) {
  const std::uint32_t fils = ecole.Fils.front();
  const std::uint32_t pere = TCours::NumeroPere(base, fils);
  const std::uint32_t simple = HorsFils().back();
  ASSERT_NE(simple, pere);
  Faux.ProblemesSTS = {{fils, 0x200}, {simple, 0x10}};  // 0x10 does not block
  ExtraireTousLesCours(base, true, false);
  Commandes->ExtraireCoursNonExportablesSTS();
  EXPECT_TRUE(Faux.Fils);
  EXPECT_EQ(Faux.Reactivations, 1);
  EXPECT_NE(TCours::GetEstExtrait(base, pere), 0);
  EXPECT_EQ(TCours::GetEstExtrait(base, simple), 0);
  // Without a child found, the option stays and the display is only refreshed.
  Faux.Fils = false;
  Faux.ProblemesSTS = {{simple, 0x4}};
  Commandes->ExtraireCoursNonExportablesSTS();
  EXPECT_FALSE(Faux.Fils);
  EXPECT_EQ(Faux.Reactivations, 1);
  EXPECT_EQ(Marques(), (std::set<std::uint32_t>{simple}));
}

TEST_F(ExtractionCoursTest, CoursChevauchantUneRecreation) {
  // A placed plain course of two places or more; the break set right after its end, then
  // inside it.
  const std::uint32_t pas = GrilleDeBase(base).PasParJour;
  std::uint32_t cours = 0;
  for (std::uint32_t c : HorsFils())
    if (TCours::GetParente(base, c) == PC_CoursSimple && TCours::GetDuree(base, c) >= 2 &&
        TCours::GetPlace(base, c) < TCours::NonPlace(base))
      cours = c;
  ASSERT_NE(cours, 0u);
  const std::uint32_t p = TCours::GetPlace(base, cours) % pas, d = TCours::GetDuree(base, cours);
  auto poserPause = [&](std::uint32_t b) {
    base->Infos().InterClasse = std::array<std::uint8_t, 4>{1, 0, static_cast<std::uint8_t>(b), PlaceSansInterClasse};
  };
  poserPause(p + d);
  Commandes->ExtraireCoursChevauchantRecreation();
  EXPECT_EQ(TCours::GetEstExtrait(base, cours), 0);
  for (std::uint32_t c : Marques()) {
    const std::uint32_t pc = TCours::GetPlace(base, c) % pas;
    EXPECT_TRUE(ChevaucheRecreation(pc, TCours::GetDuree(base, c), p + d, PlaceSansInterClasse)) << c;
  }
  poserPause(p + 1);
  Commandes->ExtraireCoursChevauchantRecreation();
  EXPECT_NE(TCours::GetEstExtrait(base, cours), 0);
  // No break at all: nothing is extracted.
  base->Infos().InterClasse = std::array<std::uint8_t, 4>{0, 0, PlaceSansInterClasse, PlaceSansInterClasse};
  Commandes->ExtraireCoursChevauchantRecreation();
  EXPECT_TRUE(Marques().empty());
}

TEST_F(ExtractionCoursTest, CriteresDuDialogueSelonLeMode) {
  const std::vector<std::uint32_t> h = HorsFils();
  TDialogueExtractionCours d;
  d.Criteres.AvecDuree = true;
  d.Criteres.Duree = TCours::GetDuree(base, h[0]);
  std::set<std::uint32_t> passent;
  for (std::uint32_t c : h)
    if (CoursSatisfaitCriteres(Cadre(), d, c)) passent.insert(c);
  ASSERT_TRUE(passent.count(h[0]));
  ASSERT_LT(passent.size(), h.size());
  Commandes->ExtraireCoursSelonCriteres(d, ME_Nouvelle);
  EXPECT_EQ(Marques(), passent);
  // Removal: the courses that fail the criteria keep their mark.
  ExtraireTousLesCours(base, true, false);
  Commandes->ExtraireCoursSelonCriteres(d, ME_Retrait);
  for (std::uint32_t c : h) EXPECT_EQ(TCours::GetEstExtrait(base, c) != 0, passent.count(c) == 0) << c;
  // Only among the extracted courses: an unmarked course that passes stays unmarked.
  d.SeulementExtraits = true;
  Marquer({h[0]});
  const std::uint32_t autre = *std::find_if(passent.begin(), passent.end(), [&](std::uint32_t c) { return c != h[0]; });
  Commandes->ExtraireCoursSelonCriteres(d, ME_Nouvelle);
  EXPECT_NE(TCours::GetEstExtrait(base, h[0]), 0);
  EXPECT_EQ(TCours::GetEstExtrait(base, autre), 0);
}

TEST_F(ExtractionCoursTest, CriteresDesRessourcesEtDesEtats) {
  const std::vector<std::uint32_t> h = HorsFils();
  const std::uint32_t cours = h[0];
  const std::uint32_t prof = Ressource(cours, GenreProfesseur);
  ASSERT_NE(prof, 0u);
  TDialogueExtractionCours d;
  d.Ressources = {{GenreProfesseur, prof}};
  EXPECT_TRUE(CoursSatisfaitCriteres(Cadre(), d, cours));
  // The empty teacher: the course must have none.
  d.Ressources.push_back({GenreProfesseur, 0});
  EXPECT_FALSE(CoursSatisfaitCriteres(Cadre(), d, cours));
  d.Criteres.AuMoinsUneRessource = true;
  EXPECT_TRUE(CoursSatisfaitCriteres(Cadre(), d, cours));
  d = {};
  d.Criteres.MinProfesseurs = 5;
  EXPECT_FALSE(CoursSatisfaitCriteres(Cadre(), d, cours));
  d.Criteres.MinProfesseurs = 1;
  EXPECT_TRUE(CoursSatisfaitCriteres(Cadre(), d, cours));
  // States: a placed course needs the placed box.
  d = {};
  const std::uint8_t etat = TCours::GetEtat(base, cours);
  d.Criteres.Verrouilles = true;
  EXPECT_EQ(CoursSatisfaitCriteres(Cadre(), d, cours), etat == EC_Impose || etat == EC_ToujoursPose);
  d.Criteres.Places = true;
  EXPECT_EQ(CoursSatisfaitCriteres(Cadre(), d, cours), etat >= EC_Impose && etat <= EC_Pose);
  d = {};
  d.Criteres.NonPlaces = true;
  EXPECT_EQ(CoursSatisfaitCriteres(Cadre(), d, cours), etat == EC_NonPlace);
}

TEST_F(ExtractionCoursTest, IndicateurSurPeriodePartielleRevientALAnneeEtResteSurLOnglet) {
  TDomaineAffiche& domaine = DomaineAffiche(contexte, 0);
  domaine.Domaine = TypeDomaineHebdomadaire::Intervalle(1, 10);
  domaine.PeriodeCourante = 2;
  const std::vector<std::uint32_t> h = HorsFils();
  Faux.NonPlacables = {h[1], ecole.Fils.front()};  // a child is never visited
  Commandes->ExtraireCoursSelonIndicateursMenu(0);
  EXPECT_EQ(DomaineAffiche(contexte, 0).Domaine, TypeDomaineHebdomadaire::AnneeEntiere());
  EXPECT_EQ(DomaineAffiche(contexte, 0).PeriodeCourante, 1u);
  EXPECT_TRUE(Faux.Activations.empty());
  EXPECT_EQ(Marques(), (std::set<std::uint32_t>{h[1]}));
  // Run with show: the courses tab.
  Commandes->ExtraireCoursSelonIndicateurs(0, true);
  ASSERT_EQ(Faux.Activations.size(), 1u);
  EXPECT_EQ(Faux.Activations[0].Onglet, "COURS");
}

TEST_F(ExtractionCoursTest, CriteresDUnPereParSesFils) {
  const std::uint32_t fils = ecole.Fils.front();
  const std::uint32_t pere = TCours::NumeroPere(base, fils);
  TDialogueExtractionCours d;
  d.Criteres.AvecPeriode = true;
  // Each week kind: the father passes when it or one of its children has it.
  for (std::uint8_t k : {PS_SemaineA, PS_SemaineB, PS_SemaineAB, PS_SemaineQ}) {
    d.Criteres.Periode = k;
    bool attendu = false;
    std::vector<std::uint32_t> candidats = TCours::GetCoursFils(base, pere);
    candidats.push_back(pere);
    for (std::uint32_t c : candidats) {
      const std::uint8_t p = TCours::GetPeriode(base, c);
      attendu = attendu || (k == PS_SemaineAB ? p == PS_SemaineAB : k == PS_SemaineQ ? p != PS_SemaineAB : p == k);
    }
    EXPECT_EQ(CoursSatisfaitCriteres(Cadre(), d, pere), attendu) << int(k);
  }
  // A site filter: the course's site (every child's) must be in the set.
  TypeCours lu;
  ASSERT_TRUE(TCours::Lire(base, pere, lu));
  d = {};
  d.FiltreSites = true;
  d.Sites = {lu.Site};
  EXPECT_TRUE(CoursSatisfaitCriteres(Cadre(), d, pere));
  d.Sites = {lu.Site + 1};
  bool unFilsDuSite = false;
  for (std::uint32_t c : TCours::GetCoursFils(base, pere)) {
    TypeCours f;
    unFilsDuSite = unFilsDuSite || (TCours::Lire(base, c, f) && f.Site == lu.Site + 1);
  }
  EXPECT_EQ(CoursSatisfaitCriteres(Cadre(), d, pere), unFilsDuSite);
}

TEST_F(ExtractionCoursTest, ProblemesDeSalle) {
  const std::uint32_t fils = ecole.Fils.front();
  const std::uint32_t pere = TCours::NumeroPere(base, fils);
  Marquer({HorsFils()[0]});
  const auto avant = Marques();
  // Cancelled: nothing changes.
  Commandes->ExtraireCoursProblemeSalle();
  EXPECT_EQ(Marques(), avant);
  EXPECT_TRUE(Faux.Activations.empty());
  // The headcount: a child with too small a room extracts its father.
  Faux.ChoixSalle = true;
  Faux.Choix = PS_Effectif;
  Faux.SallesTropPetites = {fils};
  Commandes->ExtraireCoursProblemeSalle();
  EXPECT_EQ(Marques(), (std::set<std::uint32_t>{pere}));
  // Teachers: every course of the school has as many rooms as teachers.
  Faux.Choix = PS_NombreProfesseurs;
  std::set<std::uint32_t> attendus;
  for (std::uint32_t c : HorsFils())
    if (CoursAvecProblemeSalle(Cadre(), Faux, c, PS_NombreProfesseurs)) attendus.insert(c);
  Commandes->ExtraireCoursProblemeSalle();
  EXPECT_EQ(Marques(), attendus);
  // The calculation launch's set: the extracted courses in the weeks that are not placeable.
  Marquer({HorsFils()[0], HorsFils()[1]});
  RecalculerDansDomaineDesCours(contexte, 0);
  Faux.NonPlacables = {HorsFils()[1], HorsFils()[2]};
  std::set<std::uint32_t> lancement;
  CoursComplexesNonPrecisesExtraits(base, Faux, lancement);
  EXPECT_EQ(lancement, (std::set<std::uint32_t>{HorsFils()[1]}));
}

TEST_F(ExtractionCoursTest, UnTestQuiEchoueRendLaPositionDesCours) {
  const std::uint32_t courant = HorsFils()[2];
  ASSERT_TRUE(TCours::Table(base)->AllerA(courant));
  Faux.Lever = true;
  EXPECT_THROW(Commandes->ExtraireCoursSelonIndicateurs(0, true), std::runtime_error);
  EXPECT_EQ(TCours::Courant(base), courant);
  EXPECT_TRUE(Faux.Activations.empty());
}

TEST_F(ExtractionCoursTest, LaFicheCoursGardeSesCoursExtraits) {
  TContexteKit kit;
  TContexteFichesCours fiches;
  fiches.Base = base;
  fiches.FicheGlobale = &Grilles->FicheCours;
  RecalculerDansDomaineDesCours(contexte, 0);
  const std::vector<std::uint32_t> h = HorsFils();
  Grilles->FicheCours.Cours.AjouterValeurs({h[0], h[1]});
  Marquer({h[0]});
  // Every course extracted: the sheet shows its two courses again.
  Commandes->ExtraireCoursCommande(0);
  EXPECT_EQ(Marques().size(), h.size());
  EXPECT_TRUE(Grilles->FicheCours.Cours.Contient(h[0]));
  EXPECT_TRUE(Grilles->FicheCours.Cours.Contient(h[1]));
  EXPECT_EQ(Grilles->FicheCours.Cours.GetNombreElements(), 2);
  // No course of this school is co-taught: none stays extracted, so none stays in the sheet.
  Commandes->ExtraireCoursCoEnseignement();
  EXPECT_TRUE(Marques().empty());
  EXPECT_EQ(Grilles->FicheCours.Cours.GetNombreElements(), 0);
}

TEST_F(ExtractionCoursTest, CommandesDeLaFicheCours) {
  const std::vector<std::uint32_t> h = HorsFils();
  const std::uint32_t fils = ecole.Fils.front();
  const std::uint32_t pere = TCours::NumeroPere(base, fils);
  Grilles->FicheCours.Cours.AjouterValeurs({h[0], fils});
  Commandes->ExtraireCoursCommande(1);
  EXPECT_EQ(Marques(), (std::set<std::uint32_t>{h[0], pere}));
  // The current course is an extracted one.
  RecalculerDansDomaineDesCours(contexte, 0);
  Commandes->ExtraireCoursCommande(1);
  EXPECT_TRUE(TCours::Courant(base) == h[0] || TCours::Courant(base) == pere) << TCours::Courant(base);
  Commandes->ExtraireCoursCommande(0);
  EXPECT_EQ(Marques().size(), h.size());
  Commandes->ExtraireCoursCommande(2);
  EXPECT_EQ(Marques().size(), h.size() - 2);
  EXPECT_EQ(TCours::GetEstExtrait(base, pere), 0);
  EXPECT_EQ(Faux.SelectionsVidees, 1);
  Commandes->ExtraireCoursCommande(3);
  EXPECT_EQ(Marques().size(), h.size());
}

}  // namespace brevanor
