// The resources offered for the edited courses, over a school built through the product's
// orders: a teacher taking several courses at once and child courses, free for some or all of
// the sheet's courses, the creation record's class families, the extraction, the room groups
// that are full, the occupation at a placed course's place and the headcount to seat.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <set>

#include "engine/OutilsBaseProduit.h"
#include "engine/OutilsEcoleOrdres.h"
#include "engine/constraints/MoteurBase.h"
#include "engine/constraints/SourceCoursBase.h"
#include "containers/ArraysValeurs.h"
#include "model/courses/Classes.h"
#include "model/courses/Effectifs.h"
#include "model/courses/ProceduresClasse.h"
#include "model/people/Salles.h"
#include "model/reference/Sites.h"
#include "ui/coursedialogs/models/ContexteDialoguesCours.h"
#include "ui/coursedialogs/models/FicheCours.h"
#include "ui/coursedialogs/models/RemplissagesSelection.h"
#include "ui/coursedialogs/models/RessourcesOffertes.h"
#include "ui/coursedialogs/models/SessionSelection.h"

namespace brevanor {

namespace {

using TDH = TypeDomaineHebdomadaire;

// The base's source, with some resources taking several courses at once and some courses read
// as placed at one place.
class TSourceOffreEssai : public TSourceCoursBase {
 public:
  using TSourceCoursBase::TSourceCoursBase;
  std::map<std::pair<std::uint8_t, std::uint32_t>, std::uint32_t> Simultanes;
  std::set<std::uint32_t> Places;
  std::uint32_t Place = 0;
  std::map<std::uint32_t, TMotSemaines> Potentiels;
  std::uint32_t NombreSimultane(std::uint8_t genre, std::uint32_t ressource) override {
    const auto it = Simultanes.find({genre, ressource});
    return it != Simultanes.end() ? it->second : TSourceCoursBase::NombreSimultane(genre, ressource);
  }
  bool LireCours(std::uint32_t cours, TCoursMoteur& lu) override {
    if (!TSourceCoursBase::LireCours(cours, lu)) return false;
    if (Places.contains(cours)) {
      lu.Place = Place;
      lu.Etat = EtatPose;
      lu.DomaineCours = lu.DomainePotentiel;
    }
    if (const auto it = Potentiels.find(cours); it != Potentiels.end()) lu.DomainePotentiel = it->second;
    return true;
  }
};

class RessourcesOffertesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    Dossier.Chemin = std::filesystem::path(::testing::TempDir()) /
              ("brevanor-offertes-" + std::to_string(::getpid()) + "-" + test->name());
    std::filesystem::create_directories(Dossier.Chemin);
    base = essai::OuvrirBaseProduitEssai(contexte, Dossier.Chemin / "ecole.ZOK");
    essai::TDescriptionEcole d = essai::DescriptionEcoleSimple(14, 4, 8, 4, 6);
    d.Groupes = 2;
    d.GroupesDeSalles = 1;
    d.SallesParGroupe = 3;
    d.PourcentPeres = 30;
    ASSERT_TRUE(essai::ConstruireEcoleParOrdres(base, d, ecole)) << ecole.Erreur;
    std::string erreur;
    ASSERT_NE(InstallerMoteurBase(contexte, 0, &erreur), nullptr) << erreur;
    Source = std::make_unique<TSourceOffreEssai>(base);
    Dialogues.Base = base;
    Dialogues.SourceDonnee = Source.get();
    InitialiserTypeFicheCours(Dialogues, Dialogues.FicheCours());
  }
  void TearDown() override {
    Source.reset();
    LibererMoteurBase(contexte, 0);
  }
  TypeFicheCours& Fiche() { return Dialogues.FicheCours(); }
  void Ajouter(std::uint32_t c) { AjouterCoursFicheCours(Dialogues, c, false, Fiche(), TDH::AnneeEntiere()); }
  // The resources of the genre in a course.
  std::set<std::uint32_t> RessourcesDuCours(std::uint32_t cours, std::uint8_t genre) {
    std::set<std::uint32_t> r;
    for (const std::uint32_t n : Source->RelationsDuCours(cours)) {
      TRelationMoteur rel;
      if (Source->LireRelation(n, rel) && rel.Genre == genre) r.insert(rel.Ressource);
    }
    return r;
  }
  // The simple courses (neither father nor child).
  std::vector<std::uint32_t> CoursSimples() {
    std::vector<std::uint32_t> r;
    for (const std::uint32_t c : ecole.Cours) {
      TCoursMoteur lu;
      if (Source->LireCours(c, lu) && lu.Parente == ParenteSimple) r.push_back(c);
    }
    return r;
  }
  bool Offerte(TRessourcesOffertes& o, std::uint8_t genre, std::uint32_t r) {
    std::uint64_t enfreintes = 0;
    return o.TesterRessourcePourSelection(genre, r, enfreintes);
  }

  // The base's folder, removed after the context has closed the base.
  struct TDossier {
    std::filesystem::path Chemin;
    ~TDossier() {
      std::error_code ignore;
      if (!Chemin.empty()) std::filesystem::remove_all(Chemin, ignore);
    }
  } Dossier;
  TContexteApplication contexte{&essai::CreerBaseProduitEssai};
  TNetBaseZoK* base = nullptr;
  essai::TEcoleConstruite ecole;
  std::unique_ptr<TSourceOffreEssai> Source;
  TContexteDialoguesCours Dialogues;
};

TEST_F(RessourcesOffertesTest, ProfesseurSimultaneJamaisPourUnCoursFils) {
  ASSERT_FALSE(ecole.Fils.empty());
  const std::uint32_t fils = ecole.Fils.front();
  // A teacher of neither course, taking three courses at once.
  std::uint32_t libre = 0;
  const std::uint32_t simple = CoursSimples().front();
  for (const std::uint32_t p : ecole.Professeurs)
    if (!RessourcesDuCours(fils, GenreMoteurProfesseur).contains(p) &&
        !RessourcesDuCours(simple, GenreMoteurProfesseur).contains(p))
      libre = p;
  ASSERT_NE(libre, 0u);
  Source->Simultanes[{GenreMoteurProfesseur, libre}] = 3;
  TEntreeOffre e;
  e.Genre = SelectionProfesseurs;
  Ajouter(fils);
  TRessourcesOffertes o(Dialogues, e);
  EXPECT_FALSE(Offerte(o, GenreMoteurProfesseur, libre));
  // Placed, the child still refuses it; a simple course takes it.
  Source->Places = {fils};
  EXPECT_FALSE(Offerte(o, GenreMoteurProfesseur, libre));
  InitialiserTypeFicheCours(Dialogues, Fiche());
  Ajouter(simple);
  EXPECT_TRUE(Offerte(o, GenreMoteurProfesseur, libre));
  EXPECT_TRUE(o.RessourceLibreTrouvee);
  // The empty teacher only with the distribution of services shown.
  EXPECT_FALSE(Offerte(o, GenreMoteurProfesseur, 0));
}

TEST_F(RessourcesOffertesTest, LibrePourCertainsOuPourTousLesCours) {
  // A teacher in two simple courses, and a third course without him.
  const std::vector<std::uint32_t> simples = CoursSimples();
  std::uint32_t prof = 0, sans = 0;
  std::vector<std::uint32_t> siens;
  for (const std::uint32_t p : ecole.Professeurs) {
    siens.clear();
    for (const std::uint32_t c : simples)
      if (RessourcesDuCours(c, GenreMoteurProfesseur).contains(p)) siens.push_back(c);
    if (siens.size() >= 2) {
      prof = p;
      break;
    }
  }
  ASSERT_NE(prof, 0u);
  for (const std::uint32_t c : simples)
    if (!RessourcesDuCours(c, GenreMoteurProfesseur).contains(prof)) sans = c;
  ASSERT_NE(sans, 0u);
  for (const std::uint32_t c : {siens[0], siens[1], sans}) Ajouter(c);
  TEntreeOffre e;
  e.Genre = SelectionProfesseurs;
  {
    TRessourcesOffertes o(Dialogues, e);
    const std::uint32_t cours[] = {siens[0], siens[1], sans};
    std::uint64_t u = 0;
    EXPECT_EQ(o.CompterCoursPossibles(GenreMoteurProfesseur, prof, cours, u, MotAnnee), 1u);
    EXPECT_TRUE(Offerte(o, GenreMoteurProfesseur, prof));
    EXPECT_FALSE(o.ListeVide);
  }
  e.LibrePourTous = true;
  TRessourcesOffertes tous(Dialogues, e);
  EXPECT_FALSE(Offerte(tous, GenreMoteurProfesseur, prof));
  // Free for none of two courses: the list-is-empty flag.
  InitialiserTypeFicheCours(Dialogues, Fiche());
  Ajouter(siens[0]);
  Ajouter(siens[1]);
  e.LibrePourTous = false;
  TRessourcesOffertes aucun(Dialogues, e);
  EXPECT_FALSE(Offerte(aucun, GenreMoteurProfesseur, prof));
  EXPECT_TRUE(aucun.ListeVide);
  // With the only-extracted option a free teacher stays only when extracted, or as a teacher
  // taking several courses at once when the kind asks.
  InitialiserTypeFicheCours(Dialogues, Fiche());
  Ajouter(sans);
  e.UniquementExtraits = true;
  e.Extrait = [](std::uint8_t, std::uint32_t) { return false; };
  TRessourcesOffertes extraits(Dialogues, e);
  EXPECT_FALSE(Offerte(extraits, GenreMoteurProfesseur, prof));
  EXPECT_TRUE(extraits.RessourceLibreTrouvee);
  Source->Simultanes[{GenreMoteurProfesseur, prof}] = 2;
  e.SimultanesMalgreExtraits = true;
  TRessourcesOffertes simultanes(Dialogues, e);
  EXPECT_TRUE(Offerte(simultanes, GenreMoteurProfesseur, prof));
}

TEST_F(RessourcesOffertesTest, CreationRefuseLesGroupesDeSesClasses) {
  ASSERT_EQ(ecole.Groupes.size(), 2u);
  // A class of the first group that the second one does not hold.
  std::set<std::uint32_t> secondes;
  for (const TGenreNumeroMoteur& m : Source->ComposantesGroupe(ecole.Groupes[1])) secondes.insert(m.Numero);
  std::uint32_t classe = 0;
  for (const TGenreNumeroMoteur& m : Source->ComposantesGroupe(ecole.Groupes[0]))
    if (m.Genre == GenreMoteurClasse && !secondes.contains(m.Numero)) classe = m.Numero;
  ASSERT_NE(classe, 0u);
  TypeFicheCours creation;
  InitialiserTypeFicheCours(Dialogues, creation);
  CreerElementFicheCours(classe, 0, 1, creation, ListeFicheClasses);
  Dialogues.ContexteFicheCours = ContexteFicheCreation;
  TEntreeOffre e;
  e.Genre = SelectionGroupes;
  e.Fiche = &creation;
  TRessourcesOffertes o(Dialogues, e);
  EXPECT_FALSE(Offerte(o, GenreMoteurGroupe, ecole.Groupes[0]));
  EXPECT_TRUE(Offerte(o, GenreMoteurGroupe, ecole.Groupes[1]));
  // The class itself and its parts are refused; another class is not.
  EXPECT_FALSE(Offerte(o, GenreMoteurClasse, classe));
  for (const std::uint32_t p : Source->PartiesDeClasse(classe)) EXPECT_FALSE(Offerte(o, GenreMoteurPartie, p));
  const std::uint32_t autre = *std::find_if(ecole.Classes.begin(), ecole.Classes.end(),
                                            [&](std::uint32_t c) { return c != classe; });
  EXPECT_TRUE(Offerte(o, GenreMoteurClasse, autre));
  // A teacher already there is offered again only while he takes fewer courses than his count.
  const std::uint32_t prof = ecole.Professeurs.front();
  CreerElementFicheCours(prof, 0, 1, creation, ListeFicheProfesseurs);
  EXPECT_FALSE(Offerte(o, GenreMoteurProfesseur, prof));
  Source->Simultanes[{GenreMoteurProfesseur, prof}] = 2;
  EXPECT_TRUE(Offerte(o, GenreMoteurProfesseur, prof));
}

TEST_F(RessourcesOffertesTest, ExtractionOffreToutCeQuiNEstPasChoisi) {
  const std::uint32_t cours = CoursSimples().front();
  Ajouter(cours);
  // Every course read as placed at one place: the teachers are busy there, which does not count.
  Source->Places.insert(ecole.Cours.begin(), ecole.Cours.end());
  Dialogues.ContexteFicheCours = ContexteFicheExtraction;
  TEntreeOffre e;
  e.Genre = SelectionProfesseurs;
  TRessourcesOffertes o(Dialogues, e);
  const std::set<std::uint32_t> choisis = RessourcesDuCours(cours, GenreMoteurProfesseur);
  for (const std::uint32_t p : ecole.Professeurs)
    EXPECT_EQ(Offerte(o, GenreMoteurProfesseur, p), !choisis.contains(p)) << p;
  EXPECT_EQ(o.EffectifAPlacer(), 0u);
  EXPECT_EQ(o.PlacesLibres(ecole.Salles.front()), 1u);
}

TEST_F(RessourcesOffertesTest, OccupationALaPlaceDUnCoursPlace) {
  // Two simple courses with different teachers read as placed at the same place.
  const std::vector<std::uint32_t> simples = CoursSimples();
  std::uint32_t a = simples[0], b = 0;
  const std::set<std::uint32_t> profsA = RessourcesDuCours(a, GenreMoteurProfesseur);
  for (const std::uint32_t c : simples) {
    const std::set<std::uint32_t> p = RessourcesDuCours(c, GenreMoteurProfesseur);
    if (c != a && std::none_of(p.begin(), p.end(), [&](std::uint32_t x) { return profsA.contains(x); })) b = c;
  }
  ASSERT_NE(b, 0u);
  const std::uint32_t profB = *RessourcesDuCours(b, GenreMoteurProfesseur).begin();
  Ajouter(a);
  TEntreeOffre e;
  e.Genre = SelectionProfesseurs;
  TRessourcesOffertes o(Dialogues, e);
  // Unplaced, the teacher of the other course is free for it.
  EXPECT_TRUE(Offerte(o, GenreMoteurProfesseur, profB));
  Source->Places = {a, b};
  EXPECT_TRUE(o.RessourceOccupeeSurPlaceCours(a, GenreMoteurProfesseur, profB, MotAnnee));
  EXPECT_FALSE(Offerte(o, GenreMoteurProfesseur, profB));
  // Elsewhere he is free again.
  Source->Places = {a};
  EXPECT_FALSE(o.RessourceOccupeeSurPlaceCours(a, GenreMoteurProfesseur, profB, MotAnnee));
  // A room for three courses: at that place it holds the placed courses that have it.
  const std::uint32_t salleB = *RessourcesDuCours(b, GenreMoteurSalle).begin();
  Source->Simultanes[{GenreMoteurSalle, salleB}] = 3;
  Source->Places = {a, b};
  const std::uint32_t tenus = RessourcesDuCours(a, GenreMoteurSalle).contains(salleB) ? 2u : 1u;
  EXPECT_EQ(o.PlacesLibres(salleB), 3u - tenus);
  // A room taking one course at a time always has one.
  Source->Simultanes[{GenreMoteurSalle, salleB}] = 1;
  EXPECT_EQ(o.PlacesLibres(salleB), 1u);
}

TEST_F(RessourcesOffertesTest, GroupeDeSallesPleinEtEffectif) {
  ASSERT_EQ(ecole.GroupesDeSalles.size(), 1u);
  const std::uint32_t groupe = ecole.GroupesDeSalles.front();
  const std::span<const std::uint32_t> s = Source->SallesDuGroupe(groupe);
  const std::vector<std::uint32_t> membres(s.begin(), s.end());
  ASSERT_FALSE(membres.empty());
  std::uint32_t dehors = 0;
  for (const std::uint32_t r : ecole.Salles)
    if (std::find(membres.begin(), membres.end(), r) == membres.end()) dehors = r;
  ASSERT_NE(dehors, 0u);
  // The creation record holds the group as many times as it takes courses at once.
  TypeFicheCours creation;
  InitialiserTypeFicheCours(Dialogues, creation);
  const std::uint32_t capaciteGroupe = Source->NombreSimultane(GenreMoteurSalle, groupe);
  CreerElementFicheCours(groupe, 0, capaciteGroupe, creation, ListeFicheSalles);
  Dialogues.ContexteFicheCours = ContexteFicheCreation;
  TEntreeOffre e;
  e.Genre = SelectionSalles;
  e.Fiche = &creation;
  TRessourcesOffertes o(Dialogues, e);
  for (const std::uint32_t r : membres) EXPECT_EQ(o.PlacesLibres(r), 0u) << r;
  EXPECT_EQ(o.PlacesLibres(dehors), 1u);
  // Replacing the group frees one place in it.
  TypeElementFicheCours remplace;
  remplace.Numero = groupe;
  remplace.Liste = ListeFicheSalles;
  remplace.Nombre = 1;
  remplace.EstRemplacement = true;
  AjouterElementFicheCours(Fiche(), remplace);
  EXPECT_EQ(o.CapaciteRestanteSalle(groupe, creation, 0), 0);
  EXPECT_EQ(o.CapaciteRestanteSalle(groupe, creation, groupe), 1);

  // The headcount: a class and a room of the record.
  const std::uint32_t classe = ecole.Classes.front();
  TArrayOfNumero classes;
  classes.Ajouter(classe);
  ASSERT_TRUE(ModifierEffectifTableauClasses(TAccesClasses::Table(base), classes, 25, nullptr));
  CreerElementFicheCours(classe, 0, 1, creation, ListeFicheClasses);
  // The group being replaced does not seat anyone.
  EXPECT_EQ(o.EffectifAPlacer(), 25u);
}

TEST_F(RessourcesOffertesTest, RemplissageDesSallesOffertes) {
  const std::uint32_t groupe = ecole.GroupesDeSalles.front();
  const std::span<const std::uint32_t> s = Source->SallesDuGroupe(groupe);
  const std::vector<std::uint32_t> membres(s.begin(), s.end());
  TypeFicheCours creation;
  InitialiserTypeFicheCours(Dialogues, creation);
  CreerElementFicheCours(groupe, 0, Source->NombreSimultane(GenreMoteurSalle, groupe), creation, ListeFicheSalles);
  Dialogues.ContexteFicheCours = ContexteFicheCreation;
  TSessionSelection session;
  session.FicheCreation = &creation;
  session.Etat.Options[SelectionSalles][OptionUniquementExtraits] = 0;
  TSourceSelectionBase selection(base);
  InstallerRessourcesOffertes(session, selection, Dialogues, nullptr);
  TContexteSelection c;
  c.Genre = SelectionSalles;
  c.AvecCours = true;
  ASSERT_TRUE(RemplirListeSelection(session.Liste, selection, c, session.Remplisseurs));
  // The group's rooms and the group are full; every other room is listed once.
  std::set<std::uint32_t> listees;
  session.Liste.PourChaqueLigne([&](TListeSelection& l) {
    if (l.Courante()->Liste != 0) listees.insert(l.Courante()->Numero);
    return 0;
  });
  for (const std::uint32_t r : ecole.Salles) {
    const bool dansGroupe = std::find(membres.begin(), membres.end(), r) != membres.end();
    EXPECT_EQ(listees.contains(r), !dansGroupe) << r;
  }
  EXPECT_FALSE(listees.contains(groupe));
  EXPECT_TRUE(session.Etat.RessourceLibreTrouvee);
}

TEST_F(RessourcesOffertesTest, EffectifDuCoursCompareAuxSalles) {
  // A simple course with a class and a room; the class seats 30, its room 20.
  std::uint32_t cours = 0, classe = 0, salle = 0;
  for (const std::uint32_t c : CoursSimples()) {
    const std::set<std::uint32_t> k = RessourcesDuCours(c, GenreMoteurClasse);
    const std::set<std::uint32_t> r = RessourcesDuCours(c, GenreMoteurSalle);
    if (k.size() == 1 && r.size() == 1 && RessourcesDuCours(c, GenreMoteurPartie).empty() &&
        std::find(ecole.Salles.begin(), ecole.Salles.end(), *r.begin()) != ecole.Salles.end()) {
      cours = c;
      classe = *k.begin();
      salle = *r.begin();
      break;
    }
  }
  ASSERT_NE(cours, 0u);
  TArrayOfNumero classes;
  classes.Ajouter(classe);
  ASSERT_TRUE(ModifierEffectifTableauClasses(TAccesClasses::Table(base), classes, 30, nullptr));
  TArrayOfNumero salles;
  salles.Ajouter(salle);
  ASSERT_TRUE(ModifierCapaciteTableauSalles(base, &salles, 20, nullptr));
  // Two other rooms: one for 5, one without a capacity (unlimited).
  std::vector<std::uint32_t> autres;
  for (const std::uint32_t r : ecole.Salles)
    if (r != salle && Source->GroupeDeSalle(r) == 0) autres.push_back(r);
  ASSERT_GE(autres.size(), 2u);
  TArrayOfNumero petite;
  petite.Ajouter(autres[0]);
  ASSERT_TRUE(ModifierCapaciteTableauSalles(base, &petite, 5, nullptr));
  Ajouter(cours);
  TEntreeOffre e;
  e.Genre = SelectionSalles;
  TRessourcesOffertes o(Dialogues, e);
  EXPECT_EQ(o.EffectifAPlacer(), 10u);
  // Replacing the room: the whole class is to seat.
  TypeElementFicheCours& entree = Fiche().Elements[Fiche().DebutListe[ListeFicheSalles]];
  ASSERT_EQ(entree.Numero, salle);
  entree.EstRemplacement = true;
  EXPECT_EQ(o.EffectifAPlacer(), 30u);
  entree.EstRemplacement = false;

  TSessionSelection session;
  session.Etat.Options[SelectionSalles][OptionUniquementExtraits] = 0;
  TSourceSelectionBase selection(base);
  InstallerRessourcesOffertes(session, selection, Dialogues, nullptr);
  TContexteSelection c;
  c.Genre = SelectionSalles;
  c.AvecCours = true;
  ASSERT_TRUE(RemplirListeSelection(session.Liste, selection, c, session.Remplisseurs));
  std::map<std::uint32_t, std::int32_t> comparaisons;
  session.Liste.PourChaqueLigne([&](TListeSelection& l) {
    comparaisons[l.Courante()->Numero] = l.Courante()->ComparaisonEffectif;
    return 0;
  });
  // The course's own room is not offered again; the small one is flagged.
  EXPECT_FALSE(comparaisons.contains(salle));
  ASSERT_TRUE(comparaisons.contains(autres[0]));
  EXPECT_EQ(comparaisons[autres[0]], -1);
  ASSERT_TRUE(comparaisons.contains(autres[1]));
  EXPECT_EQ(comparaisons[autres[1]], 1);
}

TEST_F(RessourcesOffertesTest, RemplacantDansLesSemainesDuRemplace) {
  const std::uint32_t cours = CoursSimples().front();
  const std::uint32_t prof = *RessourcesDuCours(cours, GenreMoteurProfesseur).begin();
  std::uint32_t candidat = 0;
  for (const std::uint32_t p : ecole.Professeurs)
    if (p != prof) candidat = p;
  Ajouter(cours);
  TypeElementFicheCours& entree = Fiche().Elements[Fiche().DebutListe[ListeFicheProfesseurs]];
  ASSERT_EQ(entree.Numero, prof);
  entree.EstRemplacement = true;
  TEntreeOffre e;
  e.Genre = SelectionProfesseurs;
  TRessourcesOffertes o(Dialogues, e);
  // The candidate's weeks are the course's: it takes the replaced teacher's weeks over.
  TMotSemaines w = 0;
  EXPECT_TRUE(o.SemainesATester(GenreMoteurProfesseur, candidat, w));
  EXPECT_NE(w, 0u);
  EXPECT_TRUE(Offerte(o, GenreMoteurProfesseur, candidat));
  // The course read on weeks 1 to 20 only, the replaced teacher on all of his: the candidate's
  // weeks lie strictly inside his, nothing to take over.
  TMotSemaines vingt = 0;
  for (std::int32_t s = 1; s <= 20; ++s) vingt |= MotSemaine(s);
  Source->Potentiels[cours] = vingt;
  EXPECT_TRUE(o.SemainesATester(GenreMoteurProfesseur, candidat, w));
  EXPECT_EQ(w, 0u);
  EXPECT_FALSE(Offerte(o, GenreMoteurProfesseur, candidat));
  // Without the replacement the same weeks stand.
  entree.EstRemplacement = false;
  EXPECT_TRUE(Offerte(o, GenreMoteurProfesseur, candidat));
}

TEST_F(RessourcesOffertesTest, ClassesPourLesCoursDUnGroupe) {
  ASSERT_FALSE(ecole.Groupes.empty());
  const std::uint32_t groupe = ecole.Groupes.front();
  std::vector<std::uint32_t> siens;
  for (const std::uint32_t c : ecole.Cours)
    if (RessourcesDuCours(c, GenreMoteurGroupe).contains(groupe)) siens.push_back(c);
  ASSERT_FALSE(siens.empty());
  // A class outside the group fits every course of it.
  std::set<std::uint32_t> composantes;
  for (const TGenreNumeroMoteur& m : Source->ComposantesGroupe(groupe)) composantes.insert(m.Numero);
  const auto dehors = std::find_if(ecole.Classes.begin(), ecole.Classes.end(),
                                   [&](std::uint32_t k) { return !composantes.contains(k); });
  ASSERT_NE(dehors, ecole.Classes.end());
  TEntreeOffre e;
  e.Genre = SelectionClassesDuGroupe;
  e.CoursDuGroupe = siens;
  TRessourcesOffertes o(Dialogues, e);
  EXPECT_TRUE(Offerte(o, GenreMoteurClasse, *dehors));
  // The group's own component classes meet it in every course.
  for (const TGenreNumeroMoteur& m : Source->ComposantesGroupe(groupe)) {
    if (m.Genre == GenreMoteurClasse) {
      EXPECT_FALSE(Offerte(o, GenreMoteurClasse, m.Numero)) << m.Numero;
    }
  }
  // The same answers through the availability the group's fill reads, over the record that
  // fill prepares with the group's courses.
  TypeFicheCours ficheGroupe;
  TDonneesRemplissages donnees;
  donnees.Base = base;
  PreparerFicheDuGroupe(Dialogues, groupe, ficheGroupe, donnees);
  EXPECT_EQ(ficheGroupe.Cours.GetNombreElements(), static_cast<std::int32_t>(siens.size()));
  TSessionSelection session;
  const auto disponible = DisponibiliteCoursDuGroupe(session, Dialogues, ficheGroupe);
  std::uint64_t enfreintes = 0;
  EXPECT_TRUE(disponible(GenreMoteurClasse, *dehors, enfreintes));
  for (const TGenreNumeroMoteur& m : Source->ComposantesGroupe(groupe))
    if (m.Genre == GenreMoteurClasse) EXPECT_FALSE(disponible(GenreMoteurClasse, m.Numero, enfreintes)) << m.Numero;
}

TEST_F(RessourcesOffertesTest, ConformiteMEFDesClasses) {
  const std::uint32_t classe = ecole.Classes.front();
  const std::uint32_t mefs[] = {7, 9};
  const auto aLeNeuf = [](std::uint32_t, std::uint32_t mef) { return mef == 9; };
  const auto sansMEF = [](std::uint32_t, std::uint32_t) { return false; };
  EXPECT_EQ(ConformiteMEFClasse(Dialogues, classe, {}, false, aLeNeuf), 0);
  EXPECT_EQ(ConformiteMEFClasse(Dialogues, classe, mefs, false, aLeNeuf), 1);
  EXPECT_EQ(ConformiteMEFClasse(Dialogues, classe, mefs, false, sansMEF), 2);
  // The administration's MEF: a class without a division has no conformity.
  EXPECT_EQ(ConformiteMEFClasse(Dialogues, classe, mefs, true, aLeNeuf), 0);
}

TEST_F(RessourcesOffertesTest, ContraintesEnfreintesDansLeJeuAdmis) {
  // One placed course: the course constraint set judges it; it finds constraint 5 broken.
  const std::uint32_t cours = CoursSimples().front();
  const std::uint32_t prof = *RessourcesDuCours(cours, GenreMoteurProfesseur).begin();
  std::uint32_t candidat = 0;
  for (const std::uint32_t p : ecole.Professeurs)
    if (p != prof) candidat = p;
  Source->Places = {cours};
  Ajouter(cours);
  std::uint32_t appels = 0;
  TEntreeOffre e;
  e.Genre = SelectionProfesseurs;
  e.ContraintesAdmises = ContraintesSeulementLibres;
  e.JeuDeContraintes = [&](std::uint32_t c, TRessourceOffre r, TRessourceOffre, TMotSemaines, std::uint64_t& u) {
    ++appels;
    EXPECT_EQ(c, cours);
    EXPECT_EQ(r.Numero, candidat);
    u = std::uint64_t{1} << 5;
    return false;
  };
  {
    TRessourcesOffertes o(Dialogues, e);
    std::uint64_t enfreintes = 0;
    EXPECT_FALSE(o.TesterRessourcePourSelection(GenreMoteurProfesseur, candidat, enfreintes));
    EXPECT_EQ(enfreintes, std::uint64_t{1} << 5);
    EXPECT_EQ(appels, 1u);
  }
  // Admitted, it is offered with that constraint; a refusal keeps it out whatever is admitted.
  e.ContraintesAdmises |= std::uint64_t{1} << 5;
  TRessourcesOffertes admis(Dialogues, e);
  std::uint64_t enfreintes = 0;
  EXPECT_TRUE(admis.TesterRessourcePourSelection(GenreMoteurProfesseur, candidat, enfreintes));
  EXPECT_EQ(enfreintes, std::uint64_t{1} << 5);
  e.JeuDeContraintes = [](std::uint32_t, TRessourceOffre, TRessourceOffre, TMotSemaines, std::uint64_t& u) {
    u = 0;
    return true;
  };
  TRessourcesOffertes refuse(Dialogues, e);
  EXPECT_FALSE(refuse.TesterRessourcePourSelection(GenreMoteurProfesseur, candidat, enfreintes));
}

TEST_F(RessourcesOffertesTest, SallesDUnAutreSiteMarqueesEnCreation) {
  ASSERT_TRUE(CreerSite(base, "Nord", 0, nullptr));
  ASSERT_TRUE(CreerSite(base, "Sud", 0, nullptr));
  const std::uint32_t nord = TSite::NumeroDeNom(base, "Nord"), sud = TSite::NumeroDeNom(base, "Sud");
  std::vector<std::uint32_t> seules;
  for (const std::uint32_t r : ecole.Salles)
    if (Source->GroupeDeSalle(r) == 0) seules.push_back(r);
  ASSERT_GE(seules.size(), 3u);
  ASSERT_TRUE(ModifierSiteSalleNumero(base, seules[0], nord, nullptr));
  ASSERT_TRUE(ModifierSiteSalleNumero(base, seules[1], nord, nullptr));
  ASSERT_TRUE(ModifierSiteSalleNumero(base, seules[2], sud, nullptr));
  TypeFicheCours creation;
  InitialiserTypeFicheCours(Dialogues, creation);
  CreerElementFicheCours(seules[0], 0, 1, creation, ListeFicheSalles);
  Dialogues.ContexteFicheCours = ContexteFicheCreation;
  TSessionSelection session;
  session.FicheCreation = &creation;
  session.Etat.Options[SelectionSalles][OptionUniquementExtraits] = 0;
  TSourceSelectionBase selection(base);
  InstallerRessourcesOffertes(session, selection, Dialogues, nullptr);
  TContexteSelection c;
  c.Genre = SelectionSalles;
  c.AvecCours = true;
  ASSERT_TRUE(RemplirListeSelection(session.Liste, selection, c, session.Remplisseurs));
  std::map<std::uint32_t, std::uint32_t> marques;
  session.Liste.PourChaqueLigne([&](TListeSelection& l) {
    marques[l.Courante()->Numero] = l.Courante()->Marque;
    return 0;
  });
  // The record's own room is full; the other room of its site is not marked, the far one is.
  EXPECT_FALSE(marques.contains(seules[0]));
  ASSERT_TRUE(marques.contains(seules[1]));
  EXPECT_EQ(marques[seules[1]], 0u);
  ASSERT_TRUE(marques.contains(seules[2]));
  EXPECT_EQ(marques[seules[2]], 255u);
}

}  // namespace

}  // namespace brevanor
