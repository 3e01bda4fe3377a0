// The reason-status dialog's rules without a window: the radio rows of both lists and their
// cross rules, and the entry's run over a school's reasons: what it reads, what it writes, in
// one base transaction.
#include <gtest/gtest.h>

#include "ui/parameters/models/MotifsAbsenceEssai.h"
#include "ui/parameters/models/StatutMotifAbsence.h"

namespace brevanor {
namespace {

// Rows: teachers 0 Aucun, 1 Administratif, 2 Personnel, 3 Accompagnateur; classes 0 Aucun, 1 Classe.
TEST(SaisieStatutMotifAbsence, RowsRadioChoiceAndCrossRules) {
  TSaisieStatutMotifAbsence m;
  m.Initialiser(smPersonnel, smAucun);
  ASSERT_EQ(m.ListeProfs.size(), 4u);
  ASSERT_EQ(m.ListeClasses.size(), 2u);
  EXPECT_EQ(m.ListeProfs[2].Texte, "Personnel");
  EXPECT_EQ(m.ListeClasses[1].Texte, "Classe");
  EXPECT_TRUE(m.ListeProfs[2].Coche);
  EXPECT_TRUE(m.ListeClasses[0].Coche);
  // "Classe" after "Personnel" resets the teacher status.
  EXPECT_TRUE(m.CliquerClasse(1));
  EXPECT_EQ(m.StatutClasse(), smClasse);
  EXPECT_EQ(m.StatutProfesseur(), smAucun);
  // "Accompagnateur" keeps the class status, "Administratif" resets it.
  EXPECT_TRUE(m.CliquerProfesseur(3));
  EXPECT_EQ(m.StatutProfesseur(), smAccompagnateur);
  EXPECT_EQ(m.StatutClasse(), smClasse);
  EXPECT_TRUE(m.CliquerProfesseur(1));
  EXPECT_EQ(m.StatutProfesseur(), smAdministratif);
  EXPECT_EQ(m.StatutClasse(), smAucun);
  // The checked "Aucun" stays; a checked other row goes back to "Aucun"; one row checked only.
  EXPECT_FALSE(m.CliquerClasse(0));
  EXPECT_TRUE(m.ListeClasses[0].Coche);
  EXPECT_TRUE(m.CliquerProfesseur(1));
  EXPECT_EQ(m.StatutProfesseur(), smAucun);
  for (std::size_t i = 1; i < 4; ++i) EXPECT_FALSE(m.ListeProfs[i].Coche) << i;
  EXPECT_FALSE(m.CliquerProfesseur(9));
  // A status a list does not hold reads as none.
  m.Initialiser(smClasse, smPersonnel);
  EXPECT_EQ(m.StatutProfesseur(), smAucun);
  EXPECT_EQ(m.StatutClasse(), smAucun);
}

class StatutMotifAbsenceEcole : public ::testing::Test, public essai::EcoleMotifsAbsence {
 protected:
  void SetUp() override {
    Construire();
    Motifs.Motifs[5] = {"Stage", 0x0000FF, smPersonnel, smAucun};
  }
  void TearDown() override { Detruire(); }
  // The dialog: the clicks given, then validated or not; what it was shown.
  TDialogueStatutMotif Dialogue(std::vector<std::pair<bool, std::size_t>> clics, bool valider = true) {
    return [this, clics, valider](TSaisieStatutMotifAbsence& m, bool avecClasses) {
      Montre = m;
      AvecClasses = avecClasses;
      for (const auto& [prof, ligne] : clics) (void)(prof ? m.CliquerProfesseur(ligne) : m.CliquerClasse(ligne));
      return valider;
    };
  }
  TSaisieStatutMotifAbsence Montre;
  bool AvecClasses = false;
};

TEST_F(StatutMotifAbsenceEcole, ValidationWritesTheChangedStatusesInOneTransaction) {
  // Unchanged: validated, nothing written.
  EXPECT_TRUE(SaisirStatutMotifAbsence(base, 5, true, Dialogue({})));
  EXPECT_TRUE(AvecClasses);
  EXPECT_EQ(Montre.StatutProfesseur(), smPersonnel);
  EXPECT_TRUE(Motifs.Ecritures.empty());
  // A click back and forth is no change either.
  EXPECT_TRUE(SaisirStatutMotifAbsence(base, 5, false, Dialogue({{true, 1}, {true, 2}})));
  EXPECT_TRUE(Motifs.Ecritures.empty());
  // "Classe": the teacher status goes to none, then the class status is written.
  EXPECT_TRUE(SaisirStatutMotifAbsence(base, 5, true, Dialogue({{false, 1}})));
  ASSERT_EQ(Motifs.Ecritures.size(), 2u);
  EXPECT_EQ(Motifs.Ecritures[0], std::make_tuple(5u, GenreMotifProfesseur, smAucun));
  EXPECT_EQ(Motifs.Ecritures[1], std::make_tuple(5u, GenreMotifClasse, smClasse));
  EXPECT_EQ(Motifs.Statut(5, GenreMotifClasse), smClasse);
  EXPECT_EQ(FonctionsCreees(), 2u);
  // Cancelled: nothing.
  EXPECT_FALSE(SaisirStatutMotifAbsence(base, 5, true, Dialogue({{true, 3}}, false)));
  EXPECT_EQ(Motifs.Ecritures.size(), 2u);
}

TEST_F(StatutMotifAbsenceEcole, AFailedWriteUndoesTheOtherAndAMissingReasonOpensNothing) {
  Motifs.GenreRefuse = GenreMotifClasse;
  EXPECT_FALSE(SaisirStatutMotifAbsence(base, 5, true, Dialogue({{false, 1}})));
  EXPECT_EQ(Motifs.Ecritures.size(), 2u);
  EXPECT_EQ(FonctionsCreees(), 0u);  // the teacher's write was rolled back with it

  bool ouvert = false;
  const TDialogueStatutMotif compter = [&](TSaisieStatutMotifAbsence&, bool) { return ouvert = true; };
  EXPECT_FALSE(SaisirStatutMotifAbsence(base, 6, true, compter));
  InstallerMotifsAbsence(contexte, base->GetNumero(), nullptr);
  EXPECT_FALSE(SaisirStatutMotifAbsence(base, 5, true, compter));
  EXPECT_FALSE(ouvert);
  InstallerMotifsAbsence(contexte, base->GetNumero(), &Motifs);
  // In consultation the rows are disabled and nothing is written.
  EXPECT_FALSE(SaisirStatutMotifAbsence(base, 5, true, Dialogue({{true, 1}}), true));
  EXPECT_FALSE(Montre.ListeProfs[0].Actif);
  EXPECT_EQ(Motifs.Ecritures.size(), 2u);
}

TEST(MotifsAbsenceAffichage, ItemsOfAMaskAndTheirDrawing) {
  essai::TMotifsAbsenceEssai motifs;
  motifs.Motifs[1] = {"Stage", 0xFF, smAccompagnateur, smClasse, MasqueGenreMotif(GenreMotifProfesseur)};
  motifs.Motifs[2] = {"Grève", 0xFF00, smAucun, smClasse, MasqueGenreMotif(GenreMotifClasse)};
  motifs.Motifs[3] = {"Formation", 0xFF0000, smAdministratif, smAucun,
                      MasqueGenreMotif(GenreMotifProfesseur) | MasqueGenreMotif(GenreMotifClasse)};
  const auto libelles = [&](std::uint32_t masque) {
    std::vector<std::string> v;
    for (const auto& e : MotifsDuMasque(&motifs, masque)) v.push_back(e.Libelle);
    return v;
  };
  EXPECT_EQ(libelles(MasqueGenreMotif(GenreMotifProfesseur)), (std::vector<std::string>{"Formation", "Stage"}));
  EXPECT_EQ(libelles(MasqueGenreMotif(GenreMotifClasse)), (std::vector<std::string>{"Formation", "Grève"}));
  EXPECT_TRUE(libelles(MasqueGenreMotif(4)).empty());
  EXPECT_TRUE(MotifsDuMasque(nullptr, ~0u).empty());

  const TDessinMotifAbsence d = DessinMotifAbsence(motifs, 1, MasqueGenreMotif(GenreMotifProfesseur), 0, 0, 200, 18);
  EXPECT_EQ(d.Couleur.Gauche, 2);
  EXPECT_EQ(d.Couleur.Droite, 18);
  EXPECT_EQ(d.Couleur.Haut, 2);
  EXPECT_EQ(d.Couleur.Bas, 16);
  EXPECT_EQ(d.Texte.Gauche, 22);
  EXPECT_EQ(d.Texte.Droite, 180);
  EXPECT_EQ(d.Image.Gauche, 180);
  EXPECT_EQ(d.NomImage, "AbsProfAccompagnement");
  // For classes only the class status shows, for teachers without status nothing.
  EXPECT_EQ(DessinMotifAbsence(motifs, 2, MasqueGenreMotif(GenreMotifClasse), 0, 0, 200, 18).NomImage, "AbsClasse");
  EXPECT_EQ(DessinMotifAbsence(motifs, 3, MasqueGenreMotif(GenreMotifClasse), 0, 0, 200, 18).NomImage, "");
  EXPECT_EQ(DessinMotifAbsence(motifs, 2, MasqueGenreMotif(GenreMotifProfesseur), 0, 0, 200, 18).NomImage, "");
}

}  // namespace
}  // namespace brevanor
