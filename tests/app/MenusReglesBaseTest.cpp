// The menu rules over a real base: every display of every work group made current in turn, on
// a small school built through the orders and on an empty base, and the items that ask the base
// (the whole list extracted, a course available to the calculation, a placed course, the one
// extracted course for the step-by-step search) enabled as their rules say; then the answers
// following the base's changes (extracted, placed, locked courses; named families).
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "OutilsEtatMenus.h"
#include "app/application/BaseApplication.h"
#include "app/application/GroupesDeTravail.h"
#include "app/application/TablesAffichages.h"
#include "app/application/menus/EtatMenusBase.h"
#include "common/ReglagesTemporaires.h"
#include "core/services/Qo.h"
#include "engine/OutilsEcoleOrdres.h"
#include "engine/constraints/MoteurBase.h"
#include "model/courses/Cours.h"
#include "model/meetings/SelectionRencontres.h"
#include "model/orders/Genres.h"
#include "model/establishment/RepartitionCours.h"
#include "model/reference/Disciplines.h"
#include "model/timetable/EmploiDuTemps.h"
#include "model/people/RelationSalles.h"
#include "engine/models/ModeleFonctionnalites.h"
#include "model/reference/classparts/Groupes.h"
#include "model/reference/classparts/OrdresLiensParties.h"
#include "model/reference/classparts/PartiesDeClasse.h"
#include "model/reference/classparts/RelationGroupeComposante.h"
#include "model/reference/year/Periodes.h"
#include "model/timetable/MarquesExtraction.h"
#include "model/timetable/OrdresCoursSurModele.h"
#include "model/timetable/relations/RelationCoursRessource.h"
#include "model/timetable/relations/DomaineAffiche.h"
#include "netbase/NetBaseZoK.h"

namespace brevanor {
namespace {

// The current display as the walk makes it current.
struct TAffichageMenu {
  std::uint8_t K = 0, G = 0;
  std::string Groupe, Onglet, Affichage, Fiche;
  bool Onglets(std::string_view groupe, std::initializer_list<std::string_view> onglets) const {
    if (Groupe != groupe) return false;
    for (std::string_view o : onglets)
      if (Onglet == o) return true;
    return false;
  }
  bool ZA(std::string_view onglet) const { return (Groupe == "ZOK" || Groupe == "ZOKANNUEL") && Onglet == onglet; }
};

// The state over the base, the current display set by the walk.
struct TEtatMenusEcole : TEtatMenusSurBase<TEtatMenusEssai> {
  TNetBase* Base = nullptr;
  bool Logins = false;
  TNetBase* BaseLue() const override { return Base; }
  bool DroitGererLogins() const override { return Logins; }
  void Afficher(const TAffichageMenu& a) {
    Type = a.K, Genre = a.G;
    Groupe = a.Groupe, Onglet = a.Onglet, Affichage = a.Affichage, Fiche = a.Fiche;
  }
};

// Every display of the twelve work groups, its genre that of its notes (else its tab's).
std::vector<TAffichageMenu> TousLesAffichages() {
  std::vector<TAffichageMenu> tous;
  for (const char* cle : {"PRER", "PREV", "PREP", "ZOK", "ZOKANNUEL", "SERV", "GEP", "ABS", "QUOTI", "CONS", "RENC", "COUR"}) {
    const TDeclarationGroupe* groupe = DeclarationGroupeDeTravail(cle);
    if (groupe == nullptr) {
      ADD_FAILURE() << "no work group " << cle;
      continue;
    }
    std::uint8_t genreOnglet = 0;
    for (const TLigneAffichage& ligne : groupe->Lignes) {
      if (ligne.OngletDeclare != nullptr) {
        const TNotesOnglet notes = LireNotesOnglet(ligne.OngletDeclare->Notes);
        genreOnglet = notes.GenreOnglet == 255 ? 0 : notes.GenreOnglet;
      }
      TAffichageMenu a;
      a.K = groupe->TypeAffichage;
      a.G = LireNotesAffichage(ligne.Notes).Genre;
      if (a.G == 0) a.G = genreOnglet;
      a.Groupe = cle, a.Onglet = ligne.Onglet, a.Affichage = ligne.Affichage;
      a.Fiche = ligne.ClasseFiche != nullptr ? ligne.ClasseFiche : "";
      tous.push_back(a);
    }
  }
  return tous;
}

// What the base holds, for the rules of the table.
struct TBaseMenu {
  bool Cours = false;           // normal courses, none placed, none extracted
  std::set<std::uint8_t> Listes;  // the display genres whose lists hold records
};

// The calculation context: courses in the base, a work group of kind 0 to 5 or above 10, and not
// one of the service displays of the yearly timetable.
bool ContexteCalcul(const TAffichageMenu& a, const TBaseMenu& b) {
  const bool servicesAnnuel = a.Groupe == "ZOKANNUEL" && ((a.Onglet == "CLA" && a.Affichage == "SERV") ||
                                                           (a.Onglet == "PROF" && (a.Affichage == "SERV" || a.Affichage == "SERVS")));
  return b.Cours && (a.K <= 5 || a.K > 10) && !servicesAnnuel;
}

// One row per item: enabled when the rule holds on the display over the base.
struct TRegleItem {
  const char* Item;
  std::function<bool(const TAffichageMenu&, const TBaseMenu&)> Actif;
};

const std::vector<TRegleItem>& ReglesDesItems() {
  static const std::vector<TRegleItem> regles{
      // Enabled when the current list is not entirely extracted.
      {"CmdToutExtraire", [](const TAffichageMenu& a, const TBaseMenu& b) { return b.Listes.contains(a.G); }},
      // Hidden on the teachers, students and guardians tabs of the meetings; enabled in the
      // calculation context when a course is available to it and the period is not closed.
      {"Lanceruncalcul1",
       [](const TAffichageMenu& a, const TBaseMenu& b) {
         return ContexteCalcul(a, b) && !a.Onglets("RENC", {"PROF", "ELEVE", "RESP"});
       }},
      {"CmdLancermultcalcul", ContexteCalcul},
      {"Rsultats1", ContexteCalcul},
      // Enabled in the calculation context when a placed course exists: none is placed.
      {"CmdOptimiserZoK1", [](const TAffichageMenu&, const TBaseMenu&) { return false; }},
      {"CmdOptimiserZoK2", [](const TAffichageMenu&, const TBaseMenu&) { return false; }},
      // The step-by-step search asks exactly one extracted course: none is extracted.
      {"CmdChercherDepositionner1", [](const TAffichageMenu&, const TBaseMenu&) { return false; }},
      // Shown on the teachers tab of the timetable work groups, enabled when shown.
      {"CmdExtraireProfsPrincipaux", [](const TAffichageMenu& a, const TBaseMenu&) { return a.ZA("PROF"); }},
      // On a course display with a morning or an afternoon break: a new school has none.
      {"ExtraireLesCoursSoumisAUneRecreation1", [](const TAffichageMenu&, const TBaseMenu&) { return false; }},
      // The class selection is empty.
      {"CmdExtraireProfsPrincipauxSelection", [](const TAffichageMenu&, const TBaseMenu&) { return false; }},
      // Shown in the course, resource and student contexts outside the service displays of the
      // yearly timetable, enabled when shown (meetings aside: none exist).
      {"CmdDefinirExtraction",
       [](const TAffichageMenu& a, const TBaseMenu&) {
         const bool servicesAnnuel = a.Groupe == "ZOKANNUEL" && ((a.Onglet == "CLA" && a.Affichage == "SERV") ||
                                                                  (a.Onglet == "PROF" && (a.Affichage == "SERV" || a.Affichage == "SERVS")));
         return (a.G == 7 || a.G == 2 || a.G == 3 || a.G == 5 || a.G == 6) && !servicesAnnuel;
       }},
      // The ready-made searches of a course display; the site search asks sites beside the
      // default one every base holds, the yearly one several periods: the school has neither.
      {"CmdExtraireCoursNonPlacables", [](const TAffichageMenu& a, const TBaseMenu&) { return a.G == 7; }},
      {"CmdExtraireCoursMalImprimables", [](const TAffichageMenu& a, const TBaseMenu&) { return a.G == 7; }},
      {"CmdExtraireCoursMauvaisePlace", [](const TAffichageMenu& a, const TBaseMenu&) { return a.G == 7; }},
      {"CmdExtraireCoursAvecProblemeSalle", [](const TAffichageMenu& a, const TBaseMenu&) { return a.G == 7; }},
      {"CmdExtraireCoursComplexes", [](const TAffichageMenu& a, const TBaseMenu&) { return a.G == 7; }},
      {"CmdExtraireCoursAsynchrones", [](const TAffichageMenu& a, const TBaseMenu&) { return a.G == 7; }},
      {"CmdCrsProblemeSite", [](const TAffichageMenu&, const TBaseMenu&) { return false; }},
      {"CmdExtraireCoursNonConstantsSurAnnee", [](const TAffichageMenu&, const TBaseMenu&) { return false; }},
      // The study halls' optimisation asks its feature, off.
      {"CmdOptimiserPermanences", [](const TAffichageMenu&, const TBaseMenu&) { return false; }},
      // Solving the failures: in the council work group when councils are to be placed (none),
      // elsewhere when the current period is not closed (none is).
      {"CmdResoudreCoursEnEchec", [](const TAffichageMenu& a, const TBaseMenu&) { return a.K != 10; }},
      // A teacher to specify, a break to take: asked of the extracted courses (none). The
      // breaks' commands are shown only with a break in the grid (none).
      {"CmdPreciserParProfesseur", [](const TAffichageMenu&, const TBaseMenu&) { return false; }},
      {"CmdActiverICExtraits", [](const TAffichageMenu&, const TBaseMenu&) { return false; }},
      {"CmdDeactiverICExtraits", [](const TAffichageMenu&, const TBaseMenu&) { return false; }},
      // Merging and distributing ask of the extracted courses (none).
      {"CmdFusionnerSelection", [](const TAffichageMenu&, const TBaseMenu&) { return false; }},
      {"CmdTransformerCours", [](const TAffichageMenu&, const TBaseMenu&) { return false; }},
      // The MEF search asks the GEP import and the forecast, both off.
      {"CmdExtraireCoursMEFsNonConformes", [](const TAffichageMenu&, const TBaseMenu&) { return false; }},
      // Naming a grouping asks the one extracted course (none).
      {"CmdNommerRegroupement", [](const TAffichageMenu&, const TBaseMenu&) { return false; }},
      {"CmdModifierNomGroupe", [](const TAffichageMenu&, const TBaseMenu&) { return false; }},
      // Adding the grid's selection, the step-by-step search and the place-and-arrange ask a grid
      // open with a course taken: no display window is open.
      {"CmdAjouterSelection", [](const TAffichageMenu&, const TBaseMenu&) { return false; }},
      {"CmdTrouverunesolution", [](const TAffichageMenu&, const TBaseMenu&) { return false; }},
      {"CmdPlacerAmenager", [](const TAffichageMenu&, const TBaseMenu&) { return false; }},
      // The course sheet's switch is on: it can be turned off, not on.
      {"CmdDesactiverFicheCours", [](const TAffichageMenu&, const TBaseMenu&) { return true; }},
      {"CmdActiverFicheCours", [](const TAffichageMenu&, const TBaseMenu&) { return false; }},
      // The students of the parts and the groups' filling ask a part or a group selected.
      {"CmdSupprimerElevesDesParties", [](const TAffichageMenu&, const TBaseMenu&) { return false; }},
      {"CmdRemplirGroupes", [](const TAffichageMenu&, const TBaseMenu&) { return false; }},
  };
  return regles;
}

class MenusReglesBase : public ::testing::Test {
 protected:
  void SetUp() override {
    Base = Contexte.BaseParNumero(0);
    Base->CreerBase((Reglages.Dossier() / "ecole.ZOK").string(), {}, nullptr);
    Contexte.DefinirNumeroBaseCourante(0);
    std::string erreur;
    ASSERT_NE(InstallerMoteurBase(Contexte, 0, &erreur), nullptr) << erreur;
    Etat.Base = Base;
  }
  void TearDown() override { LibererMoteurBase(Contexte, 0); }
  // The school, its courses then put in the displayed weeks (the whole year) as the program
  // does once the weeks are chosen.
  void ConstruireEcole() {
    ASSERT_TRUE(essai::ConstruireEcoleParOrdres(Base, essai::DescriptionPetiteEcole(), Ecole)) << Ecole.Erreur;
    RecalculerDansDomaineDesCours(Contexte, 0);
  }

  // Every row of the table on every display.
  void ComparerAvecLaTable(const TBaseMenu& b) {
    // One model for the walk, as the program keeps its own between the passes.
    TModeleMenus m = CreerModeleMenus();
    for (const TAffichageMenu& a : TousLesAffichages()) {
      Etat.Afficher(a);
      TContexteMiseAJourMenusVedaderir(Etat, true).MettreAJour(m);
      for (const TRegleItem& r : ReglesDesItems())
        EXPECT_EQ(m.Item(r.Item).Enabled, r.Actif(a, b))
            << r.Item << " on " << a.Groupe << "/" << a.Onglet << "/" << a.Affichage << " (genre " << int(a.G) << ")";
    }
  }
  // The course's record written with its state or mark changed (working fields and the state
  // as a placement leaves them).
  void ModifierCours(std::uint32_t cours, const std::function<void(TypeCours&)>& changer) {
    TypeCours c;
    ASSERT_TRUE(TCours::Lire(Base, cours, c));
    changer(c);
    ASSERT_TRUE(TypeQo::Modifier(TCours::Table(Base)->Curseur(), cours, &c));
  }
  bool Actif(const char* item) { return AppliquerReglesEssai(Etat).Item(item).Enabled; }
  void AfficherCours() { Etat.Afficher({4, 7, "ZOK", "COURS", "LISTE", "TFicheAffichageEnListe"}); }

  TReglagesTemporaires Reglages;
  TContexteApplication Contexte{&CreerBaseApplication};
  TNetBase* Base = nullptr;
  TEtatMenusEcole Etat;
  essai::TEcoleConstruite Ecole;
};

TEST_F(MenusReglesBase, SurLEcoleChaqueAffichageSuitLaTable) {
  ASSERT_NO_FATAL_FAILURE(ConstruireEcole());
  // Subjects, teachers, classes, groups, rooms and courses; no student, no guardian.
  ComparerAvecLaTable({true, {1, 2, 3, 5, 6, 7}});
}

TEST_F(MenusReglesBase, SurUneBaseVideChaqueAffichageSuitLaTable) { ComparerAvecLaTable({false, {}}); }

TEST_F(MenusReglesBase, LesListesEntierementExtraitesNeLeProposentPlus) {
  ASSERT_NO_FATAL_FAILURE(ConstruireEcole());
  struct TListe {
    std::uint8_t GenreAffichage, GenreMarque;
    const std::vector<std::uint32_t>* Enregistrements;
  };
  for (const TListe& l : {TListe{2, 0, &Ecole.Professeurs}, TListe{3, 2, &Ecole.Classes}, TListe{5, 1, &Ecole.Groupes},
                          TListe{6, 4, &Ecole.Salles}}) {
    Etat.Afficher({4, l.GenreAffichage, "ZOK", "", "LISTE", ""});
    EXPECT_TRUE(Actif("CmdToutExtraire")) << int(l.GenreAffichage);
    ASSERT_TRUE(SetExtraitTousGenre(Base, l.GenreMarque, true));
    EXPECT_FALSE(Actif("CmdToutExtraire")) << int(l.GenreAffichage);
    // A room a room group holds stands for its group: one outside any group.
    std::uint32_t retire = 0;
    for (const std::uint32_t n : *l.Enregistrements)
      if (retire == 0 && (l.GenreMarque != 4 || TRelationSalles::GroupeDeSalle(Base, n) == 0)) retire = n;
    ASSERT_TRUE(SetExtraitGenre(Base, l.GenreMarque, retire, false));
    EXPECT_TRUE(Actif("CmdToutExtraire")) << int(l.GenreAffichage);
  }
  AfficherCours();
  EXPECT_TRUE(Actif("CmdToutExtraire"));
  ExtraireTousLesCours(Base, true, false);
  EXPECT_FALSE(Actif("CmdToutExtraire"));
}

TEST_F(MenusReglesBase, LeCalculEtLOptimisationSuiventLEtatDesCours) {
  ASSERT_NO_FATAL_FAILURE(ConstruireEcole());
  AfficherCours();
  EXPECT_TRUE(Actif("Lanceruncalcul1"));
  EXPECT_FALSE(Actif("CmdOptimiserZoK1"));
  // One course placed: the timetables can be optimised.
  const std::uint32_t premier = Ecole.Cours.front();
  ASSERT_NO_FATAL_FAILURE(ModifierCours(premier, [](TypeCours& c) { c.Etat = EC_Pose; }));
  EXPECT_TRUE(Actif("CmdOptimiserZoK1"));
  EXPECT_TRUE(Actif("CmdOptimiserZoK2"));
  // Every course imposed: none is left to the calculation.
  for (const std::uint32_t cours : Ecole.Cours) ASSERT_NO_FATAL_FAILURE(ModifierCours(cours, [](TypeCours& c) { c.Etat = EC_Impose; }));
  EXPECT_FALSE(Actif("Lanceruncalcul1"));
  EXPECT_FALSE(Actif("CmdLancermultcalcul"));
  EXPECT_TRUE(Actif("CmdOptimiserZoK1"));
}

TEST_F(MenusReglesBase, LaRecherchePasAPasDemandeUnSeulCoursExtraitLibre) {
  ASSERT_NO_FATAL_FAILURE(ConstruireEcole());
  AfficherCours();
  std::vector<std::uint32_t> simples;
  for (const std::uint32_t cours : Ecole.Cours)
    if (TCours::GetParente(Base, cours) == PC_CoursSimple) simples.push_back(cours);
  ASSERT_GE(simples.size(), 2u);
  MarquerExtractionCours(Base, simples[0], true, false);
  EXPECT_TRUE(Actif("CmdChercherDepositionner1"));
  EXPECT_FALSE(Etat.TousCoursExtraitsVerrouilles());
  // Two extracted: no longer one course to search.
  MarquerExtractionCours(Base, simples[1], true, false);
  EXPECT_FALSE(Actif("CmdChercherDepositionner1"));
  MarquerExtractionCours(Base, simples[1], false, false);
  // The one extracted course locked, or failed.
  ASSERT_NO_FATAL_FAILURE(ModifierCours(simples[0], [](TypeCours& c) { c.Etat = EC_ToujoursPose; }));
  EXPECT_FALSE(Actif("CmdChercherDepositionner1"));
  EXPECT_TRUE(Etat.TousCoursExtraitsVerrouilles());
  ASSERT_NO_FATAL_FAILURE(ModifierCours(simples[0], [](TypeCours& c) { c.Etat = EC_EnEchec; }));
  EXPECT_FALSE(Actif("CmdChercherDepositionner1"));
  EXPECT_FALSE(Etat.TousCoursExtraitsVerrouilles());
}

TEST_F(MenusReglesBase, LesCoursExtraitsSurToutLAnneeDebordentDesPeriodes) {
  ASSERT_NO_FATAL_FAILURE(ConstruireEcole());
  // Two terms beside the whole year, made by their order.
  std::uint32_t periode = 0, autre = 0;
  ASSERT_TRUE(CreerPeriode(Base, "T1", TypeDomaineHebdomadaire::Intervalle(1, 20), nullptr, 0, &periode));
  ASSERT_TRUE(CreerPeriode(Base, "T2", TypeDomaineHebdomadaire::Intervalle(21, 52), nullptr, 0, &autre));
  EXPECT_FALSE(Etat.CoursExtraitsDansPlusieursPeriodes());
  const std::uint32_t cours = Ecole.Cours.front();
  MarquerExtractionCours(Base, cours, true, false);
  EXPECT_TRUE(Etat.CoursExtraitsDansPlusieursPeriodes());
  // Its weeks within the period's: the extraction lies in one period.
  const TypeDomaineHebdomadaire semaines = TPeriode::GetDomaine(Base, periode);
  ASSERT_NO_FATAL_FAILURE(ModifierCours(cours, [&](TypeCours& c) { c.DomainePotentiel = c.DomainePotentiel & semaines; }));
  EXPECT_FALSE(Etat.CoursExtraitsDansPlusieursPeriodes());
}

// A course the calculation would place across a break: the break's commands for the
// extracted courses follow the extraction and the place of the course (the place in its day).
TEST_F(MenusReglesBase, LaRecreationSeProposeAuxCoursExtraitsQuiLaTraversent) {
  ASSERT_NO_FATAL_FAILURE(ConstruireEcole());
  AfficherCours();
  auto* produit = dynamic_cast<TNetBaseZoK*>(Base);
  ASSERT_NE(produit, nullptr);
  produit->Infos().InterClasse = {1, 0, 4, 255};  // a morning break after step 4
  std::uint32_t simple = 0;
  for (const std::uint32_t cours : Ecole.Cours)
    if (simple == 0 && TCours::GetParente(Base, cours) == PC_CoursSimple) simple = cours;
  ASSERT_NE(simple, 0u);
  const std::uint32_t pasParJour = produit->Infos().PasParJour;
  struct TCas {
    std::uint32_t Place, Duree;
    std::uint8_t Etat;
    bool Extrait, Attendu;
  };
  for (const TCas& k : {TCas{3, 2, EC_Pose, true, true}, TCas{pasParJour + 2, 4, EC_Pose, true, true},
                        TCas{4, 2, EC_Pose, true, false}, TCas{1, 3, EC_Pose, true, false},
                        TCas{3, 2, EC_Pose, false, false}, TCas{3, 2, EC_NonPlace, true, false}}) {
    ASSERT_NO_FATAL_FAILURE(ModifierCours(simple, [&](TypeCours& c) {
      c.Place = k.Place, c.Duree = k.Duree, c.Etat = k.Etat, c.EstExtrait = k.Extrait ? 1 : 0;
    }));
    const TModeleMenus m = AppliquerReglesEssai(Etat);
    EXPECT_TRUE(m.Item("CmdActiverICExtraits").Visible);
    EXPECT_EQ(m.Item("CmdActiverICExtraits").Enabled, k.Attendu) << k.Place << "+" << k.Duree;
    EXPECT_EQ(m.Item("CmdDeactiverICExtraits").Enabled, k.Attendu) << k.Place << "+" << k.Duree;
  }
}

// A course extracted without any teacher has one to specify; one with its teachers has not.
TEST_F(MenusReglesBase, UnCoursExtraitSansProfesseurEstAPreciser) {
  ASSERT_NO_FATAL_FAILURE(ConstruireEcole());
  AfficherCours();
  std::uint32_t avec = 0;
  for (const std::uint32_t cours : Ecole.Cours)
    if (avec == 0 && TCours::GetParente(Base, cours) == PC_CoursSimple &&
        TRelationCoursRessource::NombreRessourcesDuCoursDeGenreSurDomaine(Base, cours, GenreProfesseur,
                                                                          TypeDomaineHebdomadaire::AnneeEntiere()) > 0)
      avec = cours;
  ASSERT_NE(avec, 0u);
  MarquerExtractionCours(Base, avec, true, false);
  EXPECT_FALSE(Actif("CmdPreciserParProfesseur"));
  // The same course made again by the timetable's order, without its relations.
  TypeCours modele;
  ASSERT_TRUE(TCours::Lire(Base, avec, modele));
  modele.Position = modele.Ident = 0;
  modele.Etat = EC_NonPlace;
  modele.Place = TCours::NonPlace(Base);
  modele.EstExtrait = 0;
  TPossede<TOrdreCreerCoursSurModele> ordre = CreerPossede<TOrdreCreerCoursSurModele>(&Contexte, 0u, modele);
  TResultat* r = ordre->Executer();
  ASSERT_TRUE(r == nullptr || !r->EstErreur());
  ASSERT_NE(ordre->CoursCree, 0u);
  EXPECT_FALSE(Actif("CmdPreciserParProfesseur")) << "not extracted";
  MarquerExtractionCours(Base, ordre->CoursCree, true, false);
  EXPECT_TRUE(Actif("CmdPreciserParProfesseur"));
  MarquerExtractionCours(Base, avec, false, false);
  EXPECT_TRUE(Actif("CmdPreciserParProfesseur"));
}

// Two extracted courses of normal teaching can be merged, one cannot; an unplaced simple course
// can be distributed, a placed one or a father cannot.
TEST_F(MenusReglesBase, LaFusionEtLaDistributionDemandentDesCoursExtraitsQuiLeSupportent) {
  ASSERT_NO_FATAL_FAILURE(ConstruireEcole());
  AfficherCours();
  std::vector<std::uint32_t> simples;
  std::uint32_t pere = 0;
  for (const std::uint32_t cours : Ecole.Cours) {
    if (TCours::GetParente(Base, cours) == PC_CoursSimple) simples.push_back(cours);
    if (pere == 0 && TCours::GetParente(Base, cours) == PC_CoursPere) pere = cours;
  }
  ASSERT_GE(simples.size(), 2u);
  ASSERT_NE(pere, 0u);
  ASSERT_NO_FATAL_FAILURE(ModifierCours(simples[0], [](TypeCours& c) { c.Etat = EC_Pose; }));
  MarquerExtractionCours(Base, simples[0], true, false);
  EXPECT_FALSE(Actif("CmdFusionnerSelection"));
  EXPECT_FALSE(Actif("CmdTransformerCours")) << "placed";
  MarquerExtractionCours(Base, pere, true, false);
  EXPECT_TRUE(Actif("CmdFusionnerSelection"));
  EXPECT_FALSE(Actif("CmdTransformerCours")) << "a father";
  ASSERT_NO_FATAL_FAILURE(ModifierCours(simples[1], [](TypeCours& c) { c.Etat = EC_NonPlace; }));
  MarquerExtractionCours(Base, simples[1], true, false);
  EXPECT_TRUE(Actif("CmdTransformerCours"));
  // Study halls are no teaching to merge.
  MarquerExtractionCours(Base, pere, false, false);
  ASSERT_NO_FATAL_FAILURE(ModifierCours(simples[1], [](TypeCours& c) { c.StatutCours = SC_Permanence; }));
  EXPECT_FALSE(Actif("CmdFusionnerSelection"));
  EXPECT_FALSE(Actif("CmdTransformerCours"));
}

// The MEF search names the administrative source when the base's MEF conformity follows it.
TEST_F(MenusReglesBase, LaRechercheDesMEFNommeLaSourceQueLaBaseSuit) {
  ASSERT_NO_FATAL_FAILURE(ConstruireEcole());
  AfficherCours();
  Etat.Fonctions = {"ImportGEP", "PrevisionServices"};
  auto* produit = dynamic_cast<TNetBaseZoK*>(Base);
  ASSERT_NE(produit, nullptr);
  EXPECT_FALSE(Etat.MEFDepuisSourceAdministrative());
  EXPECT_EQ(AppliquerReglesEssai(Etat).Item("CmdExtraireCoursMEFsNonConformes").CleLegende,
            "FicMenusExtraireCoursMEFsNonConformesZoK");
  produit->Infos().ConformiteMEF() = 1;
  EXPECT_TRUE(Etat.MEFDepuisSourceAdministrative());
  EXPECT_EQ(Etat.NomSourceAdministrative(), "GEP / STS");  // a new base
  Etat.Fonctions.insert("LecturePROSEC");
  EXPECT_EQ(Etat.NomSourceAdministrative(), "PROECO / STS");
  const TModeleMenus m = AppliquerReglesEssai(Etat);
  EXPECT_EQ(m.Item("CmdExtraireCoursMEFsNonConformes").CleLegende, "FicMenusExtraireCoursMEFsNonConformesGEP");
  EXPECT_TRUE(m.Item("CmdExtraireCoursMEFsNonConformes").Visible);
}

// The MEF search is enabled by a link of a forecast class to a MEF, or, when the base follows
// its administrative source, by a subject-MEF relation read from that source; the meetings' list
// defines an extraction once the base holds a meeting.
TEST_F(MenusReglesBase, LesRecherchesSuiventLesArticlesQueLaBaseContient) {
  ASSERT_NO_FATAL_FAILURE(ConstruireEcole());
  AfficherCours();
  Etat.Fonctions = {"ImportGEP", "PrevisionServices"};
  EXPECT_TRUE(AppliquerReglesEssai(Etat).Item("CmdExtraireCoursMEFsNonConformes").Visible);
  EXPECT_FALSE(Actif("CmdExtraireCoursMEFsNonConformes"));
  EXPECT_FALSE(Etat.AvecRencontres());
  EXPECT_FALSE(Etat.AvecRelationsMatiereMEFSource());
  EXPECT_TRUE(etatmenus::AvecArticleDuGenre(Base, "COURS"));
  EXPECT_FALSE(etatmenus::AvecArticleDuGenre(Base, "GENREINCONNU"));
  EXPECT_FALSE(etatmenus::AvecArticleDuGenre(nullptr, "COURS"));
  // A record written straight into each table, as a read base would hold it.
  const std::vector<std::uint8_t> zeros(512, 0);
  for (const char* genre : {"RELATIONCLASSEPREVMEF", "RELATIONMATIEREMEFGEP", "RENCONTRE"}) {
    TNetGenre* t = TableDuGenre(Base, genre);
    ASSERT_NE(t, nullptr) << genre;
    ASSERT_NE(TypeQo::AjouterDepuisTampon(t->Curseur(), zeros.data()), 0u) << genre;
  }
  EXPECT_TRUE(Etat.AvecRelationsClassePrevisionMEF());
  EXPECT_TRUE(Actif("CmdExtraireCoursMEFsNonConformes"));
  EXPECT_TRUE(Etat.AvecRelationsMatiereMEFSource());
  EXPECT_TRUE(Etat.AvecRencontres());
}

// A room of a room group can give its place back to its group; a room outside any group cannot.
TEST_F(MenusReglesBase, UneSalleDUnGroupePeutLeRetablir) {
  ASSERT_NO_FATAL_FAILURE(ConstruireEcole());
  std::uint32_t membre = 0, seule = 0;
  for (const std::uint32_t salle : Ecole.Salles) {
    if (TRelationSalles::GroupeDeSalle(Base, salle) != 0) {
      if (membre == 0) membre = salle;
    } else if (seule == 0 && !TRelationSalles::EstGroupeOuAMembres(Base, salle)) {
      seule = salle;
    }
  }
  ASSERT_NE(membre, 0u);
  ASSERT_NE(seule, 0u);
  EXPECT_TRUE(etatmenus::SalleDansGroupeRetablissable(Base, {seule, membre}));
  EXPECT_FALSE(etatmenus::SalleDansGroupeRetablissable(Base, {seule}));
  EXPECT_FALSE(etatmenus::SalleDansGroupeRetablissable(Base, {}));
  EXPECT_FALSE(etatmenus::SalleDansGroupeRetablissable(nullptr, {membre}));
}

// Of the selected courses, a father distributed by teacher is personalised; of the selected
// groups, any but the empty group may be deleted.
TEST_F(MenusReglesBase, LesCoursPersonnalisesEtLesGroupesSupprimablesDeLaSelection) {
  ASSERT_NO_FATAL_FAILURE(ConstruireEcole());
  std::uint32_t pere = 0, simple = 0;
  for (const std::uint32_t cours : Ecole.Cours) {
    const std::uint8_t parente = TCours::GetParente(Base, cours);
    if (pere == 0 && parente == PC_CoursPere) pere = cours;
    if (simple == 0 && parente == PC_CoursSimple) simple = cours;
  }
  ASSERT_NE(pere, 0u);
  ASSERT_NE(simple, 0u);
  EXPECT_FALSE(etatmenus::CoursPersonnalise(Base, {pere, simple}));
  for (const std::uint32_t cours : {pere, simple})
    ASSERT_NO_FATAL_FAILURE(ModifierCours(cours, [](TypeCours& c) { c.ModeRepartitionReel = MR_Simple; }));
  EXPECT_TRUE(etatmenus::CoursPersonnalise(Base, {simple, pere}));
  EXPECT_FALSE(etatmenus::CoursPersonnalise(Base, {simple})) << "a simple course is no distribution";
  EXPECT_FALSE(etatmenus::CoursPersonnalise(Base, {}));

  ASSERT_FALSE(Ecole.Groupes.empty());
  const std::uint32_t vide = TAccesGroupes::NumeroVide(Base);
  ASSERT_NE(vide, 0u);
  EXPECT_TRUE(etatmenus::GroupeSupprimable(Base, {vide, Ecole.Groupes.front()}));
  EXPECT_FALSE(etatmenus::GroupeSupprimable(Base, {vide}));
  EXPECT_FALSE(etatmenus::GroupeSupprimable(Base, {}));
  EXPECT_FALSE(etatmenus::GroupeSupprimable(nullptr, {Ecole.Groupes.front()}));
}

// One extracted course gathering two classes can be given a group's name; once a group is in
// it, it is a named grouping whose name can be changed.
TEST_F(MenusReglesBase, UnCoursExtraitDeDeuxClassesSeNommeUnGroupeLeRendNomme) {
  ASSERT_NO_FATAL_FAILURE(ConstruireEcole());
  AfficherCours();
  const TypeDomaineHebdomadaire annee = TypeDomaineHebdomadaire::AnneeEntiere();
  const auto nombre = [&](std::uint32_t cours, std::uint8_t genre) {
    return TRelationCoursRessource::NombreRessourcesDuCoursDeGenreSurDomaine(Base, cours, genre, annee);
  };
  // Simple courses of one class alone.
  std::vector<std::uint32_t> dUneClasse;
  for (const std::uint32_t c : Ecole.Cours)
    if (TCours::GetParente(Base, c) == PC_CoursSimple && nombre(c, GenreClasse) == 1 && nombre(c, GenreGroupe) == 0 &&
        nombre(c, GenrePartieDeClasse) == 0)
      dUneClasse.push_back(c);
  ASSERT_GE(dUneClasse.size(), 2u);
  const std::uint32_t cours = dUneClasse[0], autre = dUneClasse[1];
  TEmploiDuTemps* edt = TEmploiDuTemps::Instance(Contexte, 0);
  ASSERT_NE(edt, nullptr);
  MarquerExtractionCours(Base, cours, true, false);
  EXPECT_FALSE(Actif("CmdNommerRegroupement")) << "one class";
  std::uint32_t deuxieme = 0;
  for (const std::uint32_t classe : Ecole.Classes)
    if (deuxieme == 0 && TRelationCoursRessource::RelationsDuCoursPourRessource(Base, cours, GenreClasse, classe).empty())
      deuxieme = classe;
  ASSERT_NE(deuxieme, 0u);
  ASSERT_EQ(ModifierRessourcesUnCours(*edt, cours, GenreClasse, {}, {deuxieme}, annee), 0u);
  ASSERT_EQ(nombre(cours, GenreClasse), 2u);
  EXPECT_TRUE(Actif("CmdNommerRegroupement"));
  EXPECT_FALSE(Actif("CmdModifierNomGroupe"));
  // Two extracted courses: none is the one to name.
  MarquerExtractionCours(Base, autre, true, false);
  EXPECT_FALSE(Actif("CmdNommerRegroupement"));
  MarquerExtractionCours(Base, autre, false, false);
  ASSERT_FALSE(Ecole.Groupes.empty());
  ASSERT_EQ(ModifierRessourcesUnCours(*edt, cours, GenreGroupe, {}, {Ecole.Groupes.front()}, annee), 0u);
  EXPECT_FALSE(Actif("CmdNommerRegroupement")) << "named already";
  EXPECT_TRUE(Actif("CmdModifierNomGroupe"));
}

// Rows selected together for one new course: classes of their own, a part of another class;
// not a class with its own part, nor two parts the relation of class parts links; groups by
// their components.
TEST_F(MenusReglesBase, LaSelectionPartageUnCoursSansEleveEnDouble) {
  ASSERT_NO_FATAL_FAILURE(ConstruireEcole());
  ASSERT_GE(Ecole.Classes.size(), 3u);
  const std::uint32_t c1 = Ecole.Classes[0], c2 = Ecole.Classes[1], c3 = Ecole.Classes[2];
  const std::vector<std::uint32_t> parties1 = TAccesPartiesDeClasse::PartiesDeClasse(Base, c1);
  const std::vector<std::uint32_t> parties2 = TAccesPartiesDeClasse::PartiesDeClasse(Base, c2);
  ASSERT_GE(parties1.size(), 2u);
  ASSERT_FALSE(parties2.empty());
  using R = std::pair<std::uint8_t, std::uint32_t>;
  struct TCas {
    std::vector<R> Selection;
    bool Attendu;
  };
  for (const TCas& k : {TCas{{{2, c1}, {2, c2}, {2, c3}}, true}, TCas{{{2, c1}, {3, parties2[0]}}, true},
                        TCas{{{2, c1}, {3, parties1[0]}}, false}, TCas{{{3, parties1[0]}, {3, parties1[1]}}, true},
                        TCas{{{2, c1}, {2, c1}}, false}})
    EXPECT_EQ(etatmenus::CompatiblesPourCoursCommun(Base, k.Selection), k.Attendu) << k.Selection.size();
  // The two halves linked: their pupils meet.
  TypeRelationPartiesDeClasse lien;
  lien.Partie1 = parties1[0], lien.Partie2 = parties1[1];
  ASSERT_TRUE(CreerRelationPartiesDeClasse(Base, lien, nullptr));
  EXPECT_FALSE(etatmenus::CompatiblesPourCoursCommun(Base, {{3, parties1[0]}, {3, parties1[1]}}));
  EXPECT_FALSE(etatmenus::CompatiblesPourCoursCommun(Base, {{3, parties1[1]}, {3, parties1[0]}}));
  // A group holding a class is no company for a group holding that class's part.
  ASSERT_TRUE(CreerGroupe(Base, "GP1"));
  const std::uint32_t avecPartie = TAccesGroupes::ChercherParNom(Base, "GP1");
  ASSERT_TRUE(CreerComposanteDeGroupe(Base, avecPartie, parties1[0], 3, nullptr));
  ASSERT_TRUE(CreerGroupe(Base, "G3E"));
  const std::uint32_t autre = TAccesGroupes::ChercherParNom(Base, "G3E");
  ASSERT_TRUE(CreerComposanteDeGroupe(Base, autre, c3, 2, nullptr));
  ASSERT_TRUE(CreerComposanteDeGroupe(Base, Ecole.Groupes.front(), c1, 2, nullptr) ||
              TRelationGroupeComposante::Numero(Base, Ecole.Groupes.front(), 2, c1) != 0);
  EXPECT_FALSE(etatmenus::CompatiblesPourCoursCommun(Base, {{1, Ecole.Groupes.front()}, {1, avecPartie}}));
  EXPECT_TRUE(etatmenus::CompatiblesPourCoursCommun(Base, {{1, avecPartie}, {1, autre}}));
  EXPECT_FALSE(etatmenus::CompatiblesPourCoursCommun(nullptr, {{2, c1}, {2, c2}}));
}

// The base's settings that show Edit commands: student management (the optional links of the
// parts), disciplines beside the empty one, the teachers' school-life data (their Internet
// passwords).
TEST_F(MenusReglesBase, LesReglagesDeLaBaseMontrentLeursCommandes) {
  ASSERT_NO_FATAL_FAILURE(ConstruireEcole());
  auto* produit = dynamic_cast<TNetBaseZoK*>(Base);
  ASSERT_NE(produit, nullptr);
  Etat.Afficher({4, 3, "ZOK", "CLA", "LISTE", "TFicheAffichageEnListe"});
  TModeleMenus m = AppliquerReglesEssai(Etat);
  EXPECT_FALSE(m.Item("CmdSupprimerElevesDesParties").Visible);
  EXPECT_EQ(m.Item("CmdRetablirLiensParDefaut").CleLegende, "WinMenusRetablirLiensParDefaut");
  produit->Infos().InfosGestionEleves[0] = 1;
  m = AppliquerReglesEssai(Etat);
  EXPECT_TRUE(m.Item("CmdSupprimerElevesDesParties").Visible);
  EXPECT_EQ(m.Item("CmdRetablirLiensParDefaut").CleLegende, "WinMenusSupprimerLiensFacultatifs");
  Etat.Afficher({4, 5, "ZOK", "GROUPE", "LISTE", "TFicheAffichageEnListe"});
  EXPECT_TRUE(AppliquerReglesEssai(Etat).Item("CmdRemplirGroupes").Visible);

  AfficherCours();
  EXPECT_FALSE(Etat.BaseAvecDisciplines()) << "the no-discipline record alone";
  EXPECT_FALSE(AppliquerReglesEssai(Etat).Item("CmdModifierDiscipline").Visible);
  ASSERT_TRUE(CreerDiscipline(Base, "LETTRES"));
  EXPECT_TRUE(Etat.BaseAvecDisciplines());
  EXPECT_TRUE(AppliquerReglesEssai(Etat).Item("CmdModifierDiscipline").Visible);

  Etat.Afficher({4, 2, "ZOK", "PROF", "LISTE", "TFicheAffichageEnListe"});
  Etat.Logins = true;
  EXPECT_FALSE(AppliquerReglesEssai(Etat).Item("CmdModifierMDPInternet").Visible);
  Etat.Fonctions.insert("GestionVSDesProfesseur");
  EXPECT_TRUE(AppliquerReglesEssai(Etat).Item("CmdModifierMDPInternet").Visible);
  Etat.Base = nullptr;
  EXPECT_FALSE(Etat.BaseAvecMotsDePasseInternet());
  EXPECT_FALSE(Etat.BaseAvecDisciplines());
  EXPECT_FALSE(Etat.BaseAvecLiensFacultatifs());
}

TEST_F(MenusReglesBase, LesFamillesPortentLeNomQueLaBaseLeurDonne) {
  auto* produit = dynamic_cast<TNetBaseZoK*>(Base);
  ASSERT_NE(produit, nullptr);
  produit->Infos().LibellesExtraction[2] = "Sciences";
  EXPECT_EQ(Etat.NomFamilleCours(3), "Sciences");
  EXPECT_EQ(Etat.NomFamilleCours(1), produit->Infos().LibellesExtraction[0]);
  EXPECT_EQ(Etat.NomFamilleCours(0), "");
  EXPECT_EQ(Etat.NomFamilleCours(8), "");
  const TModeleMenus m = AppliquerReglesEssai(Etat);
  EXPECT_NE(m.Item("CmdNommerFamille3").Legende.find("Sciences"), std::string::npos);
  EXPECT_NE(m.Item("CmdChoisirFamille3").Legende.find("Sciences"), std::string::npos);
}

// The additional hours and the discharges are offered on the teachers as the members of the
// base's "GestionAHE" feature say: AHE_E the additional hours, AHE_A the discharges.
TEST_F(MenusReglesBase, LesHeuresAHEEtLesDechargesSuiventLaFonctionnaliteDeLaBase) {
  auto* produit = dynamic_cast<TNetBaseZoK*>(Base);
  ASSERT_NE(produit, nullptr);
  Etat.Afficher({4, 2, "ZOK", "PROF", "LISTE", "TFicheAffichageEnListe"});
  struct TCas {
    bool AHE_E, AHE_A;
  };
  for (const TCas c : {TCas{false, false}, TCas{true, false}, TCas{false, true}, TCas{true, true}}) {
    SCOPED_TRACE(testing::Message() << "AHE_E " << c.AHE_E << ", AHE_A " << c.AHE_A);
    TypeFonctionnalites f;
    f.Octets[31] = static_cast<std::uint8_t>((c.AHE_A ? 1 : 0) | (c.AHE_E ? 2 : 0));
    DefinirFonctionnalitesDeLaBase(produit->Infos(), f);
    EXPECT_EQ(Etat.GestionAHE("AHE_E"), c.AHE_E);
    EXPECT_EQ(Etat.GestionAHE("AHE_A"), c.AHE_A);
    EXPECT_FALSE(Etat.GestionAHE("GestionAHE"));
    const TModeleMenus m = AppliquerReglesEssai(Etat);
    EXPECT_EQ(m.Item("CmdAffecterAHE").Visible, c.AHE_E);
    EXPECT_EQ(m.Item("CmdAffecterHD").Visible, c.AHE_A);
  }
  Etat.Base = nullptr;
  EXPECT_FALSE(Etat.GestionAHE("AHE_E"));
}

TEST_F(MenusReglesBase, SansBaseRienNEstDemande) {
  Etat.Base = nullptr;
  AfficherCours();
  EXPECT_FALSE(Etat.CoursDisponiblesAuCalcul());
  EXPECT_FALSE(Etat.ListeAvecLignesNonExtraites());
  EXPECT_EQ(Etat.NomFamilleCours(1), "");
  EXPECT_FALSE(Etat.GrilleZoomOuverte());
}

// The meeting grid and the meeting list displays answer from the base's meeting selection: with a
// meeting selected the grid's twins show and the deletion is enabled; without, it is not; another
// display's selection is not the grid's.
TEST_F(MenusReglesBase, LaGrilleEtLaListeDesRencontresSuiventLaSelectionDeLaBase) {
  struct TCas {
    TAffichageMenu Affichage;
    bool Grille, Liste;
  } cas[] = {
      {{11, 2, "RENC", "PROF", "ZOK", "TFicheGrilleRencontre"}, true, false},
      {{11, 17, "RENC", "RESP", "ZOK", "TFicheAffichageOngletGrilleResponsable"}, true, false},
      {{11, 12, "RENC", "RENC", "LISTE", "TFicheAffichageListeRencontre"}, false, true},
      {{11, 2, "RENC", "PROF", "DESI", "TFicheAffDesideratasRencontre"}, false, true},
      {{11, 2, "RENC", "PROF", "DISPO", "TFicheAffIndisponibiliteRencontre"}, false, false},
  };
  for (const TCas& c : cas) {
    SCOPED_TRACE(c.Affichage.Fiche);
    Etat.Afficher(c.Affichage);
    DefinirSelectionRencontres(Base, {});
    EXPECT_EQ(Etat.GrilleRencontresAffichee(), c.Grille);
    EXPECT_FALSE(Etat.RencontresSelectionneesDansGrille());
    EXPECT_FALSE(Etat.SelectionAffichageRencontres());
    if (c.Grille) {
      const TModeleMenus m = AppliquerReglesEssai(Etat);
      EXPECT_TRUE(m.Item("CmdVerrouillerRencontreSelection").Visible) << "the grid's twins";
      EXPECT_FALSE(m.Item("CmdSupprimerSelectionPourRencontre").Enabled) << "nothing selected";
    }
    DefinirSelectionRencontres(Base, {7});
    EXPECT_EQ(Etat.RencontresSelectionneesDansGrille(), c.Grille);
    EXPECT_EQ(Etat.SelectionAffichageRencontres(), c.Liste);
    // (The wishes display's deletion is not offered outside the meetings tab.)
    if (c.Grille || c.Affichage.Onglet == "RENC")
      EXPECT_TRUE(AppliquerReglesEssai(Etat).Item("CmdSupprimerSelectionPourRencontre").Enabled) << "a meeting selected";
  }
  // No current session: nothing extracted; the question is the meetings work group's only.
  EXPECT_FALSE(Etat.RencontresExtraites());
  DefinirSelectionRencontres(Base, {});
}

}  // namespace
}  // namespace brevanor
