// The application of a substitution on a school built through the orders, with
// its engine: a room group taken or given up has its list of priorities brought
// in step with the courses that now use it; a child replaced differently on its
// weeks is split with its family.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <map>

#include "common/ReglagesTemporaires.h"
#include "daily/replacement/ApplicateurSubstitution.h"
#include "engine/OutilsBaseProduit.h"
#include "engine/OutilsEcoleOrdres.h"
#include "engine/constraints/MoteurBase.h"
#include "model/courses/Cours.h"
#include "model/people/PrioriteGroupeDeSalles.h"
#include "model/people/Salles.h"
#include "model/timetable/EmploiDuTemps.h"
#include "model/timetable/relations/RelationCoursRessource.h"

namespace brevanor::test {

class ApplicateurEcole : public ::testing::Test {
 protected:
  void SetUp() override {
    base = essai::OuvrirBaseProduitEssai(contexte, reglages.Dossier() / "salles.ZOK");
    essai::TDescriptionEcole d = essai::DescriptionEcoleSimple(0, 1, 4, 1, 2);
    d.GroupesDeSalles = 1;
    d.SallesParGroupe = 2;
    ASSERT_TRUE(essai::ConstruireEcoleParOrdres(base, d, ecole)) << ecole.Erreur;
    ASSERT_EQ(ecole.GroupesDeSalles.size(), 1u);
    groupe = ecole.GroupesDeSalles[0];
    ASSERT_TRUE(TAccesSalles::EstGroupe(base, groupe));
    edt = TEmploiDuTemps::Instance(contexte, base->GetNumero());
    ASSERT_NE(edt, nullptr);
    std::string erreur;
    ASSERT_NE(InstallerMoteurBase(contexte, base->GetNumero(), &erreur), nullptr) << erreur;
    annee = TypeDomaineHebdomadaire::AnneeEntiere();
  }

  // A course of the teacher in the room, placed at the place.
  std::uint32_t Cours(std::uint32_t professeur, std::uint32_t salle, std::uint32_t place) {
    const std::uint32_t p[] = {professeur};
    const std::uint32_t c =
        CreerUnCoursSimple(*edt, 1, FC_Hebdomadaire, annee, 1, ecole.Matieres[0], 0, GenreProfesseur, p);
    EXPECT_NE(c, 0u);
    const std::uint32_t cible[] = {c};
    for (const auto& r : ModifierRessourcesCours(*edt, cible, GenreSalle, {}, {salle}, annee)) EXPECT_EQ(r.Nombre, 0u);
    EXPECT_FALSE(TEmploiDuTemps::EstRefuse(PlacerCours(*edt, c, place, PS_SemaineAB, annee, 0, 3)));
    return c;
  }

  TReglagesTemporaires reglages;
  TContexteApplication contexte{&essai::CreerBaseProduitEssai};
  TNetBaseZoK* base = nullptr;
  essai::TEcoleConstruite ecole;
  TEmploiDuTemps* edt = nullptr;
  TypeDomaineHebdomadaire annee;
  std::uint32_t groupe = 0;
};

// A course moved from a plain room into the group on weeks 1 to 10 puts its
// teacher on the group's list; given back to the plain room on all its weeks,
// the teacher leaves the list.
TEST_F(ApplicateurEcole, ARoomGroupTakenOrGivenUpHasItsPrioritiesInStep) {
  ASSERT_GE(ecole.Salles.size(), 1u);
  const std::uint32_t salle = ecole.Salles[0], professeur = ecole.Professeurs[0];
  const std::uint32_t c = Cours(professeur, salle, 2);
  ASSERT_FALSE(ExistePrioriteRessourceGroupeDeSalles(base, groupe, GenreProfesseur, professeur));

  const std::uint32_t relation = TRelationCoursRessource::NumeroRelation(base, c, GenreSalle, salle);
  ASSERT_NE(relation, 0u);
  TSubstitutionRessources vers;
  vers.Domaine = annee;
  std::array<std::uint32_t, 52> valeurs{};
  for (std::size_t s = 0; s < 10; ++s) valeurs[s] = groupe;
  vers.ParRelation[relation] = valeurs;
  TApplicateurSubstitutionRessource applicateur(contexte, base->GetNumero());
  ASSERT_TRUE(applicateur.Appliquer(vers));
  const std::uint32_t dansGroupe = TRelationCoursRessource::NumeroRelation(base, c, GenreSalle, groupe);
  ASSERT_NE(dansGroupe, 0u);
  EXPECT_EQ(TRelationCoursRessource::GetDomaine(base, dansGroupe), TypeDomaineHebdomadaire::Intervalle(1, 10));
  EXPECT_TRUE(ExistePrioriteRessourceGroupeDeSalles(base, groupe, GenreProfesseur, professeur));
  EXPECT_EQ(TCours::GetPlace(base, c), 2u);

  TSubstitutionRessources retour;
  retour.Domaine = annee;
  valeurs.fill(salle);
  retour.ParRelation[dansGroupe] = valeurs;
  ASSERT_TRUE(applicateur.Appliquer(retour));
  EXPECT_EQ(TRelationCoursRessource::NumeroRelation(base, c, GenreSalle, groupe), 0u);
  EXPECT_FALSE(ExistePrioriteRessourceGroupeDeSalles(base, groupe, GenreProfesseur, professeur));
}

// A child whose teacher is replaced by one teacher on weeks 1 and 2 and another
// on weeks 3 and 4: its family is split off week 1, then week 2 (each week its
// own period here), the copies sharing the identifiers; each part takes one
// teacher on its weeks and is put back in place, and the compaction given back
// joins again the parts left alike (weeks 1 and 2).
TEST_F(ApplicateurEcole, AChildReplacedDifferentlyOnItsWeeksIsSplitWithItsFamily) {
  ASSERT_GE(ecole.Professeurs.size(), 4u);
  const std::uint32_t a = ecole.Professeurs[2], b = ecole.Professeurs[3];
  const std::uint32_t pere = Cours(ecole.Professeurs[0], ecole.Salles[0], 2);
  const std::uint32_t fils = CreerCoursFils(*edt, pere, PS_SemaineAB, 0, 0);
  ASSERT_NE(fils, 0u);
  const std::uint32_t cible[] = {fils};
  for (const auto& r : ModifierRessourcesCours(*edt, cible, GenreProfesseur, {}, {ecole.Professeurs[1]}, annee))
    ASSERT_EQ(r.Nombre, 0u);
  const std::uint32_t relation =
      TRelationCoursRessource::NumeroRelation(base, fils, GenreProfesseur, ecole.Professeurs[1]);
  ASSERT_NE(relation, 0u);
  TSubstitutionRessources substitution;
  substitution.Domaine = annee;
  std::array<std::uint32_t, 52> valeurs{};
  valeurs[0] = valeurs[1] = a;
  valeurs[2] = valeurs[3] = b;
  substitution.ParRelation[relation] = valeurs;
  TApplicateurSubstitutionRessource applicateur(contexte, base->GetNumero());
  ASSERT_TRUE(applicateur.Appliquer(substitution));

  TypeCours p;
  ASSERT_TRUE(TCours::Lire(base, pere, p));
  const auto parPremiereSemaine = [](std::vector<TypeDomaineHebdomadaire> d) {
    std::sort(d.begin(), d.end(), [](const auto& x, const auto& y) {
      return TMethodesDomaine::PremiereSemaine(x) < TMethodesDomaine::PremiereSemaine(y);
    });
    return d;
  };
  std::vector<TypeDomaineHebdomadaire> parties;
  for (std::uint32_t n : TCours::CoursDeMemeIdentifiant(base, p.IdentifiantCours)) {
    TypeCours c;
    ASSERT_TRUE(TCours::Lire(base, n, c));
    parties.push_back(c.DomainePotentiel);
    EXPECT_EQ(c.Place, 2u) << n;
    EXPECT_EQ(c.Etat, EC_Pose) << n;
  }
  EXPECT_EQ(parPremiereSemaine(parties),
            (std::vector<TypeDomaineHebdomadaire>{TypeDomaineHebdomadaire::Intervalle(1, 2),
                                                  TypeDomaineHebdomadaire::Intervalle(3, 4),
                                                  TypeDomaineHebdomadaire::Intervalle(5, 52)}));
  // Each teacher in the child of the part of his weeks, the replaced one in the
  // rest.
  const auto semainesDe = [&](std::uint32_t professeur) {
    std::vector<TypeDomaineHebdomadaire> d;
    for (std::uint32_t r : TRelationCoursRessource::RelationsDeRessource(base, GenreProfesseur, professeur)) {
      TypeRelationCoursRessource x;
      EXPECT_TRUE(TRelationCoursRessource::Lire(base, r, x));
      if (TCours::GetParente(base, x.Cours) == PC_CoursFils)
        d.push_back(x.DomaineRelation & TCours::GetDomainePotentiel(base, x.Cours));
    }
    return parPremiereSemaine(d);
  };
  EXPECT_EQ(semainesDe(a), std::vector<TypeDomaineHebdomadaire>{TypeDomaineHebdomadaire::Intervalle(1, 2)});
  EXPECT_EQ(semainesDe(b), std::vector<TypeDomaineHebdomadaire>{TypeDomaineHebdomadaire::Intervalle(3, 4)});
  EXPECT_EQ(semainesDe(ecole.Professeurs[1]),
            std::vector<TypeDomaineHebdomadaire>{TypeDomaineHebdomadaire::Intervalle(5, 52)});
}

// A child placed every week whose teacher is replaced by one teacher on the
// first fortnight and another on the second stays in its father, on the first
// fortnight, beside a sibling at its place on the second; each holds its
// fortnight's teacher on the weeks and the sibling shares its identifier.
TEST_F(ApplicateurEcole, AChildReplacedByFortnightGetsASiblingOnTheSecondFortnight) {
  ASSERT_GE(ecole.Professeurs.size(), 4u);
  const std::uint32_t remplace = ecole.Professeurs[1], a = ecole.Professeurs[2], b = ecole.Professeurs[3];
  const std::uint32_t pere = Cours(ecole.Professeurs[0], ecole.Salles[0], 2);
  const std::uint32_t fils = CreerCoursFils(*edt, pere, PS_SemaineAB, 0, 0);
  ASSERT_NE(fils, 0u);
  const std::uint32_t cible[] = {fils};
  for (const auto& r : ModifierRessourcesCours(*edt, cible, GenreProfesseur, {}, {remplace}, annee))
    ASSERT_EQ(r.Nombre, 0u);
  const std::uint32_t relation = TRelationCoursRessource::NumeroRelation(base, fils, GenreProfesseur, remplace);
  ASSERT_NE(relation, 0u);
  const TypeDomaineHebdomadaire semaines = TCours::GetDomainePotentiel(base, pere);
  TSubstitutionRessources substitution;
  substitution.Domaine = annee;
  std::array<std::uint32_t, 52> valeurs{};
  for (std::size_t s = 0; s < 52; ++s) valeurs[s] = s % 2 == 0 ? a : b;  // week 1 is of the first fortnight
  substitution.ParRelation[relation] = valeurs;
  TApplicateurSubstitutionRessource applicateur(contexte, base->GetNumero());
  ASSERT_TRUE(applicateur.Appliquer(substitution));

  TypeCours p;
  ASSERT_TRUE(TCours::Lire(base, pere, p));
  EXPECT_EQ(TCours::CoursDeMemeIdentifiant(base, p.IdentifiantCours), std::vector<std::uint32_t>{pere});
  EXPECT_EQ(p.DomainePotentiel, semaines);
  EXPECT_EQ(p.Place, 2u);
  EXPECT_EQ(p.Etat, EC_Pose);
  EXPECT_EQ(p.Periode, PS_SemaineAB);
  const std::vector<std::uint32_t> enfants = TCours::GetCoursFils(base, pere);
  ASSERT_EQ(enfants.size(), 2u);
  EXPECT_EQ(enfants[0], fils);
  TypeCours premier, second;
  ASSERT_TRUE(TCours::Lire(base, fils, premier));
  ASSERT_TRUE(TCours::Lire(base, enfants[1], second));
  EXPECT_EQ(premier.Periode, PS_SemaineA);
  EXPECT_EQ(second.Periode, PS_SemaineB);
  EXPECT_EQ(second.Place, premier.Place);
  EXPECT_EQ(second.IdentifiantCours, premier.IdentifiantCours);
  const auto professeurs = [&](std::uint32_t cours) {
    std::vector<std::pair<std::uint32_t, TypeDomaineHebdomadaire>> d;
    for (std::uint32_t r : TRelationCoursRessource::RelationsDuCoursDeGenre(base, cours, GenreProfesseur)) {
      TypeRelationCoursRessource x;
      EXPECT_TRUE(TRelationCoursRessource::Lire(base, r, x));
      if (!x.DomaineRelation.EstVide()) d.emplace_back(x.Ressource, x.DomaineRelation);
    }
    return d;
  };
  using Liste = std::vector<std::pair<std::uint32_t, TypeDomaineHebdomadaire>>;
  EXPECT_EQ(professeurs(fils), (Liste{{a, semaines}}));
  EXPECT_EQ(professeurs(enfants[1]), (Liste{{b, semaines}}));
  // Both children placed in the father, each on the weeks of its fortnight.
  EXPECT_EQ(premier.DomaineCours, p.DomaineCours & DomaineFrequence(GrilleDeBase(base), 1));
  EXPECT_EQ(second.DomaineCours, p.DomaineCours & DomaineFrequence(GrilleDeBase(base), 2));
}

// A father placed every week whose own teacher is replaced by fortnight becomes
// two fortnight fathers at its place, sharing its identifier, each with a copy of
// the child and its fortnight's teacher.
TEST_F(ApplicateurEcole, AFatherReplacedByFortnightBecomesTwoFortnightFathers) {
  ASSERT_GE(ecole.Professeurs.size(), 4u);
  const std::uint32_t remplace = ecole.Professeurs[0], a = ecole.Professeurs[2], b = ecole.Professeurs[3];
  const std::uint32_t pere = Cours(remplace, ecole.Salles[0], 2);
  ASSERT_NE(CreerCoursFils(*edt, pere, PS_SemaineAB, 0, 0), 0u);
  const std::uint32_t relation = TRelationCoursRessource::NumeroRelation(base, pere, GenreProfesseur, remplace);
  ASSERT_NE(relation, 0u);
  const TypeDomaineHebdomadaire semaines = TCours::GetDomainePotentiel(base, pere);
  TSubstitutionRessources substitution;
  substitution.Domaine = annee;
  std::array<std::uint32_t, 52> valeurs{};
  for (std::size_t s = 0; s < 52; ++s) valeurs[s] = s % 2 == 0 ? a : b;
  substitution.ParRelation[relation] = valeurs;
  TApplicateurSubstitutionRessource applicateur(contexte, base->GetNumero());
  ASSERT_TRUE(applicateur.Appliquer(substitution));

  TypeCours p;
  ASSERT_TRUE(TCours::Lire(base, pere, p));
  const std::vector<std::uint32_t> peres = TCours::CoursDeMemeIdentifiant(base, p.IdentifiantCours);
  ASSERT_EQ(peres.size(), 2u);
  std::map<std::uint8_t, std::uint32_t> parPeriode;
  for (std::uint32_t n : peres) {
    TypeCours c;
    ASSERT_TRUE(TCours::Lire(base, n, c));
    parPeriode[c.Periode] = n;
    EXPECT_EQ(c.DomainePotentiel, semaines) << n;
    EXPECT_EQ(c.Place, 2u) << n;
    EXPECT_EQ(c.Etat, EC_Pose) << n;
    EXPECT_EQ(TCours::GetCoursFils(base, n).size(), 1u) << n;
  }
  ASSERT_EQ(parPeriode.size(), 2u);
  ASSERT_TRUE(parPeriode.contains(PS_SemaineA) && parPeriode.contains(PS_SemaineB));
  EXPECT_EQ(parPeriode[PS_SemaineA], pere);
  const auto professeurs = [&](std::uint32_t cours) {
    std::vector<std::uint32_t> d;
    for (std::uint32_t r : TRelationCoursRessource::RelationsDuCoursDeGenre(base, cours, GenreProfesseur))
      if (TypeRelationCoursRessource x; TRelationCoursRessource::Lire(base, r, x) && !x.DomaineRelation.EstVide())
        d.push_back(x.Ressource);
    return d;
  };
  EXPECT_EQ(professeurs(parPeriode[PS_SemaineA]), std::vector<std::uint32_t>{a});
  EXPECT_EQ(professeurs(parPeriode[PS_SemaineB]), std::vector<std::uint32_t>{b});
}

// A course split by hand into weeks 1-26 and 27-52 (one identifier); the
// substitution names the later part's teacher, a on the first fortnight and b on
// the second, from week 1 to 40. The later part is split off weeks 41-52, which
// keep the teacher, and by fortnight on 27-40; the earlier part, of the same
// identifier, takes the replacement of its own weeks, week by week.
TEST_F(ApplicateurEcole, TheOtherPartsOfACourseTakeItsReplacementOnTheirWeeks) {
  ASSERT_GE(ecole.Professeurs.size(), 3u);
  const std::uint32_t remplace = ecole.Professeurs[0], a = ecole.Professeurs[1], b = ecole.Professeurs[2];
  const std::uint32_t cours = Cours(remplace, ecole.Salles[0], 2);
  const TypeDomaineHebdomadaire debut = TypeDomaineHebdomadaire::Intervalle(1, 26),
                                fin = TypeDomaineHebdomadaire::Intervalle(27, 52);
  ASSERT_EQ(FractionnerCours(*edt, cours, debut), 0u);
  TypeCours source;
  ASSERT_TRUE(TCours::Lire(base, cours, source));
  const std::uint32_t identifiant = source.IdentifiantCours;
  const auto partie = [&](const TypeDomaineHebdomadaire& semaines) {
    for (std::uint32_t n : TCours::CoursDeMemeIdentifiant(base, identifiant))
      if (TCours::GetDomainePotentiel(base, n) == semaines) return n;
    return 0u;
  };
  const std::uint32_t premiere = partie(debut), seconde = partie(fin);
  ASSERT_NE(premiere, 0u);
  ASSERT_NE(seconde, 0u);
  const std::uint32_t relation = TRelationCoursRessource::NumeroRelation(base, seconde, GenreProfesseur, remplace);
  ASSERT_NE(relation, 0u);
  TSubstitutionRessources substitution;
  substitution.Domaine = annee;
  std::array<std::uint32_t, 52> valeurs{};
  for (std::size_t s = 0; s < 40; ++s) valeurs[s] = s % 2 == 0 ? a : b;
  substitution.ParRelation[relation] = valeurs;
  TApplicateurSubstitutionRessource applicateur(contexte, base->GetNumero());
  ASSERT_TRUE(applicateur.Appliquer(substitution));

  // Each teacher's weeks in each part, by the part's weeks and week kind.
  using Cle = std::pair<TypeDomaineHebdomadaire, std::uint8_t>;
  std::map<std::uint32_t, std::vector<std::pair<Cle, TypeDomaineHebdomadaire>>> parProfesseur;
  for (std::uint32_t n : TCours::CoursDeMemeIdentifiant(base, identifiant)) {
    TypeCours c;
    ASSERT_TRUE(TCours::Lire(base, n, c));
    EXPECT_EQ(c.Place, 2u) << n;
    EXPECT_EQ(c.Etat, EC_Pose) << n;
    for (std::uint32_t r : TRelationCoursRessource::RelationsDuCoursDeGenre(base, n, GenreProfesseur))
      if (TypeRelationCoursRessource x; TRelationCoursRessource::Lire(base, r, x) && !x.DomaineRelation.EstVide())
        parProfesseur[x.Ressource].push_back({{c.DomainePotentiel, c.Periode}, x.DomaineRelation});
  }
  for (auto& [professeur, liste] : parProfesseur)
    std::sort(liste.begin(), liste.end(), [](const auto& x, const auto& y) {
      return TMethodesDomaine::PremiereSemaine(x.first.first) < TMethodesDomaine::PremiereSemaine(y.first.first);
    });
  const TGrilleSemaine grille = GrilleDeBase(base);
  const TypeDomaineHebdomadaire q1 = DomaineFrequence(grille, 1), q2 = DomaineFrequence(grille, 2);
  const TypeDomaineHebdomadaire milieu = TypeDomaineHebdomadaire::Intervalle(27, 40);
  using Liste = std::vector<std::pair<Cle, TypeDomaineHebdomadaire>>;
  EXPECT_EQ(parProfesseur[a], (Liste{{{debut, PS_SemaineAB}, debut & q1}, {{milieu, PS_SemaineA}, milieu}}));
  EXPECT_EQ(parProfesseur[b], (Liste{{{debut, PS_SemaineAB}, debut & q2}, {{milieu, PS_SemaineB}, milieu}}));
  EXPECT_EQ(parProfesseur[remplace],
            (Liste{{{TypeDomaineHebdomadaire::Intervalle(41, 52), PS_SemaineAB}, TypeDomaineHebdomadaire::Intervalle(41, 52)}}));
}

// A first-fortnight course whose room is replaced on the second fortnight's weeks only
// keeps no relation to a room it would hold on weeks it never takes place; its own room
// stays on its fortnight.
TEST_F(ApplicateurEcole, AFortnightCourseKeepsNoRoomOnTheOtherFortnight) {
  ASSERT_GE(ecole.Salles.size(), 2u);
  const std::uint32_t salle = ecole.Salles[0], autre = ecole.Salles[1];
  const std::uint32_t p[] = {ecole.Professeurs[0]};
  const std::uint32_t c = CreerUnCoursSimple(*edt, 1, FC_Quinzaine1, annee, 1, ecole.Matieres[0], 0, GenreProfesseur, p);
  ASSERT_NE(c, 0u);
  const std::uint32_t cible[] = {c};
  for (const auto& r : ModifierRessourcesCours(*edt, cible, GenreSalle, {}, {salle}, annee)) ASSERT_EQ(r.Nombre, 0u);
  ASSERT_FALSE(TEmploiDuTemps::EstRefuse(PlacerCours(*edt, c, 2, PS_SemaineA, annee, 0, 3)));
  ASSERT_EQ(TCours::GetPeriode(base, c), PS_SemaineA);
  const std::uint32_t relation = TRelationCoursRessource::NumeroRelation(base, c, GenreSalle, salle);
  ASSERT_NE(relation, 0u);
  const TypeDomaineHebdomadaire q2 = DomaineFrequence(GrilleDeBase(base), 2);
  TSubstitutionRessources substitution;
  substitution.Domaine = annee;
  std::array<std::uint32_t, 52> valeurs{};
  for (std::int32_t s = 1; s <= 52; ++s)
    if (q2.Contient(s)) valeurs[static_cast<std::size_t>(s - 1)] = autre;
  substitution.ParRelation[relation] = valeurs;
  const TypeDomaineHebdomadaire avant = TRelationCoursRessource::GetDomaine(base, relation);
  TApplicateurSubstitutionRessource applicateur(contexte, base->GetNumero());
  ASSERT_TRUE(applicateur.Appliquer(substitution));
  EXPECT_EQ(TRelationCoursRessource::NumeroRelation(base, c, GenreSalle, autre), 0u);
  const std::uint32_t reste = TRelationCoursRessource::NumeroRelation(base, c, GenreSalle, salle);
  ASSERT_NE(reste, 0u);
  EXPECT_EQ(TRelationCoursRessource::GetDomaine(base, reste), avant - q2);
  EXPECT_EQ(TCours::GetPlace(base, c), 2u);
}

}  // namespace brevanor::test
