// The control object's locks and bounded retries, disk states, recent bases, and the
// record checkers.
#include <gtest/gtest.h>

#include "netbase/FichierReseau.h"
#include "netbase/OutilsBase.h"
#include "platform/Dossiers.h"
#include "platform/Reglages.h"

namespace brevanor::test {

using ControleBase = BaseEssai;

// A lock taken twice has to be released twice, or once by force. The count rises with each call,
// and after locks at levels 1 and 3 the level read is 3.
TEST_F(ControleBase, LocksCountAndAForcedUnlockReleases) {
  TNetControleBase* c = base->Controle();
  c->Verrouiller(false, GOF_LectureEcriture, 1);
  c->Verrouiller(false, GOF_LectureEcriture, 3);
  EXPECT_EQ(c->NombreVerrous(), 2);
  EXPECT_EQ(c->NiveauVerrou(), 3);
  // An unforced release takes off one lock of the two, so the file stays held and the writer below
  // is still refused.
  c->Deverrouiller(false);
  EXPECT_TRUE(c->EstVerrouille());
  // While locked, the file refuses another writer, in this process as in another.
  EXPECT_THROW(TFichierReseau::CreerFichier(Chemin(), GOF_LectureEcriture, false, false, false),
               platform::EErreurOuvertureFichier);
  // A forced release drops the locks that remain, brings the level back to 0 and lets go of the
  // open file.
  c->Deverrouiller(true);
  EXPECT_FALSE(c->EstVerrouille());
  EXPECT_EQ(c->NiveauVerrou(), 0);
  EXPECT_EQ(c->GetFichierOuvert(), nullptr);
  // This opening is itself a check: it would throw, as it did above, if the file were still held.
  TPossede<TFichierReseau> libre(TFichierReseau::CreerFichier(Chemin(), GOF_LectureEcriture, false, false, false));
}

TEST_F(ControleBase, SavingKeepsTheLockOnTheNewFile) {
  TNetControleBase* c = base->Controle();
  c->Verrouiller(false, GOF_LectureEcriture, 1);
  table->Ajouter(1);
  ASSERT_EQ(base->Enregistrer(), nullptr);
  EXPECT_TRUE(c->EstVerrouille());
  // EstVerrouille speaks for the object alone; this refusal shows that the file now at the path is
  // really held.
  EXPECT_THROW(TFichierReseau::CreerFichier(Chemin(), GOF_LectureEcriture, false, false, false),
               platform::EErreurOuvertureFichier);
  c->Deverrouiller(true);
}

// A file held elsewhere: the opening is retried within the settings' bound, pausing
// between attempts; Cancel in the waiting window ends the wait.
TEST_F(ControleBase, OpeningRetriesAreBounded) {
  // The save puts the file on disk, so the failures below come from the exclusive hold and not
  // from a missing file.
  ASSERT_EQ(base->Enregistrer(), nullptr);
  TPossede<TFichierReseau> tenu(TFichierReseau::CreerFichier(Chemin(), GOF_LectureEcritureExclusive, false, false, false));
  TNetControleBase* c = base->Controle();
  EXPECT_FALSE(c->OuvrirFichierControle(GOF_LectureEcriture));
  // Pauses fall between attempts, so n attempts give n - 1 pauses: 10 give 9 here, and the setting
  // of 3 gives 2 below.
  EXPECT_EQ(pauses, 9);  // ten attempts by default
  ASSERT_TRUE(platform::TReglages::Ecrire(platform::TRuche::Utilisateur, "Software\\Brevanor\\Fichiers",
                                          "TentativesOuverture", "3"));
  pauses = 0;
  c->Verrouiller(false, GOF_LectureEcriture, 0);  // one quiet attempt
  EXPECT_EQ(pauses, 0);
  c->Verrouiller(true, GOF_LectureEcriture, 0);  // warned: retried under the waiting window
  EXPECT_EQ(pauses, 2);
  // Neither failed attempt counted a lock, so there is nothing to release here.
  EXPECT_FALSE(c->EstVerrouille());
  pauses = 0;
  // Three attempts would allow two pauses; Cancel ends the wait after the first.
  annuler = true;
  EXPECT_FALSE(c->OuvrirFichierControle(GOF_LectureEcriture));
  EXPECT_EQ(pauses, 1);
  // With the exclusive hold gone the first attempt succeeds, so Cancel, still set, plays no part.
  // The opening counts as one lock and needs its release.
  tenu.reset();
  EXPECT_TRUE(c->OuvrirFichierControle(GOF_LectureEcriture));
  EXPECT_EQ(c->NombreVerrous(), 1);
  c->Deverrouiller(false);
}

TEST_F(ControleBase, DiskStates) {
  const std::string dossier = reglages.Dossier().string();
  std::string message;
  EXPECT_EQ(TDisqueInfos::EtatDisque(dossier, &message, true), 5);
  EXPECT_EQ(message, "");
  EXPECT_EQ(TDisqueInfos::EtatDisque(dossier + "/absent", &message, true), 3);
  // The message ends with the folder in brackets. The 11 characters beside the folder's own length
  // are " (" (2), "/absent/" (8) and ")" (1); the final slash is added by the call.
  EXPECT_EQ(message.substr(message.size() - (dossier.size() + 11)), " (" + dossier + "/absent/)");
  // The message pointer may be null when only the state is wanted.
  EXPECT_EQ(TDisqueInfos::EtatDisque(Chemin(), nullptr, false), 2);
  EXPECT_TRUE(TDisqueInfos::DisqueAccessible(Chemin(), nullptr, false));
  EXPECT_FALSE(TDisqueInfos::DisqueAccessible(dossier + "/absent/x.ZOK", nullptr, false));
  EXPECT_EQ(TDisqueInfos::EtatDErreur(ENOSPC), 9);
  EXPECT_EQ(TDisqueInfos::EtatDErreur(ENETUNREACH), 13);
  // An errno without a state of its own gives 0.
  EXPECT_EQ(TDisqueInfos::EtatDErreur(EPERM), 0);
}

TEST_F(ControleBase, RecentBasesMoveUpAndAreKeptToTwenty) {
  InitialiserRegistre(VersionProgrammeBase(), 10);
  // The 99 passed here does not come back, because InitialiserRegistre has already stored 5, from
  // the 10 given to it.
  EXPECT_EQ(LireNombreBasesMemorisees(99), 5);  // half the default, written at start
  // Added from 5 down to 1, so that base1 is the most recent and the list reads 1, 2, 3, 4, 5.
  for (int i = 5; i >= 1; --i) MemoriserBase("/b/base" + std::to_string(i) + ".zok");
  // Paths are compared without regard to case: base3 moves to the front under its new spelling
  // instead of being added twice, which leaves 3, 1, 2, 4, 5.
  MemoriserBase("/B/BASE3.ZOK");
  EXPECT_EQ(BaseMemorisee(1), "/B/BASE3.ZOK");
  EXPECT_EQ(BaseMemorisee(2), "/b/base1.zok");
  EXPECT_EQ(BaseMemorisee(3), "/b/base2.zok");
  EXPECT_EQ(BaseMemorisee(4), "/b/base4.zok");
  EXPECT_EQ(BaseMemorisee(5), "/b/base5.zok");
  // Sixteen more on top of five make 21. The oldest, base5, drops out and base4 takes place 20; a
  // place past the end reads as an empty string.
  for (int i = 0; i < 16; ++i) MemoriserBase("/c/" + std::to_string(i));
  EXPECT_EQ(BaseMemorisee(1), "/c/15");
  EXPECT_EQ(BaseMemorisee(20), "/b/base4.zok");
  EXPECT_EQ(BaseMemorisee(21), "");
  // The root ends with its separator, so a key's name is appended to it directly.
  const std::string racine = RegistreBase()->GetRacine();
  EXPECT_EQ(racine.rfind("Software\\Brevanor\\ZOK\\", 0), 0u);
  std::string v;
  EXPECT_FALSE(RegistreBase()->LireValeur(racine + "Session", "absente", v));
  EXPECT_EQ(RegistreBase()->GetMessageErreur(), "Key \"absente\" not found in path \"" + racine + "Session\"");
  LibererRegistre();
}

namespace {

// Finds the record wrong until it was corrected `corrections` times; a correction that
// comes after a failed one stops the whole check.
class TVerificateurEssai : public TVerificationArticle {
  BV_CLASSE(TVerificateurEssai)

 public:
  std::int32_t Corrections = 1;
  bool CorrectionReussie = true;
  TErreur* VerifierArticle(TOptionsVerificationArticle* etat) override {
    // With Corrections at 1, the first check fails (0 < 1) and the one after a single correction
    // passes.
    return etat->NombreCorrections < Corrections ? Creer<TErreur>("Valeur incorrecte pour le Essai") : nullptr;
  }
  TErreur* CorrigerArticle(TOptionsVerificationArticle* etat) override {
    if (!CorrectionReussie) {
      // A failing correction stays silent and asks to go on while the count is at most 1; beyond
      // that it stops the whole run.
      if (etat->NombreCorrections > 1) {
        etat->SetArret(true);
        return Creer<TErreur>("Correction impossible pour le Essai");
      }
      etat->Continuer = true;
      return nullptr;
    }
    etat->Continuer = true;
    // A correction that worked still returns a text, which the table adds to its report below.
    return Creer<TErreur>("Correction Valeur pour le Essai");
  }
};
BV_DEFINIR_CLASSE(TVerificateurEssai, TVerificationArticle)

}  // namespace

TEST_F(ControleBase, CheckerMessagesAndStop) {
  table->Ajouter(1);
  auto* v = Creer<TVerificateurEssai>();
  table->AjouterVerificateur(v);
  auto options = CreerPossede<TOptionsVerification>(OV_Globale, OptionVerification(OV_AvecCorrection), false);
  TErreur* e = table->Verifier(options.get());
  ASSERT_NE(e, nullptr);
  // The table's heading, the fault and the correction are joined by CR LF. The fault appears once,
  // since one correction is enough.
  EXPECT_EQ(e->Message(), "Erreur Verification Articles : ESSAI\r\nValeur incorrecte pour le Essai\r\nCorrection Valeur pour le Essai");
  EXPECT_FALSE(options->GetArret());

  // Without correction: one message.
  auto sans = CreerPossede<TOptionsVerification>(OV_Globale, OptionVerification(OV_AvecMessage), false);
  EXPECT_EQ(table->Verifier(sans.get())->Message(), "Erreur Verification Articles : ESSAI\r\nValeur incorrecte pour le Essai");

  // The record now stays wrong, so the count passes 1 and the checker's stop reaches the options
  // of the whole run.
  v->Corrections = 5;
  v->CorrectionReussie = false;
  e = table->Verifier(options.get());
  ASSERT_NE(e, nullptr);
  EXPECT_NE(e->Message().find("Correction impossible pour le Essai"), std::string::npos);
  EXPECT_TRUE(options->GetArret());

  // A checker whose options exclude those asked does nothing.
  v->SetOptions(OV_Globale, 0);
  // New options are needed: the first ones carry the stop from the failed correction.
  auto encore = CreerPossede<TOptionsVerification>(OV_Globale, OptionVerification(OV_AvecCorrection), false);
  EXPECT_EQ(table->Verifier(encore.get()), nullptr);
}

TEST_F(ControleBase, SavePointsOfFreePlaces) {
  // Without a saved table both calls return an error and do not throw.
  EXPECT_EQ(table->RestaurerTable(false)->Message(), "ESSAI.RestaurerTable : Impossible de restaurer une table non sauvée");
  EXPECT_EQ(table->LibererTableSauvee()->Message(), "ESSAI.LibererTableSauvee : Impossible de libérer une table non sauvée");
  table->Ajouter(1);
  table->SauverTable();
  table->Ajouter(2);
  // Passing true restores and keeps the save point, so the table can be restored again; false
  // restores and gives it up, hence the error on the third call.
  EXPECT_EQ(table->RestaurerTable(true), nullptr);
  EXPECT_EQ(table->NombreArticles(), 1u);
  table->Ajouter(3);
  EXPECT_EQ(table->RestaurerTable(false), nullptr);
  EXPECT_EQ(table->NombreArticles(), 1u);
  EXPECT_NE(table->RestaurerTable(false), nullptr);
}

namespace {
// Kept outside the object, because the last count is read after the object is destroyed.
int actifs = 0, inactifs = 0;
struct TEnvoiCompteur : TNetEnvoiPartiel {
  void ActiverEnvoiPartiel() override { ++actifs; }
  void DesactiverEnvoiPartiel() override { ++inactifs; }
};
}  // namespace

TEST(EnvoiPartiel, HooksRunOncePerChangeAndAtTheEnd) {
  actifs = inactifs = 0;
  {
    auto c = CreerPossede<TEnvoiCompteur>();
    c->SetEnvoiPartiel(true);
    c->SetEnvoiPartiel(true);
    EXPECT_EQ(actifs, 1);
    EXPECT_EQ(inactifs, 0);
  }
  // Sending was still on at the end of the scope, so destruction ran the closing hook.
  EXPECT_EQ(inactifs, 1);
}

}  // namespace brevanor::test

namespace brevanor::test {

TEST_F(ControleBase, DefaultPathOfTheFileDialog) {
  InitialiserRegistre(VersionProgrammeBase(), 10);
  const std::string dossier = reglages.Dossier().string();
  // With no base remembered, the program's folder and the given name are used. The extension may
  // come with or without its dot.
  EXPECT_EQ(CheminBaseParDefaut("ZOK", "Base"), platform::RepertoireExecutable() + "Base*.ZOK");
  MemoriserBase(dossier + "/absente.arch");
  // The remembered base has another extension: its folder is kept, with a mask for the one asked.
  EXPECT_EQ(CheminBaseParDefaut(".zok", "Base"), dossier + "/*.zok");
  // The extension matches whatever its case, so the full path is proposed although the file itself
  // does not exist.
  EXPECT_EQ(CheminBaseParDefaut(".ARCH", "Base"), dossier + "/absente.arch");
  MemoriserBase("/dossier-absent/b.zok");
  // The remembered folder is missing, so the mask stands alone.
  EXPECT_EQ(CheminBaseParDefaut(".zok", "Base"), "*.zok");
  LibererRegistre();
}

}  // namespace brevanor::test

namespace brevanor::test {

// The control object tells through its file-state interface whether the last write-through
// failed, and why.
TEST_F(ControleBase, FileStateTellsTheLastWriteThrough) {
  table->Ajouter(1);
  // Saved before write-through is switched on, so that there is a file to append to.
  ASSERT_EQ(base->Enregistrer(), nullptr);
  base->Controle()->SetEcritureImmediate(true);
  IEtatFichier* etat = base->Controle()->Comme<IEtatFichier>();
  ASSERT_NE(etat, nullptr);
  EXPECT_FALSE(etat->GetProbleme());
  // This value cannot be serialised, so its write-through fails; the next one that succeeds clears
  // both the flag and the text.
  table->Ajouter(ValeurRefusee);
  EXPECT_TRUE(etat->GetProbleme());
  EXPECT_EQ(etat->GetTexteProbleme(), "TNetQo.SerialiserArticle : ESSAI : erreur de conversion");
  table->Ajouter(2);
  EXPECT_FALSE(etat->GetProbleme());
  EXPECT_EQ(etat->GetTexteProbleme(), "");
}

}  // namespace brevanor::test
