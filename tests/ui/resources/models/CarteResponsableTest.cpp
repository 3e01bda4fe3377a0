// The guardian card's working copy on a base of students and guardians built by the orders:
// loading by role, the properties and their change flags, the validation in one transaction
// (and its rollback on a refusal), the homonyms, the SMS state of a multiple selection.
#include "ui/resources/models/CarteResponsable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/objects/Format.h"
#include "kernel/Traduire.h"
#include "model/OutilsPersonnes.h"
#include "platform/Casse.h"

namespace brevanor::test {

namespace {

// Each call is written down as one line of text, in call order, so a test can compare the whole
// log at once. The log is not cleared between steps, and an empty vector proves that the card
// called nothing.
class TServicesCarteEssai : public IServicesCarteResponsable {
 public:
  std::vector<std::string> Appels;
  void Bip() override { Appels.push_back("bip"); }
  void Avertir(const std::string& texte) override { Appels.push_back("avis " + texte); }
  // The role and the flag for another guardian go into the text as numbers: role 1 with no other
  // guardian for student 12 gives "nouveau 12 1 0".
  void RencontresNouveauResponsable(TNetBase*, std::uint32_t eleve, std::uint32_t role, bool avecAutre) override {
    Appels.push_back("nouveau " + std::to_string(eleve) + " " + std::to_string(role) + " " +
                     (avecAutre ? "1" : "0"));
  }
  void RencontresSepareesModifiees(TNetBase*, std::uint32_t eleve, bool separees) override {
    Appels.push_back("separees " + std::to_string(eleve) + " " + (separees ? "1" : "0"));
  }
};

class CarteResponsableTest : public BasePersonnesEssai {
 protected:
  std::uint32_t NombreLiens() { return TResponsablesEleve::Table(base)->NombreArticles(); }
  // Makes the record through the creation order, then returns the number found by looking the
  // student up again, so a test gets the record that the base really holds. A guardian number of 0
  // leaves that place empty.
  std::uint32_t Lier(std::uint32_t eleve, std::uint32_t r1, std::uint32_t r2) {
    TypeResponsablesEleve l;
    l.Eleve = eleve;
    l.Responsable1 = r1;
    l.Responsable2 = r2;
    TResultatParCode* r = nullptr;
    EXPECT_TRUE(CreerResponsablesEleveSurModele(base, l, &r)) << TexteResultat(r);
    Liberer(r);
    return TResponsablesEleve::PourEleve(base, eleve);
  }
  // Reads the guardian again from the base, so a test sees what was stored and not the card's
  // working copy. The field is picked by a member pointer, and the local article keeps the text
  // alive during the conversion.
  std::string Texte(std::uint32_t n, TTexteCourt<20> TypeResponsable::*champ) {
    const TypeResponsable a = LireResponsable(n);
    return LireTexteCourt(&(a.*champ));
  }
  // EXPECT_TRUE is needed here because the ASSERT macros can't be used in a function that returns
  // a value. A failed read is therefore reported and the test goes on with the article as it
  // stands.
  TypeResponsable LireResponsable(std::uint32_t n) {
    TypeResponsable a;
    EXPECT_TRUE(TAccesResponsables::LireArticle(base, n, a));
    return a;
  }
  TServicesCarteEssai services;
};

TEST_F(CarteResponsableTest, ANewGuardianOfAStudentWithoutRecordValidatesIntoOneCreationOfEach) {
  const std::uint32_t eleve = Eleve("MARTIN", "Léa Marie");
  TInfosAffResp* premier = nullptr;
  TInfosAffResp* second = nullptr;
  TInfosAffResp::CreerPourEleve(base, eleve, premier, second, &services);
  // The two copies come back through raw pointers; taking them over at once frees them even when
  // an ASSERT below leaves the test early.
  const std::unique_ptr<TInfosAffResp> p(premier), s(second);
  EXPECT_TRUE(p->EstNouveau());
  EXPECT_TRUE(p->LieAEleve);
  EXPECT_TRUE(p->EstResponsable1);
  EXPECT_FALSE(s->EstResponsable1);
  EXPECT_TRUE(p->ModifResponsable);  // a new guardian always counts as changed
  EXPECT_TRUE(p->ModifLien);
  EXPECT_EQ(p->NomEleve(), "Léa MARTIN");
  EXPECT_TRUE(p->GetConvoque());
  p->SetNom("DUPONT");
  p->SetPrenoms("Jean");
  p->SetNumeroCivilite(madame);
  // The count is taken before the validation, so the check holds whatever number of guardians the
  // base starts with.
  const std::uint32_t avant = TAccesResponsables::Nombre(base);
  ASSERT_TRUE(p->Valider()) << p->MessageErreur;
  EXPECT_EQ(TAccesResponsables::Nombre(base), avant + 1);
  EXPECT_EQ(NombreLiens(), 1u);
  EXPECT_FALSE(p->EstNouveau());
  EXPECT_EQ(Texte(p->Numero, &TypeResponsable::Nom), "DUPONT");
  TypeResponsablesEleve lien;
  // The lookup returns the record's number and fills the article too, so one call checks that the
  // card kept the right link number and gives the fields to compare below.
  ASSERT_EQ(TResponsablesEleve::PourEleve(base, eleve, &lien), p->NumeroLien);
  EXPECT_EQ(lien.Responsable1, p->Numero);
  EXPECT_EQ(lien.Responsable1Convoque, 1);
  EXPECT_EQ(lien.Responsable2, 0u);
  EXPECT_EQ(p->CiviliteNomPrenoms(), "Mme DUPONT Jean");
  EXPECT_EQ(services.Appels, (std::vector<std::string>{"nouveau " + std::to_string(eleve) + " 1 0"}));
  // The second guardian joins the record now found: its guardian 2 is set by the chain.
  s->ChargerLien();
  // The second copy was made when the student had no record. Validating the first one created it,
  // so the second must reload its link before its own validation.
  EXPECT_EQ(s->NumeroLien, p->NumeroLien);
  s->SetNom("DUPONT");
  s->SetPrenoms("Anne");
  ASSERT_TRUE(s->Valider()) << s->MessageErreur;
  ASSERT_NE(TResponsablesEleve::PourEleve(base, eleve, &lien), 0u);
  EXPECT_EQ(lien.Responsable2, s->Numero);
  // Still one record: the second guardian fills the free place instead of creating another link
  // for the same student.
  EXPECT_EQ(NombreLiens(), 1u);
  EXPECT_EQ(services.Appels.back(), "nouveau " + std::to_string(eleve) + " 2 1");
}

TEST_F(CarteResponsableTest, ASetterMarksOnlyARealChangeAndCutsTextsToTheirField) {
  const std::uint32_t g = Responsable("DURAND", "Paul");
  TInfosAffResp c(base);
  c.Initialiser(g);
  EXPECT_FALSE(c.ModifResponsable);
  EXPECT_FALSE(c.LieAEleve);
  // Setting the values already held must leave the flag down, otherwise a card that was merely
  // opened would count as changed.
  c.SetNom("DURAND");
  c.SetPrenoms("Paul");
  c.SetAvecSMS(false);
  EXPECT_FALSE(c.ModifResponsable);
  c.SetNom("ABCDEFGHIJKLMNOPQRSTUVWXYZ1234");  // 30 characters
  // The name is cut to its first 20 characters, A to T.
  EXPECT_EQ(c.GetNom(), "ABCDEFGHIJKLMNOPQRST");
  EXPECT_TRUE(c.ModifResponsable);
  EXPECT_FALSE(c.ModifLien);
  // The separate meetings belong to the link, so this raises the link's flag and a flag of their
  // own, while the name above touched the guardian's flag alone.
  c.SetRencontresSeparees(true);
  EXPECT_TRUE(c.ModifLien);
  EXPECT_TRUE(c.ModifRencontres);
  // A missing name or first names: a beep and the notice, nothing written.
  TInfosAffResp n(base, &services);
  n.Initialiser(TAccesResponsables::NumeroVide());
  // The first names stay empty, which is enough for the refusal.
  n.SetNom("SEUL");
  const std::uint32_t avant = TAccesResponsables::Nombre(base);
  EXPECT_FALSE(n.Valider());
  EXPECT_EQ(TAccesResponsables::Nombre(base), avant);
  EXPECT_EQ(services.Appels,
            (std::vector<std::string>{"bip", "avis " + TraduireOuCle("WinAffResponsableSaisieNomPrenom")}));
}

TEST_F(CarteResponsableTest, ARefusedLinkStepUndoesTheGuardiansChangeToo) {
  const std::uint32_t a = Responsable("DURAND", "Paul"), b = Responsable("LEROY", "Luc");
  const std::uint32_t e = Eleve("MARTIN", "Léa"), f = Eleve("PETIT", "Tom");
  (void)Lier(e, a, 0);
  (void)Lier(f, 0, a);  // a is already f's guardian 2: guardian 1 cannot be a as well
  TInfosAffResp c(base, &services);
  // Guardian a is asked for the free first place of f, so the link counts as new and changed
  // before any setter is called.
  c.InitialiserPourEleve(a, f, 0);
  ASSERT_TRUE(c.LieAEleve);
  EXPECT_TRUE(c.ModifLien);
  EXPECT_TRUE(c.NouveauLien);
  EXPECT_EQ(c.ElevesDuResponsable.size(), 2u);
  // This change is valid by itself. It gives the transaction something to undo when the link step
  // is refused.
  c.SetTelephone("0102030405");
  EXPECT_FALSE(c.Valider());
  EXPECT_FALSE(c.MessageErreur.empty());
  // The guardian's change was rolled back with the refused step; the copy is as it was.
  EXPECT_EQ(Texte(a, &TypeResponsable::Telephone), "");
  EXPECT_EQ(c.GetTelephone(), "0102030405");
  EXPECT_TRUE(c.ModifResponsable);
  TypeResponsablesEleve lien;
  ASSERT_NE(TResponsablesEleve::PourEleve(base, f, &lien), 0u);
  EXPECT_EQ(lien.Responsable1, 0u);
  EXPECT_EQ(lien.Responsable2, a);
  // The services hear nothing of a refused transaction: the refusal is told by MessageErreur
  // alone.
  EXPECT_TRUE(services.Appels.empty());
  // Another guardian takes the place: every step passes.
  c.InitialiserPourEleve(b, f, 0);
  c.SetRencontresSeparees(true);
  ASSERT_TRUE(c.Valider()) << c.MessageErreur;
  ASSERT_NE(TResponsablesEleve::PourEleve(base, f, &lien), 0u);
  EXPECT_EQ(lien.Responsable1, b);
  EXPECT_EQ(lien.RencontresSeparees, 1);
  EXPECT_EQ(lien.Responsable1Convoque, 1);  // both present guardians convoked
  EXPECT_EQ(lien.Responsable2Convoque, 1);
}

TEST_F(CarteResponsableTest, AnExistingLinkChangesItsFieldsAndAVanishedGuardianIsRefused) {
  const std::uint32_t a = Responsable("DURAND", "Paul");
  const std::uint32_t e = Eleve("MARTIN", "Léa");
  const std::uint32_t lien = Lier(e, a, 0);
  TInfosAffResp c(base, &services);
  c.InitialiserPourEleve(a, e, 0);
  EXPECT_EQ(c.NumeroLien, lien);
  EXPECT_FALSE(c.ModifLien);
  EXPECT_FALSE(c.NouveauLien);
  EXPECT_TRUE(c.AutreResponsableVide());
  EXPECT_FALSE(c.GetConvoque());  // the record was made without convocation
  // The record already holds no convocation, so this is no change; the opposite value below raises
  // the flag.
  c.SetConvoque(false);
  EXPECT_FALSE(c.ModifLien);
  c.SetConvoque(true);
  EXPECT_TRUE(c.ModifLien);
  ASSERT_TRUE(c.Valider()) << c.MessageErreur;
  TypeResponsablesEleve lu;
  ASSERT_EQ(TResponsablesEleve::PourEleve(base, e, &lu), lien);
  EXPECT_EQ(lu.Responsable1, a);
  EXPECT_EQ(lu.Responsable1Convoque, 1);
  EXPECT_TRUE(services.Appels.empty());  // no new guardian, no change of the separate meetings
  // The guardian deleted meanwhile: its change is refused with the guardian kind's code 3.
  TInfosAffResp d(base, &services);
  // The card is loaded before the deletion, so it keeps a working copy of a guardian that the base
  // no longer has when Valider runs.
  d.Initialiser(a);
  TResultatParCode* r = nullptr;
  // The deletion acts on the current guardian, so the table is placed on a first.
  ASSERT_TRUE(TAccesResponsables::Table(base)->AllerA(a));
  ASSERT_TRUE(SupprimerResponsableCourant(base, true, &r)) << TexteResultat(r);
  Liberer(r);
  d.SetTelephone("0102030405");
  EXPECT_FALSE(d.Valider());
  // The expected text is built from the same module, code and number, which keeps the check
  // independent of the message's wording.
  TResultatParCode* attendu = Creer<TResultatParCode>(ModuleResponsable, 3, a);
  EXPECT_EQ(d.MessageErreur, attendu->Message());
  Liberer(attendu);
}

TEST_F(CarteResponsableTest, HomonymsFollowTheNameWhateverItsCaseThenCivilityAndFirstNames) {
  const std::uint32_t a = Responsable("DURAND", "Paul"), b = Responsable("Durand", "Marie");
  (void)Responsable("DURANDE", "Paul");
  (void)Responsable("DUPONT", "Paul");
  TResultatParCode* r = nullptr;
  // The civility of b becomes vide while a keeps its own, which lets the civility search below
  // tell them apart.
  ASSERT_TRUE(ModifierChampResponsableNumero(base, b, "TOrdreModifierCiviliteResponsable", vide, &r));
  Liberer(r);
  TInfosAffResp c(base);
  c.Initialiser(TAccesResponsables::NumeroVide());
  // The starting value 99 shows that a search empties the list it is given, even when there is no
  // name to look for.
  std::vector<std::uint32_t> liste{99};
  c.ChercherHomonymes(liste);
  EXPECT_TRUE(liste.empty());  // no name
  c.SetNom("durand");
  c.SetNumeroCivilite(vide);
  c.ChercherHomonymes(liste);
  // The order of the homonyms is not part of the rule, so the list is sorted before it is
  // compared.
  std::sort(liste.begin(), liste.end());
  // With vide in the card the civility filters nothing, so both are found. DURANDE stays out
  // because the whole name must match.
  EXPECT_EQ(liste, (std::vector<std::uint32_t>{a, b}));
  c.SetPrenoms("Paul");
  c.ChercherHomonymes(liste);
  EXPECT_EQ(liste, (std::vector<std::uint32_t>{a}));
  c.SetPrenoms("");
  c.SetNumeroCivilite(madame);
  c.ChercherHomonymes(liste);
  EXPECT_EQ(liste, (std::vector<std::uint32_t>{a}));
  // The name choice: sorted with case ignored, one of each.
  const std::vector<std::string> noms = TUtilAffResponsableListes::Noms(base);
  ASSERT_EQ(noms.size(), 3u);
  EXPECT_EQ(noms[0], "DUPONT");
  // DURAND and Durand count as one name. Either spelling may be the one kept, so it is put in
  // capitals before the comparison.
  EXPECT_EQ(platform::MajusculesAnsi(noms[1]), "DURAND");
  EXPECT_EQ(noms[2], "DURANDE");
  EXPECT_EQ(TUtilAffResponsableListes::Prenoms(base), (std::vector<std::string>{"Marie", "Paul"}));
}

TEST_F(CarteResponsableTest, TheSMSBoxOfSeveralGuardiansLeavesThoseWithoutMobileAsTheyWere) {
  const std::uint32_t a = Responsable("A"), b = Responsable("B"), c = Responsable("C");
  TResultatParCode* r = nullptr;
  for (const std::uint32_t n : {a, b}) {
    ASSERT_TRUE(ModifierChampResponsableNumero(base, n, "TOrdreModifierAvecSMSResponsable", 1, &r));
    Liberer(r);
  }
  THandleMultiSelIdentResponsable h(base, &services);
  h.Preparer({a, b, c});
  EXPECT_EQ(h.AvecSMS, (std::vector<std::uint32_t>{a, b}));
  EXPECT_EQ(h.SansSMS, (std::vector<std::uint32_t>{c}));
  // The three guardians are built alike except for the SMS flag, so c is listed here and a and b
  // are not because theirs is already on.
  EXPECT_EQ(h.SansPortable, (std::vector<std::uint32_t>{c}));
  EXPECT_FALSE(h.ProfessionsDifferentes);
  const THandleMultiSelIdentResponsable::TEtatCase e = h.EtatCaseACocher();
  EXPECT_TRUE(e.GrisAutorise);
  // Two guardians with SMS and one without make a mixed selection: state 2, the grey one, which is
  // allowed in this case.
  EXPECT_EQ(e.Etat, 2);
  // Turning SMS on skips c, and the notice is given 1 for the one guardian left out.
  h.Appliquer(1);
  EXPECT_EQ(LireResponsable(c).AvecSMS, 0);
  EXPECT_EQ(services.Appels,
            (std::vector<std::string>{"avis " + Formater(TraduireOuCle("WinAffResponsableSansPortable"), {1})}));
  // Turning SMS off needs no mobile, so it applies to all three.
  h.Appliquer(0);
  for (const std::uint32_t n : {a, b, c}) EXPECT_EQ(LireResponsable(n).AvecSMS, 0) << n;
  h.Preparer({a, b});
  EXPECT_EQ(h.EtatCaseACocher().Etat, 0);
  EXPECT_FALSE(h.EtatCaseACocher().GrisAutorise);
}

}  // namespace
}  // namespace brevanor::test
