/*
 * Checks the weekly timetable object away from any placement: the byte form of an occupation, the
 * refusal texts, one object per context and base, its subscribers, and its operation and
 * modification brackets. Notifications go to subscribers in order, but those raised inside an
 * operation wait for the outermost one to succeed and vanish with the writes when it fails. A
 * modification bracket is separate: it counts its nesting level and gathers weeks until the last
 * close. Tests that add a subscriber remove it before it goes out of scope.
 */
#include <gtest/gtest.h>

#include "model/OutilsParSemaine.h"
#include "netbase/NetBaseZoK.h"
#include "netbase/Transactions.h"

using namespace brevanor;
using namespace brevanor::test;

namespace {
TypeDomaineHebdomadaire semainesPS(std::int32_t a, std::int32_t b) { return TypeDomaineHebdomadaire::Intervalle(a, b); }
}  // namespace

TEST(OccupationParSemaine, FormeReseauDe16Octets) {
  // The number is written low byte first, so 0x01020304 starts with 0x04 and its fourth byte is
  // 0x01.
  const TypeOccupation o = FaireOccupation(0x01020304, 5, PS_SemaineAB, semainesPS(1, 9));
  const TypeOctetsOccupation octets = OccupationEnOctets(o);
  EXPECT_EQ(octets[0], 0x04);
  EXPECT_EQ(octets[3], 0x01);
  EXPECT_EQ(octets[4], 5);
  EXPECT_EQ(octets[8], PS_SemaineAB);
  // Week n is bit n, counted from bit 0 of this byte, and bit 0 itself stays clear. Weeks 8 and 9
  // therefore fall on bits 0 and 1 of the next byte, giving 0x03.
  EXPECT_EQ(octets[9], 0xFE);  // weeks 1 to 7
  EXPECT_EQ(octets[10], 0x03);
  EXPECT_EQ(OccupationDepuisOctets(octets), o);
}

TEST(ErreurPoseParSemaine, MessageSelonLesGenes) {
  // The lines follow a fixed order, not the order of the flags in the expression, and are joined
  // by a carriage return and line feed. A public holiday alone also brings the line on blocking
  // courses.
  EXPECT_EQ(EErreurPoseSubstitutFairePlace::Texte(GS_Absence), "Certains profs sont absents");
  EXPECT_EQ(EErreurPoseSubstitutFairePlace::Texte(GS_Absence | GS_Collision),
            "Certains cours gênants ne sont pas dépositionnables\r\nCertains profs sont absents");
  EXPECT_EQ(EErreurPoseSubstitutFairePlace::Texte(GS_JourFerie),
            "Certains cours gênants ne sont pas dépositionnables\r\nPrésence de jour férié");
}

class ObjetParSemaineTest : public BaseCoursEssai {};

TEST_F(ObjetParSemaineTest, UnObjetParBaseDansSonContexte) {
  TEmploiDuTempsParSemaine& a = TEmploiDuTempsParSemaine::Instance(contexte, 0);
  EXPECT_EQ(&a, &TEmploiDuTempsParSemaine::Instance(contexte, 0));
  EXPECT_EQ(a.Base(), base);
  // An object is given even for a base number with nothing open, and its Base() is then null.
  TEmploiDuTempsParSemaine& autre = TEmploiDuTempsParSemaine::Instance(contexte, 3);
  EXPECT_NE(&a, &autre);
  EXPECT_EQ(autre.Base(), nullptr);
  // Another context has its own.
  TContexteApplication second;
  EXPECT_NE(&TEmploiDuTempsParSemaine::Instance(second, 0), &a);
}

TEST_F(ObjetParSemaineTest, AbonnesEntendentDansLOrdreEtUneExceptionEstAvalee) {
  TEmploiDuTempsParSemaine& edt = TEmploiDuTempsParSemaine::Instance(contexte, 0);
  TAbonneEssaiParSemaine premier, second;
  std::int32_t marques = 0;
  edt.Services().MarquerEmploiDuTempsModifie = [&] { ++marques; };
  EXPECT_TRUE(edt.AjouterAbonne(&premier));
  // A second subscription of the same object is refused and takes no further reference, so one
  // removal is enough to bring the count back to 0.
  EXPECT_FALSE(edt.AjouterAbonne(&premier));
  EXPECT_TRUE(edt.AjouterAbonne(&second));
  EXPECT_EQ(premier.References, 1);
  // The first subscriber is the one that raises, so the second list proves that its exception does
  // not stop the round.
  premier.Lever = true;
  edt.NotifierSubstitutModifie(4, semainesPS(2, 3));
  edt.NotifierCoursNormalModifie(5, semainesPS(7, 7));
  edt.NotifierCoursRemplace(4, 6);
  edt.NotifierToutActualiser();
  const std::vector<std::string> attendus{"S4[2..3]", "N5[7]", "R4>6", "T"};
  EXPECT_EQ(premier.Entendus, attendus);
  EXPECT_EQ(second.Entendus, attendus);
  // Four notifications give three marks: the replaced course is announced without marking the
  // timetable as modified.
  EXPECT_EQ(marques, 3);  // substitute, normal course, everything
  EXPECT_TRUE(edt.RetirerAbonne(&premier));
  EXPECT_FALSE(edt.RetirerAbonne(&premier));
  EXPECT_EQ(premier.References, 0);
  edt.RetirerAbonne(&second);
}

TEST_F(ObjetParSemaineTest, RienNEstDiffuseQuandLaBaseEstLocale) {
  TEmploiDuTempsParSemaine& edt = TEmploiDuTempsParSemaine::Instance(contexte, 0);
  TAbonneEssaiParSemaine abonne;
  edt.AjouterAbonne(&abonne);
  {
    // The notification is sent while a transaction without journal is open, and the subscriber
    // must hear nothing, even after the rollback.
    TTransactionGardee essai(base->DebuterTransactionSansJournal());
    edt.NotifierToutActualiser();
    essai.Annuler();
  }
  EXPECT_TRUE(abonne.Entendus.empty());
  edt.RetirerAbonne(&abonne);
}

TEST_F(ObjetParSemaineTest, OperationAnnuleeDefaitLesEcrituresEtSesNotifications) {
  TEmploiDuTempsParSemaine& edt = TEmploiDuTempsParSemaine::Instance(contexte, 0);
  TAbonneEssaiParSemaine abonne;
  edt.AjouterAbonne(&abonne);
  const std::uint32_t cours = CreerCours(Modele());
  const auto changer = [&](std::uint32_t duree) {
    TypeCours c = Lire(cours);
    c.Duree = duree;
    EXPECT_EQ(TableCours()->Modifier(cours, &c), nullptr);
    edt.NotifierCoursNormalModifie(cours, semainesPS(1, 1));
  };
  // Returning false and throwing both undo the write, so the duration goes back to 2. The
  // exception still reaches the caller, and the nesting level returns to 0 either way.
  EXPECT_FALSE(edt.ExecuterOperation([&] {
    changer(5);
    return false;
  }));
  EXPECT_EQ(Lire(cours).Duree, 2u);
  EXPECT_THROW(edt.ExecuterOperation([&]() -> bool {
    changer(6);
    throw std::runtime_error("échec");
  }),
               std::runtime_error);
  EXPECT_EQ(Lire(cours).Duree, 2u);
  EXPECT_TRUE(abonne.Entendus.empty());
  EXPECT_EQ(edt.GetNiveauModification(), 0);
  // A nested operation that fails takes only its own work back.
  EXPECT_TRUE(edt.ExecuterOperation([&] {
    changer(3);
    // The inner operation takes the duration from 3 to 4 and fails, which brings back 3, not 2.
    // Its notification goes with it, so a single one is heard once the outer operation ends.
    EXPECT_FALSE(edt.ExecuterOperation([&] {
      changer(4);
      return false;
    }));
    EXPECT_TRUE(abonne.Entendus.empty());  // heard at the end only
    return true;
  }));
  EXPECT_EQ(Lire(cours).Duree, 3u);
  EXPECT_EQ(abonne.Entendus, std::vector<std::string>{"N" + std::to_string(cours) + "[1]"});
  edt.RetirerAbonne(&abonne);
}

TEST_F(ObjetParSemaineTest, CrochetRassembleLesSemaines) {
  TEmploiDuTempsParSemaine& edt = TEmploiDuTempsParSemaine::Instance(contexte, 0);
  edt.DebutModification();
  edt.DebutModification();
  edt.RevaliderAnnulationsTemporaires(semainesPS(1, 2));
  edt.FinModification();
  // Closing the inner bracket keeps the gathered weeks: 5 joins 1 to 2 at level 1, and only the
  // close that reaches level 0 empties the set.
  edt.RevaliderAnnulationsTemporaires(semainesPS(5, 5));
  EXPECT_EQ(edt.GetNiveauModification(), 1);
  EXPECT_EQ(edt.GetDomaineModifie().EnTexte(), "[1..2,5]");
  edt.FinModification();
  EXPECT_EQ(edt.GetNiveauModification(), 0);
  EXPECT_TRUE(edt.GetDomaineModifie().EstVide());
}
