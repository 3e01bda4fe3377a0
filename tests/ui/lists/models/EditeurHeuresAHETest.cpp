// The AHE hours editor without its window, on a school of two teachers built through the orders:
// rows and their order, the creation row, hours given, changed and taken back, the hours cell
// of several teachers, the STS filter, deletion rules, consultation and type-ahead.
#include <gtest/gtest.h>

#include "kernel/Traduire.h"
#include "model/courses/Professeurs.h"
#include "netbase/Transactions.h"
#include "ui/lists/models/EcoleHeuresAHE.h"
#include "ui/lists/models/EditeurHeuresAHE.h"

namespace brevanor {
namespace {

using C = TColonneAHE;
using T = TypeListeEdition;

class EditeurHeuresAHETest : public ::testing::Test, public essai::EcoleHeuresAHE {
 protected:
  void SetUp() override { Construire(); }
  void TearDown() override { Detruire(); }
  std::uint32_t P(std::size_t i) const { return ecole.Professeurs.at(i); }
  TProfesseursAHE Un() const { return {false, 0, {P(0)}}; }
  TProfesseursAHE Deux() const { return {true, 2, {P(0), P(1)}}; }
};

// A fake of the parameters context's switch.
class FauxFiltre : public IFiltreAHESTS {
 public:
  bool FiltreSTS() const override { return Actif; }
  void DefinirFiltreSTS(bool a) override {
    Actif = a;
    ++Changements;
  }
  bool Actif = true;
  int Changements = 0;
};

// The genre's AHE only; those the teacher holds first, each part in code order; whatever the
// number of positions, an unheld AHE never passes a held one.
TEST_F(EditeurHeuresAHETest, RowsListTheGenreHeldFirstThenInCodeOrder) {
  const std::uint32_t a = AHE("A1", "ALPHA");
  const std::uint32_t b = AHE("B1", "BETA");
  const std::uint32_t c = AHE("C1", "GAMMA");
  const std::uint32_t d = AHE("D1", "DELTA", 1);
  Heures(P(0), c, 2);
  Heures(P(1), b, 3);  // another teacher's: not held here
  TEditeurHeuresAHE e(base, T::AHEGenreE, Un(), false);
  ASSERT_EQ(e.NombreLignes(), 3u);
  EXPECT_EQ(e.AHEDeLigne(1), c);
  EXPECT_EQ(e.AHEDeLigne(2), a);
  EXPECT_EQ(e.AHEDeLigne(3), b);
  EXPECT_TRUE(e.EstTenue(1));
  EXPECT_FALSE(e.EstTenue(2));
  EXPECT_EQ(e.LigneDeAHE(d), 0u);
  EXPECT_EQ(e.Texte(C::Libelle, 1), "GAMMA");
  EXPECT_EQ(e.Texte(C::Heures, 1), "2h00");
  EXPECT_EQ(e.Texte(C::Heures, 2), "0h00");
  TEditeurHeuresAHE academie(base, T::AHEGenreA, Un(), false);
  ASSERT_EQ(academie.NombreLignes(), 1u);
  EXPECT_EQ(academie.AHEDeLigne(1), d);
  // Layout: a title row and the creation row; 8 rows at least.
  EXPECT_EQ(e.LignesFixes(), 2);
  EXPECT_EQ(e.HauteurListe(), 8 * 20 + 17);
  EXPECT_EQ(e.IndiceColonne(C::STS), -1);
  EXPECT_EQ(e.Colonnes().size(), 4u);
  EXPECT_TRUE(e.AvecTotaux());
  EXPECT_DOUBLE_EQ(e.TotalGenre().Valeur() * 24, 2);
}

// Past a thousand positions a held AHE still comes before every unheld one.
TEST_F(EditeurHeuresAHETest, HeldAHEStaysFirstPastAThousandPositions) {
  std::uint32_t derniere = 0;
  ASSERT_TRUE(EssayerDansTransaction(base, [&] {
    for (int i = 0; i < 1001; ++i) derniere = AHE("C" + std::to_string(i), "L" + std::to_string(1000 + i));
    return true;
  }));
  Heures(P(0), derniere, 1);
  TEditeurHeuresAHE e(base, T::AHEGenreE, Un(), false);
  ASSERT_EQ(e.NombreLignes(), 1001u);
  EXPECT_EQ(e.AHEDeLigne(1), derniere);
  EXPECT_FALSE(e.EstTenue(2));
}

// The creation row: the code is not entered, the labels go into the buffer in upper-case ASCII,
// the hours cell creates the AHE of the genre and gives it the hours.
TEST_F(EditeurHeuresAHETest, CreationRowStoresUpperAsciiLabelsAndGivesTheHours) {
  TEditeurHeuresAHE e(base, T::AHEGenreA, Un(), false);
  EXPECT_FALSE(e.OuvrirEdition(C::Code, 0).Ouverte);
  EXPECT_FALSE(e.OuvrirEdition(C::LibelleLong, 0).Ouverte);  // the short label first
  const TEditionListe court = e.OuvrirEdition(C::Libelle, 0);
  ASSERT_TRUE(court.Ouverte);
  EXPECT_EQ(court.Maximum, 10u);
  EXPECT_EQ(e.ValiderEdition(C::Libelle, 0, "Décharge été", false), TSuiteEditionListe::CelluleSuivante);
  EXPECT_EQ(LireTexteCourt(&e.TamponCreation().Libelle), "DECHARGE E");
  EXPECT_EQ(e.TamponCreation().Genre, 1);
  ASSERT_TRUE(e.OuvrirEdition(C::LibelleLong, 0).Ouverte);
  EXPECT_EQ(e.ValiderEdition(C::LibelleLong, 0, "Cœur de métier", false), TSuiteEditionListe::CelluleSuivante);
  EXPECT_EQ(LireTexteCourt(&e.TamponCreation().LibelleLong), "COEUR DE METIER");
  ASSERT_TRUE(e.ValiderHeures(0, TDuree(1.5 / 24)));
  EXPECT_FALSE(e.CreationEnCours());
  ASSERT_EQ(e.NombreLignes(), 1u);
  const std::uint32_t cree = e.AHEDeLigne(1);
  TypeAHE a;
  ASSERT_TRUE(TAHE::LireArticle(base, cree, a));
  EXPECT_EQ(LireTexteCourt(&a.Libelle), "DECHARGE E");
  EXPECT_EQ(LireTexteCourt(&a.LibelleLong), "COEUR DE METIER");
  EXPECT_EQ(a.Genre, 1);
  EXPECT_DOUBLE_EQ(HeuresDe(P(0), cree), 1.5);
  // An existing label changed is stored the same way; an edit abandoned clears the buffer.
  EXPECT_EQ(e.ValiderEdition(C::Libelle, 1, "élève", false), TSuiteEditionListe::Fin);
  EXPECT_EQ(e.Texte(C::Libelle, 1), "ELEVE");
  EXPECT_EQ(e.ValiderEdition(C::Libelle, 0, "X", false), TSuiteEditionListe::CelluleSuivante);
  EXPECT_EQ(e.ValiderEdition(C::LibelleLong, 0, "", true), TSuiteEditionListe::Fin);
  EXPECT_FALSE(e.CreationEnCours());
  EXPECT_EQ(e.TamponCreation().Libelle.Longueur, 0);
}

// 0 hours takes a holder's relation away and does nothing for a non-holder; another duration
// changes or creates the relation.
TEST_F(EditeurHeuresAHETest, ZeroHoursRemovesAHoldersRelationOnly) {
  const std::uint32_t a = AHE("A1", "ALPHA");
  Heures(P(0), a, 2);
  TEditeurHeuresAHE e(base, T::AHEGenreE, Deux(), false);
  const std::uint32_t ligne = e.LigneDeAHE(a);
  const std::size_t relations = TRelationProfAHE::DAHE(base, a).size();
  ASSERT_EQ(relations, 1u);
  ASSERT_TRUE(e.ValiderHeures(ligne, TDuree(0)));
  EXPECT_EQ(HeuresDe(P(0), a), -1);
  EXPECT_EQ(HeuresDe(P(1), a), -1);
  EXPECT_TRUE(TRelationProfAHE::DAHE(base, a).empty());
  ASSERT_TRUE(e.ValiderHeures(e.LigneDeAHE(a), TDuree(4.0 / 24)));
  EXPECT_DOUBLE_EQ(HeuresDe(P(0), a), 4);
  EXPECT_DOUBLE_EQ(HeuresDe(P(1), a), 4);
  ASSERT_TRUE(e.ValiderHeures(e.LigneDeAHE(a), TDuree(5.0 / 24)));
  EXPECT_DOUBLE_EQ(HeuresDe(P(1), a), 5);
  EXPECT_EQ(TRelationProfAHE::DAHE(base, a).size(), 2u);
  // The entry's bounds: -10 h and 99 h are given, beyond them nothing changes.
  ASSERT_TRUE(e.ValiderHeures(e.LigneDeAHE(a), TDuree(99.0 / 24)));
  EXPECT_DOUBLE_EQ(HeuresDe(P(0), a), 99);
  EXPECT_FALSE(e.ValiderHeures(e.LigneDeAHE(a), TDuree(99.5 / 24)));
  EXPECT_FALSE(e.ValiderHeures(e.LigneDeAHE(a), TDuree(-10.5 / 24)));
  EXPECT_DOUBLE_EQ(HeuresDe(P(1), a), 99);
  ASSERT_TRUE(e.ValiderHeures(e.LigneDeAHE(a), TDuree(-10.0 / 24)));
  EXPECT_DOUBLE_EQ(HeuresDe(P(1), a), -10);
}

// Several teachers: different durations read "xx,xx" and the entry starts from zero; equal ones
// read as the duration; the question comes first, and No changes nothing.
TEST_F(EditeurHeuresAHETest, SeveralTeachersShowXxWhenTheyDifferAndAreAskedFirst) {
  const std::uint32_t a = AHE("A1", "ALPHA");
  Heures(P(0), a, 2);
  Heures(P(1), a, 3);
  TEditeurHeuresAHE e(base, T::AHEGenreE, Deux(), false);
  const std::uint32_t ligne = e.LigneDeAHE(a);
  EXPECT_EQ(e.Texte(C::Heures, ligne), "xx,xx");
  EXPECT_DOUBLE_EQ(e.DureeDepart(ligne).Valeur(), 0);
  EXPECT_FALSE(e.AvecTotaux());
  Reponse = 7;
  EXPECT_FALSE(e.ValiderHeures(ligne, TDuree(1.0 / 24)));
  ASSERT_EQ(Messages.size(), 1u);
  EXPECT_EQ(Messages[0].Texte, TraduireOuCle("FicLstEditionConfirmerModifAHEProf"));
  EXPECT_DOUBLE_EQ(HeuresDe(P(0), a), 2);
  Reponse = 6;
  ASSERT_TRUE(e.ValiderHeures(ligne, TDuree(1.0 / 24)));
  EXPECT_EQ(e.Texte(C::Heures, e.LigneDeAHE(a)), "1h00");
  EXPECT_DOUBLE_EQ(e.DureeDepart(e.LigneDeAHE(a)).Valeur() * 24, 1);
  // Without the confirmation preference nothing is asked.
  e.AfficherConfirmations = false;
  Messages.clear();
  ASSERT_TRUE(e.ValiderHeures(e.LigneDeAHE(a), TDuree(2.0 / 24)));
  EXPECT_TRUE(Messages.empty());
}

// The hours given to several teachers are one transaction: a teacher refused undoes those done.
TEST_F(EditeurHeuresAHETest, HoursGivenToSeveralTeachersAreAllOrNothing) {
  const std::uint32_t a = AHE("A1", "ALPHA");
  TEditeurHeuresAHE e(base, T::AHEGenreE, {true, 2, {P(0), 999999u}}, false);
  int bips = 0;
  e.Bip = [&] { ++bips; };
  EXPECT_FALSE(e.ValiderHeures(e.LigneDeAHE(a), TDuree(2.0 / 24)));
  EXPECT_EQ(bips, 1);
  EXPECT_EQ(HeuresDe(P(0), a), -1);
  EXPECT_TRUE(TRelationProfAHE::DAHE(base, a).empty());
}

// Kind 5 of a base built from STSWEB: the STS column and the filter; filter on: only the AHE
// from GEP and no creation row; the switch outlives the editor and lives in what is installed.
TEST_F(EditeurHeuresAHETest, STSFilterHidesLocalAHEAndTheCreationRow) {
  BaseSTS();
  const std::uint32_t gep = AHE("G1", "GEP", 0, true);
  (void)AHE("L1", "LOCALE");
  {
    TEditeurHeuresAHE e(base, T::AHEGenreE, Un(), false);
    EXPECT_EQ(e.IndiceColonne(C::STS), 0);
    EXPECT_EQ(e.Colonnes().size(), 5u);
    EXPECT_FALSE(e.FiltreActif());
    EXPECT_EQ(e.NombreLignes(), 2u);
    EXPECT_TRUE(e.DepuisGEP(e.LigneDeAHE(gep)));
    e.BasculerFiltre();
    EXPECT_TRUE(e.FiltreActif());
    EXPECT_FALSE(e.AvecCreation());
    EXPECT_EQ(e.LignesFixes(), 1);
    ASSERT_EQ(e.NombreLignes(), 1u);
    EXPECT_EQ(e.AHEDeLigne(1), gep);
    EXPECT_FALSE(e.OuvrirEdition(C::Libelle, 0).Ouverte);
    EXPECT_FALSE(e.ValiderHeures(0, TDuree(1.0 / 24)));
  }
  TEditeurHeuresAHE suivant(base, T::AHEGenreE, Un(), false);
  EXPECT_TRUE(suivant.FiltreActif());
  suivant.BasculerFiltre();
  EXPECT_TRUE(suivant.AvecCreation());
  EXPECT_EQ(suivant.NombreLignes(), 2u);
  // Kind 6 has neither column nor filter.
  TEditeurHeuresAHE academie(base, T::AHEGenreA, Un(), false);
  EXPECT_EQ(academie.IndiceColonne(C::STS), -1);
  // An installed switch is the one read and changed.
  FauxFiltre faux;
  InstallerFiltreAHESTS(contexte, &faux);
  TEditeurHeuresAHE installe(base, T::AHEGenreE, Un(), false);
  EXPECT_TRUE(installe.FiltreActif());
  installe.BasculerFiltre();
  EXPECT_EQ(faux.Changements, 1);
  EXPECT_FALSE(faux.Actif);
  InstallerFiltreAHESTS(contexte, nullptr);
}

// A switch left on hides nothing in a base not built from STSWEB, where it is not shown.
TEST_F(EditeurHeuresAHETest, SwitchLeftOnHidesNothingElsewhere) {
  FiltreAHESTS(contexte).DefinirFiltreSTS(true);
  (void)AHE("L1", "LOCALE");
  TEditeurHeuresAHE e(base, T::AHEGenreE, Un(), false);
  EXPECT_FALSE(e.FiltreActif());
  EXPECT_TRUE(e.AvecCreation());
  EXPECT_EQ(e.NombreLignes(), 1u);
}

// AHE from GEP are not edited: the refusal names STS under the "not changeable" title. A
// refused change beeps and shows the genre's refusal.
TEST_F(EditeurHeuresAHETest, CodeAndLabelsOfGEPAHEAreRefusedAndRefusalsBeep) {
  const std::uint32_t gep = AHE("G1", "GEP", 0, true);
  (void)AHE("A1", "ALPHA");
  const std::uint32_t b = AHE("B1", "ALPHA");
  TEditeurHeuresAHE e(base, T::AHEGenreE, Un(), false);
  int bips = 0;
  e.Bip = [&] { ++bips; };
  EXPECT_FALSE(e.OuvrirEdition(C::Code, e.LigneDeAHE(gep)).Ouverte);
  ASSERT_EQ(Messages.size(), 1u);
  EXPECT_NE(Messages[0].Texte.find("STS"), std::string::npos);
  EXPECT_EQ(Messages[0].Titre, TraduireOuCle("FicLstEditionCodeNonModifiable"));
  EXPECT_FALSE(e.OuvrirEdition(C::LibelleLong, e.LigneDeAHE(gep)).Ouverte);
  EXPECT_EQ(Messages.back().Titre, TraduireOuCle("FicLstEditionLibelleNonModifiable"));
  const TEditionListe code = e.OuvrirEdition(C::Code, e.LigneDeAHE(b));
  ASSERT_TRUE(code.Ouverte);
  EXPECT_EQ(code.Texte, "B1");
  EXPECT_EQ(e.ValiderEdition(C::Code, e.LigneDeAHE(b), "A1", false), TSuiteEditionListe::Refusee);
  EXPECT_EQ(bips, 1);
  EXPECT_EQ(Dernier(), TraduireOuCle("FicLstSelectionModificationImpossibleAHE_E"));
  EXPECT_EQ(e.Texte(C::Code, e.LigneDeAHE(b)), "B1");
  EXPECT_EQ(e.ValiderEdition(C::Code, e.LigneDeAHE(b), "B2", false), TSuiteEditionListe::Fin);
  EXPECT_EQ(e.Texte(C::Code, e.LigneDeAHE(b)), "B2");
}

// Deletion: from GEP or held, refused with their texts; otherwise asked, then deleted.
TEST_F(EditeurHeuresAHETest, DeletionRefusesGEPAndHeldAHEAndAsksOtherwise) {
  const std::uint32_t gep = AHE("G1", "GEP", 0, true);
  const std::uint32_t tenue = AHE("A1", "ALPHA");
  const std::uint32_t libre = AHE("B1", "BETA");
  Heures(P(1), tenue, 1);
  TEditeurHeuresAHE e(base, T::AHEGenreE, Un(), false);
  EXPECT_FALSE(e.Supprimer(e.LigneDeAHE(gep)));
  EXPECT_NE(Dernier().find("STS"), std::string::npos);
  EXPECT_EQ(Messages.back().Titre, TraduireOuCle("FicLstSelectionSuppressionImpossible"));
  EXPECT_FALSE(e.Supprimer(e.LigneDeAHE(tenue)));
  EXPECT_EQ(Dernier(), TraduireOuCle("FicLstSelectionSuppressionImpossibleAHE"));
  Reponse = 2;
  EXPECT_FALSE(e.Supprimer(e.LigneDeAHE(libre)));
  EXPECT_EQ(Dernier(), TraduireOuCle("FicLstSelectionSupprimerAHE"));
  EXPECT_EQ(Messages.back().Boutons, 1 | 4);
  EXPECT_TRUE(TAHE::Existe(base, libre));
  Reponse = 6;
  EXPECT_TRUE(e.Supprimer(e.LigneDeAHE(libre)));
  EXPECT_FALSE(TAHE::Existe(base, libre));
  EXPECT_EQ(e.NombreLignes(), 2u);
}

// In consultation the list is read-only.
TEST_F(EditeurHeuresAHETest, ConsultationCreatesEditsAndDeletesNothing) {
  const std::uint32_t a = AHE("A1", "ALPHA");
  TEditeurHeuresAHE e(base, T::AHEGenreE, Un(), true);
  EXPECT_FALSE(e.AvecCreation());
  EXPECT_EQ(e.LignesFixes(), 1);
  EXPECT_FALSE(e.OuvrirEdition(C::Code, 1).Ouverte);
  EXPECT_FALSE(e.ValiderHeures(1, TDuree(1.0 / 24)));
  EXPECT_FALSE(e.Supprimer(1));
  EXPECT_TRUE(TAHE::Existe(base, a));
  EXPECT_TRUE(Messages.empty());
}

// Type-ahead on the short label (case ignored); the last row when nothing starts so. The title
// names the current teacher, or the selected teachers.
TEST_F(EditeurHeuresAHETest, TypeAheadAndTitle) {
  (void)AHE("Z1", "ZETA");
  const std::uint32_t b = AHE("B1", "BETA");
  TEditeurHeuresAHE e(base, T::AHEGenreE, Un(), false);
  EXPECT_EQ(e.Rechercher("be"), e.LigneDeAHE(b));
  EXPECT_EQ(e.Rechercher("q"), e.NombreLignes());
  EXPECT_EQ(TitreEditeurAHE(base, T::AHEGenreE, Un()),
            TraduireOuCle("FiclstEditionDétailAHEEDe") + " " + TAccesProfesseurs::GetNom(base, P(0)));
  EXPECT_EQ(TitreEditeurAHE(base, T::AHEGenreA, Deux()), TraduireOuCle("FicLstEditionDétailAHEAProfesseurs"));
}

}  // namespace
}  // namespace brevanor
