// The career edits over a selection of teachers on a school built through the product's
// orders, with the dialogs and the list faked: the confirmations by count and preference, the
// first row's empty article, the echelon's bounds, the dates proposed during continued entry,
// the re-sort on the edited column only, nothing created by a cancel or a view, one transaction
// per edit; the career columns' texts.
#include "ui/sheets/teachers/models/OutilsCarriere.h"

namespace brevanor {
namespace {

using EditionsCarriereTest = essai::EditionsCarriereEssai;

TEST_F(EditionsCarriereTest, GradeConfirmationsByCountAndPreference) {
  const std::uint32_t agrege = GradeNomme("Grade un"), certifie = GradeNomme("Grade deux");
  ASSERT_NE(agrege, 0u);
  // One teacher without grade: asked nothing; the record made with the grade.
  s.Selection = {P(0)};
  s.Ligne = 1;  // any row first: the rows are read in the chooser
  (void)s.ChoisirDansListe({});
  s.Ligne = 0;
  EXPECT_FALSE(ModifierCodeGradeSelection(k));  // cancelled: nothing
  EXPECT_EQ(TInfosProfesseur::ChercherParProfesseur(base, P(0)), 0u);
  EXPECT_EQ(s.LignesChoix.at(0), "WinAffVSPRofesseurAucun");
  EXPECT_EQ(s.Choix.Legende, "WinAffVSProfesseurCodeGrade");
  EXPECT_EQ(s.Choix.Annuler, "WinAffVSProfesseurAnnuler");
  EXPECT_EQ(s.Choix.Colonnes.at(0).Largeur, 25 * 8);
  s.Ligne = LigneDe("Grade un");
  ASSERT_GT(s.Ligne, 1);
  EXPECT_TRUE(ModifierCodeGradeSelection(k));
  EXPECT_TRUE(s.Questions.empty());
  EXPECT_EQ(Infos(P(0)).Grade, agrege);
  // One teacher who has a grade: asked always, whatever the preference; No sends nothing.
  k.AfficherConfirmations = false;
  s.Reponse = false;
  s.Ligne = LigneDe("Grade deux");
  EXPECT_TRUE(ModifierCodeGradeSelection(k));
  ASSERT_EQ(s.Questions.size(), 1u);
  EXPECT_EQ(s.Questions[0], std::make_pair(std::string("WinAffVSProfesseurChangerCodeGrade"), true));
  EXPECT_EQ(Infos(P(0)).Grade, agrege);
  // Two teachers: the confirmation only by the preference (off: not put, Yes).
  s.Questions.clear();
  s.Selection = {P(0), P(1)};
  EXPECT_TRUE(ModifierCodeGradeSelection(k));
  ASSERT_EQ(s.Questions.size(), 1u);
  EXPECT_EQ(s.Questions[0], std::make_pair(std::string("WinAffVSProfesseurConfirmerModifCodeGrade"), false));
  EXPECT_EQ(Infos(P(0)).Grade, certifie);
  EXPECT_EQ(Infos(P(1)).Grade, certifie);
  // On, and answered No: nothing sent.
  k.AfficherConfirmations = true;
  s.Ligne = LigneDe("Grade un");
  EXPECT_TRUE(ModifierCodeGradeSelection(k));
  EXPECT_EQ(Infos(P(1)).Grade, certifie);
  // Row 0 gives every selected teacher the kind's empty article.
  s.Reponse = true;
  s.Ligne = 1;
  EXPECT_TRUE(ModifierCodeGradeSelection(k));
  EXPECT_EQ(Infos(P(0)).Grade, NumeroGradeVide());
  EXPECT_EQ(Infos(P(1)).Grade, NumeroGradeVide());
}

TEST_F(EditionsCarriereTest, ModalityOfAssignmentAnswersTheOrdersSuccessOnceConfirmed) {
  s.Selection = {P(0), P(2)};
  s.Ligne = 0;
  EXPECT_FALSE(ModifierModaliteAffectationSelection(k, 1));
  EXPECT_EQ(s.LignesChoix.at(0), "WinAffVSProfesseurAucune");
  s.Ligne = LigneDe("Modalité essai");
  ASSERT_GT(s.Ligne, 1);
  s.Reponse = false;
  EXPECT_FALSE(ModifierModaliteAffectationSelection(k, 1));
  EXPECT_EQ(NombreInfos(), 0u);  // refused: nothing created
  s.Reponse = true;
  EXPECT_TRUE(ModifierModaliteAffectationSelection(k, 0));
  EXPECT_TRUE(TListeLibellee::ChercherParLibelle(GenreModaliteAffectation, base, "Modalité essai"));
  EXPECT_EQ(TexteColonneCarriere(base, P(0), ColonneCarriereModaliteAffectation), "Modalité essai");
  EXPECT_EQ(TexteColonneCarriere(base, P(2), ColonneCarriereModaliteAffectation), "Modalité essai");
  EXPECT_EQ(TexteColonneCarriere(base, P(1), ColonneCarriereModaliteAffectation), "");
}

TEST_F(EditionsCarriereTest, EchelonBoundsOverTheSelectionAndInTheCell) {
  s.Selection = {P(0), P(1)};
  for (const std::int32_t refuse : {0, 12, 40}) {
    s.Echelon = refuse;
    ModifierEchelonSelection(k);
    ASSERT_EQ(s.Messages.size(), 1u) << refuse;
    EXPECT_EQ(s.Messages.back(), "WinAffVSProfesseurEchelonHorsLimite");
    s.Messages.clear();
  }
  EXPECT_EQ(NombreInfos(), 0u);
  s.Echelon = 5;
  ModifierEchelonSelection(k);
  EXPECT_EQ(s.EchelonPropose, 0);
  EXPECT_EQ(Infos(P(0)).EchelonGrade, 5u);
  EXPECT_EQ(Infos(P(1)).EchelonGrade, 5u);
  EXPECT_EQ(TexteColonneCarriere(base, P(1), ColonneCarriereEchelon), "5");
  // A negative entry is sent as none.
  s.Echelon = -3;
  ModifierEchelonSelection(k);
  EXPECT_EQ(Infos(P(0)).EchelonGrade, 0u);
  // The cell: 12 refused with the message, an empty text clears, a teacher without echelon
  // goes on to the next row unless closed from outside.
  EXPECT_EQ(TexteInitialEchelon(base, P(2)), "1");
  EXPECT_FALSE(ValiderEchelonCellule(k, P(2), "12", false).Continuer);
  EXPECT_EQ(s.Messages.back(), "WinAffVSProfesseurEchelonHorsLimite");
  EXPECT_EQ(TInfosProfesseur::ChercherParProfesseur(base, P(2)), 0u);
  EXPECT_TRUE(ValiderEchelonCellule(k, P(2), "7", false).Continuer);
  EXPECT_EQ(Infos(P(2)).EchelonGrade, 7u);
  EXPECT_EQ(TexteInitialEchelon(base, P(2)), "7");
  EXPECT_FALSE(ValiderEchelonCellule(k, P(2), "", false).Continuer);
  EXPECT_EQ(Infos(P(2)).EchelonGrade, 0u);
  EXPECT_FALSE(ValiderEchelonCellule(k, P(3), "3", true).Continuer);
  EXPECT_EQ(Infos(P(3)).EchelonGrade, 3u);
}

TEST_F(EditionsCarriereTest, DatesProposedAndPlacedAndContinuedEntryProposesTheLastOne) {
  const double d1 = platform::EncoderDate(2020, 9, 1), d2 = platform::EncoderDate(2021, 3, 15);
  s.Selection = {P(0)};
  // Nothing stored: today proposed; cancelled: nothing sent, nothing created.
  s.ResultatDate = 2;
  EXPECT_FALSE(ModifierDateGradeSelection(k, 1));
  EXPECT_EQ(s.Proposees.back(), platform::EncoderDate(2026, 12, 30));
  EXPECT_EQ(NombreInfos(), 0u);
  s.ResultatDate = 1;
  s.DateRendue = d1;
  EXPECT_TRUE(ModifierDateGradeSelection(k, 1));
  EXPECT_EQ(Infos(P(0)).DateGrade, d1);
  EXPECT_EQ(etat.DerniereDateSaisie, d1);
  // The stored date proposed next.
  EXPECT_TRUE(ModifierDateGradeSelection(k, 1));
  EXPECT_EQ(s.Proposees.back(), d1);
  // Each date edit with its title and position.
  EXPECT_TRUE(ModifierDateEchelonSelection(k, 1));
  EXPECT_TRUE(ModifierDateAffectationSelection(k, 1));
  EXPECT_TRUE(ModifierDateInspectionSelection(k, 1));
  const std::vector<std::pair<std::string, int>> attendus{{"WinAffVSProfesseurTitreSaisieDateEchelon", 40},
                                                          {"WinAffVSProfesseurTitreSaisieAffectation", 60},
                                                          {"WinAffVSProfesseurTitreSaisieInspection", 75}};
  using TPickers = std::vector<std::pair<std::string, int>>;
  EXPECT_EQ(TPickers(s.Pickers.end() - 3, s.Pickers.end()), attendus);
  EXPECT_EQ(s.Pickers.front(), std::make_pair(std::string("WinAffVSProfesseurTitreSaisieGrade"), 40));
  TypeProfesseur p;
  ASSERT_TRUE(TAccesProfesseurs::LireArticle(base, P(0), p));
  EXPECT_EQ(p.DateEntreeEchelon, d1);
  EXPECT_EQ(Infos(P(0)).DateInspection, d1);
  // Continued entry down the column: each picker proposes the date validated just before.
  etat.SaisieContinue = true;
  s.Selection = {P(1)};
  s.DateRendue = d2;
  EXPECT_TRUE(ModifierDateAffectationSelection(k, 1));
  EXPECT_EQ(s.Proposees.back(), d1);
  s.Selection = {P(2)};
  s.DateRendue = -1;
  EXPECT_TRUE(ModifierDateAffectationSelection(k, 1));
  EXPECT_EQ(s.Proposees.back(), d2);
  EXPECT_EQ(Infos(P(2)).DateAffectation, d2);
  // "Aucune date" clears the stored date.
  etat.SaisieContinue = false;
  s.Selection = {P(0)};
  s.DateRendue = 0;
  EXPECT_TRUE(ModifierDateGradeSelection(k, 1));
  EXPECT_EQ(Infos(P(0)).DateGrade, 0);
  EXPECT_EQ(TexteColonneCarriere(base, P(0), ColonneCarriereDateGrade), "");
  EXPECT_EQ(NombreColonneCarriere(base, P(2), ColonneCarriereDateAffectation), static_cast<std::int32_t>(d2));
}

TEST_F(EditionsCarriereTest, CellEditorsSkipTheCreationRowAndReSortOnlyOnTheirColumn) {
  s.Selection = {P(0)};
  s.Ligne = 2;
  EXPECT_FALSE(EditerCelluleCarriere(k, ColonneCarriereGrade, P(0), true).Continuer);
  EXPECT_EQ(NombreInfos(), 0u);
  EXPECT_TRUE(s.LignesChoix.empty());
  // An empty cell filled: the entry goes on; sorted on another column: no re-sort.
  s.Critere = ColonneCarriereDateGrade;
  TIssueCelluleCarriere issue = EditerCelluleCarriere(k, ColonneCarriereGrade, P(0), false);
  EXPECT_TRUE(issue.Continuer);
  EXPECT_FALSE(issue.Retrier);
  EXPECT_EQ(s.Tris, 0);
  // A cell that had a value: no continuing; sorted on the column: re-sorted.
  s.Critere = ColonneCarriereGrade;
  issue = EditerCelluleCarriere(k, ColonneCarriereGrade, P(0), false);
  EXPECT_FALSE(issue.Continuer);
  EXPECT_TRUE(issue.Retrier);
  EXPECT_EQ(s.Tris, 1);
  // The support: the row index sent, re-sorted only when one was chosen.
  s.Critere = ColonneCarriereSupport;
  s.Ligne = 0;
  EXPECT_FALSE(EditerCelluleCarriere(k, ColonneCarriereSupport, P(0), false).Retrier);
  EXPECT_EQ(s.LignesChoix, (std::vector<std::string>{"FicRessourcesPrincipal", "FicRessourcesSecondaire", "FicRessourcesGEle"}));
  s.Ligne = 3;
  EXPECT_TRUE(EditerCelluleCarriere(k, ColonneCarriereSupport, P(0), false).Retrier);
  EXPECT_EQ(Infos(P(0)).Support, 2);
  EXPECT_EQ(TexteColonneCarriere(base, P(0), ColonneCarriereSupport), TInfosProfesseur::TexteSupport(2));
  EXPECT_EQ(s.Tris, 2);
}

TEST_F(EditionsCarriereTest, LoginAndPasswordsAlwaysAskedAndPasswordsShownOnce) {
  s.Selection = {P(0), P(1)};
  k.AfficherConfirmations = false;
  s.Reponse = false;
  EXPECT_TRUE(AffecterMotDePasseAleatoireSelection(k));
  ASSERT_EQ(s.Questions.size(), 1u);
  EXPECT_EQ(s.Questions[0], std::make_pair(std::string("WinAffVSProfesseurConfirmerModifMotDePasse"), true));
  EXPECT_EQ(NombreInfos(), 0u);
  EXPECT_TRUE(s.Mots.empty());
  s.Reponse = true;
  EXPECT_TRUE(AffecterMotDePasseAleatoireSelection(k));
  ASSERT_EQ(s.Mots.size(), 2u);
  for (const auto& [professeur, mot] : s.Mots) {
    EXPECT_TRUE(professeur == P(0) || professeur == P(1));
    const std::string login = TInfosProfesseur::GetLoginDeProfesseur(base, professeur);
    EXPECT_EQ(TInfosProfesseur::VerifierLogin(base, login, mot), professeur);
    EXPECT_EQ(TInfosProfesseur::GetMotDePasseAffiche(base, TInfosProfesseur::ChercherParProfesseur(base, professeur)),
              "*****");
  }
  s.Questions.clear();
  s.Selection = {P(2)};
  EXPECT_TRUE(AffecterLoginSelection(k, 2));
  EXPECT_EQ(s.Questions.at(0), std::make_pair(std::string("WinAffVSProfesseurConfirmerModifLogin"), true));
  EXPECT_NE(TInfosProfesseur::ChercherParProfesseur(base, P(2)), 0u);
}

TEST_F(EditionsCarriereTest, ColumnsReadWithoutCreatingARecord) {
  for (std::int32_t c = ColonneCarriereGrade; c <= ColonneCarriereSupport; ++c) {
    EXPECT_EQ(TexteColonneCarriere(base, P(3), c), "") << c;
    EXPECT_EQ(NombreColonneCarriere(base, P(3), c), 0) << c;
  }
  EXPECT_EQ(NombreInfos(), 0u);
  EXPECT_EQ(GroupeColonneCarriere(ColonneCarriereDateEchelon), 1u);
  EXPECT_EQ(GroupeColonneCarriere(ColonneCarriereDateAffectation), 2u);
  EXPECT_EQ(GroupeColonneCarriere(ColonneCarriereModaliteService), 0u);
}

}  // namespace
}  // namespace brevanor
