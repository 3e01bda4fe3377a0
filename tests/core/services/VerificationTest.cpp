/*
 * Exercises a tree of checks: a root verifiable calls its children with the options both it and
 * the caller allow, and gathers the errors they return. Each test builds an Arbre, whose children
 * write their names to one shared journal, so the journal gives both who was called and in what
 * order. Control comes back to the caller by two routes: the returned error, and the stop flag
 * left in the options object. The last tests cover the text forms of the switches, options and
 * enumerations.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/services/Resultat.h"
#include "core/services/Verification.h"

using namespace brevanor;

namespace {

// A child check that records its calls and answers an error, or sets the stop flag.
class TVerifiableTest : public TCustomVerifiable {
 public:
  TVerifiableTest(std::vector<std::string>* journal, std::string nom, bool erreur, bool arret = false)
      : Journal(journal), Nom(std::move(nom)), Erreur(erreur), Arret(arret) {}
  // Notes the call and the options before raising the stop flag, so the journal includes the child
  // that stops the walk. A null return means no error.
  TErreur* Verifier(TOptionsVerification* options) override {
    Journal->push_back(Nom);
    Recues = options->GetOptions();
    if (Arret) options->SetArret(true);
    return Erreur ? Creer<TErreur>("erreur " + Nom) : nullptr;
  }
  std::vector<std::string>* Journal;
  std::string Nom;
  bool Erreur;
  bool Arret;
  // Options seen at the latest call; stays 0 if the child is never called.
  TypeOptionsVerification Recues = 0;
};

// The children keep the address of journal, so it is declared before racine and outlives the tree
// on destruction. Moving an Arbre would leave them pointing at the old journal.
struct Arbre {
  std::vector<std::string> journal;
  TPossede<TCustomVerifiable> racine = CreerPossede<TCustomVerifiable>(true);
  TVerifiableTest* Ajouter(const std::string& nom, bool erreur, bool arret = false) {
    auto* e = Creer<TVerifiableTest>(&journal, nom, erreur, arret);
    racine->Ajouter(e);
    return e;
  }
};

TPossede<TOptionsVerification> Options(TypeOptionsVerification o, TypeVerification t = OV_Globale) {
  return CreerPossede<TOptionsVerification>(t, o, false);
}

}  // namespace

TEST(Verification, AskedOptionsAreTheKindsSetMeetingTheCallersAndReachChildren) {
  Arbre a;
  TVerifiableTest* e = a.Ajouter("a", false);
  a.racine->SetOptions(OV_Partielle, OptionVerification(OV_AvecTrace) | OptionVerification(OV_AvecMessage));
  auto o = Options(OptionVerification(OV_AvecCorrection) | OptionVerification(OV_AvecTrace), OV_Partielle);
  EXPECT_EQ(a.racine->Verifier(o.get()), nullptr);
  // The root allows trace and message (0x0C), the caller asks for correction and trace (0x05); the
  // child gets 0x0C & 0x05 = 0x04, trace alone.
  EXPECT_EQ(e->Recues, OptionVerification(OV_AvecTrace));
  // Nothing in common: no child is called.
  a.journal.clear();
  auto aucune = Options(OptionVerification(OV_AvecCorrection), OV_Partielle);
  EXPECT_EQ(a.racine->Verifier(aucune.get()), nullptr);
  EXPECT_TRUE(a.journal.empty());
}

TEST(Verification, SwitchedOffOrStoppedChecksCallNobody) {
  Arbre a;
  // This child would return an error if reached, so each null result below also shows that it was
  // not called.
  a.Ajouter("a", true);
  a.racine->SetVerificationActive(false);
  auto o = Options(ToutesOptionsVerification);
  EXPECT_EQ(a.racine->Verifier(o.get()), nullptr);
  a.racine->SetVerificationActive(true);
  o->SetArret(true);
  EXPECT_EQ(a.racine->Verifier(o.get()), nullptr);
  EXPECT_EQ(a.racine->Verifier(nullptr), nullptr);
  EXPECT_TRUE(a.journal.empty());
}

TEST(Verification, ErrorsAreGatheredAndStopOnErrorSkipsTheRest) {
  Arbre a;
  a.Ajouter("a", false);
  a.Ajouter("b", true);
  a.Ajouter("c", true);
  // With the stop-on-error bit masked out, the walk goes on past b, and both b and c report.
  auto tout = Options(ToutesOptionsVerification & ~OptionVerification(OV_ArretSurErreur));
  TErreur* r = a.racine->Verifier(tout.get());
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->Message(), "TCustomVerifiable.Verifier");
  EXPECT_EQ(r->NombreResultats(), 2);
  EXPECT_EQ(a.journal, (std::vector<std::string>{"a", "b", "c"}));

  // The check switched itself off after its errors; switched on again, it stops at b.
  EXPECT_FALSE(a.racine->GetVerificationActive());
  // Null here although b and c would still fail: the inactive root does not call them.
  EXPECT_EQ(a.racine->Verifier(tout.get()), nullptr);
  a.racine->SetVerificationActive(true);
  a.journal.clear();
  auto arret = Options(ToutesOptionsVerification);
  r = a.racine->Verifier(arret.get());
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->NombreResultats(), 1);
  EXPECT_EQ(a.journal, (std::vector<std::string>{"a", "b"}));
}

TEST(Verification, AChildsStopFlagEndsTheWalkAndComesBack) {
  Arbre a;
  a.Ajouter("a", false, true);
  a.Ajouter("b", false);
  auto o = Options(ToutesOptionsVerification);
  // A stop is not an error: the result is null, and the raised flag in the caller's options is the
  // trace of it.
  EXPECT_EQ(a.racine->Verifier(o.get()), nullptr);
  EXPECT_TRUE(o->GetArret());
  EXPECT_EQ(a.journal, (std::vector<std::string>{"a"}));
}

TEST(Verification, OptionsAreAddedAndRemovedDownTheTreeAndTheChangeIsAnnounced) {
  Arbre a;
  TVerifiableTest* e = a.Ajouter("a", false);
  int changements = 0;
  a.racine->SetSurChangement([&](IVerifiable*) { ++changements; });
  a.racine->RetirerOptions(OV_Globale, OptionVerification(OV_AvecCorrection));
  // Removing the correction bit gives 0x0F & ~0x01 = 0x0E, for the global kind only; the child's
  // partial options keep 0x0F.
  EXPECT_EQ(a.racine->Options(OV_Globale), 0x0E);
  EXPECT_EQ(e->Options(OV_Globale), 0x0E);
  EXPECT_EQ(e->Options(OV_Partielle), 0x0F);
  a.racine->AjouterOptions(OV_Globale, OptionVerification(OV_AvecCorrection));
  EXPECT_EQ(e->Options(OV_Globale), 0x0F);
  a.racine->SetVerificationActive(true);  // no change
  a.racine->SetVerificationActive(false);
  // One announcement is expected for all the calls made since the handler was set, option changes
  // included.
  EXPECT_EQ(changements, 1);
}

TEST(Verification, TraceShowsTheSwitchAndTheOptionsOfBothKinds) {
  Arbre a;
  a.racine->SetOptions(OV_Partielle, OptionVerification(OV_AvecCorrection) | OptionVerification(OV_AvecTrace));
  auto traceur = CreerPossede<TTraceurTexte>();
  const std::string t = a.racine->Tracer(false, traceur.get());
  EXPECT_NE(t.find("VerificationActive = True"), std::string::npos);
  EXPECT_NE(t.find("Options [OV_Globale] = [OV_AvecCorrection..OV_AvecMessage]"), std::string::npos);
  // Bits 0 and 2 are not neighbours, so they are listed with a comma, not as a range.
  EXPECT_NE(t.find("Options [OV_Partielle] = [OV_AvecCorrection,OV_AvecTrace]"), std::string::npos);
  a.racine->SetTraceActive(false);
  EXPECT_EQ(a.racine->EnTexte(), "");
}

TEST(Verification, NamesOfKindsOptionsAndKernelEnumerations) {
  EXPECT_EQ(TChaineVerification::TypeVerificationEnTexte(OV_Partielle), "OV_Partielle");
  EXPECT_EQ(TChaineVerification::TypeVerificationEnTexte(7), "Inconnu");
  EXPECT_EQ(TChaineVerification::OptionVerificationEnTexte(9), "Inconnu");
  EXPECT_EQ(TChaineVerification::OptionsVerificationEnTexte(0), "[]");
  EXPECT_EQ(TChaineVerification::OptionsVerificationEnTexte(0x0F), "[OV_AvecCorrection..OV_AvecMessage]");
  EXPECT_EQ(TChaineVerification::OptionsVerificationEnTexte(0x05), "[OV_AvecCorrection,OV_AvecTrace]");
  EXPECT_EQ(TChaineType::EtatIndexEnTexte(EI_EnChargement), "EI_EnChargement");
  EXPECT_EQ(TChaineType::EtatIndexEnTexte(3), "Inconnu");
  EXPECT_EQ(TChaineType::RegleUniciteEnTexte(ruiCleUniqueSiNonNulle), "ruiCleUniqueSiNonNulle");
  EXPECT_EQ(TChaineType::RegleSuppressionEnTexte(RSR_SuppressionInterdite), "RSR_SuppressionInterdite");
  EXPECT_EQ(TChaineType::RegleSuppressionEnTexte(3), "Inconnu");
  std::bitset<256> b;
  for (int m : {1, 2, 3, 7, 254, 255}) b.set(static_cast<std::size_t>(m));
  // Neighbouring values are joined even when there are only two, as 254..255 shows; that run also
  // ends on the set's last bit, with no clear bit after it to close it.
  EXPECT_EQ(TChaineType::EnsembleOctetsEnTexte(b), "[1..3,7,254..255]");
  EXPECT_EQ(TChaineType::EnsembleOctetsEnTexte({}), "[]");
}
