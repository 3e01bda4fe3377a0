// The selection list's fills over a small school built through the product's orders (two
// classes, each cut by one partition into two parts): the part picker's rows and ticks, the
// correspondence classes, the classes for the planning and for the edited group, weightings
// and modalities with their conformity.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "model/administration/Modalites.h"
#include "model/orders/OrdresDB.h"
#include "model/orders/ProceduresGenres.h"
#include "model/people/RelationsRessourceEleve.h"
#include "model/courses/Eleves.h"
#include "model/reference/Etablissements.h"
#include "model/reference/Ponderations.h"
#include "model/reference/classparts/Partitions.h"
#include "engine/constraints/MoteurBase.h"
#include "ui/coursedialogs/models/ContexteDialoguesCours.h"
#include "ui/coursedialogs/models/RemplissagesSelection.h"
#include "ui/grid/models/OutilsContenu.h"

using namespace brevanor;

namespace {

// A listed or waiting row as the tests read it.
struct TLigneLue {
  std::uint8_t Genre;
  std::uint32_t Numero;
  bool Partition, Liste, Disponible, Coche, AParties;
  bool operator==(const TLigneLue&) const = default;
};

class RemplissagesSelectionTest : public test::BaseContenuEssai {
 protected:
  void SetUp() override {
    BaseContenuEssai::SetUp();
    Source = std::make_unique<TSourceSelectionBase>(Base);
    Donnees.Base = Base;
    Liste.Creer();
    ASSERT_EQ(Ecole.Classes.size(), 2u);
    for (const std::uint32_t c : Ecole.Classes) {
      const std::vector<std::uint32_t> p = TPartition::PartitionsDeClasse(Base, c);
      ASSERT_EQ(p.size(), 1u);
      Partitions.push_back(p[0]);
      Parties.push_back(TPartition::PartiesDePartition(Base, p[0]));
      ASSERT_EQ(Parties.back().size(), 2u);
    }
  }
  // Every row of the table in list order.
  std::vector<TLigneLue> Lignes() {
    std::vector<TLigneLue> l;
    Liste.PourChaqueLigne([&](TListeSelection& t) {
      const TypeLigneSelection* c = t.Courante();
      l.push_back({c->Genre, c->Numero, c->EstPartition != 0, c->Liste != 0, c->Disponible != 0, c->Coche != 0,
                   c->AParties != 0});
      return 0;
    });
    return l;
  }
  std::vector<std::uint32_t> NumerosListes() {
    std::vector<std::uint32_t> n;
    for (std::uint32_t r = 1; r <= Liste.NombreElementsSelectionnes(); ++r)
      if (Liste.AllerALigne(r)) n.push_back(Liste.Courante()->Numero);
    return n;
  }

  std::unique_ptr<TSourceSelectionBase> Source;
  TDonneesRemplissages Donnees;
  TListeSelection Liste;
  TEtatSelection Etat;
  std::vector<std::uint32_t> Partitions;
  std::vector<std::vector<std::uint32_t>> Parties;
};

}  // namespace

TEST_F(RemplissagesSelectionTest, LesPartiesDeLaClasseCocheesOuEstLEleve) {
  TypeEleve e = TEleve::Vierge(Base);
  TResultatParCode* r = nullptr;
  ASSERT_TRUE(TEleve::CreerSurModele(Base, e, &r));
  const std::uint32_t eleve = TypeQo::ArticleCourant(TEleve::Table(Base)->Curseur());
  ASSERT_TRUE(AffecterEleveARessource(Base, Parties[0][1], eleve, 3, false));
  Donnees.ClasseCourante = Ecole.Classes[0];
  Donnees.EleveCourant = eleve;
  // Not on a student display: nothing.
  RemplirPartiesDeLaClasse(Liste, Donnees);
  EXPECT_EQ(Liste.NombreArticles(), 0u);
  Donnees.AffichageEleves = true;
  RemplirPartiesDeLaClasse(Liste, Donnees);
  const std::vector<TLigneLue> attendu{
      {3, Partitions[0], true, true, true, false, false},
      {3, Parties[0][0], false, true, true, false, false},
      {3, Parties[0][1], false, true, true, true, false},
  };
  EXPECT_EQ(Lignes(), attendu);
}

TEST_F(RemplissagesSelectionTest, CorrespondanceSansLesClassesDejaAppariees) {
  RemplirClassesCorrespondance(Liste, *Source, Donnees);
  std::vector<std::uint32_t> toutes = NumerosListes();
  std::vector<std::uint32_t> classes = Ecole.Classes;
  std::sort(toutes.begin(), toutes.end());
  std::sort(classes.begin(), classes.end());
  EXPECT_EQ(toutes, classes);
  const std::vector<std::uint32_t> appariees{Ecole.Classes[0]};
  Donnees.ClassesSansCorrespondance = true;
  Donnees.ClassesAppariees = &appariees;
  Liste.Creer();
  RemplirClassesCorrespondance(Liste, *Source, Donnees);
  EXPECT_EQ(NumerosListes(), std::vector<std::uint32_t>{Ecole.Classes[1]});
}

TEST_F(RemplissagesSelectionTest, PlanningLesPartitionsEnPartieDansLePlanningDeplieesEnParties) {
  Etat.Options[SelectionClasses][OptionUniquementExtraits] = 0;
  // Class 0 and one of its parts in the planning; class 1 whole in it, with no part.
  Donnees.ClassesPlanning = {Ecole.Classes[0], Ecole.Classes[1]};
  Donnees.PartiesPlanning = {Parties[0][0]};
  RemplirClassesDuPlanning(Liste, *Source, Donnees, Etat);
  const std::vector<TLigneLue> attendu{
      {2, Ecole.Classes[0], false, true, false, false, true},
      {3, Partitions[0], true, false, false, false, false},
      {3, Parties[0][0], false, false, false, false, false},
      {3, Parties[0][1], false, false, true, false, false},
  };
  EXPECT_EQ(Lignes(), attendu);
  // Neither class in the planning: both offered, nothing unfolded.
  Donnees.ClassesPlanning.clear();
  Donnees.PartiesPlanning.clear();
  Liste.Creer();
  RemplirClassesDuPlanning(Liste, *Source, Donnees, Etat);
  EXPECT_EQ(Liste.NombreArticles(), 2u);
  EXPECT_EQ(Liste.NombreElementsSelectionnes(), 2u);
}

TEST_F(RemplissagesSelectionTest, LeGroupeEcarteSesComposantesEtLesRessourcesDeSesCours) {
  const std::uint32_t groupe = CreerGroupeContenu("G1", 2, Ecole.Classes[0]);
  Donnees.GroupeEdite = groupe;
  TContexteSelection c;
  c.Genre = SelectionClassesDuGroupe;
  // Without an availability test the fill is not installed.
  TRemplisseursSelection remplisseurs;
  InstallerRemplissagesSelection(remplisseurs, *Source, Donnees, Etat);
  EXPECT_FALSE(RemplirListeSelection(Liste, *Source, c, remplisseurs));
  // Every resource is free but the first part of class 1, which breaks constraint 3.
  const std::uint32_t occupee = Parties[1][0];
  Donnees.Disponibilite = [occupee](std::uint8_t genre, std::uint32_t n, std::uint64_t& enfreintes) {
    const bool libre = !(genre == 3 && n == occupee);
    enfreintes = libre ? 0 : (1ULL << 3);
    return libre;
  };
  InstallerRemplissagesSelection(remplisseurs, *Source, Donnees, Etat);
  ASSERT_TRUE(RemplirListeSelection(Liste, *Source, c, remplisseurs));
  // Class 0 is a component; class 1 is free whole, its parts under it with their own state.
  std::vector<TLigneLue> attendu{
      {2, Ecole.Classes[1], false, true, true, false, true},
      {3, Partitions[1], true, false, false, false, false},
      {3, Parties[1][0], false, false, false, false, false},
      {3, Parties[1][1], false, false, true, false, false},
  };
  EXPECT_EQ(Lignes(), attendu);
  ASSERT_TRUE(Liste.AllerALigne(1));
  EXPECT_EQ(Liste.Courante()->ContraintesEnfreintes, 0u);
  // A part of class 1 already in the record: the class is not offered whole, and its only
  // partition, with a part set aside, offers nothing.
  Donnees.PartiesFiche = {Parties[1][1]};
  ASSERT_TRUE(RemplirListeSelection(Liste, *Source, c, remplisseurs));
  attendu = {{2, Ecole.Classes[1], false, true, false, false, false}};
  EXPECT_EQ(Lignes(), attendu);
}

TEST_F(RemplissagesSelectionTest, PonderationsEtModalitesJugeesSeulementDepuisSTSWEB) {
  TResultatParCode* r = nullptr;
  ASSERT_TRUE(CreerPonderation(Base, 3, 2, false, &r));
  const std::uint32_t nonConforme = TypeQo::ArticleCourant(TPonderation::Table(Base)->Curseur());
  ASSERT_TRUE(CreerPonderation(Base, 5, 4, true, &r));
  const std::uint32_t sts = TypeQo::ArticleCourant(TPonderation::Table(Base)->Curseur());
  const std::uint32_t neutre = TPonderation::NumeroNeutre(Base);
  TContexteSelection c;
  c.Genre = SelectionPonderations;
  c.AvecVide = true;
  // Not judged: every weighting listed, none ticked, the empty row first.
  Donnees.ModeAdministration = 1;
  RemplirPonderationsSelection(Liste, c, Donnees, Etat);
  EXPECT_EQ(Etat.Options[SelectionPonderations][OptionPanneauSTSWEB], 0);
  std::vector<std::uint32_t> listees = NumerosListes();
  ASSERT_FALSE(listees.empty());
  EXPECT_EQ(listees[0], 0u);
  for (const std::uint32_t p : {nonConforme, sts, neutre})
    EXPECT_NE(std::find(listees.begin(), listees.end(), p), listees.end()) << p;
  EXPECT_EQ(Lignes().size(), listees.size());
  for (const TLigneLue& l : Lignes()) EXPECT_FALSE(l.Coche);

  // A base built from STSWEB: the neutral weighting and the one from STSWEB are ticked; with
  // the non-conform ones hidden, the other one waits unlisted.
  ASSERT_TRUE(ExecuterSurArticleGenre(GenreEtablissement, Base, "TOrdreModifierOrigineConstructionEtablissement",
                                      TEtablissement::NumeroPrincipal(Base), &r, 0,
                                      [](TOrdreDBReseauModal* o) { o->SetEntier(0, OrigineSTSWEB); }));
  ASSERT_TRUE(ConformiteAdministrationJugee(Donnees));
  Etat.Options[SelectionPonderations][OptionPonderationsNonConformes] = 0;
  Liste.Creer();
  RemplirPonderationsSelection(Liste, c, Donnees, Etat);
  EXPECT_EQ(Etat.Options[SelectionPonderations][OptionPanneauSTSWEB], 1);
  listees = NumerosListes();
  EXPECT_EQ(std::find(listees.begin(), listees.end(), nonConforme), listees.end());
  for (const std::uint32_t p : {sts, neutre}) {
    ASSERT_NE(Liste.LigneDeElement(0, p), 0u) << p;
    ASSERT_TRUE(Liste.AllerALigne(Liste.LigneDeElement(0, p)));
    EXPECT_EQ(Liste.Courante()->Coche, 1) << p;
  }
  // The non-conform ones wait unlisted, unticked.
  bool attente = false;
  for (const TLigneLue& l : Lignes()) {
    EXPECT_TRUE(l.Liste || !l.Coche) << l.Numero;
    attente = attente || (l.Numero == nonConforme && !l.Liste);
  }
  EXPECT_TRUE(attente);

  // The modalities: no modality of this base has an administration modality with
  // co-teaching, so, judged and hidden, only the empty one would stay (not asked here).
  Etat.Options[SelectionModalites][OptionModalitesNonConformes] = 0;
  c.Genre = SelectionModalites;
  c.AvecVide = false;
  Liste.Creer();
  RemplirModalitesSelection(Liste, c, Donnees, Etat);
  EXPECT_EQ(Etat.Options[SelectionModalites][OptionPanneauCoenseignement], 1);
  EXPECT_EQ(Liste.NombreElementsSelectionnes(), 0u);
  EXPECT_EQ(Liste.NombreArticles() + 1, TModalite::Nombre(Base));
  Etat.Options[SelectionModalites][OptionModalitesNonConformes] = 1;
  Liste.Creer();
  RemplirModalitesSelection(Liste, c, Donnees, Etat);
  EXPECT_EQ(Liste.NombreElementsSelectionnes(), Liste.NombreArticles());
}

TEST(LignesMatiereMEF, ConformiteAuxMEFDesClasses) {
  using L = TLigneMatiereMEF;
  // The subject: obligatory (2) in MEF 10, optional (3) or normal (4) in MEF 20, normal in 30.
  const std::map<std::uint32_t, std::uint8_t> m{{10, 1u << 2}, {20, (1u << 3) | (1u << 4)}, {30, 1u << 4}};
  struct TCas {
    std::vector<std::vector<std::uint32_t>> Classes;
    bool Conformes;
    std::vector<L> Attendu;
  } cas[] = {
      {{}, false, {{2, 0}, {3, 0}, {4, 0}}},                 // no class: each modality of any MEF
      {{{20}, {30}}, false, {{4, 1}}},                       // normal in both classes' MEF
      {{{20, 10}, {10}}, true, {{2, 1}}},                     // obligatory reached through MEF 10
      {{{10}, {30}}, false, {{0, 2}}},                       // no common modality
      {{{10}, {30}}, true, {}},                              // ... hidden when asked conform
      {{{10}, {}}, true, {{0, 0}}},                          // a class without MEF: plain
      {{{40}}, false, {{0, 2}}},                             // the subject is not in that MEF
  };
  for (const TCas& c : cas) EXPECT_EQ(LignesMatiereMEF(m, c.Classes, c.Conformes), c.Attendu);
}

TEST_F(RemplissagesSelectionTest, MatieresParMEFDesClassesSansMEF) {
  TContexteSelection c;
  c.Genre = SelectionMatieres;
  c.AvecVide = true;
  c.PanneauMEF = true;
  TRemplisseursSelection remplisseurs;
  InstallerRemplissagesSelection(remplisseurs, *Source, Donnees, Etat);
  // No edited class and no subject in a MEF: only the empty subject.
  ASSERT_TRUE(RemplirListeSelection(Liste, *Source, c, remplisseurs));
  EXPECT_EQ(NumerosListes(), std::vector<std::uint32_t>{Source->Vide(GenreSourceMatieres)});
  // A part's class without an administration division: every subject as a plain row.
  Donnees.PartiesFiche = {Parties[1][0]};
  ASSERT_TRUE(RemplirListeSelection(Liste, *Source, c, remplisseurs));
  EXPECT_EQ(Liste.NombreElementsSelectionnes(), Ecole.Matieres.size() + 1);
  for (std::uint32_t r = 1; r <= Liste.NombreElementsSelectionnes(); ++r) {
    ASSERT_TRUE(Liste.AllerALigne(r));
    EXPECT_EQ(Liste.Courante()->Conformite, 0);
    EXPECT_EQ(Liste.Courante()->Rang, 0u);
  }
}

TEST_F(RemplissagesSelectionTest, LaFicheDuGroupeDonneSesClassesEtSesParties) {
  std::string erreur;
  ASSERT_NE(InstallerMoteurBase(Contexte, 0, &erreur), nullptr) << erreur;
  {
    TContexteDialoguesCours dialogues;
    dialogues.Base = Base;
    const std::uint32_t groupe = CreerGroupeContenu("G1", 2, Ecole.Classes[0]);
    CreerCoursContenu(Ecole.Matieres[0], {Ecole.Professeurs[0]}, {{1, {groupe}}, {3, {Parties[1][0]}}});
    TypeFicheCours fiche;
    PreparerFicheDuGroupe(dialogues, groupe, fiche, Donnees);
    EXPECT_EQ(fiche.Cours.GetNombreElements(), 1u);
    EXPECT_EQ(Donnees.GroupeEdite, groupe);
    EXPECT_EQ(Donnees.ClassesFiche, std::set<std::uint32_t>{Ecole.Classes[0]});  // through the group
    EXPECT_EQ(Donnees.PartiesFiche, std::set<std::uint32_t>{Parties[1][0]});
    // Class 0 is the group's component; class 1 has a part in the group's course.
    Donnees.Disponibilite = [](std::uint8_t, std::uint32_t, std::uint64_t& e) {
      e = 0;
      return true;
    };
    TContexteSelection c;
    c.Genre = SelectionClassesDuGroupe;
    RemplirClassesDuGroupe(Liste, *Source, c, Donnees);
    const std::vector<TLigneLue> attendu{{2, Ecole.Classes[1], false, true, false, false, false}};
    EXPECT_EQ(Lignes(), attendu);
  }
  LibererMoteurBase(Contexte, 0);
}
