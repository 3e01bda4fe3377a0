// The student school-year panel's model on a school built by orders: the titles of both faces,
// the texts of one student's year, the lists of the multiple face and their items, the changes
// sent to the selection, and the option assignment over a selection (move, delete, change,
// create; the empty subject only deletes), rolled back whole on a refusal.
#include <gtest/gtest.h>

#include "kernel/Traduire.h"
#include "model/courses/Eleves.h"
#include "model/administration/Regimes.h"
#include "model/establishment/RelationsMatiereEleve.h"
#include "model/reference/Matieres.h"
#include "platform/Dates.h"
#include "ui/sheets/students/models/EcoleFichesEleves.h"
#include "ui/sheets/students/models/PanneauAnneeEleve.h"

namespace brevanor::test {
namespace {

class PanneauAnneeEleveTest : public ::testing::Test, protected TEcoleFichesEleves {
 protected:
  void SetUp() override { Monter(); }
  void TearDown() override { Demonter(); }
  std::map<std::int32_t, std::uint32_t> OptionsDe(std::size_t i, std::uint8_t genre = 0) {
    return TRelationMatiereEleve::MatieresParOrdre(base, Eleves.at(i), genre);
  }
  void Option(std::size_t i, std::uint32_t matiere, std::int32_t rang, std::uint8_t genre = 0) {
    ASSERT_TRUE(Ordre([&](TResultatParCode** r) {
      return CreerRelationMatiereEleve(base, matiere, Eleves.at(i), rang, genre, 0, r);
    }));
  }
  template <class F>
  void Tableau(std::vector<std::uint32_t> eleves, F ordre) {
    auto t = CreerPossede<TArrayOfNumero>();
    for (const std::uint32_t e : eleves) (void)t->Ajouter(e);
    ASSERT_TRUE(Ordre([&](TResultatParCode** r) { return ordre(t.get(), r); }));
  }
  std::uint32_t Matiere(std::size_t i) const { return ecole.Matieres.at(i); }
};

TEST(PanneauAnneeEleveTitre, AnneesEtRedoublants) {
  const double sept = platform::EncoderDate(2025, 9, 1), juin = platform::EncoderDate(2026, 6, 30);
  const double janvier = platform::EncoderDate(2026, 1, 5);
  const std::string annee = TraduireOuCle("FicAffInfosEleveIdentAnneeEnCours");
  struct Cas {
    double debut, fin;
    std::uint8_t genre;
    bool redoublant;
    std::string attendu;
  };
  for (const Cas& c : {Cas{sept, juin, 0, false, annee + " 2025/2026"}, Cas{sept, juin, 1, true, annee + " 2024/2025 - Redoublant"},
                       Cas{janvier, juin, 0, false, annee + " 2026"}})
    EXPECT_EQ(TitreAnneeUnEleve(AnneesTitreEleve(c.debut, c.fin, c.genre), c.redoublant), c.attendu);
  const TAnneesTitreEleve a = AnneesTitreEleve(sept, juin, 0);
  EXPECT_EQ(TitreAnneeSelection(a, 0), "Année 2025/2026");
  EXPECT_EQ(TitreAnneeSelection(a, 1), "Année 2025/2026 (1 redoublant)");
  EXPECT_EQ(TitreAnneeSelection(a, 12), "Année 2025/2026 (12 redoublants)");
  EXPECT_EQ(TitreAnneeSelection(AnneesTitreEleve(janvier, juin, 0), 0), "Année 2026");
}

TEST_F(PanneauAnneeEleveTest, VueDUnEleve) {
  const double debut = platform::EncoderDate(2025, 9, 1), fin = platform::EncoderDate(2026, 6, 30);
  Tableau({Eleves[0]}, [&](TArrayOfNumero* t, TResultatParCode** r) { return TEleve::ModifierMEFTableau(base, t, Mefs[0], 0, r); });
  Tableau({Eleves[0]}, [&](TArrayOfNumero* t, TResultatParCode** r) {
    return TEleve::ModifierStatutEleveTableau(base, t, Statuts[1], 0, r);
  });
  Tableau({Eleves[0]}, [&](TArrayOfNumero* t, TResultatParCode** r) {
    return TEleve::ModifierDateDebutScolariteTableau(base, t, debut, 0, r);
  });
  Tableau({Eleves[0]}, [&](TArrayOfNumero* t, TResultatParCode** r) {
    return TEleve::ModifierNomClasseTableau(base, t, "3B", 1, r);
  });
  Option(0, Matiere(1), 3);
  Option(0, Matiere(0), 1);
  Option(0, Matiere(2), 1, 1);

  TVueAnneeEleve v = LireVueAnneeEleve(base, Eleves[0], 0);
  ASSERT_TRUE(v.Existe);
  EXPECT_EQ(v.Formation, "Seconde générale");
  EXPECT_EQ(v.LibelleFormation, TraduireOuCle("FicAffInfosEleveIdentFormation") + " :");
  EXPECT_EQ(v.Statut, "Apprenti");
  EXPECT_EQ(v.Scolarite, "");  // one date only
  EXPECT_EQ(v.LibelleOptions, TraduireOuCle("FicAffInfosEleveIdentOptions") + " :");
  // Ranks in order.
  EXPECT_EQ(v.Options, (std::vector<std::string>{TMatiere::LibelleDe(base, Matiere(0)), TMatiere::LibelleDe(base, Matiere(1))}));

  Tableau({Eleves[0]}, [&](TArrayOfNumero* t, TResultatParCode** r) {
    return TEleve::ModifierDateFinScolariteTableau(base, t, fin, 0, r);
  });
  v = LireVueAnneeEleve(base, Eleves[0], 0);
  EXPECT_EQ(v.Scolarite.rfind("Scolarisé du ", 0), 0u);
  EXPECT_NE(v.Scolarite.find(" au "), std::string::npos);

  const TVueAnneeEleve p = LireVueAnneeEleve(base, Eleves[0], 1);
  EXPECT_EQ(p.Classe, "3B");
  EXPECT_TRUE(p.Formation.empty() && p.LibelleFormation.empty() && p.Statut.empty());
  EXPECT_EQ(p.Options, (std::vector<std::string>{TMatiere::LibelleDe(base, Matiere(2))}));

  const TVueAnneeEleve autre = LireVueAnneeEleve(base, Eleves[1], 0);
  EXPECT_TRUE(autre.LibelleOptions.empty() && autre.Options.empty() && autre.Statut.empty());
  EXPECT_FALSE(LireVueAnneeEleve(base, 9999, 0).Existe);
}

TEST_F(PanneauAnneeEleveTest, SelectionMemeFormationRegimesDifferents) {
  std::uint32_t externe = 0;  // a regime of the base other than the empty one
  for (const auto& [texte, numero] : TRegime::RemplirListe(base))
    if (numero != TRegime::NumeroVide(base) && externe == 0) externe = numero;
  ASSERT_NE(externe, 0u);
  const std::vector<std::uint32_t> deux{Eleves[0], Eleves[1]};
  Tableau(deux, [&](TArrayOfNumero* t, TResultatParCode** r) { return TEleve::ModifierMEFTableau(base, t, Mefs[1], 0, r); });
  Tableau({Eleves[1]}, [&](TArrayOfNumero* t, TResultatParCode** r) { return TEleve::ModifierRegimeTableau(base, t, externe, 0, r); });
  Tableau(deux, [&](TArrayOfNumero* t, TResultatParCode** r) { return TEleve::ModifierDateDebutScolariteTableau(base, t, 45900, 0, r); });
  Tableau({Eleves[0]}, [&](TArrayOfNumero* t, TResultatParCode** r) { return TEleve::ModifierNomClasseTableau(base, t, "2A", 0, r); });

  TModelePanneauAnnee m(base, 0);
  m.AnalyserSelection(deux);
  const auto texte = [&](ListeAnneeMulti l) { return m.Liste(l)[static_cast<std::size_t>(m.Item(l))].first; };
  EXPECT_EQ(texte(ListeAnneeMulti::Formation), "Première STMG");
  EXPECT_EQ(m.Item(ListeAnneeMulti::Regime), 0);
  EXPECT_EQ(texte(ListeAnneeMulti::Regime), "Tel quel");
  EXPECT_EQ(m.Item(ListeAnneeMulti::Statut), 1);  // none: "Aucun statut"
  EXPECT_EQ(texte(ListeAnneeMulti::Statut), "Aucun statut");
  EXPECT_EQ(m.Item(ListeAnneeMulti::RegimeSortie), 1);
  EXPECT_EQ(m.Classe, "Tel quel");
  EXPECT_EQ(m.DateDebut, 45900);
  EXPECT_EQ(m.DateFin, 0);

  // "Tel quel" and no item send nothing; a regime goes to both.
  EXPECT_FALSE(m.ChoisirItem(ListeAnneeMulti::Regime, 0));
  EXPECT_FALSE(m.ChoisirItem(ListeAnneeMulti::Regime, -1));
  EXPECT_NE(Fiche(0).InfosScolarite[0].Regime, externe);
  const int item = m.ItemDeTexte(ListeAnneeMulti::Regime, TListeLibellee::GetLibelle(GenreRegime, base, externe));
  ASSERT_GT(item, 0);
  EXPECT_TRUE(m.ChoisirItem(ListeAnneeMulti::Regime, item));
  EXPECT_EQ(Fiche(0).InfosScolarite[0].Regime, externe);
  EXPECT_EQ(Fiche(1).InfosScolarite[0].Regime, externe);
  // The empty training item and "Aucun statut" send 0.
  EXPECT_TRUE(m.ChoisirItem(ListeAnneeMulti::Formation, 1));
  EXPECT_EQ(Fiche(1).InfosScolarite[0].MEF, 0u);
  EXPECT_EQ(m.ItemDeTexte(ListeAnneeMulti::Statut, "absent"), -1);

  // The class: "Tel quel" sends nothing, a name is cut to 16 characters for both.
  EXPECT_FALSE(m.AppliquerClasse("Tel quel"));
  EXPECT_TRUE(m.AppliquerClasse("Terminale générale B"));
  const TypeEleve f = Fiche(1);
  EXPECT_EQ(LireTexteCourt(&f.InfosScolarite[0].NomClasse), "Terminale généra");
  EXPECT_TRUE(m.AppliquerDateFin(0));
  m.AnalyserSelection(deux);
  EXPECT_EQ(m.Classe, "Terminale généra");
  EXPECT_EQ(m.Item(ListeAnneeMulti::Regime), m.ItemDeTexte(ListeAnneeMulti::Regime, TListeLibellee::GetLibelle(GenreRegime, base, externe)));
}

TEST_F(PanneauAnneeEleveTest, AffectationDOptionsALaSelection) {
  const std::vector<std::uint32_t> trois{Eleves[0], Eleves[1], Eleves[2]};
  // Student 0: subject 0 at rank 5 and subject 1 at rank 2; student 1: subject 2 at rank 2;
  // student 2: nothing.
  Option(0, Matiere(0), 5);
  Option(0, Matiere(1), 2);
  Option(1, Matiere(2), 2);
  Option(1, Matiere(3), 4, 1);  // another year kind, left alone
  TModelePanneauAnnee m(base, 0);
  m.AnalyserSelection(trois);
  EXPECT_EQ(m.CodeOption(2), "+++");
  EXPECT_EQ(m.IntituleOption(2), "Multiple");
  EXPECT_EQ(m.CodeOption(5), TMatiere::GetCode(base, Matiere(0)));
  EXPECT_EQ(m.IntituleOption(5), TMatiere::LibelleDe(base, Matiere(0)));
  EXPECT_EQ(m.CodeOption(1), "");
  EXPECT_EQ(m.OptionsSelection[1].at(Matiere(1)), (std::set<std::uint32_t>{Eleves[0]}));

  // Subject 0 for rank 2: student 0's rank-5 link moves (its rank-2 link deleted), student 1's
  // rank-2 link changes subject, student 2 gets a new link.
  const TAffectationOptions a = PreparerAffectationOptions(base, trois, 0, Matiere(0), 2);
  EXPECT_EQ(a.Supprimer.size(), 1u);
  EXPECT_EQ(a.Deplacer.size(), 1u);
  EXPECT_EQ(a.Changer.size(), 1u);
  EXPECT_EQ(a.ACreer, (std::vector<std::uint32_t>{Eleves[2]}));
  EXPECT_TRUE(m.AffecterOptionSelection(Matiere(0), 2));
  using O = std::map<std::int32_t, std::uint32_t>;
  EXPECT_EQ(OptionsDe(0), (O{{2, Matiere(0)}}));
  EXPECT_EQ(OptionsDe(1), (O{{2, Matiere(0)}}));
  EXPECT_EQ(OptionsDe(2), (O{{2, Matiere(0)}}));
  EXPECT_EQ(OptionsDe(1, 1), (O{{4, Matiere(3)}}));
  EXPECT_EQ(m.CodeOption(2), TMatiere::GetCode(base, Matiere(0)));
  EXPECT_EQ(m.CodeOption(5), "");
  // Again: every student already has it, nothing to send.
  EXPECT_TRUE(PreparerAffectationOptions(base, trois, 0, Matiere(0), 2).ACreer.empty());

  // "Aucune": rank 2 taken away from every student, nothing created.
  const std::size_t avant = TRelationMatiereEleve::NombreDEleve(base, Eleves[2]);
  EXPECT_TRUE(m.AffecterOptionSelection(TMatiere::NumeroVide(base), 2));
  for (std::size_t i = 0; i < 3; ++i) EXPECT_TRUE(OptionsDe(i).empty()) << i;
  EXPECT_EQ(TRelationMatiereEleve::NombreDEleve(base, Eleves[2]), avant - 1);
  EXPECT_TRUE(m.CodeOption(2).empty());
  // "Aucune" on a rank nobody has: nothing created, nothing sent.
  EXPECT_FALSE(m.AffecterOptionSelection(TMatiere::NumeroVide(base), 7));
  for (std::size_t i = 0; i < 3; ++i) EXPECT_TRUE(OptionsDe(i).empty()) << i;
  EXPECT_TRUE(Messages.empty());
}

TEST_F(PanneauAnneeEleveTest, AffectationRefuseeAnnuleeEnEntier) {
  // Student 0 holds subject 1 at rank 3: its change would pass, the creation for a student
  // that does not exist is refused; the change is rolled back with it.
  Option(0, Matiere(1), 3);
  Sauver();
  TModelePanneauAnnee m(base, 0);
  m.AnalyserSelection({Eleves[0], 9999});
  EXPECT_FALSE(m.AffecterOptionSelection(Matiere(0), 3));
  EXPECT_EQ(Messages.size(), 1u);
  EXPECT_EQ(OptionsDe(0), (std::map<std::int32_t, std::uint32_t>{{3, Matiere(1)}}));
  EXPECT_EQ(m.CodeOption(3), TMatiere::GetCode(base, Matiere(1)));
  AttendreBaseInchangee();
}

}  // namespace
}  // namespace brevanor::test
