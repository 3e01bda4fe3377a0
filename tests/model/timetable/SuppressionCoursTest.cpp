// Deleting courses and changing fathers and children into simple courses through the facade:
// the refusals come before anything is removed, a refused course (or father) is left exactly
// as it was, children made simple keep their absolute places, a father made simple stays on
// its place only when nothing collides there.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "model/FauxEmploiDuTemps.h"
#include "model/FauxListes.h"
#include "model/FauxMoteur.h"
#include "model/OutilsCalendriers.h"
#include "model/OutilsFusion.h"
#include "model/OutilsRelations.h"
#include "model/OutilsSubstituts.h"
#include "model/orders/FormatterOrdres.h"
#include "model/orders/ResultatParCode.h"
#include "model/reference/EtiquetteCours.h"
#include "model/reference/RelationCoursEtiquette.h"
#include "model/timetable/EmploiDuTemps.h"
#include "model/timetable/OperationsCoursSuppression.h"
#include "model/timetable/OrdresSuppressionCours.h"
#include "netbase/FichierReseau.h"
#include "platform/Flux.h"

using namespace brevanor;
using namespace brevanor::test;

namespace {

using TDHSupp = TypeDomaineHebdomadaire;

class TCalendriersSuppression : public TFauxCalendriersEdt {
 public:
  std::map<std::int32_t, TDHSupp> Cloturees;
  TDHSupp SemainesCloturees(std::int32_t rang) override { return Cloturees[rang]; }
};

// Records what the deletion asks of the subsystems without kinds here.
class TFauxLiensExternes : public ILiensExternesCours {
 public:
  std::vector<std::string> Appels;
  std::map<std::uint32_t, std::string> NomsGEP;
  std::uint32_t RefuserGEP = 0;  // the course whose GEP links cannot be deleted
  std::uint32_t LeverGEP = 0;    // the course whose GEP deletion order raises
  TResultat* SupprimerServicesGEP(std::uint32_t cours, std::uint8_t) override {
    Appels.push_back("GEP " + std::to_string(cours));
    if (cours == LeverGEP) LeverErreurParCode(9, cours);
    return cours == RefuserGEP ? Creer<TResultatParCode>(ModuleCours, CodeSuppressionImpossible, cours) : nullptr;
  }
  TResultat* SupprimerGenesConseils(std::uint32_t, std::uint8_t) override { return nullptr; }
  TResultat* SupprimerServicesPrevision(std::uint32_t, std::uint8_t) override { return nullptr; }
  TResultat* SupprimerLiensRepartition(std::uint32_t, std::uint8_t) override { return nullptr; }
  TResultat* SupprimerAnnulations(std::uint32_t cours) override {
    Appels.push_back("annulations " + std::to_string(cours));
    return nullptr;
  }
  std::string NomGroupeServicesGEP(std::uint32_t cours) override { return NomsGEP[cours]; }
  void ReappliquerSemainesCours(std::uint32_t cours) override { Appels.push_back("semaines " + std::to_string(cours)); }
  void MettreAJourPrioritesSalle(std::uint32_t salle) override { Appels.push_back("salle " + std::to_string(salle)); }
};

class SuppressionEssai : public BaseRelationsEssai {
 protected:
  void SetUp() override {
    for (const TGenreTable* g : {&GenreEtiquetteCours, &GenreRelationCoursEtiquette})
      if (GenreParNom(g->Nom) == nullptr) {
        ASSERT_TRUE(EnregistrerGenre(*g)) << DefautDeclaration(*g);
      }
    BaseRelationsEssai::SetUp();
    moteur.Base = base;
    listes.Base = base;
    InstallerServicesListes(contexte, 0, &listes);
    InstallerServicesMoteur(contexte, 0, &moteur);
    calendriersReels = ServicesEmploiDuTemps(contexte, 0).Calendriers;
    ServicesEmploiDuTemps(contexte, 0).Calendriers = &calendriers;
    InstallerLiensExternesCours(contexte, 0, &liens);
    substituts = TFauxLiensSubstitut(base);
    ServicesSubstituts(contexte, 0).Liens = &substituts;
    facade = TEmploiDuTemps::Instance(contexte, 0);
    ASSERT_NE(facade, nullptr);
    nonPlace = TCours::NonPlace(base);
    calendrier = CalendrierEssai(base, 1);
    calendriers.Rangs[calendrier] = 1;
    calendriers.Periodes[calendrier] = TDHSupp::AnneeEntiere();
  }
  void TearDown() override {
    ServicesSubstituts(contexte, 0).Liens = nullptr;
    InstallerLiensExternesCours(contexte, 0, nullptr);
    InstallerServicesListes(contexte, 0, nullptr);
    ServicesEmploiDuTemps(contexte, 0).Calendriers = calendriersReels;
    InstallerServicesMoteur(contexte, 0, nullptr);
    BaseRelationsEssai::TearDown();
  }
  std::uint32_t CreerPlace(std::uint32_t place, std::uint32_t duree, std::uint8_t etat = EC_Pose,
                           const TDHSupp& semaines = TDHSupp::AnneeEntiere()) {
    TypeCours m = Modele(place, duree);
    m.Etat = etat;
    m.Calendrier = calendrier;
    m.DomaineCours = semaines;
    return CreerCours(m);
  }
  // A placed father of duration 6 at the place, children at relative places 0 and 3.
  std::uint32_t CreerPere(std::uint32_t place, std::vector<std::uint32_t>& fils) {
    TypeCours m = Modele(place, 6);
    m.Parente = PC_CoursPere;
    m.Calendrier = calendrier;
    const std::uint32_t pere = CreerCours(m);
    fils = {CreerFils(pere, 0), CreerFils(pere, 3)};
    return pere;
  }
  bool Existe(std::uint32_t cours) const { return TCours::Existe(base, cours); }
  // A label on the course's week 1 (made without the substitution links, which admit labels
  // of ordinary courses only on their links' weeks).
  std::uint32_t Etiqueter(std::uint32_t cours) {
    ServicesSubstituts(contexte, 0).Liens = nullptr;
    TResultatParCode* r = nullptr;
    if (TableEtiquetteCours(base)->NombreArticles() == 0) {
      EXPECT_TRUE(CreerEtiquetteCours(base, "E", &r));
    }
    Liberer(r);
    r = nullptr;
    EXPECT_TRUE(CreerRelationCoursEtiquette(base, cours, NumeroDeLibelleEtiquetteCours(base, "E"), 1, &r));
    Liberer(r);
    ServicesSubstituts(contexte, 0).Liens = &substituts;
    return ExisteRelationCoursEtiquette(base, cours, NumeroDeLibelleEtiquetteCours(base, "E"), 1);
  }

  TFauxMoteur moteur;
  TFauxListes listes;
  TCalendriersSuppression calendriers;
  ICalendriersEmploiDuTemps* calendriersReels = nullptr;
  TFauxLiensExternes liens;
  TFauxLiensSubstitut substituts{nullptr};
  TEmploiDuTemps* facade = nullptr;
  std::uint32_t nonPlace = 0, calendrier = 0;
};

// Missing and locked courses are refused before anything changes; bit 0 deletes a locked
// course after taking it off the grid; a deleted father takes its children and every
// relation with it.
TEST_F(SuppressionEssai, SupprimerDesCoursEtSesRefusPremiers) {
  const std::uint32_t prof = AjouterRessource(GenreProfesseur);
  const std::uint32_t impose = CreerPlace(3, 2, EC_Impose);
  const std::uint32_t toujours = CreerPlace(8, 2, EC_ToujoursPose);
  AjouterRelation(impose, GenreProfesseur, prof);
  ASSERT_NE(Etiqueter(impose), 0u);
  const auto avant = InstantaneGenres(base);

  const std::uint32_t liste[] = {impose, toujours, 9999};
  EXPECT_EQ(SupprimerCours(*facade, liste, 0), (TypeRefusMultiple{{RS_CoursVerrouille, 2}, {RS_CoursInexistant, 1}}));
  EXPECT_EQ(InstantaneGenres(base), avant);
  EXPECT_EQ(moteur.Routines(), "");

  EXPECT_EQ(SupprimerUnCours(*facade, impose, OS_AvecVerrouilles), 0u);
  EXPECT_FALSE(Existe(impose));
  EXPECT_TRUE(TRelationCoursRessource::RelationsDuCours(base, impose).empty());
  EXPECT_TRUE(RelationsDuCours(base, impose).empty());
  EXPECT_EQ(moteur.Routines(), "D");
  EXPECT_EQ(moteur.Appels[0].Semaines, TDHSupp::AnneeEntiere());

  std::vector<std::uint32_t> fils;
  const std::uint32_t pere = CreerPere(10, fils);
  AjouterRelation(fils[1], GenreProfesseur, prof);
  EXPECT_EQ(SupprimerUnCours(*facade, pere, 0), 0u);
  EXPECT_FALSE(Existe(pere));
  EXPECT_FALSE(Existe(fils[0]));
  EXPECT_FALSE(Existe(fils[1]));
  EXPECT_TRUE(TRelationCoursRessource::RelationsDeRessource(base, GenreProfesseur, prof).empty());
  EXPECT_NE(std::find(liens.Appels.begin(), liens.Appels.end(), "GEP " + std::to_string(fils[1])), liens.Appels.end());
}

// Each refusal that comes after the course's first removals undoes them all: an un-placing
// refused (every week closed: 14, unless bit 1 ignores the closures), a child that cannot be
// taken off the grid (the father kept with its place and relations), dependants that cannot
// be deleted (11), a substitution course that cannot be deleted (11).
TEST_F(SuppressionEssai, UnCoursRefuseResteExactementCommeIlEtait) {
  calendriers.Cloturees[1] = TDHSupp::Intervalle(20, 22);
  const std::uint32_t prof = AjouterRessource(GenreProfesseur);
  const std::uint32_t cloture = CreerPlace(3, 2, EC_Pose, TDHSupp::Intervalle(20, 22));
  std::vector<std::uint32_t> fils;
  const std::uint32_t pere = CreerPere(10, fils);
  {
    TypeCours f = Lire(fils[0]);
    f.DomaineCours = TDHSupp::Intervalle(20, 22);
    f.Calendrier = calendrier;
    TNetGenre* t = TableCours();
    ASSERT_TRUE(TypeQo::Modifier(t->Curseur(), fils[0], &f));
  }
  const std::uint32_t dependances = CreerPlace(20, 2);
  const std::uint32_t remplace = CreerPlace(30, 2);
  TypeCours sm = Modele(31, 1);
  sm.StatutCours = SC_Remplacement;
  sm.DomaineCours = TDHSupp::Intervalle(5, 5);
  const std::uint32_t substitut = CreerCours(sm);
  for (std::uint32_t c : {cloture, pere, dependances, remplace}) {
    AjouterRelation(c, GenreProfesseur, prof);
    ASSERT_NE(Etiqueter(c), 0u);
  }
  substituts.Liens.push_back({remplace, substitut, TDHSupp::Intervalle(5, 5)});
  struct Cas {
    const char* nom;
    std::uint32_t cours;
    TypeRefusMultiple refus;
  } cas[] = {
      {"every placed week closed", cloture, {{RS_DeposeRefusee, 1}}},
      {"a child cannot be taken off", pere, {{RS_DeposeRefusee, 1}}},
      {"dependants refused", dependances, {{RS_DependancesNonSupprimees, 1}}},
      {"substitution course refused", remplace, {{RS_DependancesNonSupprimees, 1}}},
  };
  for (const Cas& c : cas) {
    // The substitution course cannot go: its own dependants are refused.
    liens.RefuserGEP = c.cours == remplace ? substitut : dependances;
    const auto avant = InstantaneGenres(base);
    const std::uint32_t un[] = {c.cours};
    EXPECT_EQ(SupprimerCours(*facade, un, 0), c.refus) << c.nom;
    EXPECT_EQ(InstantaneGenres(base), avant) << c.nom;
  }
  EXPECT_EQ(Lire(pere).Etat, EC_Pose);
  EXPECT_EQ(TCours::GetCoursFils(base, pere), fils);

  // Closed weeks ignored: the course goes.
  EXPECT_EQ(SupprimerUnCours(*facade, cloture, OS_IgnorerClotures), 0u);
  EXPECT_FALSE(Existe(cloture));
  // The rooms that host several courses get their priorities after the deletions.
  const std::uint32_t salle = AjouterRessource(GenreSalle);
  ressources.Simultanes[{GenreSalle, salle}] = 2;
  const std::uint32_t avecSalle = CreerPlace(40, 1);
  AjouterRelation(avecSalle, GenreSalle, salle);
  liens.Appels.clear();
  EXPECT_EQ(SupprimerUnCours(*facade, avecSalle, 0), 0u);
  EXPECT_EQ(liens.Appels.back(), "salle " + std::to_string(salle));
}

// Children made simple keep the absolute place they had; the father goes; a father without
// children is only deleted; a father whose deletion is refused keeps its children, which
// leave the list (21).
TEST_F(SuppressionEssai, FilsEnSimplesGardentLeurPlace) {
  std::vector<std::uint32_t> fils, filsRefuse;
  const std::uint32_t pere = CreerPere(10, fils);
  const std::uint32_t refuse = CreerPere(30, filsRefuse);
  liens.RefuserGEP = refuse;
  TypeCours m = Modele(40, 2);
  m.Parente = PC_CoursPere;
  const std::uint32_t seul = CreerCours(m);
  const std::uint32_t simple = CreerPlace(50, 1);
  const auto avantRefuse = Lire(filsRefuse[1]);

  std::vector<std::uint32_t> faits;
  const std::uint32_t liste[] = {pere, refuse, seul, simple};
  EXPECT_EQ(CoursFilsEnSimples(*facade, liste, faits),
            (TypeRefusMultiple{{RS_FilsNonSimples, 1}, {RS_PasUnPere, 1}}));
  EXPECT_EQ(faits, fils);
  EXPECT_EQ(Lire(fils[0]).Place, 10u);
  EXPECT_EQ(Lire(fils[1]).Place, 13u);
  for (std::uint32_t f : fils) {
    EXPECT_EQ(Lire(f).Parente, PC_CoursSimple);
    EXPECT_EQ(Lire(f).CoursPere, f);
  }
  EXPECT_FALSE(Existe(pere));
  EXPECT_FALSE(Existe(seul));
  EXPECT_TRUE(Existe(refuse));
  EXPECT_EQ(TCours::GetCoursFils(base, refuse), filsRefuse);
  EXPECT_EQ(Lire(filsRefuse[1]).Place, avantRefuse.Place);
  EXPECT_EQ(Lire(filsRefuse[1]).Parente, PC_CoursFils);
}

// A child whose write fails (its subject names nothing) rolls its father back whole (21);
// the order answers that write's error only when no later child write succeeded.
TEST_F(SuppressionEssai, FilsEnSimplesQuandUneEcritureEchoue) {
  std::vector<std::uint32_t> filsMauvais, filsBon;
  const std::uint32_t mauvais = CreerPere(10, filsMauvais);
  TypeCours casse = Lire(filsMauvais[1]);
  casse.Matiere = 9999;
  ASSERT_TRUE(TypeQo::Modifier(TableCours()->Curseur(), filsMauvais[1], &casse));
  const std::uint32_t bon = CreerPere(30, filsBon);
  const auto avant = InstantaneGenres(base);

  TPossede<TOrdreCoursFilsEnSimples> seul(Creer<TOrdreCoursFilsEnSimples>(&contexte, 0u, std::vector{mauvais}));
  EXPECT_NE(dynamic_cast<TErreurModification*>(seul->Executer()), nullptr);
  EXPECT_EQ(seul->Refus, (TypeRefusMultiple{{RS_FilsNonSimples, 1}}));
  EXPECT_TRUE(seul->CoursSimples.empty());
  EXPECT_EQ(InstantaneGenres(base), avant);

  TPossede<TOrdreCoursFilsEnSimples> deux(Creer<TOrdreCoursFilsEnSimples>(&contexte, 0u, std::vector{mauvais, bon}));
  EXPECT_EQ(deux->Executer(), nullptr);
  EXPECT_EQ(deux->Refus, (TypeRefusMultiple{{RS_FilsNonSimples, 1}}));
  EXPECT_EQ(deux->CoursSimples, filsBon);
  EXPECT_EQ(TCours::GetCoursFils(base, mauvais), filsMauvais);
  EXPECT_FALSE(Existe(bon));
}

// A teacher relation keeps its group precision only when it is its GEP service's group name.
TEST_F(SuppressionEssai, FilsEnSimplesEtPrecisionDeGroupe) {
  const std::uint32_t prof = AjouterRessource(GenreProfesseur);
  std::vector<std::uint32_t> fils;
  const std::uint32_t pere = CreerPere(10, fils);
  const std::uint32_t r0 = AjouterRelation(fils[0], GenreProfesseur, prof, TDHSupp::AnneeEntiere(), "G1");
  const std::uint32_t r1 = AjouterRelation(fils[1], GenreProfesseur, prof, TDHSupp::AnneeEntiere(), "G2");
  liens.NomsGEP[fils[0]] = "G1";
  liens.NomsGEP[fils[1]] = "G9";
  std::vector<std::uint32_t> faits;
  const std::uint32_t un[] = {pere};
  EXPECT_TRUE(CoursFilsEnSimples(*facade, un, faits).empty());
  EXPECT_EQ(TRelationCoursRessource::GetNomGroupe(base, r0), "G1");
  EXPECT_EQ(TRelationCoursRessource::GetNomGroupe(base, r1), "");
}

// A father made simple keeps its place when the list logic finds no collision there (asked
// at the father's place and duration); where it now collides it is refused (12) and left as it
// was, or, with the flag, becomes a simple course off the grid. Without the list logic no
// place is known to be free.
TEST_F(SuppressionEssai, PereEnSimpleSelonLesCollisions) {
  std::vector<std::uint32_t> fils;
  const std::uint32_t libre = CreerPere(10, fils);
  const std::uint32_t simple = CreerPlace(50, 1);
  listes.ReponsePlacement = true;
  const std::uint32_t liste[] = {libre, simple};
  EXPECT_EQ(CoursPereEnSimple(*facade, liste, false), (TypeRefusMultiple{{RS_PasUnPere, 1}}));
  ASSERT_EQ(listes.Appels.size(), 1u);
  EXPECT_EQ(listes.Appels[0].rfind("P10/6 ", 0), 0u) << listes.Appels[0];
  const TypeCours apresLibre = Lire(libre);
  EXPECT_EQ(apresLibre.Parente, PC_CoursSimple);
  EXPECT_EQ(apresLibre.Place, 10u);
  EXPECT_EQ(apresLibre.Etat, EC_Pose);
  EXPECT_EQ(apresLibre.DomaineCours, TDHSupp::AnneeEntiere());
  EXPECT_FALSE(Existe(fils[0]));
  EXPECT_FALSE(Existe(fils[1]));
  EXPECT_NE(std::find(liens.Appels.begin(), liens.Appels.end(), "semaines " + std::to_string(libre)), liens.Appels.end());

  std::vector<std::uint32_t> filsGene;
  const std::uint32_t gene = CreerPere(30, filsGene);
  ASSERT_NE(Etiqueter(gene), 0u);
  listes.ReponsePlacement = false;
  const auto avant = InstantaneGenres(base);
  EXPECT_EQ(CoursPereEnSimpleUnCours(*facade, gene, false), 1u << RS_Collision);
  EXPECT_EQ(InstantaneGenres(base), avant);
  InstallerServicesListes(contexte, 0, nullptr);
  EXPECT_EQ(CoursPereEnSimpleUnCours(*facade, gene, false), 1u << RS_Collision);
  EXPECT_EQ(InstantaneGenres(base), avant);

  EXPECT_EQ(CoursPereEnSimpleUnCours(*facade, gene, true), 0u);
  const TypeCours apres = Lire(gene);
  EXPECT_EQ(apres.Parente, PC_CoursSimple);
  EXPECT_EQ(apres.Etat, EC_NonPlace);
  EXPECT_EQ(apres.Place, nonPlace);
  EXPECT_TRUE(apres.DomaineCours.EstVide());
  EXPECT_FALSE(Existe(filsGene[0]));
  EXPECT_EQ(RelationsDuCours(base, gene).size(), 1u);
}

// The dependants of a course: relations, labels and the other subsystems' links go; a
// database-order exception on the way is "Suppression impossible" (21, 9) and, inside the
// deletion order, refusal 11 with nothing removed; a substitution course empties its link.
TEST_F(SuppressionEssai, DependancesDUnCours) {
  const std::uint32_t prof = AjouterRessource(GenreProfesseur);
  const std::uint32_t cours = CreerPlace(3, 2);
  AjouterRelation(cours, GenreProfesseur, prof);
  ASSERT_NE(Etiqueter(cours), 0u);
  liens.LeverGEP = cours;
  TResultat* r = operationscours::SupprimerDependances(base, cours);
  auto* code = dynamic_cast<TResultatParCode*>(r);
  ASSERT_NE(code, nullptr);
  EXPECT_EQ(code->GetCode(), ModuleCours);
  EXPECT_EQ(code->GetCodeSecondaire(), CodeSuppressionImpossible);
  Liberer(r);
  // Through the order the removals already made (the relations, the label) are undone.
  const std::uint32_t un[] = {cours};
  const auto avantOrdre = InstantaneGenres(base);
  EXPECT_EQ(SupprimerCours(*facade, un, 0), (TypeRefusMultiple{{RS_DependancesNonSupprimees, 1}}));
  EXPECT_EQ(InstantaneGenres(base), avantOrdre);

  liens.LeverGEP = 0;
  liens.Appels.clear();
  EXPECT_EQ(operationscours::SupprimerDependances(base, cours), nullptr);
  EXPECT_TRUE(TRelationCoursRessource::RelationsDuCours(base, cours).empty());
  EXPECT_TRUE(RelationsDuCours(base, cours).empty());
  EXPECT_EQ(liens.Appels, (std::vector<std::string>{"GEP " + std::to_string(cours), "annulations " + std::to_string(cours)}));
  EXPECT_TRUE(Existe(cours));

  TypeCours sm = Modele(31, 1);
  sm.StatutCours = SC_Remplacement;
  const std::uint32_t substitut = CreerCours(sm);
  substituts.Liens.push_back({cours, substitut, TDHSupp::Intervalle(5, 6)});
  EXPECT_EQ(operationscours::SupprimerDependances(base, substitut), nullptr);
  EXPECT_TRUE(substituts.Liens[0].Domaine.EstVide());
}

// The short routines: the week-by-week layer of a course taken away (a substitution course
// un-placed, a normal one linked as substitute deleted, the cancellations of the course and
// its children), the substitution courses left without resources deleted, a father made
// simple, one course deleted through the facade.
TEST_F(SuppressionEssai, OperationsDeSuppression) {
  std::vector<std::uint32_t> fils;
  const std::uint32_t pere = CreerPere(10, fils);
  TypeCours sm = Modele(31, 1);
  sm.StatutCours = SC_Remplacement;
  sm.DomaineCours = TDHSupp::Intervalle(5, 6);
  const std::uint32_t remplacement = CreerCours(sm);
  const std::uint32_t normalLie = CreerPlace(40, 1);
  substituts.Liens.push_back({pere, remplacement, TDHSupp::Intervalle(5, 6)});
  substituts.Liens.push_back({pere, normalLie, TDHSupp::Intervalle(7, 7)});
  liens.Appels.clear();
  EXPECT_TRUE(operationscours::RetirerCoucheHebdomadaire(base, pere));
  EXPECT_FALSE(Existe(remplacement));  // off every week of the week-by-week timetable
  EXPECT_FALSE(Existe(normalLie));
  for (std::uint32_t c : {pere, fils[0], fils[1]})
    EXPECT_NE(std::find(liens.Appels.begin(), liens.Appels.end(), "annulations " + std::to_string(c)),
              liens.Appels.end())
        << c;

  substituts.Liens.clear();
  const std::uint32_t prof = AjouterRessource(GenreProfesseur);
  sm.DomaineCours = TDHSupp::Intervalle(8, 8);
  const std::uint32_t sansRessource = CreerCours(sm);
  const std::uint32_t avecRessource = CreerCours(sm);
  AjouterRelation(avecRessource, GenreProfesseur, prof);
  sm.DomaineCours = {};
  const std::uint32_t horsGrille = CreerCours(sm);  // placed on no week: it stays
  EXPECT_EQ(operationscours::SupprimerSubstitutsSansRessource(base), 1u);
  EXPECT_FALSE(Existe(sansRessource));
  EXPECT_TRUE(Existe(horsGrille));
  EXPECT_TRUE(Existe(avecRessource));

  listes.ReponsePlacement = true;
  EXPECT_FALSE(operationscours::PereEnSimple(base, avecRessource));
  EXPECT_TRUE(operationscours::PereEnSimple(base, pere));
  EXPECT_EQ(Lire(pere).Parente, PC_CoursSimple);

  EXPECT_TRUE(operationscours::Supprimer(base, pere));
  EXPECT_FALSE(Existe(pere));
  EXPECT_FALSE(operationscours::Supprimer(base, pere));
  const std::uint32_t verrouille = CreerPlace(45, 1, EC_Impose);
  ASSERT_TRUE(TableCours()->AllerA(verrouille));
  EXPECT_FALSE(operationscours::SupprimerCourant(base));
  EXPECT_TRUE(Existe(verrouille));
}

std::vector<std::uint8_t> suppressionOctets(TCustomFormatter* f) {
  return static_cast<platform::TFluxMemoire*>(f->GetFlux())->Octets();
}

// The wire forms: courses as idents, the options as a trimmed block, the flag as one byte, the
// list of courses made simple after the refusals; a request cut short is the read error.
TEST_F(SuppressionEssai, FormesFilaires) {
  const std::uint32_t a = CreerPlace(3, 1), b = CreerPlace(8, 1);
  const std::uint32_t ia = TCours::GetIdent(base, a), ib = TCours::GetIdent(base, b);
  auto ecrire = [&](TOrdreEmploiDuTemps& o, bool reponse) {
    auto f = CreerPossede<TFormatterOrdres>(nullptr, &contexte);
    if (reponse)
      o.SerialiserModeReponse(f.get());
    else
      o.SerialiserModeRequete(f.get());
    return suppressionOctets(f.get());
  };
  auto lecteur = [&](const std::vector<std::uint8_t>& octets) {
    return CreerPossede<TFormatterOrdres>(new platform::TFluxMemoire(octets), &contexte, true);
  };
  TOrdreSupprimerCours suppr(&contexte, 0, {a, b}, OS_AvecVerrouilles | OS_IgnorerClotures);
  const std::vector<std::uint8_t> octets = ecrire(suppr, false);
  const std::vector<std::uint8_t> fin{2, 0, 0, 0, std::uint8_t(ia), std::uint8_t(ia >> 8), 0, 0,
                                      std::uint8_t(ib), std::uint8_t(ib >> 8), 0, 0, 1, 0, 0, 0, 3};
  ASSERT_GE(octets.size(), fin.size());
  EXPECT_TRUE(std::equal(fin.begin(), fin.end(), octets.end() - static_cast<std::ptrdiff_t>(fin.size())));
  TOrdreSupprimerCours lu;
  lu.DeserialiserModeRequete(lecteur(octets).get());
  EXPECT_EQ(lu.ListeCours, (std::vector<std::uint32_t>{a, b}));
  EXPECT_EQ(lu.Options, 3);
  std::vector<std::uint8_t> coupe(octets.begin(), octets.end() - 6);
  TOrdreSupprimerCours tronque;
  EXPECT_THROW(tronque.DeserialiserModeRequete(lecteur(coupe).get()), platform::EErreurFlux);

  TOrdreCoursPereEnSimple pere(&contexte, 0, {b}, true);
  TOrdreCoursPereEnSimple pereLu;
  pereLu.DeserialiserModeRequete(lecteur(ecrire(pere, false)).get());
  EXPECT_EQ(pereLu.ListeCours, std::vector<std::uint32_t>{b});
  EXPECT_TRUE(pereLu.DeposerSiBesoin);

  TOrdreCoursFilsEnSimples fils(&contexte, 0, {a});
  fils.Refus = {{RS_FilsNonSimples, 2}};
  fils.CoursSimples = {b, a};
  TOrdreCoursFilsEnSimples filsLu(&contexte, 0, {});
  filsLu.DeserialiserModeReponse(lecteur(ecrire(fils, true)).get());
  EXPECT_EQ(filsLu.Refus, fils.Refus);
  EXPECT_EQ(filsLu.CoursSimples, fils.CoursSimples);
}

// A course deleted straight through the course kind (as a check that cannot correct a course
// does) takes with it what depends on it: its resource relations and labels, and the records
// of the other subsystems are asked for.
TEST_F(SuppressionEssai, ACourseDeletedThroughItsKindLeavesNothingNamingIt) {
  const std::uint32_t prof = AjouterRessource(GenreProfesseur);
  const std::uint32_t cours = CreerPlace(3, 2);
  AjouterRelation(cours, GenreProfesseur, prof);
  ASSERT_NE(Etiqueter(cours), 0u);
  ASSERT_FALSE(TRelationCoursRessource::RelationsDuCours(base, cours).empty());

  ASSERT_TRUE(TCours::Supprimer(base, cours));
  EXPECT_FALSE(Existe(cours));
  EXPECT_TRUE(TRelationCoursRessource::RelationsDuCours(base, cours).empty());
  EXPECT_EQ(ExisteRelationCoursEtiquette(base, cours, NumeroDeLibelleEtiquetteCours(base, "E"), 1), 0u);
  EXPECT_NE(std::find(liens.Appels.begin(), liens.Appels.end(), "GEP " + std::to_string(cours)), liens.Appels.end());
}

}  // namespace
