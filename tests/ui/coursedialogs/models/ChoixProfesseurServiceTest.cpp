// The teacher choice for service distributions over a small school built through the
// product's orders, the distributions' reads answered by a table of the test: the discipline
// filter forced on, the discipline, subject and free-hours filters, the red rows with their
// cause, and the comment that sums up the services.
#include <gtest/gtest.h>

#include <map>

#include "model/courses/ProceduresProfesseur.h"
#include "model/courses/Professeurs.h"
#include "model/reference/Disciplines.h"
#include "ui/coursedialogs/models/ChoixProfesseurService.h"
#include "ui/grid/models/OutilsContenu.h"

using namespace brevanor;

namespace {

// The services of the test: service n has discipline Disciplines[n] (second set when Second).
struct TSourceEssai : ISourceServicesDistribution {
  std::map<std::uint32_t, std::uint32_t> Disciplines;
  std::set<std::uint32_t> Seconds, Matieres, Possibles, AvecCause;
  std::map<std::uint32_t, std::int32_t> Distribuees;
  std::set<std::pair<std::uint32_t, std::uint32_t>> Liens;
  void DisciplinesDesServices(const std::vector<std::uint32_t>& services, std::set<std::uint32_t>& premieres,
                              std::set<std::uint32_t>& secondes) override {
    for (const std::uint32_t s : services) (Seconds.count(s) ? secondes : premieres).insert(Disciplines[s]);
  }
  std::set<std::uint32_t> MatieresDesServices(const std::vector<std::uint32_t>&) override { return Matieres; }
  std::set<std::uint32_t> ProfesseursPossibles(const std::vector<std::uint32_t>&) override { return Possibles; }
  bool CausesEchec(std::uint32_t p) override { return AvecCause.count(p) != 0; }
  std::int32_t MinutesDistribuees(std::uint32_t p) override { return Distribuees[p]; }
  bool LieAMatiere(std::uint32_t p, std::uint32_t m) override { return Liens.count({p, m}) != 0; }
  std::int32_t MinutesServicesDiscipline(std::uint32_t, bool libres) override { return libres ? 60 : 240; }
};

class ChoixProfesseurServiceTest : public test::BaseContenuEssai {
 protected:
  void SetUp() override {
    BaseContenuEssai::SetUp();
    ASSERT_EQ(Ecole.Professeurs.size(), 2u);
    for (const char* nom : {"MATHS", "LETTRES"}) {
      ASSERT_TRUE(CreerDiscipline(Base, nom));
      Disciplines.push_back(TypeQo::ArticleCourant(TDiscipline::Table(Base)->Curseur()));
    }
    for (std::size_t i = 0; i < 2; ++i) {
      TypeProfesseur p;
      ASSERT_TRUE(TAccesProfesseurs::LireArticle(Base, Ecole.Professeurs[i], p));
      p.Discipline = Disciplines[i];
      p.QuotiteService = 18.0 / 24;  // 18 hours
      p.MaxHeuresServices = 2.0 / 24;
      ASSERT_TRUE(TypeQo::AllerA(TAccesProfesseurs::Table(Base)->Curseur(), Ecole.Professeurs[i]));
      ASSERT_TRUE(ModifierProfesseurSurModele(Base, p));
      ASSERT_TRUE(TAccesProfesseurs::LireArticle(Base, Ecole.Professeurs[i], p));
      ASSERT_EQ(p.Discipline, Disciplines[i]);
    }
    Source.Disciplines = {{1, Disciplines[0]}, {2, Disciplines[1]}};
    Source.Matieres = {Ecole.Matieres[0]};
    for (const std::uint32_t p : Ecole.Professeurs) Source.Liens.insert({p, Ecole.Matieres[0]});
    Source.Possibles = {Ecole.Professeurs[0], Ecole.Professeurs[1]};
  }
  // The teachers listed (non-empty names), in name order.
  std::vector<std::uint32_t> Listes() {
    RemplirListeProfesseurs(Base, Source, Etat, Table);
    std::vector<std::uint32_t> v;
    for (const TypeLigneListeSelection* l : Table.Index2())
      if (!l->NomCourt.empty()) v.push_back(l->Numero);
    return v;
  }

  std::vector<std::uint32_t> Disciplines;
  TSourceEssai Source;
  TEtatChoixProfesseur Etat;
  TTableLignesSelection Table;
};

}  // namespace

TEST_F(ChoixProfesseurServiceTest, FiltreDisciplineForceEtLignesRouges) {
  const std::uint32_t p0 = Ecole.Professeurs[0], p1 = Ecole.Professeurs[1];
  Etat.FiltreDisciplines = false;
  PreparerChoixProfesseur(Source, Etat, {1});
  EXPECT_TRUE(Etat.FiltreDisciplines);
  EXPECT_FALSE(FiltreDisciplinesModifiable(Etat));
  EXPECT_EQ(Listes(), (std::vector<std::uint32_t>{p0}));
  const TypeLigneListeSelection* l = Table.Trouver(LigneSelectionProfesseur, p0);
  ASSERT_NE(l, nullptr);
  EXPECT_EQ((std::vector<std::int32_t>{l->Apport, l->Utilise, l->HSMax}), (std::vector<std::int32_t>{1080, 0, 120}));
  EXPECT_EQ(l->Couleur, 0u);
  EXPECT_FALSE(l->Cause);
  // Not possible for the services: red, with the cause picture when the calculation gives one.
  Source.Possibles = {p1};
  Source.AvecCause = {p0};
  Listes();
  l = Table.Trouver(LigneSelectionProfesseur, p0);
  EXPECT_EQ(l->Couleur, CouleurProfesseurImpossible);
  EXPECT_TRUE(l->Cause);
  Source.AvecCause.clear();
  Listes();
  EXPECT_EQ(Table.Trouver(LigneSelectionProfesseur, p0)->Couleur, CouleurProfesseurImpossible);
  EXPECT_FALSE(Table.Trouver(LigneSelectionProfesseur, p0)->Cause);
  // Two disciplines in the first set: nobody.
  PreparerChoixProfesseur(Source, Etat, {1, 2});
  EXPECT_TRUE(Listes().empty());
  // A second-set discipline admits its teachers with the filter; without a first-set
  // discipline the filter may be switched off and every discipline passes.
  Source.Seconds = {2};
  PreparerChoixProfesseur(Source, Etat, {2});
  EXPECT_TRUE(FiltreDisciplinesModifiable(Etat));
  EXPECT_EQ(Listes(), (std::vector<std::uint32_t>{p1}));
  Etat.FiltreDisciplines = false;
  EXPECT_EQ(Listes().size(), 2u);
}

TEST_F(ChoixProfesseurServiceTest, FiltresMatiereEtHeuresLibres) {
  const std::uint32_t p0 = Ecole.Professeurs[0];
  PreparerChoixProfesseur(Source, Etat, {1});
  // Used hours reaching available plus overtime: gone while the free filter is on.
  Source.Distribuees[p0] = 1080 + 120;
  EXPECT_TRUE(Listes().empty());
  Source.Distribuees[p0] = 1080 + 119;
  EXPECT_EQ(Listes().size(), 1u);
  Source.Distribuees[p0] = 1300;
  Etat.FiltreLibres = false;
  EXPECT_EQ(Listes().size(), 1u);
  // Without a link to the services' subject: gone while the subject filter is on.
  Source.Liens.clear();
  EXPECT_TRUE(Listes().empty());
  Etat.FiltreMatieres = false;
  EXPECT_EQ(Listes().size(), 1u);
}

TEST_F(ChoixProfesseurServiceTest, CommentaireDesServices) {
  TContexteApplication& contexte = Contexte;
  PreparerChoixProfesseur(Source, Etat, {1});
  const std::vector<std::string> lignes = CommentaireServices(contexte, Base, Source, Etat);
  ASSERT_EQ(lignes.size(), 6u);
  EXPECT_NE(lignes[1].find("MATHS"), std::string::npos);
  EXPECT_NE(lignes[3].find("4h00"), std::string::npos) << lignes[3];
  EXPECT_NE(lignes[4].find("3h00"), std::string::npos) << lignes[4];
  PreparerChoixProfesseur(Source, Etat, {1, 2});
  EXPECT_TRUE(CommentaireServices(contexte, Base, Source, Etat).empty());
}
