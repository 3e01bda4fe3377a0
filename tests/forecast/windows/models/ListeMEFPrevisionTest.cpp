// The MEF list's logic on a product base: its cells, the editors through the MEF orders with
// their refusals undone and shown, the creation row, the menu actions and their questions, and
// consultation, where nothing changes.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "forecast/windows/models/EssaiPrevision.h"
#include "forecast/windows/models/ListeMEFPrevision.h"
#include "forecast/windows/models/SessionPrevision.h"
#include "kernel/Traduire.h"
#include "model/forecast/NiveauxPrevision.h"
#include "netbase/NetBaseZoK.h"
#include "ui/kit/models/Alignements.h"

namespace brevanor::test {
namespace {

// The scripted window: what it is asked, and the answers it gives.
struct ServicesEssai : IServicesListeMEF {
  std::int32_t SaisirValeurNumerique(std::uint8_t genre, std::int32_t& valeur) override {
    Saisies.push_back(genre);
    Initiales.push_back(valeur);
    valeur = Valeur;
    return Resultat;
  }
  bool Question(const std::string& texte, bool afficher) override {
    Questions.push_back(texte);
    (void)afficher;
    if (Reponses.empty()) return Oui;
    const bool r = Reponses.front();
    Reponses.erase(Reponses.begin());
    return r;
  }
  void AppliquerSelectionMEF(const std::vector<std::uint32_t>& mefs) override { Publiee = mefs; }
  std::string NomBaseAdministrative() override { return "STS"; }
  void Information(const std::string& texte) override { Messages.push_back(texte); }
  void Bip() override { ++Bips; }
  void SignalerModification() override { ++Signaux; }
  std::int32_t ChoisirDansListe(const TChoixListe& choix) override {
    Choix = choix;
    return LigneChoisie;
  }
  bool ConsultationSeule() override { return Consultation; }
  std::int32_t Valeur = 0, Resultat = 1, LigneChoisie = 0;
  bool Oui = true, Consultation = false;
  std::vector<bool> Reponses;  // the questions' answers in turn, then Oui
  std::vector<std::uint32_t> Publiee;
  int Bips = 0, Signaux = 0;
  std::vector<std::uint8_t> Saisies;
  std::vector<std::int32_t> Initiales;
  std::vector<std::string> Questions, Messages;
  TChoixListe Choix;
};

class ListeMEFPrevision : public EssaiPrevision {
 protected:
  static TSaisieCellule Saisie(const std::string& t, std::uint32_t sortie = 0) { return {true, t, sortie}; }
  ServicesEssai S;
};

TEST_F(ListeMEFPrevision, CellsShowTheMEFValues) {
  const std::uint32_t m = Mef("M1", "Seconde", "G");
  TModeleListeMEF l(Base, &S);
  TResultatParCode* r = nullptr;
  ASSERT_TRUE(TMEF::Table(Base)->AllerA(m));
  ASSERT_TRUE(ModifierEffectifParClasseMEF(Base, 0, &r)) << Texte(r);
  EXPECT_EQ(l.TexteCellule(m, ColMEFLibelle), "Seconde");
  EXPECT_EQ(l.TexteCellule(m, ColMEFCode1), "M1");
  EXPECT_EQ(l.TexteCellule(m, ColMEFCode2), "G");
  EXPECT_EQ(l.TexteCellule(m, ColMEFEffectif), "");
  EXPECT_EQ(l.TexteCellule(m, ColMEFEffectifParClasse), "-");
  ASSERT_TRUE(ModifierEffectifParClasseMEF(Base, 24, &r)) << Texte(r);
  ASSERT_TRUE(ModifierEffectifMEFMEFN(Base, m, 120, &r)) << Texte(r);
  EXPECT_EQ(l.TexteCellule(m, ColMEFEffectifParClasse), "24");
  EXPECT_EQ(l.TexteCellule(m, ColMEFEffectif), "120");
  EXPECT_EQ(TModeleListeMEF::AlignementColonne(ColMEFEffectif), AlignementDroite);
  EXPECT_EQ(TModeleListeMEF::TexteTitre("Effectif du MEF", "Eff.", 80, 70), "Eff.");
  EXPECT_EQ(TModeleListeMEF::TexteTitre("Effectif du MEF", "Eff.", 60, 70), "Effectif du MEF");
}

// The label typed on the creation row waits for the code; the code creates the MEF; leaving
// the label without a code creates nothing.
TEST_F(ListeMEFPrevision, CreationRowMakesTheMEFFromLabelAndCode) {
  TModeleListeMEF l(Base, &S);
  l.SelectionChangee({});
  bool gras = false;
  EXPECT_FALSE(l.TexteCreation(ColMEFLibelle, false, gras).empty());
  EXPECT_TRUE(gras);
  EXPECT_FALSE(l.EditerLibelle(0, Saisie("  Seconde GT ")).Faite);
  EXPECT_EQ(l.TexteCreation(ColMEFLibelle, true, gras), "Seconde GT");
  EXPECT_EQ(TMEF::Nombre(Base), 0u);
  const TEditionMEF e = l.EditerCode(0, Saisie("2GT"));
  EXPECT_TRUE(e.Faite);
  EXPECT_TRUE(e.Suivante);
  ASSERT_EQ(TMEF::Nombre(Base), 1u);
  EXPECT_EQ(TMEF::GetLibelleLong(Base, l.DernierCree()), "Seconde GT");
  EXPECT_EQ(TMEF::GetCode(Base, l.DernierCree()), "2GT");
  EXPECT_EQ(S.Signaux, 1);
  // A second MEF of the same codes is refused: a beep and the message, nothing made.
  EXPECT_FALSE(l.EditerCode(0, Saisie("2GT")).Faite);
  EXPECT_EQ(TMEF::Nombre(Base), 1u);
  EXPECT_EQ(S.Bips, 1);
  ASSERT_EQ(S.Messages.size(), 1u);
  EXPECT_EQ(S.Signaux, 1);
}

// Two MEF may share a label; a code pair another MEF holds is refused, the buffer takes back
// the MEF's own code and nothing is signalled; an empty code left by a click is abandoned.
TEST_F(ListeMEFPrevision, TextEditsGoThroughTheOrdersAndRefusalsAreUndone) {
  const std::uint32_t a = Mef("M1", "Seconde"), b = Mef("M2", "Premiere");
  TModeleListeMEF l(Base, &S);
  l.SelectionChangee({b});
  EXPECT_TRUE(l.EditerLibelle(b, Saisie("Seconde")).Faite);
  EXPECT_EQ(TMEF::GetLibelleLong(Base, b), "Seconde");
  EXPECT_TRUE(l.Session().MEFAReconstruire);
  const int signaux = S.Signaux;
  EXPECT_FALSE(l.EditerCode(b, Saisie("M1")).Faite);
  EXPECT_EQ(TMEF::GetCode(Base, b), "M2");
  EXPECT_EQ(TMEF::GetCode(Base, a), "M1");
  EXPECT_EQ(l.Session().TamponMEF.Code1, "M2");
  EXPECT_EQ(S.Bips, 1);
  EXPECT_EQ(S.Signaux, signaux);
  EXPECT_FALSE(l.EditerCode(b, Saisie("", SortieAilleurs)).Faite);
  EXPECT_EQ(TMEF::GetCode(Base, b), "M2");
  // The second code accepts an empty entry; a pair made unique by it is written.
  EXPECT_TRUE(l.EditerCode2(b, Saisie("X")).Faite);
  EXPECT_TRUE(l.EditerCode(b, Saisie("M1")).Faite);
  EXPECT_EQ(TMEF::GetCode(Base, b), "M1");
  EXPECT_FALSE(l.EditerCode2(b, Saisie("", SortieAilleurs)).Faite);  // back to (M1, "") refused
  EXPECT_EQ(TMEF::GetCode2(Base, b), "X");
  EXPECT_FALSE(l.EditerCode2(0, Saisie("Y")).Faite);
}

TEST_F(ListeMEFPrevision, NumberEditorsAndTheLevelChooser) {
  const std::uint32_t m = Mef("M1", "Seconde");
  TModeleListeMEF l(Base, &S);
  EXPECT_TRUE(l.EditerEffectif(m, Saisie("140")).Faite);
  EXPECT_EQ(TMEF::GetEffectifMEF(Base, m), 140u);
  EXPECT_FALSE(l.EditerEffectif(m, Saisie("")).Faite);  // empty: nothing
  EXPECT_FALSE(l.EditerEffectif(m, Saisie("abc")).Faite);
  EXPECT_EQ(TMEF::GetEffectifMEF(Base, m), 140u);
  EXPECT_TRUE(l.EditerEffectifParClasse(m, Saisie("")).Faite);  // empty: 0
  EXPECT_EQ(l.TexteCellule(m, ColMEFEffectifParClasse), "-");
  ASSERT_GE(TNiveau::Nombre(Base), 1u);
  S.LigneChoisie = 2;  // the first level after the default one
  EXPECT_TRUE(l.ChoisirNiveau(m).Faite);
  EXPECT_EQ(S.Choix.NombreLignes, static_cast<std::int32_t>(TNiveau::Nombre(Base)) + 1);
  EXPECT_EQ(TMEF::GetNiveau(Base, m), NiveauDeLigne(Base, 1));
  EXPECT_EQ(l.TexteCellule(m, ColMEFNiveau), S.Choix.Colonnes.at(0).Texte(1));
  S.LigneChoisie = 0;
  EXPECT_FALSE(l.ChoisirNiveau(m).Faite);
  EXPECT_EQ(TMEF::GetNiveau(Base, m), NiveauDeLigne(Base, 1));
}

// One MEF selected asks nothing; two ask, and No changes nothing.
TEST_F(ListeMEFPrevision, MenuActionsAskOnlyForSeveralMEF) {
  const std::uint32_t a = Mef("M1", "Seconde"), b = Mef("M2", "Premiere");
  TModeleListeMEF l(Base, &S);
  S.Valeur = 35;
  EXPECT_TRUE(l.AffecterEffectif({a}));
  EXPECT_TRUE(S.Questions.empty());
  EXPECT_EQ(TMEF::GetEffectifMEF(Base, a), 35u);
  S.Oui = false;
  S.Valeur = 50;
  EXPECT_FALSE(l.AffecterEffectif({a, b}));
  EXPECT_EQ(S.Questions.size(), 1u);
  EXPECT_EQ(TMEF::GetEffectifMEF(Base, a), 35u);
  S.Oui = true;
  EXPECT_TRUE(l.AffecterEffectif({a, b}));
  EXPECT_EQ(TMEF::GetEffectifMEF(Base, b), 50u);
  S.Valeur = 22;
  EXPECT_TRUE(l.AffecterEffectifParClasse({a, b}));
  EXPECT_EQ(S.Saisies.back(), SaisieEffectifParClasse);
  EXPECT_EQ(l.TexteCellule(b, ColMEFEffectifParClasse), "22");
  S.LigneChoisie = 2;
  EXPECT_TRUE(l.AffecterNiveau({a, b}));
  EXPECT_EQ(TMEF::GetNiveau(Base, a), NiveauDeLigne(Base, 1));
  EXPECT_EQ(TMEF::GetNiveau(Base, b), NiveauDeLigne(Base, 1));
  S.Resultat = 2;  // the entry cancelled
  EXPECT_FALSE(l.AffecterEffectif({a}));
}

TEST_F(ListeMEFPrevision, ConsultationChangesNothing) {
  const std::uint32_t m = Mef("M1", "Seconde");
  TModeleListeMEF l(Base, &S);
  S.Consultation = true;
  S.Valeur = 40;
  S.LigneChoisie = 2;
  bool gras = false;
  EXPECT_EQ(l.TexteCreation(ColMEFLibelle, false, gras), "");
  EXPECT_FALSE(l.EditerLibelle(m, Saisie("Autre")).Faite);
  EXPECT_FALSE(l.EditerCode(0, Saisie("M9")).Faite);
  EXPECT_FALSE(l.EditerEffectif(m, Saisie("12")).Faite);
  EXPECT_FALSE(l.ChoisirNiveau(m).Faite);
  EXPECT_FALSE(l.AffecterEffectif({m}));
  EXPECT_FALSE(l.AffecterNiveau({m}));
  EXPECT_FALSE(l.AffecterEffectifParClasse({m}));
  EXPECT_EQ(TMEF::Nombre(Base), 1u);
  EXPECT_EQ(TMEF::GetLibelleLong(Base, m), "Seconde");
  EXPECT_EQ(TMEF::GetEffectifMEF(Base, m), 0u);
  EXPECT_TRUE(S.Saisies.empty());
}

// The deletion of several MEF: one question for them all; a MEF a class follows stays with its
// own notice and the others still go; the selection becomes what remains.
TEST_F(ListeMEFPrevision, DeletionKeepsTheMEFOfAClassSelectedAndDeletesTheOthers) {
  const std::uint32_t suivi = Mef("M1", "Seconde"), libre = Mef("M2", "Premiere");
  Lier(Classe("2A"), suivi);
  TModeleListeMEF l(Base, &S);
  l.SelectionChangee({suivi, libre});
  EXPECT_TRUE(l.Supprimer({suivi, libre}));
  EXPECT_TRUE(TMEF::Existe(Base, suivi));
  EXPECT_FALSE(TMEF::Existe(Base, libre));
  ASSERT_EQ(S.Questions.size(), 1u);
  EXPECT_EQ(S.Questions[0], TraduireOuCle("FicListeMEFQuestionSupprimer") + " " + TraduireOuCle("FicListeMEFCesMEF"));
  ASSERT_EQ(S.Messages.size(), 1u);
  EXPECT_EQ(S.Messages[0], TraduireOuCle("FicListeMEFImpossibleClassePlusieurs") + " Seconde " +
                               TraduireOuCle("FicListeMEFEstAffecte") + "\r\n" + TraduireOuCle("FicListeMEFNonSupprime"));
  EXPECT_EQ(S.Publiee, std::vector<std::uint32_t>{suivi});
  EXPECT_EQ(l.Session().MEFsDuDetail, std::set<std::uint32_t>{suivi});
  EXPECT_EQ(S.Signaux, 1);
  // Alone, the MEF of a class is told in the singular; nothing went, nothing is signalled.
  S.Questions.clear();
  S.Messages.clear();
  EXPECT_FALSE(l.Supprimer({suivi}));
  EXPECT_EQ(S.Questions[0], TraduireOuCle("FicListeMEFQuestionSupprimer") + " " + TraduireOuCle("FicListeMEFCeMEF"));
  ASSERT_EQ(S.Messages.size(), 1u);
  EXPECT_EQ(S.Messages[0].rfind(TraduireOuCle("FicListeMEFImpossibleClasse") + " Seconde ", 0), 0u);
  EXPECT_TRUE(TMEF::Existe(Base, suivi));
  EXPECT_EQ(S.Signaux, 1);
}

// A MEF imported from the administration base is asked about again, naming that base; a MEF
// made by hand is not. No to the first question, or consultation, deletes nothing.
TEST_F(ListeMEFPrevision, DeletionAsksAgainForAnImportedMEF) {
  TResultatParCode* r = nullptr;
  const std::uint32_t main = Mef("M1", "Seconde");
  ASSERT_TRUE(CreerMEF(Base, "M2", "", "", "Terminale", false, &r)) << Texte(r);
  const std::uint32_t importe = TypeQo::ArticleCourant(TMEF::Table(Base)->Curseur());
  TModeleListeMEF l(Base, &S);
  S.Consultation = true;
  EXPECT_FALSE(l.Supprimer({main, importe}));
  S.Consultation = false;
  S.Reponses = {false};
  EXPECT_FALSE(l.Supprimer({main, importe}));
  EXPECT_EQ(TMEF::Nombre(Base), 2u);
  ASSERT_EQ(S.Questions.size(), 1u);
  // Yes to the deletion, No to the imported MEF: the hand-made one alone goes.
  S.Reponses = {true, false};
  EXPECT_TRUE(l.Supprimer({main, importe}));
  ASSERT_EQ(S.Questions.size(), 3u);
  std::string cree;
  TraduireFormat("FicListeMEFCreeDepuisGEP", {TArgFormat(std::string("STS"))}, cree);
  EXPECT_EQ(S.Questions[2], TraduireOuCle("FicListeMEFAttention") + " Terminale " + cree + "\r\n" +
                                TraduireOuCle("FicListeMEFVoulezVousSupprimer"));
  EXPECT_FALSE(TMEF::Existe(Base, main));
  EXPECT_TRUE(TMEF::Existe(Base, importe));
  EXPECT_EQ(S.Publiee, std::vector<std::uint32_t>{importe});
  S.Reponses = {true, true};
  EXPECT_TRUE(l.Supprimer({importe}));
  EXPECT_EQ(TMEF::Nombre(Base), 0u);
  EXPECT_TRUE(S.Publiee.empty());
  EXPECT_TRUE(S.Messages.empty());
}

// The selection fills the buffer and the detail window's MEF, each base its own.
TEST_F(ListeMEFPrevision, SelectionFeedsTheBufferAndTheDetail) {
  const std::uint32_t a = Mef("M1", "Seconde"), b = Mef("M2", "Premiere");
  TModeleListeMEF l(Base, &S);
  l.SelectionChangee({b, a, 999});
  EXPECT_EQ(l.Session().TamponMEF.Code1, "M2");
  EXPECT_EQ(l.Session().MEFsDuDetail, (std::set<std::uint32_t>{a, b}));
  EXPECT_EQ(&SessionPrevision(Base), &l.Session());
  l.SelectionChangee({});
  EXPECT_TRUE(l.Session().TamponMEF.Code1.empty());
  EXPECT_TRUE(l.Session().MEFsDuDetail.empty());
}

}  // namespace
}  // namespace brevanor::test
