// The student school-year frame's model on a school built by orders: the rows each year kind
// and feature setting shows, the lists and their items, the option edits and the difference
// given back, the class name's width, Delete in an empty date, the title, and the dialog's
// orders, which store options and record together and are rolled back whole on a refusal.
#include <gtest/gtest.h>

#include "kernel/Traduire.h"
#include "model/establishment/RelationsMatiereEleve.h"
#include "model/reference/Matieres.h"
#include "ui/sheets/students/models/CadreAnneeEleve.h"
#include "ui/sheets/students/models/EcoleFichesEleves.h"

namespace brevanor::test {
namespace {

class CadreAnneeEleveTest : public ::testing::Test, protected TEcoleFichesEleves {
 protected:
  void SetUp() override { Monter(); }
  void TearDown() override { Demonter(); }
  TOptionsEleve OptionsDe(std::size_t i, std::uint8_t genre = 0) {
    const auto m = TRelationMatiereEleve::MatieresParOrdre(base, Eleves.at(i), genre);
    return {m.begin(), m.end()};
  }
  bool Stocker(const TModeleAnneeEleve& m) {
    TTransactionCadre t(base);
    return t.Enregistrer(EnvoisAnneeEleve(base, m.NumeroEleve, m.AnneeEdition, m.Eleve, m.Modifie, m.Lire()),
                         TexteEleveExistant());
  }
  std::uint32_t Matiere(std::size_t i) const { return ecole.Matieres.at(i); }
};

TEST_F(CadreAnneeEleveTest, LignesSelonLAnneeEtLesReglages) {
  TReglagesAnneeEleve tout{true, true, true, true, true};
  const TLignesAnneeEleve courante = LignesAnneeEleve(tout, 0), precedente = LignesAnneeEleve(tout, 1);
  EXPECT_FALSE(courante.Classe);
  EXPECT_TRUE(courante.Redoublant && courante.Transport && courante.Regime && courante.RegimeSortie);
  EXPECT_TRUE(precedente.Classe);
  EXPECT_FALSE(precedente.Redoublant || precedente.Transport || precedente.Regime || precedente.RegimeSortie);
  EXPECT_TRUE(precedente.Dates && precedente.Statut);
  const TLignesAnneeEleve aucun = LignesAnneeEleve({}, 0);
  EXPECT_FALSE(aucun.Dates || aucun.Statut || aucun.Transport || aucun.Regime);
  EXPECT_TRUE(aucun.Redoublant);
  EXPECT_FALSE(LignesAnneeEleve({}, 1).Classe);
  EXPECT_EQ(LargeursColonnesOptions(3).Libelle, 100);
  EXPECT_EQ(LargeursColonnesOptions(7).Rang, 69);
  EXPECT_EQ(LargeursColonnesOptions(0).Code, 62);
}

TEST_F(CadreAnneeEleveTest, ListesEtItemsDesValeurs) {
  TModeleAnneeEleve m(base);
  ASSERT_TRUE(m.Charger(Eleves[0], {}, 0));
  ASSERT_EQ(m.Formations.size(), 3u);
  EXPECT_EQ(m.Formations[0].first, "");
  EXPECT_EQ(m.ItemFormation(), 0);
  m.ChoisirFormation(2);
  EXPECT_EQ(m.Formations[2].second, m.Annee().MEF);
  EXPECT_TRUE(m.Modifie);
  // A new student's regimes are the empty ones: their item is shown as "Sans régime".
  ASSERT_GE(m.ItemRegime(), 0);
  EXPECT_EQ(m.Regimes[static_cast<std::size_t>(m.ItemRegime())].first, TraduireOuCle("WinAffEleveSansRegime"));
  EXPECT_EQ(m.Statuts[0].first, "Aucun statut");
  EXPECT_EQ(m.ItemStatut(), 0);
  m.ChoisirStatut(2);
  EXPECT_EQ(m.Statuts[static_cast<std::size_t>(m.ItemStatut())].second, m.Annee().StatutEleve);
  m.ChoisirStatut(0);
  EXPECT_EQ(m.Annee().StatutEleve, 0u);
  m.ChoisirReference(TModeleAnneeEleve::Reference::Statut, Statuts[1]);
  EXPECT_EQ(m.Annee().StatutEleve, Statuts[1]);
  // The year kind edited is the one changed.
  EXPECT_EQ(m.Eleve.InfosScolarite[1].StatutEleve, 0u);

  TModeleAnneeEleve absent(base);
  EXPECT_FALSE(absent.Charger(9999, {}, 0));
}

TEST_F(CadreAnneeEleveTest, OptionsEtDifferenceRendue) {
  TModeleAnneeEleve m(base);
  const std::uint32_t vide = TMatiere::NumeroVide(base);
  ASSERT_NE(vide, 0u);
  ASSERT_TRUE(m.Charger(Eleves[0], {{1, Matiere(0)}, {2, Matiere(1)}}, 0));
  // The empty subject on a rank without option: nothing.
  m.ChoisirMatiereOption(5, vide);
  EXPECT_TRUE(m.Lire().Vide());
  // A double click without choice: Validate available, nothing changed.
  m.SignalerModificationOptions();
  EXPECT_TRUE(m.Validation.Active);
  EXPECT_FALSE(m.Modifie);
  EXPECT_TRUE(m.Lire().Vide());
  // A rank's subject replaced: in the changed association only.
  m.ChoisirMatiereOption(1, Matiere(2));
  TChangementsOptions c = m.Lire();
  EXPECT_EQ(c.Changees, (TOptionsEleve{{1, Matiere(2)}}));
  EXPECT_TRUE(c.Ajoutees.empty() && c.Supprimees.empty());
  // Removed and added again with the same subject: nothing for it.
  m.ChoisirMatiereOption(2, vide);
  EXPECT_EQ(m.Lire().Supprimees, (TOptionsEleve{{2, Matiere(1)}}));
  m.ChoisirMatiereOption(2, Matiere(1));
  c = m.Lire();
  EXPECT_TRUE(c.Supprimees.empty() && c.Ajoutees.empty());
  m.ChoisirMatiereOption(4, Matiere(3));
  EXPECT_EQ(m.Lire().Ajoutees, (TOptionsEleve{{4, Matiere(3)}}));
  EXPECT_EQ(m.OptionDuRang(4), Matiere(3));
  EXPECT_EQ(m.OptionDuRang(7), 0u);
  m.ChoisirMatiereOption(13, Matiere(3));  // beyond the rows: ignored
  EXPECT_EQ(m.OptionDuRang(13), 0u);
  EXPECT_FALSE(m.Modifie);  // the options never mark the record
}

TEST_F(CadreAnneeEleveTest, ClasseDateEtTitre) {
  TModeleAnneeEleve m(base);
  ASSERT_TRUE(m.Charger(Eleves[0], {}, 1));
  m.SaisirClasse("TERMINALE-S-2024");  // 16 characters: whole
  EXPECT_EQ(LireTexteCourt(&m.Eleve.InfosScolarite[1].NomClasse), "TERMINALE-S-2024");
  m.SaisirClasse("TERMINALE-S-20245");
  EXPECT_EQ(LireTexteCourt(&m.Eleve.InfosScolarite[1].NomClasse), "TERMINALE-S-2024");
  EXPECT_EQ(m.Titre(), "Année précédente de Léa MARTIN");

  TModeleAnneeEleve n(base);
  ASSERT_TRUE(n.Charger(Eleves[1], {}, 0));
  EXPECT_EQ(n.Titre(), "Année en cours de Hugo DUPONT");
  EXPECT_FALSE(n.SaisirDateDebut(0));
  EXPECT_FALSE(n.Modifie);
  n.EffacerDateFin();  // Delete in an empty date edit
  EXPECT_TRUE(n.Modifie);
  EXPECT_TRUE(n.Validation.Active);
  EXPECT_TRUE(n.SaisirDateDebut(45000));
  EXPECT_EQ(n.Annee().DateDebutScolarite, 45000);
}

TEST_F(CadreAnneeEleveTest, OrdresEnUneTransactionAnnulesEnEntierSurUnRefus) {
  const std::uint32_t e = Eleves[0];
  ASSERT_TRUE(Ordre([&](TResultatParCode** r) { return CreerRelationMatiereEleve(base, Matiere(0), e, 1, 0, 0, r); }));
  ASSERT_TRUE(Ordre([&](TResultatParCode** r) { return CreerRelationMatiereEleve(base, Matiere(1), e, 2, 0, 0, r); }));
  Sauver();
  TModeleAnneeEleve m(base);
  ASSERT_TRUE(m.Charger(e, OptionsDe(0), 0));
  // Rank 1's subject moves to rank 3, rank 1 takes rank 2's, rank 2 is removed; a transport.
  m.ChoisirMatiereOption(3, Matiere(0));
  m.ChoisirMatiereOption(1, Matiere(1));
  m.ChoisirMatiereOption(2, TMatiere::NumeroVide(base));
  m.ChoisirTransport(true);
  EXPECT_TRUE(Stocker(m));
  EXPECT_EQ(OptionsDe(0), (TOptionsEleve{{1, Matiere(1)}, {3, Matiere(0)}}));
  EXPECT_EQ(Fiche(0).AdhesionTransport, 1);
  Sauver();

  // A subject already held at another rank: the creation refused, the rest undone with it.
  TModeleAnneeEleve n(base);
  ASSERT_TRUE(n.Charger(e, OptionsDe(0), 0));
  n.ChoisirMatiereOption(3, TMatiere::NumeroVide(base));
  n.ChoisirMatiereOption(5, Matiere(1));
  n.ChoisirRedoublant(true);
  EXPECT_FALSE(Stocker(n));
  EXPECT_EQ(Messages.size(), 1u);
  EXPECT_EQ(OptionsDe(0), (TOptionsEleve{{1, Matiere(1)}, {3, Matiere(0)}}));
  AttendreBaseInchangee();
}

}  // namespace
}  // namespace brevanor::test
