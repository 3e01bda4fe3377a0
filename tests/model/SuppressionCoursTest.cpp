// Deleting courses and changing fathers and children into simple courses through the facade:
// the refusals come before anything is removed, a refused course (or father) is left exactly
// as it was, children made simple keep their absolute places, a father made simple stays on
// its place only when nothing collides there.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "model/EmploiDuTemps.h"
#include "model/FauxEmploiDuTemps.h"
#include "model/FauxMoteur.h"
#include "model/OperationsCoursSuppression.h"
#include "model/OrdresSuppressionCours.h"
#include "model/ResultatParCode.h"
#include "model/OutilsCalendriers.h"
#include "model/OutilsFusion.h"
#include "model/OutilsRelations.h"
#include "model/OutilsSubstituts.h"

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
  TResultat* SupprimerServicesGEP(std::uint32_t cours, std::uint8_t) override {
    Appels.push_back("GEP " + std::to_string(cours));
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
    BaseRelationsEssai::SetUp();
    moteur.Base = base;
    InstallerServicesMoteur(contexte, 0, &moteur);
    calendriersReels = ServicesEmploiDuTemps(contexte, 0).Calendriers;
    ServicesEmploiDuTemps(contexte, 0).Calendriers = &calendriers;
    InstallerLiensExternesCours(contexte, 0, &liens);
    ServicesSubstituts(contexte, 0).Liens = &substituts;
    facade = TEmploiDuTemps::Instance(contexte, 0);
    ASSERT_NE(facade, nullptr);
    nonPlace = TCours::NonPlace(base);
    calendrier = CalendrierEssai(base, 1);
    calendriers.Rangs[calendrier] = 1;
  }
  void TearDown() override {
    ServicesSubstituts(contexte, 0).Liens = nullptr;
    InstallerLiensExternesCours(contexte, 0, nullptr);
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

  TFauxMoteur moteur;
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
  const auto avant = InstantaneGenres(base);

  const std::uint32_t liste[] = {impose, toujours, 9999};
  EXPECT_EQ(SupprimerCours(*facade, liste, 0), (TypeRefusMultiple{{RS_CoursVerrouille, 2}, {RS_CoursInexistant, 1}}));
  EXPECT_EQ(InstantaneGenres(base), avant);
  EXPECT_EQ(moteur.Routines(), "");

  EXPECT_EQ(SupprimerUnCours(*facade, impose, OS_AvecVerrouilles), 0u);
  EXPECT_FALSE(Existe(impose));
  EXPECT_TRUE(TRelationCoursRessource::RelationsDuCours(base, impose).empty());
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
  for (std::uint32_t c : {cloture, pere, dependances, remplace}) AjouterRelation(c, GenreProfesseur, prof);
  substituts = TFauxLiensSubstitut(base);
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

// A father made simple keeps its place when nothing collides there; where it now collides it
// is refused (12) and left as it was, or, with the flag, becomes a simple course off the grid.
TEST_F(SuppressionEssai, PereEnSimpleSelonLesCollisions) {
  const std::uint32_t prof = AjouterRessource(GenreProfesseur);
  std::vector<std::uint32_t> fils;
  const std::uint32_t libre = CreerPere(10, fils);
  AjouterRelation(libre, GenreProfesseur, prof, TDHSupp::Intervalle(1, 10));
  std::vector<std::uint32_t> filsGene;
  const std::uint32_t gene = CreerPere(30, filsGene);
  AjouterRelation(gene, GenreProfesseur, prof);
  const std::uint32_t autre = CreerPlace(32, 2);
  AjouterRelation(autre, GenreProfesseur, prof);
  const std::uint32_t simple = CreerPlace(50, 1);

  const std::uint32_t liste[] = {libre, simple};
  EXPECT_EQ(CoursPereEnSimple(*facade, liste, false), (TypeRefusMultiple{{RS_PasUnPere, 1}}));
  EXPECT_EQ(Lire(libre).Parente, PC_CoursSimple);
  EXPECT_EQ(Lire(libre).Place, 10u);
  EXPECT_EQ(Lire(libre).Etat, EC_Pose);
  EXPECT_EQ(Lire(libre).DomaineCours, TDHSupp::AnneeEntiere());
  EXPECT_FALSE(Existe(fils[0]));
  EXPECT_FALSE(Existe(fils[1]));
  EXPECT_NE(std::find(liens.Appels.begin(), liens.Appels.end(), "semaines " + std::to_string(libre)), liens.Appels.end());

  const auto avant = InstantaneGenres(base);
  EXPECT_EQ(CoursPereEnSimpleUnCours(*facade, gene, false), 1u << RS_Collision);
  EXPECT_EQ(InstantaneGenres(base), avant);

  EXPECT_EQ(CoursPereEnSimpleUnCours(*facade, gene, true), 0u);
  const TypeCours apres = Lire(gene);
  EXPECT_EQ(apres.Parente, PC_CoursSimple);
  EXPECT_EQ(apres.Etat, EC_NonPlace);
  EXPECT_EQ(apres.Place, nonPlace);
  EXPECT_TRUE(apres.DomaineCours.EstVide());
  EXPECT_FALSE(Existe(filsGene[0]));
}

}  // namespace
