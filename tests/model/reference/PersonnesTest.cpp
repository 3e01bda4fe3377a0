// The people of a base: guardians, their passwords, the guardians of each student, the
// students' model checks and the teachers' administrative information with their logins.
#include <gtest/gtest.h>

#include <array>
#include <tuple>
#include <utility>

#include "containers/ArraysValeurs.h"
#include "core/services/Cryptage.h"
#include "core/services/Qo.h"
#include "model/OutilsEleves.h"
#include "model/OutilsFusion.h"
#include "model/OutilsOrdres.h"
#include "model/OutilsPersonnes.h"
#include "model/administration/ResponsablesEleve.h"
#include "model/courses/Professeurs.h"
#include "model/people/HachagesMotsDePasse.h"
#include "model/people/InfosProfesseurs.h"
#include "model/people/Responsables.h"
#include "model/reference/Disciplines.h"
#include "model/reference/Grades.h"
#include "model/reference/Matieres.h"
#include "netbase/Fusion.h"
#include "platform/Texte.h"

using namespace brevanor;
using namespace brevanor::test;

namespace {

// Exercises the records of people in a test base: guardians, the links between students and
// guardians, students, and teachers' administrative records. The tests add rows through fixture
// helpers, run the creation, modification, deletion, check or merge under test, then read the rows
// back by number. A refusal is compared as three codes: the module, the error and an article or
// value. Several operations act on the table's current article, so AllerA must come before them,
// and a final mode of 1 on a creation or deletion checks it without writing. Merge tests use a
// second base whose numbers are translated through correspondences.
class BasePersonnes : public BasePersonnesEssai {
 protected:
  // Hides the free function of the same name in order to release the result once its codes are
  // copied. The pointer is taken by reference and reset to null, so a test can pass the same r to
  // its next call; the text of the result must therefore be read before this call.
  TTroisCodes Codes(TResultatParCode*& r) {
    const TTroisCodes c = brevanor::test::Codes(r);
    Liberer(r);
    r = nullptr;
    return c;
  }
  std::string Login(std::uint32_t professeur) { return TInfosProfesseur::GetLoginDeProfesseur(base, professeur); }
};

}  // namespace

TEST(Personnes, TheDeclarationsHoldTogether) {
  // DefautDeclaration returns an empty text for a sound declaration, so a failure prints the fault
  // found next to the name of the table kind.
  for (const TGenreTable* g : {&GenreResponsable, &GenreResponsablesEleve, &GenreMotDePasse, &GenreInfosProfesseur})
    EXPECT_EQ(DefautDeclaration(*g), "") << g->Nom;
}

TEST_F(BasePersonnes, AGuardiansKeyIgnoresCaseAndAFieldOrderRefusesTheDuplicateAtItsWrite) {
  const std::uint32_t a = Responsable("DURAND");
  TResultatParCode* r = nullptr;
  // The name, first names and address differ from the first guardian's by case alone, so the
  // creation is refused with 37, and the third code is the guardian that already holds the key.
  EXPECT_FALSE(CreerResponsable(base, "durand", "PAUL", "1 RUE", madame, &r));
  EXPECT_EQ(Codes(r), (TTroisCodes{ModuleResponsable, 37, a}));
  const std::uint32_t b = Responsable("DUPONT");
  ASSERT_TRUE(TAccesResponsables::Table(base)->AllerA(b));
  // Here the duplicate shows up as error 4, and the third code is b, the guardian being modified,
  // not the holder of the key. Code that handles these refusals must not read the third value the
  // same way in both cases.
  EXPECT_FALSE(ModifierChampResponsable(base, "TOrdreModifierNomResponsable", "Durand", &r));
  EXPECT_EQ(Codes(r), (TTroisCodes{ModuleResponsable, 4, b}));
  // Creation refuses a civility of 0 with 60, while the field order used in the next test accepts
  // it; a guardian can thus reach that state only after it has been created, as far as these two
  // paths go.
  EXPECT_FALSE(CreerResponsable(base, "X", "Y", "Z", 0, &r));
  EXPECT_EQ(Codes(r), (TTroisCodes{ModuleResponsable, 60, 0}));
}

// A guardian left without civility (the field order admits 0) is saved whole; read again it
// keeps no civility with "Civilite inexistante" among the read's errors, and the check gives it
// the empty civility.
TEST_F(BasePersonnes, AGuardianWithoutCivilityIsSavedAndTheCheckGivesItTheEmptyOne) {
  const std::uint32_t a = Responsable("DURAND");
  TResultatParCode* r = nullptr;
  ASSERT_TRUE(ModifierChampResponsableNumero(base, a, "TOrdreModifierCiviliteResponsable", 0, &r)) << Codes(r);
  // The base is written and read again because the message under test comes from the reading: the
  // write itself must succeed without a word.
  TResultat* ecriture = base->EcrireFichiers(nullptr);
  ASSERT_EQ(ecriture, nullptr) << TexteResultat(ecriture);
  TResultat* lecture = Relire();
  EXPECT_NE(TexteResultat(lecture).find("Civilite inexistante"), std::string::npos) << TexteResultat(lecture);
  Liberer(lecture);
  TypeResponsable lu;
  ASSERT_TRUE(TAccesResponsables::LireArticle(base, a, lu));
  EXPECT_EQ(lu.Civilite, 0u);
  TNetGenre* t = TAccesResponsables::Table(base);
  // With true, Verifier repairs what it finds and returns the texts of the corrections; with false
  // it only lists the errors. The record has to be read again afterwards, since lu still holds the
  // values from before the repair.
  EXPECT_NE(Verifier(t, true).find("Correction NumeroCivilite pour le Responsable "), std::string::npos);
  ASSERT_TRUE(TAccesResponsables::LireArticle(base, a, lu));
  EXPECT_EQ(lu.Civilite, vide);
}

TEST_F(BasePersonnes, APrivateIdentifierKeepsItsWorkingFormOrDrawsAFreeOne) {
  const std::uint32_t a = Responsable("A");
  TypeResponsable fiche;
  ASSERT_TRUE(TAccesResponsables::LireArticle(base, a, fiche));
  // The stored form is the working form plus 100000: 100017 in the record gives 17, and the 5
  // obtained below is stored as 100005.
  fiche.IdPrv = 100017;
  EXPECT_EQ(TAccesResponsables::ObtenirIdPrv(base, fiche, a, false), 17u);
  fiche.IdPrv = IdPrvIndefini;
  fiche.Ident = 5;
  // An undefined identifier is first sought in Ident, here 5, which nobody holds yet. The final
  // true has the result written to the record, as the reading that follows shows.
  EXPECT_EQ(TAccesResponsables::ObtenirIdPrv(base, fiche, a, true), 5u);
  ASSERT_TRUE(TAccesResponsables::LireArticle(base, a, fiche));
  EXPECT_EQ(fiche.IdPrv, 100005u);
  // 5 taken by a, another guardian draws: the scripted source gives 5 then 42.
  static std::uint32_t tirages[] = {5, 42};
  static std::size_t rang = 0;
  // The source is passed as a plain function with a context pointer, so the lambda can capture
  // nothing; that is why the draws and their position are static variables.
  DefinirTirageIdPrv(base, [](void*) { return tirages[rang++ % 2]; }, nullptr);
  TypeResponsable autre;
  autre.Ident = 5;
  // Ident 5 belongs to a, so a draw is needed; the first draw gives 5 again and is rejected, the
  // second gives 42, which is free.
  EXPECT_EQ(TAccesResponsables::ObtenirIdPrv(base, autre, Responsable("B"), false), 42u);
}

// When every draw gives a value another guardian holds, the search stops after 100,000 draws
// and the identifier stays unset (nothing written).
TEST_F(BasePersonnes, APrivateIdentifierSearchStopsAfterAHundredThousandDraws) {
  const std::uint32_t a = Responsable("A"), b = Responsable("B");
  TypeResponsable fiche;
  ASSERT_TRUE(TAccesResponsables::LireArticle(base, a, fiche));
  // Writing a's identifier first is what makes the value taken; without it the search for b would
  // succeed at once.
  ASSERT_EQ(TAccesResponsables::ObtenirIdPrv(base, fiche, a, true), fiche.Ident);
  static std::uint32_t pris = 0, tirages = 0;
  // The statics outlive the test body, so they are set again here; otherwise a repeated run in the
  // same process would start from the old count and miss the exact total expected below.
  pris = fiche.Ident;
  tirages = 0;
  DefinirTirageIdPrv(base, [](void*) { return ++tirages, pris; }, nullptr);
  ASSERT_TRUE(TAccesResponsables::LireArticle(base, b, fiche));
  // b claims the stored form of the value a holds, so its own identifier cannot be kept and the
  // search has to draw, getting that same value each time.
  fiche.IdPrv = 100000 + pris;
  EXPECT_EQ(TAccesResponsables::ObtenirIdPrv(base, fiche, b, true), IdPrvIndefini);
  EXPECT_EQ(tirages, 100000u);
  ASSERT_TRUE(TAccesResponsables::LireArticle(base, b, fiche));
  EXPECT_EQ(fiche.IdPrv, IdPrvIndefini);
}

// Deleting a guardian first removes what points to it: its council convocations and
// unavailabilities, meeting availabilities, meetings (a meeting with it alone goes, another loses
// it), letters, text messages, its places in the students' guardians records (a record left
// with none goes) and its password; records of a student of the same number stay. Checking only
// leaves the base as it was.
TEST_F(BasePersonnes, DeletingAGuardianTakesWhatPointsToItAndCheckingOnlyChangesNothing) {
  const std::uint32_t g = Responsable("DURAND"), autre = Responsable("MARTIN");
  const std::uint32_t e = Eleve("ELEVE", "Un", 40000), f = Eleve("ELEVE", "Deux", 40000);
  // The two students cover both outcomes: e has g as its only guardian, so its record must
  // disappear, while f also has autre in second place and must keep a record with the first place
  // emptied.
  TypeResponsablesEleve re;
  re.Eleve = e;
  re.Responsable1 = g;
  TResultatParCode* r = nullptr;
  ASSERT_TRUE(CreerResponsablesEleveSurModele(base, re, &r)) << TexteResultat(r);
  re.Eleve = f;
  re.Responsable2 = autre;
  ASSERT_TRUE(CreerResponsablesEleveSurModele(base, re, &r));
  ASSERT_TRUE(TAccesResponsables::Table(base)->AllerA(g));
  ASSERT_TRUE(ModifierMotDePasseResponsable(base, "Secret", &r)) << TexteResultat(r);
  EXPECT_TRUE(TAccesResponsables::VerifierMotDePasse(base, g, "Secret"));
  // The mask selects the items of the dump by bit: bit 0 gives the number and bit 18 the password,
  // which appears as a fixed '***' and never as its text.
  EXPECT_EQ(TAccesResponsables::DecrireArticle(base, g, (1u << 0) | (1u << 18)), "Responsable : N°1; MotDePasse = '***';");
  for (std::size_t genre : {DependantConvocation, DependantIndisponibilite}) (void)Dependant(genre, g, 3);
  (void)Dependant(DependantDisponibilite, g, 3);
  (void)Dependant(DependantCourrier, g, 1);
  (void)SMSA(g, 1);
  // The two meetings are tied to guardians by separate link records: seul will have g alone,
  // partagee both g and autre.
  const std::uint32_t seul = Dependant(DependantRencontre, e), partagee = Dependant(DependantRencontre, f);
  (void)Dependant(DependantLienRencontre, seul, g);
  (void)Dependant(DependantLienRencontre, partagee, g);
  (void)Dependant(DependantLienRencontre, partagee, autre);
  // This message carries the same number as g but is addressed to a student. The deletion has to
  // compare the kind of recipient as well as the number, or it would remove this one too.
  const std::uint32_t eleveDuMemeNumero = SMSA(g, 2);
  // The third argument lists the uses to look for and the answer holds those found, so equality
  // means that all three kinds are present before the deletion.
  EXPECT_EQ(TAccesResponsables::EstUtilise(base, g, URs_Rencontres | URs_Convocations | URs_SMS),
            URs_Rencontres | URs_Convocations | URs_SMS);

  // The snapshot is compared as bytes, so a check that deleted something and recreated it
  // differently, or that touched any of the tables covered, would be noticed even if the counts
  // were the same.
  const std::vector<std::uint8_t> avant = InstantaneGenres(base);
  ASSERT_TRUE(TAccesResponsables::Table(base)->AllerA(g));
  EXPECT_TRUE(SupprimerResponsableCourant(base, false, &r, 1)) << TexteResultat(r);
  EXPECT_EQ(InstantaneGenres(base), avant);

  // The guardian is made current again because the deletion works on the current article, and
  // neither the checked run nor the snapshot promises to leave the cursor on it.
  ASSERT_TRUE(TAccesResponsables::Table(base)->AllerA(g));
  ASSERT_TRUE(SupprimerResponsableCourant(base, false, &r)) << TexteResultat(r);
  EXPECT_FALSE(TAccesResponsables::Existe(base, g));
  EXPECT_EQ(TResponsablesEleve::PourEleve(base, e), 0u);  // its only guardian gone: the record too
  // PourEleve returns the record's number, 0 when there is none, and fills re when a pointer is
  // given. The remaining guardian keeps its second place; it is not moved up to the first.
  ASSERT_TRUE(TResponsablesEleve::PourEleve(base, f, &re));
  EXPECT_EQ(re.Responsable1, 0u);
  EXPECT_EQ(re.Responsable2, autre);
  EXPECT_EQ(TMotDePasseHache::Table(base)->NombreArticles(), 0u);
  for (std::size_t genre : {DependantConvocation, DependantIndisponibilite, DependantDisponibilite, DependantCourrier})
    EXPECT_EQ(NombreDe(genre), 0u) << GenresDependantsEssai[genre].Nom;
  EXPECT_EQ(NombreSMS(), 1u);
  EXPECT_TRUE(TableSMS(base)->Existe(eleveDuMemeNumero));
  EXPECT_FALSE(Table(GenresDependantsEssai[DependantRencontre])->Existe(seul));
  EXPECT_TRUE(Table(GenresDependantsEssai[DependantRencontre])->Existe(partagee));
  // Of the three links made above, the one left ties autre to the shared meeting.
  EXPECT_EQ(NombreDe(DependantLienRencontre), 1u);
}

// A refused step keeps the guardian and everything that pointed to it (131, 9, the guardian).
TEST_F(BasePersonnes, ARefusedStepOfAGuardiansDeletionKeepsEverything) {
  const std::uint32_t g = Responsable("DURAND");
  (void)Dependant(DependantConvocation, g, 3);
  (void)Dependant(DependantCourrier, g, 1, RefusDependantEssai);
  ASSERT_TRUE(TAccesResponsables::Table(base)->AllerA(g));
  TResultatParCode* r = nullptr;
  // The letter is set up to refuse its removal, while nothing stands in the way of removing the
  // convocation. That the convocation is still there afterwards shows the deletion is all or
  // nothing: steps that could succeed do not survive one that fails.
  EXPECT_FALSE(SupprimerResponsableCourant(base, false, &r));
  EXPECT_EQ(Codes(r), (TTroisCodes{ModuleResponsable, 9, g}));
  EXPECT_TRUE(TAccesResponsables::Existe(base, g));
  EXPECT_EQ(NombreDe(DependantConvocation), 1u);
}

// Taking the status from a delegate: while the base holds guardians that are not delegates, or
// with GestionParEleve, the mark and the council convocations and unavailabilities go (with
// LaisserDansAnciensConseils, the convocations of councils already held stay); when every
// guardian is a delegate of a base that does not keep students one by one, the guardian goes.
TEST_F(BasePersonnes, TakingTheStatusFromADelegateDeletesItOnlyInABaseOfDelegatesWithoutStudents) {
  // The clock is fixed at the middle of day 46000, so 45999 is a past session, 46000 is today's
  // and 47000 is to come, whatever day the tests run.
  contexte.DefinirHorloge([] { return 46000.5; });
  // A session is over only after its last day: the one ending today is still to come.
  const std::uint32_t ancienne = SessionConseilEssai(45999);
  const std::uint32_t prochaine = SessionConseilEssai(47000);
  const std::uint32_t aujourdhui = SessionConseilEssai(46000);
  // Order matters here. The first pass, without students one by one, must find a base whose sole
  // guardian is a delegate, and it leaves no guardian behind; the second pass then starts with its
  // own guardian alone.
  for (const bool gestionParEleve : {false, true}) {
    SCOPED_TRACE(gestionParEleve);
    const std::uint32_t g = Responsable(gestionParEleve ? "AVEC" : "SANS");
    ASSERT_TRUE(TAccesResponsables::Table(base)->AllerA(g));
    TResultatParCode* r = nullptr;
    ASSERT_TRUE(ChangerStatutDelegueResponsable(base, true, gestionParEleve, false, &r));
    EXPECT_EQ(TAccesResponsables::NombreDelegues(base), 1u);
    const std::uint32_t tenue = Dependant(DependantConvocation, g, 3, ConseilEssai(ancienne));
    (void)Dependant(DependantConvocation, g, 3, ConseilEssai(prochaine));
    (void)Dependant(DependantConvocation, g, 3, ConseilEssai(aujourdhui));
    (void)Dependant(DependantIndisponibilite, g, 3);
    ASSERT_TRUE(TAccesResponsables::Table(base)->AllerA(g));
    // The last two flags are the management by student and the keeping of convocations to past
    // councils. The second is on in both passes, but it has an effect only when the guardian
    // itself stays.
    ASSERT_TRUE(ChangerStatutDelegueResponsable(base, false, gestionParEleve, true, &r)) << TexteResultat(r);
    EXPECT_EQ(TAccesResponsables::Existe(base, g), gestionParEleve);
    EXPECT_EQ(NombreDe(DependantIndisponibilite), 0u);
    // With the guardian kept, just the convocation to the past session remains; today's and the
    // future one are gone. With the guardian deleted, even the past one goes, since it would name
    // nobody.
    EXPECT_EQ(ArticlesReferencant(Table(GenresDependantsEssai[DependantConvocation]), "RessourceConvoquee", g),
              gestionParEleve ? std::vector<std::uint32_t>{tenue} : std::vector<std::uint32_t>{});
  }
  EXPECT_EQ(TAccesResponsables::NombreDelegues(base), 0u);
  // A delegate among guardians that are not: it keeps its record.
  const std::uint32_t d = Responsable("DELEGUE");
  TResultatParCode* r = nullptr;
  ASSERT_TRUE(ChangerStatutDelegueResponsable(base, true, false, false, &r));
  // The guardian of the second pass is still in the base without the status, so d is not in a base
  // of delegates alone. That is why it survives here although management by student is off.
  ASSERT_TRUE(TAccesResponsables::Table(base)->AllerA(d));
  ASSERT_TRUE(ChangerStatutDelegueResponsable(base, false, false, false, &r)) << TexteResultat(r);
  EXPECT_TRUE(TAccesResponsables::Existe(base, d));
}

// The purge deletes the guardians that are neither delegates nor named by a student's record.
TEST_F(BasePersonnes, ThePurgeKeepsDelegatesAndTheGuardiansOfStudents) {
  const std::uint32_t seul = Responsable("SEUL"), parent = Responsable("PARENT"), delegue = Responsable("DELEGUE");
  TypeResponsablesEleve re;
  re.Eleve = Eleve("E");
  // The parent is named in second place and the first is left at 0, so a purge that looked at the
  // first place alone would wrongly delete it.
  re.Responsable2 = parent;
  TResultatParCode* r = nullptr;
  ASSERT_TRUE(CreerResponsablesEleveSurModele(base, re, &r)) << TexteResultat(r);
  ASSERT_TRUE(TAccesResponsables::Table(base)->AllerA(delegue));
  ASSERT_TRUE(ChangerStatutDelegueResponsable(base, true, true, false, &r)) << TexteResultat(r);
  TAccesResponsables::PurgerNonUtilises(base);
  EXPECT_FALSE(TAccesResponsables::Existe(base, seul));
  EXPECT_TRUE(TAccesResponsables::Existe(base, parent));
  EXPECT_TRUE(TAccesResponsables::Existe(base, delegue));
}

// Merging guardians: one of the same name, first names, first address line (case ignored) and
// civility is its counterpart, left as it is; another is created.
TEST_F(BasePersonnes, MergedGuardiansAreFoundByTheirKey) {
  const std::uint32_t ici = Responsable("DURAND", "Paul", "1 rue");
  TNetBase* autre = BaseSourceFusion(contexte, reglages.Dossier());
  TypeCivilite c;
  EcrireTexteCourt(&c.Libelle, 5, "Mme");
  const std::uint32_t civiliteAutre = AjouterDans(autre, GenreCivilite, &c);
  // Source guardians are added directly with the source base's own civility number, which has no
  // meaning in the destination until a correspondence translates it.
  const auto source = [&](const char* nom, const char* adresse, const char* mail) {
    TypeResponsable a;
    a.Civilite = civiliteAutre;
    a.IdPrv = IdPrvIndefini;
    EcrireTexteCourt(&a.Nom, 20, nom);
    EcrireTexteCourt(&a.Prenoms, 25, "Paul");
    EcrireTexteCourt(&a.Adresse1, 32, adresse);
    EcrireTexteCourt(&a.EMail, 50, mail);
    return AjouterDans(autre, GenreResponsable, &a);
  };
  (void)source("durand", "1 RUE", "autre@exemple.fr");
  (void)source("DURAND", "2 rue", "");
  auto parametres = CreerPossede<TNetParametresFusion>(0, nullptr);
  parametres->SetBaseSource(autre);
  parametres->SetBaseDestination(base);
  parametres->Genre = 1;
  parametres->Correspondances.CreerCorrespondancesFusion();
  // The civility is part of the key, so it must be translated before guardians can be compared:
  // without this pair the source's DURAND could not match the one here.
  ASSERT_TRUE(parametres->Correspondances.AjouterCorrespondanceFusion(TableDuGenre(autre, "CIVILITE"), civiliteAutre,
                                                                      madame));
  TResultat* e = TCustomNetTable::Fusionner(TAccesResponsables::Table(base), TAccesResponsables::Table(autre),
                                            parametres.get());
  TResultat* cumul = nullptr;
  parametres->TransfererResultat(cumul);
  // The merge may return the same object that the parameters accumulated. Comparing the two
  // pointers avoids appending a result to itself, and a result that exists only in e is still
  // added to what the test reports.
  if (e != nullptr && e != cumul) TErreur::AjouterA(e, cumul, "fusion");
  EXPECT_EQ(cumul, nullptr) << TexteResultat(cumul);
  Liberer(cumul);
  // Three guardians went in, one here and two from the source, and two remain: the counterpart was
  // not duplicated. Its e-mail is still empty below, so nothing was copied from the source's
  // version either.
  EXPECT_EQ(TAccesResponsables::Nombre(base), 2u);
  TypeResponsable a;
  ASSERT_TRUE(TAccesResponsables::LireArticle(base, ici, a));
  EXPECT_EQ(LireTexteCourt(&a.EMail), "");
  ASSERT_TRUE(TAccesResponsables::ChercherParCle(base, "DURAND", "Paul", "2 rue", madame));
  Liberer(autre);
}

// The checks of the guardians of the students: a guardian that names nothing is cleared, a record
// left with no guardian or naming no student goes; each reported with the record's dump.
TEST_F(BasePersonnes, TheChecksOfTheGuardiansOfStudentsClearOrDeleteWhatNamesNothing) {
  const std::uint32_t g = Responsable("G");
  TNetGenre* t = TResponsablesEleve::Table(base);
  // Each row gives a student and two guardians, the error and correction texts expected, and
  // whether the record remains. 999 is a number that names nothing; 0 in second place is an
  // ordinary empty place, as the last row shows by being reported for its student alone.
  struct TCas {
    std::uint32_t Eleve, Premier, Second;
    const char* Message;
    const char* Correction;
    bool Reste;
  } cas[] = {
      {Eleve("A"), 999, g, "NumeroResponsable1 incorrect pour les ResponsablesEleve ",
       "Correction NumeroResponsable1 pour le ResponsablesEleve ", true},
      {Eleve("B"), g, 999, "NumeroResponsable2 incorrect pour le ResponsablesEleve ",
       "Correction NumeroResponsable2 pour le ResponsablesEleve ", true},
      {Eleve("C"), 0, 0, "NumeroResponsable1 et NumeroResponsable2  incorrects pour le ResponsablesEleve ",
       "Suppression du ResponsablesEleve", false},
      {999, g, 0, "NumeroEleve incorrect pour le ResponsablesEleve ", "Suppression du ResponsablesEleve", false},
  };
  std::vector<std::uint32_t> numeros;
  for (const TCas& c : cas) {
    TypeResponsablesEleve re;
    re.Eleve = c.Eleve;
    re.Responsable1 = c.Premier;
    re.Responsable2 = c.Second;
    // The rows are added straight to the table because the creation order would refuse such
    // records.
    numeros.push_back(Ajouter(GenreResponsablesEleve, &re));
  }
  // The two checks run from left to right, and the listing has to come first: once the corrections
  // are made, the errors it looks for no longer exist.
  const std::string erreurs = Verifier(t, false), corrections = Verifier(t, true);
  for (std::size_t i = 0; i < std::size(cas); ++i) {
    // Each message is searched together with the dump of its own record, so a text reported for
    // another row does not satisfy the expectation.
    const std::string dump = "ResponsablesEleve : N°" + std::to_string(numeros[i]) + ";";
    EXPECT_NE(erreurs.find(cas[i].Message + dump), std::string::npos) << erreurs;
    EXPECT_NE(corrections.find(cas[i].Correction + dump), std::string::npos) << corrections;
    EXPECT_EQ(t->Existe(numeros[i]), cas[i].Reste) << i;
  }
  TypeResponsablesEleve re;
  ASSERT_TRUE(TypeQo::LireArticle(t->Curseur(), numeros[0], &re));
  EXPECT_EQ(re.Responsable1, 0u);
  EXPECT_EQ(re.Responsable2, g);
  // A second check that says nothing shows that the corrections are complete and introduce no new
  // error.
  EXPECT_EQ(Verifier(t, false), "");
}

// Merging the guardians of the students: the record of a student that has one here is its
// counterpart, left as it is; another comes with its guardians found again here; one whose
// guardian the merge did not bring is left out.
TEST_F(BasePersonnes, MergedGuardiansOfStudentsComeWithTheirGuardiansFoundAgain) {
  const std::uint32_t g = Responsable("G"), h = Responsable("H");
  const std::uint32_t e = Eleve("E"), f = Eleve("F"), x = Eleve("X");
  TypeResponsablesEleve re;
  re.Eleve = e;
  re.Responsable1 = g;
  TResultatParCode* r = nullptr;
  ASSERT_TRUE(CreerResponsablesEleveSurModele(base, re, &r)) << TexteResultat(r);
  TNetBase* autre = BaseSourceFusion(contexte, reglages.Dossier());
  TNetGenre* source = TResponsablesEleve::Table(autre);
  // These numbers exist in no table of the source: its records simply carry them, and the
  // correspondences added below give them a meaning here. 13 is deliberately left without one.
  const std::uint32_t sg = 11, sh = 12, inconnu = 13, se = 21, sf = 22, sx = 23;
  // The source gives e's student the guardian that maps to h, whereas the record here has g, so
  // keeping g proves that the existing record was not overwritten. The second row tests the
  // translation of both places, the third an unknown guardian.
  for (const auto& [eleve, premier, second] : {std::tuple{se, sh, 0u}, std::tuple{sf, sg, sh}, std::tuple{sx, inconnu, 0u}}) {
    TypeResponsablesEleve s;
    s.Eleve = eleve;
    s.Responsable1 = premier;
    s.Responsable2 = second;
    std::uint32_t n = 0;
    ASSERT_EQ(source->Creer(&s, n), nullptr);
  }
  auto parametres = CreerPossede<TNetParametresFusion>(0, nullptr);
  parametres->SetBaseSource(autre);
  parametres->SetBaseDestination(base);
  parametres->Genre = 1;
  parametres->Correspondances.CreerCorrespondancesFusion();
  TNetGenre* responsables = TableDuGenre(autre, "RESPONSABLE");
  TNetGenre* eleves = TableDuGenre(autre, "ELEVE");
  for (const auto& [table, depuis, ici] : {std::tuple{responsables, sg, g}, std::tuple{responsables, sh, h},
                                          std::tuple{eleves, se, e}, std::tuple{eleves, sf, f}, std::tuple{eleves, sx, x}})
    ASSERT_TRUE(parametres->Correspondances.AjouterCorrespondanceFusion(table, depuis, ici));
  TResultat* erreur = TCustomNetTable::Fusionner(TResponsablesEleve::Table(base), source, parametres.get());
  TResultat* cumul = nullptr;
  parametres->TransfererResultat(cumul);
  if (erreur != nullptr && erreur != cumul) TErreur::AjouterA(erreur, cumul, "fusion");
  // The record with the unknown guardian is left out silently: the merge reports no error for it,
  // and the absence of a record for x is the visible sign.
  EXPECT_EQ(cumul, nullptr) << TexteResultat(cumul);
  Liberer(cumul);
  ASSERT_NE(TResponsablesEleve::PourEleve(base, e, &re), 0u);
  EXPECT_EQ(re.Responsable1, g);
  EXPECT_EQ(re.Responsable2, 0u);
  ASSERT_NE(TResponsablesEleve::PourEleve(base, f, &re), 0u);
  EXPECT_EQ(re.Responsable1, g);
  EXPECT_EQ(re.Responsable2, h);
  EXPECT_EQ(TResponsablesEleve::PourEleve(base, x), 0u);
  Liberer(autre);
}

TEST_F(BasePersonnes, AStudentsGuardiansAreTwoAndTakingTheLastOneOutDeletesTheRecord) {
  const std::uint32_t g = Responsable("G"), h = Responsable("H"), e = Eleve("E");
  TypeResponsablesEleve re;
  re.Eleve = e;
  re.Responsable1 = re.Responsable2 = g;
  TResultatParCode* r = nullptr;
  // The same guardian in both places is refused with 131, and the third code is the guardian named
  // twice. When the same fault comes from modifying an existing record, below, the third code is
  // the record instead.
  EXPECT_FALSE(CreerResponsablesEleveSurModele(base, re, &r));
  EXPECT_EQ(Codes(r), (TTroisCodes{ModuleResponsablesEleve, 131, g}));
  re.Responsable2 = 0;
  ASSERT_TRUE(CreerResponsablesEleveSurModele(base, re, &r));
  const std::uint32_t n = TResponsablesEleve::PourEleve(base, e);
  EXPECT_FALSE(ModifierResponsablesEleveNumero(base, n, "TOrdreModifierResponsable2ResponsablesEleve", g, &r));
  EXPECT_EQ(Codes(r), (TTroisCodes{ModuleResponsablesEleve, 131, n}));
  EXPECT_FALSE(ModifierResponsablesEleveNumero(base, n, "TOrdreAffecterResponsableParDefautAResponsablesEleve", 0, &r));
  EXPECT_EQ(Codes(r), (TTroisCodes{ModuleResponsablesEleve, 52, 0}));
  // h is not named by the record, and the order succeeds while leaving the record in place.
  ASSERT_TRUE(ModifierResponsablesEleveNumero(base, n, "TOrdreAffecterResponsableParDefautAResponsablesEleve", h, &r));
  EXPECT_EQ(TResponsablesEleve::PourEleve(base, e), n);
  // Whatever its name suggests, the order given g takes out the record's only guardian, and a
  // record left with none is deleted in the same operation.
  ASSERT_TRUE(ModifierResponsablesEleveNumero(base, n, "TOrdreAffecterResponsableParDefautAResponsablesEleve", g, &r))
      << TexteResultat(r);
  EXPECT_EQ(TResponsablesEleve::PourEleve(base, e), 0u);
}

TEST_F(BasePersonnes, AStudentModelIsCheckedInItsOrderAndItsKeyIgnoresCase) {
  TypeEleve m = Modele("LEROY", "Anne", 40000);
  // The model is valid apart from its regime, so the refusal 70 can come from nothing else; it is
  // rebuilt below before the city is spoiled for the same reason.
  m.InfosScolarite[0].Regime = 0;
  TResultatParCode* r = nullptr;
  EXPECT_FALSE(TEleve::CreerSurModele(base, m, &r));
  EXPECT_EQ(Codes(r), (TTroisCodes{ModuleEleve, 70, 0}));
  m = Modele("LEROY", "Anne", 40000);
  m.Ville = 999;
  EXPECT_FALSE(TEleve::CreerSurModele(base, m, &r));
  // For a city that names nothing, the third code is the faulty value itself, 999, whereas the
  // duplicate further down gives the number of the student already present.
  EXPECT_EQ(Codes(r), (TTroisCodes{ModuleEleve, 62, 999}));
  const std::uint32_t a = Eleve("LEROY", "Anne", 40000);
  EXPECT_FALSE(TEleve::CreerSurModele(base, Modele("leroy", "ANNE", 40000), &r));
  EXPECT_EQ(Codes(r), (TTroisCodes{ModuleEleve, 37, a}));
}

TEST_F(BasePersonnes, LoginsComeFromTheNamesAndAreNumberedWhenTaken) {
  struct Cas {
    const char* Nom;
    const char* Prenom;
    const char* Login;
  };
  // The rows depend on their order, each login being compared with those given before: the second
  // MARTIN gets 1 and the third 2. A two-letter name is completed from the first name to five
  // letters, LI and ANNE giving LIANN, and the apostrophe and hyphen are dropped.
  for (const Cas& c : {Cas{"MARTIN", "A", "MARTIN"}, Cas{"Martin", "B", "MARTIN1"}, Cas{"MARTIN", "C", "MARTIN2"},
                       Cas{"LI", "ANNE", "LIANN"}, Cas{"D'ARC-LEE", "X", "DARCLEE"}})
    EXPECT_EQ(Login(Professeur(c.Nom, c.Prenom)), c.Login) << c.Nom << " " << c.Prenom;
  const std::string court = Login(Professeur("LI", "Y"));
  ASSERT_EQ(court.size(), 5u);
  EXPECT_EQ(court.substr(0, 3), "LIY");
  // LI and Y make three letters, so digits fill the login up to five; they vary, and the test
  // checks their range from 0 to 8 instead of a fixed text.
  for (char chiffre : court.substr(3)) EXPECT_TRUE(chiffre >= '0' && chiffre <= '8') << court;
}

// Logins are told apart with their case once unscrambled: another teacher may hold "Martin" but
// not "MARTIN" (4, its login kept).
TEST_F(BasePersonnes, LoginsDifferingOnlyByCaseAreDistinct) {
  const std::uint32_t martin = Professeur("MARTIN", "Paul"), autre = Professeur("DURAND", "Luc");
  ASSERT_EQ(Login(martin), "MARTIN");
  const std::uint32_t n = TInfosProfesseur::NumeroPourProfesseur(base, autre);
  // Writes a login through its field order, in the scrambled form the record stores, and returns
  // both the outcome and the codes. The codes are copied before returning because the helper frees
  // the result; empty codes mean that nothing was refused.
  const auto ecrire = [&](const char* login) {
    EXPECT_TRUE(TInfosProfesseur::Table(base)->AllerA(n));
    TResultatParCode* r = nullptr;
    const bool ok = ModifierChampInfosProfesseur(base, "TOrdreModifierLoginCrypteInfosProfesseur",
                                                 platform::DepuisAnsi(TLogin::ClasseStatique().Coder(login, "")), &r);
    const TTroisCodes c = Codes(r);
    return std::make_pair(ok, c);
  };
  EXPECT_EQ(ecrire("Martin"), std::make_pair(true, TTroisCodes{}));
  EXPECT_EQ(Login(autre), "Martin");
  EXPECT_EQ(ecrire("MARTIN"), std::make_pair(false, TTroisCodes{ModuleInfosProfesseur, 4, n}));
  EXPECT_EQ(Login(autre), "Martin");
}

// A login from the name still held by another teacher after its thousandth numbered attempt is
// given as it is: the write that follows fails on the logins' index (4) and the record keeps its
// login.
TEST_F(BasePersonnes, ALoginStillTakenAfterAThousandAttemptsFailsItsWrite) {
  const std::uint32_t p = Professeur("MARTIN", "Paul");
  TResultatParCode* r = nullptr;
  // The teacher's own login is moved away from MARTIN first, so that the loop can give that name
  // and its numbered forms to other records without a clash.
  ASSERT_TRUE(ModifierLoginInfosProfesseur(base, p, "AUTRE", &r)) << TexteResultat(r);
  TNetGenre* t = TInfosProfesseur::Table(base);
  // The bound is inclusive because the bare name counts too: the loop takes MARTIN, then MARTIN1
  // up to the number EssaisLogin, leaving no candidate free. The teachers 50000 and up need not
  // exist, as the rows are added directly; they only have to differ.
  for (std::uint32_t i = 0; i <= EssaisLogin; ++i) {
    TypeInfosProfesseur a;
    a.Professeur = 50000 + i;
    const std::string login = "MARTIN" + (i == 0 ? std::string() : std::to_string(i));
    EcrireTexteCourt(&a.LoginCrypte, 36, platform::DepuisAnsi(TLogin::ClasseStatique().Coder(login, "")));
    std::uint32_t n = 0;
    TErreur* e = t->Creer(&a, n);
    // The message after the assertion is evaluated only when it fails, so e is not dereferenced
    // while it is null.
    ASSERT_EQ(e, nullptr) << e->Message();
  }
  const std::uint32_t n = TInfosProfesseur::ChercherParProfesseur(base, p);
  ASSERT_TRUE(t->AllerA(n));
  EXPECT_FALSE(ModifierChampInfosProfesseur(base, "TOrdreModifierLoginSelonModeInfosProfesseur", 0u, &r));
  EXPECT_EQ(Codes(r), (TTroisCodes{ModuleInfosProfesseur, 4, n}));
  EXPECT_EQ(Login(p), "AUTRE");
}

TEST_F(BasePersonnes, ALoginVerifiesItsPasswordOnlyAndNoPasswordIsKeptInTheRecord) {
  const std::uint32_t p = Professeur("DUBOIS", "Jean");
  TResultatParCode* r = nullptr;
  ASSERT_TRUE(ModifierMotDePasseInternetInfosProfesseur(base, p, "Tr3sSecret", true, &r)) << TexteResultat(r);
  // The login is accepted with surrounding spaces and in lower case, but the password must match
  // exactly. An unknown login and a wrong password both give 0, so the caller cannot tell which of
  // the two was wrong.
  EXPECT_EQ(TInfosProfesseur::VerifierLogin(base, " dubois ", "Tr3sSecret"), p);
  EXPECT_EQ(TInfosProfesseur::VerifierLogin(base, "DUBOIS", "tr3ssecret"), 0u);
  EXPECT_EQ(TInfosProfesseur::VerifierLogin(base, "INCONNU", "Tr3sSecret"), 0u);
  const std::uint32_t n = TInfosProfesseur::ChercherParProfesseur(base, p);
  TypeInfosProfesseur a;
  ASSERT_TRUE(TInfosProfesseur::LireArticle(base, n, a));
  // The record's password field stays empty although a password has just been set. The displayed
  // form is therefore a fixed mask and says nothing of the password's length.
  EXPECT_EQ(a.MotDePasseInternet.Longueur, 0);
  EXPECT_EQ(TInfosProfesseur::GetMotDePasseAffiche(base, n), "*****");
  EXPECT_EQ(TInfosProfesseur::DecrireArticle(base, n, (1u << 0) | (1u << 3)), "InfosProfesseur : N°1; Professeur = " + std::to_string(p) + ";");
  // Every item of the dump: neither the login nor the password, in any form.
  const std::string tout = TInfosProfesseur::DecrireArticle(base, n, ~0u);
  for (const char* cache : {"DUBOIS", "Login", "MotDePasse", "Tr3sSecret", "*****"})
    EXPECT_EQ(tout.find(cache), std::string::npos) << cache << " in " << tout;
}

// A grade that a teacher's information names is in use; deleting it leaves that record without
// grade (checking only writes nothing), the records of other grades untouched.
TEST_F(BasePersonnes, DeletingAGradeLeavesTheTeachersRecordsWithoutIt) {
  TResultatParCode* r = nullptr;
  ASSERT_TRUE(CreerGrade(base, "Certifie", &r)) << TexteResultat(r);
  ASSERT_TRUE(ChercherGradeParLibelle(base, "Certifie"));
  // A successful search leaves the cursor on the grade found, and its number is read from there;
  // the second search moves the cursor, so each number has to be saved right after its own search.
  const std::uint32_t certifie = TypeQo::ArticleCourant(TableDuGenre(base, "GRADE")->Curseur());
  ASSERT_TRUE(CreerGrade(base, "Agrege", &r)) << TexteResultat(r);
  ASSERT_TRUE(ChercherGradeParLibelle(base, "Agrege"));
  const std::uint32_t agrege = TypeQo::ArticleCourant(TableDuGenre(base, "GRADE")->Curseur());
  // Gives a new teacher a record that names the grade and returns the record's number. The field
  // order takes the grade's identifier, not its number, hence the conversion.
  const auto avecGrade = [&](const char* nom, std::uint32_t grade) {
    const std::uint32_t n = TInfosProfesseur::NumeroPourProfesseur(base, Professeur(nom, "Jean"));
    EXPECT_TRUE(TInfosProfesseur::Table(base)->AllerA(n));
    EXPECT_TRUE(ModifierChampInfosProfesseur(base, "TOrdreModifierGradeInfosProfesseur",
                                             TNetQo::IdentDeNumeroDe(TableDuGenre(base, "GRADE"), grade), &r))
        << TexteResultat(r);
    return n;
  };
  const std::uint32_t a = avecGrade("ROUX", certifie), b = avecGrade("VIDAL", certifie), c = avecGrade("BRUN", agrege);
  const auto grade = [&](std::uint32_t n) {
    TypeInfosProfesseur ip;
    EXPECT_TRUE(TInfosProfesseur::LireArticle(base, n, ip));
    return ip.Grade;
  };
  ASSERT_EQ(grade(a), certifie);
  // The state is asked of the current grade, so the cursor must be put back on it: the last search
  // had left it on the other one. A result equal to the flag asked for means in use.
  ASSERT_TRUE(TableDuGenre(base, "GRADE")->AllerA(certifie));
  EXPECT_EQ(EtatGradeCourant(base, 2), 2u);

  // The final 1 runs the deletion as a check; the record still names its grade afterwards, and the
  // real deletion follows with the same arguments.
  ASSERT_TRUE(SupprimerGrade(base, certifie, false, &r, 1)) << TexteResultat(r);
  EXPECT_EQ(grade(a), certifie);
  ASSERT_TRUE(SupprimerGrade(base, certifie, false, &r)) << TexteResultat(r);
  EXPECT_FALSE(ExisteGrade(base, certifie));
  EXPECT_EQ(grade(a), 0u);
  EXPECT_EQ(grade(b), 0u);
  EXPECT_EQ(grade(c), agrege);
}

// A teacher created with AvecCreationInfosProfesseur has its administrative record at once, its
// login from the name; without it, or when the creation is only checked, none is made.
TEST_F(BasePersonnes, ATeacherCreatedWithItsRecordHasItAtOnce) {
  // Builds the creation order by hand, its arguments set by position: the name, the first name,
  // then whether to create the administrative record. Empty codes mean success, and the number
  // returned is the teacher's.
  const auto creer = [&](const char* nom, bool avec, std::uint8_t mode) {
    TOrdreDBReseauModal* o = CreerOrdreGenre(GenreTableProfesseur, "TOrdreCreerProfesseur", Table(GenreTableProfesseur), mode);
    EXPECT_NE(o, nullptr);
    o->SetChaine(0, nom);
    o->SetChaine(1, "Jean");
    o->SetBooleen(2, avec);
    std::uint32_t cree = 0;
    EXPECT_EQ(ExecuterCreationCodes(o, cree), TTroisCodes{}) << nom;
    return cree;
  };
  const std::uint32_t avec = creer("BERNARD", true, 0);
  ASSERT_NE(avec, 0u);
  const std::uint32_t n = TInfosProfesseur::ChercherParProfesseur(base, avec);
  ASSERT_NE(n, 0u);
  EXPECT_EQ(Login(avec), "BERNARD");
  const std::uint32_t sans = creer("THOMAS", false, 0);
  ASSERT_NE(sans, 0u);
  EXPECT_EQ(TInfosProfesseur::ChercherParProfesseur(base, sans), 0u);
  (void)creer("PETIT", true, 1);
  // The single record is BERNARD's: THOMAS was created without one, and for PETIT the mode 1 wrote
  // nothing even though the record was asked for.
  EXPECT_EQ(TInfosProfesseur::Table(base)->NombreArticles(), 1u);
}

// Merging teachers' records: the record of a teacher that has one here is its counterpart, left
// as it is; another is copied, with a new login from its teacher's name when another teacher
// here holds its own, its login kept otherwise.
TEST_F(BasePersonnes, AMergedTeachersRecordGetsANewLoginWhenItsOwnIsTaken) {
  const std::uint32_t martin = Professeur("MARTIN", "Paul");
  // Asking for the record here gives the teacher one before the merge, with the login MARTIN, so
  // that both the counterpart rule and the login clash can be tested.
  const std::uint32_t ici = TInfosProfesseur::NumeroPourProfesseur(base, martin);
  ASSERT_EQ(Login(martin), "MARTIN");
  TNetBase* autre = BaseSourceFusion(contexte, reglages.Dossier());
  TResultatParCode* r = nullptr;
  ASSERT_TRUE(CreerDisciplinesParDefaut(autre, &r)) << TexteResultat(r);
  TypeMatiere matiere;
  EcrireTexteCourt(&matiere.Code, 6, "FRA");
  EcrireTexteCourt(&matiere.Libelle, 30, "Francais");
  const std::uint32_t matiereAutre = AjouterDans(autre, GenreMatiere, &matiere);
  const std::uint32_t matiereIci = Ajouter(GenreMatiere, &matiere);
  // Adds a teacher and its record to the source. The maiden name serves as a marker: SOURCE must
  // not appear on the record that already exists here. The three calls cover a teacher present
  // here, one whose login is taken here, and one whose login is free.
  const auto source = [&](const char* nom, const char* login, const char* fille) {
    TypeProfesseur p;
    TAccesProfesseurs::InitialiserArticle(autre, p);
    p.MatierePref = matiereAutre;
    EcrireTexteCourt(&p.Nom, 30, nom);
    EcrireTexteCourt(&p.Prenom, 30, "Paul");
    std::uint32_t n = 0;
    EXPECT_EQ(TAccesProfesseurs::Table(autre)->Creer(&p, n), nullptr);
    TypeInfosProfesseur ip;
    ip.Professeur = n;
    ip.Discipline = TDiscipline::NumeroVide(autre);
    EcrireTexteCourt(&ip.NomJeuneFille, 30, fille);
    EcrireTexteCourt(&ip.LoginCrypte, 36, platform::DepuisAnsi(TLogin::ClasseStatique().Coder(login, "")));
    std::uint32_t m = 0;
    EXPECT_EQ(TInfosProfesseur::Table(autre)->Creer(&ip, m), nullptr);
    return n;
  };
  (void)source("MARTIN", "AUTRE", "SOURCE");
  (void)source("DURAND", "MARTIN", "");
  (void)source("LEROY", "LEROY7", "");

  auto parametres = CreerPossede<TNetParametresFusion>(0, nullptr);
  parametres->SetBaseSource(autre);
  parametres->SetBaseDestination(base);
  parametres->Genre = 1;
  parametres->Correspondances.CreerCorrespondancesFusion();
  TypeProfesseur modele;
  TAccesProfesseurs::InitialiserArticle(autre, modele);
  // The new source teachers get their discipline from InitialiserArticle, so a teacher initialised
  // the same way tells which number has to be translated.
  ASSERT_TRUE(parametres->Correspondances.AjouterCorrespondanceFusion(TDiscipline::Table(autre), modele.Discipline,
                                                                      TDiscipline::NumeroVide(base)));
  ASSERT_TRUE(parametres->Correspondances.AjouterCorrespondanceFusion(TableDuGenre(autre, "MATIERE"), matiereAutre,
                                                                      matiereIci));
  // Teachers are merged before their records, because a record names its teacher and that number
  // must already have its correspondence here. The same parameters serve both merges, which is
  // what carries the correspondences from one to the other.
  for (const TGenreTable* g : {&GenreTableProfesseur, &GenreInfosProfesseur}) {
    TResultat* e = TCustomNetTable::Fusionner(TableDuGenre(base, g->Nom), TableDuGenre(autre, g->Nom), parametres.get());
    TResultat* cumul = nullptr;
    parametres->TransfererResultat(cumul);
    if (e != nullptr && e != cumul) TErreur::AjouterA(e, cumul, "fusion");
    EXPECT_EQ(cumul, nullptr) << g->Nom << " " << TexteResultat(cumul);
    Liberer(cumul);
  }
  TypeInfosProfesseur a;
  ASSERT_TRUE(TInfosProfesseur::LireArticle(base, ici, a));
  EXPECT_EQ(LireTexteCourt(&a.NomJeuneFille), "");
  EXPECT_EQ(Login(martin), "MARTIN");
  ASSERT_TRUE(TAccesProfesseurs::ChercherNomPrenom(base, "DURAND", "Paul"));
  const std::uint32_t durand = TAccesProfesseurs::NumeroCourant(base);
  ASSERT_NE(TInfosProfesseur::ChercherParProfesseur(base, durand), 0u);
  // Its source login was MARTIN, held here by another teacher, so a new one is made from its name.
  // LEROY7 is free and is kept as it is, although it is not what the name alone would give.
  EXPECT_EQ(Login(durand), "DURAND");
  ASSERT_TRUE(TAccesProfesseurs::ChercherNomPrenom(base, "LEROY", "Paul"));
  EXPECT_EQ(Login(TAccesProfesseurs::NumeroCourant(base)), "LEROY7");
  Liberer(autre);
}

// The checks of the teachers' information: a record of no teacher goes; a city, a grade that
// names nothing is cleared; a discipline that names nothing becomes the no-discipline article.
TEST_F(BasePersonnes, TheChecksOfTheTeachersInformationClearOrDeleteWhatNamesNothing) {
  TNetGenre* t = TInfosProfesseur::Table(base);
  // Creates a record that is sound apart from what changer spoils. The login is derived from the
  // teacher's number so that the records do not collide on the logins' index, which would refuse
  // them before the check could run.
  const auto fiche = [&](std::uint32_t professeur, auto changer) {
    TypeInfosProfesseur a;
    TInfosProfesseur::InitialiserArticle(base, a, professeur);
    EcrireTexteCourt(&a.LoginCrypte, 36,
                     platform::DepuisAnsi(TLogin::ClasseStatique().Coder("L" + std::to_string(professeur), "")));
    changer(a);
    std::uint32_t n = 0;
    TErreur* e = t->Creer(&a, n);
    EXPECT_EQ(e, nullptr) << e->Message();
    return n;
  };
  // 999 names no teacher, and adding the row directly lets it in. The other three rows have real
  // teachers and one bad reference each, so each expected message has a single cause.
  const std::uint32_t orphelin = fiche(999, [](TypeInfosProfesseur&) {});
  const std::uint32_t ville = fiche(Professeur("A", "a"), [](TypeInfosProfesseur& a) { a.Ville = 888; });
  const std::uint32_t grade = fiche(Professeur("B", "b"), [](TypeInfosProfesseur& a) { a.Grade = 777; });
  const std::uint32_t discipline = fiche(Professeur("C", "c"), [](TypeInfosProfesseur& a) { a.Discipline = 666; });
  const auto dump = [](std::uint32_t n) { return "InfosProfesseur : N°" + std::to_string(n) + ";"; };
  // Errors are listed before anything is corrected; the second call changes the table, and the
  // readings further down see its effect.
  const std::string erreurs = Verifier(t, false), corrections = Verifier(t, true);
  for (const auto& [n, message, correction] : {
           std::tuple{orphelin, "NumeroProfesseur incorrect pour le InfosProfesseur ", "Suppression de l'InfosProfesseur"},
           std::tuple{ville, "NumeroVille incorrect pour le InfosProfesseur ",
                      "Affectation Ville par defaut pour le InfosProfesseur "},
           std::tuple{grade, "NumeroGrade incorrect pour le InfosProfesseur ",
                      "Affectation grade pour défaut pour le InfosProfesseur "},
           std::tuple{discipline, "NumeroDiscipline incorrect pour le InfosProfesseur ",
                      "Affectation discipline par défaut pour le InfosProfesseur "},
       }) {
    EXPECT_NE(erreurs.find(message + dump(n)), std::string::npos) << erreurs;
    EXPECT_NE(corrections.find(correction + dump(n)), std::string::npos) << corrections;
  }
  EXPECT_FALSE(t->Existe(orphelin));
  TypeInfosProfesseur a;
  ASSERT_TRUE(TInfosProfesseur::LireArticle(base, ville, a));
  EXPECT_EQ(a.Ville, 0u);
  ASSERT_TRUE(TInfosProfesseur::LireArticle(base, grade, a));
  EXPECT_EQ(a.Grade, 0u);
  ASSERT_TRUE(TInfosProfesseur::LireArticle(base, discipline, a));
  // Unlike the city and the grade, which go back to 0, a discipline is replaced by an article of
  // its own that stands for none.
  EXPECT_EQ(a.Discipline, TDiscipline::NumeroVide(base));
  EXPECT_EQ(Verifier(t, false), "");
}

// Random passwords for several teachers: each of 6 distinct characters of the alphabet, handed
// back once with its record, kept only as a hash that verifies it, the mask off.
TEST_F(BasePersonnes, RandomPasswordsAreHandedBackOnceAndKeptAsHashes) {
  const std::uint32_t p = Professeur("ROUX", "Ana"), q = Professeur("VIDAL", "Luc");
  auto tableau = CreerPossede<TArrayOfNumero>();
  // The table holds numbers of administrative records, not of teachers, so each teacher is turned
  // into its record first; the results come back under those same numbers.
  for (std::uint32_t professeur : {p, q}) (void)tableau->Ajouter(TInfosProfesseur::NumeroPourProfesseur(base, professeur));
  TResultatParCode* r = nullptr;
  const auto tires = ModifierAleatoirementMotDePasseInternetTableauInfosProfesseur(base, tableau.get(), &r);
  EXPECT_EQ(r, nullptr) << TexteResultat(r);
  ASSERT_EQ(tires.size(), 2u);
  // The expected alphabet leaves out the letters G, I, L and O and the digits 0, 1 and 6.
  const std::string alphabet = "ABCDEFHJKMNPQRSTUVWXYZ2345789";
  for (const auto& [n, mot] : tires) {
    ASSERT_EQ(mot.size(), 6u);
    for (std::size_t i = 0; i < mot.size(); ++i) {
      EXPECT_NE(alphabet.find(mot[i]), std::string::npos) << mot;
      // find returns the first position of a character, so getting i back for each one proves that
      // none occurs twice.
      EXPECT_EQ(mot.find(mot[i]), i) << mot;
    }
    TypeInfosProfesseur a;
    ASSERT_TRUE(TInfosProfesseur::LireArticle(base, n, a));
    EXPECT_EQ(a.MotDePasseInternet.Longueur, 0);
    EXPECT_EQ(a.MasquerMDPInternet, 0);
    // The record holds no password text, so the login check is the way to show that the password
    // handed back is the one that was kept.
    EXPECT_EQ(TInfosProfesseur::VerifierLogin(base, Login(a.Professeur), mot), a.Professeur);
  }
}

TEST_F(BasePersonnes, ASecondRecordForATeacherAndAModelWithoutDisciplineAreRefused) {
  const std::uint32_t p = Professeur("BLANC", "Eve");
  const std::uint32_t n = TInfosProfesseur::NumeroPourProfesseur(base, p);
  ASSERT_NE(n, 0u);
  // The refusal is the same in the three modes, so a creation that is merely checked also reports
  // the duplicate, with the number of the existing record.
  for (std::uint8_t mode : {0, 1, 2}) {
    TResultatParCode* r = nullptr;
    EXPECT_FALSE(CreerInfosProfesseur(base, p, &r, mode));
    EXPECT_EQ(Codes(r), (TTroisCodes{ModuleInfosProfesseur, 37, n})) << int(mode);
  }
  TypeInfosProfesseur m;
  TInfosProfesseur::InitialiserArticle(base, m, Professeur("NOIR", "Luc"));
  // The model is valid until this line, so 33 can only come from the discipline: a teacher without
  // one has to name the no-discipline article, and 0 is not accepted in its place.
  m.Discipline = 0;
  TResultatParCode* r = nullptr;
  EXPECT_FALSE(CreerInfosProfesseurSurModele(base, m, &r));
  EXPECT_EQ(Codes(r), (TTroisCodes{ModuleInfosProfesseur, 33, 0}));
}
