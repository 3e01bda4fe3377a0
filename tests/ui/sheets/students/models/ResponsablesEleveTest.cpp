// The guardians of a student window without its window, on a school built through the
// product's orders with students, guardians and their records made by their orders: one
// student's columns (no guardian, one, two; the other students of a guardian; the buttons and
// where they go), the multiple selection's groups, states, counts and boxes, the removal of a
// guardian from one student and from a selection, the separate meetings with their recipients
// and sessions, and refused changes leaving the saved base as it was.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/sheets/students/models/EcoleResponsables.h"
#include "ui/sheets/students/models/ResponsablesEleve.h"

namespace brevanor::test {
namespace {

class ResponsablesEleveTest : public ::testing::Test, protected TEcoleResponsables {
 protected:
  void SetUp() override { MonterResponsables(); }
  void TearDown() override { DemonterResponsables(); }
  TypeResponsablesEleve LireLien(std::uint32_t eleve) {
    TypeResponsablesEleve l;
    (void)TResponsablesEleve::PourEleve(base, eleve, &l);
    return l;
  }
};

TEST_F(ResponsablesEleveTest, AStudentWithoutGuardiansOffersOnlyToAddThem) {
  const std::uint32_t eleve = Eleve("PETIT", "Noé");
  TModeleResponsablesEleve m(base);
  m.Actualiser({eleve}, false);
  for (const TColonneResponsablesEleve& c : m.Colonnes) {
    EXPECT_FALSE(c.Existe);
    EXPECT_TRUE(c.PasDeResponsable);
    EXPECT_FALSE(c.Visualisation);
    EXPECT_FALSE(c.Repercussion);
    EXPECT_FALSE(c.Multi);
    EXPECT_TRUE(c.Saisir);
    EXPECT_FALSE(c.Effacer);
    EXPECT_FALSE(c.Dupliquer) << "no other guardian to copy";
    EXPECT_EQ(c.HintSaisir, "Ajouter un responsable à cet élève");
  }
  EXPECT_EQ(m.Colonnes[0].Titre, "Premier Responsable");
  EXPECT_EQ(m.Colonnes[1].Titre, "Deuxième Responsable");
  EXPECT_FALSE(m.PanneauRencontres);
  EXPECT_TRUE(m.QuestionSuppression(0).empty()) << "nothing to remove";
  EXPECT_FALSE(m.Supprimer(0));
  // In consultation no button shows and the titles take the whole column.
  m.Actualiser({eleve}, true);
  EXPECT_FALSE(m.Colonnes[0].Saisir);
  EXPECT_EQ(m.DisposerTitre(0, 300).Saisir, -1);
  EXPECT_EQ(m.DisposerTitre(0, 300).LargeurTitre, 300);
}

TEST_F(ResponsablesEleveTest, ButtonsOfTheTitleLines) {
  const std::uint32_t seul = Eleve("ROUX", "Lou");
  const std::uint32_t r2 = Responsable("ROUX", "Marc", "8 avenue Foch");
  Lier(seul, TAccesResponsables::NumeroVide(), r2);
  TModeleResponsablesEleve m(base);
  m.Actualiser({seul}, false);
  EXPECT_TRUE(m.Colonnes[0].Dupliquer) << "the second guardian can be copied";
  EXPECT_FALSE(m.Colonnes[1].Dupliquer);
  EXPECT_TRUE(m.Colonnes[1].Effacer);
  EXPECT_EQ(m.Colonnes[1].HintSaisir, "Modifier les coordonnées de ce responsable");
  EXPECT_FALSE(m.PanneauRencontres) << "only with both guardians";
  struct Cas {
    std::size_t Colonne;
    int Effacer, Dupliquer, Saisir, Titre;
  };
  // In a column 300 wide: the pencil 21 from the right, the other button 42; the title ends 2
  // pixels before the leftmost button, 3 before the first column's erase button.
  for (const Cas& c : {Cas{0, -1, 258, 279, 256}, Cas{1, 258, -1, 279, 256}}) {
    const TTitreColonneResponsables t = m.DisposerTitre(c.Colonne, 300);
    EXPECT_EQ(t.Effacer, c.Effacer) << c.Colonne;
    EXPECT_EQ(t.Dupliquer, c.Dupliquer) << c.Colonne;
    EXPECT_EQ(t.Saisir, c.Saisir) << c.Colonne;
    EXPECT_EQ(t.LargeurTitre, c.Titre) << c.Colonne;
  }
  const std::uint32_t deux = Eleve("ROUX", "Zoé");
  Lier(deux, Responsable("ROUX", "Anne", "8 avenue Foch"), r2);
  m.Actualiser({deux}, false);
  EXPECT_EQ(m.DisposerTitre(0, 300).LargeurTitre, 255);
  // Several students: the erase button 21 from the right, the title 3 pixels before it.
  m.Actualiser({seul, deux}, false);
  EXPECT_FALSE(m.Colonnes[1].Saisir);
  const TTitreColonneResponsables t = m.DisposerTitre(1, 300);
  EXPECT_EQ(t.Effacer, 279);
  EXPECT_EQ(t.LargeurTitre, 276);
}

TEST_F(ResponsablesEleveTest, OtherStudentsOfAGuardianListTwoThenAnEllipsis) {
  const std::uint32_t eleve = Eleve("BLANC", "Ana");
  const std::uint32_t mere = Responsable("BLANC", "Claire", "3 rue");
  const std::uint32_t pere = Responsable("BLANC", "Paul", "3 rue");
  Lier(eleve, mere, pere);
  Lier(Eleve("BLANC", "Bea"), mere, TAccesResponsables::NumeroVide());
  Lier(Eleve("BLANC", "Cyril"), TAccesResponsables::NumeroVide(), mere);
  Lier(Eleve("BLANC", "Dan"), mere, pere);
  TModeleResponsablesEleve m(base);
  m.Actualiser({eleve}, false);
  const TColonneResponsablesEleve& premier = m.Colonnes[0];
  EXPECT_TRUE(premier.Repercussion);
  EXPECT_EQ(premier.AutresEleves, (std::vector<std::string>{" BLANC Bea", " BLANC Dan", " ..."}));
  EXPECT_EQ(m.Colonnes[1].AutresEleves, std::vector<std::string>{" BLANC Dan"});
  EXPECT_TRUE(m.PanneauRencontres);
  EXPECT_EQ(m.TexteRencontres, "Ces deux responsables souhaitent être convoqués ensemble.");
  EXPECT_EQ(m.TitreRencontres, "Rencontres parents/professeurs:");
  EXPECT_EQ(m.TexteDialogueRencontres(), "BLANC Claire et BLANC Paul");
  EXPECT_EQ(m.LibelleCaseRencontres(),
            "Ces deux responsables souhaitent être convoqués séparément pour les rencontres concernant BLANC Ana");
  // A guardian of this student alone lists nobody.
  const std::uint32_t autre = Eleve("NOIR", "Eli");
  Lier(autre, Responsable("NOIR", "Iris", "1 rue"), TAccesResponsables::NumeroVide());
  m.Actualiser({autre}, false);
  EXPECT_FALSE(m.Colonnes[0].Repercussion);
  EXPECT_TRUE(m.Colonnes[0].AutresEleves.empty());
}

TEST_F(ResponsablesEleveTest, SeveralStudentsAnalysedInGroupsWithTheirStates) {
  const TTroisEleves t = TroisEleves();
  const std::uint32_t a = t.A, b = t.B, c = t.C, ra = t.Ra, rb = t.Rb, r2 = t.R2;
  Sauver();
  TModeleResponsablesEleve m(base);
  m.Actualiser({a, b, c}, false);
  EXPECT_EQ(m.Multi.NombreAvecPremier(), 2u);
  EXPECT_EQ(m.Multi.NombreAvecSecond(), 2u);
  EXPECT_EQ(m.Multi.NombreAvecLesDeux(), 1u);
  EXPECT_EQ(m.Colonnes[0].Titre, "Premier Responsable (2 élèves concernés):");
  EXPECT_EQ(m.Colonnes[1].Titre, "Deuxième Responsable (2 élèves concernés):");
  EXPECT_EQ(m.TitreRencontres, "Rencontres parents/professeurs (1 élèves concernés):");
  EXPECT_EQ(m.Multi.Groupes[GroupeEleves][1], (std::vector<std::uint32_t>{a, b, c}));
  EXPECT_TRUE(m.Multi.Groupes[GroupeEleves][0].empty());
  // First guardians all accept SMS; the second one of two students refuses; the first ones
  // are called to the meetings (the records' default), the second ones are not.
  EXPECT_EQ(m.Colonnes[0].SMS.Etat, 1);
  EXPECT_FALSE(m.Colonnes[0].SMS.GrisAutorise);
  EXPECT_EQ(m.Colonnes[1].SMS.Etat, 0);
  EXPECT_EQ(m.Colonnes[0].Destinataire.Etat, 1);
  EXPECT_EQ(m.Colonnes[1].Destinataire.Etat, 0);
  EXPECT_TRUE(m.CaseRencontresVisible);
  EXPECT_EQ(m.CaseRencontres.Etat, 0);
  for (const TColonneResponsablesEleve& col : m.Colonnes) {
    EXPECT_TRUE(col.Multi);
    EXPECT_TRUE(col.Effacer);
    EXPECT_FALSE(col.Saisir);
    EXPECT_FALSE(col.Visualisation);
  }
  // A grey box stays as it was: nothing is sent.
  ASSERT_TRUE(m.AppliquerCase(GroupeSMS1, 2));
  AttendreBaseInchangee();
  // Checked: the second guardian of both students accepts SMS (once, though named twice).
  ASSERT_TRUE(m.AppliquerCase(GroupeSMS2, 1));
  EXPECT_EQ(Lire(r2).AvecSMS, 1u);
  EXPECT_EQ(m.Colonnes[1].SMS.Etat, 1);
  ASSERT_TRUE(m.AppliquerCase(GroupeDestinataire2, 1));
  EXPECT_EQ(LireLien(a).Responsable2Convoque, 1u);
  EXPECT_EQ(LireLien(c).Responsable2Convoque, 1u);
  // Unchecked: nobody keeps it.
  ASSERT_TRUE(m.AppliquerCase(GroupeSMS1, 0));
  EXPECT_EQ(Lire(ra).AvecSMS, 0u);
  EXPECT_EQ(Lire(rb).AvecSMS, 0u);
  ASSERT_TRUE(m.AppliquerCase(GroupeRencontresSeparees, 1));
  EXPECT_EQ(LireLien(a).RencontresSeparees, 1u);
  EXPECT_EQ(LireLien(b).RencontresSeparees, 0u) << "only the students with both guardians";
  // A mixed group: grey allowed, and its grey changes nothing.
  TResultatParCode* r = nullptr;
  ASSERT_TRUE(ModifierChampResponsableNumero(base, ra, "TOrdreModifierAvecSMSResponsable", 1, &r));
  Liberer(r);
  TModeleResponsablesEleve melange(base);
  melange.Actualiser({a, b}, false);
  EXPECT_EQ(melange.Colonnes[0].SMS.Etat, 2);
  EXPECT_TRUE(melange.Colonnes[0].SMS.GrisAutorise);
  Sauver();
  ASSERT_TRUE(melange.AppliquerCase(GroupeSMS1, 2));
  AttendreBaseInchangee();
  // In consultation nothing is changed.
  melange.Actualiser({a, b}, true);
  EXPECT_FALSE(melange.Colonnes[0].Effacer);
  EXPECT_FALSE(melange.AppliquerCase(GroupeSMS1, 1));
  EXPECT_EQ(Lire(rb).AvecSMS, 0u);
}

TEST_F(ResponsablesEleveTest, RemovingTheSecondGuardiansOfASelection) {
  const std::uint32_t a = Eleve("A", "a"), b = Eleve("B", "b"), c = Eleve("C", "c");
  const std::uint32_t ra = Responsable("A", "Ra", "1"), rb = Responsable("B", "Rb", "1");
  const std::uint32_t r2 = Responsable("C", "R2", "1"), r3 = Responsable("D", "R3", "1");
  Lier(a, ra, r2);
  Lier(b, rb, TAccesResponsables::NumeroVide());
  Lier(c, TAccesResponsables::NumeroVide(), r3);
  Lier(Eleve("E", "e"), r3, TAccesResponsables::NumeroVide());
  TModeleResponsablesEleve m(base);
  m.Actualiser({a, b, c}, false);
  EXPECT_EQ(m.QuestionSuppression(1), "Confirmez-vous la suppression de ces responsables ?\r\n2 fiches concernées");
  ASSERT_TRUE(m.Supprimer(1));
  EXPECT_EQ(LireLien(a).Responsable1, ra);
  EXPECT_EQ(LireLien(a).Responsable2, 0u);
  EXPECT_EQ(LireLien(b).Responsable1, rb) << "a student without second guardian is left alone";
  EXPECT_EQ(TResponsablesEleve::PourEleve(base, c), TResponsablesEleve::NumeroVide())
      << "a record left without guardian goes";
  EXPECT_TRUE(TAccesResponsables::Existe(base, r3)) << "a guardian of another student stays";
  // The selection analysed again: no second guardian left.
  EXPECT_EQ(m.Multi.NombreAvecSecond(), 0u);
  EXPECT_TRUE(m.Colonnes[1].PasDeResponsable);
  EXPECT_FALSE(m.Colonnes[1].Effacer);
  EXPECT_TRUE(m.QuestionSuppression(1).empty());
  // One student: its first guardian, after the question.
  m.Actualiser({a}, false);
  EXPECT_EQ(m.QuestionSuppression(0), "Confirmez-vous la suppression de ce responsable ?");
  ASSERT_TRUE(m.Supprimer(0));
  EXPECT_TRUE(m.Colonnes[0].PasDeResponsable);
  EXPECT_EQ(LireLien(a).Responsable1, 0u);
}

TEST_F(ResponsablesEleveTest, SeparateMeetingsMakeBothGuardiansRecipientsAndSwitchTheSessions) {
  const std::uint32_t eleve = Eleve("MARTIN", "Léa");
  const std::uint32_t r1 = Responsable("MARTIN", "Anne", "3 rue"), r2 = Responsable("MARTIN", "Paul", "3 rue");
  Lier(eleve, r1, r2);
  servicesResp.Sessions = {4, 7};
  TModeleResponsablesEleve m(base);
  m.Actualiser({eleve}, false);
  ASSERT_FALSE(m.RencontresSeparees());
  ASSERT_EQ(LireLien(eleve).Responsable2Convoque, 0u);
  std::size_t sessions = 0;
  ASSERT_TRUE(m.ChangerRencontresSeparees(true, sessions));
  EXPECT_EQ(sessions, 2u);
  const TypeResponsablesEleve l = LireLien(eleve);
  EXPECT_EQ(l.RencontresSeparees, 1u);
  EXPECT_EQ(l.Responsable1Convoque, 1u);
  EXPECT_EQ(l.Responsable2Convoque, 1u);
  EXPECT_EQ(servicesResp.Convocations, (std::vector<std::pair<std::uint32_t, bool>>{{4, true}, {7, true}}));
  EXPECT_EQ(servicesResp.Signalements, 1);
  EXPECT_EQ(m.TexteRencontres, "Ces deux responsables souhaitent avoir des rencontres séparées.");
  // Unchanged: nothing sent.
  ASSERT_TRUE(m.ChangerRencontresSeparees(true, sessions));
  EXPECT_EQ(servicesResp.Convocations.size(), 2u);
  // Back together: the recipients stay, the sessions are joined.
  servicesResp.Sessions.clear();
  ASSERT_TRUE(m.ChangerRencontresSeparees(false, sessions));
  EXPECT_EQ(sessions, 0u);
  EXPECT_EQ(LireLien(eleve).RencontresSeparees, 0u);
  EXPECT_EQ(LireLien(eleve).Responsable2Convoque, 1u);
  EXPECT_EQ(servicesResp.Signalements, 1) << "no session, no notice";
}

TEST_F(ResponsablesEleveTest, ARefusedOrderLeavesTheSavedBaseAsItWas) {
  const std::uint32_t eleve = Eleve("MARTIN", "Léa");
  const std::uint32_t r1 = Responsable("MARTIN", "Anne", "3 rue"), r2 = Responsable("MARTIN", "Paul", "3 rue");
  Lier(eleve, r1, r2);
  const std::uint32_t autre = Eleve("DUVAL", "Tom");
  Lier(autre, Responsable("DUVAL", "Eve", "1 rue"), r2);
  Sauver();
  // The separate meetings: a session refused takes back the record's changes.
  servicesResp.Sessions = {4, 7};
  servicesResp.SessionRefusee = 7;
  TModeleResponsablesEleve m(base);
  m.Actualiser({eleve}, false);
  Messages.clear();
  std::size_t sessions = 0;
  EXPECT_FALSE(m.ChangerRencontresSeparees(true, sessions));
  EXPECT_EQ(sessions, 0u);
  EXPECT_EQ(servicesResp.Signalements, 0);
  ASSERT_EQ(Messages.size(), 1u);
  EXPECT_FALSE(Messages[0].empty());
  EXPECT_FALSE(m.RencontresSeparees());
  AttendreBaseInchangee();
  // A change over a selection whose member went since the analysis: nothing of it is kept.
  m.Actualiser({eleve, autre}, false);
  const std::uint32_t lien = TResponsablesEleve::PourEleve(base, autre);
  ASSERT_TRUE(TResponsablesEleve::Table(base)->AllerA(lien));
  TResultatParCode* r = nullptr;
  ASSERT_TRUE(SupprimerResponsablesEleveCourant(base, &r));
  Liberer(r);
  Sauver();
  Messages.clear();
  EXPECT_FALSE(m.Multi.Appliquer(GroupeDestinataire2, 1));
  EXPECT_EQ(Messages.size(), 1u);
  EXPECT_EQ(LireLien(eleve).Responsable2Convoque, 0u);
  AttendreBaseInchangee();
}

}  // namespace
}  // namespace brevanor::test
