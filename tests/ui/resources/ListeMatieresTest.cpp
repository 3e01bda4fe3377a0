// The subject list's logic on a school built by orders with its engine installed: the rows,
// the extraction commands, the deletion with its questions answered by the recorder, the
// creation row, the selection-wide headcount and colour, and the chooser.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/OutilsBaseProduit.h"
#include "engine/OutilsEcoleOrdres.h"
#include "engine/constraints/MoteurBase.h"
#include "engine/constraints/subjects/ContraintesMatiereClasse.h"
#include "kernel/Traduire.h"
#include "core/services/Qo.h"
#include "model/courses/Cours.h"
#include "model/orders/Genres.h"
#include "model/orders/TableGenre.h"
#include "model/reference/Matieres.h"
#include "model/reference/ProceduresMatiere.h"
#include "ui/kit/Commun.h"
#include "ui/kit/windows/Messages.h"
#include "ui/resources/ListeMatieres.h"
#include "ui/resources/models/SuppressionMatieresQuestions.h"

namespace brevanor::test {

namespace {

// Expected messages are built from their keys through the translation lookup, so the assertions
// compare with the wording in force and hold no literal text.
std::string TR(const char* cle) { return TraduireOuCle(cle); }

// Stands in for the windows and displays the list logic calls. A test sets the public fields to
// choose the answers, then reads Appels to see which services ran and in what order.
class TServicesMatieresEssai : public IServicesListeMatieres {
 public:
  std::map<std::uint32_t, std::uint32_t> HorsCours;  // the usage flags outside the timetable
  bool RefuserContraintes = false;
  bool Onglet = true;
  // Answers both the headcount and the colour entry: false makes either one report that nothing
  // was entered.
  bool Saisie = true;
  std::int64_t Valeur = 0;
  std::uint32_t Couleur = 0;
  int ResultatDialogue = 1;
  // Row indexes into the candidate list, given back as the chooser's picked rows.
  std::vector<std::size_t> Lignes;
  std::vector<TypePreparationChoixMatieres> Dialogues;
  // Tests compare this whole list in order, so they clear it between steps whenever earlier calls
  // must not count.
  std::vector<std::string> Appels;
  // Returns only the flags the caller asked for, and 0 for a subject with no entry in HorsCours.
  std::uint32_t UtilisationsHorsCours(TNetBase*, std::uint32_t matiere, std::uint32_t masque) override {
    const auto it = HorsCours.find(matiere);
    return it != HorsCours.end() ? it->second & masque : 0;
  }
  // Normally passes through to the real initialisation, so created subjects get genuine constraint
  // records. Only the refusal path is simulated.
  bool InitialiserContraintesMatiere(TNetBase* base, std::uint32_t matiere, std::string& refus) override {
    if (!RefuserContraintes) return IServicesListeMatieres::InitialiserContraintesMatiere(base, matiere, refus);
    // The records made, then refused: the rollback takes them too.
    (void)IServicesListeMatieres::InitialiserContraintesMatiere(base, matiere, refus);
    refus = "contraintes refusees";
    return false;
  }
  void SelectionnerLignesMatieres(const std::vector<std::uint32_t>& m) override {
    Appels.push_back("lignes " + std::to_string(m.size()));
  }
  void TrierListeMatieres() override { Appels.push_back("tri"); }
  void SelectionnerMatiereCourante(std::uint32_t m) override { Appels.push_back("courante " + std::to_string(m)); }
  void ActualiserAffichages() override { Appels.push_back("affichages"); }
  void Bip() override { Appels.push_back("bip"); }
  bool OngletMatieresCourant() override { return Onglet; }
  // Logs the value proposed on entry before overwriting it, so "saisie N" shows what the window
  // would have opened with.
  bool SaisirEffectifParGroupe(std::int64_t& v) override {
    Appels.push_back("saisie " + std::to_string(v));
    v = Valeur;
    return Saisie;
  }
  // Adds nothing to Appels, which is why the colour tests expect no entry for the colour window
  // itself.
  bool ChoisirCouleur(std::uint32_t& c) override {
    c = Couleur;
    return Saisie;
  }
  // Keeps a copy of the preparation so that its options and columns can be checked after the call.
  // The candidates are ignored, since the answer comes from Lignes and ResultatDialogue.
  int MontrerChoixMatieres(const TypePreparationChoixMatieres& p, const std::vector<TypeCandidatMatiere>&,
                           std::vector<std::size_t>& lignes) override {
    Dialogues.push_back(p);
    lignes = Lignes;
    return ResultatDialogue;
  }
};

// Gives each test a fresh school, two subjects used by no course (libre and mef) and a list
// context wired to the recording services. The message recorder supplies the answers to questions
// and keeps their texts.
class ListeMatieresTest : public KitTest {
 protected:
  void SetUp() override {
    KitTest::SetUp();
    ASSERT_TRUE(Dossier.isValid());
    base = essai::OuvrirBaseProduitEssai(contexte, Dossier.filePath("ecole.ZOK").toStdString());
    std::string erreur;
    ASSERT_NE(InstallerMoteurBase(contexte, 0, &erreur), nullptr) << erreur;
    ASSERT_TRUE(essai::ConstruireEcoleParOrdres(base, essai::DescriptionEcoleSimple(6, 2, 2, 2, 2), ecole))
        << ecole.Erreur;
    // Collected before libre and mef are created, so neither can be in it. The set drops the
    // duplicates of subjects taught in several courses and makes *begin() the lowest number.
    for (const std::uint32_t c : ecole.Cours) enCours.insert(TCours::GetMatiere(base, c));
    ASSERT_FALSE(enCours.empty());
    libre = Creer("LAT", "Latin");
    mef = Creer("GREC", "Grec");
    // The context holds plain pointers to the base and to the fixture's own services object, so it
    // must not be used beyond the fixture's life.
    k.Base = base;
    k.Services = &services;
    enregistreur = std::make_unique<TEnregistreurMessages>();
  }
  // Undoes the set-up in reverse: the recorder goes before the kit whose hook it replaced, and the
  // chooser's table and the engine go while the context still exists. LibererChoixMatieres also
  // runs after tests that never initialised the chooser.
  void TearDown() override {
    enregistreur.reset();
    LibererChoixMatieres(k);
    LibererMoteurBase(contexte, 0);
    KitTest::TearDown();
  }
  // The creation takes code then label, the lookup label then code. The check is an EXPECT because
  // an ASSERT cannot be used in a function that returns a value.
  std::uint32_t Creer(const char* code, const char* libelle) {
    EXPECT_TRUE(CreerMatiere(TMatiere::Table(base), code, libelle));
    return TMatiere::NumeroDeLibelleEtCode(base, libelle, code);
  }
  // Texts in the order the messages were shown. Buttons are left out and are checked directly on
  // the recorder where they matter.
  std::vector<std::string> Textes() const {
    std::vector<std::string> v;
    for (const TMessageEnregistre& m : enregistreur->Messages) v.push_back(m.Texte);
    return v;
  }

  // Declared before contexte, so it is destroyed after it: the directory holding the base's file
  // is removed only once the context is gone.
  QTemporaryDir Dossier;
  TContexteApplication contexte{&essai::CreerBaseProduitEssai};
  TNetBaseZoK* base = nullptr;
  essai::TEcoleConstruite ecole;
  std::set<std::uint32_t> enCours;
  std::uint32_t libre = 0, mef = 0;
  TServicesMatieresEssai services;
  TContexteListeMatieres k;
  // Made after the kit's set-up, which installs its own message hook.
  std::unique_ptr<TEnregistreurMessages> enregistreur;
};

}  // namespace

// Takes the four extraction kinds in turn, each starting from the marks left by the one before: 1
// keeps just the selection, 2 takes the selection out, 3 adds it, and 0 marks the whole list.
TEST_F(ListeMatieresTest, ExtractionKindsAndTheListRows) {
  const std::uint32_t premiere = *enCours.begin();
  k.Selection = {premiere, libre};
  // The relative order of the two numbers is not assumed, so the selection is put in ascending
  // order before use, as in the other tests that select several subjects.
  std::sort(k.Selection.begin(), k.Selection.end());
  const auto extraites = [&] {
    // Reads the marks straight from the table, independently of the list's own count. Returning
    // false lets the walk go on to the next subject.
    std::set<std::uint32_t> s;
    (void)TMatiere::PourChaque(base, 0, [&](std::uint32_t m, const TypeMatiere& a) {
      if (a.EstExtraite != 0) s.insert(m);
      return false;
    });
    return s;
  };
  ExtraireMatieres(k, 1);
  EXPECT_EQ(extraites(), (std::set<std::uint32_t>{premiere, libre}));
  EXPECT_EQ(NombreMatieresListe(base), 2u);
  k.Selection = {libre};
  ExtraireMatieres(k, 2);
  // Only libre was selected, so premiere keeps the mark it got from kind 1.
  EXPECT_EQ(extraites(), (std::set<std::uint32_t>{premiere}));
  k.Selection = {mef};
  ExtraireMatieres(k, 3);
  EXPECT_EQ(extraites(), (std::set<std::uint32_t>{premiere, mef}));
  ExtraireMatieres(k, 0);
  // Every subject but the no-subject article, which is never marked.
  EXPECT_EQ(NombreMatieresListe(base), TMatiere::NombreArticles(base) - 1);
  EXPECT_FALSE(extraites().count(TMatiere::NumeroVide(base)));
  // One refresh for each of the four extraction commands.
  EXPECT_EQ(std::count(services.Appels.begin(), services.Appels.end(), "affichages"), 4);
}

// When the whole selection is taught in courses there is nothing to ask: a single message with
// just an OK button says so, in the singular or plural according to the number of subjects.
TEST_F(ListeMatieresTest, EverySubjectUsedInCoursesIsKept) {
  k.Selection.assign(enCours.begin(), enCours.end());
  const std::uint32_t avant = TMatiere::NombreArticles(base);
  SupprimerMatieresSelectionnees(k);
  EXPECT_EQ(TMatiere::NombreArticles(base), avant);
  ASSERT_EQ(enregistreur->Messages.size(), 1u);
  EXPECT_EQ(enregistreur->Messages[0].Boutons, MDBOk);
  EXPECT_EQ(enregistreur->Messages[0].Texte,
            enCours.size() == 1 ? TR("FicMatieUtiliseeDansCours") + "\r\n" + TR("FicMatiereElleNeSeraPasSuprimee")
                                : TR("FicMAtiereToutesLesMatieresSontUtilisees") + "\r\n" +
                                      TR("FicMAtiereEllesNeSerontPasSuprimees"));
  // Nothing was deleted, so neither the selection nor the displays are touched.
  EXPECT_TRUE(services.Appels.empty());
}

TEST_F(ListeMatieresTest, SubjectUsedOnlyInAMefIsAskedTwice) {
  // The use is simulated through the service alone; no MEF record is made for this subject.
  services.HorsCours[mef] = UMat_Mef;
  k.Selection = {mef};
  // The answers are used in order: Yes to deleting the selection, then No to the question that
  // lists where the subject is used.
  enregistreur->Reponses = {mrYes, mrNo};
  SupprimerMatieresSelectionnees(k);
  EXPECT_TRUE(TMatiere::Existe(base, mef));
  EXPECT_EQ(Textes(), (std::vector<std::string>{TR("FicMatieVoulezVousSupprimerSelection"),
                                                TR("FicMatieUneMatiereEstUtilisee") + "\r\n\t- " +
                                                    TR("FicMatieLesMefs") + "\r\n" +
                                                    TR("FicMatieVoulezVousLaSupprimer")}));
  // A subject kept by the second No stays selected, and the displays are refreshed even though no
  // record went.
  EXPECT_EQ(k.Selection, std::vector<std::uint32_t>{mef});
  EXPECT_EQ(services.Appels, std::vector<std::string>{"affichages"});

  // Yes twice: it goes.
  enregistreur->Messages.clear();
  // The selection still holds mef from the refused run, so the same command can be repeated
  // without setting it again.
  enregistreur->Reponses = {mrYes, mrYes};
  SupprimerMatieresSelectionnees(k);
  EXPECT_FALSE(TMatiere::Existe(base, mef));
  EXPECT_EQ(enregistreur->Messages.size(), 2u);
  EXPECT_TRUE(k.Selection.empty());
}

// Three fates in one selection: a subject in courses is never deleted, a free one goes after the
// first Yes, and one used elsewhere needs its own Yes.
TEST_F(ListeMatieresTest, MixedSelectionKeepsTheSubjectsInCoursesAndAsksTheRest) {
  const std::uint32_t utilisee = *enCours.begin();
  services.HorsCours[mef] = UMat_Mef;
  k.Selection = {utilisee, libre, mef};
  std::sort(k.Selection.begin(), k.Selection.end());
  // No to the first question: nothing changes.
  enregistreur->Reponses = {mrNo};
  // The No must also leave k.Selection whole, because the second run below reuses it without
  // refilling it.
  SupprimerMatieresSelectionnees(k);
  EXPECT_TRUE(TMatiere::Existe(base, libre));
  ASSERT_EQ(enregistreur->Messages.size(), 1u);
  EXPECT_EQ(enregistreur->Messages[0].Texte, "1 " + TR("FicMatieMatiere") + " " + TR("FicMatieUtiliseeNeSeraPasSupprimee") +
                                            "\r\n" + TR("FicMatiereVVSupprimerAutres"));
  // Yes then No: the free subject goes, the one in a MEF and the one in courses stay selected.
  enregistreur->Messages.clear();
  enregistreur->Reponses = {mrYes, mrNo};
  SupprimerMatieresSelectionnees(k);
  EXPECT_FALSE(TMatiere::Existe(base, libre));
  EXPECT_TRUE(TMatiere::Existe(base, mef));
  EXPECT_TRUE(TMatiere::Existe(base, utilisee));
  std::vector<std::uint32_t> gardees{utilisee, mef};
  std::sort(gardees.begin(), gardees.end());
  EXPECT_EQ(k.Selection, gardees);
  // The calls were not cleared between the runs, so this list also shows that the first No called
  // no service. In the second run the two remaining subjects are selected again before the
  // refresh.
  EXPECT_EQ(services.Appels, (std::vector<std::string>{"lignes 2", "affichages"}));
}

TEST_F(ListeMatieresTest, CreationRowWithCodesMakesAMarkedSubjectWithItsConstraints) {
  k.CodesMatieres = true;
  // The label is trimmed, and the code is its first six characters in capitals. They are counted
  // as characters, not bytes: the accented É takes two bytes in UTF-8 yet counts as one, giving
  // ÉDUCAT.
  const std::uint32_t cree = CreerMatiereLigneCreation(k, "  éducation musicale ");
  ASSERT_NE(cree, 0u);
  EXPECT_EQ(TMatiere::GetCode(base, cree), "ÉDUCAT");
  EXPECT_EQ(TMatiere::LibelleDe(base, cree), "éducation musicale");
  TypeMatiere m;
  ASSERT_TRUE(TMatiere::Lire(base, cree, m));
  // Marked as extracted at once, otherwise the new subject would not appear among the list's rows.
  EXPECT_EQ(m.EstExtraite, 1);
  EXPECT_EQ(m.CouleurMatiere, CouleurMatiereDefaut);
  EXPECT_FALSE(TContrainteMatiereClasse::ContraintesDeMatiere(base, cree).empty());
  // With codes shown the new row becomes the current one; without them, as checked further down,
  // the displays are refreshed instead.
  EXPECT_EQ(services.Appels, std::vector<std::string>{"courante " + std::to_string(cree)});
  EXPECT_TRUE(enregistreur->Messages.empty());
  // The model is zeroed after the creation.
  EXPECT_EQ(LireTexteCourt(&k.Modele.Libelle), "");

  // Without codes: an empty code, the displays refreshed.
  k.CodesMatieres = false;
  services.Appels.clear();
  const std::uint32_t sansCode = CreerMatiereLigneCreation(k, "Chant");
  ASSERT_NE(sansCode, 0u);
  EXPECT_EQ(TMatiere::GetCode(base, sansCode), "");
  EXPECT_EQ(services.Appels, std::vector<std::string>{"affichages"});
}

TEST_F(ListeMatieresTest, CreationRowRefusalsLeaveNoSubject) {
  const std::uint32_t avant = TMatiere::NombreArticles(base);
  // Baseline taken on an unrelated subject, to show later that the rollback removes the new
  // subject's constraints and no others.
  const std::size_t contraintes = TContrainteMatiereClasse::ContraintesDeMatiere(base, libre).size();
  // The constraints refused: the subject made is rolled back with its records.
  services.RefuserContraintes = true;
  // The service makes the constraint records before refusing, so both the subject and those
  // records have to be undone for the counts to match again.
  EXPECT_EQ(CreerMatiereLigneCreation(k, "Musique"), 0u);
  EXPECT_EQ(TMatiere::NombreArticles(base), avant);
  EXPECT_FALSE(TMatiere::ChercherLibelle(base, "Musique"));
  ASSERT_EQ(Textes(), std::vector<std::string>{"contraintes refusees"});
  EXPECT_EQ(services.Appels, std::vector<std::string>{"bip"});
  EXPECT_EQ(TContrainteMatiereClasse::ContraintesDeMatiere(base, libre).size(), contraintes);

  // A label and code already there: refused by the order, the buffer back to the current
  // subject's label.
  services.RefuserContraintes = false;
  // Codes are needed for the clash: "Grec" then yields the code GREC, the same label and code pair
  // as mef. With an empty code the pair would differ.
  k.CodesMatieres = true;
  services.Appels.clear();
  enregistreur->Messages.clear();
  // The cursor is placed on libre because a refused creation refills the buffer from the current
  // subject, hence "Latin" below.
  ASSERT_TRUE(TypeQo::AllerA(TMatiere::Table(base)->Curseur(), libre));
  EXPECT_EQ(CreerMatiereLigneCreation(k, "Grec"), 0u);
  EXPECT_EQ(TMatiere::NombreArticles(base), avant);
  EXPECT_EQ(services.Appels, std::vector<std::string>{"bip"});
  EXPECT_EQ(Textes(), std::vector<std::string>{TR("WinAffMatiereNomDejaDansListe")});
  EXPECT_EQ(LireTexteCourt(&k.Modele.Libelle), "Latin");
}

// A multiple selection is changed only after a confirmation, and a negative entry loses its sign:
// -12 is stored as 12 in both subjects.
TEST_F(ListeMatieresTest, SelectionHeadcountIsStoredAsItsAbsoluteValue) {
  k.Selection = {libre, mef};
  std::sort(k.Selection.begin(), k.Selection.end());
  services.Valeur = -12;
  enregistreur->Reponses = {mrNo};
  ModifierEffectifParGroupeSelection(k);
  TypeMatiere m;
  ASSERT_TRUE(TMatiere::Lire(base, libre, m));
  // Read after the refused run, so it serves twice: it shows that 12 was not stored, and it is the
  // value the next entry window must propose.
  const std::uint32_t initial = m.EffectifParGroupe;
  EXPECT_NE(initial, 12u);
  ASSERT_EQ(Textes(), std::vector<std::string>{TR("WinAffMatiereConfirmerModifEffectifParGroupeSelection")});

  enregistreur->Reponses = {mrYes};
  // Kind 5 sorts on the headcount, so changing that value must re-sort the list before the
  // refresh.
  k.GenreTri = 5;
  services.Appels.clear();
  ModifierEffectifParGroupeSelection(k);
  for (const std::uint32_t n : {libre, mef}) {
    ASSERT_TRUE(TMatiere::Lire(base, n, m));
    EXPECT_EQ(m.EffectifParGroupe, 12u);
  }
  EXPECT_EQ(services.Appels,
            (std::vector<std::string>{"saisie " + std::to_string(initial), "tri", "affichages"}));

  // One subject: no question; another tab: no entry window.
  enregistreur->Messages.clear();
  // With a single subject the value is stored without a question, so the recorder must stay empty.
  k.Selection = {libre};
  services.Valeur = 3;
  ModifierEffectifParGroupeSelection(k);
  ASSERT_TRUE(TMatiere::Lire(base, libre, m));
  EXPECT_EQ(m.EffectifParGroupe, 3u);
  EXPECT_TRUE(enregistreur->Messages.empty());
  // On another tab the command stops before the entry window: not even a "saisie" call is logged.
  services.Onglet = false;
  services.Appels.clear();
  ModifierEffectifParGroupeSelection(k);
  EXPECT_TRUE(services.Appels.empty());
}

TEST_F(ListeMatieresTest, SelectionColourAfterItsQuestion) {
  k.Selection = {libre, mef};
  std::sort(k.Selection.begin(), k.Selection.end());
  services.Couleur = 0x123456;
  enregistreur->Reponses = {mrYes};
  // Kind 1 sorts on the colour, hence the "tri" call before the refresh.
  k.GenreTri = 1;
  ModifierCouleurSelection(k);
  EXPECT_EQ(TMatiere::GetCouleur(base, libre), 0x123456u);
  EXPECT_EQ(TMatiere::GetCouleur(base, mef), 0x123456u);
  EXPECT_EQ(Textes(), std::vector<std::string>{TR("WinAffMatiereConfirmerModifCouleur")});
  EXPECT_EQ(services.Appels, (std::vector<std::string>{"tri", "affichages"}));
}

TEST_F(ListeMatieresTest, ChooserAnswersTwoWithoutItsResultTable) {
  // The subject libre appears twice with different second numbers, so a result is identified by
  // its row and not by its subject alone.
  const std::vector<TypeCandidatMatiere> candidats{{libre, 0, 0}, {mef, 2, 1}, {libre, 1, 0}};
  // Rows picked in reverse, so the ordered result checked below cannot come from the picking
  // order.
  services.Lignes = {2, 1};
  // Before InitialiserChoixMatieres there is nowhere to put results: the call gives the same
  // answer as a cancelled dialogue, 2, without opening one.
  EXPECT_EQ(ChoisirMatieres(k, candidats, true, 0, false), 2);
  EXPECT_TRUE(services.Dialogues.empty());

  InitialiserChoixMatieres(k);
  k.CodesMatieres = true;
  EXPECT_EQ(ChoisirMatieres(k, candidats, true, 3, false), 1);
  ASSERT_EQ(services.Dialogues.size(), 1u);
  const TypePreparationChoixMatieres& p = services.Dialogues[0];
  // The third argument decides the multiple selection option: it is present here with true and
  // absent from the second dialogue, opened with false.
  EXPECT_EQ(p.OptionsListe, "AvecMultiSelec, AvecModification");
  std::vector<std::string> colonnes;
  for (const TypeColonneChoixMatieres& c : p.Colonnes) colonnes.push_back(c.Identifiant);
  EXPECT_EQ(colonnes, (std::vector<std::string>{"Code", "Libelle"}));
  // The results in the order of both numbers.
  const std::vector<TypeCandidatMatiere> r = ResultatChoixMatieres(k);
  ASSERT_EQ(r.size(), 2u);
  // Avoids assuming which subject has the lower number. std::minmax returns references here, and
  // they stay valid because both operands are fixture members.
  const auto [petit, grand] = std::minmax(libre, mef);
  EXPECT_EQ(r[0].Matiere, petit);
  EXPECT_EQ(r[1].Matiere, grand);

  // Cancelled: nothing added; the MEF display adds its two columns.
  services.ResultatDialogue = 2;
  k.AffichageCompatibiliteMEF = true;
  EXPECT_EQ(ChoisirMatieres(k, candidats, false, 0, false), 2);
  // Cancelling also leaves the two results of the previous choice in place; only a new
  // initialisation empties them.
  EXPECT_EQ(ResultatChoixMatieres(k).size(), 2u);
  EXPECT_EQ(services.Dialogues[1].OptionsListe, "AvecModification");
  EXPECT_EQ(services.Dialogues[1].Colonnes.front().Identifiant, "CompatibiliteMEF");
  EXPECT_EQ(services.Dialogues[1].Colonnes.back().Identifiant, "4");
  // A new table starts empty.
  InitialiserChoixMatieres(k);
  EXPECT_TRUE(ResultatChoixMatieres(k).empty());
  EXPECT_EQ(TexteGenreOptionMatiere(1), "(S)");
  EXPECT_EQ(TexteGenreOptionMatiere(5), "(X)");
  EXPECT_EQ(TexteGenreOptionMatiere(0), "");
}

}  // namespace brevanor::test

namespace brevanor::test {

// Everything is extracted first so that the listed and total counts can be equal. The article
// count includes the no-subject article, hence the minus one.
TEST_F(ListeMatieresTest, CountsAndSelectAll) {
  ExtraireMatieres(k, 0);
  SelectionnerToutesMatieres(k);
  const TypeComptesMatieres c = CompterMatieres(k);
  EXPECT_EQ(c.Total, TMatiere::NombreArticles(base) - 1);
  EXPECT_EQ(c.Listees, c.Total);
  EXPECT_EQ(c.Selectionnees, c.Total);
  EXPECT_EQ(k.Selection.size(), c.Total);
  EXPECT_EQ(std::count(k.Selection.begin(), k.Selection.end(), TMatiere::NumeroVide(base)), 0);
}

// Edits made in the cells of one row: each runs its order, re-sorts when the edited column is the
// sort key, and reports through its result whether the text was accepted.
TEST_F(ListeMatieresTest, RowCellEditsRunTheirOrdersAndPutBackARefusedText) {
  // Kind 3 sorts on the label, so a label edit is followed by a sort.
  k.GenreTri = 3;
  EXPECT_TRUE(ModifierLibelleMatiereLigne(k, libre, " Latin ancien "));
  EXPECT_EQ(TMatiere::LibelleDe(base, libre), "Latin ancien");
  EXPECT_EQ(services.Appels, std::vector<std::string>{"tri"});

  // A label making another subject equal to the first: refused, the former label back in the
  // buffer, the list still sorted on its label.
  services.Appels.clear();
  ASSERT_TRUE(ModifierCodeMatiereLigne(k, mef, "LAT"));  // codes alone need not be unique
  ASSERT_TRUE(ModifierLibelleMatiereLigne(k, mef, "Grec"));
  // Drops the calls made by the two preparing edits. At this point libre is "Latin ancien" with
  // code LAT and mef is "Grec" with code LAT, so only the labels still differ.
  services.Appels.clear();
  EXPECT_FALSE(ModifierLibelleMatiereLigne(k, mef, "Latin ancien"));  // same label and code as libre
  EXPECT_EQ(TMatiere::LibelleDe(base, mef), "Grec");
  EXPECT_EQ(LireTexteCourt(&k.Modele.Libelle), "Grec");
  EXPECT_EQ(services.Appels, (std::vector<std::string>{"bip", "tri"}));
  EXPECT_EQ(Textes(), std::vector<std::string>{TR("WinAffMatiereNomDejaDansListe")});

  // The headcount: empty counts as 0, a negative number as its absolute value, text refused.
  bool etaitZero = true;
  k.GenreTri = 5;
  services.Appels.clear();
  EXPECT_TRUE(ModifierEffectifParGroupeLigne(k, libre, "", etaitZero));
  // The sort may move the edited row, so the subject is made current again after it.
  EXPECT_EQ(services.Appels, (std::vector<std::string>{"tri", "courante " + std::to_string(libre)}));
  TypeMatiere m;
  ASSERT_TRUE(TMatiere::Lire(base, libre, m));
  EXPECT_EQ(m.EffectifParGroupe, 0u);
  EXPECT_TRUE(ModifierEffectifParGroupeLigne(k, libre, "-7", etaitZero));
  // The flag describes the value before the edit: true here because 0 was stored when "-7" was
  // entered, false below because 7 was stored when "1x" was refused.
  EXPECT_TRUE(etaitZero);
  ASSERT_TRUE(TMatiere::Lire(base, libre, m));
  EXPECT_EQ(m.EffectifParGroupe, 7u);
  EXPECT_FALSE(ModifierEffectifParGroupeLigne(k, libre, "1x", etaitZero));
  EXPECT_FALSE(etaitZero);
  ASSERT_TRUE(TMatiere::Lire(base, libre, m));
  EXPECT_EQ(m.EffectifParGroupe, 7u);

  // The colour: a new subject's colour on a row that is not the last is not re-sorted.
  k.GenreTri = 1;
  services.Appels.clear();
  services.Couleur = 0xFF0000;
  bool nouvelle = false;
  // The third argument says the row is not the last one.
  EXPECT_TRUE(ModifierCouleurMatiereLigne(k, libre, false, nouvelle));
  EXPECT_TRUE(nouvelle);
  EXPECT_EQ(TMatiere::GetCouleur(base, libre), 0xFF0000u);
  EXPECT_TRUE(services.Appels.empty());
  // The same colour again: the subject already has a chosen one, so it no longer counts as new and
  // the sort runs even though the value is unchanged.
  EXPECT_TRUE(ModifierCouleurMatiereLigne(k, libre, false, nouvelle));
  EXPECT_FALSE(nouvelle);
  EXPECT_EQ(services.Appels, std::vector<std::string>{"tri"});
}

}  // namespace brevanor::test

namespace brevanor::test {

// The quick search over the list sorted on the label: every subject extracted, its sort value
// its position in label order, as the list's sort leaves them.
TEST_F(ListeMatieresTest, QuickSearchFindsTheRowAtOrAfterTheText) {
  ExtraireMatieres(k, 0);
  void* curseur = TMatiere::Table(base)->Curseur();
  // The numbers are collected in label order first and the records written afterwards, so the walk
  // never runs over records that are being changed.
  std::vector<std::uint32_t> ordre;
  (void)TMatiere::PourChaque(base, 3, [&](std::uint32_t m, const TypeMatiere&) {
    ordre.push_back(m);
    return false;
  });
  for (std::size_t i = 0; i < ordre.size(); ++i) {
    TypeMatiere a;
    // The whole record is read before one field is changed, because the write below replaces the
    // complete record.
    ASSERT_TRUE(TMatiere::Lire(base, ordre[i], a));
    // Positions start at 1, like the ranks the search returns.
    a.ValeurTriMatiere = static_cast<std::uint32_t>(i + 1);
    ASSERT_TRUE(TypeQo::Modifier(curseur, ordre[i], &a));
  }
  // In label order the rows are Grec, Latin, Matière 1, Matière 2.
  ASSERT_EQ(NombreMatieresListe(base), 4u);
  k.GenreTri = 3;
  struct Cas {
    const char* texte;
    std::uint32_t rang;
  };
  // "A" comes before every label and gives the first row; "H" falls between Grec and Latin and
  // gives 2; "la" matches whatever its case; "Z" lies past the end and gives the last row, 4.
  for (const Cas& c : {Cas{"Gr", 1}, Cas{"A", 1}, Cas{"H", 2}, Cas{"la", 2}, Cas{"Mat", 3}, Cas{"Matière 2", 4},
                       Cas{"Z", 4}})
    EXPECT_EQ(RangMatiereParTexte(k, c.texte), c.rang) << c.texte;
  // Sorted on the code: LAT comes before M1 and M2 and after GREC.
  k.GenreTri = 2;
  // The codes GREC, LAT, M1, M2 follow the same order as the labels, so the stored sort values
  // remain right without being rewritten.
  EXPECT_EQ(RangMatiereParTexte(k, "H"), 2u);
  // Another sort kind: the first selected row, 0 without a selection.
  k.GenreTri = 1;
  EXPECT_EQ(RangMatiereParTexte(k, "Gr"), 0u);
  k.Selection = {libre};
  // The text is ignored here: "Gr" would lead to row 1, but the answer is the row of Latin, the
  // selected subject.
  EXPECT_EQ(RangMatiereParTexte(k, "Gr"), 2u);
}

}  // namespace brevanor::test
