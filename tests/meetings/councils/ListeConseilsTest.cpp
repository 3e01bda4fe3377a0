// The council list's actions: the state changes over the selection or the extracted councils,
// the deletion that keeps locked councils, the closing date held in the school year and written
// by its order, the duration bounded by the free places, the colour; each one transaction.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kernel/Traduire.h"
#include "meetings/councils/BaseConseilsRencontresEssai.h"
#include "meetings/councils/ListeConseils.h"
#include "meetings/councils/OccupationConseils.h"
#include "model/administration/Civilites.h"
#include "model/councils/CoursConseil.h"
#include "model/orders/ProceduresGenres.h"
#include "model/people/Salles.h"
#include "model/timetable/RelationCours.h"

namespace brevanor::test {
namespace {

// The window's side: Yes to every question, the entries' answers given, what is shown kept.
struct TServicesEssai : IServicesListeConseils {
  // Records the text before answering, so a refused question still leaves its trace. Questions
  // keeps growing through a test unless cleared, so a test may look at its last entry or compare
  // the whole list to prove that nothing else was asked.
  bool Question(const std::string& texte) override {
    Questions.push_back(texte);
    return Oui;
  }
  void Message(const std::string& texte) override { Messages.push_back(texte); }
  // The parameter carries the action's proposal in and the user's answer out. The proposal is
  // saved before it is overwritten, which lets a test check both what was offered and what was
  // written. Returning true means the entry is never cancelled here.
  bool ChoisirCouleur(std::uint32_t& couleur) override {
    Proposee = couleur;
    couleur = Couleur;
    return true;
  }
  // Shares Proposee with the colour choice, so that field holds the proposal of whichever entry
  // came last.
  bool SaisirNombre(const std::string&, std::uint32_t& valeur) override {
    Proposee = valeur;
    valeur = Nombre;
    return true;
  }
  // A Date of 0 leaves the proposal as it is, like a user who confirms without typing. The two
  // bounds are ignored: the date seen in ProposeeDate has been brought into range by the caller,
  // not here.
  bool SaisirDate(const std::string&, double& date, double, double) override {
    ProposeeDate = date;
    if (Date != 0) date = Date;
    return true;
  }
  // Replaces the list instead of adding to it, so only the last selection pushed to the window can
  // be checked.
  void SelectionnerConseils(const std::vector<std::uint32_t>& conseils) override { Selection = conseils; }
  void ActualiserPlanning(const std::vector<std::uint32_t>& conseils) override { Planning.push_back(conseils); }
  // The planning's marks: "*" all cleared, "-n" council n's taken off, "+n" put back.
  void EffacerSurbrillancePlanning() override { Marques.push_back("*"); }
  // The three kinds of mark go into one list, so tests can compare their order as well as their
  // presence.
  void RetirerSurbrillanceConseil(std::uint32_t k) override { Marques.push_back("-" + std::to_string(k)); }
  void RemettreSurbrillanceConseil(std::uint32_t k) override { Marques.push_back("+" + std::to_string(k)); }

  bool Oui = true;
  std::uint32_t Couleur = 0, Nombre = 0, Proposee = 0;
  double Date = 0, ProposeeDate = 0;
  std::vector<std::string> Questions, Messages, Marques;
  std::vector<std::uint32_t> Selection;
  std::vector<std::vector<std::uint32_t>> Planning;  // each redraw of the planning, with its councils
};

// Fixture holding the occupation and the services that the lists work on. Tests read both after an
// action to see its effects, so they must outlive the lists made by Liste.
class ListeConseilsEssai : public BaseConseilsRencontresEssai {
 protected:
  // A council whose course is put at the place in the state through the course order.
  std::uint32_t ConseilEnEtat(std::uint8_t etat, std::uint32_t place, std::uint32_t duree = 1) {
    // The council is created on its course first; the order below then sets state, place and
    // duration together, so states such as locked or failed can be had directly.
    const std::uint32_t conseil = Conseil(CoursConseil(place == PlaceConseilNonPlace ? PlaceConseilNonPlace : place));
    TResultatParCode* r = nullptr;
    EXPECT_EQ(CodesApresAppel(ModifierEtatConseilPlaceEtDureeConseilCours(
                                  base, TConseilDeClasse::CoursDe(base, conseil), etat, place, duree, &r),
                              r),
              TTroisCodes{});
    return conseil;
  }
  // Every list made here works on the same occupation, which is initialised again on each call. An
  // earlier list therefore loses its working set once a newer one is made, and the tests act on
  // the newest only.
  TListeConseils Liste(const std::vector<std::uint32_t>& selection) {
    occupation.Initialiser(base, session);
    TListeConseils l(base, occupation, session, services);
    l.SelectionnerConseils(selection, true);
    return l;
  }
  // Reads the courses again from the base, in the order of the numbers given, so the result
  // compares position by position with an expected list.
  std::vector<std::uint8_t> Etats(const std::vector<std::uint32_t>& conseils) {
    std::vector<std::uint8_t> e;
    for (const std::uint32_t c : conseils) e.push_back(CoursDuConseil(c).Etat);
    return e;
  }

  TypeOccupationConseils occupation;
  TServicesEssai services;
};

// Expected texts go through the translation lookup by key, not written out, so the tests don't
// depend on the wording.
std::string T(const char* cle) { return TraduireOuCle(cle); }
std::string Aucun() { return T("WinAffConseilDeClasseAucunConseilTraite"); }

TEST_F(ListeConseilsEssai, AStateChangeTreatsOnlyTheCouncilsWhoseStateQualifies) {
  // Selection tells whether the change is asked for the selected councils or for the extracted
  // ones. Aucun means that no council qualifies: the action then returns false and shows its one
  // message.
  struct TCas {
    const char* Nom;
    TChangementEtatConseils Genre;
    bool Selection;
    std::vector<std::uint8_t> Avant, Apres;
    bool Aucun;
  };
  // Keeping placed treats a locked council only when it is the whole selection: {Impose} becomes
  // {ToujoursPose}, while {Impose, Impose} stays as it is. With {Pose, Impose} the placed one
  // changes and the locked one is left alone.
  const std::vector<TCas> cas = {
      {"locking the extracted: unplaced and failed ones untouched", CEC_Verrouiller, false,
       {EC_NonPlace, EC_EnEchec}, {EC_NonPlace, EC_EnEchec}, true},
      {"locking the extracted: placed ones locked", CEC_Verrouiller, false,
       {EC_Pose, EC_NonPlace, EC_ToujoursPose, EC_EnEchec}, {EC_Impose, EC_NonPlace, EC_Impose, EC_EnEchec}, false},
      {"keeping placed one locked council", CEC_GarderPlace, true, {EC_Impose}, {EC_ToujoursPose}, false},
      {"keeping placed two locked councils", CEC_GarderPlace, true, {EC_Impose, EC_Impose}, {EC_Impose, EC_Impose},
       true},
      {"keeping placed placed ones", CEC_GarderPlace, true, {EC_Pose, EC_Impose}, {EC_ToujoursPose, EC_Impose}, false},
      {"un-placing all but the locked", CEC_Depositionner, false, {EC_Pose, EC_ToujoursPose, EC_Impose, EC_EnEchec},
       {EC_NonPlace, EC_NonPlace, EC_Impose, EC_NonPlace}, false},
      {"unlocking", CEC_Deverrouiller, true, {EC_Impose, EC_Pose}, {EC_Pose, EC_Pose}, false},
  };
  for (const TCas& c : cas) {
    SCOPED_TRACE(c.Nom);
    // Councils of the previous case must go first: a change over the extracted councils would
    // reach them too and could turn an expected "none treated" into a success.
    for (const std::uint32_t n : TConseilDeClasse::DeSession(base, session)) {
      TResultatParCode* r = nullptr;
      ASSERT_EQ(CodesApresAppel(SupprimerConseilDeClasse(base, n, true, &r), r), TTroisCodes{});
    }
    std::vector<std::uint32_t> conseils;
    // Place 4 * i is the first place of day i, as a day has four places, so the councils never
    // overlap: the third one, i = 2, lands on place 8. An unplaced council gets the special value
    // instead of a place.
    for (std::size_t i = 0; i < c.Avant.size(); ++i)
      conseils.push_back(ConseilEnEtat(c.Avant[i], c.Avant[i] == EC_NonPlace ? PlaceConseilNonPlace
                                                                             : static_cast<std::uint32_t>(4 * i)));
    // Only the messages are cleared between cases. The questions pile up, which is why the check
    // after the loop looks at the last one.
    services.Messages.clear();
    TListeConseils l = Liste(c.Selection ? conseils : std::vector<std::uint32_t>{});
    EXPECT_EQ(l.ChangerEtatConseils(c.Selection, c.Genre), !c.Aucun);
    EXPECT_EQ(Etats(conseils), c.Apres);
    EXPECT_EQ(services.Messages, c.Aucun ? std::vector<std::string>{Aucun()} : std::vector<std::string>{});
    // A council that ends unplaced must also have lost its place, which the comparison of states
    // can't show. In the un-placing case the second council starts at place 4 and must not keep
    // it.
    for (std::size_t i = 0; i < conseils.size(); ++i)
      if (CoursDuConseil(conseils[i]).Etat == EC_NonPlace)
        EXPECT_EQ(CoursDuConseil(conseils[i]).Place, PlaceConseilNonPlace);
  }
  // The question is built from three texts: the common opening, the change, and what it applies
  // to. The last case unlocks a selection, hence these keys; the refusal further down ends with
  // the extracted councils instead.
  EXPECT_EQ(services.Questions.back(), T("WinAffConseilDeClasseVoulezVousVraiment") + " " +
                                           T("WinAffConseilDeClasseDeverrouiller") + " " +
                                           T("WinAffConseilDeClasseLaSelection"));
  // No to the question: nothing is done.
  const std::uint32_t pose = ConseilEnEtat(EC_Pose, 8);
  services.Oui = false;
  // The selection is empty because the change asked for is over the extracted councils. The placed
  // council would qualify for locking, so its unchanged state comes from the answer No.
  TListeConseils l = Liste({});
  EXPECT_FALSE(l.ChangerEtatConseils(false, CEC_Verrouiller));
  EXPECT_EQ(CoursDuConseil(pose).Etat, EC_Pose);
  EXPECT_EQ(services.Questions.back(), T("WinAffConseilDeClasseVoulezVousVraiment") + " " +
                                           T("WinAffConseilDeClasseVerouiller") + " " +
                                           T("WinAffConseilDeClasseConseilsExtraits"));
}

TEST_F(ListeConseilsEssai, DeletionKeepsTheLockedCouncilsAndARefusalUndoesTheWholeAction) {
  const std::uint32_t a = ConseilEnEtat(EC_Impose, 0), b = ConseilEnEtat(EC_Impose, 4);
  // Both councils are locked, so nothing can be deleted. The action returns false, gives the
  // general message and then the one about locked councils, in that order, and hands the same
  // selection back to the window.
  TListeConseils l = Liste({a, b});
  EXPECT_FALSE(l.SupprimerConseils());
  EXPECT_TRUE(TConseilDeClasse::Existe(base, a));
  EXPECT_TRUE(TConseilDeClasse::Existe(base, b));
  EXPECT_EQ(services.Messages, (std::vector<std::string>{Aucun(), T("WinAffConseilDeClasseConseilsVerrNonSupp")}));
  EXPECT_EQ(services.Selection, (std::vector<std::uint32_t>{a, b}));

  // A mixed selection: the placed one goes, the locked one stays, nothing more is said.
  const std::uint32_t c = ConseilEnEtat(EC_Pose, 8);
  services.Messages.clear();
  TListeConseils m = Liste({a, c});
  EXPECT_TRUE(m.SupprimerConseils());
  EXPECT_TRUE(TConseilDeClasse::Existe(base, a));
  EXPECT_FALSE(TConseilDeClasse::Existe(base, c));
  EXPECT_TRUE(services.Messages.empty());

  // A council whose course cannot go refuses the deletion: the one deleted before it comes back.
  const std::uint32_t d = ConseilEnEtat(EC_Pose, 12), e = ConseilEnEtat(EC_Pose, 16);
  // Making e's course the father of another course is what gets its deletion refused. The
  // selection lists d before e, so there is a deletion already done to undo.
  TypeRelationCours pereFils;
  pereFils.NumeroCoursPere = TConseilDeClasse::CoursDe(base, e);
  pereFils.NumeroCoursFils = CreerCours(Modele());
  ASSERT_NE(Ajouter(GenreRelationCours, &pereFils), 0u);
  services.Messages.clear();
  TListeConseils n = Liste({d, e});
  EXPECT_FALSE(n.SupprimerConseils());
  EXPECT_TRUE(TConseilDeClasse::Existe(base, d));
  EXPECT_TRUE(TConseilDeClasse::Existe(base, e));
  // The refusal alone is shown.
  ASSERT_EQ(services.Messages.size(), 1u);
  // A refusal must not be mistaken for "no council treated", although both make the action return
  // false.
  EXPECT_NE(services.Messages.front(), Aucun());
  EXPECT_TRUE(n.Refusee());
  // The undo covers the working set as well as the base: d is back in it beside e.
  EXPECT_EQ(occupation.Conseils(), (std::vector<std::uint32_t>{d, e}));
}

TEST_F(ListeConseilsEssai, TheClosingDateIsProposedInTheSchoolYearAndWrittenByItsOrder) {
  const double premier = grille.DebutAnnee, dernier = base->Infos().FinAnnee();
  const std::uint32_t a = ConseilEnEtat(EC_Pose, 0), b = ConseilEnEtat(EC_NonPlace, PlaceConseilNonPlace);
  struct TCas {
    double Cloture, Proposee;
  };
  // A stored date of 0 or one before the school year proposes the first day, one after it proposes
  // the last day, and one inside is proposed unchanged: premier - 10 gives premier, dernier + 40
  // gives dernier.
  for (const TCas& c : std::vector<TCas>{{0, premier}, {premier - 10, premier}, {dernier + 40, dernier},
                                         {premier + 20, premier + 20}}) {
    TResultatParCode* r = nullptr;
    ASSERT_EQ(CodesApresAppel(ModifierClotureNotesConseilDeClasse(base, a, c.Cloture, &r), r), TTroisCodes{});
    services.Date = 0;
    TListeConseils l = Liste({a});
    // A false return is accepted only when the stored date already equals the proposal; in the
    // other three cases the date changes and the action must succeed.
    EXPECT_TRUE(l.ModifierClotureNotesConseils() || c.Cloture == c.Proposee);
    EXPECT_DOUBLE_EQ(services.ProposeeDate, c.Proposee) << c.Cloture;
  }
  // With a single council the action goes straight to the date entry, without a confirmation.
  EXPECT_TRUE(services.Questions.empty());
  // Two councils: asked first; the date is the record's after the order.
  services.Date = premier + 30;
  // One council is placed and the other is not: the closing date applies to both whatever their
  // state.
  TListeConseils l = Liste({a, b});
  EXPECT_TRUE(l.ModifierClotureNotesConseils());
  EXPECT_EQ(services.Questions, (std::vector<std::string>{T("WinAffConseilDeClasseConfirmerModifCloture")}));
  TypeConseilDeClasse lu;
  ASSERT_TRUE(TConseilDeClasse::Lire(base, a, lu));
  EXPECT_DOUBLE_EQ(lu.ClotureNotes, premier + 30);
  ASSERT_TRUE(TConseilDeClasse::Lire(base, b, lu));
  EXPECT_DOUBLE_EQ(lu.ClotureNotes, premier + 30);
  // No: nothing changes.
  services.Oui = false;
  // A date different from the one just written, so that a write despite the refusal would show.
  services.Date = premier + 31;
  EXPECT_FALSE(l.ModifierClotureNotesConseils());
  ASSERT_TRUE(TConseilDeClasse::Lire(base, b, lu));
  EXPECT_DOUBLE_EQ(lu.ClotureNotes, premier + 30);
}

TEST_F(ListeConseilsEssai, ADurationBeyondTheFreePlacesOrOfZeroIsRefused) {
  // Places 0 to 3 make a day: a council at 2 reaches the day's end with 2 places.
  const std::uint32_t a = ConseilEnEtat(EC_Pose, 2), b = ConseilEnEtat(EC_Pose, 5);
  struct TCas {
    std::uint32_t Nombre, Duree;
    bool Aucun;
  };
  // From place 2 only places 2 and 3 are left in the day, so 3 is refused, as is 0. A duration of
  // 1 is what the council already has and counts as nothing treated. The accepted 2 comes last
  // because it changes the council that the earlier rows expect at 1.
  for (const TCas& c : std::vector<TCas>{{3, 1, true}, {0, 1, true}, {1, 1, true}, {2, 2, false}}) {
    SCOPED_TRACE(c.Nombre);
    services.Nombre = c.Nombre;
    services.Messages.clear();
    TListeConseils l = Liste({a});
    EXPECT_EQ(l.ModifierDureeConseils(), !c.Aucun);
    EXPECT_EQ(CoursDuConseil(a).Duree, c.Duree);
    EXPECT_EQ(CoursDuConseil(a).Place, 2u);
    EXPECT_EQ(CoursDuConseil(a).Etat, EC_Pose);
    EXPECT_EQ(services.Messages.size(), c.Aucun ? 1u : 0u);
  }
  // Two councils: the session's day length proposed, asked first.
  services.Nombre = 1;
  TListeConseils l = Liste({a, b});
  // Council a goes from 2 back to 1 while b already lasts 1; one real change is enough for the
  // action to succeed.
  EXPECT_TRUE(l.ModifierDureeConseils());
  EXPECT_EQ(services.Proposee, 4u);
  // Exactly one question in the whole test, so the single-council rounds above asked none.
  EXPECT_EQ(services.Questions, (std::vector<std::string>{T("WinAffConseilDeClasseConfirmerModifDuree")}));
  EXPECT_EQ(CoursDuConseil(a).Duree, 1u);
}

TEST_F(ListeConseilsEssai, ThePlanningsMarksLeaveTheCouncilsThatAreUnplacedDeletedOrResized) {
  const std::uint32_t pose = ConseilEnEtat(EC_Pose, 0), garde = ConseilEnEtat(EC_ToujoursPose, 4),
                      echec = ConseilEnEtat(EC_EnEchec, 8), impose = ConseilEnEtat(EC_Impose, 12);
  // Builds a mark as the services record it, a sign followed by the council's number.
  auto m = [](std::uint32_t k, char signe) { return std::string(1, signe) + std::to_string(k); };
  // Un-placing the extracted councils: every mark cleared first, then the placed ones' each
  // taken off before their change (not the failed one's, which shows nowhere).
  TListeConseils l = Liste({});
  EXPECT_TRUE(l.ChangerEtatConseils(false, CEC_Depositionner));
  EXPECT_EQ(services.Marques, (std::vector<std::string>{"*", m(pose, '-'), m(garde, '-')}));
  EXPECT_EQ(Etats({pose, garde, echec, impose}),
            (std::vector<std::uint8_t>{EC_NonPlace, EC_NonPlace, EC_NonPlace, EC_Impose}));

  // Deleting: the locked council keeps its mark.
  services.Marques.clear();
  // The first council was un-placed by the step above, yet its deletion still takes its mark off.
  TListeConseils d = Liste({pose, impose});
  EXPECT_TRUE(d.SupprimerConseils());
  EXPECT_EQ(services.Marques, (std::vector<std::string>{"*", m(pose, '-')}));

  // A new duration: the mark taken off and put back around the change, the council back in the
  // working set with its new length; one that cannot grow keeps its mark untouched.
  const std::uint32_t court = ConseilEnEtat(EC_Pose, 1);
  services.Marques.clear();
  services.Nombre = 2;
  TListeConseils r = Liste({court});
  EXPECT_TRUE(r.ModifierDureeConseils());
  EXPECT_EQ(services.Marques, (std::vector<std::string>{"*", m(court, '-'), m(court, '+')}));
  EXPECT_EQ(CoursDuConseil(court).Duree, 2u);
  EXPECT_EQ(occupation.Conseils(), (std::vector<std::uint32_t>{court}));
  services.Marques.clear();
  services.Nombre = 4;
  TListeConseils t = Liste({court});
  EXPECT_FALSE(t.ModifierDureeConseils());
  // The marks are cleared before the free places are checked, so the refused change still leaves
  // "*" but no mark of the council itself.
  EXPECT_EQ(services.Marques, (std::vector<std::string>{"*"}));
}

TEST_F(ListeConseilsEssai, TheColourAndTheExtractionFollowTheSelection) {
  const std::uint32_t a = ConseilEnEtat(EC_Pose, 0), b = ConseilEnEtat(EC_Pose, 4), c = ConseilEnEtat(EC_Pose, 8);
  services.Couleur = 0x00FF00;
  TListeConseils l = Liste({a, b});
  EXPECT_TRUE(l.ModifierCouleurConseils());
  // Both councils still have the default colour, and that is what the entry is offered.
  EXPECT_EQ(services.Proposee, CouleurConseilParDefaut);
  EXPECT_EQ(services.Questions, (std::vector<std::string>{T("FicListeSessionEtConseilConfirmerModifCouleur")}));
  // The open planning is shown again on the councils treated.
  EXPECT_EQ(services.Planning, (std::vector<std::vector<std::uint32_t>>{{a, b}}));
  TypeConseilDeClasse lu;
  for (const std::uint32_t n : {a, b}) {
    ASSERT_TRUE(TConseilDeClasse::Lire(base, n, lu));
    EXPECT_EQ(lu.CouleurConseil, 0x00FF00u);
  }
  ASSERT_TRUE(TConseilDeClasse::Lire(base, c, lu));
  EXPECT_EQ(lu.CouleurConseil, CouleurConseilParDefaut);

  // Reads the three councils in creation order and keeps those flagged as extracted. The read
  // comes first in the condition because it fills lu, whose flag is tested next.
  auto extraits = [&] {
    std::vector<std::uint32_t> e;
    for (const std::uint32_t n : {a, b, c})
      if (TConseilDeClasse::Lire(base, n, lu) && lu.EstExtrait != 0) e.push_back(n);
    return e;
  };
  // The argument picks the operation: 1 extracts the selection alone, 2 takes the selection out of
  // the extraction, 0 extracts everything again. Here the extraction goes from {a, b} to {b} once
  // a is taken out, then back to all three.
  EXPECT_TRUE(l.ChangerExtraction(1));
  EXPECT_EQ(extraits(), (std::vector<std::uint32_t>{a, b}));
  l.SelectionnerConseils({a}, true);
  (void)l.ChangerExtraction(2);
  EXPECT_EQ(extraits(), (std::vector<std::uint32_t>{b}));
  // A council out of the extraction is no longer acted on.
  l.SelectionnerConseilsExtraits();
  EXPECT_EQ(occupation.Conseils(), (std::vector<std::uint32_t>{b}));
  EXPECT_TRUE(l.ChangerExtraction(0));
  EXPECT_EQ(extraits(), (std::vector<std::uint32_t>{a, b, c}));
}

TEST_F(ListeConseilsEssai, TheRoomsAndThePresidentOfACouncilAreNamed) {
  TResultatParCode* r = nullptr;
  const std::uint32_t b12 = AjouterRessource(GenreSalle), a3 = AjouterRessource(GenreSalle);
  // Guards the comparison below: with empty names the joined text would prove nothing.
  ASSERT_FALSE(TAccesSalles::GetNom(base, b12).empty());
  const std::uint32_t conseil = ConseilEnEtat(EC_Pose, 0), seul = ConseilEnEtat(EC_NonPlace, PlaceConseilNonPlace);
  Avec(conseil, GenreSalle, b12, false);
  Avec(conseil, GenreSalle, a3, false);
  const std::uint32_t cours = TConseilDeClasse::CoursDe(base, conseil);
  const std::string salles = TexteSallesConseil(base, cours);
  const std::string n1 = TAccesSalles::GetNom(base, b12), n2 = TAccesSalles::GetNom(base, a3);
  // Either order of the two rooms is accepted; what matters is that both names appear, separated
  // by a comma and a space.
  EXPECT_TRUE(salles == n1 + ", " + n2 || salles == n2 + ", " + n1) << salles;
  EXPECT_EQ(TexteSallesConseil(base, TConseilDeClasse::CoursDe(base, seul)), "");

  EXPECT_EQ(TextePresidentConseil(base, cours), "");
  // An empty civility is created only if the base has none, before the president is.
  if (CiviliteVide(base) == 0) {
    ASSERT_TRUE(CreerCiviliteSurModele(base, TypeCivilite{}, &r)) << TexteResultat(r);
  }
  std::uint32_t president = 0;
  ASSERT_EQ(CodesApresAppel(CreerPresidentConseil(base, "Roux", &r, 0, &president), r), TTroisCodes{});
  ASSERT_EQ(CodesApresAppel(ModifierPresidentConseilCoursConseil(base, cours, president, &r), r), TTroisCodes{});
  EXPECT_EQ(TextePresidentConseil(base, cours), "Roux");
}

// The colour and closing-date procedures take the council by number: it becomes current, and a
// council that does not exist answers 3 with its number, nothing written.
TEST_F(ListeConseilsEssai, TheColourAndClosingProceduresTakeTheCouncilByNumber) {
  const std::uint32_t a = ConseilEnEtat(EC_Pose, 0), b = ConseilEnEtat(EC_Pose, 4);
  TNetGenre* t = TConseilDeClasse::Table(base);
  // The other council is made current first, so finding a current afterwards proves that the
  // procedure moved there itself. The same is done again before the closing date, since the colour
  // call has left a current.
  ASSERT_TRUE(t->AllerA(b));
  TResultatParCode* r = nullptr;
  ASSERT_EQ(CodesApresAppel(ModifierCouleurConseilDeClasse(base, a, 0x0000FFu, &r), r), TTroisCodes{});
  EXPECT_EQ(NumeroCourantTable(t), a);
  ASSERT_TRUE(t->AllerA(b));
  ASSERT_EQ(CodesApresAppel(ModifierClotureNotesConseilDeClasse(base, a, grille.DebutAnnee + 20, &r), r), TTroisCodes{});
  EXPECT_EQ(NumeroCourantTable(t), a);
  TypeConseilDeClasse lu;
  ASSERT_TRUE(TConseilDeClasse::Lire(base, a, lu));
  EXPECT_EQ(lu.CouleurConseil, 0x0000FFu);
  EXPECT_EQ(lu.ClotureNotes, grille.DebutAnnee + 20);
  // A number well past the last council created, so that no record answers to it.
  const std::uint32_t absent = b + 100;
  EXPECT_FALSE(ModifierCouleurConseilDeClasse(base, absent, 1, &r));
  EXPECT_EQ(Codes(r), (TTroisCodes{ModuleConseilDeClasse, 3, absent}));
  // The refusal's result is the caller's to free. The pointer is then reset so that the next call
  // does not start with one to freed memory.
  Liberer(r);
  r = nullptr;
  EXPECT_FALSE(ModifierClotureNotesConseilDeClasse(base, absent, grille.DebutAnnee, &r));
  EXPECT_EQ(Codes(r), (TTroisCodes{ModuleConseilDeClasse, 3, absent}));
  Liberer(r);
}

}  // namespace
}  // namespace brevanor::test
