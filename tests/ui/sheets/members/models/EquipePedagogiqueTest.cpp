// The teaching-team builder on a school built through the product's orders: one line per
// teacher with the summed weekly hours of his courses, a course seen from the class and from
// its part counted once, father courses counting nothing, the class's own courses or its parts'
// as asked, the main teachers marked (a zero-hour line when they teach nothing), one line per
// subject with ParMatiere, and the main-teacher tick: naming first, then second, then replacing
// the second; removing one who teaches nothing offers the council removal.
#include <gtest/gtest.h>

#include <vector>

#include "model/courses/Cours.h"
#include "model/reference/Matieres.h"
#include "model/reference/year/Alternances.h"
#include "model/timetable/relations/RelationCoursRessource.h"
#include "ui/sheets/members/models/EquipeEssai.h"
#include "ui/sheets/members/models/EquipePedagogique.h"

namespace brevanor::test {
namespace {

constexpr auto eqtAnnee = TypeDomaineHebdomadaire::AnneeEntiere;

// The class list's logic of the tests: the nomination runs the order at once (or refuses),
// the council removals offered are recorded.
class TLogiquePPEssai : public IProfPrincipalEquipe {
 public:
  bool Refuser = false;
  std::uint32_t Depositionnes = 0;
  std::vector<std::uint32_t> Retraits;
  bool NommerAvecConseils(std::uint32_t, std::uint32_t, std::uint32_t& depositionnes,
                          const std::function<bool()>& ordre) override {
    if (Refuser) return false;
    depositionnes += Depositionnes;
    return ordre();
  }
  void ProposerRetraitConseils(std::uint32_t professeur, std::uint32_t) override { Retraits.push_back(professeur); }
};

class EquipePedagogiqueTest : public EquipeEssaiTest {
 protected:
  using TLignes = std::vector<std::pair<std::uint32_t, double>>;  // (teacher, hours) in line order
  static TLignes Lignes(TInfosAffichageListeEquipePedagogique& e) {
    TLignes l;
    for (int n = 1; n <= e.NombreLignes(); ++n) {
      EXPECT_TRUE(e.AllerALigne(n));
      l.emplace_back(e.ProfesseurLigne(), e.DureeLigne().Valeur());
    }
    return l;
  }
  double Duree(std::uint32_t cours) const { return TCours::GetDureeStockee(base, cours).Valeur(); }
  // The teachers in the teachers' name order.
  std::vector<std::uint32_t> ParRang(std::vector<std::uint32_t> p) const {
    std::sort(p.begin(), p.end(), [this](std::uint32_t a, std::uint32_t b) {
      return RangRessource(base, GenreProfesseur, a) < RangRessource(base, GenreProfesseur, b);
    });
    return p;
  }
};

TEST_F(EquipePedagogiqueTest, UneLigneParProfesseurAvecSesHeuresCumuleesEtUnCoursCommunCompteUneFois) {
  const std::uint32_t c1 = Classe(1), c1a = Partie(1, 'a');
  const std::uint32_t k1 = Cours(Prof(1), 2, {{GenreClasse, c1}});
  const std::uint32_t k2 = Cours(Prof(1), 1, {{GenreClasse, c1}});
  const std::uint32_t k3 = Cours(Prof(2), 1, {{GenrePartieDeClasse, c1a}});
  // Reached from the class and from its part: counted once.
  const std::uint32_t k4 = Cours(Prof(3), 3, {{GenreClasse, c1}, {GenrePartieDeClasse, c1a}});
  (void)Cours(Prof(4), 1, {{GenreClasse, Classe(2)}});
  TInfosAffichageListeEquipePedagogique toutes(base, GenreClasse, c1, false, eqtAnnee(), false);
  const std::vector<std::uint32_t> ordre = ParRang({Prof(1), Prof(2), Prof(3)});
  ASSERT_EQ(toutes.NombreLignes(), 3);
  EXPECT_EQ(toutes.NombreLignesAffichees(), 3);
  const TLignes l = Lignes(toutes);
  for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(l[i].first, ordre[i]) << i;
  const auto heures = [&](std::uint32_t p) {
    for (const auto& [q, h] : l)
      if (q == p) return h;
    return -1.0;
  };
  EXPECT_NEAR(heures(Prof(1)), Duree(k1) + Duree(k2), 1e-9);
  EXPECT_NEAR(heures(Prof(2)), Duree(k3), 1e-9);
  EXPECT_NEAR(heures(Prof(3)), Duree(k4), 1e-9);
  EXPECT_GT(Duree(k1), Duree(k2));
  EXPECT_TRUE(toutes.Contient(Prof(2)));
  EXPECT_FALSE(toutes.Contient(Prof(4)));
  ASSERT_TRUE(toutes.PositionnerSurProfesseur(RangRessource(base, GenreProfesseur, Prof(1))));
  EXPECT_FALSE(toutes.TexteHeuresLigne().empty());
  EXPECT_EQ(toutes.TexteNomLigne(), TAccesProfesseurs::GetNomFormate(base, Prof(1), 2));

  // The class's own courses only: no part course.
  TInfosAffichageListeEquipePedagogique propres(base, GenreClasse, c1, true, eqtAnnee(), false);
  EXPECT_FALSE(propres.Contient(Prof(2)));
  EXPECT_TRUE(propres.Contient(Prof(3)));
  // A part with its class's courses, or its own only.
  TInfosAffichageListeEquipePedagogique partie(base, GenrePartieDeClasse, c1a, false, eqtAnnee(), false);
  EXPECT_EQ(partie.NombreLignes(), 3);
  TInfosAffichageListeEquipePedagogique partiePropre(base, GenrePartieDeClasse, c1a, true, eqtAnnee(), false);
  EXPECT_EQ(Lignes(partiePropre), (TLignes{ParRang({Prof(2), Prof(3)})[0] == Prof(2)
                                              ? TLignes{{Prof(2), Duree(k3)}, {Prof(3), Duree(k4)}}
                                              : TLignes{{Prof(3), Duree(k4)}, {Prof(2), Duree(k3)}}}));
  // No week in the set: nothing.
  TInfosAffichageListeEquipePedagogique aucune(base, GenreClasse, c1, false, TypeDomaineHebdomadaire(), false);
  EXPECT_EQ(aucune.NombreLignes(), 0);
}

TEST_F(EquipePedagogiqueTest, LesCoursPeresNeComptentPasLeursFilsPortentLesHeures) {
  const std::uint32_t c1 = Classe(1);
  const std::uint32_t pere = Cours(Prof(1), 2, {{GenreClasse, c1}});
  const std::uint32_t fils = CreerCoursFils(*edt, pere, PS_SemaineA, 0, 0);
  ASSERT_NE(fils, 0u);
  const std::uint32_t cible[] = {fils};
  ASSERT_FALSE(essai::detail::ecoleOrdresRefus(
      ModifierRessourcesCours(*edt, cible, GenreProfesseur, {}, {Prof(2)}, eqtAnnee())));
  // The child takes part with a part of the class.
  ASSERT_FALSE(essai::detail::ecoleOrdresRefus(
      ModifierRessourcesCours(*edt, cible, GenrePartieDeClasse, {}, {Partie(1, 'a')}, eqtAnnee())));
  ASSERT_EQ(TCours::GetParente(base, pere), PC_CoursPere);
  ASSERT_TRUE(TRelationCoursRessource::Existe(base, pere, GenreClasse, c1));
  TInfosAffichageListeEquipePedagogique e(base, GenreClasse, c1, false, eqtAnnee(), false);
  // The father's own teacher has no line; the child's teacher has the child's hours.
  EXPECT_FALSE(e.Contient(Prof(1)));
  ASSERT_EQ(e.NombreLignes(), 1);
  ASSERT_TRUE(e.AllerALigne(1));
  EXPECT_EQ(e.ProfesseurLigne(), Prof(2));
  const double attendu = DureeHebdomadaireRelation(base, TRelationCoursRessource::NumeroRelation(base, fils, GenreProfesseur, Prof(2)),
                                                   GenreProfesseur, Duree(fils), eqtAnnee(),
                                                   TRelationCoursRessource::DomaineRessourceDansCours(base, fils, GenrePartieDeClasse, Partie(1, 'a'), eqtAnnee()));
  EXPECT_GT(attendu, 0.0);
  EXPECT_NEAR(e.DureeLigne().Valeur(), attendu, 1e-9);
}

TEST_F(EquipePedagogiqueTest, ProfesseursPrincipauxMarquesMemeSansHeuresEtParMatiere) {
  const std::uint32_t c1 = Classe(1), c1a = Partie(1, 'a');
  const std::uint32_t k1 = Cours(Prof(1), 2, {{GenreClasse, c1}}, 1);
  const std::uint32_t k2 = Cours(Prof(1), 1, {{GenreClasse, c1}}, 2);
  ASSERT_TRUE(NommerPP(c1, Prof(1), false));
  ASSERT_TRUE(NommerPP(c1, Prof(5), true));
  for (const auto& [genre, ressource] : {std::pair{GenreClasse, c1}, std::pair{GenrePartieDeClasse, c1a}}) {
    TInfosAffichageListeEquipePedagogique e(base, genre, ressource, false, eqtAnnee(), false);
    EXPECT_EQ(e.ClasseDeLaRessource(), c1);
    ASSERT_EQ(e.NombreLignes(), 2) << int(genre);
    ASSERT_TRUE(e.PositionnerSurProfesseur(RangRessource(base, GenreProfesseur, Prof(1))));
    EXPECT_TRUE(e.EstProfPrincipalLigne());
    EXPECT_FALSE(e.EstProfPrincipalSansHeures());
    EXPECT_NEAR(e.DureeLigne().Valeur(), Duree(k1) + Duree(k2), 1e-9);
    ASSERT_TRUE(e.PositionnerSurProfesseur(RangRessource(base, GenreProfesseur, Prof(5))));
    EXPECT_TRUE(e.EstProfPrincipalSansHeures());
    e.SupprimerProfsPrincipauxSansHeures();
    EXPECT_EQ(e.NombreLignes(), 1);
    EXPECT_FALSE(e.Contient(Prof(5)));
  }
  // A teacher's team: no class, so no main-teacher mark.
  TInfosAffichageListeEquipePedagogique prof(base, GenreProfesseur, Prof(1), false, eqtAnnee(), false);
  EXPECT_EQ(prof.ClasseDeLaRessource(), TAccesClasses::NumeroVide(base));
  for (int n = 1; n <= prof.NombreLignes(); ++n) {
    ASSERT_TRUE(prof.AllerALigne(n));
    EXPECT_FALSE(prof.EstProfPrincipalLigne());
  }
  // A missing part: the empty class.
  TInfosAffichageListeEquipePedagogique absente(base, GenrePartieDeClasse, 999999, false, eqtAnnee(), false);
  EXPECT_EQ(absente.ClasseDeLaRessource(), TAccesClasses::NumeroVide(base));
  EXPECT_EQ(absente.NombreLignes(), 0);

  // One line per subject: Prof(1) twice, by subject rank; both main teachers' marks at subject
  // rank 0 before them, on lines of their own without hours.
  TInfosAffichageListeEquipePedagogique matieres(base, GenreClasse, c1, false, eqtAnnee(), true);
  ASSERT_EQ(matieres.NombreLignes(), 4);
  std::vector<std::uint32_t> rangs;
  for (int n = 1; n <= 4; ++n) {
    ASSERT_TRUE(matieres.AllerALigne(n));
    rangs.push_back(matieres.RangMatiereLigne());
    EXPECT_EQ(matieres.EstProfPrincipalSansHeures(), n <= 2) << n;
    if (n > 2) EXPECT_EQ(matieres.ProfesseurLigne(), Prof(1));
  }
  EXPECT_EQ(rangs[0], 0u);
  EXPECT_EQ(rangs[1], 0u);
  const std::uint32_t m1 = TMatiere::RangLibelle(base, ecole.Matieres[0]), m2 = TMatiere::RangLibelle(base, ecole.Matieres[1]);
  EXPECT_EQ((std::vector<std::uint32_t>{rangs[2], rangs[3]}), (std::vector<std::uint32_t>{std::min(m1, m2), std::max(m1, m2)}));
  matieres.SupprimerProfsPrincipauxSansHeures();
  EXPECT_EQ(matieres.NombreLignes(), 2);
}

TEST_F(EquipePedagogiqueTest, LaCocheNommeLePremierPuisLeSecondPuisRemplaceLeSecond) {
  const std::uint32_t c1 = Classe(1);
  for (int p = 1; p <= 3; ++p) (void)Cours(Prof(p), 1, {{GenreClasse, c1}});
  TLogiquePPEssai logique;
  const auto ligneDe = [&](TInfosAffichageListeEquipePedagogique& e, std::uint32_t p) {
    for (int n = 1; n <= e.NombreLignes(); ++n)
      if (e.AllerALigne(n) && e.ProfesseurLigne() == p) return n;
    return 0;
  };
  const auto cliquer = [&](std::uint32_t p) {
    TInfosAffichageListeEquipePedagogique e(base, GenreClasse, c1, false, eqtAnnee(), false);
    return CliquerProfPrincipal(e, ligneDe(e, p), logique);
  };
  EXPECT_TRUE(cliquer(Prof(2)).Change);
  EXPECT_EQ(LireClasse(c1).ProfPrincipal, Prof(2));
  EXPECT_TRUE(cliquer(Prof(1)).Change);
  EXPECT_EQ(LireClasse(c1).ProfPrincipal, Prof(2));
  EXPECT_EQ(LireClasse(c1).ProfPrincipal2, Prof(1));
  logique.Depositionnes = 2;
  const TResultatClicPP r = cliquer(Prof(3));
  EXPECT_TRUE(r.Change);
  EXPECT_EQ(r.Depositionnes, 2u);
  EXPECT_EQ(LireClasse(c1).ProfPrincipal, Prof(2));
  EXPECT_EQ(LireClasse(c1).ProfPrincipal2, Prof(3));
  // A refused nomination changes nothing.
  logique.Refuser = true;
  EXPECT_FALSE(cliquer(Prof(1)).Change);
  EXPECT_EQ(LireClasse(c1).ProfPrincipal2, Prof(3));
  // Removing one who teaches: his line stays without the tick, no council removal offered.
  EXPECT_TRUE(cliquer(Prof(2)).Change);
  EXPECT_TRUE(logique.Retraits.empty());
  {
    TInfosAffichageListeEquipePedagogique e(base, GenreClasse, c1, false, eqtAnnee(), false);
    ASSERT_GT(ligneDe(e, Prof(2)), 0);
    EXPECT_FALSE(e.EstProfPrincipalLigne());
  }
  // A part's tick does nothing.
  TInfosAffichageListeEquipePedagogique partie(base, GenrePartieDeClasse, Partie(1, 'a'), false, eqtAnnee(), false);
  EXPECT_FALSE(CliquerProfPrincipal(partie, 1, logique).Change);
}

TEST_F(EquipePedagogiqueTest, RetirerUnProfesseurPrincipalSansHeuresProposeLeRetraitDesConseils) {
  const std::uint32_t c1 = Classe(1);
  (void)Cours(Prof(1), 1, {{GenreClasse, c1}});
  ASSERT_TRUE(NommerPP(c1, Prof(4), false));
  TLogiquePPEssai logique;
  TInfosAffichageListeEquipePedagogique e(base, GenreClasse, c1, false, eqtAnnee(), false);
  ASSERT_TRUE(e.PositionnerSurProfesseur(RangRessource(base, GenreProfesseur, Prof(4))));
  int ligne = 0;
  for (int n = 1; n <= e.NombreLignes(); ++n)
    if (e.AllerALigne(n) && e.ProfesseurLigne() == Prof(4)) ligne = n;
  ASSERT_GT(ligne, 0);
  EXPECT_TRUE(CliquerProfPrincipal(e, ligne, logique).Change);
  EXPECT_EQ(logique.Retraits, (std::vector<std::uint32_t>{Prof(4)}));
  EXPECT_EQ(LireClasse(c1).ProfPrincipal, TAccesProfesseurs::NumeroVide(base));
  TInfosAffichageListeEquipePedagogique apres(base, GenreClasse, c1, false, eqtAnnee(), false);
  EXPECT_FALSE(apres.Contient(Prof(4)));
  EXPECT_EQ(apres.NombreLignes(), 1);
}

}  // namespace
}  // namespace brevanor::test
