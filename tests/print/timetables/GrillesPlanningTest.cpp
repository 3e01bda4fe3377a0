// The plannings' grids on a school built through the orders: how the lines, days and periods
// are cut into grids, which courses each grid holds and where, line labels, titles, the subject
// display's grey blocks, the unavailability overlay and the options kept in a property bag.
#include "print/timetables/GrillesPlanning.h"

#include <gtest/gtest.h>

#include <set>
#include <tuple>

#include "OutilsBlocsEssai.h"
#include "OutilsRessourcesGrilleEssai.h"
#include "model/OutilsCalendriers.h"
#include "model/reference/year/JoursFeries.h"
#include "model/timetable/relations/GrilleOuvree.h"
#include "print/timetables/GlobalesAffichage.h"

namespace brevanor {
namespace {

using Domaine = TypeDomaineHebdomadaire;
using TBloc = std::tuple<std::int32_t, std::uint32_t, std::uint32_t>;  // line, first place, length

class AffichageMatieresEssai : public IAffichageCourantImp {
 public:
  bool AvecSousRessources() const override { return false; }
  std::vector<std::uint32_t> MatieresSelectionnees() const override { return Matieres; }
  std::vector<std::uint32_t> Matieres;
};

class GrillesPlanningEcole : public essai::TEcoleBlocsEssai {
 protected:
  GrillesPlanningEcole() { Description = essai::DescriptionEcoleSimple(0, 1, 12, 2, 2); }
  void SetUp() override {
    essai::TEcoleBlocsEssai::SetUp();
    ppj = GrilleDeBase(base).PasParJour;
    Options(PlanningProfesseurs);
  }
  void TearDown() override {
    if (base != nullptr) InstallerAffichageCourantImp(contexte, base->GetNumero(), nullptr);
  }
  TOptionsImprimablePlanning& Options(std::uint8_t genre) {
    o = CreerPossede<TOptionsImprimablePlanning>(genre, ReglagesGrilleEcole(contexte));
    o->Semaines = annee;
    o->Periode = TPeriode::NumeroAnneeComplete(base);
    return *o;
  }
  // The prepared grids of these resources.
  TPossede<TJoursGrilles> Grilles(const std::vector<std::pair<std::uint32_t, std::uint8_t>>& ressources) {
    auto s = CreerPossede<TJoursGrilles>(base, o->GenrePlanning);
    TTableRessourcesImp t;
    for (const auto& [n, g] : ressources) t.Ajouter(n, g);
    s->SetRessources(t);
    s->Debuter(*o);
    return s;
  }
  std::vector<std::pair<std::uint32_t, std::uint8_t>> Professeurs(std::size_t n) {
    std::vector<std::pair<std::uint32_t, std::uint8_t>> p;
    for (std::size_t i = 0; i < n; ++i) p.emplace_back(ecole.Professeurs.at(i), ProfesseurImp);
    return p;
  }
  // The lines of grid n (from 1).
  static std::vector<std::uint32_t> Lignes(const TJoursGrilles& s, std::size_t n) {
    std::vector<std::uint32_t> l;
    const TTableAssociationRessourcesImp& t = *s.Grilles.at(n - 1).Lignes;
    for (std::int32_t i = 0; i < t.Nombre(); ++i) l.push_back(t.GetNumero(i));
    return l;
  }
  // The blocks of the current grid.
  std::vector<TBloc> Blocs(TJoursGrilles& s) {
    TPossede<TCoursDansGrille> c = s.CreerCours(*o);
    c->Remplir(*o, false);
    std::vector<TBloc> b;
    c->Rembobiner();
    while (c->Suivant()) b.emplace_back(c->Courant().Tranche, c->Courant().Debut, c->Courant().Duree);
    std::ranges::sort(b);
    return b;
  }
  // A course of the resources at that step of that day, of that length.
  std::uint32_t CoursA(std::uint32_t jour, std::uint32_t pas, std::uint32_t duree, std::vector<std::uint32_t> profs,
                       std::uint32_t matiere = 0) {
    place = jour * ppj + pas;
    DureeCours = duree;
    return Cours(matiere == 0 ? rouge : matiere, std::move(profs));
  }
  // The cells of the current grid's overlay marked with that kind: (row, position shown).
  std::vector<std::pair<std::int32_t, std::uint32_t>> Marquees(TJoursGrilles& s, std::uint8_t genre) {
    TPossede<TCoursDansGrille> c = s.CreerCours(*o);
    c->Remplir(*o, false);
    c->Calculer(*o);
    TPossede<TMatriceDisponibilites> m = s.CreerDisponibilites(*o, *c->Coords);
    std::vector<std::pair<std::int32_t, std::uint32_t>> cellules;
    for (std::int32_t l = 0; l < m->NbLignes; ++l)
      for (std::int32_t k = 0; k < m->NbColonnes; ++k)
        if (m->Element(l, k)->EstMarque(genre, 0)) cellules.emplace_back(l, c->Coords->PositionDeLigne(k));
    return cellules;
  }

  std::uint32_t ppj = 0;
  TPossede<TOptionsImprimablePlanning> o;
};

TEST_F(GrillesPlanningEcole, LignesJoursEtPeriodesDecoupesEnGrilles) {
  struct Cas {
    const char* nom;
    std::uint8_t grilleAImprimer;
    bool sansEnchainement;
    TypeJoursPlanning jours;
    std::int32_t parGrille;
    std::vector<std::size_t> lignes;     // by grid
    std::vector<TypeJoursPlanning> joursGrilles;
  };
  const std::vector<Cas> cas = {
      {"un jour", 0, false, {0}, 5, {5, 5, 2}, {{0}, {0}, {0}}},
      {"jours enchaines", 0, false, {0, 1}, 5, {5, 5, 2}, {{0, 1}, {0, 1}, {0, 1}}},
      {"une grille par jour: lundi avant mardi", 0, true, {0, 1}, 5, {5, 5, 2, 5, 5, 2},
       {{0}, {0}, {0}, {1}, {1}, {1}}},
      {"grilles par page dans l'ordre des jours choisis", 1, false, {1, 0}, 12, {12, 12}, {{1}, {0}}},
      // Values below 1 count as 1: the cut moves on.
      {"aucune ligne par grille", 0, false, {0}, 0, std::vector<std::size_t>(12, 1),
       std::vector<TypeJoursPlanning>(12, TypeJoursPlanning{0})},
      {"aucun jour", 0, false, {}, 5, {}, {}},
  };
  for (const Cas& k : cas) {
    o->GrilleAImprimer = k.grilleAImprimer;
    o->SansEnchainementDesJours = k.sansEnchainement;
    o->JoursPlanning = k.jours;
    o->NbTranchesParGrille = k.parGrille;
    auto s = Grilles(Professeurs(12));
    ASSERT_EQ(s->NombreGrilles(), static_cast<std::int32_t>(k.lignes.size())) << k.nom;
    for (std::size_t g = 0; g < k.lignes.size(); ++g) {
      EXPECT_EQ(Lignes(*s, g + 1).size(), k.lignes[g]) << k.nom << " grille " << g + 1;
      EXPECT_EQ(s->Grilles[g].Jours, k.joursGrilles[g]) << k.nom << " grille " << g + 1;
    }
    if (!k.lignes.empty()) {
      EXPECT_EQ(s->Courante(), 1u) << k.nom;
      EXPECT_EQ(Lignes(*s, 1).front(), ecole.Professeurs[0]) << k.nom;
    }
  }
  // A resource selected twice has one line; no resource, no weeks: no grid.
  o->GrilleAImprimer = 0, o->SansEnchainementDesJours = false, o->JoursPlanning = {0}, o->NbTranchesParGrille = 5;
  auto deux = Professeurs(2);
  deux.push_back(deux.front());
  EXPECT_EQ(Lignes(*Grilles(deux), 1).size(), 2u);
  EXPECT_EQ(Grilles({})->NombreGrilles(), 0);
  o->Semaines = Domaine{};
  EXPECT_EQ(Grilles(Professeurs(3))->NombreGrilles(), 0);
}

TEST_F(GrillesPlanningEcole, LeParcoursDesGrillesEtLeursPages) {
  o->NbTranchesParGrille = 5;
  auto s = Grilles(Professeurs(12));
  ASSERT_EQ(s->NombreGrilles(), 3);
  // Every grid after the first may start a page; past the last, the end.
  std::vector<bool> groupes;
  for (; !s->EstFini(); s->Suivante()) {
    groupes.push_back(s->EstDebutGroupe());
    s->NoterPage(static_cast<std::int32_t>(s->Courante()) + 10);
  }
  EXPECT_EQ(groupes, (std::vector<bool>{false, true, true}));
  EXPECT_EQ(s->Courante(), 0u);
  EXPECT_EQ(s->Grilles[2].Page, 13);
  s->AllerA(2);
  EXPECT_EQ(s->Courante(), 2u);
  s->AllerA(9);
  EXPECT_EQ(s->Courante(), 2u);
  // A new run starts from nothing.
  EXPECT_EQ(s->Debuter(*o), 3);
  EXPECT_EQ(s->Grilles[2].Page, 0);
}

TEST_F(GrillesPlanningEcole, UneGrilleParRessourceAvecLesSautsDePage) {
  const std::uint32_t classe = ecole.Classes[0];
  std::vector<std::pair<std::uint32_t, std::uint8_t>> r{{classe, ClasseImp}};
  std::vector<std::uint32_t> parties = TAccesPartiesDeClasse::PartiesDeClasse(base, classe);
  for (std::uint32_t p : essai::CreerPartitionEssai(base, classe, "Options", {"O1", "O2", "O3", "O4", "O5"}, ecole)) {
    ASSERT_NE(p, 0u) << ecole.Erreur;
    parties.push_back(p);
  }
  std::ranges::sort(parties);
  ASSERT_EQ(parties.size(), 7u);
  for (std::uint32_t p : parties) r.emplace_back(p, PartieImp);
  r.emplace_back(ecole.Salles[0], SalleImp);
  Options(PlanningGeneral);
  o->NbTranchesParGrille = 5;
  o->AutoriserSautPageAnticipe = true;
  auto s = Grilles(r);
  ASSERT_EQ(s->NombreGrilles(), 3);
  EXPECT_EQ(Lignes(*s, 1), (std::vector<std::uint32_t>{classe, parties[0], parties[1], parties[2], parties[3]}));
  EXPECT_EQ(Lignes(*s, 2), (std::vector<std::uint32_t>{parties[4], parties[5], parties[6]}));
  EXPECT_EQ(Lignes(*s, 3), (std::vector<std::uint32_t>{ecole.Salles[0]}));
  // Without page breaks the lines simply follow each other.
  o->AutoriserSautPageAnticipe = false;
  EXPECT_EQ(Grilles(r)->NombreGrilles(), 2);
}

TEST_F(GrillesPlanningEcole, PlaceEtLongueurDesCoursSurLesLignes) {
  const std::uint32_t p0 = ecole.Professeurs[0], p1 = ecole.Professeurs[1];
  CoursA(0, 2, 2, {p0});
  CoursA(1, 4, 2, {p1});
  CoursA(2, 4, 2, {p1});  // a day never printed
  struct Cas {
    const char* nom;
    bool sansEnchainement;
    TypeJoursPlanning jours;
    std::vector<std::vector<TBloc>> blocs;  // by grid
  };
  const std::uint32_t mardi = ppj;
  const std::vector<Cas> cas = {
      {"lundi", false, {0}, {{{1, 2, 2}}}},
      {"mardi seul enchaine", false, {1}, {{{2, mardi + 4, 2}}}},
      {"mardi seul par grille", true, {1}, {{{2, 4, 2}}}},
      {"lundi et mardi enchaines", false, {0, 1}, {{{1, 2, 2}, {2, mardi + 4, 2}}}},
      {"mardi puis lundi enchaines", false, {1, 0}, {{{1, 2, 2}, {2, mardi + 4, 2}}}},
      {"un jour par grille", true, {0, 1}, {{{1, 2, 2}}, {{2, 4, 2}}}},
  };
  for (const Cas& k : cas) {
    o->SansEnchainementDesJours = k.sansEnchainement;
    o->JoursPlanning = k.jours;
    auto s = Grilles(Professeurs(2));
    ASSERT_EQ(s->NombreGrilles(), static_cast<std::int32_t>(k.blocs.size())) << k.nom;
    for (const auto& attendus : k.blocs) {
      EXPECT_EQ(Blocs(*s), attendus) << k.nom << " grille " << s->Courante();
      // The framework's days used are the grid's days.
      EXPECT_EQ(o->RenduGrille->JoursUtiles.size(), s->GetJours().size()) << k.nom;
      s->Suivante();
    }
  }
}

TEST_F(GrillesPlanningEcole, UnCoursAuBordDesHorairesAffichesEstCoupe) {
  const std::uint32_t p0 = ecole.Professeurs[0], p1 = ecole.Professeurs[1];
  o->RenduGrille->HeureDebut = 4, o->RenduGrille->HeureFin = 9;
  CoursA(0, 3, 3, {p0});   // from one place before the first shown: from it, 2 long
  CoursA(0, 9, 3, {p0});   // past the last shown: cut to 1
  CoursA(0, 1, 3, {p1});   // ends before the first shown
  CoursA(0, 10, 2, {p1});  // starts after the last shown
  auto s = Grilles(Professeurs(2));
  EXPECT_EQ(Blocs(*s), (std::vector<TBloc>{{1, 4, 2}, {1, 9, 1}}));
  o->JoursPlanning = {1, 0};
  EXPECT_EQ(Blocs(*Grilles(Professeurs(2))), (std::vector<TBloc>{{1, 4, 2}, {1, 9, 1}}));
}

TEST_F(GrillesPlanningEcole, SemainesDesCoursEtPlanningParPeriode) {
  const std::uint32_t p0 = ecole.Professeurs[0];
  annee = Domaine::Intervalle(1, 10);
  CoursA(0, 2, 2, {p0});
  annee = Domaine::AnneeEntiere();
  o->Semaines = Domaine::Intervalle(20, 30);
  EXPECT_TRUE(Blocs(*Grilles(Professeurs(1))).empty());
  o->Semaines = Domaine::Intervalle(5, 30);
  EXPECT_EQ(Blocs(*Grilles(Professeurs(1))).size(), 1u);
  // Only the whole-year period: a planning per period prints nothing.
  o->EstPlanningParPeriode = true;
  o->Periode = 0;
  EXPECT_EQ(Grilles(Professeurs(3))->NombreGrilles(), 0);
  // With terms: one run of grids per term; a course of part of a term does not show.
  ASSERT_EQ(test::CalendrierEssai(base, 1, "Trimestres"), 1u);
  std::uint32_t t1 = 0, t2 = 0;
  ASSERT_TRUE(CreerPeriode(base, "T1", Domaine::Intervalle(1, 12), nullptr, 0, &t1, 1));
  ASSERT_TRUE(CreerPeriode(base, "T2", Domaine::Intervalle(13, 24), nullptr, 0, &t2, 1));
  auto s = Grilles(Professeurs(1));
  ASSERT_EQ(s->NombreGrilles(), 2);
  EXPECT_EQ(s->Grilles[0].Periode, t1);
  EXPECT_EQ(s->Grilles[1].Semaines, Domaine::Intervalle(13, 24));
  EXPECT_TRUE(Blocs(*s).empty());
}

TEST_F(GrillesPlanningEcole, LignesSansCoursIgnorees) {
  CoursA(0, 2, 2, {ecole.Professeurs[1]});
  o->RenduGrille->SeulementTranchesUtiles = true;
  auto s = Grilles(Professeurs(3));
  ASSERT_EQ(s->NombreGrilles(), 1);
  EXPECT_EQ(Lignes(*s, 1), (std::vector<std::uint32_t>{ecole.Professeurs[1]}));
  EXPECT_EQ(Blocs(*s), (std::vector<TBloc>{{1, 2, 2}}));
}

TEST_F(GrillesPlanningEcole, LibellesEtStylesDesLignes) {
  const std::uint32_t p0 = ecole.Professeurs[0];
  const std::string nom = RognerImp(TAccesProfesseurs::GetNom(base, p0));
  const std::string prenom = RognerImp(TAccesProfesseurs::GetPrenom(base, p0));
  const std::string abreviation = RognerImp(TAccesProfesseurs::Texte(base, p0, TexteProfesseur::AbreviationNom));
  const std::string civilite = RognerImp(TAccesProfesseurs::GetCivilite(base, p0));
  ASSERT_FALSE(nom.empty());
  const auto b = [](std::initializer_list<TypeRenduRessourceTitre> l) {
    std::uint8_t e = 0;
    for (auto x : l) e |= BitImp(x);
    return e;
  };
  struct Cas {
    std::uint8_t rendu;
    std::string attendu;
  };
  const std::string avecCivilite = civilite.empty() ? nom : civilite + " " + nom;
  const std::string initiale = prenom.empty() ? "" : " " + prenom.substr(0, 1) + ".";
  for (const Cas& k : {Cas{b({impLigneNom}), nom},
                       Cas{b({impLigneAbreviation}), abreviation.empty() ? nom : abreviation},
                       Cas{b({impLigneNom, impLigneCivilite}), avecCivilite},
                       Cas{b({impLigneNom, impLignePrenom}), prenom.empty() ? nom : nom + " " + prenom},
                       Cas{b({impLigneNom, impLignePrenom, impLigneInitialePrenom}), nom + initiale},
                       Cas{b({impLigneCivilite, impLignePrenom}), nom}}) {
    o->RenduRessourceTitre = k.rendu;
    auto s = Grilles(Professeurs(1));
    EXPECT_EQ(s->LibelleTranche(1, true, *o), k.attendu) << int(k.rendu);
    EXPECT_EQ(s->LibelleTranche(1, false, *o), k.attendu) << int(k.rendu);
    EXPECT_EQ(s->LibelleTranche(2, true, *o), "");
  }
  const std::uint32_t classe = ecole.Classes[0], partie = ecole.Parties[0], salle = ecole.Salles[0];
  Options(PlanningGeneral);
  auto s = Grilles({{classe, ClasseImp}, {partie, PartieImp}, {salle, SalleImp}, {p0, ProfesseurImp}});
  EXPECT_EQ(s->LibelleTranche(1, true, *o), RognerImp(TAccesClasses::GetNom(base, classe)));
  EXPECT_EQ(s->LibelleTranche(2, true, *o), RognerImp(TAccesPartiesDeClasse::GetNomFormate(base, partie, 0)));
  EXPECT_EQ(s->LibelleTranche(3, true, *o), RognerImp(TAccesSalles::GetNom(base, salle)));
  EXPECT_EQ(s->StyleTranche(1, *o), StyleGras);
  EXPECT_EQ(s->StyleTranche(2, *o), StyleItalique);
  EXPECT_EQ(s->StyleTranche(3, *o), o->StyleEntetes);
}

TEST_F(GrillesPlanningEcole, TitresDesGrilles) {
  o->ContenuTitre = 0;
  o->JoursPlanning = {0, 1};
  EXPECT_EQ(Grilles(Professeurs(1))->TitreGrille(*o, 0), "");
  o->GrilleAImprimer = 1;
  const std::string lundi = platform::MajusculeInitiale(TCoordsUtilesPlanning(base, {}, ppj, 0).LibelleJour(0, true));
  auto s = Grilles(Professeurs(1));
  EXPECT_EQ(s->TitreGrille(*o, 0), lundi);
  EXPECT_EQ(s->JourUnique(), 0);
  o->CommentaireTitre = "  Semaine A ";
  EXPECT_EQ(s->TitreGrille(*o, 0), "Semaine A " + lundi);
  // The period's name and its dates, between brackets.
  o->ContenuTitre = BitImp(impTitrePeriodePlanning) | BitImp(impTitreDatesPlanning);
  o->CommentaireTitre.clear();
  const std::string titre = s->TitreGrille(*o, 2);
  EXPECT_TRUE(titre.starts_with(lundi + " - " + TraduireOuCle("WinPeriodeAnneeComplete") + " (")) << titre;
  EXPECT_TRUE(titre.ends_with(")")) << titre;
  o->GrilleAImprimer = 0;
  EXPECT_EQ(Grilles(Professeurs(1))->JourUnique(), -1);
}

TEST_F(GrillesPlanningEcole, DepuisLesMatieresLesAutresMatieresSontGrisesSansTexte) {
  const std::uint32_t p0 = ecole.Professeurs[0];
  CoursA(0, 2, 2, {p0}, rouge);
  CoursA(0, 6, 2, {p0}, blanche);
  AffichageMatieresEssai affichage;
  affichage.Matieres = {blanche};
  InstallerAffichageCourantImp(contexte, base->GetNumero(), &affichage);
  Options(PlanningGeneral);
  o->EstPlanningMatieres = true;
  auto s = Grilles(Professeurs(1));
  TPossede<TCoursDansGrille> c = s->CreerCours(*o);
  c->Remplir(*o, false);
  c->Rembobiner();
  std::vector<std::pair<TColor, bool>> vus;
  while (c->Suivant()) {
    TColor fond = 0, texte = 0;
    c->Couleurs(*o, fond, texte);
    TypeInfosCours contenu;
    c->Contenu(*o, contenu);
    if (TCours::GetMatiere(base, c->CoursCourant()) == rouge) {
      EXPECT_EQ(fond, 0xC0C0C0u);
      EXPECT_EQ(texte, 0xC0C0C0u);
      EXPECT_TRUE(contenu.empty());
    } else {
      EXPECT_EQ(fond, 0xFFFFFFu);
      EXPECT_FALSE(contenu.empty());
    }
    vus.emplace_back(fond, contenu.empty());
  }
  EXPECT_EQ(vus.size(), 2u);
}

TEST_F(GrillesPlanningEcole, LeRenduDesBlocsSelonLeGenreDeLaLigne) {
  Options(PlanningGeneral);
  TRenduCoursZOK* professeurs = o->GetRenduCours(RenduPlanningProfesseur);
  TRenduCoursZOK* classes = o->GetRenduCours(RenduPlanningClasse);
  TRenduCoursZOK* salles = o->GetRenduCours(RenduPlanningSalle);
  ASSERT_NE(classes, nullptr);
  ASSERT_NE(salles, nullptr);
  EXPECT_EQ(professeurs, &o->Rendu());
  EXPECT_NE(classes, salles);
  classes->Matiere.Actif = false;
  const std::uint32_t salle = ecole.Salles[0];
  DureeCours = 2;
  place = 2;
  Cours(rouge, {ecole.Professeurs[0]}, {{GenreSalle, salle}});
  auto s = Grilles({{salle, SalleImp}});
  TPossede<TCoursDansGrille> garde = s->CreerCours(*o);
  ASSERT_NE(dynamic_cast<TCoursDansGrillePlanning*>(garde.get()), nullptr);
  auto& cours = static_cast<TCoursDansGrillePlanning&>(*garde);
  cours.Remplir(*o, false);
  ASSERT_TRUE(cours.Suivant());
  EXPECT_EQ(&cours.RenduDuBloc(*o), salles);
  // A planning of one kind owns one rendering, at that kind's index.
  Options(PlanningSalles);
  EXPECT_EQ(o->GetRenduCours(RenduPlanningSalle), &o->Rendu());
  EXPECT_EQ(o->GetRenduCours(RenduPlanningProfesseur), nullptr);
  EXPECT_EQ(o->GetRenduCours(RenduPlanningClasse), nullptr);
}

TEST_F(GrillesPlanningEcole, IndisponibilitesDesLignes) {
  const std::uint32_t p1 = ecole.Professeurs[1];
  // Monday's steps 2 to 3 and Tuesday's step 5.
  ASSERT_NE(essai::CreerIndisponibiliteDure(base, GenreProfesseur, p1, 2, 3, ecole), 0u) << ecole.Erreur;
  ASSERT_NE(essai::CreerIndisponibiliteDure(base, GenreProfesseur, p1, ppj + 5, ppj + 5, ecole), 0u) << ecole.Erreur;
  o->RenduGrille->Disponibilites = MarqueMoins;
  using TCellules = std::vector<std::pair<std::int32_t, std::uint32_t>>;
  o->JoursPlanning = {1};
  o->GrilleAImprimer = 1;
  EXPECT_EQ(Marquees(*Grilles(Professeurs(2)), GenreMarqueMoins), (TCellules{{1, 5}}));
  o->GrilleAImprimer = 0;
  EXPECT_EQ(Marquees(*Grilles(Professeurs(2)), GenreMarqueMoins), (TCellules{{1, ppj + 5}}));
  o->JoursPlanning = {0, 1};
  EXPECT_EQ(Marquees(*Grilles(Professeurs(2)), GenreMarqueMoins), (TCellules{{1, 2}, {1, 3}, {1, ppj + 5}}));
}

TEST_F(GrillesPlanningEcole, UneSemaineDontLeJourEstFerieNAniCoursNiIndisponibilite) {
  const std::uint32_t p0 = ecole.Professeurs[0];
  CoursA(0, 2, 2, {p0});
  ASSERT_NE(essai::CreerIndisponibiliteDure(base, GenreProfesseur, p0, 5, 6, ecole), 0u) << ecole.Erreur;
  const TGrilleSemaine g = GrilleDeBase(base);
  const double lundi = g.DebutAnnee + 7.0 * 2 + JourOuvreNumero(g, 0);
  ASSERT_TRUE(CreerJourFerie(base, lundi, lundi));
  o->RenduGrille->Disponibilites = MarqueMoins;
  o->Semaines = Domaine::Intervalle(3, 3);
  o->Periode = 0;
  auto s = Grilles(Professeurs(1));
  EXPECT_TRUE(Blocs(*s).empty());
  EXPECT_TRUE(Marquees(*s, GenreMarqueMoins).empty());
  EXPECT_EQ(s->TexteTravers(1, 0, *o), TraduireOuCle("WinImpressionRessourceGrilleFerie"));
  // Another week: both shown, no mention.
  o->Semaines = Domaine::Intervalle(4, 4);
  s = Grilles(Professeurs(1));
  EXPECT_EQ(Blocs(*s), (std::vector<TBloc>{{1, 2, 2}}));
  EXPECT_EQ(Marquees(*s, GenreMarqueMoins).size(), 2u);
  EXPECT_EQ(s->TexteTravers(1, 0, *o), "");
}

TEST_F(GrillesPlanningEcole, DemiJourneesLibresHachureesSurChaqueLigne) {
  // Tuesday afternoon is the school's free half-day.
  ASSERT_NO_FATAL_FAILURE(DemiJourneeLibre(1, 1));
  const TGrilleSemaine g = GrilleDeBase(base);
  o->RenduGrille->Disponibilites = MarqueHachure;
  const auto fermees = [&](TJoursGrilles& s) {
    std::set<std::uint32_t> positions;
    const auto cellules = Marquees(s, GenreMarqueFerme);
    for (const auto& c : cellules) positions.insert(c.second);
    return std::make_pair(static_cast<std::int32_t>(cellules.size()), positions);
  };
  // Chained Monday and Tuesday: Tuesday's afternoon steps on both lines; one day per grid, the
  // steps of that day.
  o->JoursPlanning = {0, 1};
  const auto [n, p] = fermees(*Grilles(Professeurs(2)));
  ASSERT_FALSE(p.empty());
  EXPECT_EQ(n, 2 * static_cast<std::int32_t>(p.size()));
  EXPECT_EQ(*p.begin(), ppj + g.DebutApresMidi);
  EXPECT_EQ(*p.rbegin(), 2 * ppj - 1);
  o->SansEnchainementDesJours = true;
  auto s = Grilles(Professeurs(2));
  EXPECT_TRUE(fermees(*s).second.empty());
  s->Suivante();
  const auto [n2, p2] = fermees(*s);
  ASSERT_FALSE(p2.empty());
  EXPECT_EQ(n2, 2 * static_cast<std::int32_t>(p2.size()));
  EXPECT_EQ(*p2.begin(), g.DebutApresMidi);
  EXPECT_EQ(p2.size(), p.size());
}

TEST_F(GrillesPlanningEcole, OptionsLuesCleParCleEtBornees) {
  Options(PlanningGeneral);
  o->GrilleAImprimer = 1;
  o->JoursPlanning = {3, 1};
  o->ContenuTitre = BitImp(impTitrePole);
  o->RenduRessourceTitre = BitImp(impLigneAbreviation);
  o->SansEnchainementDesJours = o->EstPlanningParPeriode = true;
  o->GetRenduCours(RenduPlanningClasse)->Salle.Actif = false;
  o->GetRenduCours(RenduPlanningSalle)->Matiere.Actif = false;
  TPossede<TProprietes> sac = CreerPossede<TProprietes>();
  o->EcrireProprietes(*sac);
  EXPECT_TRUE(sac->Existe("JoursPlanning.Jour1"));
  EXPECT_TRUE(sac->Existe("RenduCoursPlanning.Classe"));
  TOptionsImprimablePlanning relues(PlanningGeneral);
  relues.LireProprietes(*sac);
  EXPECT_EQ(relues.GrilleAImprimer, 1);
  EXPECT_EQ(relues.JoursPlanning, (TypeJoursPlanning{3, 1}));
  EXPECT_EQ(relues.ContenuTitre, BitImp(impTitrePole));
  EXPECT_EQ(relues.RenduRessourceTitre, BitImp(impLigneAbreviation));
  EXPECT_TRUE(relues.SansEnchainementDesJours && relues.EstPlanningParPeriode);
  EXPECT_FALSE(relues.GetRenduCours(RenduPlanningClasse)->Salle.Actif);
  EXPECT_TRUE(relues.GetRenduCours(RenduPlanningClasse)->Matiere.Actif);
  EXPECT_FALSE(relues.GetRenduCours(RenduPlanningSalle)->Matiere.Actif);
  // Outside values: the days once each, 0 to 6; the other keys out of their bounds keep theirs;
  // an absent key keeps its value, each present one is read whatever comes before it.
  TPossede<TProprietes> abime = CreerPossede<TProprietes>();
  abime->Ajouter("GrilleAImprimer", ValeurPropEntier(5));
  abime->Ajouter("JoursPlanning", ValeurPropProprietes(CreerPossede<TProprietes>()));
  for (const auto& [cle, v] : std::vector<std::pair<const char*, std::int32_t>>{
           {"JoursPlanning.Jour0", 9}, {"JoursPlanning.Jour1", 2}, {"JoursPlanning.Jour2", 2}, {"JoursPlanning.Jour4", 6},
           {"JoursPlanning.Jour5", -1}})
    abime->Ajouter(cle, ValeurPropEntier(v));
  abime->Ajouter("EstPlanningParPeriode", ValeurPropBooleen(true));
  TOptionsImprimablePlanning lues(PlanningProfesseurs);
  lues.LireProprietes(*abime);
  EXPECT_EQ(lues.GrilleAImprimer, 0);
  EXPECT_EQ(lues.JoursPlanning, (TypeJoursPlanning{2, 6}));
  EXPECT_TRUE(lues.EstPlanningParPeriode);
  EXPECT_EQ(lues.ContenuTitre, BitImp(impTitreDatesPlanning));
  EXPECT_TRUE(lues.EstJoursEnchaines());
  lues.SansEnchainementDesJours = true;
  EXPECT_FALSE(lues.Question());
}

}  // namespace
}  // namespace brevanor
