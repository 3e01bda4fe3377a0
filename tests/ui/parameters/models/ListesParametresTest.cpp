// The parameter list editors without their frame, on a school built through the product's
// orders: the creation row of each kind, the checks of the entries, the protected rows, the
// deletions with their refusals and questions, the number of weeks with the numerators, the
// unused disciplines, the sub-families, the sites' travels, the consultation and the threshold.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>

#include "engine/OutilsBaseProduit.h"
#include "engine/OutilsEcoleOrdres.h"
#include "kernel/Traduire.h"
#include "model/administration/Modalites.h"
#include "model/administration/ProceduresAlternances.h"
#include "model/establishment/LibellesCours.h"
#include "model/establishment/TrajetsSites.h"
#include "model/orders/ProceduresGenres.h"
#include "model/orders/ResultatParCode.h"
#include "model/reference/Disciplines.h"
#include "model/reference/Familles.h"
#include "model/reference/Ponderations.h"
#include "model/reference/ServicesDisciplines.h"
#include "model/reference/Sites.h"
#include "model/reference/year/Alternances.h"
#include "model/settings/Reglages.h"
#include "model/settings/ReglagesBase.h"
#include "model/timetable/relations/ServicesRemplacement.h"
#include "ui/parameters/models/ContexteParametres.h"
#include "ui/parameters/models/MotifsAbsenceEssai.h"
#include "ui/parameters/models/ListesParametres.h"

namespace brevanor {
namespace {

using T = TypeListeParametres;

// One message shown by the data layers, kept in order of appearance. Question tells a yes/no
// request from a plain notice, so that a test can count the two apart.
struct TMessageListe {
  std::string Texte;
  bool Question;
};

// A school on disk, a script of answers and a log of messages, shared by all the editors a test
// opens. Parametres is shared too: what one editor memorises there, such as the selected family,
// is seen by the test and the other editors. Contexte must outlive the editors, which the tests
// hold as locals.
class ListesParametresTest : public ::testing::Test {
 protected:
  // The folder name carries the process number and the test name, so tests run in parallel do not
  // open the same base. The message handler is installed only once the school is built, so
  // Messages starts empty. A fatal failure here skips the test body, but TearDown still runs.
  void SetUp() override {
    Dossier = std::filesystem::path(::testing::TempDir()) /
              ("brevanor-listesparametres-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(Dossier);
    base = essai::OuvrirBaseProduitEssai(contexte, Dossier / "ecole.ZOK");
    ASSERT_TRUE(essai::ConstruireEcoleParOrdres(base, essai::DescriptionEcoleSimple(0, 1, 1, 1, 1), ecole)) << ecole.Erreur;
    DialoguesDonnees(contexte).AfficherMessage = [this](const std::string& texte, std::uint8_t, std::uint8_t boutons,
                                                        const std::string&) {
      // A question takes the next scripted answer (No when none is left).
      const bool question = boutons == (1 | 2);
      // Only the exact button value 3 (1 | 2) counts as a question. Any other message is recorded
      // as a notice, answered 1, and uses up no scripted answer. In the scripts 6 confirms, while
      // 7, the answer when the script is empty, declines. A test that expects a refusal can
      // therefore leave Reponses empty.
      Messages.push_back({texte, question});
      if (!question) return 1;
      if (Reponses.empty()) return 7;
      const int reponse = Reponses.front();
      Reponses.erase(Reponses.begin());
      return reponse;
    };
  }
  void TearDown() override {
    // The handler captures this fixture, so it is detached before the fixture goes away. The
    // removal below takes an error code, so a folder that cannot be deleted does not throw out of
    // the teardown.
    DialoguesDonnees(contexte).AfficherMessage = nullptr;
    std::error_code ec;
    std::filesystem::remove_all(Dossier, ec);
  }
  // The list is already filled when the editor is returned, but a record created later by a direct
  // order appears only after Remplir. Modifications adds up the signals of all the editors made
  // here. An editor built by hand, like the sub-families' one, is not counted.
  std::unique_ptr<TEditeurListeParametres> Editeur(T genre, bool consultation = false, bool parHeure = false) {
    auto e = std::make_unique<TEditeurListeParametres>(contexte, base, *GenreListeParametres(genre), Parametres,
                                                       consultation, parHeure);
    e->SignalerModification = [this] { ++Modifications; };
    return e;
  }
  // A cell of the creation row entered: opened, then validated.
  TSuiteEditionListe Creer(TEditeurListeParametres& e, std::size_t colonne, const std::string& texte) {
    // Row 0 is the creation row. A failed opening is reported, yet the validation still runs.
    EXPECT_TRUE(e.OuvrirEdition(colonne, 0).Ouverte) << colonne;
    return e.ValiderEdition(colonne, 0, texte, false);
  }
  TSuiteEditionListe Changer(TEditeurListeParametres& e, std::size_t colonne, std::uint32_t article,
                             const std::string& texte) {
    // LigneDeArticle answers 0 for a record that is not listed, and 0 is the creation row. The
    // article must therefore be in the list, or the entry would go to a creation instead of a
    // change.
    const std::uint32_t ligne = e.LigneDeArticle(article);
    EXPECT_TRUE(e.OuvrirEdition(colonne, ligne).Ouverte) << colonne;
    return e.ValiderEdition(colonne, ligne, texte, false);
  }
  void Semaines(std::uint32_t n) {
    TResultatReglage r = SetNombreSemaines(contexte, *InfosBases(contexte, base->GetNumero()), n);
    // The assertion leaves only this helper: after a failure the test itself goes on.
    ASSERT_TRUE(ReglageReussi(r));
  }
  // Goes through the order and not through an editor, so an editor already open has to call
  // Remplir before it can find the new row. The result is released before the check, and 0 is
  // returned when the creation failed.
  std::uint32_t Alternance(const std::string& code, std::uint32_t numerateur) {
    TResultatParCode* r = nullptr;
    const std::uint32_t n =
        CreerAlternance(base, code, numerateur, FrequenceChaqueSemaine, TypeDomaineHebdomadaire::AnneeEntiere(), &r);
    Liberer(r);
    EXPECT_NE(n, 0u) << code;
    return n;
  }
  // Returns copies of the question texts in order, without the notices. Clearing Messages clears
  // the questions as well, so indexes count from the last clear.
  std::vector<std::string> Questions() const {
    std::vector<std::string> q;
    for (const TMessageListe& m : Messages)
      if (m.Question) q.push_back(m.Texte);
    return q;
  }
  // The search places the table on the record found, and its number is then read from that current
  // position. The call therefore moves the current discipline; it answers 0 when the name is
  // unknown.
  std::uint32_t Discipline(const char* nom) {
    return TDiscipline::ChercherNom(base, nom) ? NumeroCourantTable(TDiscipline::Table(base)) : 0;
  }
  // Expected texts are looked up by key, so the comparisons do not depend on the wording shown to
  // the user.
  std::string Cle(const char* cle) const { return TraduireOuCle(cle); }

  std::filesystem::path Dossier;
  TContexteApplication contexte{&essai::CreerBaseProduitEssai};
  TNetBaseZoK* base = nullptr;
  essai::TEcoleConstruite ecole;
  TContexteParametres Parametres;
  std::vector<TMessageListe> Messages;
  std::vector<int> Reponses;
  int Modifications = 0;
};

TEST(ListesParametresLecture, NumbersParseStrictlyAndTheInstallationOptionReadsAsZeroOrOne) {
  // The maximum is included: 99 passes for 99 and 100 does not. Spaces around the digits are
  // accepted, but a sign, a letter, an exponent or an empty text gives no value at all, which
  // stays distinct from 0. The eleven-digit case must be refused too, not wrapped into the range.
  struct {
    const char* Texte;
    std::uint32_t Maximum;
    std::optional<std::uint32_t> Attendu;
  } const cas[] = {{"45", 999, 45u}, {" 7 ", 99, 7u},     {"99", 99, 99u},    {"100", 99, std::nullopt},
                   {"4a", 99, std::nullopt}, {"-1", 99, std::nullopt}, {"", 99, std::nullopt},
                   {"1e3", 999, std::nullopt}, {"99999999999", 999, std::nullopt}};
  for (const auto& c : cas) EXPECT_EQ(LireNombreStrict(c.Texte, c.Maximum), c.Attendu) << c.Texte;
  // Only the exact value 1 switches the option on; 0, 2, -1 and an absent value all read as off.
  EXPECT_TRUE(OptionInstallationActive(1));
  for (const std::optional<std::int64_t> v : {std::optional<std::int64_t>{0}, std::optional<std::int64_t>{2},
                                              std::optional<std::int64_t>{-1}, std::optional<std::int64_t>{}})
    EXPECT_FALSE(OptionInstallationActive(v));
}

TEST(ListesParametresLecture, TheYearsCodesGetTheirShareOfTheWeeks) {
  struct {
    const char* Cle;
    std::uint32_t Attendu;
  } const cas[] = {{"FicParamGenerauxH", 36},   {"FicParamGenerauxQ", 18},   {"FicParamGenerauxQ1", 18},
                   {"FicParamGenerauxQ2", 18},  {"FicParamGenerauxT1", 12},  {"FicParamGenerauxT2", 12},
                   {"FicParamGenerauxT3", 12},  {"FicParamGenerauxT12", 24}, {"FicParamGenerauxT13", 24},
                   {"FicParamGenerauxT23", 24}, {"FicParamGenerauxS1", 18},  {"FicParamGenerauxS2", 18}};
  // With 36 weeks a half is 18, a third 12 and two thirds 24. The numerator passed in, 3, appears
  // in no result: for these codes it is ignored.
  for (const auto& c : cas) EXPECT_EQ(NumerateurPourSemaines(TraduireOuCle(c.Cle), 3, 36), c.Attendu) << c.Cle;
  // 35 weeks do not divide by three (11.67): the first third takes 12 and the last one 11.
  EXPECT_EQ(NumerateurPourSemaines("T1", 0, 35), 12u);
  EXPECT_EQ(NumerateurPourSemaines("T3", 0, 35), 11u);
  // Another code keeps its numerator, cut to the weeks.
  EXPECT_EQ(NumerateurPourSemaines("XY", 40, 36), 36u);
  // Below the number of weeks the numerator is left as it was.
  EXPECT_EQ(NumerateurPourSemaines("XY", 5, 36), 5u);
}

TEST_F(ListesParametresTest, TheAlternationCreationRowAsksTheNumeratorFirstAndChecksItAgainstTheWeeks) {
  // The weeks are set before anything is typed because they are the upper limit of the numerators
  // entered below.
  Semaines(36);
  auto e = Editeur(T::Alternances);
  // The empty alternation is not listed; the built-in ones are, with their code protected.
  EXPECT_EQ(e->LigneDeArticle(TAlternance::NumeroVide(base)), 0u);
  const std::uint32_t q1 = TAlternance::NumeroDeCode(base, "Q1");
  ASSERT_NE(e->LigneDeArticle(q1), 0u);
  EXPECT_TRUE(e->EstProtege(0, e->LigneDeArticle(q1)));
  EXPECT_TRUE(e->EstProtege(2, e->LigneDeArticle(q1)));

  // The creation starts in column 1, the numerator, and moves back to column 0, the code. The
  // numerator is thus already waiting when the code is validated and creates the record. Column 2
  // does not open on this row.
  EXPECT_EQ(e->PremiereCelluleCreation(), 1);
  EXPECT_EQ(e->CelluleCreationSuivante(1), 0);
  EXPECT_FALSE(e->OuvrirEdition(2, 0).Ouverte);
  // One above the weeks of the year: the two-line message, nothing kept.
  EXPECT_EQ(Creer(*e, 1, "37"), TSuiteEditionListe::Refusee);
  ASSERT_EQ(Messages.size(), 1u);
  EXPECT_EQ(Messages[0].Texte, Cle("FicPrAppNumNePeutEtreSupe") + "\r\n" + Cle("FicPrAppAuNombreSemainesAnnee"));
  EXPECT_EQ(Creer(*e, 1, "abc"), TSuiteEditionListe::Refusee);
  // Equal to the weeks: kept, then the code creates the alternation with it.
  EXPECT_EQ(Creer(*e, 1, "36"), TSuiteEditionListe::CelluleSuivante);
  // At this point the numerator is only held by the creation row; no alternation exists yet.
  EXPECT_EQ(e->TexteCreation(1), "36");
  const std::uint32_t avant = e->NombreLignes();
  // Validated directly, without the opening that the Creer helper does. The code is typed with
  // spaces around it and found just below as "ABC", so it is trimmed before being stored.
  EXPECT_EQ(e->ValiderEdition(0, 0, " ABC ", false), TSuiteEditionListe::Fin);
  const std::uint32_t abc = TAlternance::NumeroDeCode(base, "ABC");
  ASSERT_NE(abc, 0u);
  EXPECT_EQ(TAlternance::Numerateur(base, abc), 36u);
  EXPECT_EQ(e->NombreLignes(), avant + 1);
  // The refused entries and the numerator held on the creation row gave no signal; only the
  // creation did.
  EXPECT_EQ(Modifications, 1);

  // Its numerator changes up to the weeks; a built-in code cannot change, with its message.
  EXPECT_EQ(Changer(*e, 1, abc, "12"), TSuiteEditionListe::Fin);
  EXPECT_EQ(TAlternance::Numerateur(base, abc), 12u);
  Messages.clear();
  EXPECT_FALSE(e->OuvrirEdition(0, e->LigneDeArticle(q1)).Ouverte);
  ASSERT_EQ(Messages.size(), 1u);
  EXPECT_EQ(Messages[0].Texte, Cle("FicPrAppModifImpos") + "\r\n" + Cle("FicPrAppAlternanceParDefaut"));
  // Going on through the rows passes it without a word.
  Messages.clear();
  EXPECT_FALSE(e->OuvrirEdition(0, e->LigneDeArticle(q1), true).Ouverte);
  EXPECT_TRUE(Messages.empty());
  // The weekly code's numerator is never edited.
  EXPECT_FALSE(e->OuvrirEdition(1, e->LigneDeArticle(TAlternance::NumeroDeCode(base, "H"))).Ouverte);
}

TEST_F(ListesParametresTest, DeletingAnAlternationChecksTheBuiltInOnesThenAsks) {
  auto e = Editeur(T::Alternances);
  const std::uint32_t q = TAlternance::NumeroDeCode(base, "Q");
  // A built-in alternation is refused before any question: the single message recorded is the
  // refusal, and no answer is needed.
  EXPECT_FALSE(e->Supprimer({e->LigneDeArticle(q)}));
  ASSERT_EQ(Messages.size(), 1u);
  EXPECT_EQ(Messages[0].Texte, Cle("FicPrAppSuppressionImpossible") + "\r\n" + Cle("FicPrAppAlternanceParDefaut"));
  EXPECT_TRUE(TAlternance::Existe(base, q));

  const std::uint32_t xy = Alternance("XY", 3);
  // XY was created outside the editor. Without this refill its row would be 0, the creation row,
  // and the deletions below would not reach it.
  e->Remplir();
  Messages.clear();
  EXPECT_FALSE(e->Supprimer({e->LigneDeArticle(xy)}));  // answered no
  EXPECT_EQ(Questions(), std::vector<std::string>{Cle("FicPrAppConfirmerSuppressionAlternance")});
  EXPECT_TRUE(TAlternance::Existe(base, xy));
  // The same deletion, now confirmed. Just above, with an empty script, the answer was no and the
  // record stayed.
  Reponses = {6};
  EXPECT_TRUE(e->Supprimer({e->LigneDeArticle(xy)}));
  EXPECT_FALSE(TAlternance::Existe(base, xy));
  EXPECT_EQ(e->LigneDeArticle(xy), 0u);
}

TEST_F(ListesParametresTest, TheNumberOfWeeksIsBoundedAndRecomputesTheNumeratorsInOneStep) {
  Semaines(52);
  // The starting numerators make each rule visible at 36 weeks: T1 goes from 5 to 12, T12 from 5
  // to 24, XY is cut from 40 to 36, and AB keeps its 4.
  const std::uint32_t t1 = Alternance("T1", 5), t12 = Alternance("T12", 5), autre = Alternance("XY", 40),
                      petit = Alternance("AB", 4);
  auto e = Editeur(T::Alternances);
  // 0 says so and stores nothing; an empty entry does nothing.
  EXPECT_FALSE(e->SaisirNombreSemaines("0"));
  ASSERT_EQ(Messages.size(), 1u);
  EXPECT_EQ(Messages[0].Texte, Cle("FicParamGenerauxLeNombreSemainesSup0"));
  EXPECT_FALSE(e->SaisirNombreSemaines(" "));
  EXPECT_EQ(e->NombreSemaines(), 52u);

  Messages.clear();
  EXPECT_TRUE(e->SaisirNombreSemaines("36"));
  EXPECT_EQ(e->NombreSemaines(), 36u);
  // A number that is stored also produces one message, unlike the empty entry, which is silent.
  EXPECT_EQ(Messages.size(), 1u);
  for (const char* code : {"Q", "Q1", "Q2"}) EXPECT_EQ(TAlternance::Numerateur(base, TAlternance::NumeroDeCode(base, code)), 18u) << code;
  EXPECT_EQ(TAlternance::Numerateur(base, TAlternance::NumeroDeCode(base, "H")), 36u);
  EXPECT_EQ(TAlternance::Numerateur(base, t1), 12u);
  EXPECT_EQ(TAlternance::Numerateur(base, t12), 24u);
  EXPECT_EQ(TAlternance::Numerateur(base, autre), 36u);
  EXPECT_EQ(TAlternance::Numerateur(base, petit), 4u);

  // The same number again: nothing recomputed, no message.
  Messages.clear();
  // T1 is moved off its computed share. If the same number of weeks were processed again, 7 would
  // turn back into 12.
  ASSERT_TRUE(ModifierNumerateurAlternance(base, t1, 7));
  EXPECT_FALSE(e->SaisirNombreSemaines("36"));
  EXPECT_TRUE(Messages.empty());
  EXPECT_EQ(TAlternance::Numerateur(base, t1), 7u);
  // 60 stores 52.
  EXPECT_TRUE(e->SaisirNombreSemaines("60"));
  EXPECT_EQ(e->NombreSemaines(), 52u);
  // A third of 52 is 17.33, rounded up to 18 for T1. The computation uses the 52 weeks stored, not
  // the 60 typed.
  EXPECT_EQ(TAlternance::Numerateur(base, t1), 18u);

  // In consultation nothing is stored.
  auto lecture = Editeur(T::Alternances, true);
  EXPECT_FALSE(lecture->SaisirNombreSemaines("30"));
  // Read through the first editor, which sees the number held by the base, so the 30 typed in the
  // other one was not stored.
  EXPECT_EQ(e->NombreSemaines(), 52u);
}

TEST_F(ListesParametresTest, WeightingsPerHourAreTypedAsMinutesAndFractionsGoThroughTheDialog) {
  // The last argument selects the entry per hour: there are two columns, and the number typed
  // becomes a numerator over 60, so "45" is stored as 45/60.
  auto e = Editeur(T::Ponderations, false, true);
  ASSERT_EQ(e->Genre.Colonnes.size(), 2u);
  EXPECT_EQ(Creer(*e, 0, "45"), TSuiteEditionListe::Fin);
  EXPECT_TRUE(TPonderation::ExisteValeurs(base, 45, 60));
  EXPECT_EQ(e->Rechercher("45"), 0u);  // weightings have no type-ahead
  EXPECT_EQ(e->Texte(1, 1), "/ 60");
  // The same value again is refused by its order.
  EXPECT_EQ(Creer(*e, 0, "45"), TSuiteEditionListe::Refusee);
  EXPECT_EQ(Messages.at(0).Texte, Cle("FicPrAppValeurDejaDansListe"));
  Messages.clear();
  EXPECT_EQ(Creer(*e, 0, "1000"), TSuiteEditionListe::Refusee);
  EXPECT_EQ(Creer(*e, 0, "4,5"), TSuiteEditionListe::Refusee);
  // The neutral weighting is protected.
  const std::uint32_t neutre = TPonderation::NumeroNeutre(base);
  ASSERT_NE(neutre, 0u);
  EXPECT_TRUE(e->EstProtege(0, e->LigneDeArticle(neutre)));
  Messages.clear();
  EXPECT_FALSE(e->OuvrirEdition(0, e->LigneDeArticle(neutre)).Ouverte);
  ASSERT_EQ(Messages.size(), 1u);
  EXPECT_EQ(Messages[0].Texte, Cle("FicPrAppModifImpossiblePondDefaut"));

  // Fraction: the dialog is given -1 and 1 for a creation; a pair that exists is refused.
  auto f = Editeur(T::Ponderations);
  ASSERT_EQ(f->Genre.Colonnes.size(), 1u);
  std::vector<std::pair<double, double>> donnes;
  // The two values are passed in and out. They are copied before being overwritten so that the
  // test can check what the dialog was given, and returning true stands for a confirmed dialog.
  f->SaisirPonderation = [&](double& num, double& den) {
    donnes.emplace_back(num, den);
    num = 3;
    den = 4;
    return true;
  };
  EXPECT_TRUE(f->EditerPonderation(0));
  ASSERT_EQ(donnes.size(), 1u);
  EXPECT_EQ(donnes[0], std::make_pair(-1.0, 1.0));
  EXPECT_TRUE(TPonderation::ExisteValeurs(base, 3, 4));
  Messages.clear();
  // The dialog answers 3/4 again, which now exists, so the creation is refused after the dialog
  // and not before it.
  EXPECT_FALSE(f->EditerPonderation(0));
  ASSERT_EQ(Messages.size(), 1u);
  EXPECT_EQ(Messages[0].Texte, Cle("FicPrAppValeurDejaDansListe"));
  // The neutral one says why and opens nothing.
  Messages.clear();
  EXPECT_FALSE(f->EditerPonderation(f->LigneDeArticle(neutre)));
  // Two openings in all, the creation and the refused duplicate: the neutral weighting did not
  // reach the dialog.
  EXPECT_EQ(donnes.size(), 2u);
  ASSERT_EQ(Messages.size(), 1u);
  EXPECT_EQ(Messages[0].Texte, Cle("FicPrAppModifImpossiblePondDefaut"));
  // Deleting it is refused.
  Messages.clear();
  EXPECT_FALSE(f->Supprimer({f->LigneDeArticle(neutre)}));
  EXPECT_EQ(Messages.at(0).Texte, Cle("FicPrAppSuppressionImpPondDefaut"));
}

TEST_F(ListesParametresTest, DeletingThreeDisciplinesOfWhichOneIsUsedRefusesOneAndDeletesTheConfirmedTwo) {
  std::vector<std::uint32_t> d;
  for (const char* nom : {"DA", "DB", "DC"}) {
    TResultatParCode* r = nullptr;
    ASSERT_TRUE(CreerDiscipline(base, nom, &r));
    Liberer(r);
    d.push_back(Discipline(nom));
  }
  // DB is the discipline of the school's subject, as the subjects' kind says.
  struct : IRattachementsDisciplines {
    std::vector<std::uint32_t> Rattaches(RattachementDiscipline g, std::uint32_t n) override {
      // Links are reported only for the subjects and only for the discipline in use. Every other
      // request gets an empty list, which leaves DA and DC free to be deleted.
      return g == RattachementDiscipline::Matieres && n == Utilisee ? std::vector<std::uint32_t>{Matiere}
                                                                    : std::vector<std::uint32_t>{};
    }
    TResultat* Rattacher(RattachementDiscipline, const std::vector<std::uint32_t>&, std::uint32_t, std::uint8_t) override {
      return nullptr;
    }
    std::uint32_t Utilisee = 0, Matiere = 0;
  } matieres;
  matieres.Utilisee = d[1];
  matieres.Matiere = ecole.Matieres.at(0);
  // The services keep a plain pointer to this local object, so it has to be withdrawn before the
  // object is destroyed.
  ServicesDisciplines(contexte, base->GetNumero()).Rattachements = &matieres;
  // Withdraws the pointer when the test ends, even if an assertion leaves it early. Declared after
  // the object it protects and before the editor, it is destroyed after the editor and before the
  // object.
  struct TRetrait {
    TContexteApplication& C;
    std::int32_t N;
    ~TRetrait() { ServicesDisciplines(C, N).Rattachements = nullptr; }
  } retrait{contexte, base->GetNumero()};
  auto e = Editeur(T::Disciplines);
  EXPECT_EQ(e->LigneDeArticle(TDiscipline::NumeroVide(base)), 0u);
  const std::uint32_t inutiles = e->NombreDisciplinesInutilisees();
  EXPECT_EQ(e->LibelleSupprimerDisciplines(), Cle("FicPrAppSupprimerLesDisciplinesInutilisees") + " " +
                                                  std::to_string(inutiles) + " " + Cle("FicPrAppenrouge"));
  // Two answers for three rows: the discipline in use is refused without a question and takes none
  // from the script.
  Reponses = {6, 6};
  // The three rows are worked out before the first deletion, so they refer to the list as it stood
  // then. The call answers true although one of them is refused.
  EXPECT_TRUE(e->Supprimer({e->LigneDeArticle(d[0]), e->LigneDeArticle(d[1]), e->LigneDeArticle(d[2])}));
  // Question for DA, refusal for DB, question for DC: a refusal in the middle does not stop the
  // rest.
  ASSERT_EQ(Messages.size(), 3u);
  EXPECT_EQ(Messages[1].Texte, Cle("FicPrAppSupprImpDisUtilisee"));
  EXPECT_EQ(Questions().size(), 2u);
  EXPECT_EQ(Questions()[0], Cle("FicPrAppConfirmerSuppression") + " " + Cle("FicPrAppConfirmerSuppressionDiscipline"));
  EXPECT_FALSE(TDiscipline::Existe(base, d[0]));
  EXPECT_TRUE(TDiscipline::Existe(base, d[1]));
  EXPECT_FALSE(TDiscipline::Existe(base, d[2]));
  // The count follows the deletions without a refill by the test.
  EXPECT_EQ(e->NombreDisciplinesInutilisees(), inutiles - 2);
  // The creation row takes the code only; the label follows on the row.
  EXPECT_FALSE(e->OuvrirEdition(1, 0).Ouverte);
  EXPECT_EQ(Creer(*e, 0, "NOUV"), TSuiteEditionListe::Fin);
  const std::uint32_t nouv = Discipline("NOUV");
  ASSERT_NE(nouv, 0u);
  EXPECT_EQ(Changer(*e, 1, nouv, "Nouvelle"), TSuiteEditionListe::Fin);
  EXPECT_EQ(TDiscipline::GetLibelle(base, nouv), "Nouvelle");
  // A code taken is refused; the cell shows the stored code.
  Messages.clear();
  EXPECT_EQ(Changer(*e, 0, nouv, "DB"), TSuiteEditionListe::Refusee);
  EXPECT_EQ(Messages.at(0).Texte, Cle("FicPrAppNomDejaDansListe"));
  EXPECT_EQ(e->Texte(0, e->LigneDeArticle(nouv)), "NOUV");
}

TEST_F(ListesParametresTest, TheDefaultModalityAndTheDefaultCourseLabelsAreNeitherChangedNorDeleted) {
  auto m = Editeur(T::Modalites);
  const std::uint32_t cg = TModalite::NumeroParDefaut(base);
  ASSERT_NE(m->LigneDeArticle(cg), 0u);
  EXPECT_FALSE(m->OuvrirEdition(0, m->LigneDeArticle(cg)).Ouverte);
  EXPECT_EQ(Messages.at(0).Texte, Cle("FicPrAppImpossibleModifModalite"));
  Messages.clear();
  EXPECT_FALSE(m->Supprimer({m->LigneDeArticle(cg)}));
  EXPECT_EQ(Messages.at(0).Texte, Cle("FicPrAppSuppressionImpossible") + "\r\n" + Cle("FicPrAppSupprImpModDefaut"));
  // The code alone completes the creation; no second cell is asked for.
  EXPECT_EQ(Creer(*m, 0, "OP"), TSuiteEditionListe::Fin);
  EXPECT_NE(TModalite::NumeroDeCode(base, "OP"), 0u);

  auto l = Editeur(T::LibellesCours);
  // The row is found by searching for the label. As a search without a match falls back on the
  // last row, the assertion that follows makes sure that the record really is a default label.
  const std::uint32_t general = l->ArticleDeLigne(l->Rechercher(Cle("WinLibelleCoursGeneral")));
  ASSERT_TRUE(EstLibelleCoursParDefaut(base, general));
  Messages.clear();
  EXPECT_FALSE(l->OuvrirEdition(0, l->LigneDeArticle(general)).Ouverte);
  EXPECT_EQ(Messages.at(0).Texte, Cle("WinLibelleCoursModificationImpossibleParDefaut"));
  EXPECT_EQ(Creer(*l, 0, "Soutien"), TSuiteEditionListe::Fin);
  ASSERT_TRUE(ChercherLibelleCoursParLibelle(base, "Soutien"));
  // Type-ahead: the first that starts with the text, else the last row.
  EXPECT_EQ(l->Texte(0, l->Rechercher("sou")), "Soutien");
  EXPECT_EQ(l->Rechercher("zzz"), l->NombreLignes());
}

TEST_F(ListesParametresTest, FamiliesOfTheCurrentGenreAndTheSubFamiliesOfTheSelectedOne) {
  // The genre is chosen before the editor is made, and the family created below is checked to
  // belong to it.
  Parametres.GenreFamille = GenreFamilleProfesseurs;
  auto f = Editeur(T::Familles);
  // Built by hand because its kind comes from its own function. With no family set it has no
  // creation row, since a sub-family needs a parent.
  auto s = std::make_unique<TEditeurListeParametres>(contexte, base, GenreSousFamillesParametres(), Parametres, false);
  EXPECT_FALSE(s->AvecCreation());  // no family selected
  EXPECT_EQ(Creer(*f, 0, "Langues"), TSuiteEditionListe::Fin);
  ASSERT_EQ(f->NombreLignes(), 1u);
  const std::uint32_t langues = f->ArticleDeLigne(1);
  EXPECT_EQ(GenreDeFamille(base, langues), GenreFamilleProfesseurs);
  // Selecting a row memorises its family in the shared settings.
  f->Selectionner(1);
  EXPECT_EQ(Parametres.FamilleMemorisee, langues);
  // The sub-families' editor does not follow the selection by itself here: it is given the family
  // and then refilled, after which its creation row appears.
  s->Famille = langues;
  s->Remplir();
  ASSERT_TRUE(s->AvecCreation());
  EXPECT_EQ(Creer(*s, 0, "Anglais"), TSuiteEditionListe::Fin);
  EXPECT_EQ(SousFamillesDeFamille(base, langues).size(), 1u);
  // A family with a sub-family is warned of before its question.
  EXPECT_FALSE(f->Supprimer({1}));
  // The warning and the question form one message. With no answer scripted the family is kept.
  EXPECT_EQ(Questions().back(), Cle("FicPrAppAttentionFamilleUtilisees") + "\r\n" + Cle("FicPrAppVoulezVousVraimentLaSupprimer"));
  EXPECT_TRUE(ExisteFamille(base, langues));
  Messages.clear();
  Reponses = {6};
  EXPECT_TRUE(s->Supprimer({1}));
  EXPECT_EQ(Questions(), std::vector<std::string>{Cle("FicParametreGenerauxSuppressionSousFamille")});
  // The previous answer was used up by the sub-family, so a new one is needed. The family is now
  // empty and its question comes without the warning.
  Reponses = {6};
  EXPECT_TRUE(f->Supprimer({1}));
  EXPECT_EQ(Questions().back(), Cle("FicPrAppVoulezVousVraimentSupprimerCetteFamille"));
  EXPECT_FALSE(ExisteFamille(base, langues));
}

TEST_F(ListesParametresTest, ANewSiteComesWithItsTravelsAndTheDefaultSiteKeepsItsName) {
  auto e = Editeur(T::Sites);
  const std::uint32_t defaut = TSite::NumeroSiteParDefaut(base);
  ASSERT_NE(e->LigneDeArticle(defaut), 0u);
  EXPECT_TRUE(e->EstProtege(1, e->LigneDeArticle(defaut)));
  EXPECT_FALSE(e->OuvrirEdition(0, 0).Ouverte);  // the colour is not on the creation row
  EXPECT_EQ(Creer(*e, 1, "Annexe"), TSuiteEditionListe::Fin);
  const std::uint32_t annexe = TSite::NumeroDeNom(base, "Annexe");
  ASSERT_NE(annexe, 0u);
  // The creation row takes no colour, so the new site gets this grey by default.
  EXPECT_EQ(TSite::CouleurSite(base, annexe), 0xC0C0C0u);
  EXPECT_FALSE(TrajetsDuSite(base, annexe).empty());
  EXPECT_EQ(TSite::Nombre(base), 2u);
  // The sites page is told the number of sites (the first real one ticks site management).
  std::vector<std::uint32_t> nombres;
  // Connected after the first creation, so the first number reported is 3 (the default site,
  // Annexe and Gymnase), then 2 once Annexe is deleted.
  e->SurNombreSites = [&](std::uint32_t n) { nombres.push_back(n); };
  EXPECT_EQ(Creer(*e, 1, "Gymnase"), TSuiteEditionListe::Fin);
  EXPECT_TRUE(e->Supprimer({e->LigneDeArticle(annexe)}));
  // Unlike families and alternations, this site was deleted without a question.
  EXPECT_TRUE(Questions().empty());
  EXPECT_EQ(nombres, (std::vector<std::uint32_t>{3, 2}));
  // The default site is not deleted.
  EXPECT_FALSE(e->Supprimer({e->LigneDeArticle(defaut)}));
  EXPECT_TRUE(TSite::Existe(base, defaut));
}

TEST_F(ListesParametresTest, SiteOperationsAnswerFourOrShowTheFailureAndAnswerTwo) {
  using O = TOperationsSites;
  EXPECT_EQ(O::CreerSiteAvecTrajets(contexte, base, "Annexe", 0x00FF00), O::Reussie);
  const std::uint32_t annexe = TSite::NumeroDeNom(base, "Annexe");
  ASSERT_NE(annexe, 0u);
  EXPECT_FALSE(TrajetsDuSite(base, annexe).empty());
  EXPECT_TRUE(Messages.empty());
  // The same name again: refused with the order's text, nothing left of it.
  EXPECT_EQ(O::CreerSiteAvecTrajets(contexte, base, "Annexe", 0x00FF00), O::Echouee);
  ASSERT_EQ(Messages.size(), 1u);
  EXPECT_FALSE(Messages[0].Texte.empty());
  // Still the default site and one Annexe: the refused creation added no record.
  EXPECT_EQ(TSite::Nombre(base), 2u);
  // Renaming or recolouring to the current value runs nothing.
  ASSERT_TRUE(TSite::Table(base)->AllerA(annexe));
  Messages.clear();
  EXPECT_EQ(O::RenommerSiteCourant(contexte, base, "Annexe"), O::Reussie);
  EXPECT_EQ(O::ChangerCouleurSiteCourant(contexte, base, 0x00FF00), O::Reussie);
  // Of these three calls only this one changes something, from 0x00FF00 to 0x0000FF, as the next
  // check confirms.
  EXPECT_EQ(O::ChangerCouleurSiteCourant(contexte, base, 0x0000FF), O::Reussie);
  EXPECT_EQ(TSite::CouleurSite(base, annexe), 0x0000FFu);
  // The default site is not renamed.
  ASSERT_TRUE(TSite::ChercherSiteParDefaut(base));
  EXPECT_EQ(O::RenommerSiteCourant(contexte, base, "Autre"), O::Echouee);
  EXPECT_EQ(Messages.size(), 1u);
  // Looking for the default site moved the current record. Without going back to Annexe, the
  // deletion would be aimed at the default site.
  ASSERT_TRUE(TSite::Table(base)->AllerA(annexe));
  EXPECT_EQ(O::SupprimerSiteCourant(contexte, base), O::Reussie);
  EXPECT_FALSE(TSite::Existe(base, annexe));

  // In the list, the swatch follows the colour dialog's choice.
  auto e = Editeur(T::Sites);
  const std::uint32_t ligne = e->LigneDeArticle(TSite::NumeroSiteParDefaut(base));
  // The colour is passed in and out, and true means the choice is confirmed. The second call below
  // gets the same 0x123456 back, finds no change and answers false.
  e->ChoisirCouleur = [](std::uint32_t& c) {
    c = 0x123456;
    return true;
  };
  EXPECT_TRUE(e->EditerCouleur(0, ligne));
  EXPECT_EQ(e->Couleur(0, ligne), 0x123456u);
  EXPECT_FALSE(e->EditerCouleur(0, ligne));  // the same colour: nothing
  // Row 0 is the creation row, which has no site to colour.
  EXPECT_FALSE(e->EditerCouleur(0, 0));
}

TEST_F(ListesParametresTest, AbsenceReasonsAreListedByLabelAndTheirStatusesGoThroughTheDialog) {
  essai::TMotifsAbsenceEssai motifs;
  motifs.Base = base;
  motifs.Motifs[1] = {"Stage", 0x00FF00};
  motifs.Motifs[2] = {"Maladie", 0x0000FF, smPersonnel};
  // Installed before the editor is made, because the editor reads the reasons when it fills its
  // list.
  InstallerMotifsAbsence(contexte, base->GetNumero(), &motifs);
  struct TRetrait {
    TContexteApplication& C;
    std::int32_t N;
    // Takes the local reasons out of the context on every way out of the test, so no pointer to
    // them is left behind.
    ~TRetrait() { InstallerMotifsAbsence(C, N, nullptr); }
  } retrait{contexte, base->GetNumero()};
  auto e = Editeur(T::MotifsAbsence);
  ASSERT_EQ(e->NombreLignes(), 2u);
  // Rows follow the labels and not the numbers: Maladie, number 2, is on row 1 and Stage, number
  // 1, on row 2.
  EXPECT_EQ(e->Texte(1, 1), "Maladie");
  EXPECT_EQ(e->Couleur(0, 1), 0x0000FFu);
  EXPECT_EQ(e->Texte(2, 1), TexteStatutMotif(smPersonnel));
  EXPECT_EQ(e->Texte(3, 1), TexteStatutMotif(smAucun));
  EXPECT_EQ(e->Image(2, 1), "AbsProfMotifPersonnel");
  // A reason without a status has a text in its cell but an empty image name.
  EXPECT_EQ(e->Image(3, 1), "");
  EXPECT_FALSE(e->AvecCreation());
  EXPECT_EQ(e->Rechercher("sta"), 2u);
  // The dialog, with the class list, sets the class status: written, the row reads it.
  bool avecClasses = false;
  // Plays the user's part: it notes whether the class list was offered, clicks the class status in
  // it and confirms.
  e->DialogueStatut = [&](TSaisieStatutMotifAbsence& m, bool classes) {
    avecClasses = classes;
    for (std::size_t i = 0; i < m.ListeClasses.size(); ++i)
      if (m.ListeClasses[i].Valeur == smClasse) (void)m.CliquerClasse(i);
    return true;
  };
  EXPECT_TRUE(e->EditerStatut(2));
  EXPECT_TRUE(avecClasses);
  // Row 2 was edited, and the status is written under number 1, the reason shown on that row.
  EXPECT_EQ(motifs.Statut(1, GenreMotifClasse), smClasse);
  EXPECT_EQ(e->Texte(3, 2), TexteStatutMotif(smClasse));
  EXPECT_EQ(e->Image(3, 2), "AbsClasse");
  // In consultation the dialog writes nothing.
  auto lecture = Editeur(T::MotifsAbsence, true);
  lecture->DialogueStatut = e->DialogueStatut;
  // Writes are counted before and after. The dialog handler is the same one that changed a status
  // above, so only the consultation mode can keep the count still.
  const std::size_t ecritures = motifs.Ecritures.size();
  (void)lecture->EditerStatut(1);
  EXPECT_EQ(motifs.Ecritures.size(), ecritures);
}

TEST_F(ListesParametresTest, InConsultationEveryListIsReadOnly) {
  for (const T genre : {T::Alternances, T::Ponderations, T::Disciplines, T::Modalites, T::MotifsAbsence, T::Familles,
                        T::LibellesCours, T::Sites}) {
    auto e = Editeur(genre, true);
    EXPECT_FALSE(e->AvecCreation()) << int(genre);
    for (std::size_t c = 0; c < e->Genre.Colonnes.size(); ++c) {
      EXPECT_FALSE(e->OuvrirEdition(c, 0).Ouverte);
      // Some lists may be empty on this school, and row 1 exists only when there is a record.
      if (e->NombreLignes() > 0) {
        EXPECT_FALSE(e->OuvrirEdition(c, 1).Ouverte);
        EXPECT_FALSE(e->EstProtege(c, 1));  // painted like the others
      }
    }
    if (e->NombreLignes() > 0) {
      EXPECT_FALSE(e->Supprimer({1}));
    }
  }
  // A built-in row normally explains why it cannot be changed; in consultation each opening and
  // deletion is turned down without a message.
  EXPECT_TRUE(Messages.empty());
}

TEST_F(ListesParametresTest, TheHalfDayThresholdIsWrittenByTheDurationSetting) {
  auto e = Editeur(T::Alternances);
  EXPECT_TRUE(e->ModifierSeuilDEP(480));
  EXPECT_EQ(e->SeuilDEPMinutes(), 480u);
  // The editor works in minutes while the base holds a fraction of a day: 480 minutes is 480 /
  // 1440, a third of a day. The comparison allows a small difference for the floating-point value.
  EXPECT_NEAR(InfosBases(contexte, base->GetNumero())->SeuilDEP(), 480.0 / 1440.0, 1e-9);
  EXPECT_FALSE(e->ModifierSeuilDEP(480));   // unchanged
  EXPECT_FALSE(e->ModifierSeuilDEP(1440));  // out of the day
  // Neither refused value changed the threshold: 1440 minutes, a full day, is already out of
  // range.
  EXPECT_EQ(e->SeuilDEPMinutes(), 480u);
}

}  // namespace
}  // namespace brevanor
