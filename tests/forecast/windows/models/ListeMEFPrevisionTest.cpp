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
#include "model/forecast/NiveauxPrevision.h"
#include "kernel/Traduire.h"
#include "model/timetable/relations/ServicesRemplacement.h"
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
    return Oui;
  }
  void Information(const std::string& texte) override { Messages.push_back(texte); }
  void Bip() override { ++Bips; }
  void SignalerModification() override { ++Signaux; }
  std::int32_t ChoisirDansListe(const TChoixListe& choix) override {
    Choix = choix;
    return LigneChoisie;
  }
  bool ConsultationSeule() override { return Consultation; }
  void AppliquerSelectionMEF(const std::vector<std::uint32_t>& mefs) override { Publiee = mefs; }
  std::string NomBaseAdministrative() override { return NomAdministration; }
  std::vector<std::uint32_t> Publiee;
  std::string NomAdministration = "SIECLE";
  std::int32_t Valeur = 0, Resultat = 1, LigneChoisie = 0;
  bool Oui = true, Consultation = false;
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

// The message boxes of the deletion, answered in turn (Yes when the answers run out).
class SuppressionMEF : public ListeMEFPrevision {
 protected:
  struct Boite {
    std::string Texte;
    std::uint8_t Boutons;
  };
  void SetUp() override {
    ListeMEFPrevision::SetUp();
    DialoguesDonnees(Contexte).AfficherMessage = [this](const std::string& texte, std::uint8_t, std::uint8_t boutons,
                                                        const std::string&) {
      Boites.push_back({texte, boutons});
      const std::int32_t r = Reponses.empty() ? 6 : Reponses.front();
      if (!Reponses.empty()) Reponses.erase(Reponses.begin());
      return r;
    };
  }
  void TearDown() override {
    DialoguesDonnees(Contexte).AfficherMessage = nullptr;
    ListeMEFPrevision::TearDown();
  }
  std::uint32_t MefAdministration(const std::string& code, const std::string& libelle) {
    TResultatParCode* r = nullptr;
    EXPECT_TRUE(CreerMEF(Base, code, "", "", libelle, false, &r)) << Texte(r);
    return TypeQo::ArticleCourant(TMEF::Table(Base)->Curseur());
  }
  static std::string T(const char* cle) { return TraduireOuCle(cle); }
  static std::string Refus(const char* debut, const std::string& libelle) {
    return T(debut) + " " + libelle + " " + T("FicListeMEFEstAffecte") + "\r\n" + T("FicListeMEFNonSupprime");
  }
  std::vector<Boite> Boites;
  std::vector<std::int32_t> Reponses;
};

// Two MEF selected, one given to a class: one question for both, the refusal told for that MEF
// alone (OK only), the other deleted; the one kept becomes the selection, published, and the
// base is told once.
TEST_F(SuppressionMEF, TwoSelectedOfWhichOneHasAClassDeletesTheOtherAndKeepsTheFirst) {
  const std::uint32_t a = Mef("M1", "Seconde"), b = Mef("M2", "Premiere");
  Lier(Classe("2A"), a);
  TModeleListeMEF l(Base, &S);
  l.SelectionChangee({a, b});
  EXPECT_EQ(l.Supprimer({a, b}), std::vector<std::uint32_t>{b});
  ASSERT_EQ(Boites.size(), 2u);
  EXPECT_EQ(Boites[0].Texte, T("FicListeMEFQuestionSupprimer") + " " + T("FicListeMEFCesMEF"));
  EXPECT_EQ(Boites[0].Boutons, 1 | 2);
  EXPECT_EQ(Boites[1].Texte, Refus("FicListeMEFImpossibleClassePlusieurs", "Seconde"));
  EXPECT_EQ(Boites[1].Boutons, BoutonsMessageOk);
  EXPECT_TRUE(TMEF::Existe(Base, a));
  EXPECT_FALSE(TMEF::Existe(Base, b));
  EXPECT_EQ(l.Session().MEFsDuDetail, std::set<std::uint32_t>{a});
  EXPECT_EQ(S.Publiee, std::vector<std::uint32_t>{a});
  EXPECT_EQ(S.Signaux, 1);
  // Alone, the MEF with a class is refused in the one-MEF words; nothing went, nothing is told.
  Boites.clear();
  EXPECT_TRUE(l.Supprimer({a}).empty());
  ASSERT_EQ(Boites.size(), 2u);
  EXPECT_EQ(Boites[0].Texte, T("FicListeMEFQuestionSupprimer") + " " + T("FicListeMEFCeMEF"));
  EXPECT_EQ(Boites[1].Texte, Refus("FicListeMEFImpossibleClasse", "Seconde"));
  EXPECT_EQ(S.Signaux, 1);
}

// A MEF from the administration base is asked again, in the words naming that base; one made
// by hand is not. Declining the first question, or consultation, deletes nothing.
TEST_F(SuppressionMEF, AMEFFromTheAdministrationBaseIsAskedAgain) {
  const std::uint32_t gep = MefAdministration("M3", "Terminale"), main = Mef("M4", "CAP");
  TModeleListeMEF l(Base, &S);
  Reponses = {7};
  EXPECT_TRUE(l.Supprimer({gep, main}).empty());
  EXPECT_EQ(Boites.size(), 1u);
  EXPECT_EQ(TMEF::Nombre(Base), 2u);
  std::string cree;
  TraduireFormat("FicListeMEFCreeDepuisGEP", {TArgFormat(std::string("SIECLE"))}, cree);
  const std::string seconde =
      T("FicListeMEFAttention") + " Terminale " + cree + "\r\n" + T("FicListeMEFVoulezVousSupprimer");
  Boites.clear();
  Reponses = {6, 7};  // Yes to both, No to the administration one
  EXPECT_EQ(l.Supprimer({gep, main}), std::vector<std::uint32_t>{main});
  ASSERT_EQ(Boites.size(), 2u);
  EXPECT_EQ(Boites[1].Texte, seconde);
  EXPECT_EQ(Boites[1].Boutons, 1 | 2);
  EXPECT_TRUE(TMEF::Existe(Base, gep));
  EXPECT_EQ(l.Session().MEFsDuDetail, std::set<std::uint32_t>{gep});
  EXPECT_EQ(S.Publiee, std::vector<std::uint32_t>{gep});
  Boites.clear();
  S.Consultation = true;
  EXPECT_TRUE(l.Supprimer({gep}).empty());
  EXPECT_TRUE(Boites.empty());
  S.Consultation = false;
  EXPECT_EQ(l.Supprimer({gep}), std::vector<std::uint32_t>{gep});
  EXPECT_EQ(Boites.size(), 2u);
  EXPECT_TRUE(l.Session().MEFsDuDetail.empty());
  EXPECT_TRUE(S.Publiee.empty());
}

}  // namespace
}  // namespace brevanor::test
