/*
 * Drives the orders that match classes, groups and subjects with their GEP counterparts, with no
 * real window or message box: a scripted function stands for the selection window and a queue of
 * answers for the user. Each test first builds the GEP side (divisions, groups, subjects,
 * students), then calls an order, then reads the base again to see what was written. The recorded
 * messages and the queued answers are shared between the fixture and the orders, so a test has to
 * queue its answers before the call that asks. Group matches rest on class matches, which is why
 * the divisions are tied to classes first.
 */
#include "exchange/gep/ChoixCorrespondancesGEP.h"

#include <gtest/gtest.h>

#include "exchange/gep/CorrespondancesGEP.h"
#include "exchange/gep/OutilsEcoleGEP.h"
#include "exchange/gep/SelecRessourcesGEP.h"
#include "model/administration/RelationsElevesGEP.h"
#include "model/courses/Classes.h"
#include "model/courses/Eleves.h"
#include "model/people/RelationsRessourceEleve.h"
#include "model/reference/ElevesGEP.h"
#include "model/reference/Matieres.h"
#include "netbase/FichierReseau.h"

using namespace brevanor;
using namespace brevanor::gep;

class ChoixCorrespondancesGEP : public essai::TEcoleGEPEssai {
 protected:
  // The user's answers to the questions, in order (then 1).
  std::vector<std::int32_t> Reponses;
  // The parent's set-up runs first, then the message function is replaced on the context. The
  // lambda keeps a pointer to the fixture, so it must not be called once the test object is gone.
  void SetUp() override {
    essai::TEcoleGEPEssai::SetUp();
    DialoguesDonnees(contexte).AfficherMessage = [this](const std::string& texte, std::uint8_t, std::uint8_t,
                                                        const std::string&) {
      Messages.push_back(texte);
      // An empty queue answers 1 instead of failing, so an unexpected question does not stop a
      // test by itself; it shows only through the checks on Messages. The text is recorded before
      // this exit, so unanswered messages are counted too.
      if (Reponses.empty()) return 1;
      const std::int32_t r = Reponses.front();
      Reponses.erase(Reponses.begin());
      return r;
    };
  }
  // A window that picks the row showing that item; nothing picked: cancelled.
  static TFenetreChoixGEP Choisir(std::uint32_t element, bool valider = true) {
    // Captured by value because the function is called after Choisir has returned, when its
    // parameters no longer exist.
    return [=](TSelecRessourcesGEP& s, std::uint32_t& choix) {
      if (!valider) return false;
      // The item is turned into its row before being validated, as a click would do, and the
      // choice is then read back from the selection. Item 0 stands for the "none" row: Choisir(0)
      // is a validated choice that removes a match, whereas Choisir(0, false) is a cancellation
      // that leaves it.
      s.ValiderLignes(s.ElementsVersLignes({element}));
      return s.Choix(0, choix);
    };
  }
};

TEST_F(ChoixCorrespondancesGEP, NoneRemovesAClassAtOnceButAsksFirstForAGroup) {
  const std::uint32_t d1 = Division("3A"), d2 = Division("3B");
  const std::uint32_t c1 = ecole.Classes[0];
  ASSERT_TRUE(ChoisirCorrespondanceClasse(base, c1, Etablissement, Choisir(d1)));
  ASSERT_TRUE(MettreEnCorrespondanceClasse(base, ecole.Classes[1], d2));
  // Cancelling returns false and must keep d1, which the next read confirms. Choosing "none"
  // further down returns true and brings DivisionGEP to 0.
  EXPECT_FALSE(ChoisirCorrespondanceClasse(base, c1, Etablissement, Choisir(0, false)));  // cancelled
  TypeClasse c;
  ASSERT_TRUE(TAccesClasses::LireArticle(base, c1, c));
  EXPECT_EQ(c.DivisionGEP, d1);
  ASSERT_TRUE(ChoisirCorrespondanceClasse(base, c1, Etablissement, Choisir(0)));
  ASSERT_TRUE(TAccesClasses::LireArticle(base, c1, c));
  EXPECT_EQ(c.DivisionGEP, 0u);
  EXPECT_TRUE(Messages.empty());

  // The class has just lost its division. It is matched again because the GEP group made of d1 and
  // d2 is offered only if the group's classes correspond to those divisions.
  ASSERT_TRUE(MettreEnCorrespondanceClasse(base, c1, d1));
  const std::uint32_t h = GroupeGEP("LATIN", {d1, d2});
  const std::uint32_t g = ecole.Groupes[0];
  Reponses = {6};  // "Confirmez-vous..." Yes
  ASSERT_TRUE(ChoisirCorrespondanceGroupe(base, g, Etablissement, false, Choisir(h)));
  EXPECT_EQ(TAccesGroupes::GetGroupeGEP(base, g), h);
  // The question asked for the match itself was recorded; clearing it lets the count of 1 below
  // concern the removal only.
  Messages.clear();
  Reponses = {7};  // No: nothing changes
  // The order returns true even when the user answers No, so its result does not tell whether the
  // match was removed. Only the group read back does.
  ASSERT_TRUE(ChoisirCorrespondanceGroupe(base, g, Etablissement, false, Choisir(0)));
  ASSERT_EQ(Messages.size(), 1u);
  EXPECT_EQ(Messages[0], "Voulez-vous supprimer la correspondance ?");
  EXPECT_EQ(TAccesGroupes::GetGroupeGEP(base, g), h);
  Reponses = {6};
  ASSERT_TRUE(ChoisirCorrespondanceGroupe(base, g, Etablissement, false, Choisir(0)));
  EXPECT_EQ(TAccesGroupes::GetGroupeGEP(base, g), 0u);
}

TEST_F(ChoixCorrespondancesGEP, WithoutACompatibleGroupTheMessageComesInsteadOfTheWindow) {
  bool ouverte = false;
  // The assignment is also the returned value: if the window were opened, it would set the flag
  // and report a validated choice.
  const TFenetreChoixGEP fenetre = [&](TSelecRessourcesGEP&, std::uint32_t&) { return ouverte = true; };
  EXPECT_FALSE(ChoisirCorrespondanceGroupe(base, ecole.Groupes[0], Etablissement, false, fenetre));
  ASSERT_EQ(Messages.size(), 1u);
  EXPECT_EQ(Messages[0], "Aucun groupe n'a été importé de GEP.");
  (void)GroupeGEP("LATIN", {Division("3A"), Division("3B")});  // no class has those divisions
  // GEP now has a group, so the first message no longer applies. The refusal comes from the
  // composition, since neither division is matched with a class.
  EXPECT_FALSE(ChoisirCorrespondanceGroupe(base, ecole.Groupes[0], Etablissement, false, fenetre));
  EXPECT_EQ(Messages.back(), "Aucun groupe de GEP n'est constitué des mêmes classes que ce groupe.");
  EXPECT_FALSE(ouverte);
}

TEST_F(ChoixCorrespondancesGEP, GroupsAreMatchedByNameWhenTheirComponentsFit) {
  const std::uint32_t d1 = Division("3A"), d2 = Division("3B");
  ASSERT_TRUE(MettreEnCorrespondanceClasse(base, ecole.Classes[0], d1));
  ASSERT_TRUE(MettreEnCorrespondanceClasse(base, ecole.Classes[1], d2));
  const std::uint32_t h1 = GroupeGEP("G1", {d1, d2});
  (void)GroupeGEP("G2", {d1});  // G2 has two classes: its components do not fit
  // The returned list holds the groups that were matched, while the message counts those that were
  // not: here one of each, G1 in the list and G2 in the count.
  const std::vector<std::uint32_t> notes = CorrespondanceAutomatiqueGroupes(base, Etablissement, false);
  EXPECT_EQ(notes, (std::vector<std::uint32_t>{ecole.Groupes[0]}));
  EXPECT_EQ(TAccesGroupes::GetGroupeGEP(base, ecole.Groupes[0]), h1);
  EXPECT_EQ(TAccesGroupes::GetGroupeGEP(base, ecole.Groupes[1]), 0u);
  ASSERT_EQ(Messages.size(), 1u);
  EXPECT_EQ(Messages[0], "1 groupe(s) n'ont pas pu être mis en correspondance.");
}

TEST_F(ChoixCorrespondancesGEP, ASubjectIsMadeOrRenamedFromAGepSubjectWithoutEquivalent) {
  const std::uint32_t g = MatiereGEP("LAT", "", "Latin");
  std::uint32_t faite = 0;
  ASSERT_TRUE(CreerMatiereDepuisMatiereGEP(base, true, 0, Etablissement, Choisir(g), faite));
  ASSERT_NE(faite, 0u);
  EXPECT_EQ(TMatiere::GetCode(base, faite), "LAT");
  EXPECT_EQ(TMatiere::LibelleDe(base, faite), "Latin");
  EXPECT_EQ(MatiereGEPDeMatiere(base, faite, Etablissement), g);
  // Every GEP subject has its equivalent now: the message instead of the window.
  EXPECT_TRUE(ToutesMatieresGEPOntEquivalent(base, Etablissement));
  EXPECT_FALSE(CreerMatiereDepuisMatiereGEP(base, true, 0, Etablissement, Choisir(g), faite));
  EXPECT_EQ(Messages.back(), "Toutes les matières de GEP ont déjà une matière équivalente.");
  // Renaming a subject of the base takes the GEP subject's code and name, its links replaced.
  const std::uint32_t grec = MatiereGEP("GRC", "Grec");
  const std::uint32_t m = ecole.Matieres[0];
  // Gives m a first GEP link, so that reading grec afterwards proves the old one was replaced.
  ASSERT_TRUE(MettreEnCorrespondanceMatiere(base, m, Etablissement, g));
  ASSERT_TRUE(CreerMatiereDepuisMatiereGEP(base, false, m, Etablissement, Choisir(grec), faite));
  EXPECT_EQ(faite, m);
  EXPECT_EQ(TMatiere::GetCode(base, m), "GRC");
  EXPECT_EQ(MatiereGEPDeMatiere(base, m, Etablissement), grec);
  // A refused order (a read-only base): the message, and nothing of the step is left.
  const std::uint32_t double_ = MatiereGEP("ALL", "Allemand");
  // Taken after the GEP subject is created, so the final comparison covers the refused step alone.
  const std::string avant = Enregistree();
  const std::uint8_t mode = base->GetModeOuverture();
  base->DefinirModeOuverture(GOF_LectureSeule);
  // The refusal still returns true; it is told by faite, which held m from the previous call and
  // must come back to 0.
  ASSERT_TRUE(CreerMatiereDepuisMatiereGEP(base, true, 0, Etablissement, Choisir(double_), faite));
  EXPECT_EQ(faite, 0u);
  EXPECT_EQ(Messages.back(), "Une matière de ce code ou de ce libellé existe déjà.");
  base->DefinirModeOuverture(mode);
  EXPECT_TRUE(Enregistree() == avant);  // byte-identical
}

TEST_F(ChoixCorrespondancesGEP, TheGepStudentsOfAGroupJoinItsPartOfTheirClass) {
  const std::uint32_t d1 = Division("3A"), d2 = Division("3B");
  const std::uint32_t d1g = Division("3A_G1", d1);
  ASSERT_TRUE(MettreEnCorrespondanceClasse(base, ecole.Classes[0], d1));
  ASSERT_TRUE(MettreEnCorrespondanceClasse(base, ecole.Classes[1], d2));
  const std::uint32_t h = GroupeGEP("LATIN", {d1g, d2});
  const std::uint32_t partie = ecole.Parties[0];  // of class 1
  // In each pair the first number gives the kind of component: 3 goes with a part of a class, 2
  // with a whole class.
  const std::uint32_t g = Groupe("Latin", {{3, partie}, {2, ecole.Classes[1]}});
  ASSERT_TRUE(AppliquerCorrespondanceGroupe(base, g, h, false));
  // A GEP student of the GEP group, and the base's student matched with him, in class 1.
  TypeEleveGEP eg = TEleveGEP::InitialiserArticle(base);
  EcrireTexteCourt(&eg.Nom, LargeurNomEleveGEP, "DURAND");
  ASSERT_TRUE(TEleveGEP::CreerSurModele(base, eg));
  const std::uint32_t eleveGEP = NumeroCourantTable(TEleveGEP::Table(base));
  ASSERT_TRUE(TRelationGroupeEleveGEP::Creer(base, eleveGEP, h));
  TypeEleve e = TEleve::Vierge(base);
  EcrireTexteCourt(&e.Nom, 25, "DURAND");
  // This link is what lets the placement go from the GEP group's student to the student of the
  // base.
  e.EleveGEP = eleveGEP;
  ASSERT_TRUE(TEleve::CreerSurModele(base, e));
  const std::uint32_t eleve = NumeroCourantTable(TEleve::Table(base));
  // He is put in the class only, not in the part, so finding the part later can come only from the
  // placement.
  ASSERT_TRUE(AffecterEleveARessource(base, ecole.Classes[0], eleve, 2, false));
  const TAffectationElevesGEP bilan = AffecterElevesGEPDesGroupes(base, {g});
  EXPECT_FALSE(bilan.Echec);
  EXPECT_TRUE(bilan.Notes.empty());
  const auto parties = TRelationRessourceEleve::PartiesDEleve(base, eleve);
  EXPECT_NE(std::find(parties.begin(), parties.end(), partie), parties.end());
  EXPECT_TRUE(Messages.empty());

  // Two parts of his class in the group: he is not placed, the group is noted and the user asked.
  const std::uint32_t deux = Groupe("Grec", {{3, ecole.Parties[0]}, {3, ecole.Parties[1]}, {2, ecole.Classes[1]}});
  const std::uint32_t h2 = GroupeGEP("GREC", {d1g, d2});
  ASSERT_TRUE(AppliquerCorrespondanceGroupe(base, deux, h2, false));
  ASSERT_TRUE(TRelationGroupeEleveGEP::Creer(base, eleveGEP, h2));
  // Answer 7 is No: Confirme stays false while the group is still noted. The single message
  // expected is this question, as the first placement raised none.
  Reponses = {7};
  const TAffectationElevesGEP refus = AffecterElevesGEPDesGroupes(base, {deux});
  EXPECT_TRUE(refus.Echec);
  EXPECT_EQ(refus.Notes, (std::vector<std::uint32_t>{deux}));
  EXPECT_FALSE(refus.Confirme);
  ASSERT_EQ(Messages.size(), 1u);
}

TEST_F(ChoixCorrespondancesGEP, AMatchAskedToPlaceTheStudentsPlacesThemAtOnce) {
  const std::uint32_t d1 = Division("3A"), d2 = Division("3B");
  const std::uint32_t d1g = Division("3A_G1", d1);
  ASSERT_TRUE(MettreEnCorrespondanceClasse(base, ecole.Classes[0], d1));
  ASSERT_TRUE(MettreEnCorrespondanceClasse(base, ecole.Classes[1], d2));
  const std::uint32_t h = GroupeGEP("LATIN", {d1g, d2});
  const std::uint32_t partie = ecole.Parties[0];  // of class 1
  const std::uint32_t g = Groupe("Latin", {{3, partie}, {2, ecole.Classes[1]}});
  TypeEleveGEP eg = TEleveGEP::InitialiserArticle(base);
  EcrireTexteCourt(&eg.Nom, LargeurNomEleveGEP, "DURAND");
  ASSERT_TRUE(TEleveGEP::CreerSurModele(base, eg));
  const std::uint32_t eleveGEP = NumeroCourantTable(TEleveGEP::Table(base));
  ASSERT_TRUE(TRelationGroupeEleveGEP::Creer(base, eleveGEP, h));
  TypeEleve e = TEleve::Vierge(base);
  EcrireTexteCourt(&e.Nom, 25, "DURAND");
  e.EleveGEP = eleveGEP;
  ASSERT_TRUE(TEleve::CreerSurModele(base, e));
  const std::uint32_t eleve = NumeroCourantTable(TEleve::Table(base));
  ASSERT_TRUE(AffecterEleveARessource(base, ecole.Classes[0], eleve, 2, false));
  // (placing asked, placed)
  for (const bool signaler : {false, true}) {
    SCOPED_TRACE(signaler);
    // Each pass starts from an unmatched group. The pass without placing must come first: once the
    // student has been placed, his presence in the part would no longer tell the two cases apart.
    ASSERT_TRUE(SupprimerCorrespondanceGroupe(base, g));
    Reponses = {6};  // Yes to the match
    ASSERT_TRUE(MettreEnCorrespondanceGroupe(base, g, h, false, signaler));
    EXPECT_EQ(TAccesGroupes::GetGroupeGEP(base, g), h);
    const auto parties = TRelationRessourceEleve::PartiesDEleve(base, eleve);
    // The student must be in the part exactly when placing was asked: absent with false, present
    // with true. The match itself is written in both passes.
    EXPECT_EQ(std::find(parties.begin(), parties.end(), partie) != parties.end(), signaler);
  }
}
