// The per-discipline distribution display's rows on a base whose teachers, disciplines and
// services are made through their orders: the sums per teacher and per discipline, the hours
// nobody was given, the gap, the totals, and the services of the teacher selected.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "forecast/distribution/models/EssaiRepartiteur.h"
#include "forecast/distribution/models/ModeleRepartitionParDiscipline.h"
#include "model/courses/Professeurs.h"
#include "model/reference/Disciplines.h"
#include "model/reference/OutilDuree.h"

namespace brevanor::test {
namespace {

class ModeleRepartitionParDisciplineEssai : public RepartiteurEssai {
 protected:
  void SetUp() override {
    RepartiteurEssai::SetUp();
    Modele = std::make_unique<TModeleRepartitionParDiscipline>(contexte, 0);
    mat = Discipline("MAT");
    phy = Discipline("PHY");
  }
  std::uint32_t Discipline(const std::string& nom) {
    TypeDiscipline d;
    EcrireTexteCourt(&d.Nom, LongueurNomDiscipline, nom);
    return Ajouter(GenreDiscipline, &d);
  }
  // A service of that discipline, given to the teacher (0: none) in that state.
  std::uint32_t Donne(double heures, std::uint32_t discipline, std::uint32_t prof, std::uint8_t etat,
                      std::uint32_t pere = 0) {
    const std::uint32_t n = Service(heures, etat, pere);
    TypeServiceRepartition s;
    EXPECT_TRUE(LireServiceRepartition(base, n, s));
    s.Discipline = discipline;
    s.Professeur = prof;
    TResultatParCode* r = nullptr;
    EXPECT_EQ(CodesApresAppel(ExecuterModifierServiceRepartitionSurModele(base, n, s, &r), r), TTroisCodes{});
    return n;
  }
  std::string H(double heures) const {
    std::string t;
    TOutilDuree::FormaterDuree(contexte, TDuree(heures * heureRepartiteur), t);
    return t;
  }
  std::unique_ptr<TModeleRepartitionParDiscipline> Modele;
  std::uint32_t mat = 0, phy = 0;
};

// Martin is given exactly his contribution, in and outside his discipline: no overtime, no
// unused hours, both cells empty. Durand is given 2 h beyond his: the discipline's gap is
// "- 2h00". The hours of the discipline not given or failed make the unassigned row; a locked
// service without teacher is not among them; a discipline without teachers gives no row and
// adds nothing, its hours unassigned though they are.
TEST_F(ModeleRepartitionParDisciplineEssai, DisciplineTotalsTeachersAndUnassignedHours) {
  const std::uint32_t martin = Prof("Martin", 18, 0, mat), durand = Prof("Durand", 18, 0, mat);
  (void)Donne(12, mat, martin, EtatAttribue);
  (void)Donne(6, phy, martin, EtatVerrouilleRepart);
  (void)Donne(20, mat, durand, EtatAttribue);
  (void)Donne(3, mat, 0, EtatNonAttribue);
  (void)Donne(1, mat, 0, EtatEnEchecRepart);
  (void)Donne(5, mat, 0, EtatVerrouilleRepart);
  (void)Donne(4, phy, 0, EtatNonAttribue);
  Modele->Actualiser();
  ASSERT_EQ(Modele->Lignes.size(), 4u);
  const auto& total = Modele->Lignes[0];
  EXPECT_TRUE(total.EstTotal());
  EXPECT_EQ(total.Textes[0].rfind("MAT", 0), 0u);
  EXPECT_EQ(total.Textes[2], H(36));
  EXPECT_EQ(total.Textes[3], H(32));
  EXPECT_EQ(total.Textes[4], H(10));  // Martin's 6 h outside and the 4 h nobody was given
  EXPECT_EQ(total.Textes[5], "");
  EXPECT_EQ(total.Textes[6], H(2));
  EXPECT_EQ(total.Textes[7], "- " + H(2));
  const auto& sans = Modele->Lignes[1];
  EXPECT_TRUE(sans.NonAffecte);
  EXPECT_EQ(sans.Textes[1], TexteModele("FicAffRepartitionParDisciplineSansProfesseur"));
  EXPECT_EQ(sans.Textes[2], "");
  EXPECT_EQ(sans.Textes[4], H(4));
  EXPECT_EQ(Modele->Lignes[2].Professeur, durand);
  EXPECT_EQ(Modele->Lignes[2].Textes[6], H(2));
  const auto& m = Modele->Lignes[3];
  EXPECT_EQ(m.Professeur, martin);
  EXPECT_EQ(m.Textes[3], H(12));
  EXPECT_EQ(m.Textes[4], H(6));
  EXPECT_EQ(m.Textes[5], "");
  EXPECT_EQ(m.Textes[6], "");
  EXPECT_EQ(Modele->Cumuls[0][3], H(4));
  EXPECT_EQ(Modele->Cumuls[1][1], H(36));
  EXPECT_EQ(Modele->Cumuls[1][6], "- " + H(2));
  // Unused hours only: the gap is them, without a sign.
  EXPECT_EQ(Modele->Ecart(0, 3 * heureRepartiteur), H(3));
}

// Martin's services: a group's children and his plain services, in subtotals of one discipline
// and subject, each subtotal heading its services, the total first; the group itself is not a
// row and is counted once in his sums. Another row hides the list.
TEST_F(ModeleRepartitionParDisciplineEssai, TheSelectedTeachersServicesInSubtotals) {
  const std::uint32_t martin = Prof("Martin", 18, 0, mat);
  const std::uint32_t groupe = Donne(5, mat, martin, EtatAttribue);
  TypeServiceRepartition g;
  ASSERT_TRUE(LireServiceRepartition(base, groupe, g));
  g.NombreDeFils = 2;
  TResultatParCode* r = nullptr;
  ASSERT_EQ(CodesApresAppel(ExecuterModifierServiceRepartitionSurModele(base, groupe, g, &r), r), TTroisCodes{});
  const std::uint32_t f1 = Donne(2, mat, martin, EtatAttribue, groupe), f2 = Donne(3, mat, martin, EtatAttribue, groupe);
  const std::uint32_t seul = Donne(4, phy, martin, EtatAttribue);
  Modele->Actualiser();
  ASSERT_EQ(Modele->Lignes.size(), 2u);
  EXPECT_EQ(Modele->Lignes[1].Textes[3], H(5));  // the group once, its children not again
  EXPECT_EQ(Modele->Lignes[1].Textes[4], H(4));
  Modele->Selectionner(1);
  ASSERT_TRUE(Modele->ServicesVisibles);
  EXPECT_EQ(Modele->TitreServices, "Martin - " + TexteModele("FicAffRepartitionParDisciplineServicesDe"));
  std::vector<std::string> v;
  for (const auto& l : Modele->Services)
    v.push_back((l.Total ? "T" : l.SousTotal ? "S" : std::to_string(l.Service)) + " " + l.TexteDuree);
  EXPECT_EQ(v, (std::vector<std::string>{"T " + H(9), "S " + H(5), std::to_string(f2) + " " + H(3),
                                         std::to_string(f1) + " " + H(2), "S " + H(4), std::to_string(seul) + " " + H(4)}));
  Modele->Selectionner(0);
  EXPECT_FALSE(Modele->ServicesVisibles);
  EXPECT_TRUE(Modele->Services.empty());
}

}  // namespace
}  // namespace brevanor::test
